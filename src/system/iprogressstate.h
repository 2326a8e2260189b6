#pragma once

class KVOstruct;

// The progress of a long operation of one node (deaeration, for one), as the
// device reports it in its progress structure: time unit, total time and
// remaining time. Every question reads the structure afresh. Problems clear
// the caller's ok flag; it is never set back to true except by a read.
class IProgressState
{
public:
    virtual ~IProgressState() = default;

    // In seconds; -1 when the structure cannot be read.
    virtual int getTotalTime(bool *ok) = 0;
    virtual int getRemainingTime(bool *ok) = 0;
    // 100 when nothing remains, otherwise at most 99; 0 without a total.
    virtual int getProgressPercentage(bool *ok) = 0;
    // Whether the progress structure can be read now and has its three fields.
    virtual bool isValid() = 0;
    // Reads the structure afresh and keeps it; null, ok false, when the node
    // has no structure datapoint. ok is set from the read otherwise.
    virtual KVOstruct *getProgressStruct(bool *ok) = 0;
};
