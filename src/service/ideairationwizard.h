#pragma once

// What the steps of the deaeration wizard ask of it: the state it is in now
// (evaluated afresh on every call) and the user's actions. The state machine,
// the commands and the permissions live in the wizard; the steps only read
// and call.
//
// States: 0 not started (landing), 1 running (progress), 2 an error is active
// (error popups), 3 waiting (nothing to start, run or show), 4 done, 5 ended
// by the user. 4 and 5 are final.
class IDeairationWizard
{
public:
    virtual ~IDeairationWizard() = default;

    virtual int currentState() = 0;
    virtual bool isAbortAllowed() = 0;
    virtual bool isDismissAllowed() = 0;
    virtual bool startDeairation() = 0;
    virtual bool cancel() = 0;
    virtual bool abort() = 0;
    virtual bool dismiss() = 0;
};
