/*
 * Checks the painted gauge items two ways: as plain geometry and as pixels. Static helpers such as
 * ticks, rangeArcs, valueArc and corners are compared with numbers worked out by hand. Each item
 * is also painted into a transparent image through painted(), and that image is sampled at the
 * points onCircle computes. initTestCase must run before anything else, because create() and
 * registeredModules rely on the home-screen and application QML types it registers. create()
 * builds QML documents on the shared viewer engine, so the Gauge component and its dial and needle
 * children are checked through their properties and object names.
 */
#include "app/qtquick1applicationviewer.h"
#include "app/vx7application.h"
#include "home/createhomescreen.h"
#include "home/genericgaugetemplate.h"
#include "home/tickedmetergaugetemplate.h"
#include "home/triangle.h"
#include "testmain.h"

#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtMath>
#include <QtTest>

#include <memory>
#include <optional>

namespace {

// The item painted on a clear picture of its size.
QImage painted(QQuickPaintedItem &item, int width, int height)
{
    // The size is set before painting so the item draws into bounds that match the image pixel for
    // pixel.
    item.setSize(QSizeF(width, height));
    // The image is premultiplied ARGB filled with transparent, so any pixel the item leaves
    // untouched reads back with alpha 0, which the callers test for.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    item.paint(&painter);
    // The painter is ended before the image is returned, so the painting is finished when the
    // caller reads pixels.
    painter.end();
    return image;
}

// Whether a pixel within one of (x, y) has the colour: the middle of a wide
// stroke has it exactly, its antialiased edges do not.
bool colourNear(const QImage &image, QPoint at, const QColor &colour)
{
    // Scans the 3×3 block around the point, because onCircle rounds to whole pixels and the exact
    // point can lie up to half a pixel away from the one asked for.
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint p = at + QPoint(dx, dy);
            // Neighbours outside the image are skipped, so a point on the border never reads out
            // of range.
            if (image.rect().contains(p) && image.pixelColor(p) == colour)
                return true;
        }
    }
    return false;
}

// Whether a pixel within one of (x, y) is drawn at all: a thin antialiased
// line may only touch the pixel its exact point falls in.
bool drawnNear(const QImage &image, QPoint at)
{
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint p = at + QPoint(dx, dy);
            if (image.rect().contains(p) && image.pixelColor(p).alpha() > 0)
                return true;
        }
    }
    return false;
}

// The point at the distance from the centre, turned clockwise on the screen
// from three o'clock.
QPoint onCircle(QPointF centre, double radius, double degreesClockwise)
{
    // Screen y grows downward, so a positive angle put through cos and sin turns clockwise: 90
    // degrees gives the point straight below the centre.
    const double angle = qDegreesToRadians(degreesClockwise);
    // qRound picks the nearest pixel: centre (99.5, 99.5), radius 70 and 0 degrees give (169.5,
    // 99.5), which rounds to (170, 100).
    return QPoint(qRound(centre.x() + radius * qCos(angle)), qRound(centre.y() + radius * qSin(angle)));
}

} // namespace

// Lets std::optional<GaugeArc> be held in a QVariant, which QTest::addColumn and QFETCH need in
// valueArc.
Q_DECLARE_METATYPE(std::optional<GaugeArc>)

// The painted dial, ring and triangle: their geometry as plain numbers, their
// setters' rules, pixels of their paintings, the QML components Gauge and
// Needle, and their registration as QML modules.
class TestPaintedGauges : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void ticks_data();
    void ticks();
    void tickedSetterRules();
    void tickedPainting();
    void valueArc_data();
    void valueArc();
    void ringPainting_data();
    void ringPainting();
    void triangle();
    void gaugeComponent_data();
    void gaugeComponent();
    void registeredModules();

private:
    std::unique_ptr<QQuickItem> create(const QByteArray &qml);
};

// Runs once before every case; create() and registeredModules need the types and modules
// registered here.
void TestPaintedGauges::initTestCase()
{
    registerHomeScreen();
    VX7Application::registerQmlTypes();
}

