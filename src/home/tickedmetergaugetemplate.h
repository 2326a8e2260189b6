#pragma once

#include "home/gaugearc.h"

#include <QColor>
#include <QQuickPaintedItem>
#include <QRect>
#include <QVariantList>
#include <QVector>

// A round dial in a square of 0.7 of the item: tick marks from minValue's
// start at lower left (135 degrees clockwise from three o'clock) round
// maxValue x ratio degrees clockwise, numberTicks per unit of value (long at
// each whole unit, medium at each half); four range arcs (alarm below the
// operating minimum, operational up to the nominal value, above nominal up
// to the operating maximum, alarm above it, all measured from 0); and the
// operating minimum and nominal values as labels (12 pixels). QML type
// "TickedMeterGaugeTemplate" (import TickedMeterGaugeTemplate 1.0); the
// component Gauge puts a needle on it.
class TickedMeterGaugeTemplate : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(int minValue READ minValue WRITE setMinValue NOTIFY minValueChanged)
    Q_PROPERTY(int maxValue READ maxValue WRITE setMaxValue NOTIFY maxValueChanged)
    Q_PROPERTY(int numberTicks READ numberTicks WRITE setNumberTicks NOTIFY numberTicksChanged)
    Q_PROPERTY(double ratio READ ratio WRITE setRatio NOTIFY ratioChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(double operatingRangeMinValue READ operatingRangeMinValue WRITE setOperatingRangeMinValue NOTIFY
                   operatingRangeMinValueChanged)
    Q_PROPERTY(double operatingRangeNominalValue READ operatingRangeNominalValue WRITE setOperatingRangeNominalValue
                   NOTIFY operatingRangeNominalValueChanged)
    Q_PROPERTY(double operatingRangeMaxValue READ operatingRangeMaxValue WRITE setOperatingRangeMaxValue NOTIFY
                   operatingRangeMaxValueChanged)
    Q_PROPERTY(QColor operationalRangeColor READ operationalRangeColor WRITE setOperationalRangeColor NOTIFY
                   operationalRangeColorChanged)
    Q_PROPERTY(QColor aboveNominalValueColor READ aboveNominalValueColor WRITE setAboveNominalValueColor NOTIFY
                   aboveNominalValueColorChanged)
    Q_PROPERTY(QColor alarmRangeColor READ alarmRangeColor WRITE setAlarmRangeColor NOTIFY alarmRangeColorChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY backgroundColorChanged)
    // What it draws, as a page's checks read a drawn scale: the ticks and
    // the labels in `color`, with the labels' pixel size, and the colours of
    // its range arcs while it has a range.
    Q_PROPERTY(QVariantList drawnStrokes READ drawnStrokes NOTIFY colorChanged)

public:
    // One tick mark: turned this many degrees clockwise from three o'clock,
    // this long (15 long, 10 medium, 6 short), ending 4 pixels inside the dial.
    struct Tick
    {
        double angle;
        int length;
    };

    // The four range arcs, in the order they follow each other clockwise.
    struct RangeArcs
    {
        GaugeArc lowerAlarm;
        GaugeArc operational;
        GaugeArc aboveNominal;
        GaugeArc upperAlarm;
    };

    explicit TickedMeterGaugeTemplate(QQuickItem *parent = nullptr);

    // The dial's rectangle: 0.7 of the area's width and height, centred.
    static QRect dialArea(const QRect &area);
    // Ticks 0 to maxValue x numberTicks, s = ratio / numberTicks degrees
    // apart; none for a negative maximum.
    static QVector<Tick> ticks(int maxValue, int numberTicks, double ratio);
    // The arcs of the current values (painter convention, GaugeArc).
    RangeArcs rangeArcs() const;
    // Whether the limits span a range: with equal limits the dial draws
    // nothing (no ticks, range arcs or labels).
    bool hasRange() const { return m_maxValue > m_minValue; }

    int minValue() const { return m_minValue; }
    int maxValue() const { return m_maxValue; }
    int numberTicks() const { return m_numberTicks; }
    double ratio() const { return m_ratio; }
    QColor color() const { return m_color; }
    double operatingRangeMinValue() const { return m_operatingRangeMinValue; }
    double operatingRangeNominalValue() const { return m_operatingRangeNominalValue; }
    double operatingRangeMaxValue() const { return m_operatingRangeMaxValue; }
    QColor operationalRangeColor() const { return m_operationalRangeColor; }
    QColor aboveNominalValueColor() const { return m_aboveNominalValueColor; }
    QColor alarmRangeColor() const { return m_alarmRangeColor; }
    // Not drawn.
    QColor backgroundColor() const { return m_backgroundColor; }
    // {"color", "pixelSize"} for the ticks and labels, {"color"} for each
    // range arc.
    QVariantList drawnStrokes() const;

    void setMinValue(int minValue);
    // A nominal value above the new maximum comes down to it; a minimum above
    // it goes to 0.
    void setMaxValue(int maxValue);
    // Kept within 1 to 10.
    void setNumberTicks(int numberTicks);
    void setRatio(double ratio);
    void setColor(const QColor &color);
    void setOperatingRangeMinValue(double value);
    // Kept at most at maxValue.
    void setOperatingRangeNominalValue(double value);
    void setOperatingRangeMaxValue(double value);

    // Rebuilds the tick marks from the current values (every paint does).
    Q_INVOKABLE void initGaugeData();
    // Schedules a repaint of the whole item.
    Q_INVOKABLE void repaint();
    void paint(QPainter *painter) override;

    // The tick marks as initGaugeData built them.
    QVector<Tick> tickMarks() const { return m_ticks; }

signals:
    void minValueChanged(int minValue);
    void maxValueChanged(int maxValue);
    void numberTicksChanged(int numberTicks);
    void colorChanged(const QColor &color);
    void operatingRangeMinValueChanged(double value);
    void operatingRangeNominalValueChanged(double value);
    void ratioChanged(double ratio);
    void operatingRangeMaxValueChanged(double value);
    void operationalRangeColorChanged(const QColor &color);
    void alarmRangeColorChanged(const QColor &color);
    void aboveNominalValueColorChanged(const QColor &color);
    void backgroundColorChanged(const QColor &color);

public slots:
    void setOperationalRangeColor(const QColor &color);
    void setAlarmRangeColor(const QColor &color);
    void setAboveNominalValueColor(const QColor &color);
    void setBackgroundColor(const QColor &color);

private:
    int m_minValue = 0;
    int m_maxValue = 6;
    int m_numberTicks = 1;
    double m_ratio = 1.0;
    QColor m_color{Qt::black};
    double m_operatingRangeMinValue = 0.0;
    double m_operatingRangeNominalValue = 0.0;
    double m_operatingRangeMaxValue = 0.0;
    QColor m_operationalRangeColor;
    QColor m_aboveNominalValueColor;
    QColor m_alarmRangeColor;
    QColor m_backgroundColor;
    QVector<Tick> m_ticks;
};
