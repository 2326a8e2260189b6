#include "menus/cascademanualheatdemandmenudescription.h"

CascadeManualHeatDemandMenuDescription::CascadeManualHeatDemandMenuDescription()
{
    setName(QStringLiteral("CascadeManualHeatDemandMenu"));
    setScreenName(QStringLiteral("ListViewMenu"));
    setFunctionUnitBased(true);
}

QString CascadeManualHeatDemandMenuDescription::title() const
{
    return qtTrId("CASCADE_HEAT_DEMAND_TITLE");
}

QString CascadeManualHeatDemandMenuDescription::description() const
{
    return qtTrId("CASCADE_HEAT_DEMAND_DESCRIPTION");
}