std::unique_ptr<QQuickItem> TestPaintedGauges::create(const QByteArray &qml)
{
    // Uses the application viewer's engine, so documents see the imports and types registered in
    // initTestCase.
    QQmlComponent component(QtQuick1ApplicationViewer::instance()->engine());
    // The qrc:/qml/ URL is the base that relative imports resolve against, which is how the
    // "Modules" import in gaugeComponent finds Gauge.
    component.setData(qml, QUrl(QStringLiteral("qrc:/qml/TestItem.qml")));
    std::unique_ptr<QObject> object(component.create());
    // On failure the component's errors are logged and a null item comes back, which each caller
    // catches with QVERIFY.
    if (!object)
        qWarning("%s", qPrintable(component.errorString()));
    return std::unique_ptr<QQuickItem>(qobject_cast<QQuickItem *>(object.release()));
}

void TestPaintedGauges::ticks_data()
{
    QTest::addColumn<int>("maxValue");
    QTest::addColumn<int>("numberTicks");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("longTicks");
    QTest::addColumn<QList<int>>("mediumTicks");
    // The count is maxValue × numberTicks + 1, so 4 × 10 + 1 = 41. Every numberTicks-th tick is
    // long, and with ten a unit the halfway ticks 5, 15, 25 and 35 are medium.
    QTest::newRow("0 to 4, ten a unit") << 4 << 10 << 41 << QList<int>{0, 10, 20, 30, 40} << QList<int>{5, 15, 25, 35};
    QTest::newRow("one a unit: all long") << 6 << 1 << 7 << QList<int>{0, 1, 2, 3, 4, 5, 6} << QList<int>();
    QTest::newRow("three a unit: the rest medium") << 2 << 3 << 7 << QList<int>{0, 3, 6} << QList<int>{1, 2, 4, 5};
    // A maximum of 0 still keeps the single tick at 0; a negative maximum has no ticks.
    QTest::newRow("maximum 0") << 0 << 10 << 1 << QList<int>{0} << QList<int>();
    QTest::newRow("negative maximum") << -1 << 5 << 0 << QList<int>() << QList<int>();
}

void TestPaintedGauges::ticks()
{
    QFETCH(int, maxValue);
    QFETCH(int, numberTicks);
    QFETCH(int, count);
    QFETCH(QList<int>, longTicks);
    QFETCH(QList<int>, mediumTicks);
    // Degrees per unit of value; the same number is fed to the static function and to the dial's
    // setter below.
    const double ratio = 67.5;
    const QVector<TickedMeterGaugeTemplate::Tick> ticks = TickedMeterGaugeTemplate::ticks(maxValue, numberTicks, ratio);
    QCOMPARE(ticks.size(), count);
    for (int i = 0; i < ticks.size(); ++i) {
        // Expected lengths are 15 for long ticks, 10 for medium ones and 6 for the rest.
        const int expected = longTicks.contains(i) ? 15 : mediumTicks.contains(i) ? 10 : 6;
        QCOMPARE(ticks.at(i).length, expected);
        // Each tick advances ratio / numberTicks degrees from 135: with 67.5 and 10, tick 10 sits
        // at 135 + 6.75 × 10 = 202.5.
        QCOMPARE(ticks.at(i).angle, 135.0 + i * ratio / numberTicks);
    }
    // The dial's ticks span maxValue x ratio degrees.
    if (count > 0)
        QCOMPARE(ticks.last().angle - ticks.first().angle, maxValue * ratio);

    // Sets the same numbers through the setters; initGaugeData builds tickMarks from the
    // properties, so its count must agree with the static ticks().
    TickedMeterGaugeTemplate dial;
    dial.setMaxValue(maxValue);
    dial.setNumberTicks(numberTicks);
    dial.setRatio(ratio);
    dial.initGaugeData();
    QCOMPARE(dial.tickMarks().size(), count);
}

