#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QQuickPaintedItem>
#include <QRect>
#include <QString>
#include <QVariantList>

class QFontMetrics;

// A zone's heating curve, painted: the flow temperature the appliance aims
// for against the outdoor temperature (20 at the origin, colder to the
// right), rising with the slope from the base to the maximum and flat from
// there; the three parameters beside the flow axis and a reading cursor.
// It has no data of its own: the heating-curve page binds the properties
// and moves the highlights and the cursor.
//
// Coordinates are the item's position (x, y) plus offsets, truncated to
// whole pixels. The state, geometry and label texts are public so that they
// can be checked without painting; each uses the properties as they are.
// GUI thread only.
class HeatingCurve : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(double maxTemp READ maxTemp WRITE setMaxTemp)
    Q_PROPERTY(double minTemp READ minTemp WRITE setMinTemp)
    Q_PROPERTY(double slope READ slope WRITE setSlope)
    Q_PROPERTY(int readTemp READ readTemp WRITE setReadTemp)
    Q_PROPERTY(int minDisplayOutsideTemp READ minDisplayOutsideTemp)
    Q_PROPERTY(bool highlightMaxTemp READ highlightMaxTemp WRITE setHighlightMaxTemp)
    Q_PROPERTY(bool highlightMinTemp READ highlightMinTemp WRITE setHighlightMinTemp)
    Q_PROPERTY(bool highlightSlope READ highlightSlope WRITE setHighlightSlope)
    Q_PROPERTY(bool highlightReading READ highlightReading WRITE setHighlightReading)
    Q_PROPERTY(bool selected READ selected WRITE setSelected)
    Q_PROPERTY(QColor lineColor READ lineColor WRITE setLineColor)
    Q_PROPERTY(QColor axisColor READ axisColor WRITE setAxisColor)
    Q_PROPERTY(QColor highlightColor READ highlightColor WRITE setHighlightColor)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor)
    Q_PROPERTY(QColor selectedColor READ selectedColor WRITE setSelectedColor)
    Q_PROPERTY(int fontSize READ fontSize WRITE setFontSize)
    // What it draws, as a page's checks read a drawn scale: each colour of
    // lines and labels with the colour under it and the labels' pixel size.
    Q_PROPERTY(QVariantList drawnStrokes READ drawnStrokes)
