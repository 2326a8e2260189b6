/*
 * Presents the name of one heating or cooling activity as a single string datapoint, although
 * every active node holds its own copy. Reads, subscriptions and metadata go to the one datapoint
 * the registry picks. Writes go to every active node's copy through writeAll, which then refreshes
 * the zone time programs. A blank name reads as the registry's default name for that activity.
 */
#include "system/activitynamemetadatapointadapter.h"

#include "datapoints/inode.h"
#include "datapoints/itimeprogram.h"
#include "dictionary/datapointindexes.h"
#include "system/functionunit.h"
#include "system/functionunitmapper.h"

// No parent object is passed to the base. The registry is not owned and may be null, and then
// every lookup yields nothing.
ActivityNameMetaDataPointAdapter::ActivityNameMetaDataPointAdapter(FunctionUnitMapper *registry, bool cooling,
                                                                   int activity)
    : DomainObject(nullptr)
    , m_registry(registry)
    , m_cooling(cooling)
    , m_activity(activity)
{}

ActivityNameMetaDataPointAdapter::~ActivityNameMetaDataPointAdapter() = default;

IMetaDataPointString *ActivityNameMetaDataPointAdapter::getDataPoint() const
{
    // No pointer is kept; every call asks the registry again, so the answer follows the registry's
    // current choice.
    return m_registry ? m_registry->getActivityNameDataPoint(m_cooling, m_activity) : nullptr;
}

QList<IMetaDataPointString *> ActivityNameMetaDataPointAdapter::getDataPoints() const
{
    QList<IMetaDataPointString *> dataPoints;
    if (!m_registry)
        return dataPoints;
    // Activities count from 0 here but sub-indexes from 1, so activity 2 is sub-index 3 of the
    // heating or cooling names index.
    const uint16_t index = m_cooling ? DatapointIndex::CoolingActivityNames : DatapointIndex::HeatingActivityNames;
    const QList<INode *> nodes = m_registry->getActiveNodes();
    for (INode *node : nodes) {
        // Nodes without this entry, or holding it as another type, are skipped without notice.
        if (auto *name = dynamic_cast<IMetaDataPointString *>(node->getMetaDataPoint(index, m_activity + 1)))
            dataPoints.append(name);
    }
    return dataPoints;
}

void ActivityNameMetaDataPointAdapter::refreshZoneTimePrograms()
{
    if (!m_registry)
        return;
    // A zone without a time program is skipped.
    const QList<FunctionUnit *> zones = m_registry->getZoneFunctionUnits(true, true, false, false);
    for (FunctionUnit *zone : zones) {
        if (ITimeProgram *timeProgram = zone->getTimeProgram())
            timeProgram->refresh();
    }
}

// Returns true when no write failed, which includes the case where no copy was found at all.
bool ActivityNameMetaDataPointAdapter::writeAll(const std::function<bool(IMetaDataPointString *)> &write)
{
    // Every node is written, also after one has failed.
    bool allWritten = true;
    const QList<IMetaDataPointString *> dataPoints = getDataPoints();
    for (IMetaDataPointString *dataPoint : dataPoints) {
        if (!write(dataPoint))
            allWritten = false;
    }
    // The refresh runs even after a failed write, so the programs pick up the copies that did
    // change.
    refreshZoneTimePrograms();
    return allWritten;
}

// --- Reads and writes -------------------------------------------------------

QByteArray ActivityNameMetaDataPointAdapter::readRaw(bool *ok, int readMode)
{
    // Reads use the picked datapoint only. Without one, ok is cleared when it is given and the
    // result is empty.
    if (IMetaDataPointString *dataPoint = getDataPoint())
        return dataPoint->readRaw(ok, readMode);
    if (ok)
        *ok = false;
    return QByteArray();
}

QByteArray ActivityNameMetaDataPointAdapter::readRaw()
{
    IMetaDataPointString *dataPoint = getDataPoint();
    return dataPoint ? dataPoint->readRaw() : QByteArray();
}

bool ActivityNameMetaDataPointAdapter::writeRaw(const QByteArray &data)
{
    // Like writeAsync, this returns true when no node holds the name; setValue does not.
    return writeAll([&data](IMetaDataPointString *dataPoint) { return dataPoint->writeRaw(data); });
}

void ActivityNameMetaDataPointAdapter::readAsync()
{
    if (IMetaDataPointString *dataPoint = getDataPoint())
        dataPoint->readAsync();
}

bool ActivityNameMetaDataPointAdapter::writeAsync(const QByteArray &data)
{
    return writeAll([&data](IMetaDataPointString *dataPoint) { return dataPoint->writeAsync(data); });
}

std::shared_ptr<SubscriptionPeriodicToken> ActivityNameMetaDataPointAdapter::subscribePeriodic(uint32_t period)
{
    IMetaDataPointString *dataPoint = getDataPoint();
    // Without a datapoint the caller gets a null token and has to check for it.
    return dataPoint ? dataPoint->subscribePeriodic(period) : nullptr;
}

std::shared_ptr<SubscriptionOnchangeToken> ActivityNameMetaDataPointAdapter::subscribeOnChange()
{
    IMetaDataPointString *dataPoint = getDataPoint();
    return dataPoint ? dataPoint->subscribeOnChange() : nullptr;
}

QString ActivityNameMetaDataPointAdapter::getValue(int readMode)
{
    // Without a node holding the name there is nothing to stand in for.
    IMetaDataPointString *dataPoint = getDataPoint();
    if (!dataPoint)
        return QString();
    const QString text = dataPoint->getValue(readMode);
    // A name of blanks only counts as empty; any other text is returned untrimmed.
    if (!text.trimmed().isEmpty())
        return text;
    const QStringList defaults = m_registry ? m_registry->getDefaultActivityNames() : QStringList();
    // Example: for activity 1 stored as "  " with three default names, defaults[1] is returned;
    // for activity 5, past the list, the blank text comes back as read.
    return m_activity >= 0 && m_activity < defaults.size() ? defaults.at(m_activity) : text;
}

