#pragma once

#include "app/legacymenurepresentation.h"

// Opens the service notifications, no device chosen beforehand.
class ServiceNotificationRepresentation : public LegacyMenuRepresentation
{
    Q_OBJECT
public:
    ServiceNotificationRepresentation();

    void onSelected() override;
};
