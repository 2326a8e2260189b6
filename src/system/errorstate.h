#pragma once

#include "system/ierrorstate.h"

#include <QObject>

#include <cstdint>

class INode;
class ITrendingStringMonitor;

// The error state of one node, made by the node while it initialises, with the
// node's status-record monitor when the node has one. It holds both so far;
// following the status record and reading the history are not built yet.
class ErrorState : public QObject, public IErrorState
{
    Q_OBJECT
public:
    // Neither is owned; the monitor may be null.
    ErrorState(INode *node, ITrendingStringMonitor *monitor);
    ~ErrorState() override;

    INode *getNode() const { return m_node; }
    ITrendingStringMonitor *getTrendingStringMonitor() const { return m_monitor; }

private:
    INode *m_node;
    ITrendingStringMonitor *m_monitor;
};

// Whether an error of this priority is shown to the user: lockouts (0),
// blocking errors (3) and attention errors (6).
bool isDisplayedErrorPriority(uint8_t priority);
