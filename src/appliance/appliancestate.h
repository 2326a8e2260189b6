#pragma once

#include "datapoints/hmitrendingstring.h"
#include "foundation/itimer.h"

#include <QList>
#include <QMap>
#include <QObject>

#include <functional>
#include <memory>

class BusQueryHandler;
class INode;
class INodeProvider;

// The installation's appliance status, polled every 2000 ms once started:
// the status record (0x503F) and the auto-filling state (0x50AA) of every
// active node. Screens and visibility rules ask it for a node's record or
// single flags of it; a node that enters a new auto-filling state is
// announced with detectedAutoFilling, and the highest state of the
// installation is published after every poll (the status bar's indicator).
//
// Records and states are kept under the node's address
// ((node id & 0x7F) | line id << 7), so that nodes of two lines never share
// one; key 1 is the master node, node 1 of line 0. GUI thread only: every
// read is a synchronous bus read.
class ApplianceState : public QObject
{
    Q_OBJECT
public:
    static constexpr int PollIntervalMs = 2000;
    // Receives the highest auto-filling state after each poll.
    using StatusPublisher = std::function<void(int highestState)>;

    // The one poller, created on first use, stopped.
    static ApplianceState &instance();

    // Stopped and cleared; an empty factory stands for real timers.
    explicit ApplianceState(TimerFactory timers = TimerFactory());
    ~ApplianceState() override;

    // Where the active nodes come from, and the node of a key; null (the
    // default) stands for the registry. Not owned.
    void setNodeProvider(INodeProvider *nodes) { m_nodes = nodes; }
    // The bus the records are read over; null (the default) stands for the
    // registry's shared handler.
    void setBusQueryHandler(BusQueryHandler *busQuery) { m_busQuery = busQuery; }
    void setStatusPublisher(StatusPublisher publish) { m_publish = std::move(publish); }

    // Clears, polls at once, then every PollIntervalMs.
    void start();
    // Stops polling and clears.
    void stop();
    // Forgets every record and state; the next query reads the records again.
    void clear();
    // Stop or restart the timer only, keeping what was read.
    void pause();
    void resume();
    bool isPolling() const;

    // The node's last record (key 0 for a null node); a node without one
    // gets a default record, kept from then on.
    HmiTrendingString getHMIDisplayInfo(INode *node);
    // Flags of the node's record; a null node, or one without a record,
    // answers from the master node's (a default one when it has none).
    bool isWaterPressureAvailable(INode *node);   // byte 3 bit 0
    bool isDHWOpenThermPresent(INode *node);      // byte 3 bit 4
    bool isPowerDownResetRequired(INode *node);   // byte 1 bit 6

    // Reads the records of the active nodes in place of those kept.
    void updateHMIDisplayInfo();
    // The installation-wide merge of the last poll: flags of any node, the
    // lowest displayed error priority and the lowest error.
    const HmiTrendingString &getCombinedHMIDisplayInfo() const { return m_combined; }

public slots:
    // One poll: records, their merge, auto-filling states and their changes.
    void getHMIDisplayStates();

signals:
    void detectedAutoFilling(INode *node);

private:
    INodeProvider *nodeProvider() const;
    QList<INode *> activeNodes() const;
    BusQueryHandler *busQuery() const;
    QMap<int, HmiTrendingString> readTrendingStringFromDevices(const QList<INode *> &nodes) const;
    QMap<int, quint8> readAutoFillingStatusFromDevices(const QList<INode *> &nodes) const;
    void combineHMIDisplayStates(const QMap<int, HmiTrendingString> &previous);
    void determineAutoFillingChanges(const QMap<int, quint8> &previous);
    // The node's record, or the master node's; see the flag queries.
    const HmiTrendingString &flagRecord(INode *node);
    // The node of a key: node key & 0x7F on line key >> 7.
    INode *nodeOfKey(int key) const;

    std::unique_ptr<ITimer> m_timer;
    HmiTrendingString m_combined;
    QMap<int, HmiTrendingString> m_records;
    QMap<int, quint8> m_autoFillingStates;
    bool m_dataValid = false;

    INodeProvider *m_nodes = nullptr;
    BusQueryHandler *m_busQuery = nullptr;
    StatusPublisher m_publish;
};
