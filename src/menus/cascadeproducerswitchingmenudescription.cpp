#include "menus/cascadeproducerswitchingmenudescription.h"

CascadeProducerSwitchingMenuDescription::CascadeProducerSwitchingMenuDescription()
{
    setName(QStringLiteral("CascadeProducerSwitchingMenu"));
    setScreenName(QStringLiteral("ListViewMenu"));
    setFunctionUnitBased(true);
}

QString CascadeProducerSwitchingMenuDescription::title() const
{
    return qtTrId("CASCADE_PRODUCER_SWITCHING_TITLE");
}

QString CascadeProducerSwitchingMenuDescription::description() const
{
    return qtTrId("CASCADE_PRODUCER_SWITCHING_DESCRIPTION");
}
