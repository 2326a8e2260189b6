/*
 * Tests the HeatingCurve item under Qt Test. Each slot builds an item of the page's 360 by 220
 * size and sets maximum, base and slope. It then calls updateCurrentState or paints into an image
 * before checking the derived state, label texts, label rectangles or pixels. Log output is
 * captured to check the error for a NaN slope. The translation slot registers a compiled resource
 * and a translator around one paint, then removes both so later slots see the untranslated keys
 * again.
 */
#include "editors/heatingcurve.h"
#include "logcapture.h"
#include "testmain.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QResource>
#include <QTranslator>
#include <QtTest>

#include <limits>

namespace {

// A no-break space before the degree sign keeps the unit on the same line as its value. Every
// expected temperature label ends with it.
const QString Degrees = QStringLiteral("\u00a0\u00b0C");

// A graph of the page's size, at the origin of its parent.
struct Graph
{
    // The size must match the image made in paint, so that item coordinates map one to one onto
    // image pixels.
    Graph(double maxTemp, double minTemp, double slope)
    {
        item.setSize(QSizeF(360, 220));
        item.setMaxTemp(maxTemp);
        item.setMinTemp(minTemp);
        item.setSlope(slope);
    }
    // Paints into an image of the item's size; the image is kept.
    void paint()
    {
        // The magenta fill marks any pixel the item leaves unpainted, since no test uses that
        // colour for the background, axes or lines.
        image = QImage(360, 220, QImage::Format_RGB32);
        image.fill(Qt::magenta);
        QPainter painter(&image);
        item.paint(&painter);
    }
    HeatingCurve item;
    QImage image;
};

// Whether the pixel or one next to it has the colour (lines are not
// anti-aliased, but a slanted one may pass a pixel off).
bool near(const QImage &image, const QPoint &point, const QColor &colour)
{
    // Checks the 3 by 3 block around the point, so the point should lie at least one pixel inside
    // the image.
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            if (image.pixelColor(point + QPoint(dx, dy)) == colour)
                return true;
        }
    }
    return false;
}

} // namespace

class TestHeatingCurve : public QObject
{
    Q_OBJECT
private slots:
    void defaults();
    void states_data();
    void states();
    void slopeNotANumberKeepsState();
    void setterLimits();
    void labels_data();
    void labels();
    void readingStopsAtNearEnd();
    void baseLabelGoesUnderClosedMax();
    void originLabelLeftOutNearEndLabel();
    void legendLabelShrinksToItsWidth();
    void baseLabelKeepsItsUnit_data();
    void baseLabelKeepsItsUnit();
    void paintsCurveAndGuideLines();
};

// No size-independent setters are called, so these are the item's own starting values. The base
// label is the untranslated key because no translator is installed here.
void TestHeatingCurve::defaults()
{
    HeatingCurve item;
    item.setSize(QSizeF(360, 220));
    QCOMPARE(item.slope(), 1.316);
    QCOMPARE(item.maxTemp(), 0.0);
    QVERIFY(item.flags() & QQuickItem::ItemHasContents);
    QVERIFY(!item.selectedColor().isValid());
    QCOMPARE(item.lineColor(), QColor(Qt::white));
    // The state is only read after updateCurrentState or a paint has run.
    item.updateCurrentState();
    QCOMPARE(item.state(), HeatingCurve::WideRange);
    // The curve ends on the flow axis at 0.
    QCOMPARE(item.curveEnd(), item.origin());
    QCOMPARE(item.baseLabelText(), QStringLiteral("BASEOFF"));
}

