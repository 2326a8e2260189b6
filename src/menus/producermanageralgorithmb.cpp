#include "menus/producermanageralgorithmb.h"

ProducerManagerAlgorithmB::ProducerManagerAlgorithmB()
{
    setName(QStringLiteral("FG1001_B_03"));
    setScreenName(QStringLiteral("ListViewMenu"));
}
