#include "app/manualheatdemandmenudescription.h"

ManualHeatDemandMenuDescription::ManualHeatDemandMenuDescription()
{
    setName(QStringLiteral("ManualHeatDemandMenu"));
    setScreenName(QStringLiteral("ListViewMenu"));
    setFunctionUnitBased(true);
}

QString ManualHeatDemandMenuDescription::title() const
{
    return qtTrId("MANUAL_HEAT_DEMAND_TITLE");
}

QString ManualHeatDemandMenuDescription::description() const
{
    return qtTrId("MANUAL_HEAT_DEMAND_SET_DESCRIPTION");
}
