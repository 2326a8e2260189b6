#pragma once

#include "app/specializedfunctiongrouprepresentation.h"

// The home-screen tile of a service indication, over the installation's
// producer (else the first zone): "all fine" until the unit's service object
// flags a notification, then the indication of its node (0x5048), blinking;
// selecting it opens the service notifications. The constructor runs init().
class ServiceStatusOverview : public SpecializedFunctionGroupRepresentation
{
    Q_OBJECT
public:
    explicit ServiceStatusOverview(FunctionUnit *unit);
    ~ServiceStatusOverview() override;

    void onSelected() override;
    void updateState() override;
    void setupDatapoints() override;
    void updateHeaderItems() override;
    void updateBigItem() override;
};