void TestPaintedGauges::tickedSetterRules()
{
    TickedMeterGaugeTemplate dial;
    // Defaults: maximum 6, one tick a unit, ratio 1, black, and no alarm colour at all.
    QCOMPARE(dial.maxValue(), 6);
    QCOMPARE(dial.numberTicks(), 1);
    QCOMPARE(dial.ratio(), 1.0);
    QCOMPARE(dial.color(), QColor(Qt::black));
    QVERIFY(!dial.alarmRangeColor().isValid());

    QSignalSpy ticksChanged(&dial, &TickedMeterGaugeTemplate::numberTicksChanged);
    // 0 is raised to the lowest allowed value, 1, which the property already holds, so no signal
    // is emitted.
    dial.setNumberTicks(0);
    QCOMPARE(dial.numberTicks(), 1);
    QCOMPARE(ticksChanged.size(), 0);
    // Values are held within 1 to 10; the two real changes, 1→10 and 10→1, are the two signals
    // counted.
    dial.setNumberTicks(25);
    QCOMPARE(dial.numberTicks(), 10);
    dial.setNumberTicks(-3);
    QCOMPARE(dial.numberTicks(), 1);
    QCOMPARE(ticksChanged.size(), 2);

    // A nominal value above the maximum stops at the maximum, and says so.
    QSignalSpy nominalChanged(&dial, &TickedMeterGaugeTemplate::operatingRangeNominalValueChanged);
    dial.setOperatingRangeNominalValue(7.5);
    QCOMPARE(dial.operatingRangeNominalValue(), 6.0);
    QCOMPARE(nominalChanged.size(), 1);
    QCOMPARE(nominalChanged.first().first().toDouble(), 6.0);

    // A lower maximum takes the nominal value down with it.
    dial.setMaxValue(4);
    QCOMPARE(dial.operatingRangeNominalValue(), 4.0);
    QCOMPARE(nominalChanged.last().first().toDouble(), 4.0);

    // A maximum below the minimum sends the minimum to 0.
    QSignalSpy minChanged(&dial, &TickedMeterGaugeTemplate::minValueChanged);
    QSignalSpy maxChanged(&dial, &TickedMeterGaugeTemplate::maxValueChanged);
    // setMinValue(3) emits once. A maximum of 2 below it then drops the minimum to 0 and emits a
    // second time. The maximum changes once, and setting the same maximum again emits nothing.
    dial.setMinValue(3);
    dial.setMaxValue(2);
    QCOMPARE(dial.minValue(), 0);
    QCOMPARE(dial.maxValue(), 2);
    QCOMPARE(minChanged.size(), 2);
    QCOMPARE(maxChanged.size(), 1);
    dial.setMaxValue(2);
    QCOMPARE(maxChanged.size(), 1);

    QSignalSpy colourChanged(&dial, &TickedMeterGaugeTemplate::alarmRangeColorChanged);
    // Setting the same colour a second time emits no signal.
    dial.setAlarmRangeColor(Qt::red);
    dial.setAlarmRangeColor(Qt::red);
    QCOMPARE(colourChanged.size(), 1);
}

void TestPaintedGauges::tickedPainting()
{
    TickedMeterGaugeTemplate dial;
    dial.setMaxValue(4);
    dial.setNumberTicks(10);
    dial.setRatio(67.5);
    dial.setOperatingRangeMinValue(1.0);
    dial.setOperatingRangeNominalValue(2.0);
    dial.setOperatingRangeMaxValue(3.0);
    dial.setOperationalRangeColor(Qt::green);
    dial.setAboveNominalValueColor(QColor(255, 165, 0));
    dial.setAlarmRangeColor(Qt::red);

    // The dial sits 30 pixels in from each side, so a 200-pixel item leaves a 140-pixel square and
    // a radius of 70.
    const QRect dialArea = TickedMeterGaugeTemplate::dialArea(QRect(0, 0, 200, 200));
    QCOMPARE(dialArea, QRect(30, 30, 140, 140));
    const TickedMeterGaugeTemplate::RangeArcs arcs = dial.rangeArcs();
    // From the start of the dial at lower left, clockwise: the alarm range to
    // the operating minimum, then the operational range (from half a tick
    // step back) to the nominal value.
    QCOMPARE(arcs.lowerAlarm, (GaugeArc{-135 * 16, -67 * 16}));
    QCOMPARE(arcs.operational, (GaugeArc{-205 * 16, -63 * 16}));
    QCOMPARE(arcs.aboveNominal, (GaugeArc{-271 * 16, -63 * 16}));
    QCOMPARE(arcs.upperAlarm, (GaugeArc{-337 * 16, -67 * 16}));

    const QImage image = painted(dial, 200, 200);
    // The rectangle's centre (100, 100) is a pixel boundary; subtracting half a pixel moves it to
    // pixel-index terms, where pixel p has its middle at p + 0.5.
    const QPointF centre = QRectF(dialArea).center() - QPointF(0.5, 0.5);
    // The arcs lie on the dial's circle.
    QVERIFY(colourNear(image, onCircle(centre, 70, 170), Qt::red));
    QVERIFY(colourNear(image, onCircle(centre, 70, 240), Qt::green));
    QVERIFY(colourNear(image, onCircle(centre, 70, 305), QColor(255, 165, 0)));
    QVERIFY(colourNear(image, onCircle(centre, 70, 375), Qt::red));
    // Below the dial's start nothing is drawn on the circle.
    QCOMPARE(image.pixelColor(onCircle(centre, 70, 90)).alpha(), 0);
    // The long tick at 0 reaches from 55 to 66 pixels out; half a step
    // further round there is none.
    QVERIFY(drawnNear(image, onCircle(centre, 60, 135)));
    // The tick step is 67.5 / 10 = 6.75 degrees, so this angle is midway between tick 0 and tick
    // 1.
    QCOMPARE(image.pixelColor(onCircle(centre, 60, 135 + 6.75 / 2)).alpha(), 0);

    // Equal limits: no scale at all, where the operating range would have
    // filled the whole circle.
    dial.setMaxValue(0);
    // A maximum of 0 spans 0 × 2700 degrees; hasRange must be false and paint must draw nothing
    // rather than a full circle.
    dial.setRatio(2700);
    QVERIFY(!dial.hasRange());
    const QImage empty = painted(dial, 200, 200);
    // Counts every drawn pixel in the whole image, so a stray stroke anywhere fails the check.
    int drawn = 0;
    for (int y = 0; y < empty.height(); ++y) {
        for (int x = 0; x < empty.width(); ++x)
            drawn += empty.pixelColor(x, y).alpha() > 0 ? 1 : 0;
    }
    QCOMPARE(drawn, 0);
}