void TestHeatingCurve::states_data()
{
    QTest::addColumn<double>("maxTemp");
    QTest::addColumn<double>("minTemp");
    QTest::addColumn<double>("slope");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("minDisplay");

    // Row names give the outside temperature where the curve reaches the maximum. The expected
    // states show that a break at exactly 20 or above, or below -24.4, is WideRange, while -20 and
    // 19.9 are NearRange. Only NearRange narrows the displayed minimum to -20; every other case
    // shows -60.
    QTest::newRow("break at -20") << 60.0 << 0.0 << 1.0 << int(HeatingCurve::NearRange) << -20;
    QTest::newRow("break at -24.4") << 60.0 << 0.0 << 0.9 << int(HeatingCurve::WideRange) << -60;
    QTest::newRow("break at -120") << 90.0 << 0.0 << 0.5 << int(HeatingCurve::OpenEnd) << -60;
    QTest::newRow("break exactly 20") << 20.0 << 0.0 << 1.0 << int(HeatingCurve::WideRange) << -60;
    QTest::newRow("break at 19.9") << 20.1 << 0.0 << 1.0 << int(HeatingCurve::NearRange) << -20;
    QTest::newRow("break above 20") << 10.0 << 0.0 << 1.0 << int(HeatingCurve::WideRange) << -60;
    QTest::newRow("base shifts the break") << 60.0 << 30.0 << 1.0 << int(HeatingCurve::NearRange) << -20;
    // With slope 0 the curve is flat. A maximum of 20 or more gives OpenEnd and a lower one gives
    // WideRange.
    QTest::newRow("flat above the maximum") << 30.0 << 0.0 << 0.0 << int(HeatingCurve::OpenEnd) << -60;
    QTest::newRow("flat below the maximum") << 10.0 << 0.0 << 0.0 << int(HeatingCurve::WideRange) << -60;
    QTest::newRow("flat at the maximum") << 20.0 << 0.0 << 0.0 << int(HeatingCurve::OpenEnd) << -60;
    // A slope of 1e-300 puts the break far below the int range, and the expected state is still
    // OpenEnd.
    QTest::newRow("break far below int") << 100.0 << 0.0 << 1e-300 << int(HeatingCurve::OpenEnd) << -60;
}

void TestHeatingCurve::states()
{
    QFETCH(double, maxTemp);
    QFETCH(double, minTemp);
    QFETCH(double, slope);
    QFETCH(int, state);
    QFETCH(int, minDisplay);

    Graph graph(maxTemp, minTemp, slope);
    graph.paint();
    QCOMPARE(int(graph.item.state()), state);
    QCOMPARE(graph.item.minDisplayOutsideTemp(), minDisplay);
    // Reads the same value through the Qt property system, so the property must be registered and
    // return what the getter returns.
    QCOMPARE(graph.item.property("minDisplayOutsideTemp").toInt(), minDisplay);
}

void TestHeatingCurve::slopeNotANumberKeepsState()
{
    // The first paint sets NearRange, so the later check can tell a kept state from a freshly
    // derived one.
    Graph graph(60, 0, 1.0);
    graph.paint();
    QCOMPARE(graph.item.state(), HeatingCurve::NearRange);

    // The capture must exist before the NaN paint so that the error message lands in it.
    LogCapture log;
    graph.item.setMaxTemp(70.6);
    graph.item.setMinTemp(30.2);
    graph.item.setSlope(std::numeric_limits<double>::quiet_NaN());
    graph.paint();
    QCOMPARE(graph.item.state(), HeatingCurve::NearRange);
    // The expected message prints maximum and base as whole numbers (70.6 as 70, 30.2 as 30) and
    // the slope as nan. Exactly one such line must appear, at ERROR level.
    const QStringList lines =
        log.linesContaining(QStringLiteral("Unhandled case for drwawing heating curve. Max: 70, Base: 30, Slope: nan"));
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().contains(QStringLiteral("ERROR")), qPrintable(lines.first()));
}

void TestHeatingCurve::setterLimits()
{
    HeatingCurve item;
    // Each setter clamps its input: the maximum to at most 100, the base to at least 0 and the
    // slope to at least 0.
    item.setMaxTemp(120);
    QCOMPARE(item.maxTemp(), 100.0);
    item.setMinTemp(-5);
    QCOMPARE(item.minTemp(), 0.0);
    item.setSlope(-1.5);
    QCOMPARE(item.slope(), 0.0);
    // Through the property, a font size of 25 is capped to 17.
    item.setProperty("fontSize", 25);
    QCOMPARE(item.property("fontSize").toInt(), 17);
}

