#pragma once

#include "foundation/kvodate.h"

#include <cstdint>
#include <vector>

// Byte forms of date and time values on the bus, shared by the converters.
// Output first, input second; decoders leave the output as it was when the
// input has the wrong length.

// Days of a month (0 = January) in the bus calendar, where every year divisible
// by 4 is a leap year; 0 for a month outside the year.
int daysInMonth(int month, int year);

// The 6-byte time of day to a date, like TimeConversion::fromBytes, but a
// wrong length is logged.
void BitfieldToKVODate(KVODate &out, const std::vector<unsigned char> &raw);
// The date to the 8-byte time command of kind 0x02, flagged 0x80 when the
// system time zone has daylight-saving time at that local time.
void KVODateToBitfield(std::vector<unsigned char> &raw, const KVODate &value);

// The 8-byte time command: flags, kind, then the 6-byte time of day; eight
// zero bytes for a date the time of day cannot hold.
void timeCommandToBytes(std::vector<unsigned char> &raw, const KVODate &value, uint8_t flags, uint8_t kind);
