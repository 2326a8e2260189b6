#pragma once

#include "foundation/itimer.h"

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <array>
#include <atomic>
#include <functional>
#include <vector>

// Statistics of how the unit is used. Two counters live on the bus (node
// 0xFF): the minutes with at least one button press (0x573C) and the seconds
// the screen was on (0x573D). They are read back once at construction, added
// to in memory and written every 30 minutes; what was added since the last
// write is lost when the collector ends.
//
// The collector also keeps a short trace of usage events with their time
// stamps in a ring of 50 slots (so at most 49 records), which others may
// append to from any thread. While the appliance's pre-production features
// are off, the traces are dropped whenever the screen goes off.
//
// The button source is an object with the signal buttonPressed(int, int,
// unsigned int), the display source one with ReactivateScreenDone() and
// FadeToBlackDone(); either may be null.
class DataCollector : public QObject
{
    Q_OBJECT
public:
    // Monotonic time in milliseconds.
    using Clock = std::function<qint64()>;

    static constexpr int kStoreIntervalMs = 1800000;
    static constexpr int kMinuteMs = 60000;
    static constexpr int kRingCapacity = 50;
    static constexpr quint8 kCounterNode = 0xFF;
    static constexpr quint16 kButtonActivityObject = 0x573C;
    static constexpr quint16 kScreenOnObject = 0x573D;
    static constexpr quint8 kCounterQos = 32;

    // Timers and clock are real ones unless others are given.
    DataCollector(QObject *parent, QObject *buttonSource, QObject *displaySource, TimerFactory timers = {},
                  Clock clock = {});
    ~DataCollector() override;

    // Adds "hmi." + trace to the ring of the collector, when one exists. Safe
    // from any thread.
    static void traceHMIUsage(const QString &trace);

    quint32 getButtonActivityCounter() const { return m_buttonActivityCounter; }
    quint32 getScreenOnSeconds() const { return m_screenOnSeconds; }
    // The texts of the traces in the ring, oldest first.
    QStringList recordedHMIUsage() const;

public slots:
    void buttonPressed(int buttonId, int pressType, unsigned int count);
    void screenOn();
    void screenOff();
    void storeCountersPersistant();
    void accumulateButtonPresses();
    void logStateTransition(const QString &newState);
    void logHMIUsage(const QString &trace);
    void emitRecordedHMIUsage();
    // The counters' values read back from the bus.
    void canIPByteArrayConversion(quint8 nodeId, quint16 index, quint8 subIdx, const QByteArray &payload);

private:
    struct TraceRecord
    {
        // The 6-byte time of day of the bus; zeros when not set.
        std::vector<unsigned char> timeStamp = std::vector<unsigned char>(6, 0);
        QString text;
    };

    static std::atomic<DataCollector *> s_collector;

    QPointer<QObject> m_buttonSource;
    QPointer<QObject> m_displaySource;
    Clock m_clock;
    qint64 m_screenOnSince = 0;
    std::unique_ptr<ITimer> m_storeTimer;
    std::unique_ptr<ITimer> m_minuteTimer;
    bool m_buttonPressedThisMinute = false;
    quint32 m_buttonActivityCounter = 0;
    quint32 m_screenOnSeconds = 0;

    // Equal indices: empty.
    mutable QMutex m_ringMutex;
    std::array<TraceRecord, kRingCapacity> m_ring;
    int m_writeIndex = 0;
    int m_readIndex = 0;
};
