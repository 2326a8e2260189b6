/*
 * Draws a heating curve as a QML item: flow temperature against outdoor temperature. The line
 * rises from the base (or 20 °C) at 20 °C outdoors with the given slope until it meets the
 * maximum, then runs flat. Each paint first classifies the curve into a range state. The state
 * sets the outdoor scale (20 to -20 or 20 to -60) and whether the line is cut at -60. Point
 * positions all derive from the origin, the plot size and that state. Legend labels left of the
 * axis are shrunk or wrapped to fit, and highlighted ones are drawn inverted on a fill.
 * drawnStrokes reports the colours and text sizes the labels use.
 */
#include "editors/heatingcurve.h"

#include "foundation/logger.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPolygonF>
#include <QTextOption>
#include <QtQml>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The outdoor temperature at the origin, and the ends of the two scales.
constexpr double OriginOutdoor = 20.0;
// Outdoor end of the near scale, which spans 40 degrees in NearRange.
constexpr int NearEnd = -20;
// Outdoor end of the wide scale, 80 degrees from the origin. It also marks where an OpenEnd curve
// is cut.
constexpr int WideEnd = -60;
// Flow temperature at the top of the plot; setMaxTemp and setMinTemp clamp to 0..100 with it.
constexpr double FlowScale = 100.0;
// Left edge of the reading's label: right of the cursor up to this x.
constexpr int ReadingLabelSwitch = 175;
// Width of the reading label, which moves left of the point by this much once the point passes
// ReadingLabelSwitch.
constexpr int ReadingLabelWidth = 80;
// The three legend labels take the room left of the flow axis, from one
// pixel in to two short of the axis; a label that does not fit on one line
// there even at the smallest text size takes a second one.
constexpr int LegendLeft = 1;
constexpr int LegendWidth = HeatingCurve::LeftMargin - 2;
// No text on the screens is drawn smaller.
constexpr int SmallestPixelSize = 12;

// A pixel offset, truncated toward zero; a value that is not a number or
// beyond int gives the nearest end (0 for not a number) instead of the
// undefined conversion.
int truncated(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(value);
}

// A temperature as every page writes it: "20 °C", the unit never on a line
// of its own.
QString celsius(const QString &number)
{
    return number + QStringLiteral("\u00a0\u00b0C");
}

QString noDecimals(double value)
{
    // 'f' with 0 decimals rounds to the nearest whole number, so -10.6 gives "-11", not a
    // truncated "-10".
    return QString::number(value, 'f', 0);
}

QPen pen(const QColor &colour, Qt::PenStyle style)
{
    // Width 0 together with cosmetic draws one device pixel wide at any painter scale.
    QPen result(colour, 0, style, Qt::RoundCap, Qt::RoundJoin);
    result.setCosmetic(true);
    return result;
}

} // namespace

HeatingCurve::HeatingCurve(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setFlag(ItemHasContents, true);
}

HeatingCurve::~HeatingCurve() = default;

void HeatingCurve::setMaxTemp(double value)
{
    // update() only schedules a repaint; the state and all positions are worked out again in
    // paint.
    m_maxTemp = qBound(0.0, value, FlowScale);
    update();
}

void HeatingCurve::setMinTemp(double value)
{
    m_minTemp = qBound(0.0, value, FlowScale);
    update();
}

void HeatingCurve::setSlope(double value)
{
    // Negative slopes become 0. A slope of 0 makes breakTemperature infinite or not a number,
    // which updateCurrentState turns into a state.
    m_slope = value < 0.0 ? 0.0 : value;
    update();
}

void HeatingCurve::setReadTemp(int value)
{
    m_readTemp = value;
    update();
}

void HeatingCurve::setHighlightMaxTemp(bool on)
{
    m_highlightMaxTemp = on;
    update();
}

void HeatingCurve::setHighlightMinTemp(bool on)
{
    m_highlightMinTemp = on;
    update();
}

void HeatingCurve::setHighlightSlope(bool on)
{
    m_highlightSlope = on;
    update();
}

void HeatingCurve::setSelected(bool on)
{
    m_selected = on;
    update();
}

double HeatingCurve::baseOffset() const
{
    // The base only counts above 15: a minimum of 30 lifts the curve by 10, while 15 or less gives
    // 0 and the label reads off.
    return m_minTemp > 15.0 ? m_minTemp - 20.0 : 0.0;
}

