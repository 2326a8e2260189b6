/*
 * Builds the operating-mode state tree and keeps it in step with four enumeration inputs of a
 * node. The constructor looks up each input, registers it with its slot, lists the four modes and
 * then calls updateInputs. Under the top state are off and on; on holds heating and a
 * cooling-available state, which holds cooling and automatic. Init handlers pick a child as a
 * state is entered, and event handlers move between siblings when the slots change.
 */
#include "appliance/abstractoperatingmodedatapoint.h"

#include "datapoints/inode.h"
#include "datapoints/metadatapointenum.h"

namespace {
// Dictionary indexes of the inputs, each looked up at subindex 0.
constexpr uint16_t OnInput = 0x3012;
constexpr uint16_t FirstAvailabilityInput = 0x301E;
constexpr uint16_t SecondAvailabilityInput = 0x301F;
constexpr uint16_t CoolingSelectionInput = 0x3011;
constexpr int InputDefault = 0;

// Null for a null node or when the entry is not an enumeration; such an input is still handed to
// addInput.
MetaDataPointEnum *enumerationOf(INode *node, uint16_t index)
{
    return node ? dynamic_cast<MetaDataPointEnum *>(node->findMandatoryMetaDataPoint(index, 0)) : nullptr;
}
} // namespace

using Self = AbstractOperatingModeDataPoint;

// The base is constructed first and takes only the top state's address; the states are members
// built in declaration order, each after its parent.
AbstractOperatingModeDataPoint::AbstractOperatingModeDataPoint(INode *node)
    : VirtualMetaDataPoint(node, &m_topState)
    , m_topState(handler(&Self::onTopInit))
    , m_onState(&m_topState, handler(&Self::onOnInit), handler(&Self::onOnEvent))
    , m_offState(&m_topState, Off, handler(&Self::onOffEvent))
    , m_coolingAvailableState(&m_onState, handler(&Self::onCoolingAvailableInit),
                              handler(&Self::onCoolingAvailableEvent))
    , m_heatingState(&m_onState, Heating, handler(&Self::onHeatingEvent))
    , m_coolingState(&m_coolingAvailableState, Cooling, handler(&Self::onCoolingEvent))
    , m_autoState(&m_coolingAvailableState, AutoHeatingCooling, handler(&Self::onAutoEvent))
{
    m_onInput = enumerationOf(node, OnInput);
    addInput(m_onInput, &m_onSlot, InputDefault);
    m_firstAvailabilityInput = enumerationOf(node, FirstAvailabilityInput);
    addInput(m_firstAvailabilityInput, &m_firstAvailabilitySlot, InputDefault);
    m_secondAvailabilityInput = enumerationOf(node, SecondAvailabilityInput);
    addInput(m_secondAvailabilityInput, &m_secondAvailabilitySlot, InputDefault);
    m_coolingSelectionInput = enumerationOf(node, CoolingSelectionInput);
    addInput(m_coolingSelectionInput, &m_coolingSelectionSlot, InputDefault);

    // In this order, as the menus list them.
    addEnumValue(Off, qtTrId("OPERATING_MODE_OFF"));
    addEnumValue(Heating, qtTrId("OPERATING_MODE_HEATING"));
    addEnumValue(AutoHeatingCooling, qtTrId("OPERATING_MODE_AUTO_HEATING_COOLING"));
    addEnumValue(Cooling, qtTrId("OPERATING_MODE_COOLING"));

    // Called last, once every input and every mode value is in place.
    updateInputs();
}

AbstractOperatingModeDataPoint::~AbstractOperatingModeDataPoint() = default;

BusQueryHandler *AbstractOperatingModeDataPoint::getBusQuery() const
{
    return m_onInput ? m_onInput->getBusQuery() : nullptr;
}

const ObdMetaDataPoint *AbstractOperatingModeDataPoint::onInputDescription() const
{
    return m_onInput ? m_onInput->getObdMetaDataPoint() : nullptr;
}

// Every comparison is with exactly 0 or 1: other values leave the machine
// where it is.
bool AbstractOperatingModeDataPoint::coolingAvailable() const
{
    return m_firstAvailabilitySlot == 1 && m_secondAvailabilitySlot == 1;
}

void AbstractOperatingModeDataPoint::onTopInit(const int *)
{
    // Entry treats any on value but 1 as off, so a 2 at start-up gives Off, while the on state's
    // event leaves only on an exact 0.
    startState(m_onSlot == 1 ? static_cast<State *>(&m_onState) : &m_offState);
}

void AbstractOperatingModeDataPoint::onOnInit(const int *)
{
    // Example: on 1, both availability inputs 1 and selection 0 enter cooling available and then
    // automatic (2).
    startState(coolingAvailable() ? static_cast<State *>(&m_coolingAvailableState) : &m_heatingState);
}

void AbstractOperatingModeDataPoint::onOnEvent(const int *)
{
    if (m_onSlot == 0)
        transition(&m_offState);
}

void AbstractOperatingModeDataPoint::onOffEvent(const int *)
{
    if (m_onSlot == 1)
        transition(&m_onState);
}

void AbstractOperatingModeDataPoint::onCoolingAvailableInit(const int *)
{
    // Any selection value but 1 starts in automatic.
    startState(m_coolingSelectionSlot == 1 ? &m_coolingState : &m_autoState);
}

void AbstractOperatingModeDataPoint::onCoolingAvailableEvent(const int *)
{
    // Either availability input leaving 1 drops the mode back to heating.
    if (!coolingAvailable())
        transition(&m_heatingState);
}

void AbstractOperatingModeDataPoint::onHeatingEvent(const int *)
{
    if (coolingAvailable())
        transition(&m_coolingAvailableState);
}

void AbstractOperatingModeDataPoint::onCoolingEvent(const int *)
{
    if (m_coolingSelectionSlot == 0)
        transition(&m_autoState);
}

void AbstractOperatingModeDataPoint::onAutoEvent(const int *)
{
    if (m_coolingSelectionSlot == 1)
        transition(&m_coolingState);
}
