#pragma once

#include <QByteArray>

#include <cstdint>

class CANIPMessage;
class QDBusPendingCallWatcher;

// The messages of the subscription executioners and what they read from the
// answers, shared by the on-change and the periodic kind. Parameters after the
// datapoint address are big-endian.
class SubscriptionCANIPMessages
{
public:
    static constexpr uint8_t Qos = 20;
    static constexpr uint16_t UpdateCount = 400;
    // An update reporting this many remaining updates, or fewer, renews.
    static constexpr uint16_t RenewAtRemaining = 4;
    // The executioners' reply slots, in Qt's SLOT() form.
    static constexpr const char RegisterReplySlot[] = "1onRegisterResult(QDBusPendingCallWatcher*)";
    static constexpr const char UnregisterReplySlot[] = "1onUnRegisterResult(QDBusPendingCallWatcher*)";

    // 16 bytes: the owner's address, then bytes of the C library's rand().
    static QByteArray makeHandle(const void *owner);

    // SUBSCRIBE, on change: mode 1, update count, trailing byte 1.
    static QByteArray onChangeSubscribe(uint8_t node, uint16_t index, uint8_t subIdx);
    // SUBSCRIBE, periodic: mode 0, update count, period, 100, trailing byte 0.
    static QByteArray periodicSubscribe(uint8_t node, uint16_t index, uint8_t subIdx, uint32_t period);
    // UNSUBSCRIBE with the subscription's mode byte.
    static QByteArray unsubscribe(uint8_t node, uint16_t index, uint8_t subIdx, uint8_t mode);

    static CANIPMessage parse(const QByteArray &bytes);
    // The CANIP message a finished ProcessCANIP call returned; false when the
    // call failed. Schedules the watcher's deletion either way.
    static bool takeReply(QDBusPendingCallWatcher *watcher, CANIPMessage &message);
    // An UPDATE's new value and whether it asks for a renewal; false for
    // anything that is no usable update.
    static bool readUpdate(const QByteArray &bytes, QByteArray &value, bool &renew);
};
