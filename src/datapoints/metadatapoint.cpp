/*
 * Implements one datapoint of a node. Its bus address comes from the node's line id and node id,
 * the dictionary entry's index and a sub-index. Raw bytes are read and written through the bus
 * query handler, either blocking or through an asynchronous value object for that address. Values
 * from the asynchronous object, from the periodic scheduler and from the on-change bundler all
 * land in onNewValue. It caches the bytes under a mutex and signals only when they change. The
 * periodic and on-change objects are created on the first subscription, and the destructor
 * disconnects their signals before releasing them.
 */
#include "datapoints/metadatapoint.h"

#include "bus/busqueryhandler.h"
#include "bus/isubscriptiononchangeexecutioner.h"
#include "bus/isubscriptionperiodicexecutioner.h"
#include "bus/subscriptionexecutionerfactory.h"
#include "bus/subscriptiononchangebundler.h"
#include "bus/subscriptiononchangetoken.h"
#include "bus/subscriptionperiodicscheduler.h"
#include "bus/subscriptionperiodictoken.h"
#include "datapoints/asynchronousdatapointvalue.h"
#include "datapoints/ifunctionunit.h"
#include "datapoints/inode.h"
#include "dictionary/datapointproperties.h"
#include "dictionary/obdmetadatapoint.h"
#include "dictionary/objectdictionaryhelper.h"

#include <vector>

MetaDataPoint::MetaDataPoint(INode *node, BusQueryHandler *busQuery, const ObdMetaDataPoint *obdMetaDataPoint,
                             const DatapointProperties *datapointProperties, int subIndex)
    : DomainObject(nullptr)
    , m_node(node)
    , m_busQuery(busQuery)
    , m_datapointProperties(datapointProperties)
    , m_subIndexOverride(datapointProperties ? datapointProperties->subIndex : subIndex)
    , m_obdMetaDataPoint(obdMetaDataPoint)
{
    // Obtained after every member is set, because the address uses the node, the dictionary entry
    // and the sub-index override.
    m_asyncValue = AsynchronousDataPointValue::getInstance(m_busQuery, getLineId(), getNodeId(), getIndex(),
                                                           uint8_t(getSubIndex()));
    connect(m_asyncValue.data(), &AsynchronousDataPointValue::newValue, this, &MetaDataPoint::onNewValue);
}

// For use after the node's line id or node id changes. The old asynchronous object's signals are
// cut, so its values no longer reach this datapoint, and the object for the new address is
// connected.
void MetaDataPoint::followNodeAddress()
{
    if (m_asyncValue)
        disconnect(m_asyncValue.data(), nullptr, this, nullptr);
    m_asyncValue = AsynchronousDataPointValue::getInstance(m_busQuery, getLineId(), getNodeId(), getIndex(),
                                                           uint8_t(getSubIndex()));
    connect(m_asyncValue.data(), &AsynchronousDataPointValue::newValue, this, &MetaDataPoint::onNewValue);
}

MetaDataPoint::~MetaDataPoint()
{
    // Signals are cut before the pointers are released, so a value sent during teardown does not
    // reach onNewValue.
    if (m_asyncValue)
        disconnect(m_asyncValue.data(), nullptr, this, nullptr);
    if (m_periodicScheduler)
        disconnect(m_periodicScheduler.get(), nullptr, this, nullptr);
    if (m_onChangeBundler)
        disconnect(m_onChangeBundler.get(), nullptr, this, nullptr);
    m_asyncValue.reset();
    m_onChangeExecutioner.reset();
    m_onChangeBundler.reset();
    m_periodicExecutioner.reset();
    m_periodicScheduler.reset();
}

// Blocking read; readMode plays no part here. ok is false, and the result empty, when there is no
// bus query handler or getVal fails.
QByteArray MetaDataPoint::readRaw(bool *ok, int readMode)
{
    Q_UNUSED(readMode)
    std::vector<uint8_t> bytes;
    const bool read =
        m_busQuery && m_busQuery->getVal(getLineId(), getNodeId(), getIndex(), uint8_t(getSubIndex()), &bytes);
    if (ok)
        *ok = read;
    if (!read)
        return QByteArray();
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), int(bytes.size()));
}

QByteArray MetaDataPoint::readRaw()
{
    return readRaw(nullptr, 0);
}

bool MetaDataPoint::writeRaw(const QByteArray &data)
{
    if (!m_busQuery)
        return false;
    const std::vector<uint8_t> bytes(data.constBegin(), data.constEnd());
    return m_busQuery->setVal(getLineId(), getNodeId(), getIndex(), uint8_t(getSubIndex()), bytes);
}

// The answer arrives later through the newValue signal into onNewValue.
void MetaDataPoint::readAsync()
{
    m_asyncValue->read();
}

// Always returns true at once; whether the write reaches the bus is not reported here.
bool MetaDataPoint::writeAsync(const QByteArray &data)
{
    m_asyncValue->write(data);
    return true;
}

// The first call builds the executioner and the scheduler; later calls only add a token for their
// period. When the factory gives no executioner, the result is null and the next call tries again.
std::shared_ptr<SubscriptionPeriodicToken> MetaDataPoint::subscribePeriodic(uint32_t period)
{
    if (!m_periodicScheduler) {
        auto executioner = SubscriptionExecutionerFactory::createPeriodicExecutioner(
            getLineId(), getNodeId(), getIndex(), uint8_t(getSubIndex()));
        if (!executioner)
            return nullptr;
        m_periodicExecutioner = std::move(executioner);
        // The scheduler receives only a raw pointer; the executioner stays owned by this
        // datapoint.
        m_periodicScheduler = std::make_shared<SubscriptionPeriodicScheduler>(m_periodicExecutioner.get());
        connect(m_periodicScheduler.get(), &ISubscriptionPeriodicScheduler::newValue, this, &MetaDataPoint::onNewValue);
    }
    return m_periodicScheduler->subscribe(period);
}

