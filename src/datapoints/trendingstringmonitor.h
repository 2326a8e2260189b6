#pragma once

#include "datapoints/itrendingstringmonitor.h"

#include <QObject>
#include <QTimer>

class IMetaDataPoint;

// Polls a node's status record every 5000 ms. A record that differs from the
// last one is announced one event-loop turn after the poll that found it, so
// receivers never run inside a poll.
class TrendingStringMonitor : public QObject, public ITrendingStringMonitor
{
    Q_OBJECT
    Q_INTERFACES(ITrendingStringMonitor)
public:
    static constexpr int PollIntervalMs = 5000;

    // The datapoint is the node's 0x503F sub-index 0; not owned, it must
    // outlive the monitor. Polling starts with the first timer tick.
    explicit TrendingStringMonitor(IMetaDataPoint *statusDataPoint);
    ~TrendingStringMonitor() override;

    HmiTrendingString getTrendingString() override;
    bool isServiceNotificationFlagSet() override;
    bool isWaterPressureAvailable() override;
    bool isStatusByte3Bit1Set() override;
    bool isDHWOpenThermPresent() override;
    bool isPowerDownResetRequired() override;

    const QTimer &pollTimer() const { return m_pollTimer; }

signals:
    void trendingStringChanged(HmiTrendingString trendingString) override;

public slots:
    // One synchronous read; a failed or short read changes nothing.
    void pollTrendingString();

private:
    // The last record, read first when none has been read yet.
    const HmiTrendingString &currentRecord();

    QTimer m_pollTimer;
    HmiTrendingString m_lastRecord;
    IMetaDataPoint *m_statusDataPoint;
    bool m_recordRead = false;
};