void TestPaintedGauges::valueArc_data()
{
    QTest::addColumn<double>("minValue");
    QTest::addColumn<double>("maxValue");
    QTest::addColumn<double>("currentValue");
    QTest::addColumn<bool>("clockwise");
    QTest::addColumn<std::optional<GaugeArc>>("arc");
    // An offset of 90 starts at twelve o'clock, because QPainter counts counter-clockwise from
    // three; clockwise spans come out negative.
    QTest::newRow("at the minimum") << 0.0 << 100.0 << 0.0 << true << std::optional<GaugeArc>(GaugeArc{90 * 16, 0});
    QTest::newRow("at the maximum") << 0.0 << 100.0 << 100.0 << true
                                    << std::optional<GaugeArc>(GaugeArc{90 * 16, -360 * 16});
    QTest::newRow("half") << 0.0 << 100.0 << 50.0 << true << std::optional<GaugeArc>(GaugeArc{90 * 16, -180 * 16});
    // 33.3 of 100 over 360 degrees is 119.88, truncated to 119 before scaling by 16.
    QTest::newRow("truncated") << 0.0 << 100.0 << 33.3 << true << std::optional<GaugeArc>(GaugeArc{90 * 16, -119 * 16});
    // 15 is halfway from 10 to 20, so the span is 180 degrees, positive because it runs
    // counter-clockwise.
    QTest::newRow("counter-clockwise") << 10.0 << 20.0 << 15.0 << false
                                       << std::optional<GaugeArc>(GaugeArc{90 * 16, 180 * 16});
    // Equal limits give no arc at all, as an empty optional.
    QTest::newRow("equal limits: none") << 20.0 << 20.0 << 20.0 << true << std::optional<GaugeArc>();
}

void TestPaintedGauges::valueArc()
{
    QFETCH(double, minValue);
    QFETCH(double, maxValue);
    QFETCH(double, currentValue);
    QFETCH(bool, clockwise);
    QFETCH(std::optional<GaugeArc>, arc);
    const std::optional<GaugeArc> value =
        GenericGaugeTemplate::valueArc(minValue, maxValue, currentValue, 90.0, 360.0, clockwise);
    // Presence is compared first, so *value is only read when both sides hold an arc.
    QCOMPARE(value.has_value(), arc.has_value());
    if (arc)
        QCOMPARE(*value, *arc);
    // At the maximum the value arc is the background arc.
    if (currentValue == maxValue && arc)
        QCOMPARE(*value, GenericGaugeTemplate::backgroundArc(90.0, 360.0, clockwise));
    // Fractional degrees are dropped before scaling: 90.9 becomes 90 × 16 = 1440, not the 1454
    // that truncating 90.9 × 16 would give.
    QCOMPARE(GenericGaugeTemplate::backgroundArc(90.9, 360.7, true), (GaugeArc{90 * 16, -360 * 16}));
}

