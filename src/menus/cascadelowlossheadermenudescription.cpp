#include "menus/cascadelowlossheadermenudescription.h"

CascadeLowLossHeaderMenuDescription::CascadeLowLossHeaderMenuDescription()
{
    setName(QStringLiteral("CascadeLowLossHeaderMenu"));
    setScreenName(QStringLiteral("ListViewMenu"));
    setFunctionUnitBased(true);
}

QString CascadeLowLossHeaderMenuDescription::title() const
{
    return qtTrId("CASCADE_LOW_LOSS_HEADER_TITLE");
}

QString CascadeLowLossHeaderMenuDescription::description() const
{
    return qtTrId("CASCADE_LOW_LOSS_HEADER_DESCRIPTION");
}
