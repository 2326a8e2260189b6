#pragma once

#include "datapoints/hmitrendingstring.h"
#include "system/errorentry.h"
#include "system/ierrorstate.h"

#include <QList>
#include <QObject>

#include <cstdint>

class INode;
class ITrendingStringMonitor;

// The error state of one node, made by the node while it initialises, with the
// node's status-record monitor when the node has one. It follows the status
// record: when the record's error fields differ from the current error, the
// newest history entry is read into it; every record is announced with an
// ErrorEvent carrying the current error.
class ErrorState : public QObject, public IErrorState
{
    Q_OBJECT
public:
    // Neither is owned; the monitor may be null.
    ErrorState(INode *node, ITrendingStringMonitor *monitor);
    ~ErrorState() override;

    INode *getNode() const { return m_node; }
    ITrendingStringMonitor *getTrendingStringMonitor() const { return m_monitor; }

    // IErrorState
    void refreshCurrentError() override;
    ErrorEntry *getCurrentError() override { return &m_currentError; }
    QList<ErrorEntry *> getErrorHistory() override;
    bool resetErrorHistory() override;

    void updateCurrentError(const HmiTrendingString &record);
    // The number of history entries; 0 when unknown, negative (no history)
    // for a count byte of 0x80 or more.
    int readErrorHistoryCount();
    // History entry i (1 = newest) into the entry; false when a part that
    // makes the entry could not be read, leaving what was read so far.
    bool readErrorEntry(int subIndex, ErrorEntry &entry);

public slots:
    void handleTrendingStringChange(const HmiTrendingString &record);

private:
    bool readErrorCode(int subIndex, ErrorEntry &entry);

    INode *m_node;
    ITrendingStringMonitor *m_monitor;
    ErrorEntry m_currentError;
};

// Drops the errors the user is not shown (any with a code other than 255 that
// is suppressed) from the list and returns the one with the lowest priority
// value among the rest, the first of equals; null for an empty list. The
// entries stay owned by the caller.
ErrorEntry *removeSuppressedErrors(QList<ErrorEntry *> &errors);

// Whether an error of this priority is shown to the user: lockouts (0),
// blocking errors (3) and attention errors (6).
bool isDisplayedErrorPriority(uint8_t priority);