void TestHeatingCurve::labels_data()
{
    QTest::addColumn<double>("maxTemp");
    QTest::addColumn<double>("minTemp");
    QTest::addColumn<double>("slope");
    QTest::addColumn<QString>("endLabel");
    QTest::addColumn<QString>("baseLabel");
    QTest::addColumn<QString>("maxLabel");
    QTest::addColumn<QString>("slopeLabel");

    // The maximum label drops a trailing .0 (90, 60.5), while the slope label always keeps one
    // decimal (SLOPE1.0). A base of 15 reads as off and 15.5 shows its value.
    QTest::newRow("open end") << 90.0 << 0.0 << 0.5 << "-60" + Degrees << "BASEOFF"
                              << "HEATING_CURVE_MAX90" + Degrees << "SLOPE0.5";
    QTest::newRow("base 15 is off") << 60.0 << 15.0 << 0.9 << "-24" + Degrees << "BASEOFF"
                                    << "HEATING_CURVE_MAX60" + Degrees << "SLOPE0.9";
    QTest::newRow("base 15.5") << 60.5 << 15.5 << 1.0 << "-25" + Degrees << "BASE15.5" + Degrees
                               << "HEATING_CURVE_MAX60.5" + Degrees << "SLOPE1.0";
    QTest::newRow("break above 20") << 10.0 << 0.0 << 1.0 << "20" + Degrees << "BASEOFF"
                                    << "HEATING_CURVE_MAX10" + Degrees << "SLOPE1.0";
}

void TestHeatingCurve::labels()
{
    QFETCH(double, maxTemp);
    QFETCH(double, minTemp);
    QFETCH(double, slope);

    Graph graph(maxTemp, minTemp, slope);
    // updateCurrentState alone, without painting, is enough for the label texts.
    graph.item.updateCurrentState();
    QTEST(graph.item.endLabelText(), "endLabel");
    QTEST(graph.item.baseLabelText(), "baseLabel");
    QTEST(graph.item.maxLabelText(), "maxLabel");
    QTEST(graph.item.slopeLabelText(), "slopeLabel");
    // The start temperature is the base only above 15. Otherwise it is 20, so 15 itself gives 20.
    QCOMPARE(graph.item.startTemperature(), minTemp > 15 ? minTemp : 20.0);
}

void TestHeatingCurve::readingStopsAtNearEnd()
{
    Graph graph(60, 0, 1.0);
    // In NearRange a reading of -30 is clamped to -20, the lower end of the displayed range.
    graph.item.setReadTemp(-30);
    graph.paint();
    QCOMPARE(graph.item.readTemp(), -20);
    QCOMPARE(graph.item.readingLabelText(), "60" + Degrees + "; -20" + Degrees);

    // In the wide range -30 stays, and the reading is the curve's value.
    Graph wide(80, 0, 1.0);
    wide.item.setReadTemp(-30);
    wide.paint();
    QCOMPARE(wide.item.readTemp(), -30);
    QCOMPARE(wide.item.readingLabelText(), "70" + Degrees + "; -30" + Degrees);
    // Right of x 175 the label stands left of the cursor.
    const QRect label = wide.item.readingLabelRect(17);
    QVERIFY(wide.item.readingPoint().x() > 175);
    QCOMPARE(label.right(), wide.item.readingPoint().x());
    QCOMPARE(label.bottom(), wide.item.readingPoint().y() - 1);
}

