#pragma once

#include "home/gaugearc.h"

#include <QColor>
#include <QQuickPaintedItem>

#include <optional>

// A ring that fills in proportion to a value: a background arc from
// rotationalOffset over rotationalSpan degrees (clockwise or not), and over
// it the value arc, covering the part (currentValue - minValue) / (maxValue -
// minValue) of it. Both arcs lie on the item's rectangle. QML type
// "GenericGaugeTemplate" (import GenericGaugeTemplate 1.0); the producers'
// power rings of the cascade drawings.
class GenericGaugeTemplate : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(double minValue READ minValue WRITE setMinValue NOTIFY minValueChanged)
    Q_PROPERTY(double maxValue READ maxValue WRITE setMaxValue NOTIFY maxValueChanged)
    Q_PROPERTY(double currentValue READ currentValue WRITE setCurrentValue NOTIFY currentValueChanged)
    Q_PROPERTY(double rotationalOffset READ rotationalOffset WRITE setRotationalOffset NOTIFY rotationalOffsetChanged)
    Q_PROPERTY(double rotationalSpan READ rotationalSpan WRITE setRotationalSpan NOTIFY rotationalSpanChanged)
    Q_PROPERTY(QColor strokeBackgroundColor READ strokeBackgroundColor WRITE setStrokeBackgroundColor NOTIFY
                   strokeBackgroundColorChanged)
    Q_PROPERTY(QColor strokeForegroundColor READ strokeForegroundColor WRITE setStrokeForegroundColor NOTIFY
                   strokeForegroundColorChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY backgroundColorChanged)
    Q_PROPERTY(int strokeBackgroundThickness READ strokeBackgroundThickness WRITE setStrokeBackgroundThickness NOTIFY
                   strokeBackgroundThicknessChanged)
    Q_PROPERTY(int strokeForegroundThickness READ strokeForegroundThickness WRITE setStrokeForegroundThickness NOTIFY
                   strokeForegroundThicknessChanged)
    Q_PROPERTY(
        bool clockwiseDirection READ clockwiseDirection WRITE setClockwiseDirection NOTIFY clockwiseDirectionChanged)

public:
    explicit GenericGaugeTemplate(QQuickItem *parent = nullptr);

    // The background arc: from the offset over the span (degrees, each
    // truncated), turned clockwise on the screen when asked.
    static GaugeArc backgroundArc(double rotationalOffset, double rotationalSpan, bool clockwise);
    // The value arc: from the offset over the truncated share of the span
    // the value reaches (computed in single precision); none when the limits
    // are equal, where the share has no value.
    static std::optional<GaugeArc> valueArc(double minValue, double maxValue, double currentValue,
                                            double rotationalOffset, double rotationalSpan, bool clockwise);

    double minValue() const { return m_minValue; }
    double maxValue() const { return m_maxValue; }
    double currentValue() const { return m_currentValue; }
    double rotationalOffset() const { return m_rotationalOffset; }
    double rotationalSpan() const { return m_rotationalSpan; }
    QColor strokeBackgroundColor() const { return m_strokeBackgroundColor; }
    QColor strokeForegroundColor() const { return m_strokeForegroundColor; }
    QColor backgroundColor() const { return m_backgroundColor; }
    int strokeBackgroundThickness() const { return m_strokeBackgroundThickness; }
    int strokeForegroundThickness() const { return m_strokeForegroundThickness; }
    bool clockwiseDirection() const { return m_clockwiseDirection; }

    // Schedules a repaint of the whole item.
    Q_INVOKABLE void repaint();
    void paint(QPainter *painter) override;

signals:
    void minValueChanged(double minValue);
    void maxValueChanged(double maxValue);
    void currentValueChanged(double currentValue);
    void rotationalOffsetChanged(double rotationalOffset);
    void rotationalSpanChanged(double rotationalSpan);
    void strokeBackgroundColorChanged(const QColor &strokeBackgroundColor);
    void strokeForegroundColorChanged(const QColor &strokeForegroundColor);
    void backgroundColorChanged(const QColor &backgroundColor);
    void strokeBackgroundThicknessChanged(int strokeBackgroundThickness);
    void strokeForegroundThicknessChanged(int strokeForegroundThickness);
    void clockwiseDirectionChanged(bool clockwiseDirection);

public slots:
    // The numbers are kept when they compare equal relatively
    // (qFuzzyCompare), the rest when exactly equal.
    void setMinValue(double minValue);
    void setMaxValue(double maxValue);
    void setCurrentValue(double currentValue);
    void setRotationalOffset(double rotationalOffset);
    void setRotationalSpan(double rotationalSpan);
    void setStrokeBackgroundColor(const QColor &strokeBackgroundColor);
    void setStrokeForegroundColor(const QColor &strokeForegroundColor);
    void setBackgroundColor(const QColor &backgroundColor);
    void setStrokeBackgroundThickness(int strokeBackgroundThickness);
    void setStrokeForegroundThickness(int strokeForegroundThickness);
    void setClockwiseDirection(bool clockwiseDirection);

private:
    double m_minValue = 0.0;
    double m_maxValue = 0.0;
    double m_currentValue = 0.0;
    double m_rotationalOffset = 0.0;
    double m_rotationalSpan = 0.0;
    QColor m_strokeBackgroundColor;
    QColor m_strokeForegroundColor;
    QColor m_backgroundColor;
    int m_strokeBackgroundThickness = 0;
    int m_strokeForegroundThickness = 0;
    bool m_clockwiseDirection = false;
};
