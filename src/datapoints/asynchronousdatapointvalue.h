#pragma once

#include <QByteArray>
#include <QEnableSharedFromThis>
#include <QObject>
#include <QSharedPointer>

#include <cstdint>
#include <mutex>

class BusQueryHandler;

// Non-blocking reads and writes of one datapoint address (line, node, object
// index, sub-index). There is at most one live instance per address in the
// process, shared by every datapoint object that stands for it. One request
// runs at a time; a failed request is sent once more after a pause, and every
// completed read or write is reported through newValue. Failures are silent.
//
// Instances have no QObject parent: they live as long as a shared reference
// does (their users, a request in flight, a pending write retry).
class AsynchronousDataPointValue : public QObject, public QEnableSharedFromThis<AsynchronousDataPointValue>
{
    Q_OBJECT
public:
    // The live instance of the address, made when there is none (or it died).
    // An existing instance keeps the handler it was made with. The parent is
    // not used: shared ownership and a QObject parent cannot both delete it.
    static QSharedPointer<AsynchronousDataPointValue> getInstance(BusQueryHandler *busQueryHandler, uint8_t lineId,
                                                                  uint8_t nodeId, uint16_t objectIndex,
                                                                  uint8_t subIndex, QObject *parent = nullptr);

    void read();
    void write(QByteArray data);

    // Tests only: forgets every registered instance and restores the retry pause.
    static void resetForTesting();
    // Tests only: the pause before a failed request is sent again (1000 ms).
    static void setRetryDelayForTesting(int msec);

signals:
    void newValue(QByteArray data);

private:
    enum class State { Idle = 0, Reading = 1, ReadRetryPending = 2, Writing = 3, WriteRetryPending = 4 };

    AsynchronousDataPointValue(BusQueryHandler *busQueryHandler, uint8_t lineId, uint8_t nodeId,
                               uint16_t objectIndex, uint8_t subIndex);

    void startRead();
    void startWrite(QByteArray data);
    void retryRead();
    void retryWrite(QByteArray data);
    void readCompleted(const std::exception_ptr &error, const QByteArray &data);
    void writeCompleted(const std::exception_ptr &error, const QByteArray &data);

    BusQueryHandler *m_busQueryHandler;
    uint8_t m_lineId;
    uint8_t m_nodeId;
    uint16_t m_objectIndex;
    uint8_t m_subIndex;
    std::mutex m_mutex;
    State m_state = State::Idle;
    uint8_t m_readRetryCount = 0;
    uint8_t m_writeRetryCount = 0;
};