std::shared_ptr<SubscriptionOnchangeToken> MetaDataPoint::subscribeOnChange()
{
    // Built once, like the periodic scheduler; each call returns another token from the same
    // bundler.
    if (!m_onChangeBundler) {
        auto executioner = SubscriptionExecutionerFactory::createOnChangeExecutioner(
            getLineId(), getNodeId(), getIndex(), uint8_t(getSubIndex()));
        if (!executioner)
            return nullptr;
        m_onChangeExecutioner = std::move(executioner);
        m_onChangeBundler = std::make_unique<SubscriptionOnChangeBundler>(m_onChangeExecutioner.get());
        connect(m_onChangeBundler.get(), &ISubscriptionOnChangeBundler::newValue, this, &MetaDataPoint::onNewValue);
    }
    return m_onChangeBundler->subscribe();
}

// The function unit's name comes before the node's display name; the result is empty when neither
// is set.
QString MetaDataPoint::getOwnerName()
{
    if (m_functionUnit)
        return m_functionUnit->getName();
    return m_node ? m_node->getDisplayName() : QString();
}

QString MetaDataPoint::getName(int kind) const
{
    return ObjectDictionaryHelper::getInstance()->getDataPointName(getIndex(), getSubIndex(), kind);
}

QString MetaDataPoint::getFriendlyName() const
{
    const QString &name = m_obdMetaDataPoint->FriendlyName;
    const int subIndex = getSubIndex();
    // Names of non-array datapoints, of sub-index 0 or less, and empty names are returned
    // unchanged.
    if (!m_obdMetaDataPoint->IsArray || subIndex <= 0 || name.isEmpty())
        return name;
    // Array elements are numbered on from the first element's number: the
    // name's last three characters.
    bool isNumber = false;
    const int first = name.right(3).toInt(&isNumber);
    // Example: name "XY010" with sub-index 3 gives 10 + 3 - 1 = 12, so "XY012". When the last
    // three characters are no number, counting starts at 0: "XYabc" with sub-index 3 gives
    // "XY002".
    const int element = (isNumber ? first : 0) + subIndex - 1;
    return name.left(2) + QStringLiteral("%1").arg(element, 3, 10, QLatin1Char('0'));
}

const DatapointProperties *MetaDataPoint::getDatapointProperties() const
{
    return m_datapointProperties;
}

void MetaDataPoint::setDatapointProperties(const DatapointProperties *properties)
{
    m_datapointProperties = properties;
}

const ObdMetaDataPoint *MetaDataPoint::getObdMetaDataPoint() const
{
    return m_obdMetaDataPoint;
}

uint16_t MetaDataPoint::getIndex() const
{
    return uint16_t(m_obdMetaDataPoint->Index);
}

int MetaDataPoint::getSubIndex() const
{
    // A positive override comes first; 0 or less falls back to the dictionary's sub-index.
    return m_subIndexOverride > 0 ? m_subIndexOverride : int(m_obdMetaDataPoint->SubIndex);
}

void MetaDataPoint::setFunctionUnit(IFunctionUnit *functionUnit)
{
    m_functionUnit = functionUnit;
}

IFunctionUnit *MetaDataPoint::getFunctionUnit() const
{
    return m_functionUnit;
}

bool MetaDataPoint::isSignalOrCounter() const
{
    return m_signalOrCounter;
}

void MetaDataPoint::setSignalOrCounter(bool signalOrCounter)
{
    m_signalOrCounter = signalOrCounter;
}

bool MetaDataPoint::isSupported() const
{
    return m_supported;
}

void MetaDataPoint::setSupported(bool supported)
{
    m_supported = supported;
}

int MetaDataPoint::getReadAccessLevel() const
{
    // Without properties, the read level is 0 and the write level is -1.
    return m_datapointProperties ? int(m_datapointProperties->readAccessLevel) : 0;
}

int MetaDataPoint::getWriteAccessLevel() const
{
    return m_datapointProperties ? int(m_datapointProperties->writeAccessLevel) : -1;
}

INode *MetaDataPoint::getNode() const
{
    return m_node;
}

BusQueryHandler *MetaDataPoint::getBusQuery() const
{
    return m_busQuery;
}

void MetaDataPoint::onNewValue(QByteArray data)
{
    {
        // Equal bytes are dropped, so repeated replies emit no signal. The lock is released before
        // the emit, because std::mutex is not recursive.
        std::lock_guard<std::mutex> lock(m_cacheMutex);
        if (m_cachedValue == data)
            return;
        m_cachedValue = data;
    }
    // Receivers may read the new value at once.
    emit valueUpdated();
}

QByteArray MetaDataPoint::getCachedValue() const
{
    // Takes a copy under the lock; the cache is empty until the first value arrives.
    std::lock_guard<std::mutex> lock(m_cacheMutex);
    return m_cachedValue;
}

QByteArray MetaDataPoint::readRawValue(bool *ok, int readMode)
{
    // Read mode 1 answers from the cache without touching the bus and reports ok even when nothing
    // is cached yet. Any other mode reads the bus.
    if (readMode != 1)
        return readRaw(ok, readMode);
    if (ok)
        *ok = true;
    return getCachedValue();
}

uint8_t MetaDataPoint::getLineId() const
{
    // Without a node, the line id and the node id are 0.
    return m_node ? m_node->getLineId() : 0;
}

uint8_t MetaDataPoint::getNodeId() const
{
    return m_node ? m_node->getNodeId() : 0;
}
