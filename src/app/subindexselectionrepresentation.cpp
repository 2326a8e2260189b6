/*
 * A menu entry for the burner modulation settings that is offered only while the installation
 * holds the function unit matched by the arguments below, and that opens a grid screen over a data
 * model the screen factory makes by name.
 */
#include "app/subindexselectionrepresentation.h"

#include "app/screenmodelfactory.h"
#include "system/installationanswers.h"

SubIndexSelectionRepresentation::SubIndexSelectionRepresentation()
{
    setTexts("MODULATION_BURNER_CONFIGURE_TITLE", "MODULATION_BURNER_CONFIGURE_DESCRIPTION");
}

bool SubIndexSelectionRepresentation::isAvailable()
{
    return installationFunctionUnitByType(0x1001, 1, 0x62) != nullptr;
}

void SubIndexSelectionRepresentation::onSelected()
{
    openScreen(ScreenModelFactory::instance().create(QStringLiteral("SubIndexSelectionDataModel")),
               QStringLiteral("ModulatingBurnerGridView"));
}
