/*
 * Names the modulating oil-boiler menu and shows it as a list view. Its rows come from
 * appendBoilerRows, the same helper the plain oil-boiler menu calls.
 */
#include "menus/oilmodulatingboilermenudescription.h"

#include "menus/boilermenurows.h"

OilModulatingBoilerMenuDescription::OilModulatingBoilerMenuDescription()
{
    setName(QStringLiteral("FG1001_A_62"));
    setScreenName(QStringLiteral("ListViewMenu"));
}

void OilModulatingBoilerMenuDescription::appendFunctionGroupMenuItems(IFunctionUnit *boiler,
                                                                      QList<QObject *> &rows) const
{
    appendBoilerRows(*this, boiler, rows);
}
