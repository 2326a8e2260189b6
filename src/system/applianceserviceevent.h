#pragma once

#include "system/applianceevent.h"

// A service event (event class 2) of an appliance; the service kind tells
// which control reported it: 4 the VRAL combustion control, 5 a Tessavan
// appliance.
class ApplianceServiceEvent : public ApplianceEvent
{
public:
    static constexpr int EventClass = 2;

    ~ApplianceServiceEvent() override;

    int getServiceKind() const { return m_serviceKind; }

protected:
    ApplianceServiceEvent(int type, int serviceKind, INode *node);
    ApplianceServiceEvent(const ApplianceServiceEvent &other) = default;

private:
    int m_serviceKind;
};
