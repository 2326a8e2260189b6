#pragma once

#include "system/applianceeventrecord.h"

#include <QObject>
#include <QTimer>
#include <QVector>

#include <cstdint>
#include <memory>

class ApplianceEvent;
class IMetaDataPoint;
class INode;
class INodeProvider;

// Follows the appliance event log (datapoint 0x506C) that this unit's own
// node offers. Every 5000 ms it reads the log whole, takes the records it
// has not seen yet by their sequence numbers, and posts an ApplianceEvent
// for each record of a known class and kind on the HMI event hub. Only the
// own node has one, made when the node is registered and its event log
// reads non-empty. GUI thread only.
class ApplianceEventListener : public QObject
{
    Q_OBJECT
public:
    static constexpr int PollIntervalMs = 5000;

    // The registry finds the node each record names; neither is owned. The
    // first poll comes one interval after construction.
    ApplianceEventListener(INodeProvider *nodeProvider, IMetaDataPoint *eventLog);
    ~ApplianceEventListener() override;

    INodeProvider *getNodeProvider() const { return m_nodeProvider; }
    IMetaDataPoint *getEventLog() const { return m_eventLog; }
    uint8_t getLastSequenceNumber() const { return m_lastSequenceNumber; }

    // The log's complete records; none when the read fails.
    QVector<ApplianceEventRecord> readEventLog();
    // Posts the events of the records that are new against the last taken
    // sequence number, then takes the last new one's number.
    void processEventLogRecords(const QVector<ApplianceEventRecord> &records);
    // Posts the record's event, if its class and kind make one.
    void createApplianceEvent(const ApplianceEventRecord &record);

    // Whether a record is new: it lies 1 to 126 ahead of the last taken one,
    // counting modulo 255 (the appliances count that way).
    static bool isNewRecord(uint8_t sequence, uint8_t lastTaken);
    // The event a record stands for, null for other classes and kinds.
    static std::unique_ptr<ApplianceEvent> eventFor(const ApplianceEventRecord &record, INode *node);

public slots:
    void handleEventLogPolling();

private:
    QTimer m_timer{this};
    INodeProvider *m_nodeProvider;
    IMetaDataPoint *m_eventLog;
    uint8_t m_lastSequenceNumber = 0;
};
