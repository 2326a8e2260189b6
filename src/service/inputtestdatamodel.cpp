/*
 * Offers only devices that list input test datapoints and shows those datapoints as read-only rows
 * of the selected device.
 */
#include "service/inputtestdatamodel.h"

#include "datapoints/imetadatapoint.h"
#include "datapoints/inode.h"

InputTestDataModel::InputTestDataModel(INode *preselectedNode)
    : DeviceSelectionDataModel(preselectedNode)
{
    setTitle(qtTrId("INPUT_TEST_TITLE"));
    setDescription(qtTrId("INPUT_TEST_DESCRIPTION"));
}

InputTestDataModel::~InputTestDataModel() = default;

bool InputTestDataModel::isInputTestAvailable(INode *node)
{
    return node && !node->getInputTestDataPoints().isEmpty();
}

bool InputTestDataModel::acceptsNode(INode *node)
{
    return isInputTestAvailable(node);
}

void InputTestDataModel::populateModel()
{
    INode *node = selectedNode();
    // Without a selected node the previous rows stay. Otherwise the rows are rebuilt, one
    // read-only row for each of the node's input test datapoints, in the node's order.
    if (!node)
        return;
    m_rows.clear();
    const QVector<IMetaDataPoint *> dataPoints = node->getInputTestDataPoints();
    for (IMetaDataPoint *dataPoint : dataPoints)
        appendDatapointItem(dataPoint, true);
}
