#pragma once

#include "bus/ibusquery.h"

#include <QList>
#include <QMap>
#include <QObject>

#include <functional>
#include <tuple>

// An IBusQuery over a map of datapoint values, for tests. Reads answer from
// the map (a missing address fails), writes store into it and are recorded;
// single addresses or the whole bus can be made to fail. Asynchronous forms
// answer from the event loop, as every real bus access does.
class FakeBusQuery : public QObject, public IBusQuery
{
    Q_OBJECT
    Q_INTERFACES(IBusQuery)
public:
    struct Address
    {
        uint8_t line = 0;
        uint8_t node = 0;
        uint16_t index = 0;
        uint8_t subIndex = 0;
        bool operator<(const Address &o) const
        {
            return std::tie(line, node, index, subIndex) < std::tie(o.line, o.node, o.index, o.subIndex);
        }
        bool operator==(const Address &o) const
        {
            return line == o.line && node == o.node && index == o.index && subIndex == o.subIndex;
        }
    };
    struct Write
    {
        Address address;
        QByteArray value;
    };

    explicit FakeBusQuery(QObject *parent = nullptr) : QObject(parent) {}

    // Stores a value as the device would answer it (any length).
    void setValue(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, const QByteArray &value);
    void setValue(uint8_t node, uint16_t index, uint8_t subIndex, const QByteArray &value)
    {
        setValue(0, node, index, subIndex, value);
    }
    QByteArray value(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex) const;
    QByteArray value(uint8_t node, uint16_t index, uint8_t subIndex) const { return value(0, node, index, subIndex); }

    // Failure switches: every read / write fails, or those of one address.
    bool failAllReads = false;
    bool failAllWrites = false;
    void failReadsOf(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, bool fail = true);
    void failWritesOf(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, bool fail = true);
    // The next `count` reads / writes of one address fail, later ones are
    // answered as usual: scripts a failure followed by success.
    void failNextReadsOf(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, int count = 1);
    void failNextWritesOf(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, int count = 1);

    // Answers of the reads of one address, in turn; the last one keeps
    // answering. Scripted answers take the place of the stored value.
    void scriptReads(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, const QList<QByteArray> &answers);
    // Called with each read's address before it is answered (e.g. to move a
    // test clock on).
    std::function<void(const Address &)> onRead;

    uint8_t ownNodeId = 0;
    // Answers of getOwnNodeId, in turn, before ownNodeId takes over.
    QList<uint8_t> ownNodeIdAnswers;
    int ownNodeIdCount = 0;

    // What happened so far.
    QList<Write> writes;
    QList<Address> reads;
    int syncReadCount = 0;
    int asyncReadCount = 0;
    int syncWriteCount = 0;
    int asyncWriteCount = 0;
    void clearRecords();
    // Back to the state of a new one: no values, failures, scripts or hooks,
    // the default own node id and no records.
    void reset();

    bool getCanData(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, QByteArray *value) override;
    bool setCanData(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, QByteArray value) override;
    void getCanData(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, BusReadCallback callback) override;
    void setCanData(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, QByteArray value,
                    BusWriteCallback callback) override;
    uint8_t getOwnNodeId(uint8_t line) override;

signals:
    void hasReset() override;

private:
    // Consume one scripted failure of the address, if any.
    bool readFails(const Address &a);
    bool writeFails(const Address &a);
    // The value a read of the address sees now, false when there is none.
    bool takeValue(const Address &a, QByteArray *value);

    QMap<Address, QByteArray> m_values;
    QList<Address> m_failedReads;
    QList<Address> m_failedWrites;
    QMap<Address, int> m_nextFailedReads;
    QMap<Address, int> m_nextFailedWrites;
    QMap<Address, QList<QByteArray>> m_scripts;
};

// How often the bus was read at the index and sub-index, on any node.
inline int readsOf(const FakeBusQuery &bus, uint16_t index, uint8_t subIndex)
{
    int count = 0;
    for (const FakeBusQuery::Address &a : bus.reads)
        count += a.index == index && a.subIndex == subIndex;
    return count;
}
