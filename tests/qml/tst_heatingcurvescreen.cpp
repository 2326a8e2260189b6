/*
 * Tests the heating-curve editor of one heating zone: HeatingCurveDataModel read and written over
 * a DataPointBench bus, and the "HeatingCurveScreen" page driven by button presses. setZone writes
 * the zone's limits into the fake unit and its values onto the bus. model() has the screen model
 * factory build the model for m_zone, and open() shows it and paints the graph once. writes()
 * lists what the model sent to the bus, so tests check both what the graph shows and what reached
 * the bus. The bench and the unit are rebuilt for each test, while the fixture lives for the whole
 * run.
 */
#include "app/datamodel.h"
#include "app/screenmodelfactory.h"
#include "datapointbench.h"
#include "editors/editorscreenmodels.h"
#include "editors/heatingcurve.h"
#include "editors/heatingcurvedatamodel.h"
#include "fakefunctionunit.h"
#include "pagefixture.h"
#include "rawnumbers.h"
#include "testmain.h"

#include <QImage>
#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest>

namespace {

constexpr uint16_t Slope = HeatingCurveDataModel::SlopeIndex;     // U8, gain 0.1
constexpr uint16_t MaxTemp = HeatingCurveDataModel::MaxTempIndex; // I16, gain 0.1, °C
constexpr uint16_t MinTemp = HeatingCurveDataModel::MinTempIndex; // I16, gain 0.1, °C

// One raw byte, the form the slope value takes on the bus.
QByteArray byte(int value)
{
    return QByteArray(1, char(value));
}

} // namespace

class TestHeatingCurveScreen : public QObject
{
    Q_OBJECT

    static constexpr uint8_t Zone = 1;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void entryReadsTheThreeParameters();
    void missingParameterKeepsDefaults();
    void slopeWrittenInTenths_data();
    void slopeWrittenInTenths();
    void relations();

    void pageBrowsesAndWritesOnSelect();
    void baseAndMaximumKeepTheirOrder();
    void slopeStopsAtItsLimits();
    void readingCursorLimits_data();
    void readingCursorLimits();
    void backWritesNothing();
    void axisTitlesStayOnThePage();

private:
    // Zone values in tenths (the slope in tenths too).
    void setZone(int slope, int maxTemp, int minTemp);
    std::shared_ptr<HeatingCurveDataModel> model();
    bool open();
    bool press(ButtonHandler::Button button, int times = 1);
    // The graph item of the shown page, or null before a page is shown.
    QQuickItem *graph() const { return m_pages->find(QStringLiteral("heatingCurve")); }
    double graphValue(const char *name) const { return graph()->property(name).toDouble(); }
    // The writes so far, as "index=raw" of the written bytes.
    QStringList writes() const;

    // Set up and torn down around each test; its node and handler are the ones m_zone uses.
    DataPointBench m_bench{0, 1, QStringLiteral("Boiler - 1A")};
    std::unique_ptr<FakeFunctionUnit> m_zone;
    std::unique_ptr<PageFixture> m_pages;
    std::shared_ptr<DataModel> m_model;
};

void TestHeatingCurveScreen::initTestCase()
{
    QVERIFY(openSampleDictionary());
    registerEditorScreenModels();
    m_pages = std::make_unique<PageFixture>();
}

void TestHeatingCurveScreen::cleanupTestCase()
{
    m_pages.reset();
    closeSampleDictionary();
}

void TestHeatingCurveScreen::init()
{
    m_bench.setUp();
    m_zone = std::make_unique<FakeFunctionUnit>(&m_bench.node, &m_bench.handler, QStringLiteral("Living room"));
    // The zone's sub-index, under which setZone writes every value and limit.
    m_zone->ownSubIndex = Zone;
}

void TestHeatingCurveScreen::cleanup()
{
    // Pages first, then the model they show, then the unit and the bus it reads from.
    m_pages->clear();
    m_model.reset();
    m_zone.reset();
    m_bench.tearDown();
}

