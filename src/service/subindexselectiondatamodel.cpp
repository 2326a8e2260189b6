/*
 * Burner modulation editor on the master node. loadModelNames offers one page per burner, up to
 * the burner-selection enum's maximum. populateModelAtIndex fills a page with up to two read-only
 * status rows and six numeric cells: a P cell and a V cell for each of the minimum, start and
 * maximum columns. Backup and current values are kept as parallel lists, and each edit is written
 * to the device and read back. Selecting a cell bounds it by the neighbouring columns and switches
 * the load test to that column's mode. Confirming stores a timestamp and adopts the current values
 * as the backup, reverting writes the differing backups back, and leaving sets the load test mode
 * and the burner selection to 0.
 */
#include "service/subindexselectiondatamodel.h"

#include "app/metadatapointrepresentation.h"
#include "app/navigationrequest.h"
#include "datapoints/imetadatapointenum.h"
#include "datapoints/imetadatapointnumeric.h"
#include "datapoints/imetadatapointtimestamp.h"
#include "datapoints/inode.h"
#include "datapoints/iservicetoolcommandhandler.h"
#include "foundation/kvodate.h"
#include "foundation/localtimeprovider.h"
#include "foundation/logger.h"
#include "system/functionunitmapper.h"

#include <algorithm>

namespace {

constexpr uint8_t MasterLine = 0;
constexpr uint16_t BurnerSelection = 0x2815;
constexpr uint16_t ConfirmedAt = 0x2816;
constexpr uint16_t BurnerStatus = 0x5013;
constexpr uint16_t BurnerReading = 0x480D;
// Cells column by column: minimum P, V; start P, V; maximum P, V.
constexpr uint16_t CellIndexes[SubIndexSelectionDataModel::CellCount] = {0x280B, 0x280E, 0x280C,
                                                                         0x280F, 0x280D, 0x2810};
// The load-test mode that runs the burner at a column's power.
constexpr uint8_t ColumnModes[3] = {4, 2, 3};

QVariantList placeholders()
{
    // Six placeholder values, so the grid has its six cells before any page is populated.
    return {0, 1, 2, 3, 4, 5};
}

} // namespace

SubIndexSelectionDataModel::SubIndexSelectionDataModel()
    : m_backupWork(placeholders())
    , m_currentWork(placeholders())
{
    setTitle(qtTrId("MODULATION_BURNER_CONFIGURE_TITLE"));
    setDescription(qtTrId("MODULATION_BURNER_CONFIGURE_DESCRIPTION"));
    setBackupValues(m_backupWork);
    setCurrentValues(m_currentWork);
}

SubIndexSelectionDataModel::~SubIndexSelectionDataModel() = default;

INode *SubIndexSelectionDataModel::masterNode() const
{
    return FunctionUnitMapper::instance()->getMasterNode(MasterLine);
}

bool SubIndexSelectionDataModel::confirmNavigationRequest(const NavigationRequest &request)
{
    // Returns false for priority 3 and 9, and true for any other priority.
    return request.priority != 3 && request.priority != 9;
}

void SubIndexSelectionDataModel::onExit()
{
    // Stops the load test and clears the burner selection on the device before the base exit runs,
    // whichever page was shown.
    setLoadTestMode(0);
    writeBurnerSelection(0);
    GenericMultipleListViewsModel::onExit();
}

void SubIndexSelectionDataModel::loadModelNames()
{
    m_modelNames.clear();
    m_listDescriptions.clear();
    INode *master = masterNode();
    auto *selection = master ? dynamic_cast<IMetaDataPointEnum *>(master->getMetaDataPoint(BurnerSelection, 0))
                             : nullptr;
    if (!selection)
        return;
    // The enum's maximum is used as the burner count. For example, a maximum of 2 gives pages 1
    // and 2, and 0 gives none.
    const int burners = selection->getMaxValue();
    const QString name = qtTrId("BURNER_NAME");
    const QString description = qtTrId("BURNER_CONFIGURE_DESCRIPTION");
    for (int burner = 1; burner <= burners; ++burner) {
        m_modelNames.append(name + QLatin1Char(' ') + QString::number(burner));
        m_listDescriptions.append(description + QLatin1Char(' ') + QString::number(burner));
    }
}

