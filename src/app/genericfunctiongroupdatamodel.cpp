/*
 * Builds the list names for the "MultipleListViews" page from the unit's datapoint pool, keeping
 * the datapoint lists, names and descriptions parallel by index. When a list is picked, its
 * datapoints are copied, sorted and turned into rows. Up to six lists are built: the user and
 * installer levels are merged for parameters, signals and counters, and the advanced lists are
 * used as they are.
 */
#include "app/genericfunctiongroupdatamodel.h"

#include "app/metadatapointrepresentation.h"
#include "app/metadatapointrepresentationstructure.h"
#include "datapoints/idatapointpool.h"
#include "datapoints/ifunctionunit.h"
#include "datapoints/imetadatapoint.h"
#include "datapoints/inode.h"
#include "dictionary/obdmetadatapoint.h"
#include "foundation/installermodetype.h"
#include "system/functionunit.h"

#include <algorithm>

namespace {

// A datapoint without an OBD entry is not a structure.
bool isStructure(const IMetaDataPoint *dataPoint)
{
    const ObdMetaDataPoint *entry = dataPoint->getObdMetaDataPoint();
    return entry && entry->dataType == ObdDataType::Structure;
}

// Structures last; otherwise by object index, then sub-index.
bool rowOrder(const IMetaDataPoint *a, const IMetaDataPoint *b)
{
    const bool aStructure = isStructure(a);
    const bool bStructure = isStructure(b);
    // When only one is a structure, the other comes first: a non-structure a against a structure b
    // gives true.
    if (aStructure != bStructure)
        return bStructure;
    if (a->getIndex() != b->getIndex())
        return a->getIndex() < b->getIndex();
    return a->getSubIndex() < b->getSubIndex();
}

// The user's and the installer's list as one, each datapoint once: a device
// may list what a user sees at the installer's level again.
QVector<IMetaDataPoint *> joined(QVector<IMetaDataPoint *> first, const QVector<IMetaDataPoint *> &second)
{
    // Each contains call is a linear search, so joining costs the product of both list sizes.
    for (IMetaDataPoint *dataPoint : second) {
        if (!first.contains(dataPoint))
            first.append(dataPoint);
    }
    // Order is kept: the first list's datapoints, then the second list's new ones in their own
    // order.
    return first;
}

} // namespace

GenericFunctionGroupDataModel::GenericFunctionGroupDataModel(IFunctionUnit *functionUnit)
    : m_functionUnit(functionUnit)
{
    if (m_functionUnit)
        setTitle(m_functionUnit->getName());
}

GenericFunctionGroupDataModel::~GenericFunctionGroupDataModel() = default;

void GenericFunctionGroupDataModel::loadModelNames()
{
    // All three lists are cleared together, so a reload starts empty and they stay parallel.
    m_dataPointLists.clear();
    m_modelNames.clear();
    m_listDescriptions.clear();
    // A unit that is not a datapoint pool gets no lists at all.
    auto *pool = dynamic_cast<IDatapointPool *>(m_functionUnit);
    if (!pool)
        return;

    const int user = InstallerModeType::User;
    const int installer = InstallerModeType::Installer;
    const int advanced = InstallerModeType::Advanced;
    // The only place the three lists grow, always together; an empty datapoint list adds no name,
    // so names shift up and match the stored lists.
    const auto add = [this](const QVector<IMetaDataPoint *> &dataPoints, const char *nameId,
                            const char *descriptionId) {
        if (dataPoints.isEmpty())
            return;
        m_dataPointLists.push_back(dataPoints);
        m_modelNames.append(qtTrId(nameId));
        m_listDescriptions.append(qtTrId(descriptionId));
    };
    add(joined(pool->getParameters(user), pool->getParameters(installer)), "FUNCTIONGROUP_PARAMETERS_NAME",
        "FUNCTIONGROUP_PARAMETERS_DESCRIPTION");
    add(joined(pool->getSignals(user), pool->getSignals(installer)), "FUNCTIONGROUP_SIGNALS_NAME",
        "FUNCTIONGROUP_SIGNALS_DESCRIPTION");
    add(joined(pool->getCounters(user), pool->getCounters(installer)), "FUNCTIONGROUP_COUNTERS_NAME",
        "FUNCTIONGROUP_COUNTERS_DESCRIPTION");
    // The advanced lists are not joined with any other level.
    add(pool->getParameters(advanced), "FUNCTIONGROUP_ADV_PARAMETERS_NAME",
        "FUNCTIONGROUP_ADV_PARAMETERS_DESCRIPTION");
    add(pool->getSignals(advanced), "FUNCTIONGROUP_ADV_SIGNALS_NAME", "FUNCTIONGROUP_ADV_SIGNALS_DESCRIPTION");
    add(pool->getCounters(advanced), "FUNCTIONGROUP_ADV_COUNTERS_NAME", "FUNCTIONGROUP_ADV_COUNTERS_DESCRIPTION");
}

void GenericFunctionGroupDataModel::populateModelAtIndex(int index)
{
    if (index < 0 || size_t(index) >= m_dataPointLists.size())
        return;
    m_rows.clear();
    // A copy, so removing nulls and sorting leave the stored list unchanged for the next pick.
    QVector<IMetaDataPoint *> dataPoints = m_dataPointLists.at(size_t(index));
    dataPoints.removeAll(nullptr);
    // A stable sort keeps datapoints with equal index and sub-index in their listed order.
    std::stable_sort(dataPoints.begin(), dataPoints.end(), rowOrder);
    // The instance number is shown when the unit's sub-index is below 1.
    const bool withInstanceNumber = m_functionUnit->getSubIndex() < 1;
    for (IMetaDataPoint *dataPoint : qAsConst(dataPoints)) {
        MetaDataPointRepresentation *row = MetaDataPointRepresentation::create(dataPoint, withInstanceNumber);
        // A datapoint that gives no representation simply gets no row.
        if (!row)
            continue;
        // A structure's fields are edited on its own screen.
        if (qobject_cast<MetaDataPointRepresentationStructure *>(row))
            row->setReadOnly(false);
        appendRow(row);
    }
}

bool GenericFunctionGroupDataModel::isRelatedToNode(INode *node)
{
    return isUnitOfNode(m_functionUnit, node);
}

bool GenericFunctionGroupDataModel::isRelatedToFunctionUnit(IFunctionUnit *functionUnit)
{
    // A null unit is never related, even though this model's own unit may be null.
    return functionUnit && functionUnit == m_functionUnit;
}

void GenericFunctionGroupDataModel::setListEntries(const QList<QObject *> &listEntries)
{
    // Emits only on a real change.
    if (listEntries == m_listEntries)
        return;
    m_listEntries = listEntries;
    emit listEntriesChanged(m_listEntries);
}