void TestHeatingCurveScreen::setZone(int slope, int maxTemp, int minTemp)
{
    // Limits in raw units: slope 1 to 40 tenths, read back as 0.1 to 4.0; maximum 300 to 900 and
    // base 150 to 900 tenths of a degree.
    m_zone->setProperties(Slope, Zone, rawProperties(Slope, Zone, 1, 40, 1));
    m_zone->setProperties(MaxTemp, Zone, rawProperties(MaxTemp, Zone, 300, 900, 10));
    m_zone->setProperties(MinTemp, Zone, rawProperties(MinTemp, Zone, 150, 900, 10));
    m_bench.bus.setValue(1, Slope, Zone, byte(slope));
    m_bench.bus.setValue(1, MaxTemp, Zone, raw16Bytes(maxTemp));
    m_bench.bus.setValue(1, MinTemp, Zone, raw16Bytes(minTemp));
}

std::shared_ptr<HeatingCurveDataModel> TestHeatingCurveScreen::model()
{
    // Kept in m_model for show(); the cast returns null if the factory made another kind of model.
    m_model = ScreenModelFactory::instance().createForUnit(QStringLiteral("HeatingCurveDataModel"), m_zone.get());
    return std::dynamic_pointer_cast<HeatingCurveDataModel>(m_model);
}

bool TestHeatingCurveScreen::open()
{
    // Any step that fails returns false, so tests only need QVERIFY(open()).
    if (!model() || !m_pages->show(m_model, QStringLiteral("HeatingCurveScreen")) || !graph())
        return false;
    // The graph's range is that of its last paint: paint it once, as the
    // screen does before anyone turns the dial.
    auto *curve = qobject_cast<HeatingCurve *>(graph());
    if (!curve)
        return false;
    // The paint goes into an off-screen image the size of the graph; only its effect on the
    // graph's range matters.
    QImage image(curve->size().toSize(), QImage::Format_RGB32);
    QPainter painter(&image);
    curve->paint(&painter);
    if (!qEnvironmentVariableIsEmpty("HEATING_CURVE_SCREENSHOT")) {
        // By hand: a picture of the page.
        curve->window()->show();
        if (!QTest::qWaitForWindowExposed(curve->window()))
            return false;
        curve->window()->grabWindow().save(qEnvironmentVariable("HEATING_CURVE_SCREENSHOT"));
    }
    return true;
}

bool TestHeatingCurveScreen::press(ButtonHandler::Button button, int times)
{
    // Stops at the first press the fixture refuses and reports false.
    for (int k = 0; k < times; ++k) {
        if (!m_pages->press(button))
            return false;
    }
    return true;
}

QStringList TestHeatingCurveScreen::writes() const
{
    QStringList shown;
    for (const FakeBusQuery::Write &write : m_bench.bus.writes)
        shown << QStringLiteral("%1=%2").arg(write.address.index, 0, 16).arg(QString::fromLatin1(write.value.toHex()));
    return shown;
}

void TestHeatingCurveScreen::entryReadsTheThreeParameters()
{
    setZone(12, 545, 204);
    const auto curve = model();
    QVERIFY(curve);
    QCOMPARE(curve->title(), QStringLiteral("Living room: HEATING_CURVE_TITLE"));
    QSignalSpy maxChanged(curve.get(), &HeatingCurveDataModel::maxTempChanged);
    curve->onEntry();
    // Raw 12 gives a slope of 1.2, and the limits 1 and 40 give 0.1 and 4.0.
    QCOMPARE(curve->slope(), 1.2);
    QCOMPARE(curve->slopeMin(), 0.1);
    QCOMPARE(curve->slopeMax(), 4.0);
    // Whole degrees, halves away from zero.
    QCOMPARE(curve->maxTemp(), 55.0);
    // 545 tenths is 54.5, shown as 55; 204 tenths is 20.4, shown as 20.
    QCOMPARE(curve->maxTempMin(), 30.0);
    QCOMPARE(curve->maxTempMax(), 90.0);
    QCOMPARE(curve->minTemp(), 20.0);
    QCOMPARE(curve->minTempMin(), 15.0);
    QCOMPARE(maxChanged.size(), 1);
    QCOMPARE(maxChanged.first().first().toDouble(), 55.0);
    // Entering only reads; nothing is written.
    QVERIFY(m_bench.bus.writes.isEmpty());

    // A second entry reads again; the same values signal nothing.
    curve->onEntry();
    QCOMPARE(maxChanged.size(), 1);
    // A failed read gives 0.
    m_bench.bus.failAllReads = true;
    curve->onEntry();
    // With every read failing, the maximum falls to 0 rather than keeping 55.
    QCOMPARE(curve->maxTemp(), 0.0);
}