double HeatingCurve::flowTemperatureAt(double outdoor) const
{
    // Example: min 30, slope 1.5, outdoor -10 gives 20 + 10 + 1.5 * 30 = 75. At outdoor 20 this
    // equals startTemperature.
    return OriginOutdoor + baseOffset() + m_slope * (OriginOutdoor - outdoor);
}

double HeatingCurve::startTemperature() const
{
    return m_minTemp > 15.0 ? m_minTemp : OriginOutdoor;
}

double HeatingCurve::breakTemperature() const
{
    // Solves flowTemperatureAt(t) = max for t. With max 75, min 30 and slope 1.5 this is 20 - 45 /
    // 1.5 = -10.
    return OriginOutdoor - (m_maxTemp - OriginOutdoor - baseOffset()) / m_slope;
}

void HeatingCurve::updateCurrentState()
{
    const double breakAt = breakTemperature();
    // A break above 20 means the maximum lies below the start, so the curve is flat from the
    // origin; for example, max 25 with min 30.
    if (breakAt > OriginOutdoor) {
        m_state = WideRange;
        return;
    }
    // Whole degrees toward zero; no finite value in int range (an infinite
    // break for a slope of 0, or not a number) counts as far below -60.
    int whole = std::numeric_limits<int>::min();
    // The lower bound keeps int() defined, since doubles above INT_MIN - 1 truncate into int
    // range.
    if (std::isfinite(breakAt) && breakAt > double(std::numeric_limits<int>::min()) - 1.0)
        whole = int(breakAt);
    // A break of exactly 20 falls through to WideRange. A break of -10 gives NearRange and -40
    // gives WideRange. Below -60 or minus infinity gives OpenEnd; slope 0 with max 75 and min 30
    // is one such case, drawn flat at 30 out to -60. A negative slope only logs and keeps the
    // previous state.
    if (whole != int(OriginOutdoor) && whole >= NearEnd)
        m_state = NearRange;
    else if (whole >= WideEnd)
        m_state = WideRange;
    else if (m_slope > -0.01)
        m_state = OpenEnd;
    else
        LOGF(LogLevel::Error, "Unhandled case for drwawing heating curve. Max: %d, Base: %d, Slope: %.2f",
             truncated(m_maxTemp), truncated(m_minTemp), m_slope);
}

QPoint HeatingCurve::origin() const
{
    // Includes the item's own x() and y(), as the axes, background and legend do.
    return QPoint(truncated(x() + LeftMargin), truncated(y() + height() - BottomMargin));
}

int HeatingCurve::plotWidth() const
{
    // The room left for the plot once the margin and PlotInset are taken off.
    return truncated(width() - LeftMargin - PlotInset);
}

int HeatingCurve::plotHeight() const
{
    return truncated(height() - BottomMargin - PlotInset);
}

QPoint HeatingCurve::pointForOutdoorTemperature(double outdoor) const
{
    // Example: plotWidth 200 in NearRange at outdoor -10 gives 200 * 30 / 40 = 150 px right of the
    // origin; on the wide scale the same reading lands at 75.
    const double span = m_state == NearRange ? OriginOutdoor - NearEnd : OriginOutdoor - WideEnd;
    const QPoint o = origin();
    return QPoint(o.x() + truncated(plotWidth() * (OriginOutdoor - outdoor) / span), o.y());
}

QPoint HeatingCurve::pointForFlowTemperature(double flow) const
{
    const QPoint o = origin();
    // Up is negative y: flow 75 with plotHeight 160 lands 120 px above the origin.
    return QPoint(o.x(), o.y() - truncated(flow / FlowScale * plotHeight()));
}

QPoint HeatingCurve::curveStart() const
{
    return pointForFlowTemperature(startTemperature());
}

int HeatingCurve::breakX() const
{
    // Capped at 20, so a curve whose maximum lies below its start breaks at the flow axis.
    return pointForOutdoorTemperature(std::min(breakTemperature(), OriginOutdoor)).x();
}

QPoint HeatingCurve::curveEnd() const
{
    if (m_state == OpenEnd)
        return QPoint(pointForOutdoorTemperature(WideEnd).x(), pointForFlowTemperature(flowTemperatureAt(WideEnd)).y());
    return QPoint(breakX(), pointForFlowTemperature(m_maxTemp).y());
}

QPoint HeatingCurve::readingPoint() const
{
    // The reading follows the curve but never rises above the maximum, matching the flat part.
    return QPoint(pointForOutdoorTemperature(m_readTemp).x(),
                  pointForFlowTemperature(std::min(m_maxTemp, flowTemperatureAt(m_readTemp))).y());
}

