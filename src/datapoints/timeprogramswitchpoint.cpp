/*
 * Holds one switch point and converts it to and from a 3-byte slot. The temperature shown and sent
 * is the own value only for the user activity; any other activity takes its set point from the
 * shared list when the list has an entry at that index. Each setter emits the signals of every
 * property that depends on the changed field. switchTime places the point on its next matching
 * weekday, counting from the current time.
 */
#include "datapoints/timeprogramswitchpoint.h"

#include "foundation/localtimeprovider.h"

#include <QLocale>

#include <cmath>

namespace {

// The temperature field of a slot: 12 bits of tenths.
constexpr int kMaxTenths = 0xFFF;

} // namespace

TimeProgramSwitchPoint::TimeProgramSwitchPoint(uint8_t day, const QStringList *activityNames,
                                               const QList<double> *activitySetPoints)
    : m_activityNames(activityNames)
    , m_activitySetPoints(activitySetPoints)
    , m_day(day)
{}

QByteArray TimeProgramSwitchPoint::toByteArray() const
{
    // Out-of-range temperatures are held at the field's limits: sending the
    // low 12 bits would turn -0.5 °C into 409.1 °C.
    double tenths = std::floor(value() * 10.0 + 0.5);
    // The negated test also sends NaN to 0. Example: 21.5 gives 215 tenths, so byte 0 is 0xD7 and
    // the low nibble of byte 1 is 0x0.
    if (!(tenths >= 0.0))
        tenths = 0.0;
    else if (tenths > kMaxTenths)
        tenths = kMaxTenths;
    const int field = int(tenths);

    QByteArray bytes(SlotSize, '\0');
    bytes[0] = char(field & 0xFF);
    // Only the low 4 bits of the activity fit; with activity 5, the high nibble of byte 1 is 0x5.
    bytes[1] = char(((field >> 8) & 0x0F) | ((m_activityNumber & 0x0F) << 4));
    bytes[2] = char(timeByte());
    return bytes;
}

void TimeProgramSwitchPoint::fromByteArray(const QByteArray &bytes)
{
    if (bytes.size() != SlotSize)
        return;
    const auto low = uint8_t(bytes[0]);
    const auto high = uint8_t(bytes[1]);
    setValue(((high & 0x0F) << 8 | low) * 0.1);
    setTimeByte(uint8_t(bytes[2]));
    setActivityNumber(high >> 4);
}

double TimeProgramSwitchPoint::value() const
{
    if (userEditable() || m_activityNumber < 0 || !m_activitySetPoints ||
        m_activityNumber >= m_activitySetPoints->size())
        return m_value;
    return m_activitySetPoints->at(m_activityNumber);
}

QString TimeProgramSwitchPoint::valueString() const
{
    // An activity temperature that could not be read is held as not-a-number
    // so that the others keep their places.
    const double temperature = value();
    if (std::isnan(temperature))
        return QStringLiteral("--");
    return QString::number(temperature, 'f', 1) + QStringLiteral(" °C");
}

QString TimeProgramSwitchPoint::activityName() const
{
    if (m_activityNumber < 0 || !m_activityNames || m_activityNames->isEmpty())
        return QString();
    // A number past the end of the list gets the last name.
    if (m_activityNumber < m_activityNames->size())
        return m_activityNames->at(m_activityNumber);
    return m_activityNames->last();
}

QString TimeProgramSwitchPoint::switchTimeString() const
{
    return QLocale().toString(switchTime(), QStringLiteral("ddd hh:mm"));
}

QDateTime TimeProgramSwitchPoint::switchTime() const
{
    const QDateTime now = LocalTimeProvider::instance().currentDateTime();
    if (!now.isValid())
        return QDateTime();
    // m_day counts Monday as 0, while dayOfWeek counts it as 1. Example: on a Wednesday (3), a
    // Monday point gives -2 and then 5 days ahead; the same weekday gives 0, which is today even
    // when the time has already passed.
    int days = m_day + 1 - now.date().dayOfWeek();
    if (days < 0)
        days += 7;
    QDateTime at = now.addDays(days);
    at.setTime(QTime(m_hour, m_minute));
    return at;
}

void TimeProgramSwitchPoint::setHour(int hour)
{
    if (hour == m_hour)
        return;
    m_hour = hour;
    emit hourChanged(m_hour);
    emit switchTimeChanged(switchTime());
    emit switchTimeStringChanged(switchTimeString());
}

void TimeProgramSwitchPoint::setMinute(int minute)
{
    if (minute == m_minute)
        return;
    m_minute = minute;
    emit minuteChanged(m_minute);
    emit switchTimeChanged(switchTime());
    emit switchTimeStringChanged(switchTimeString());
}

void TimeProgramSwitchPoint::setActivityNumber(int activityNumber)
{
    if (activityNumber == m_activityNumber)
        return;
    m_activityNumber = activityNumber;
    emit valueStringChanged(valueString());
    emit activityNameChanged(activityName());
    // userEditable and the value both depend on the activity number, so their signals are emitted
    // too.
    emit userEditableChanged(userEditable());
    emit activityNumberChanged(m_activityNumber);
}

void TimeProgramSwitchPoint::setValue(double value)
{
    if (value == m_value)
        return;
    m_value = value;
    emit valueStringChanged(valueString());
    emit valueChanged(m_value);
}

uint8_t TimeProgramSwitchPoint::timeByte() const
{
    // Example: 06:35 is 395 minutes, giving byte 39; setTimeByte reads that back as 06:30.
    return uint8_t((m_hour * 60 + m_minute) / 10);
}

void TimeProgramSwitchPoint::setTimeByte(uint8_t byte)
{
    setHour(byte / 6);
    setMinute(byte % 6 * 10);
}
