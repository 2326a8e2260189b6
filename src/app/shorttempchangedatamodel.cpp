/*
 * Drives the temporary-change screen of one unit. onEntry builds the rows from the unit's
 * datapoints: the remaining time, the set point 0x3451 when enabled, and the reset. A 10 s timer
 * rereads the row values while the screen is shown, and onExit stops it. Subclasses call
 * setEndTimestampDatapoint and setWithSetpoint in their constructors, before the first onEntry,
 * because the rows are built from those values. The reset row writes an empty date to the end
 * timestamp, then refreshes the rows the same way the timer does.
 */
#include "app/shorttempchangedatamodel.h"

#include "app/callbackrepresentation.h"
#include "app/metadatapointrepresentationtimestampremaining.h"
#include "app/screentitle.h"
#include "datapoints/ifunctionunit.h"
#include "datapoints/imetadatapointtimestamp.h"
#include "foundation/kvodate.h"
#include "foundation/logger.h"

namespace {

constexpr int RefreshInterval = 10000;
constexpr uint16_t TemporarySetpoint = 0x3451;
constexpr int NotificationTime = 5000;

} // namespace

ShortTempChangeDataModel::ShortTempChangeDataModel(IFunctionUnit *functionUnit)
    : DataModel(QString(), QString())
    , m_functionUnit(functionUnit)
{
    setDescription(qtTrId("DHW_BOOST_SET_TIME_DESCRIPTION"));
    // The rows keep their own refresh; the base's would only read them again.
    periodicUpdateEnabled = false;
    m_refreshTimer.setObjectName(QStringLiteral("refreshTimer"));
    m_refreshTimer.setInterval(RefreshInterval);
    connect(&m_refreshTimer, &QTimer::timeout, this, &ShortTempChangeDataModel::updateMenuItems);
}

ShortTempChangeDataModel::~ShortTempChangeDataModel() = default;

QString ShortTempChangeDataModel::remainingTimeText(IFunctionUnit *functionUnit, int timestampDatapointId)
{
    auto *timestamp = functionUnit ? dynamic_cast<IMetaDataPointTimestamp *>(
                                         functionUnit->getMetaDataPoint(uint16_t(timestampDatapointId), -1))
                                   : nullptr;
    // An empty text from timeLeft means there is no end time to show. Otherwise the result is, for
    // example, "01:30" plus a space and the translated remaining text.
    const QString left = MetaDataPointRepresentationTimestampRemaining::timeLeft(timestamp);
    if (left.isEmpty())
        return qtTrId("TEMP_OVERWRITE_NOT_SET");
    return left + QLatin1Char(' ') + qtTrId("TEMP_OVERWRITE_REMAINING");
}

void ShortTempChangeDataModel::setEndTimestampDatapoint(int datapointId)
{
    m_endTimestampId = datapointId;
    // This is null when the unit is null or has no timestamp of this id. The time row is then left
    // out, and the reset only logs.
    m_endTimestamp =
        m_functionUnit
            ? dynamic_cast<IMetaDataPointTimestamp *>(m_functionUnit->getMetaDataPoint(uint16_t(datapointId), -1))
            : nullptr;
}

QString ShortTempChangeDataModel::unitTitle(const char *titleId) const
{
    const QString unitName = m_functionUnit ? m_functionUnit->getName() : QString();
    return unitScreenTitle(unitName, qtTrId(titleId));
}

void ShortTempChangeDataModel::setSelectedIndex(int row)
{
    // The row is a position in the list built by onEntry, and positions shift when the time row or
    // the set-point row is left out.
    setCurrentIndex(row);
    selectMenuRow(row);
}

void ShortTempChangeDataModel::onEntry()
{
    setCurrentIndex(0);
    QList<QObject *> rows;
    // Without a unit the list stays empty. With one, the order is the time row, the set-point row
    // when m_withSetpoint is set, then the reset, so a zone with a set point gets indices 0, 1 and
    // 2.
    if (m_functionUnit) {
        addTimeofDayTimeStampButton(rows);
        if (m_withSetpoint)
            addDatapointButton(TemporarySetpoint, QString(), rows);
        addResetButton(rows);
    }
    // The rows shown so far go once the new ones are published.
    setMenuItems(rows);
    publishProperties();
    m_refreshTimer.start();
}

void ShortTempChangeDataModel::onBackReEntry()
{
    // The rows are kept, not rebuilt: only their values are reread, so a value changed in an
    // editor shows at once.
    updateMenuItems();
    publishProperties();
    m_refreshTimer.start();
}

void ShortTempChangeDataModel::onExit()
{
    m_refreshTimer.stop();
}

void ShortTempChangeDataModel::updateMenuItems()
{
    updateRowValues(menuItems());
}

void ShortTempChangeDataModel::resetTimestamp()
{
    // Each missing piece is logged and nothing is written, but the rows are still refreshed below.
    if (!m_functionUnit) {
        LOGF(LogLevel::Error, "mUnit == NULL");
    } else if (!m_endTimestamp) {
        LOGF(LogLevel::Error, "m_datapointTSTime == NULL");
    } else if (m_endTimestamp->setValue(KVODate())) {
        // A failed write is logged by the datapoint; the change still runs then.
        setNotificationText(0, qtTrId("TEMP_OVERWRITE_TIME_RESET"), NotificationTime);
    }
    updateMenuItems();
}

void ShortTempChangeDataModel::addTimeofDayTimeStampButton(QList<QObject *> &rows)
{
    if (!m_endTimestamp) {
        LOGF(LogLevel::Error, "m_datapointTSTime == NULL");
        return;
    }
    auto *row = new MetaDataPointRepresentationTimestampRemaining(m_endTimestamp, false);
    const QString name = qtTrId("TEMP_OVERWRITE_DURATION_NAME");
    const QString description = qtTrId("TEMP_OVERWRITE_DURATION_DESCRIPTION");
    row->setName(name);
    row->setDescription(description);
    row->setEditorTitle(unitScreenTitle(m_endTimestamp->getOwnerName(), name));
    row->setEditorDescription(description);
    rows.append(row);
}

void ShortTempChangeDataModel::addDatapointButton(uint16_t index, const QString &name, QList<QObject *> &rows)
{
    // The unit is dereferenced here without a check, so this is called only from onEntry under its
    // m_functionUnit check.
    MetaDataPointRepresentation *row =
        MetaDataPointRepresentation::create(m_functionUnit->getMetaDataPoint(index, -1), false);
    if (!row)
        return;
    if (!name.isEmpty())
        row->setName(name);
    rows.append(row);
}

void ShortTempChangeDataModel::addResetButton(QList<QObject *> &rows)
{
    auto *row = new CallbackRepresentation();
    row->setName(qtTrId("TEMP_OVERWRITE_RESET_NAME"));
    row->setDescription(qtTrId("TEMP_OVERWRITE_RESET_DESCRIPTION"));
    row->setCallback([this] { resetTimestamp(); });
    rows.append(row);
}