QString HeatingCurve::endLabelText() const
{
    if (m_state == OpenEnd)
        return celsius(QString::number(WideEnd));
    // Example: a break at -10.4 shows "-10 °C", and a break above 20 shows "20 °C".
    return celsius(noDecimals(std::min(breakTemperature(), OriginOutdoor)));
}

bool HeatingCurve::showsOriginLabel(const QFontMetrics &metrics, int fontPixels) const
{
    // The origin's "20 °C" is drawn only while the end label's left edge lies further right than
    // LeftMargin plus the end label's own width.
    return curveEnd().x() - fontPixels / 2 > LeftMargin + metrics.horizontalAdvance(endLabelText());
}

QString HeatingCurve::slopeLabelText() const
{
    return qtTrId("SLOPE") + QString::number(m_slope, 'f', 1);
}

QString HeatingCurve::baseLabelText() const
{
    if (m_minTemp > 15.0)
        return qtTrId("BASE") + celsius(QString::number(m_minTemp, 'g', 6));
    return qtTrId("BASE") + qtTrId("OFF");
}

QString HeatingCurve::maxLabelText() const
{
    return qtTrId("HEATING_CURVE_MAX") + celsius(QString::number(m_maxTemp, 'g', 6));
}

QString HeatingCurve::readingLabelText() const
{
    return celsius(noDecimals(std::min(m_maxTemp, flowTemperatureAt(m_readTemp)))) + QStringLiteral("; ") +
           celsius(QString::number(m_readTemp));
}

int HeatingCurve::legendExtraHeight(const QString &text, int fontPixels) const
{
    QFont font = m_labelFont;
    if (fontPixels > 0)
        font.setPixelSize(fontPixels);
    // Measured at the size the label is drawn at, so a label that shrinks onto one line adds 0.
    const QFontMetrics metrics(fittedFont(font, text, LegendWidth));
    // The box is very tall, so every wrapped line is counted; taking off one line's height leaves
    // only the extra lines.
    const QRect wrapped = metrics.boundingRect(QRect(0, 0, LegendWidth, std::numeric_limits<short>::max()),
                                               Qt::TextWordWrap, text);
    return std::max(0, wrapped.height() - metrics.height());
}

QRect HeatingCurve::slopeLabelRect(int fontPixels) const
{
    // Top-left legend entry; fontPixels + 3 is one line with padding.
    return QRect(truncated(x() + LegendLeft), truncated(y()), LegendWidth,
                 fontPixels + 3 + legendExtraHeight(slopeLabelText(), fontPixels));
}

QRect HeatingCurve::maxLabelRect(int fontPixels) const
{
    // Centred vertically on the maximum's height on the flow axis.
    return QRect(truncated(x() + LegendLeft), pointForFlowTemperature(m_maxTemp).y() - fontPixels / 2, LegendWidth,
                 fontPixels + 3 + legendExtraHeight(maxLabelText(), fontPixels));
}

QRect HeatingCurve::baseLabelRect(int fontPixels, int storedSize) const
{
    const QRect max = maxLabelRect(fontPixels);
    const int maxBottom = max.bottom();
    const int extra = legendExtraHeight(baseLabelText(), fontPixels);
    const QRect base(truncated(x() + LegendLeft), curveStart().y() - fontPixels / 2, LegendWidth,
                     fontPixels + 3 + extra);
    // When the base label's top would rise above the max label's bottom, as with a minimum close
    // to the maximum, it moves directly under the max label. It is then sized from storedSize
    // instead of fontPixels.
    if (base.top() < maxBottom)
        return QRect(max.left(), maxBottom, max.width(), storedSize + 1 + extra);
    return base;
}

QRect HeatingCurve::readingLabelRect(int storedSize) const
{
    const QPoint r = readingPoint();
    const int left = r.x() <= ReadingLabelSwitch ? r.x() : r.x() - ReadingLabelWidth;
    // storedSize + 3 pixels tall, ending one pixel above the point.
    return QRect(QPoint(left, r.y() - storedSize - 3), QPoint(left + ReadingLabelWidth, r.y() - 1));
}

QFont HeatingCurve::fittedFont(const QFont &font, const QString &text, int width)
{
    QFont fitted = font;
    const int pixels = QFontInfo(font).pixelSize();
    // Steps down one pixel size at a time to 12, or stays at the starting size when that is
    // smaller, and stops at the first size that fits. If none fits, the smallest size tried is
    // kept; for example, 16 px tries 16 through 12.
    for (int size = pixels; size >= std::min(pixels, SmallestPixelSize); --size) {
        fitted.setPixelSize(size);
        if (QFontMetrics(fitted).horizontalAdvance(text) <= width)
            break;
    }
    return fitted;
}

