/*
 * Builds the device lists of a multiple-list screen from the active nodes of the function unit
 * mapper and, when one is picked, records it as the selected node before the subclass fills its
 * rows. loadModelNames keeps three lists in step (display names, "select" descriptions and the
 * nodes themselves), so an index chosen on screen maps straight to a node. populateModelAtIndex
 * must therefore follow a loadModelNames call that produced that index.
 */
#include "app/deviceselectiondatamodel.h"

#include "datapoints/inode.h"
#include "foundation/logger.h"
#include "system/functionunitmapper.h"

DeviceSelectionDataModel::DeviceSelectionDataModel(INode *preselectedNode)
    : m_selectedNode(preselectedNode)
{
    // Known at construction, so the screen can tell a handed-in device from one the user still has
    // to choose.
    setmodelPreselected(preselectedNode != nullptr);
}

DeviceSelectionDataModel::~DeviceSelectionDataModel() = default;

void DeviceSelectionDataModel::loadModelNames()
{
    // All three lists are emptied together so a reload neither duplicates entries nor lets names
    // and nodes drift out of step.
    m_modelNames.clear();
    m_deviceNodes.clear();
    m_listDescriptions.clear();
    const QString select = qtTrId("DEVICE_SELECT");
    const QList<INode *> nodes = FunctionUnitMapper::instance()->getActiveNodes();
    for (INode *node : nodes) {
        // Null nodes and nodes the subclass rejects are skipped before anything is appended, which
        // keeps the three lists aligned.
        if (!node || !acceptsNode(node))
            continue;
        const QString name = node->getDisplayName();
        m_modelNames.append(name);
        m_listDescriptions.append(select + name);
        m_deviceNodes.push_back(node);
    }
}

void DeviceSelectionDataModel::populateModelAtIndex(int index)
{
    const int size = int(m_deviceNodes.size());
    // An out-of-range index only logs; the earlier selection stays and no rows are rebuilt.
    if (index < 0 || index >= size) {
        LOGF(LogLevel::Warning, "index (%d) not in range of m_deviceNodes.size() (%d)", index, size);
        return;
    }
    m_selectedNode = m_deviceNodes.at(size_t(index));
    populateModel();
}