QString ActivityNameMetaDataPointAdapter::getValueAsString(int readMode)
{
    // The trim also applies to a default name.
    return getValue(readMode).trimmed();
}

bool ActivityNameMetaDataPointAdapter::setValue(const QString &value)
{
    // A typed write reports success only when the text reached a node.
    bool reached = false;
    // reached becomes true once any copy is tried; with no copies, writeAll would report success
    // on its own.
    const bool allWritten = writeAll([&value, &reached](IMetaDataPointString *dataPoint) {
        reached = true;
        return dataPoint->setValue(value);
    });
    return reached && allWritten;
}

void ActivityNameMetaDataPointAdapter::requestValueAsync()
{
    // Every copy is asked; the names are not reloaded.
    const QList<IMetaDataPointString *> dataPoints = getDataPoints();
    for (IMetaDataPointString *dataPoint : dataPoints)
        dataPoint->requestValueAsync();
}

void ActivityNameMetaDataPointAdapter::setValueAsync(const QString &value)
{
    // Unlike writeAll, this reports no failure and does not refresh the zone time programs.
    const QList<IMetaDataPointString *> dataPoints = getDataPoints();
    for (IMetaDataPointString *dataPoint : dataPoints)
        dataPoint->setValueAsync(value);
}

// --- Forwarded to the datapoint found ---------------------------------------

QString ActivityNameMetaDataPointAdapter::getOwnerName()
{
    IMetaDataPointString *dataPoint = getDataPoint();
    return dataPoint ? dataPoint->getOwnerName() : QString();
}

QString ActivityNameMetaDataPointAdapter::getName(int kind) const
{
    IMetaDataPointString *dataPoint = getDataPoint();
    if (!dataPoint)
        return QString();
    // Appends the 1-based activity number: activity 0 of a datapoint named "Name" gives "Name 1".
    return dataPoint->getName(kind) + QStringLiteral(" %1").arg(m_activity + 1);
}

QString ActivityNameMetaDataPointAdapter::getFriendlyName() const
{
    IMetaDataPointString *dataPoint = getDataPoint();
    return dataPoint ? dataPoint->getFriendlyName() : QString();
}

const DatapointProperties *ActivityNameMetaDataPointAdapter::getDatapointProperties() const
{
    IMetaDataPointString *dataPoint = getDataPoint();
    return dataPoint ? dataPoint->getDatapointProperties() : nullptr;
}

void ActivityNameMetaDataPointAdapter::setDatapointProperties(const DatapointProperties *)
{
    // The node's datapoints keep their own.
}

const ObdMetaDataPoint *ActivityNameMetaDataPointAdapter::getObdMetaDataPoint() const
{
    IMetaDataPointString *dataPoint = getDataPoint();
    return dataPoint ? dataPoint->getObdMetaDataPoint() : nullptr;
}

uint16_t ActivityNameMetaDataPointAdapter::getIndex() const
{
    IMetaDataPointString *dataPoint = getDataPoint();
    return dataPoint ? dataPoint->getIndex() : 0;
}

int ActivityNameMetaDataPointAdapter::getSubIndex() const
{
    IMetaDataPointString *dataPoint = getDataPoint();
    // Without a datapoint the index is 0 and the sub-index is -1.
    return dataPoint ? dataPoint->getSubIndex() : -1;
}

// The function unit, the signal flag and the support flag come from the picked datapoint, so their
// setters do nothing.
void ActivityNameMetaDataPointAdapter::setFunctionUnit(IFunctionUnit *) {}

IFunctionUnit *ActivityNameMetaDataPointAdapter::getFunctionUnit() const
{
    IMetaDataPointString *dataPoint = getDataPoint();
    return dataPoint ? dataPoint->getFunctionUnit() : nullptr;
}

bool ActivityNameMetaDataPointAdapter::isSignalOrCounter() const
{
    IMetaDataPointString *dataPoint = getDataPoint();
    return dataPoint && dataPoint->isSignalOrCounter();
}

void ActivityNameMetaDataPointAdapter::setSignalOrCounter(bool) {}

bool ActivityNameMetaDataPointAdapter::isSupported() const
{
    IMetaDataPointString *dataPoint = getDataPoint();
    return dataPoint && dataPoint->isSupported();
}

void ActivityNameMetaDataPointAdapter::setSupported(bool) {}

int ActivityNameMetaDataPointAdapter::getReadAccessLevel() const
{
    // Both access levels are fixed at -1 rather than taken from the datapoint.
    return -1;
}

int ActivityNameMetaDataPointAdapter::getWriteAccessLevel() const
{
    return -1;
}

INode *ActivityNameMetaDataPointAdapter::getNode() const
{
    IMetaDataPointString *dataPoint = getDataPoint();
    return dataPoint ? dataPoint->getNode() : nullptr;
}

BusQueryHandler *ActivityNameMetaDataPointAdapter::getBusQuery() const
{
    IMetaDataPointString *dataPoint = getDataPoint();
    return dataPoint ? dataPoint->getBusQuery() : nullptr;
}

int32_t ActivityNameMetaDataPointAdapter::getMaxLength() const
{
    IMetaDataPointString *dataPoint = getDataPoint();
    // Without a datapoint the length is -1, as the sub-index is.
    return dataPoint ? dataPoint->getMaxLength() : -1;
}