void TestHeatingCurveScreen::missingParameterKeepsDefaults()
{
    setZone(12, 700, 250);
    m_zone->missingIndexes = {MinTemp};
    const auto curve = model();
    curve->onEntry();
    // With MinTemp missing, the base keeps its defaults, 20 within 15 to 90, instead of the 25 on
    // the bus, while the maximum still reads 70.
    QCOMPARE(curve->minTemp(), 20.0);
    QCOMPARE(curve->minTempMin(), 15.0);
    QCOMPARE(curve->minTempMax(), 90.0);
    QCOMPARE(curve->maxTemp(), 70.0);
    curve->setCurrentMinTemp(30);
    // A parameter that could not be read is not written either.
    QVERIFY(m_bench.bus.writes.isEmpty());

    // No unit at all: defaults, no writes, no crash.
    HeatingCurveDataModel none(nullptr);
    none.onEntry();
    none.setCurrentSlope(1.5);
    // Without a unit the defaults are a slope of 1.0 and a maximum of 80.
    QCOMPARE(none.slope(), 1.0);
    QCOMPARE(none.maxTemp(), 80.0);
    QVERIFY(m_bench.bus.writes.isEmpty());
}

void TestHeatingCurveScreen::slopeWrittenInTenths_data()
{
    QTest::addColumn<double>("slope");
    QTest::addColumn<int>("raw");
    QTest::newRow("half up") << 1.25 << 13;
    QTest::newRow("just below half") << 1.2499 << 12;
    // The double sum is not exactly 1.3, yet it must still give 13.
    QTest::newRow("drifted sum") << 1.0 + 0.1 + 0.1 + 0.1 << 13;
    QTest::newRow("minimum") << 0.1 << 1;
}

void TestHeatingCurveScreen::slopeWrittenInTenths()
{
    QFETCH(double, slope);
    QFETCH(int, raw);
    setZone(10, 700, 200);
    // One write per set, at the slope's index and the zone's sub-index, holding the rounded
    // tenths.
    model()->setCurrentSlope(slope);
    QCOMPARE(m_bench.bus.writes.size(), 1);
    QCOMPARE(m_bench.bus.writes.first().address.index, Slope);
    QCOMPARE(m_bench.bus.writes.first().address.subIndex, Zone);
    QCOMPARE(m_bench.bus.writes.first().value, byte(raw));
}

void TestHeatingCurveScreen::relations()
{
    const auto curve = model();
    // The model is related only to the unit it was made for; another unit or null is not.
    QVERIFY(curve->isRelatedToFunctionUnit(m_zone.get()));
    FakeFunctionUnit other;
    QVERIFY(!curve->isRelatedToFunctionUnit(&other));
    QVERIFY(!curve->isRelatedToFunctionUnit(nullptr));
}

