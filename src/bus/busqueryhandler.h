/*
 * Declares the typed front end over an IBusQuery: one getVal and one setVal for each signed and
 * unsigned integer width from 8 to 32 bits, plus text and raw-byte forms. Each is virtual, so a
 * subclass can override a single overload, and the integer forms share two private templates.
 */
#pragma once

#include "bus/ibusquery.h"

#include <QObject>

#include <cstdint>
#include <string>
#include <vector>

// Typed reads and writes of single datapoints on top of an IBusQuery.
// Integers travel little-endian in their width, text as Latin-1 up to a NUL.
// Every operation fails (false, or no call-back) while no bus access is set.
class BusQueryHandler : public QObject
{
    Q_OBJECT
public:
    BusQueryHandler(uint8_t first = 1, uint8_t second = 0);

    void setBusQuery(IBusQuery *busQuery);
    IBusQuery *busQuery() const { return m_busQuery; }
    uint8_t getOwnNodeId(uint8_t line);

    // Integer reads succeed only when the payload is exactly as wide as the type; on any failure
    // value is left untouched.
    virtual bool getVal(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, uint32_t &value);
    virtual bool getVal(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, int32_t &value);
    virtual bool getVal(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, uint16_t &value);
    virtual bool getVal(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, int16_t &value);
    virtual bool getVal(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, uint8_t &value);
    virtual bool getVal(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, int8_t &value);
    // A null destination fails at once, without a bus call.
    virtual bool getVal(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, std::string *value);
    virtual bool getVal(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, std::vector<uint8_t> *value);
    // The call-back receives the raw payload; no decoding is done for it.
    virtual void getValAsync(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, BusReadCallback callback);

    // Integer writes always send sizeof the type bytes, whatever the value.
    virtual bool setVal(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, const uint32_t &value);
    virtual bool setVal(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, const int32_t &value);
    virtual bool setVal(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, const uint16_t &value);
    virtual bool setVal(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, const int16_t &value);
    virtual bool setVal(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, const uint8_t &value);
    virtual bool setVal(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, const int8_t &value);
    virtual bool setVal(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, const std::string &value);
    virtual bool setVal(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex,
                        const std::vector<uint8_t> &value);
    virtual void setValAsync(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, const QByteArray &value,
                             BusWriteCallback callback);

private:
    // Defined in the source file and instantiated there only for the six integer types.
    template <typename T>
    bool getValImpl(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, T &value);
    template <typename T>
    bool setValImpl(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, T value);

    uint8_t m_first;
    uint8_t m_second;
    // Borrowed, not owned; nullptr until setBusQuery is called.
    IBusQuery *m_busQuery = nullptr;
};
