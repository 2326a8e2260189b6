/*
 * Builds a list page of setpoint rows from one function unit's datapoints at three fixed object
 * indexes. addSetPoints rebuilds the rows on entry and on each return, so their values are read
 * only then; the constructor switches periodic updates off. setSelectedIndex moves the cursor and
 * selects that row.
 */
#include "editors/screeddryingdatamodel.h"

#include "app/metadatapointrepresentation.h"
#include "app/screentitle.h"
#include "datapoints/ifunctionunit.h"
#include "foundation/logger.h"

namespace {

constexpr uint16_t ScreedDryingIndexes[] = {0x344D, 0x344E, 0x344F};

} // namespace

ScreedDryingDataModel::ScreedDryingDataModel(IFunctionUnit *functionUnit)
    : DataModel(QString(), QString())
    , m_functionUnit(functionUnit)
{
    periodicUpdateEnabled = false;
    // A null unit gives the title an empty unit name instead of being dereferenced.
    const QString unitName = functionUnit ? functionUnit->getName() : QString();
    setTitle(unitScreenTitle(unitName, qtTrId("SCREED_DRYING_CONFIGURE_TITLE")));
    setDescription(qtTrId("SCREED_DRYING_CONFIGURE_DESCRIPTION"));
}

ScreedDryingDataModel::~ScreedDryingDataModel() = default;

void ScreedDryingDataModel::setSelectedIndex(int index)
{
    setCurrentIndex(index);
    selectMenuRow(index);
}

void ScreedDryingDataModel::onEntry()
{
    setCurrentIndex(0);
    addSetPoints();
}

void ScreedDryingDataModel::onBackReEntry()
{
    addSetPoints();
}

void ScreedDryingDataModel::onExit() {}

void ScreedDryingDataModel::addSetPoints()
{
    QList<QObject *> rows;
    if (!m_functionUnit) {
        LOGF(LogLevel::Error, "No valid Function unit!");
    } else {
        // A datapoint that cannot be made into a row is skipped, so the page may show fewer than
        // three rows.
        for (uint16_t index : ScreedDryingIndexes)
            addSetPoint(m_functionUnit, index, QString(), rows);
    }
    setMenuItems(rows);
    publishProperties();
}

void ScreedDryingDataModel::addSetPoint(IFunctionUnit *functionUnit, uint16_t objectIndex, const QString &name,
                                        QList<QObject *> &rows)
{
    MetaDataPointRepresentation *row =
        MetaDataPointRepresentation::create(functionUnit->getMetaDataPoint(objectIndex, -1), false);
    if (!row)
        return;
    if (!name.isEmpty())
        row->setName(name);
    rows.append(row);
}
