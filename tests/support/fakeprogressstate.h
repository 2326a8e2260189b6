#pragma once

#include "system/iprogressstate.h"

// A device's progress as a test sets it: the percentage and the remaining
// time, each readable or not; the total and the structure are never read.
class FakeProgressState : public IProgressState
{
public:
    int getTotalTime(bool *ok) override
    {
        *ok = false;
        return -1;
    }
    int getRemainingTime(bool *ok) override
    {
        *ok = remainingReadable;
        return remainingSeconds;
    }
    int getProgressPercentage(bool *ok) override
    {
        *ok = percentageReadable;
        return percentage;
    }
    bool isValid() override { return percentageReadable && remainingReadable; }
    KVOstruct *getProgressStruct(bool *ok) override
    {
        *ok = false;
        return nullptr;
    }

    int percentage = 0;
    bool percentageReadable = true;
    int remainingSeconds = 0;
    bool remainingReadable = true;
};
