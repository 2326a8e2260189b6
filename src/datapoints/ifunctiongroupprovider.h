/*
 * Declares lookups of a node's function units, either by category or by type id, variant, subtype
 * and sub-index.
 */
#pragma once

#include <QList>

#include <cstdint>

class FunctionUnit;

// Function-unit queries. The lists are the caller's, the units are not. A
// variant or subtype below 0 matches every unit.
class IFunctionGroupProvider
{
public:
    virtual ~IFunctionGroupProvider() = default;

    virtual QList<FunctionUnit *> getZoneFunctionUnits(bool includeType1, bool includeCH, bool includeDHW,
                                                       bool includeDHWPrimary) = 0;
    virtual QList<FunctionUnit *> getDHWFunctionUnits(bool includeDHWZones, bool onlyBoostCapable) = 0;
    virtual QList<FunctionUnit *> getProducerFunctionUnits() = 0;
    virtual QList<FunctionUnit *> getOutdoorSensorFunctionUnits() = 0;
    virtual QList<FunctionUnit *> getGenericFunctionUnits(bool includeHidden) = 0;
    virtual QList<FunctionUnit *> getFunctionUnits(bool includeHidden) = 0;
    // Gives one unit, whereas getFunctionUnitsByType returns every unit that matches the same id,
    // variant and subtype.
    virtual FunctionUnit *getFunctionUnitByType(uint16_t id, int variant, int subtype) = 0;
    virtual QList<FunctionUnit *> getFunctionUnitsByType(uint16_t id, int variant, int subtype) = 0;
    // Also narrows the match by the unit's sub-index, such as a zone's number.
    virtual FunctionUnit *getFunctionUnit(uint16_t id, int subIndex, int variant, int subtype) = 0;
};
