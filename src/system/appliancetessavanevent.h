#pragma once

#include "system/applianceserviceevent.h"

// A service event of a Tessavan appliance (service kind 5).
class ApplianceTessavanEvent : public ApplianceServiceEvent
{
public:
    static constexpr int ServiceKind = 5;

    ~ApplianceTessavanEvent() override;

protected:
    ApplianceTessavanEvent(int type, INode *node);
    ApplianceTessavanEvent(const ApplianceTessavanEvent &other) = default;
};
