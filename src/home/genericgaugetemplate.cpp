/*
 * Paints a ring gauge. paint clears the item, draws the background arc over the whole span, and
 * then draws the value arc over the share the current value reaches; both arcs go through
 * drawGaugeArc on the item's full rectangle. The arc geometry comes from two static functions, so
 * it can be worked out without a painter. The setters store through changeProperty, and in this
 * file only repaint() schedules a new paint.
 */
#include "home/genericgaugetemplate.h"

#include "home/paintedproperty.h"

#include <QPainter>

GenericGaugeTemplate::GenericGaugeTemplate(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    // Marks the item as having contents so that it is rendered and paint is called.
    setFlag(ItemHasContents, true);
}

GaugeArc GenericGaugeTemplate::backgroundArc(double rotationalOffset, double rotationalSpan, bool clockwise)
{
    // The painter's angles grow counter-clockwise, so a clockwise ring needs a negative span.
    const int direction = clockwise ? -1 : 1;
    // Degrees are truncated before scaling to sixteenths: offset 90.7 with a clockwise span of 180
    // gives {1440, -2880}.
    return {int(rotationalOffset) * 16, int(rotationalSpan) * direction * 16};
}

std::optional<GaugeArc> GenericGaugeTemplate::valueArc(double minValue, double maxValue, double currentValue,
                                                       double rotationalOffset, double rotationalSpan, bool clockwise)
{
    const float range = float(maxValue - minValue);
    // Equal limits would divide by zero, so no value arc is drawn in that case.
    if (range == 0.0F)
        return std::nullopt;
    const int direction = clockwise ? -1 : 1;
    // For example, min 0, max 100, current 25 and span 270 give a share of 67.5, which truncates
    // to 67 and becomes a span of 1072 counter-clockwise. The share is not clamped: a current of
    // 150 gives 405 degrees, and one below the minimum gives a negative share.
    const float share = float(rotationalSpan) * float(currentValue - minValue) / range;
    return GaugeArc{int(rotationalOffset) * 16, int(share) * direction * 16};
}

void GenericGaugeTemplate::repaint()
{
    update();
}

void GenericGaugeTemplate::paint(QPainter *painter)
{
    // The save here and the restore at the end leave the caller's painter state as it was.
    painter->save();
    painter->setBrush(m_backgroundColor);
    painter->setPen(QPen(QBrush(m_backgroundColor), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->setRenderHint(QPainter::Antialiasing);
    // The width and height are truncated to whole pixels, so both arcs lie on the same integer
    // rectangle.
    const QRect area(0, 0, int(width()), int(height()));
    // The whole item is cleared with the painter's background before any arc is drawn, so nothing
    // from the last paint remains.
    painter->eraseRect(area);
    painter->setOpacity(1.0);
    // The background arc goes first so that the value arc is drawn on top of it.
    drawGaugeArc(painter, area, m_strokeBackgroundColor, m_strokeBackgroundThickness,
                 backgroundArc(m_rotationalOffset, m_rotationalSpan, m_clockwiseDirection));
    const std::optional<GaugeArc> value =
        valueArc(m_minValue, m_maxValue, m_currentValue, m_rotationalOffset, m_rotationalSpan, m_clockwiseDirection);
    if (value)
        drawGaugeArc(painter, area, m_strokeForegroundColor, m_strokeForegroundThickness, *value);
    painter->restore();
}

void GenericGaugeTemplate::setMinValue(double minValue)
{
    changeProperty(this, m_minValue, minValue, &GenericGaugeTemplate::minValueChanged);
}

void GenericGaugeTemplate::setMaxValue(double maxValue)
{
    changeProperty(this, m_maxValue, maxValue, &GenericGaugeTemplate::maxValueChanged);
}

void GenericGaugeTemplate::setCurrentValue(double currentValue)
{
    changeProperty(this, m_currentValue, currentValue, &GenericGaugeTemplate::currentValueChanged);
}

void GenericGaugeTemplate::setRotationalOffset(double rotationalOffset)
{
    changeProperty(this, m_rotationalOffset, rotationalOffset, &GenericGaugeTemplate::rotationalOffsetChanged);
}

void GenericGaugeTemplate::setRotationalSpan(double rotationalSpan)
{
    changeProperty(this, m_rotationalSpan, rotationalSpan, &GenericGaugeTemplate::rotationalSpanChanged);
}

void GenericGaugeTemplate::setStrokeBackgroundColor(const QColor &strokeBackgroundColor)
{
    changeProperty(this, m_strokeBackgroundColor, strokeBackgroundColor,
                   &GenericGaugeTemplate::strokeBackgroundColorChanged);
}

void GenericGaugeTemplate::setStrokeForegroundColor(const QColor &strokeForegroundColor)
{
    changeProperty(this, m_strokeForegroundColor, strokeForegroundColor,
                   &GenericGaugeTemplate::strokeForegroundColorChanged);
}

void GenericGaugeTemplate::setBackgroundColor(const QColor &backgroundColor)
{
    changeProperty(this, m_backgroundColor, backgroundColor, &GenericGaugeTemplate::backgroundColorChanged);
}

void GenericGaugeTemplate::setStrokeBackgroundThickness(int strokeBackgroundThickness)
{
    changeProperty(this, m_strokeBackgroundThickness, strokeBackgroundThickness,
                   &GenericGaugeTemplate::strokeBackgroundThicknessChanged);
}

void GenericGaugeTemplate::setStrokeForegroundThickness(int strokeForegroundThickness)
{
    changeProperty(this, m_strokeForegroundThickness, strokeForegroundThickness,
                   &GenericGaugeTemplate::strokeForegroundThicknessChanged);
}

void GenericGaugeTemplate::setClockwiseDirection(bool clockwiseDirection)
{
    changeProperty(this, m_clockwiseDirection, clockwiseDirection, &GenericGaugeTemplate::clockwiseDirectionChanged);
}