void SubIndexSelectionDataModel::populateModelAtIndex(int index)
{
    // Pages are 0-based and burners 1-based, so page 0 edits sub-index 1 of each cell object.
    const int burner = index + 1;
    INode *master = masterNode();

    m_rows.clear();
    // Cleared so nothing from the previous burner remains. The loop below appends exactly
    // CellCount entries to each work list.
    m_cells.fill(nullptr);
    m_backupWork.clear();
    m_currentWork.clear();
    if (master) {
        // The burner reading uses the burner number as its sub-index.
        for (IMetaDataPoint *dataPoint :
             {master->getMetaDataPoint(BurnerStatus, 0), master->getMetaDataPoint(BurnerReading, burner)}) {
            if (!dataPoint)
                continue;
            if (MetaDataPointRepresentation *row = MetaDataPointRepresentation::create(dataPoint, true)) {
                row->setReadOnly(true);
                row->updateValue();
                appendRow(row);
            }
        }
    }
    for (int cell = 0; cell < CellCount; ++cell) {
        auto *dataPoint =
            master ? dynamic_cast<IMetaDataPointNumeric *>(master->getMetaDataPoint(CellIndexes[cell], burner))
                   : nullptr;
        bool ok = false;
        const double backup = dataPoint ? dataPoint->getValue(&ok, 0) : 0.0;
        // A cell that cannot be read is left alone like a missing one:
        // else a revert would write the failed read's value.
        if (!ok) {
            m_backupWork.append(0.0);
            m_currentWork.append(0.0);
            continue;
        }
        // A cell left null gets no limits in indexChanged and ignores edits in gridValueChanged.
        m_cells[size_t(cell)] = dataPoint;
        m_backupWork.append(backup);
        m_currentWork.append(dataPoint->getValue(&ok, 0));
    }
    setBackupValues(m_backupWork);
    setCurrentValues(m_currentWork);
    // A freshly populated page starts with no unconfirmed cells.
    setUnconfirmedCells({});

    // The timestamp is set only when the ConfirmedAt point exists for this burner.
    if (auto *stamp = master ? dynamic_cast<IMetaDataPointTimestamp *>(master->getMetaDataPoint(ConfirmedAt, burner))
                             : nullptr) {
        bool ok = false;
        setBackupTimestamp(stamp->getValue(&ok, 0).toQDateTime());
    }
    // Selects this burner on the device; onExit writes 0 to clear the selection.
    writeBurnerSelection(uint8_t(burner));
    setStride(3);
}

void SubIndexSelectionDataModel::indexChanged(int index, int range)
{
    Q_UNUSED(range)
    if (index >= 0 && index < CellCount) {
        // Reads the displayed current value; a missing entry reads as 0.
        const auto current = [this](int cell) { return m_currentValues.value(cell).toDouble(); };
        if (IMetaDataPointNumeric *dataPoint = m_cells[size_t(index)]) {
            // Cells come in pairs per column, so index / 2 gives the column. Each cell is bounded
            // by the same kind of cell in the neighbouring columns. For example, index 3 takes its
            // lower bound from index 1 and its upper bound from index 5, tightened within the
            // datapoint's own limits.
            const int column = index / 2;
            double minimum = dataPoint->getMinValue();
            double maximum = dataPoint->getMaxValue();
            if (column > 0)
                minimum = std::max(current(index - 2), minimum);
            if (column < 2)
                maximum = std::min(current(index + 2), maximum);
            setDatapointMin(minimum);
            setDatapointIncrement(dataPoint->getIncrement());
            setDatapointMax(maximum);
        }
        // The load test mode follows the column even for a cell with no datapoint. An index
        // outside the grid only clears the description.
        setLoadTestMode(ColumnModes[index / 2]);
    }
    setDescription(QString());
}

void SubIndexSelectionDataModel::gridValueChanged(int index, double value)
{
    if (index < 0 || index >= CellCount)
        return;
    IMetaDataPointNumeric *dataPoint = m_cells[size_t(index)];
    if (!dataPoint)
        return;
    // Writes straight to the device, then reads back the value the device now holds.
    dataPoint->setValue(value);
    bool ok = false;
    const double readBack = dataPoint->getValue(&ok, 0);
    // Without a read-back the device's value is not known: the cell keeps
    // the value written, marked, rather than what a failed read gives.
    m_currentWork[index] = ok ? readBack : value;
    // The cell is removed from the unconfirmed list and re-added only if the read-back failed, so
    // it appears there at most once.
    QVariantList unconfirmed = m_unconfirmedCells;
    unconfirmed.removeAll(index);
    if (!ok)
        unconfirmed.append(index);
    setUnconfirmedCells(unconfirmed);
    setCurrentValues(m_currentWork);
}

void SubIndexSelectionDataModel::confirmCurrentSettings()
{
    INode *master = masterNode();
    // Page index + 1 addresses the same burner sub-index that populateModelAtIndex used.
    if (auto *stamp = master ? dynamic_cast<IMetaDataPointTimestamp *>(
                                   master->getMetaDataPoint(ConfirmedAt, currentModelIndex() + 1))
                             : nullptr) {
        const KVODate now(LocalTimeProvider::instance().currentDateTime());
        stamp->setValue(now);
        setBackupTimestamp(now.toQDateTime());
    }
    // Adopts the current values as the backup, up to the shorter of the two lists. The backup
    // values are adopted even when no timestamp point exists.
    for (int i = 0; i < m_currentValues.size() && i < m_backupWork.size(); ++i)
        m_backupWork[i] = m_currentValues.at(i).toDouble();
    setBackupValues(m_backupWork);
    // Confirming ends the load test.
    setLoadTestMode(0);
    publishProperties();
    setNotificationText(0, qtTrId("SETTINGS_STORED_SUCCESFULL_NOTIFICATION"), NotificationMs);
}

