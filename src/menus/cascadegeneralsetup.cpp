/*
 * Builds the widget row that opens "CascadeGeneralSetupMenu" at order 0.9 with its icon. It
 * carries no rules.
 */
#include "menus/cascadegeneralsetup.h"


CascadeGeneralSetup::CascadeGeneralSetup(IFunctionUnit *functionUnit)
    : MenuDescriptionWidgetRepresentation(QStringLiteral("CascadeGeneralSetupMenu"), functionUnit)
{
    setOrder(0.9F);
    setItemType(WIDGET);
    setIcons(QStringLiteral("Cascade_general_setup"), true);
}