QVariantList HeatingCurve::drawnStrokes() const
{
    QFont font = m_labelFont;
    // Before the first paint m_labelFont has not yet been taken from the painter, so m_fontSize is
    // applied here the way drawTexts will apply it.
    if (!m_labelFontReady && m_fontSize > 0)
        font.setPixelSize(m_fontSize);
    const int fs = QFontInfo(font).pixelSize();
    auto stroke = [](const QColor &colour, const QColor &under, int pixelSize) {
        QVariantMap entry{{QStringLiteral("color"), colour}, {QStringLiteral("background"), under}};
        if (pixelSize > 0)
            entry.insert(QStringLiteral("pixelSize"), pixelSize);
        return entry;
    };
    auto label = [&](const QRect &rect, const QString &text, bool highlighted) {
        const int size = QFontInfo(fittedFont(font, text, rect.width())).pixelSize();
        return highlighted ? stroke(m_backgroundColor, fillColour(), size) : stroke(m_axisColor, m_backgroundColor, size);
    };
    // Six entries in fixed order: axis labels, curve line (no size), the slope, base and max
    // labels, then the reading label. Highlighted entries swap to the background colour on
    // fillColour, as they are painted.
    return {stroke(m_axisColor, m_backgroundColor, fs),
            stroke(m_lineColor, m_backgroundColor, 0),
            label(slopeLabelRect(fs), slopeLabelText(), m_highlightSlope),
            label(baseLabelRect(fs, m_fontSize), baseLabelText(), m_highlightMinTemp),
            label(maxLabelRect(fs), maxLabelText(), m_highlightMaxTemp),
            m_highlightReading ? stroke(m_backgroundColor, fillColour(), m_fontSize)
                               : stroke(m_axisColor, m_backgroundColor, m_fontSize)};
}

void HeatingCurve::paint(QPainter *painter)
{
    painter->save();
    // The state comes first because every position computed below depends on the scale it picks.
    updateCurrentState();
    // Each later step paints over the earlier ones, and the reading comes last, on top.
    drawBackground(painter);
    drawTexts(painter);
    drawAxes(painter);
    drawGuideLines(painter);
    drawCurve(painter);
    drawReading(painter);
    painter->restore();
}

void HeatingCurve::drawBackground(QPainter *painter)
{
    QPen outline(m_backgroundColor, 1, Qt::SolidLine);
    painter->setPen(outline);
    painter->setBrush(m_backgroundColor);
    painter->drawRect(truncated(x()), truncated(y()), truncated(width()), truncated(height()));
}

void HeatingCurve::drawTexts(QPainter *painter)
{
    // The label font is taken from the painter once, on the first paint, and reused after that; a
    // positive m_fontSize overrides its pixel size.
    if (!m_labelFontReady) {
        m_labelFont = painter->font();
        if (m_fontSize > 0)
            m_labelFont.setPixelSize(m_fontSize);
        m_labelFontReady = true;
    }
    painter->setFont(m_labelFont);
    drawAxisLabels(painter);
    drawLegend(painter);
}

void HeatingCurve::drawAxisLabels(QPainter *painter)
{
    const int fs = QFontInfo(m_labelFont).pixelSize();
    const QPoint o = origin();
    const QString endLabel = endLabelText();
    painter->setPen(pen(m_axisColor, Qt::SolidLine));
    // The baseline sits one font size below the outdoor axis, starting half a font size left of
    // the curve's end.
    painter->drawText(QPointF(curveEnd().x() - fs / 2, o.y() + fs), endLabel);
    if (showsOriginLabel(painter->fontMetrics(), fs))
        painter->drawText(QPointF(o.x(), o.y() + fs), celsius(QString::number(int(OriginOutdoor))));
}