void SubIndexSelectionDataModel::revertCurrentSettings()
{
    // Only cells whose current value differs from the backup are written. Each goes through
    // gridValueChanged, so a failed read-back marks that cell unconfirmed.
    const QVariantList backup = m_backupValues;
    for (int i = 0; i < backup.size(); ++i) {
        if (m_currentValues.value(i) != backup.at(i))
            gridValueChanged(i, backup.at(i).toDouble());
    }
    setLoadTestMode(0);
    publishProperties();
    setNotificationText(0, qtTrId("SETTINGS_REVERTED_SUCCESFULL_NOTIFICATION"), NotificationMs);
}

void SubIndexSelectionDataModel::notifyPendingChanges()
{
    // Level 1 notice asking the user to revert or confirm pending edits.
    setNotificationText(1, qtTrId("CHANGES_REVERT_OR_CONFIRM"), NotificationMs);
}

void SubIndexSelectionDataModel::setLoadTestMode(uint8_t mode)
{
    INode *master = masterNode();
    // Sent with an empty reply callback. A missing master or a rejected command logs an error and
    // shows a level 1 notice.
    if (master && master->sendCommand(IServiceToolCommandHandler::LoadTestCommand, mode,
                                      IServiceToolCommandHandler::ReplyCallback()))
        return;
    LOGF(LogLevel::Error, "Load test mode not accepted by device");
    setNotificationText(1, qtTrId("LOAD_TEST_DECLINED_NOTIFICATION"), NotificationMs);
}

void SubIndexSelectionDataModel::writeBurnerSelection(uint8_t burner)
{
    INode *master = masterNode();
    // Without a master node or its selection enum, nothing is written and no error is shown.
    if (auto *selection =
            master ? dynamic_cast<IMetaDataPointEnum *>(master->getMetaDataPoint(BurnerSelection, 0)) : nullptr)
        selection->setValue(burner);
}

// Each setter from here on stores the value and emits its signal only when the value differs, so
// an unchanged value sends no notification.
void SubIndexSelectionDataModel::setStride(int stride)
{
    if (m_stride == stride)
        return;
    m_stride = stride;
    emit strideChanged(m_stride);
}

void SubIndexSelectionDataModel::setBackupTimestamp(const QDateTime &backupTimestamp)
{
    if (m_backupTimestamp == backupTimestamp)
        return;
    m_backupTimestamp = backupTimestamp;
    emit backupTimestampChanged(m_backupTimestamp);
}

void SubIndexSelectionDataModel::setDatapointMax(double datapointMax)
{
    if (m_datapointMax == datapointMax)
        return;
    m_datapointMax = datapointMax;
    emit datapointMaxChanged(m_datapointMax);
}

void SubIndexSelectionDataModel::setDatapointMin(double datapointMin)
{
    if (m_datapointMin == datapointMin)
        return;
    m_datapointMin = datapointMin;
    emit datapointMinChanged(m_datapointMin);
}

void SubIndexSelectionDataModel::setDatapointIncrement(double datapointIncrement)
{
    if (m_datapointIncrement == datapointIncrement)
        return;
    m_datapointIncrement = datapointIncrement;
    emit datapointIncrementChanged(m_datapointIncrement);
}

void SubIndexSelectionDataModel::setDatapointCurrentValue(double datapointCurrentValue)
{
    if (m_datapointCurrentValue == datapointCurrentValue)
        return;
    m_datapointCurrentValue = datapointCurrentValue;
    emit datapointCurrentValueChanged(m_datapointCurrentValue);
}

// QVariantList compares element by element, so setting an equal rebuilt list emits nothing.
void SubIndexSelectionDataModel::setBackupValues(const QVariantList &backupValues)
{
    if (m_backupValues == backupValues)
        return;
    m_backupValues = backupValues;
    emit backupValuesChanged(m_backupValues);
}

void SubIndexSelectionDataModel::setUnconfirmedCells(const QVariantList &unconfirmedCells)
{
    if (m_unconfirmedCells == unconfirmedCells)
        return;
    m_unconfirmedCells = unconfirmedCells;
    emit unconfirmedCellsChanged(m_unconfirmedCells);
}

void SubIndexSelectionDataModel::setCurrentValues(const QVariantList &currentValues)
{
    if (m_currentValues == currentValues)
        return;
    m_currentValues = currentValues;
    emit currentValuesChanged(m_currentValues);
}
