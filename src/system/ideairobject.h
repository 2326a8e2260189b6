#pragma once

class IProgressState;

// Deaeration of the heating circuit by a producer: started, stopped and
// watched from here, run by the appliance.
class IDeairObject
{
public:
    virtual ~IDeairObject() = default;

    virtual bool isDeairationActive() = 0;
    virtual bool isDeairationAvailable() = 0;
    virtual bool isStatusByte0Bit5Set() = 0;
    // Null while no deaeration runs.
    virtual IProgressState *getDeairationProgress() = 0;
    virtual bool startDeairation() = 0;
    virtual bool stopDeairation() = 0;
};
