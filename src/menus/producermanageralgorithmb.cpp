#include "menus/producermanageralgorithmb.h"

ProducerManagerAlgorithmB::ProducerManagerAlgorithmB()
{
    setName(QStringLiteral("FG1001_B_03"));
    setScreenName(QStringLiteral("ListViewMenu"));
}

QString ProducerManagerAlgorithmB::titleForFunctionUnit(IFunctionUnit *functionUnit) const
{
    Q_UNUSED(functionUnit)
    return qtTrId("CASCADE_SETUP_TITLE");
}
