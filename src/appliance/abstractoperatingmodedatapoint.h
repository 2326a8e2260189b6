#pragma once

#include "datapoints/virtualmetadatapoint.h"
#include "foundation/superstate.h"
#include "foundation/topstate.h"
#include "foundation/valuedstate.h"

class MetaDataPointEnum;

// The operating mode of an installation (0 heating, 1 off, 2 automatic heating
// and cooling, 3 cooling), computed from four enumeration datapoints of a node:
// 0x3012 switches it on, 0x301E and 0x301F both at 1 make cooling available,
// and then 0x3011 at 1 selects cooling. The read-only and the writable form
// share this state tree.
class AbstractOperatingModeDataPoint : public VirtualMetaDataPoint
{
    Q_OBJECT
public:
    enum Mode { Heating = 0, Off = 1, AutoHeatingCooling = 2, Cooling = 3 };

    ~AbstractOperatingModeDataPoint() override;

    BusQueryHandler *getBusQuery() const override;

protected:
    explicit AbstractOperatingModeDataPoint(INode *node);

    // The on input's dictionary entry; null when the node lacks it.
    const ObdMetaDataPoint *onInputDescription() const;

    // Last values of the inputs.
    int m_onSlot = 0;
    int m_coolingSelectionSlot = 0;
    int m_firstAvailabilitySlot = 0;
    int m_secondAvailabilitySlot = 0;

private:
    bool coolingAvailable() const;

    void onTopInit(const int *event);
    void onOnInit(const int *event);
    void onOnEvent(const int *event);
    void onOffEvent(const int *event);
    void onCoolingAvailableInit(const int *event);
    void onCoolingAvailableEvent(const int *event);
    void onHeatingEvent(const int *event);
    void onCoolingEvent(const int *event);
    void onAutoEvent(const int *event);

    TopState m_topState;
    SuperState m_onState;
    ValuedState m_offState;
    SuperState m_coolingAvailableState;
    ValuedState m_heatingState;
    ValuedState m_coolingState;
    ValuedState m_autoState;

    MetaDataPointEnum *m_onInput = nullptr;
    MetaDataPointEnum *m_firstAvailabilityInput = nullptr;
    MetaDataPointEnum *m_secondAvailabilityInput = nullptr;
    MetaDataPointEnum *m_coolingSelectionInput = nullptr;
};
