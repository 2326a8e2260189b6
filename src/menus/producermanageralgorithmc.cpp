#include "menus/producermanageralgorithmc.h"

ProducerManagerAlgorithmC::ProducerManagerAlgorithmC()
{
    setName(QStringLiteral("FG1001_B_04"));
    setScreenName(QStringLiteral("MultipleIconListViews"));
    // Rows that do not apply stay in the list, invisible.
    setKeepHiddenItems(true);
}

QString ProducerManagerAlgorithmC::titleForFunctionUnit(IFunctionUnit *functionUnit) const
{
    Q_UNUSED(functionUnit)
    return qtTrId("CASCADE_SETUP_TITLE");
}
