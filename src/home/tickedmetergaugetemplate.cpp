/*
 * Paints TickedMeterGaugeTemplate. Each paint rebuilds the ticks from maxValue, numberTicks and
 * ratio, then draws them turned about the dial's centre, then the four range arcs through
 * drawGaugeArc, then labels for the operating minimum and nominal value. Setters store through
 * changeProperty, which signals and schedules a repaint. setMaxValue does this by hand because it
 * also pulls the nominal value and the minimum down. dialArea, ticks and rangeArcs work out the
 * geometry without a painter.
 */
#include "home/tickedmetergaugetemplate.h"

#include "home/paintedproperty.h"

#include <QPainter>
#include <QtMath>

namespace {

constexpr double StartAngle = 135.0;
constexpr int MaximumTicks = 10;
constexpr int RangeArcWidth = 4;
constexpr int LabelPixelSize = 12;
// A label's box, centred on its point: wide enough for "10.0" at that size.
constexpr int LabelWidth = 36;
constexpr int LabelHeight = 20;

// 15 at each whole unit, 10 at each half (when a unit has a half), 6 between.
int tickLength(int index, int numberTicks)
{
    // With numberTicks 4, indices 0, 4 and 8 are 15 long, 2 and 6 are 10, and the rest are 6. With
    // 3, half is 1, so every tick between whole units is medium.
    if (index % numberTicks == 0)
        return 15;
    // The half > 0 check keeps the modulo from dividing by zero when numberTicks is 1.
    const int half = numberTicks / 2;
    if (half > 0 && index % half == 0)
        return 10;
    return 6;
}

} // namespace

TickedMeterGaugeTemplate::TickedMeterGaugeTemplate(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setFlag(ItemHasContents, true);
}

QRect TickedMeterGaugeTemplate::dialArea(const QRect &area)
{
    // A 200 by 100 area gives a 140 by 70 dial at (30, 15).
    const int width = int(float(area.width()) * 0.7F);
    const int height = int(float(area.height()) * 0.7F);
    return QRect(area.x() + (area.width() - width) / 2, area.y() + (area.height() - height) / 2, width, height);
}

QVector<TickedMeterGaugeTemplate::Tick> TickedMeterGaugeTemplate::ticks(int maxValue, int numberTicks, double ratio)
{
    QVector<Tick> marks;
    // Rejecting numberTicks below 1 also keeps the step below from dividing by zero.
    if (maxValue < 0 || numberTicks < 1)
        return marks;
    // With maxValue 6, numberTicks 2 and ratio 30, the step is 15 degrees and the 13 ticks run
    // from 135 to 315.
    const double step = ratio / numberTicks;
    const int last = maxValue * numberTicks;
    marks.reserve(last + 1);
    for (int i = 0; i <= last; ++i)
        marks.append({StartAngle + i * step, tickLength(i, numberTicks)});
    return marks;
}

TickedMeterGaugeTemplate::RangeArcs TickedMeterGaugeTemplate::rangeArcs() const
{
    // Degrees, each truncated toward zero, as the dial has always drawn them.
    const double step = m_ratio / m_numberTicks;
    // Painter arcs run counter-clockwise from three o'clock in sixteenths of a degree, hence the
    // negated angles and spans and the factor 16 below. Each arc after the first starts one degree
    // past the previous end. The operational arc starts half a step early, and it and the
    // above-nominal arc run half a step longer. Example: with ratio 30, numberTicks 1, operating
    // minimum 1 and nominal 3, the lower arc is -135 with span -30, and the operational arc starts
    // at -180 with span -45.
    const int lowerStart = -int(StartAngle);
    const int lowerSpan = int(-(m_operatingRangeMinValue * m_ratio));
    const int operationalStart = int(lowerStart + lowerSpan - step / 2);
    const int operational = int(-(m_operatingRangeNominalValue - m_operatingRangeMinValue) * m_ratio);
    const int aboveStart = operationalStart + operational + 1;
    const int above = int(-(m_operatingRangeMaxValue - m_operatingRangeNominalValue) * m_ratio);
    const int upperStart = aboveStart + above + 1;
    const int upperSpan = int(-(m_maxValue - m_operatingRangeMaxValue) * m_ratio);
    return {{lowerStart * 16, lowerSpan * 16},
            {operationalStart * 16, int(operational + step / 2) * 16},
            {aboveStart * 16, int(above + step / 2) * 16},
            {upperStart * 16, upperSpan * 16}};
}

QVariantList TickedMeterGaugeTemplate::drawnStrokes() const
{
    // The ticks and labels, and the range arcs.
    QVariantList strokes{QVariantMap{{QStringLiteral("color"), m_color}, {QStringLiteral("pixelSize"), LabelPixelSize}}};
    // Arc colours are listed only while paint would draw the arcs.
    if (hasRange()) {
        for (const QColor &arc : {m_operationalRangeColor, m_aboveNominalValueColor, m_alarmRangeColor})
            strokes << QVariantMap{{QStringLiteral("color"), arc}};
    }
    return strokes;
}

void TickedMeterGaugeTemplate::initGaugeData()
{
    m_ticks = ticks(m_maxValue, m_numberTicks, m_ratio);
}

void TickedMeterGaugeTemplate::repaint()
{
    update();
}

