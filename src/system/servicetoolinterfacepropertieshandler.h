#pragma once

#include "system/idatapointpropertieshandler.h"

class IServiceToolCommandHandler;

// Asks a device for datapoint properties with service-tool command 0x2D,
// sub-command 9, and waits for the reply.
class ServicetoolInterfacePropertiesHandler : public IDatapointPropertiesHandler
{
public:
    // Not owned.
    explicit ServicetoolInterfacePropertiesHandler(IServiceToolCommandHandler *commandHandler);

    std::vector<DatapointProperties> getDatapointProperties(const std::vector<DatapointId> &ids) override;

private:
    IServiceToolCommandHandler *m_commandHandler;
};
