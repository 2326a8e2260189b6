/*
 * Lets the user pick the display's maximum brightness from a list of percentages. The highlighted
 * value is previewed on the backlight once the dial rests, and select keeps it. Two values are
 * tracked: m_kept is applied again on exit, and m_previewed is written by the single-shot timer
 * when it fires. keep sets both; indexChanged sets only the second. Every write goes through
 * clampedPercent, so list rows, dial values and kept values stay within LowestPercent and
 * HighestPercent.
 */
#include "editors/screenbrightnessdatamodel.h"

#include "hardware/vx7peripheralcontroller.h"

#include <algorithm>
#include <cmath>

namespace {

// Bounds any input to the allowed range: 5 gives LowestPercent, 150 gives HighestPercent, and
// values within it pass unchanged.
uint16_t clampedPercent(int percent)
{
    return uint16_t(std::min(std::max(percent, int(ScreenBrightnessDataModel::LowestPercent)),
                             int(ScreenBrightnessDataModel::HighestPercent)));
}

} // namespace

ScreenBrightnessDataModel::ScreenBrightnessDataModel()
    : DataModel(QString(), QString())
{
    setTitle(qtTrId("BRIGHTNESS_CONFIGURE_TITLE"));
    setDescription(qtTrId("BRIGHTNESS_CONFIGURE_DESCRIPTION"));
    m_previewTimer.setSingleShot(true);
    m_previewTimer.setInterval(PreviewDelayMs);
    connect(&m_previewTimer, &QTimer::timeout, this, &ScreenBrightnessDataModel::writeBrightnessPercentage);
}

ScreenBrightnessDataModel::~ScreenBrightnessDataModel() = default;

void ScreenBrightnessDataModel::onEntry()
{
    setUnit(QStringLiteral("%"));
    QStringList values;
    for (int percent = LowestPercent; percent <= HighestPercent; percent += 10)
        values << QString::number(percent);
    setValueList(values);

    // With rows starting at 20 in steps of 10, a stored 50 gives floor(50 / 10 - 2) = 3, the row
    // showing 50.
    const int stored = VX7PeripheralController::getMaxBrightnessPercentage();
    // The highlighted row follows the stored value as it is; the value to
    // return to is one the backlight can show.
    setCurrentIndex(int(std::floor(uint16_t(stored) / 10.0 - 2)));
    m_kept = uint16_t(VX7PeripheralController::usableMaxBrightnessPercentage());
    m_previewed = m_kept;
    publishProperties();
}

void ScreenBrightnessDataModel::onExit()
{
    // The timer is stopped first so that a pending preview cannot fire after the kept value and
    // overwrite it.
    m_previewTimer.stop();
    m_previewed = m_kept;
    writeBrightnessPercentage();
}

void ScreenBrightnessDataModel::indexChanged(int index)
{
    uint16_t percent = 0;
    if (!rowValue(index, &percent))
        return;
    m_previewed = percent;
    // Restarting the single-shot timer on each step postpones the write, so a quick run of steps
    // previews only the last row.
    m_previewTimer.start(PreviewDelayMs);
}

void ScreenBrightnessDataModel::setSelectedValue(float value)
{
    // The float is truncated before clamping, so 55.9 keeps 55.
    keep(clampedPercent(int(value)));
}

void ScreenBrightnessDataModel::setSelectedIndex(int index)
{
    m_previewTimer.stop();
    uint16_t percent = 0;
    if (!rowValue(index, &percent))
        return;
    keep(percent);
}

void ScreenBrightnessDataModel::keep(uint16_t percent)
{
    m_previewTimer.stop();
    m_previewed = m_kept = percent;
    // The choice applies either way; the settings store logged why it could
    // not be stored, and reads it as chosen until the unit restarts.
    if (!VX7PeripheralController::instance().setMaxBrightnessPercentage(percent))
        setNotificationText(ErrorNotification, qtTrId("BRIGHTNESS_WRITE_FAILED_NOTIFICATION"), NotificationMs);
}

void ScreenBrightnessDataModel::writeBrightnessPercentage()
{
    VX7PeripheralController::instance().setMaxBrightnessPercentage(clampedPercent(m_previewed));
}

void ScreenBrightnessDataModel::setUnit(const QString &unit)
{
    if (unit == m_unit)
        return;
    m_unit = unit;
    emit unitChanged(m_unit);
}

void ScreenBrightnessDataModel::setValueList(const QStringList &valueList)
{
    if (valueList == m_valueList)
        return;
    m_valueList = valueList;
    emit valueListChanged(m_valueList);
}

bool ScreenBrightnessDataModel::rowValue(int index, uint16_t *percent) const
{
    if (index < 0 || index >= m_valueList.size())
        return false;
    *percent = clampedPercent(m_valueList.at(index).toInt());
    return true;
}
