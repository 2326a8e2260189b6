#include "menus/cascadegeneralsetup.h"

#include "foundation/iconpaths.h"

CascadeGeneralSetup::CascadeGeneralSetup(IFunctionUnit *functionUnit)
    : MenuDescriptionWidgetRepresentation(QStringLiteral("CascadeGeneralSetupMenu"), functionUnit)
{
    setOrder(0.9F);
    setItemType(WIDGET);
    setIcon(getIconPath(QStringLiteral("Cascade_general_setup"), false, true));
    setIconSelected(getIconPath(QStringLiteral("Cascade_general_setup"), true, true));
}
