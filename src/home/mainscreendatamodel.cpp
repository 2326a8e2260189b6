#include "home/mainscreendatamodel.h"

MainScreenDataModel::MainScreenDataModel()
    : DataModel(QString(), QString())
{
    setTitle(qtTrId("HOME_TITLE"));
    setDescription(qtTrId("HOME_DESCRIPTION"));
}
