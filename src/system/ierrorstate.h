#pragma once

#include <QList>

class ErrorEntry;

// The error state of one node: its current error as the node's status record
// reports it, and its error history. The node owns it.
class IErrorState
{
public:
    virtual ~IErrorState() = default;

    // Applies the status-record monitor's last record, as a new record would.
    virtual void refreshCurrentError() = 0;
    // The node's current error; owned by the error state.
    virtual ErrorEntry *getCurrentError() = 0;
    // New entries, newest first; the caller owns them. Entries that cannot be
    // read are left out.
    virtual QList<ErrorEntry *> getErrorHistory() = 0;
    // Clears the device's history; true when the device took it.
    virtual bool resetErrorHistory() = 0;
};
