#pragma once

#include "system/applianceserviceevent.h"

// A service event of the VRAL combustion control (service kind 4).
class ApplianceVRALEvent : public ApplianceServiceEvent
{
public:
    static constexpr int ServiceKind = 4;

    ~ApplianceVRALEvent() override;

protected:
    ApplianceVRALEvent(int type, INode *node);
    ApplianceVRALEvent(const ApplianceVRALEvent &other) = default;
};