void TestHeatingCurve::baseLabelGoesUnderClosedMax()
{
    // With a base of 39 just under a maximum of 40, the base label moves below the maximum label
    // by one line of 17 plus 2 pixels, aligned left.
    Graph graph(40, 39, 1.0);
    graph.item.setFontSize(25);
    const QRect max = graph.item.maxLabelRect(17);
    const QRect base = graph.item.baseLabelRect(17, 17);
    QCOMPARE(base.top(), max.top() + 17 + 2);
    QCOMPARE(base.left(), max.left());
    QCOMPARE(base.height(), 18);

    // Far apart, BASE stays at its own temperature.
    Graph apart(80, 20, 1.0);
    // The apart label is centred on the curve start: 17 / 2 is 8 in integer division.
    QCOMPARE(apart.item.baseLabelRect(17, 17).top(), apart.item.curveStart().y() - 17 / 2);
}

void TestHeatingCurve::legendLabelShrinksToItsWidth()
{
    // The page's labels: 0.7 of an 18-pixel menu text, 12 pixels.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    Graph graph(80, 20, 1.0);
    // The maximum, slope and base legends share one width and end left of the origin.
    const int width = graph.item.baseLabelRect(12, 12).width();
    QCOMPARE(graph.item.maxLabelRect(12).width(), width);
    QCOMPARE(graph.item.slopeLabelRect(12).width(), width);
    QVERIFY(graph.item.baseLabelRect(12, 12).right() < graph.item.origin().x());
    // A larger label shrinks to fit...
    const QString label = QStringLiteral("Base 20") + Degrees;
    QFont large = font;
    large.setPixelSize(17);
    // fittedFont lowers the pixel size until the text fits the width.
    const QFont fitted = HeatingCurve::fittedFont(large, label, width);
    QVERIFY(fitted.pixelSize() < 17 && fitted.pixelSize() >= 12);
    QVERIFY(QFontMetrics(fitted).horizontalAdvance(label) <= width);
    // ...but never below 12 pixels, the smallest text of the screens.
    QCOMPARE(HeatingCurve::fittedFont(large, QString(40, QLatin1Char('W')), width).pixelSize(), 12);
    // A label already smaller stays as it is.
    QFont small = font;
    small.setPixelSize(10);
    // A font already below the floor is returned unchanged, not raised to 12.
    QCOMPARE(HeatingCurve::fittedFont(small, QString(40, QLatin1Char('W')), width).pixelSize(), 10);
}

void TestHeatingCurve::baseLabelKeepsItsUnit_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("lines");
    QTest::newRow("English") << "lang.en_GB" << "Base 20" << 1;
    // Too wide for the legend even at 12 pixels: the value and its unit go
    // to a second line together.
    QTest::newRow("German") << "lang.de_DE" << "Fu\u00dfpunkt 20" << 2;
}

void TestHeatingCurve::baseLabelKeepsItsUnit()
{
    QFETCH(QString, language);
    QFETCH(QString, text);
    QFETCH(int, lines);
    // The resource must be registered before the translator loads from its path. Both are undone
    // before any comparison, because a failing QCOMPARE returns early and would otherwise leave
    // them installed.
    const QString rcc = QStringLiteral(TAVRINO_BUILD_DIR "/compiled_resources/translations.rcc");
    QVERIFY(QResource::registerResource(rcc));
    QTranslator translator;
    QVERIFY(translator.load(language, QStringLiteral(":/resources/translations/")));
    QCoreApplication::installTranslator(&translator);

    // The page's labels: 0.7 of an 18-pixel menu text, 12 pixels.
    Graph graph(75, 20, 1.2);
    // The line colour equals the background, so inside the base rectangle only axis-coloured text
    // can light pixels.
    graph.item.setFontSize(18);
    graph.item.setBackgroundColor(Qt::black);
    graph.item.setAxisColor(Qt::white);
    graph.item.setLineColor(Qt::black);
    graph.paint();
    const QString drawn = graph.item.baseLabelText();
    const QRect base = graph.item.baseLabelRect(12, 12);
    QCoreApplication::removeTranslator(&translator);
    QVERIFY(QResource::unregisterResource(rcc));

    QCOMPARE(drawn, text + Degrees);
    // One line is 12 + 3 = 15 pixels high; two lines need at least 27.
    if (lines == 1)
        QCOMPARE(base.height(), 12 + 3);
    else
        QVERIFY2(base.height() >= 2 * 12 + 3, qPrintable(QString::number(base.height())));
    QVERIFY(base.bottom() < graph.item.origin().y());
    // The last line is drawn: the unit stands at its right, in the axis
    // colour, where one line alone would leave nothing.
    int lit = 0;
    // Scans the bottom 13 rows of the rectangle. More than 10 non-black pixels there shows the
    // last line, with its unit, was drawn.
    for (int y = base.bottom() - 12; y <= base.bottom(); ++y) {
        for (int x = base.left(); x <= base.right(); ++x)
            lit += graph.image.pixelColor(x, y) != QColor(Qt::black) ? 1 : 0;
    }
    QVERIFY2(lit > 10, qPrintable(QString::number(lit)));
}

