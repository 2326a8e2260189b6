#include "editors/searchdatapointsdatamodel.h"

SearchDatapointsDataModel::SearchDatapointsDataModel()
    : DataModel(QString(), QString())
{
    setTitle(qtTrId("DATAPOINTS_SEARCH_TITLE"));
    setDescription(qtTrId("DATAPOINTS_SEARCH_ALL_DEVICES_THIS_APPLIANCE_DESCRIPTION"));
}

SearchDatapointsDataModel::~SearchDatapointsDataModel() = default;
