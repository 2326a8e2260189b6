#pragma once

#include <cstdint>

// The service notification of a producer: whether it asks for service, and
// resetting the request once the service is done.
class IServiceObject
{
public:
    virtual ~IServiceObject() = default;

    // False, without asking, when no notification is pending.
    virtual bool resetServiceNotification() = 0;
    // 2 while the status record's service flag is set, else 1 while a
    // notification is pending, else 0.
    virtual int32_t getServiceStatus() = 0;
    // The producer's notification state (0x5048); 0 when it does not read.
    virtual int32_t getServiceNotificationState() = 0;
};
