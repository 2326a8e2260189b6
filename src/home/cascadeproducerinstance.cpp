/*
 * Reads the state of one producer of a cascade from the cascade unit's datapoints and holds it as
 * Qt properties. Every read uses the instance number as its sub index. updateValues, run once by
 * the constructor, reads the request structure, the received power and flow temperature, and the
 * raw first byte of the producer state, service state, node id and switching rank. It then stores
 * each value through storeAndSignal with that property's change signal. A datapoint that is
 * missing or cannot be read leaves its properties unchanged.
 */
#include "home/cascadeproducerinstance.h"

#include "app/storeandsignal.h"
#include "datapoints/ifunctionunit.h"
#include "datapoints/imetadatapointnumeric.h"
#include "datapoints/imetadatapointstructure.h"
#include "datapoints/kvostruct.h"
#include "dictionary/datapointvaluetext.h"
#include "dictionary/datapointindexes.h"
#include "dictionary/objectdictionary.h"

#include <QtGlobal>

namespace {

// Indexes of the cascade unit's datapoints that updateValues reads.
constexpr uint16_t Request = 0x570A;
constexpr uint16_t PowerReceived = 0x570B;
constexpr uint16_t ProducerState = 0x570D;
constexpr uint16_t ServiceState = 0x570E;
constexpr uint16_t SwitchingRank = 0x5737;
constexpr uint16_t NodeId = 0x5749;

// Power levels compare relatively.
bool sameLevel(float stored, float value)
{
    return qFuzzyCompare(stored, value);
}

bool bit(uint8_t byte, int number)
{
    // Bit 0 is the least significant: 0x05 has bits 0 and 2 set.
    return (byte >> number) & 1;
}

} // namespace

bool numericStructureField(const KVOstruct &value, int index, double *number, QString *unit)
{
    // Only numeric structure fields are read; any other kind of field gives false.
    const auto *field = dynamic_cast<const StructureFieldNumeric *>(value.getStructField(index));
    if (!field)
        return false;
    bool ok = false;
    // The raw integer is scaled by the field's gain: 235 with a gain of 0.1 gives 23.5.
    const int64_t raw = value.valueInt(index, &ok);
    if (!ok)
        return false;
    *number = double(raw) * field->Gain;
    *unit = field->Unit;
    return true;
}

CascadeProducerInstance::CascadeProducerInstance(IFunctionUnit *cascadeUnit, int instanceNumber)
    : QObject(nullptr)
    , m_cascadeUnit(cascadeUnit)
{
    // The instance number is set before the first read because every read uses it as its sub
    // index.
    setInstanceNumber(instanceNumber);
    updateValues();
}

CascadeProducerInstance::~CascadeProducerInstance() = default;

void CascadeProducerInstance::updateValues()
{
    // Without a cascade unit every property keeps its default value.
    if (!m_cascadeUnit)
        return;
    const int sub = m_instanceNumber;

    if (auto *request = dynamic_cast<IMetaDataPointStructure *>(m_cascadeUnit->getMetaDataPoint(Request, sub))) {
        bool ok = false;
        const KVOstruct value = request->getValue(&ok, 0);
        double number = 0.0;
        QString unit;
        if (ok && numericStructureField(value, 0, &number, &unit)) {
            // The requested power is shown with no decimal places; its number is also kept as a
            // float level.
            setPowerRequested(valueWithUnit(QString::number(number, 'f', 0), unit));
            setPowerLevelRequested(float(number));
        }
        // The second field, the flow temperature, is read even when the first field failed, and it
        // is shown with one decimal place.
        if (ok && numericStructureField(value, 1, &number, &unit))
            setFlowTempRequested(valueWithUnit(QString::number(number, 'f', 1), unit));
    }

    if (auto *power = dynamic_cast<IMetaDataPointNumeric *>(m_cascadeUnit->getMetaDataPoint(PowerReceived, sub))) {
        // The received power is kept as text, as a unit and as a number; the number is set only
        // when it can be read.
        setPowerValueReceived(power->getValueAsString(false, 0));
        setPowerUnitReceived(power->getUnit(false, false));
        bool ok = false;
        const double level = power->getValue(&ok, 0);
        if (ok)
            setPowerLevelReceived(float(level));
    }

    if (auto *flow = dynamic_cast<IMetaDataPointNumeric *>(
            m_cascadeUnit->getMetaDataPoint(DatapointIndex::CascadeFlowTemperatureReceived, sub))) {
        setFlowTempValueReceived(flow->getValueAsString(false, 0));
        setFlowTempUnitReceived(flow->getUnit(false, false));
    }

    // The first byte of a datapoint read as it stands; false when it cannot be read.
    const auto firstByte = [this, sub](uint16_t index, uint8_t *byte) {
        IMetaDataPoint *dataPoint = m_cascadeUnit->getMetaDataPoint(index, sub);
        if (!dataPoint)
            return false;
        bool ok = false;
        const QByteArray raw = dataPoint->readRaw(&ok, 0);
        if (!ok || raw.isEmpty())
            return false;
        *byte = uint8_t(raw.at(0));
        return true;
    };
    uint8_t byte = 0;
    if (firstByte(ProducerState, &byte)) {
        // Bits 5 and 6 of the producer state are not used.
        setPumpActive(bit(byte, 0));
        setHeatEngineActive(bit(byte, 1));
        setDHWActive(bit(byte, 2));
        setCHPossible(bit(byte, 3));
        setDHWPossible(bit(byte, 4));
        setLockingPresent(bit(byte, 7));
    }
    if (firstByte(ServiceState, &byte)) {
        // Bit 1 of the service state is not used.
        setFrostProtectActive(bit(byte, 0));
        setChimneySweep(bit(byte, 2));
        setServiceRequested(bit(byte, 3));
    }
    if (firstByte(NodeId, &byte))
        setNodeID(int8_t(byte));
    if (firstByte(SwitchingRank, &byte))
        setSwitchingRank(int8_t(byte));
}

