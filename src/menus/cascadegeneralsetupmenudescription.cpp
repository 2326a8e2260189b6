#include "menus/cascadegeneralsetupmenudescription.h"

CascadeGeneralSetupMenuDescription::CascadeGeneralSetupMenuDescription()
{
    setName(QStringLiteral("CascadeGeneralSetupMenu"));
    setScreenName(QStringLiteral("ListViewMenu"));
    setFunctionUnitBased(true);
}

QString CascadeGeneralSetupMenuDescription::title() const
{
    return qtTrId("CASCADE_GENERAL_SETUP_TITLE");
}

QString CascadeGeneralSetupMenuDescription::description() const
{
    return qtTrId("CASCADE_GENERAL_SETUP_DESCRIPTION");
}
