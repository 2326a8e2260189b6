#pragma once

class KVOstruct;

// The progress of a long operation of one node (deaeration, for one), as the
// device reports it in its progress structure: time unit, total time and
// remaining time.
class IProgressState
{
public:
    virtual ~IProgressState() = default;

    // Whether the progress structure can be read now and has its three fields.
    virtual bool isValid() = 0;
    // Reads the structure afresh and keeps it; null, ok false, when the node
    // has no structure datapoint. ok is set from the read otherwise.
    virtual KVOstruct *getProgressStruct(bool *ok) = 0;
};
