#pragma once

#include "app/datamodel.h"
#include "hardware/vx7peripheralcontroller.h"

#include <QStringList>
#include <QTimer>

#include <cstdint>

// The display's maximum brightness, 20 to 100 % in steps of 10, on
// "NumericListScreen". Each highlighted value is previewed 200 ms after the
// dial rests; select keeps the chosen value, leaving otherwise returns to the
// value the screen opened with. Every value applied goes to the peripheral
// controller, which stores it (settings entry 11) and passes it to the
// backlight. Values applied are kept within 20 to 100 %, so that the screen
// never goes dark, and an unset or unusable entry 11 returns to 100 %. A kept
// value that cannot be stored is said to apply only until the unit restarts;
// previews and the return to the kept value say nothing.
class ScreenBrightnessDataModel : public DataModel
{
    Q_OBJECT
    Q_PROPERTY(QString unit READ unit WRITE setUnit NOTIFY unitChanged)
    Q_PROPERTY(QStringList valueList READ valueList WRITE setValueList NOTIFY valueListChanged)

public:
    static constexpr int PreviewDelayMs = 200;
    static constexpr int LowestPercent = VX7PeripheralController::LowestBrightnessPercent;
    static constexpr int HighestPercent = VX7PeripheralController::HighestBrightnessPercent;

    ScreenBrightnessDataModel();
    ~ScreenBrightnessDataModel() override;

    QString unit() const { return m_unit; }
    QStringList valueList() const { return m_valueList; }
    bool isPreviewPending() const { return m_previewTimer.isActive(); }

    // After every dial step: previews that row 200 ms later; an index
    // outside the list does nothing.
    Q_INVOKABLE void indexChanged(int index);
    // On select, with the highlighted value: applies and keeps it.
    Q_INVOKABLE void setSelectedValue(float value);
    // Applies and keeps that row; an index outside the list does nothing.
    Q_INVOKABLE void setSelectedIndex(int index);

public slots:
    void onEntry() override;
    // Stops the preview and applies the kept value again.
    void onExit() override;
    void setUnit(const QString &unit);
    void setValueList(const QStringList &valueList);
    // Applies the previewed value (the preview timer's target).
    void writeBrightnessPercentage();

signals:
    void unitChanged(const QString &unit);
    void valueListChanged(const QStringList &valueList);

private:
    bool rowValue(int index, uint16_t *percent) const;
    // Applies and keeps the value; says when it could not be stored.
    void keep(uint16_t percent);

    QString m_unit;
    QStringList m_valueList;
    QTimer m_previewTimer;
    uint16_t m_previewed = HighestPercent;
    uint16_t m_kept = HighestPercent;
};
