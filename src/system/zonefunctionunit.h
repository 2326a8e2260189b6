#pragma once

#include "system/functionunit.h"
#include "system/systemdiscoveryzone.h"
#include "system/timeprogramcentralheating.h"

// A zone of a node (function group 0x0101): a central-heating or a hot-water
// zone, made from its discovery record. Its datapoints sit at the zone's
// number; of the shared activity datapoints it sees the six names of each
// kind and its own block of six set points of each kind.
class ZoneFunctionUnit : public FunctionUnit
{
    Q_OBJECT
public:
    // The activities of a zone: a name and a set point of each kind for each.
    static constexpr int ActivityCount = 6;

    ZoneFunctionUnit(INode *node, SystemDiscoveryZone zone);
    ~ZoneFunctionUnit() override;

    int getSubIndex() override;
    ITimeProgram *getTimeProgram() override;
    // Only a datapoint with device properties; an array's only at the zone's
    // own sub-index.
    bool isDatapointSupported(IMetaDataPoint *dataPoint) override;
    QList<int> getSupportedDataPointKeys() override;
    // The zone's name datapoint when it holds a text, else the discovered name.
    QString getName() override;
    uint32_t getFunctionGroupType() override;
    virtual bool isCoolingSupported() = 0;

    // The assembler's update: the record is replaced, the program and the
    // activity stay.
    void updateZone(const SystemDiscoveryZone &zone);
    uint8_t getZoneType() const { return m_zone.zoneType; }
    const SystemDiscoveryZone &getZone() const { return m_zone; }
    // 0 central heating, 1 hot water, 2 any other zone function (built as
    // central heating).
    static uint8_t getZoneKind(uint8_t functionGroupType);

private:
    SystemDiscoveryZone m_zone;

protected:
    TimeProgramCentralHeating m_timeProgram;
};
