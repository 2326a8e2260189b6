/*
 * Reads an enumeration datapoint of the unit at sub-index -1 and turns its value into the
 * dictionary's description of that value. A missing datapoint, one that is not an enumeration, or
 * a failed read gives "--". The unit must not be null.
 */
#include "menus/tiletexts.h"

#include "datapoints/imetadatapointenum.h"
#include "system/functionunit.h"

QString enumValueText(FunctionUnit *unit, uint16_t index)
{
    auto *enumeration = dynamic_cast<IMetaDataPointEnum *>(unit->getMetaDataPoint(index, -1));
    if (!enumeration)
        return QStringLiteral("--");
    bool ok = false;
    const uint8_t value = enumeration->getValue(&ok, 0);
    return ok ? enumeration->getDescriptionOfValue(value) : QStringLiteral("--");
}