void TickedMeterGaugeTemplate::paint(QPainter *painter)
{
    // Rebuilding here means the ticks follow property changes without anyone calling
    // initGaugeData.
    initGaugeData();
    // Without a range ticks, arcs and labels would have no place on the
    // scale.
    if (!hasRange())
        return;
    painter->save();
    painter->setBrush(m_backgroundColor);
    const QPen linePen(QBrush(m_color), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter->setPen(linePen);
    painter->setRenderHint(QPainter::Antialiasing);

    const QRect dial = dialArea(QRect(0, 0, int(width()), int(height())));
    const QPoint centre = dial.center();
    const int dialSize = qMin(dial.width(), dial.height());

    painter->save();
    painter->translate(centre);
    const double radius = 0.5 * dialSize;
    // Each tick is rotated inside its own save and restore, so every rotation starts from the
    // centre and not from the previous tick.
    for (const Tick &tick : qAsConst(m_ticks)) {
        painter->save();
        painter->rotate(tick.angle);
        // The tick is drawn along the rotated x axis from radius minus its length to 4 inside the
        // radius, with both ends truncated to whole pixels.
        painter->drawLine(QPointF(int(radius - tick.length), 0), QPointF(int(radius - 4), 0));
        painter->restore();
    }
    painter->restore();

    const RangeArcs arcs = rangeArcs();
    drawGaugeArc(painter, dial, m_alarmRangeColor, RangeArcWidth, arcs.lowerAlarm);
    drawGaugeArc(painter, dial, m_operationalRangeColor, RangeArcWidth, arcs.operational);
    drawGaugeArc(painter, dial, m_aboveNominalValueColor, RangeArcWidth, arcs.aboveNominal);
    drawGaugeArc(painter, dial, m_alarmRangeColor, RangeArcWidth, arcs.upperAlarm);

    painter->save();
    painter->translate(centre);
    QFont font;
    font.setPixelSize(LabelPixelSize);
    painter->setFont(font);
    painter->setPen(linePen);
    for (const double value : {m_operatingRangeMinValue, m_operatingRangeNominalValue}) {
        // The same angle rule as the ticks: value 1 with ratio 30 sits at 165 degrees. The label
        // is 0.6 of the dial size from the centre, outside the 0.5 radius of the ticks.
        const double angle = qDegreesToRadians(value * m_ratio + StartAngle);
        const QPoint at(int(qCos(angle) * 0.6 * dialSize), int(qSin(angle) * 0.6 * dialSize));
        painter->drawText(QRect(at.x() - LabelWidth / 2, at.y() - LabelHeight / 2, LabelWidth, LabelHeight),
                          Qt::AlignCenter, QString::number(value, 'f', 1));
    }
    painter->restore();
    // This restores the save made before the pen and brush were set.
    painter->restore();
}

void TickedMeterGaugeTemplate::setMinValue(int minValue)
{
    changeProperty(this, m_minValue, minValue, &TickedMeterGaugeTemplate::minValueChanged);
}

void TickedMeterGaugeTemplate::setMaxValue(int maxValue)
{
    if (maxValue == m_maxValue)
        return;
    m_maxValue = maxValue;
    // The nominal value and the minimum are corrected first, so their change signals come before
    // maxValueChanged.
    if (m_operatingRangeNominalValue > m_maxValue)
        setOperatingRangeNominalValue(m_maxValue);
    if (m_minValue > m_maxValue)
        setMinValue(0);
    emit maxValueChanged(m_maxValue);
    update();
}

void TickedMeterGaugeTemplate::setNumberTicks(int numberTicks)
{
    // The value is clamped before it is compared, so 25 is stored as 10 and 0 as 1.
    changeProperty(this, m_numberTicks, qBound(1, numberTicks, MaximumTicks),
                   &TickedMeterGaugeTemplate::numberTicksChanged);
}

void TickedMeterGaugeTemplate::setRatio(double ratio)
{
    changeProperty(this, m_ratio, ratio, &TickedMeterGaugeTemplate::ratioChanged);
}

void TickedMeterGaugeTemplate::setColor(const QColor &color)
{
    changeProperty(this, m_color, color, &TickedMeterGaugeTemplate::colorChanged);
}

void TickedMeterGaugeTemplate::setOperatingRangeMinValue(double value)
{
    changeProperty(this, m_operatingRangeMinValue, value, &TickedMeterGaugeTemplate::operatingRangeMinValueChanged);
}

void TickedMeterGaugeTemplate::setOperatingRangeNominalValue(double value)
{
    // The value is clamped against the current maximum. A nominal value of 8 set while the maximum
    // is 6 stays at 6, even if the maximum is raised later.
    changeProperty(this, m_operatingRangeNominalValue, qMin(value, double(m_maxValue)),
                   &TickedMeterGaugeTemplate::operatingRangeNominalValueChanged);
}

void TickedMeterGaugeTemplate::setOperatingRangeMaxValue(double value)
{
    changeProperty(this, m_operatingRangeMaxValue, value, &TickedMeterGaugeTemplate::operatingRangeMaxValueChanged);
}

void TickedMeterGaugeTemplate::setOperationalRangeColor(const QColor &color)
{
    changeProperty(this, m_operationalRangeColor, color, &TickedMeterGaugeTemplate::operationalRangeColorChanged);
}

void TickedMeterGaugeTemplate::setAlarmRangeColor(const QColor &color)
{
    changeProperty(this, m_alarmRangeColor, color, &TickedMeterGaugeTemplate::alarmRangeColorChanged);
}

void TickedMeterGaugeTemplate::setAboveNominalValueColor(const QColor &color)
{
    changeProperty(this, m_aboveNominalValueColor, color, &TickedMeterGaugeTemplate::aboveNominalValueColorChanged);
}

void TickedMeterGaugeTemplate::setBackgroundColor(const QColor &color)
{
    changeProperty(this, m_backgroundColor, color, &TickedMeterGaugeTemplate::backgroundColorChanged);
}