void TestPaintedGauges::ringPainting_data()
{
    QTest::addColumn<double>("maxValue");
    QTest::addColumn<double>("currentValue");
    QTest::addColumn<bool>("valueAtThree");
    QTest::addColumn<bool>("valueAtNine");
    QTest::newRow("empty") << 100.0 << 0.0 << false << false;
    // Clockwise from twelve, half the circle passes three o'clock and ends at six, short of nine.
    QTest::newRow("half: the right half") << 100.0 << 50.0 << true << false;
    QTest::newRow("full") << 100.0 << 100.0 << true << true;
    QTest::newRow("equal limits: no value arc") << 0.0 << 0.0 << false << false;
}

void TestPaintedGauges::ringPainting()
{
    QFETCH(double, maxValue);
    QFETCH(double, currentValue);
    QFETCH(bool, valueAtThree);
    QFETCH(bool, valueAtNine);
    GenericGaugeTemplate ring;
    ring.setMinValue(0.0);
    ring.setMaxValue(maxValue);
    ring.setCurrentValue(currentValue);
    // Starts at twelve o'clock and sweeps the full circle clockwise, as in valueArc's rows.
    ring.setRotationalOffset(90.0);
    ring.setRotationalSpan(360.0);
    ring.setClockwiseDirection(true);
    ring.setStrokeBackgroundColor(QColor(211, 211, 211));
    ring.setStrokeBackgroundThickness(6);
    ring.setStrokeForegroundColor(Qt::red);
    ring.setStrokeForegroundThickness(6);

    const QImage image = painted(ring, 100, 100);
    // On the middle row, 2 pixels from the right edge and 1 from the left, both on the 6-pixel
    // strokes near the rim of the 100-pixel ring.
    const QPoint three(98, 50);
    const QPoint nine(1, 50);
    QCOMPARE(colourNear(image, three, Qt::red), valueAtThree);
    QCOMPARE(colourNear(image, nine, Qt::red), valueAtNine);
    // The background arc shows wherever the value arc does not.
    if (!valueAtNine)
        QVERIFY(colourNear(image, nine, QColor(211, 211, 211)));
}

void TestPaintedGauges::triangle()
{
    // The corners run bottom-left, apex at the middle of the top edge, then bottom-right.
    QCOMPARE(Triangle::corners(QRect(0, 0, 30, 34)), QPolygonF({QPointF(0, 34), QPointF(15, 0), QPointF(30, 34)}));
    // The apex stands at an integer half of the width.
    QCOMPARE(Triangle::corners(QRect(0, 0, 31, 20)).at(1), QPointF(15, 0));

    Triangle mark;
    QCOMPARE(mark.color(), QColor(QStringLiteral("#FFFFFF")));
    QSignalSpy colourChanged(&mark, &Triangle::colorChanged);
    mark.setColor(QColor(QStringLiteral("#FFC800")));
    mark.setColor(QColor(QStringLiteral("#FFC800")));
    QCOMPARE(colourChanged.size(), 1);

    // The samples inside the filled triangle are exactly yellow; the two top corners lie outside
    // the sloping sides and stay transparent.
    const QImage image = painted(mark, 30, 34);
    const QColor yellow(QStringLiteral("#FFC800"));
    QCOMPARE(image.pixelColor(15, 20), yellow);
    QCOMPARE(image.pixelColor(15, 32), yellow);
    QCOMPARE(image.pixelColor(2, 2).alpha(), 0);
    QCOMPARE(image.pixelColor(27, 2).alpha(), 0);
}