void TestHeatingCurveScreen::pageBrowsesAndWritesOnSelect()
{
    setZone(12, 700, 250);
    QVERIFY(open());
    QQuickItem *page = m_pages->page();
    QCOMPARE(graphValue("slope"), 1.2);
    QCOMPARE(graphValue("maxTemp"), 70.0);
    QCOMPARE(graphValue("minTemp"), 25.0);
    // After opening, focusItem is 4, the same value the page returns to after each write.
    QCOMPARE(page->property("focusItem").toInt(), 4);
    QVERIFY(graph()->property("highlightSlope").toBool());

    // Up at the first item stays; down moves the highlight to the maximum.
    QVERIFY(press(ButtonHandler::Up));
    QCOMPARE(page->property("highlightItem").toInt(), 0);
    QVERIFY(press(ButtonHandler::Down));
    QVERIFY(graph()->property("highlightMaxTemp").toBool());
    QVERIFY(!graph()->property("selected").toBool());

    // Edit the maximum: two up, select writes 68 and goes back to browsing.
    QVERIFY(press(ButtonHandler::Select));
    QVERIFY(graph()->property("selected").toBool());
    // On this page Up lowers a value and Down raises it: 70 less two whole degrees is 68, which
    // stays on the page until Select.
    QVERIFY(press(ButtonHandler::Up, 2));
    QCOMPARE(graphValue("maxTemp"), 68.0);
    QVERIFY(m_bench.bus.writes.isEmpty());
    QVERIFY(press(ButtonHandler::Select));
    // a802 is 680 with its low byte first, 68.0 °C in tenths, at index 3401.
    QCOMPARE(writes(), QStringList({QStringLiteral("3401=a802")}));
    QCOMPARE(page->property("focusItem").toInt(), 4);

    // The slope: up to the first item, select, three down, select: 1.5.
    QVERIFY(press(ButtonHandler::Up));
    QVERIFY(press(ButtonHandler::Select));
    QVERIFY(press(ButtonHandler::Down, 3));
    // 1.2 plus three steps of 0.1 is 1.5, written as 15, hex 0f.
    QCOMPARE(graphValue("slope"), 1.5);
    QVERIFY(press(ButtonHandler::Select));
    QCOMPARE(writes().last(), QStringLiteral("3416=0f"));
    QCOMPARE(m_pages->warnings(), QStringList());
}

void TestHeatingCurveScreen::baseAndMaximumKeepTheirOrder()
{
    setZone(10, 400, 390);
    QVERIFY(open());
    // Base: down twice to it, edit, one step up to 40, the next refused.
    QVERIFY(press(ButtonHandler::Down, 2));
    QVERIFY(graph()->property("highlightMinTemp").toBool());
    QVERIFY(press(ButtonHandler::Select));
    QVERIFY(press(ButtonHandler::Down));
    // The base starts at 39 under a maximum of 40. One step reaches 40, and the next would pass
    // the maximum, so it is refused.
    QCOMPARE(graphValue("minTemp"), 40.0);
    QVERIFY(press(ButtonHandler::Down));
    QCOMPARE(graphValue("minTemp"), 40.0);
    QVERIFY(press(ButtonHandler::Select));
    // 9001 is 400 with its low byte first, 40.0 °C.
    QCOMPARE(writes(), QStringList({QStringLiteral("3414=9001")}));

    // The maximum can't go below the base now.
    QVERIFY(press(ButtonHandler::Up));
    QVERIFY(press(ButtonHandler::Select));
    QVERIFY(press(ButtonHandler::Up));
    // Up on the maximum at 40 would take it below the base and is refused; Down raises it to 41.
    QCOMPARE(graphValue("maxTemp"), 40.0);
    QVERIFY(press(ButtonHandler::Down));
    QCOMPARE(graphValue("maxTemp"), 41.0);
}

void TestHeatingCurveScreen::slopeStopsAtItsLimits()
{
    // From 1.0 nine steps reach the minimum 0.1 exactly; a tenth is refused.
    setZone(10, 700, 200);
    QVERIFY(open());
    QVERIFY(press(ButtonHandler::Select));
    // Ten presses, of which the tenth is refused at 0.1.
    QVERIFY(press(ButtonHandler::Up, 10));
    QCOMPARE(graphValue("slope"), 0.1);
    QVERIFY(press(ButtonHandler::Select));
    QCOMPARE(writes(), QStringList({QStringLiteral("3416=01")}));

    // And up to the maximum 4.0.
    QVERIFY(press(ButtonHandler::Select));
    // Select again enters editing. From 0.1, 39 steps reach 4.0, and the rest of the 45 presses
    // are refused.
    QVERIFY(press(ButtonHandler::Down, 45));
    QCOMPARE(graphValue("slope"), 4.0);
}