void TestHeatingCurve::originLabelLeftOutNearEndLabel()
{
    // The default font is used at 17 pixels, the same height passed as the second argument.
    QFont font;
    font.setPixelSize(17);
    const QFontMetrics metrics(font);

    // Break at 20: the end label stands at the origin.
    Graph close(20, 0, 1.0);
    // Maximum 20 with slope 1 breaks at 20, so the end label lands at the origin and the origin
    // label is hidden.
    close.item.updateCurrentState();
    QVERIFY(!close.item.showsOriginLabel(metrics, 17));

    Graph far(60, 0, 1.0);
    far.item.updateCurrentState();
    QVERIFY(far.item.showsOriginLabel(metrics, 17));
    // The rule: the end label's x beyond 95 plus its own width.
    const int endX = far.item.curveEnd().x() - 17 / 2;
    QCOMPARE(far.item.showsOriginLabel(metrics, 17),
             endX > HeatingCurve::LeftMargin + metrics.horizontalAdvance(far.item.endLabelText()));
}

void TestHeatingCurve::paintsCurveAndGuideLines()
{
    // Maximum 90 with slope 0.5 breaks at -120, giving OpenEnd and a curve cut at -60.
    Graph graph(90, 0, 0.5);
    graph.item.setBackgroundColor(Qt::black);
    graph.item.setLineColor(Qt::green);
    graph.item.setAxisColor(Qt::white);
    graph.item.setFontSize(18);
    graph.paint();
    QCOMPARE(graph.item.state(), HeatingCurve::OpenEnd);

    // Background filled, axes drawn.
    QCOMPARE(graph.image.pixelColor(300, 100), QColor(Qt::black));
    const QPoint origin = graph.item.origin();
    // Fifty pixels above the origin lies on the vertical axis.
    QCOMPARE(graph.image.pixelColor(origin.x(), origin.y() - 50), QColor(Qt::white));
    // The curve ends at -60 on 60 degrees.
    const QPoint end = graph.item.curveEnd();
    QCOMPARE(end, QPoint(origin.x() + graph.item.plotWidth(), graph.item.pointForFlowTemperature(60).y()));
    // The end point sits on the frame, so the curve colour is looked for two pixels to its left.
    QVERIFY(near(graph.image, end - QPoint(2, 0), Qt::green));
    // The dotted line at 90 crosses the plot: some of its pixels, not all.
    const int atMax = graph.item.pointForFlowTemperature(90).y();
    int lit = 0;
    for (int x = origin.x() + 1; x < end.x(); ++x)
        lit += graph.image.pixelColor(x, atMax) == QColor(Qt::green) ? 1 : 0;
    QVERIFY2(lit > 20 && lit < end.x() - origin.x() - 20, qPrintable(QString::number(lit)));
}

TAVRINO_TEST_MAIN(TestHeatingCurve)
#include "tst_heatingcurve.moc"