void TestPaintedGauges::gaugeComponent_data()
{
    QTest::addColumn<int>("maxValue");
    QTest::addColumn<double>("currentValue");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<double>("needleRotation");
    // The rows fit a needle at 45 + value × ratio, held within 0 to 360: 45 + 2 × 67.5 = 180, 45 +
    // 4 × 67.5 = 315, 45 + 9 × 67.5 = 652.5 → 360, and 45 − 67.5 → 0.
    QTest::newRow("0 to 4") << 4 << 2.0 << 67.5 << 180.0;
    QTest::newRow("at the maximum") << 4 << 4.0 << 67.5 << 315.0;
    QTest::newRow("far above: stops at 360") << 4 << 9.0 << 67.5 << 360.0;
    QTest::newRow("below: stops at 0") << 4 << -1.0 << 67.5 << 0.0;
    // With a maximum of 0 the ratio is 2700 and the needle stays at 45 whatever the value.
    QTest::newRow("equal limits") << 0 << 0.0 << 2700.0 << 45.0;
    QTest::newRow("equal limits: the needle rests at the start") << 0 << 0.6 << 2700.0 << 45.0;
}

void TestPaintedGauges::gaugeComponent()
{
    QFETCH(int, maxValue);
    QFETCH(double, currentValue);
    QFETCH(double, ratio);
    QFETCH(double, needleRotation);
    std::unique_ptr<QQuickItem> gauge = create(QByteArrayLiteral("import QtQuick 2.5\n"
                                                                 "import \"Modules\"\n"
                                                                 "Gauge { width: 155; numberTicks: 10\n"
                                                                 "        operatingRangeMinValue: 1\n"
                                                                 "        operatingRangeNominalValue: 2\n"
                                                                 "        operatingRangeMaxValue: 3 }"));
    QVERIFY(gauge);
    gauge->setProperty("maxValue", maxValue);
    gauge->setProperty("currentValue", currentValue);
    // The ratio follows the maxValue set after creation.
    QCOMPARE(gauge->property("ratio").toDouble(), ratio);
    QCOMPARE(gauge->property("needleRotation").toDouble(), needleRotation);
    // The circle's empty bottom is cut off.
    QVERIFY(qAbs(gauge->height() - (155 - 77.5 * (1 - qCos(M_PI / 4)))) < 0.001);

    auto *dial = gauge->findChild<TickedMeterGaugeTemplate *>(QStringLiteral("dial"));
    QVERIFY(dial);
    QCOMPARE(dial->ratio(), ratio);
    QCOMPARE(dial->numberTicks(), 10);
    QCOMPARE(dial->size(), QSizeF(155, 155));
    QCOMPARE(dial->operationalRangeColor(), QColor(QStringLiteral("green")));
    QCOMPARE(dial->alarmRangeColor(), QColor(QStringLiteral("red")));
    // Built when the component was completed.
    QCOMPARE(dial->tickMarks().size(), 61);

    auto *needle = gauge->findChild<QQuickItem *>(QStringLiteral("needle"));
    QVERIFY(needle);
    // Without a scale it would point at nothing: it is not drawn.
    QCOMPARE(needle->isVisible(), maxValue > 0);
    // 155 × 0.85 = 131.75.
    QCOMPARE(needle->width(), 155 * 0.85);
    QCOMPARE(needle->property("length").toInt(), 62);
    QCOMPARE(needle->property("middleColor").value<QColor>(), dial->backgroundColor());
    auto *bar = needle->findChild<QQuickItem *>(QStringLiteral("needleBar"));
    QCOMPARE(bar->height(), 52.0);
    // The bar's bottom sits 10 pixels above the needle's bottom.
    QCOMPARE(bar->y() + bar->height(), needle->height() - 10);
}

void TestPaintedGauges::registeredModules()
{
    // Each type is imported as its own module at version 1.0 and instantiated from a document that
    // is just "Type {}".
    for (const char *type : {"TickedMeterGaugeTemplate", "GenericGaugeTemplate", "Triangle"}) {
        const QByteArray qml = QByteArray("import ") + type + " 1.0\n" + type + " {}";
        std::unique_ptr<QQuickItem> item = create(qml);
        QVERIFY2(item, type);
        // The document's own type derives from the registered class.
        QVERIFY2(item->inherits(type), item->metaObject()->className());
        // Without ItemHasContents the scene graph never asks the item to paint.
        QVERIFY(item->flags() & QQuickItem::ItemHasContents);
    }
    // A pointer type named CascadeProducerInstance* must be known to the meta-type system once
    // initTestCase's registrations have run.
    QVERIFY(QMetaType::type("CascadeProducerInstance*") != QMetaType::UnknownType);
}

TAVRINO_TEST_MAIN(TestPaintedGauges)
#include "tst_paintedgauges.moc"
