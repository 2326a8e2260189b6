#include "app/antilegionellamenudescription.h"

AntiLegionellaMenuDescription::AntiLegionellaMenuDescription()
{
    setName(QStringLiteral("AntiLegionellaMenu"));
    setScreenName(QStringLiteral("ListViewMenu"));
    setFunctionUnitBased(true);
}

QString AntiLegionellaMenuDescription::title() const
{
    return qtTrId("ANTI_LEGIONELLA_TITLE");
}

QString AntiLegionellaMenuDescription::description() const
{
    return qtTrId("ANTI_LEGIONELLA_CONFIGURE_DESCRIPTION");
}
