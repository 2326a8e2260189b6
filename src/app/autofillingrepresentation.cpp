/*
 * Menu row for water pressure filling. It is available only when the installation has a function
 * unit of group 0x030D whose enum datapoint 0x304D reads successfully as non-zero. Selecting it
 * opens "AutoFillingDataModel" on "WaterPressureFillingScreen".
 */
#include "app/autofillingrepresentation.h"

#include "app/screenmodelfactory.h"
#include "datapoints/ifunctionunit.h"
#include "datapoints/imetadatapointenum.h"
#include "system/installationanswers.h"

namespace {

constexpr uint16_t AutoFillingGroup = 0x030D;
constexpr uint16_t AutoFillingMode = 0x304D;

} // namespace

AutoFillingRepresentation::AutoFillingRepresentation()
{
    setTexts("AUTO_FILLING_TITLE", "AUTO_FILLING_CONFIGURE_DESCRIPTION");
}

bool AutoFillingRepresentation::isAvailable()
{
    IFunctionUnit *unit = installationFunctionUnitByType(AutoFillingGroup, -1, -1);
    // A missing unit, a missing datapoint or a datapoint that is not an enum all leave mode null,
    // which hides the row.
    auto *mode = unit ? dynamic_cast<IMetaDataPointEnum *>(unit->getMetaDataPoint(AutoFillingMode, -1)) : nullptr;
    if (!mode)
        return false;
    bool ok = false;
    const uint8_t value = mode->getValue(&ok, 0);
    // A failed read hides the row just as a value of 0 does.
    return ok && value != 0;
}

void AutoFillingRepresentation::onSelected()
{
    openScreen(ScreenModelFactory::instance().createForNode(QStringLiteral("AutoFillingDataModel"), nullptr),
               QStringLiteral("WaterPressureFillingScreen"));
}
