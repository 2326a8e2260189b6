#include "service/servicenotificationdatamodel.h"

ServiceNotificationDataModel::ServiceNotificationDataModel(INode *preselected)
    : DataModel(qtTrId("SERVICE_NOTIFICATION_TITLE"), qtTrId("SERVICE_NOTIFICATION_DESCRIPTION"))
    , m_preselected(preselected)
{}

ServiceNotificationDataModel::~ServiceNotificationDataModel() = default;
