/*
 * A menu row that opens the "ServiceNotificationDataModel", built with a null node, on the
 * "MultipleListViews" page.
 */
#include "app/servicenotificationrepresentation.h"

#include "app/screenmodelfactory.h"

ServiceNotificationRepresentation::ServiceNotificationRepresentation()
{
    setTexts("SERVICE_NOTIFICATION_TITLE", "SERVICE_NOTIFICATION_DESCRIPTION");
}

void ServiceNotificationRepresentation::onSelected()
{
    openScreen(ScreenModelFactory::instance().createForNode(QStringLiteral("ServiceNotificationDataModel"), nullptr),
               QStringLiteral("MultipleListViews"));
}
