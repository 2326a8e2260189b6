/*
 * Packs a 3-byte slot as the activity number's low byte, then its high byte, then the time byte;
 * reading uses the same layout and also copies the word into the own value.
 */
#include "datapoints/timeprogramfcpoweroperatedswitchpoint.h"

QByteArray TimeProgramFcPowerOperatedSwitchPoint::toByteArray() const
{
    QByteArray bytes(3, '\0');
    bytes[0] = char(activityNumber() & 0xFF);
    bytes[1] = char((activityNumber() >> 8) & 0xFF);
    bytes[2] = char(timeByte());
    return bytes;
}

void TimeProgramFcPowerOperatedSwitchPoint::fromByteArray(const QByteArray &bytes)
{
    if (bytes.size() != 3)
        return;
    const int word = uint8_t(bytes[0]) | uint8_t(bytes[1]) << 8;
    setValue(double(word));
    setTimeByte(uint8_t(bytes[2]));
    setActivityNumber(word);
}
