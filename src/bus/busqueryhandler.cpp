/*
 * Turns typed values into the byte payloads of an IBusQuery and back. The integer overloads all
 * pass through getValImpl and setValImpl, which check the payload width and do the little-endian
 * packing. The text and byte-vector overloads build or cut the payload themselves, and the
 * asynchronous forms pass payloads and call-backs through untouched. Every method first checks
 * m_busQuery, which setBusQuery may change or clear between any two calls.
 */
#include "bus/busqueryhandler.h"

#include "foundation/logger.h"

#include <type_traits>

BusQueryHandler::BusQueryHandler(uint8_t first, uint8_t second)
    : QObject(nullptr)
    , m_first(first)
    , m_second(second)
{
}

void BusQueryHandler::setBusQuery(IBusQuery *busQuery)
{
    // Not owned: the pointer is only stored and never deleted here, so it must outlive every later
    // call; nullptr turns all access off again.
    m_busQuery = busQuery;
}

uint8_t BusQueryHandler::getOwnNodeId(uint8_t line)
{
    // Yields 0 while no bus access is set, without logging.
    return m_busQuery ? m_busQuery->getOwnNodeId(line) : 0;
}

template <typename T>
bool BusQueryHandler::getValImpl(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, T &value)
{
    if (!m_busQuery)
        return false;
    QByteArray bytes;
    if (!m_busQuery->getCanData(line, node, index, subIndex, &bytes))
        return false;
    // A payload of any other length is rejected, not padded or cut: reading a uint32_t from a
    // 2-byte answer fails and leaves value unchanged.
    constexpr int size = int(sizeof(T));
    if (bytes.size() != size) {
        LOGF(LogLevel::Error, "Got %d bytes at line %d, node %d, idx %x subid %x, expected %d", bytes.size(), line,
             node, index, subIndex, size);
        return false;
    }
    using U = std::make_unsigned_t<T>;
    U raw = 0;
    // Walks from the last byte down, so bytes.at(0) ends up lowest: {0xFE, 0xFF} read as int16_t
    // gives raw 0xFFFE, which casts to -2.
    for (int i = size - 1; i >= 0; --i)
        raw = U((raw << 8) | U(uint8_t(bytes.at(i))));
    value = static_cast<T>(raw);
    return true;
}

template <typename T>
bool BusQueryHandler::setValImpl(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, T value)
{
    if (!m_busQuery)
        return false;
    using U = std::make_unsigned_t<T>;
    const U raw = static_cast<U>(value);
    QByteArray bytes;
    // Sends the lowest byte first, one byte per byte of T: int32_t -2 is raw 0xFFFFFFFE and goes
    // out as FE FF FF FF.
    for (size_t i = 0; i < sizeof(T); ++i)
        bytes.append(char(uint8_t((uint64_t(raw) >> (8 * i)) & 0xFF)));
    const bool ok = m_busQuery->setCanData(line, node, index, subIndex, bytes);
    if (!ok)
        LOGF(LogLevel::Warning, "CAN bus write failed: %d 0x%x.%d", node, index, subIndex);
    return ok;
}

bool BusQueryHandler::getVal(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, uint32_t &value)
{
    return getValImpl(line, node, index, subIndex, value);
}

bool BusQueryHandler::getVal(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, int32_t &value)
{
    return getValImpl(line, node, index, subIndex, value);
}

bool BusQueryHandler::getVal(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, uint16_t &value)
{
    return getValImpl(line, node, index, subIndex, value);
}

bool BusQueryHandler::getVal(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, int16_t &value)
{
    return getValImpl(line, node, index, subIndex, value);
}

bool BusQueryHandler::getVal(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, uint8_t &value)
{
    return getValImpl(line, node, index, subIndex, value);
}

bool BusQueryHandler::getVal(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, int8_t &value)
{
    return getValImpl(line, node, index, subIndex, value);
}

bool BusQueryHandler::getVal(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, std::string *value)
{
    if (!m_busQuery || !value)
        return false;
    QByteArray bytes;
    if (!m_busQuery->getCanData(line, node, index, subIndex, &bytes))
        return false;
    // Text ends at the first NUL, or at the payload end when there is none: the bytes 'a', 'b', 0,
    // 'c' give "ab".
    const int end = bytes.indexOf('\0');
    *value = std::string(bytes.constData(), size_t(end < 0 ? bytes.size() : end));
    return true;
}

bool BusQueryHandler::getVal(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex,
                             std::vector<uint8_t> *value)
{
    if (!m_busQuery || !value)
        return false;
    QByteArray bytes;
    if (!m_busQuery->getCanData(line, node, index, subIndex, &bytes))
        return false;
    // Unlike the text form, this keeps every byte, NULs included, and an empty payload yields an
    // empty vector.
    value->assign(bytes.constBegin(), bytes.constEnd());
    return true;
}

void BusQueryHandler::getValAsync(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex,
                                  BusReadCallback callback)
{
    if (!m_busQuery)
        return;
    // The handler never runs the call-back itself; the bus access decides when and whether it is
    // called.
    m_busQuery->getCanData(line, node, index, subIndex, std::move(callback));
}

bool BusQueryHandler::setVal(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, const uint32_t &value)
{
    return setValImpl(line, node, index, subIndex, value);
}

bool BusQueryHandler::setVal(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, const int32_t &value)
{
    return setValImpl(line, node, index, subIndex, value);
}

bool BusQueryHandler::setVal(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, const uint16_t &value)
{
    return setValImpl(line, node, index, subIndex, value);
}

bool BusQueryHandler::setVal(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, const int16_t &value)
{
    return setValImpl(line, node, index, subIndex, value);
}

bool BusQueryHandler::setVal(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, const uint8_t &value)
{
    return setValImpl(line, node, index, subIndex, value);
}

bool BusQueryHandler::setVal(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, const int8_t &value)
{
    return setValImpl(line, node, index, subIndex, value);
}

bool BusQueryHandler::setVal(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, const std::string &value)
{
    if (!m_busQuery)
        return false;
    // Anything after an embedded NUL is dropped, then exactly one NUL is appended: "ab" goes out
    // as 61 62 00, and an empty string as the single byte 00.
    const size_t end = value.find('\0');
    QByteArray bytes(value.data(), int(end == std::string::npos ? value.size() : end));
    bytes.append('\0');
    // Unlike the integer writes, a failure here is not logged.
    return m_busQuery->setCanData(line, node, index, subIndex, bytes);
}

bool BusQueryHandler::setVal(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex,
                             const std::vector<uint8_t> &value)
{
    if (!m_busQuery)
        return false;
    // The bytes are sent exactly as given, with no terminator and no width check.
    const QByteArray bytes(reinterpret_cast<const char *>(value.data()), int(value.size()));
    return m_busQuery->setCanData(line, node, index, subIndex, bytes);
}

void BusQueryHandler::setValAsync(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex,
                                  const QByteArray &value, BusWriteCallback callback)
{
    if (!m_busQuery)
        return;
    // value is sent as is, without the integer or text encoding of setVal.
    m_busQuery->setCanData(line, node, index, subIndex, value, std::move(callback));
}