public:
    // NearRange: the outdoor axis ends at -20; WideRange: at -60;
    // OpenEnd: the curve does not reach the maximum before -60.
    enum State { NearRange, WideRange, OpenEnd };
    Q_ENUM(State)

    // Pixels left of the flow axis (labels), below the outdoor axis, and
    // kept free above and right of the plot.
    static constexpr int LeftMargin = 95;
    static constexpr int BottomMargin = 15;
    static constexpr int PlotInset = 30;

    explicit HeatingCurve(QQuickItem *parent = nullptr);
    ~HeatingCurve() override;

    void paint(QPainter *painter) override;

    double maxTemp() const { return m_maxTemp; }
    double minTemp() const { return m_minTemp; }
    double slope() const { return m_slope; }
    int readTemp() const { return m_readTemp; }
    int minDisplayOutsideTemp() const { return m_state == NearRange ? -20 : -60; }
    bool highlightMaxTemp() const { return m_highlightMaxTemp; }
    bool highlightMinTemp() const { return m_highlightMinTemp; }
    bool highlightSlope() const { return m_highlightSlope; }
    bool highlightReading() const { return m_highlightReading; }
    bool selected() const { return m_selected; }
    QColor lineColor() const { return m_lineColor; }
    QColor axisColor() const { return m_axisColor; }
    QColor highlightColor() const { return m_highlightColor; }
    QColor backgroundColor() const { return m_backgroundColor; }
    QColor selectedColor() const { return m_selectedColor; }
    int fontSize() const { return m_fontSize; }
    // {"color", "background", "pixelSize" (labels only)} of the axes and
    // their labels, the curve and its guide lines, each legend label and
    // the reading, as the next paint draws them.
    QVariantList drawnStrokes() const;

    // 0 ... 100.
    void setMaxTemp(double value);
    void setMinTemp(double value);
    // A negative slope is 0.
    void setSlope(double value);
    void setReadTemp(int value);
    void setHighlightMaxTemp(bool on);
    void setHighlightMinTemp(bool on);
    void setHighlightSlope(bool on);
    // These take effect at the next paint.
    void setHighlightReading(bool on) { m_highlightReading = on; }
    void setSelected(bool on);
    void setLineColor(const QColor &colour) { m_lineColor = colour; }
    void setAxisColor(const QColor &colour) { m_axisColor = colour; }
    void setHighlightColor(const QColor &colour) { m_highlightColor = colour; }
    void setBackgroundColor(const QColor &colour) { m_backgroundColor = colour; }
    void setSelectedColor(const QColor &colour) { m_selectedColor = colour; }
    // Stores 0.7 of the size, truncated: the labels' pixel size.
    void setFontSize(int size) { m_fontSize = int(size * 0.7); }

    // The drawing state of the last paint (or of updateCurrentState).
    State state() const { return m_state; }
    // Classifies the curve by its break temperature; a slope that is not a
    // number keeps the state and logs an error.
    void updateCurrentState();

    // The curve's offset for a base above 15 (else 0).
    double baseOffset() const;
    double flowTemperatureAt(double outdoor) const;
    // The flow temperature at 20 outside: the base when above 15, else 20.
    double startTemperature() const;
    // The outdoor temperature at which the curve reaches the maximum, not
    // limited (may be infinite or not a number).
    double breakTemperature() const;

    QPoint origin() const;
    int plotWidth() const;
    int plotHeight() const;
    QPoint pointForOutdoorTemperature(double outdoor) const;
    QPoint pointForFlowTemperature(double flow) const;
    QPoint curveStart() const;
    QPoint curveEnd() const;
    QPoint readingPoint() const;

    QString endLabelText() const;
    // Whether the origin's "20 °C" fits left of the end label (font `metrics`,
    // labels of pixel size `fontPixels`).
    bool showsOriginLabel(const QFontMetrics &metrics, int fontPixels) const;
    QString slopeLabelText() const;
    QString baseLabelText() const;
    QString maxLabelText() const;
    QString readingLabelText() const;
    // The label rectangles for labels of pixel size `fontPixels` (the
    // prepared font) and the stored size `storedSize`: the legend's left of
    // the flow axis, each as wide as the room there and one line high, or
    // as many lines as its text takes where even the smallest size does not
    // hold it on one (the value and its unit stay together on the last);
    // BASE goes under MAX when the two would overlap.
    QRect slopeLabelRect(int fontPixels) const;
    QRect maxLabelRect(int fontPixels) const;
    QRect baseLabelRect(int fontPixels, int storedSize) const;
    QRect readingLabelRect(int storedSize) const;
    // `font`, made smaller until `text` fits on one line of `width` pixels,
    // but not below 12 pixels (the smallest text of the screens): a legend
    // label shows its value beside its name in every language.
    static QFont fittedFont(const QFont &font, const QString &text, int width);

private:
    void drawBackground(QPainter *painter);
    void drawTexts(QPainter *painter);
    void drawAxisLabels(QPainter *painter);
    void drawLegend(QPainter *painter);
    void drawAxes(QPainter *painter);
    void drawGuideLines(QPainter *painter);
    void drawCurve(QPainter *painter);
    void drawReading(QPainter *painter);
    // The break point's x: at most 20 outside.
    int breakX() const;
    // The height a legend label's text takes beyond one line, at its
    // fitted size from `fontPixels`.
    int legendExtraHeight(const QString &text, int fontPixels) const;
    QColor fillColour() const { return m_selected ? m_selectedColor : m_highlightColor; }

    double m_maxTemp = 0.0;
    double m_minTemp = 0.0;
    double m_slope = 1.316;
    int m_readTemp = 0;
    bool m_highlightMaxTemp = false;
    bool m_highlightMinTemp = false;
    bool m_highlightSlope = false;
    bool m_highlightReading = false;
    bool m_selected = false;
    QColor m_lineColor = Qt::white;
    QColor m_axisColor = Qt::white;
    QColor m_highlightColor = Qt::white;
    QColor m_backgroundColor = Qt::white;
    QColor m_selectedColor;
    int m_fontSize = 0;
    State m_state = NearRange;
    QFont m_labelFont;
    bool m_labelFontReady = false;
};

// Registers HeatingCurve as QML module "HeatingCurve" 1.0.
void registerHeatingCurveType();