void CascadeProducerInstance::setInstanceNumber(int instanceNumber)
{
    // The instance number changes the sub index only for the next call to updateValues; values
    // already read are not reloaded.
    storeAndSignal(this, m_instanceNumber, instanceNumber, &CascadeProducerInstance::instanceNumberChanged);
}

void CascadeProducerInstance::setPowerRequested(const QString &powerRequested)
{
    storeAndSignal(this, m_powerRequested, powerRequested, &CascadeProducerInstance::powerRequestedChanged);
}

void CascadeProducerInstance::setFlowTempRequested(const QString &flowTempRequested)
{
    storeAndSignal(this, m_flowTempRequested, flowTempRequested, &CascadeProducerInstance::flowTempRequestedChanged);
}

void CascadeProducerInstance::setFlowTempValueReceived(const QString &flowTempValueReceived)
{
    storeAndSignal(this, m_flowTempValueReceived, flowTempValueReceived,
                   &CascadeProducerInstance::flowTempValueReceivedChanged);
}

void CascadeProducerInstance::setPumpActive(bool pumpActive)
{
    storeAndSignal(this, m_pumpActive, pumpActive, &CascadeProducerInstance::pumpActiveChanged);
}

void CascadeProducerInstance::setLockingPresent(bool lockingPresent)
{
    storeAndSignal(this, m_lockingPresent, lockingPresent, &CascadeProducerInstance::lockingPresentChanged);
}

void CascadeProducerInstance::setHeatEngineActive(bool heatEngineActive)
{
    storeAndSignal(this, m_heatEngineActive, heatEngineActive, &CascadeProducerInstance::heatEngineActiveChanged);
}

void CascadeProducerInstance::setFrostProtectActive(bool frostProtectActive)
{
    storeAndSignal(this, m_frostProtectActive, frostProtectActive, &CascadeProducerInstance::frostProtectActiveChanged);
}

void CascadeProducerInstance::setDHWActive(bool DHWActive)
{
    storeAndSignal(this, m_dhwActive, DHWActive, &CascadeProducerInstance::DHWActiveChanged);
}

void CascadeProducerInstance::setServiceRequested(bool serviceRequested)
{
    storeAndSignal(this, m_serviceRequested, serviceRequested, &CascadeProducerInstance::serviceRequestedChanged);
}

void CascadeProducerInstance::setHeatDemandPowerLevel(const QString &heatDemandPowerLevel)
{
    storeAndSignal(this, m_heatDemandPowerLevel, heatDemandPowerLevel,
                   &CascadeProducerInstance::heatDemandPowerLevelChanged);
}

void CascadeProducerInstance::setHeatDemandTemperature(const QString &heatDemandTemperature)
{
    storeAndSignal(this, m_heatDemandTemperature, heatDemandTemperature,
                   &CascadeProducerInstance::heatDemandTemperatureChanged);
}

void CascadeProducerInstance::setPowerLevelReceived(float powerLevelReceived)
{
    // Said on every call, changed or not.
    qWarning("Floating point comparison needs context sanity check");
    // sameLevel is handed over as the comparison, so levels are compared relatively rather than
    // exactly.
    storeAndSignal(this, m_powerLevelReceived, powerLevelReceived, &CascadeProducerInstance::powerLevelReceivedChanged,
                   sameLevel);
}

void CascadeProducerInstance::setNodeID(int nodeID)
{
    storeAndSignal(this, m_nodeID, nodeID, &CascadeProducerInstance::nodeIDChanged);
}

void CascadeProducerInstance::setSwitchingRank(int switchingRank)
{
    storeAndSignal(this, m_switchingRank, switchingRank, &CascadeProducerInstance::switchingRankChanged);
}

void CascadeProducerInstance::setDHWPossible(bool DHWPossible)
{
    storeAndSignal(this, m_dhwPossible, DHWPossible, &CascadeProducerInstance::DHWPossibleChanged);
}

void CascadeProducerInstance::setCHPossible(bool CHPossible)
{
    storeAndSignal(this, m_chPossible, CHPossible, &CascadeProducerInstance::CHPossibleChanged);
}

void CascadeProducerInstance::setChimneySweep(bool chimneySweep)
{
    storeAndSignal(this, m_chimneySweep, chimneySweep, &CascadeProducerInstance::chimneySweepChanged);
}

void CascadeProducerInstance::setPowerLevelRequested(float powerLevelRequested)
{
    // Said on every call, changed or not.
    qWarning("Floating point comparison needs context sanity check");
    // This uses the same relative comparison as the received level.
    storeAndSignal(this, m_powerLevelRequested, powerLevelRequested,
                   &CascadeProducerInstance::powerLevelRequestedChanged, sameLevel);
}

void CascadeProducerInstance::setFlowTempUnitReceived(const QString &flowTempUnitReceived)
{
    storeAndSignal(this, m_flowTempUnitReceived, flowTempUnitReceived,
                   &CascadeProducerInstance::flowTempUnitReceivedChanged);
}

void CascadeProducerInstance::setPowerValueReceived(const QString &powerValueReceived)
{
    storeAndSignal(this, m_powerValueReceived, powerValueReceived, &CascadeProducerInstance::powerValueReceivedChanged);
}

void CascadeProducerInstance::setPowerUnitReceived(const QString &powerUnitReceived)
{
    storeAndSignal(this, m_powerUnitReceived, powerUnitReceived, &CascadeProducerInstance::powerUnitReceivedChanged);
}
