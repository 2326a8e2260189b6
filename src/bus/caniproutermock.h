#pragma once

#include "bus/canipheader.h"
#include "bus/icaniprouter.h"

#include <QHash>
#include <QObject>

// A router inside the process: reads, writes and get-lists are answered from
// a table of reply data that its owner fills, keyed by request header. The
// table serves every line alike (requests are looked up with line id 0), and
// read (function 0) and write (function 4) answers are kept apart. One-way
// deliveries are announced through OnDeliveredCANIP. Answers synchronously;
// serves one thread at a time.
class CANIPRouterMock : public QObject, public ICANIPRouter
{
    Q_OBJECT
    Q_INTERFACES(ICANIPRouter)
public:
    explicit CANIPRouterMock(QObject *parent = nullptr);

    // What IsCANIPAvailable answers for a get-list.
    void setGetListAvailable(bool available);
    void setDatapoint(const CANIPHeader &key, const QByteArray &value);
    // Stored for line 0 under the item's function.
    void setDatapoint(const CANIPGetListHeader &item, const QByteArray &value);

    bool IsCANIPAvailable(const QByteArray &payload) override;
    // A malformed request header is an error result named "CANIPHeader
    // error". Throws std::runtime_error for a read or write of a datapoint not
    // in the table and for a function other than read, write and get-list.
    CANIPResult ProcessCANIP(const QByteArray &handle, int authentication, const QByteArray &payload) override;
    void DeliverCANIP(const QString &pluginName, const QByteArray &handle, const QByteArray &payload) override;
    CANIPResult ProcessCANIPDatapoint(const QByteArray &handle, int authentication, uint8_t qosLevel, uint8_t lineId,
                                      uint8_t nodeId, uint16_t objectIndex, uint8_t subIndex) override;
    CANIPGetListResult ProcessGetList(const QByteArray &handle, int authentication, uint8_t qosLevel, uint8_t lineId,
                                      uint8_t attempts, const QVector<CANIPGetListHeader> &items) override;

signals:
    void OnDeliveredCANIP(QString PluginName, QByteArray Handle, QByteArray Payload);

private:
    QByteArray storedValue(const CANIPHeader &key) const;
    QByteArray getListReply(const CANIPHeader &request, const QByteArray &items, uint8_t *served) const;

    bool getListAvailable = true;
    QHash<CANIPHeader, QByteArray> datapoints;
};