void HeatingCurve::drawLegend(QPainter *painter)
{
    const int fs = QFontInfo(m_labelFont).pixelSize();
    const QRect base = baseLabelRect(fs, m_fontSize);
    const QRect max = maxLabelRect(fs);
    const QRect slope = slopeLabelRect(fs);
    // The fills go first so the label text is drawn on top of them.
    if (m_highlightMinTemp)
        painter->fillRect(base, fillColour());
    if (m_highlightMaxTemp)
        painter->fillRect(max, fillColour());
    if (m_highlightSlope)
        painter->fillRect(slope, fillColour());
    const auto label = [&](const QRect &rect, const QString &text, bool highlighted) {
        painter->setPen(pen(highlighted ? m_backgroundColor : m_axisColor, Qt::SolidLine));
        // Each label gets its own fitted size, and the shared font is restored afterwards so the
        // next label starts from it.
        painter->setFont(fittedFont(m_labelFont, text, rect.width()));
        painter->drawText(QRectF(rect), text, QTextOption());
        painter->setFont(m_labelFont);
    };
    label(slope, slopeLabelText(), m_highlightSlope);
    label(base, baseLabelText(), m_highlightMinTemp);
    label(max, maxLabelText(), m_highlightMaxTemp);
}

void HeatingCurve::drawAxes(QPainter *painter)
{
    const double left = x() + LeftMargin;
    const double top = y();
    const double bottom = y() + height() - BottomMargin;
    const double right = x() + width();
    painter->setPen(pen(m_axisColor, Qt::SolidLine));
    painter->setBrush(QBrush(m_axisColor, Qt::SolidPattern));
    painter->drawLine(truncated(left), truncated(top), truncated(left), truncated(bottom));
    painter->drawLine(truncated(left), truncated(bottom), truncated(right), truncated(bottom));
    // The arrowheads are 8 px long and 8 px wide, at the top of the flow axis and the right end of
    // the outdoor axis.
    const QPolygonF up({QPointF(left, top), QPointF(left - 4, top + 8), QPointF(left + 4, top + 8)});
    const QPolygonF outward({QPointF(right, bottom), QPointF(right - 8, bottom - 4), QPointF(right - 8, bottom + 4)});
    painter->drawPolygon(up, Qt::OddEvenFill);
    painter->drawPolygon(outward, Qt::OddEvenFill);
}

void HeatingCurve::drawGuideLines(QPainter *painter)
{
    const QPoint o = origin();
    const QPoint end = curveEnd();
    painter->setPen(pen(m_lineColor, Qt::DotLine));
    // OpenEnd has no break point, so a single dotted line marks the maximum out to -60.
    if (m_state == OpenEnd) {
        const int atMax = pointForFlowTemperature(m_maxTemp).y();
        painter->drawLine(o.x(), atMax, pointForOutdoorTemperature(WideEnd).x(), atMax);
        return;
    }
    painter->drawLine(QPoint(o.x(), end.y()), end);
    painter->drawLine(end, QPoint(end.x(), o.y()));
}

void HeatingCurve::drawCurve(QPainter *painter)
{
    const QPoint end = curveEnd();
    painter->setPen(pen(m_lineColor, Qt::SolidLine));
    painter->drawLine(curveStart(), end);
    // Past the break the curve stays flat at the maximum out to the plot's right edge.
    if (m_state != OpenEnd)
        painter->drawLine(end, QPoint(origin().x() + plotWidth(), end.y()));
}

void HeatingCurve::drawReading(QPainter *painter)
{
    // The member itself is clamped, so a reading of -25 stays -20 on later paints even after the
    // scale widens.
    if (m_state == NearRange && m_readTemp < NearEnd)
        m_readTemp = NearEnd;
    const QPoint o = origin();
    const QPoint r = readingPoint();
    painter->setPen(pen(m_lineColor, Qt::DotLine));
    painter->drawLine(QPoint(r.x(), o.y()), r);
    painter->drawLine(r, QPoint(o.x(), r.y()));
    painter->setPen(pen(m_axisColor, Qt::SolidLine));
    // A 10 x 10 circle, because QRect corners are inclusive from -5 to +4.
    painter->drawEllipse(QRect(QPoint(r.x() - 5, r.y() - 5), QPoint(r.x() + 4, r.y() + 4)));

    const QRect label = readingLabelRect(m_fontSize);
    if (m_highlightReading) {
        painter->fillRect(label, fillColour());
        painter->setPen(pen(m_backgroundColor, Qt::SolidLine));
    } else {
        painter->setPen(pen(m_axisColor, Qt::SolidLine));
    }
    painter->drawText(label, Qt::AlignHCenter | Qt::AlignTop, readingLabelText());
}

void registerHeatingCurveType()
{
    // Makes the item available to QML as HeatingCurve 1.0, in a module of the same name.
    qmlRegisterType<HeatingCurve>("HeatingCurve", 1, 0, "HeatingCurve");
}