void TestHeatingCurveScreen::readingCursorLimits_data()
{
    QTest::addColumn<int>("maxTemp");
    QTest::addColumn<int>("slope");
    QTest::addColumn<int>("lowest");
    // 60 at slope 1.0 breaks at -20: the near range.
    QTest::newRow("near range") << 600 << 10 << -20;
    QTest::newRow("wide range") << 700 << 10 << -60;
}

void TestHeatingCurveScreen::readingCursorLimits()
{
    QFETCH(int, maxTemp);
    QFETCH(int, slope);
    QFETCH(int, lowest);
    setZone(slope, maxTemp, 100);
    QVERIFY(open());
    // Three Down presses move past slope, maximum and base to the reading cursor.
    QVERIFY(press(ButtonHandler::Down, 3));
    QVERIFY(graph()->property("highlightReading").toBool());
    QVERIFY(press(ButtonHandler::Select));
    // More presses than the cursor needs, so it rests at each end: 20 at the top, lowest at the
    // bottom.
    QVERIFY(press(ButtonHandler::Up, 25));
    QCOMPARE(graph()->property("readTemp").toInt(), 20);
    QVERIFY(press(ButtonHandler::Down, 85));
    QCOMPARE(graph()->property("readTemp").toInt(), lowest);
    // Select leaves the reading without a write.
    QVERIFY(press(ButtonHandler::Select));
    // Back to browsing with nothing written, since a reading changes no parameter.
    QCOMPARE(m_pages->page()->property("focusItem").toInt(), 4);
    QVERIFY(m_bench.bus.writes.isEmpty());
}

void TestHeatingCurveScreen::backWritesNothing()
{
    setZone(12, 700, 250);
    auto below = std::make_shared<DataModel>(QStringLiteral("Below"), QString());
    // A page underneath gives Back a page to return to.
    QVERIFY(m_pages->show(below, QStringLiteral("ListViewMenu")));
    QVERIFY(open());
    QVERIFY(press(ButtonHandler::Down));
    QVERIFY(press(ButtonHandler::Select));
    QVERIFY(press(ButtonHandler::Down, 3));
    // Back while editing the maximum drops the change: nothing is written, and the heating-curve
    // page leaves the stack. That takes a moment, hence the QTRY.
    QVERIFY(press(ButtonHandler::Back));
    QVERIFY(m_bench.bus.writes.isEmpty());
    QTRY_COMPARE(m_pages->pages().size(), 1);
}

void TestHeatingCurveScreen::axisTitlesStayOnThePage()
{
    setZone(12, 750, 200);
    QVERIFY(open());
    QQuickItem *page = m_pages->page();
    QVERIFY(page);
    QVERIFY(page->height() > 0);
    // The outdoor title lies under the graph; the flow title stands turned
    // beside it: both whole on the page, below the status bar.
    for (const char *name : {"outdoorAxisTitle", "flowAxisTitle"}) {
        QQuickItem *title = m_pages->find(QString::fromLatin1(name));
        QVERIFY2(title, name);
        // The title's box, in the page's coordinates, must lie between the page's top and bottom.
        const QRectF box = title->mapRectToItem(page, QRectF(0, 0, title->width(), title->height()));
        QVERIFY2(box.top() >= 0 && box.bottom() <= page->height(),
                 qPrintable(QStringLiteral("%1: %2..%3 of %4").arg(QLatin1String(name)).arg(box.top()).arg(box.bottom()).arg(page->height())));
    }
}

// Runs the test class as its own program.
TAVRINO_TEST_MAIN(TestHeatingCurveScreen)
#include "tst_heatingcurvescreen.moc"
