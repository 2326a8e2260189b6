/*
 * Drives the numeric editor's list and barrel pages end to end. Each test builds a zone set point
 * on a datapoint bench, or takes it from the sample boiler assembled from simulation files. It
 * asks the editor factory for the page it picks, shows that page over a menu page standing for the
 * screen below, and presses buttons through the page fixture. Results come from named QML items
 * (barrels, rows, value list), from the writes the bench bus recorded, and from what the page
 * below was given back. Bench, zone and models are rebuilt for each test, while the page fixture
 * lives from initTestCase to cleanupTestCase.
 */
#include "app/datamodel.h"
#include "app/editorfactory.h"
#include "app/screen.h"
#include "bus/busqueryhandler.h"
#include "bus/busquerysimulation.h"
#include "datapoints/asynchronousdatapointvalue.h"
#include "datapoints/imetadatapointnumeric.h"
#include "editors/editorscreenmodels.h"
#include "editors/numericinputdatamodel.h"
#include "system/functionunit.h"
#include "system/functionunitmapper.h"
#include "system/integratedsystemdiscovery.h"
#include "system/systemconfigurationassembler.h"
#include "belowmodel.h"
#include "datapointbench.h"
#include "fakefunctionunit.h"
#include "faketimers.h"
#include "pagefixture.h"
#include "rawnumbers.h"
#include "simulationfiles.h"
#include "testmain.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

namespace {

constexpr uint16_t ManualSetPoint = 0x3413; // I16, gain 0.1, °C, one per zone
constexpr uint8_t Zone = 1;
// The centre row of the unit's screen (272 pixels high).
constexpr qreal ScreenCentre = 136.0;

// Limits, step and values in tenths (the set point's gain is 0.1).
DatapointProperties tenths(int minimum, int maximum, int step)
{
    // All three numbers are raw tenths, and the step is narrowed to a byte, so it must stay below
    // 256; tenths(50, 300, 5) is 5.0 to 30.0 in steps of 0.5.
    return rawProperties(ManualSetPoint, Zone, minimum, maximum, uint8_t(step));
}

QByteArray tenthsBytes(int value)
{
    // Values go on the bus and come back from it in this raw 16-bit form, so a recorded write can
    // be compared byte for byte with tenthsBytes of the expected tenths.
    return raw16Bytes(value);
}

// The boiler of the sample installation, found and assembled as "--sim"
// does, on a copy of the simulation files, in the registry; dropped with it.
class SampleBoiler
{
public:
    // files is declared before simulation, so the copy exists before the simulation is pointed at
    // its directory; the order of the two fields must stay so.
    explicit SampleBoiler(const QByteArray &simulationFile)
        : files(simulationFile)
        , simulation(files.directoryPath())
    {
        // Resetting the registry first means the discovery below sees only this simulation and
        // none of the nodes left from earlier tests.
        FunctionUnitMapper::resetForTesting();
        BusQueryHandler *handler = FunctionUnitMapper::instance()->getBusQueryHandler();
        handler->setBusQuery(&simulation);
        // The fake timers live only through the discovery call; discovery gets its timers from
        // their factory.
        FakeTimers timers;
        const SystemDiscoveryStructure found =
            IntegratedSystemDiscovery(handler, nullptr, timers.factory()).getSystemDiscoveryStructure();
        // Only the first node found is assembled; if none is found the registry stays empty and
        // the test's lookup of zones fails.
        if (!found.nodes.empty())
            SystemConfigurationAssembler(FunctionUnitMapper::instance()).addNode(found.nodes.front());
    }
    ~SampleBoiler()
    {
        // Runs before the fields are destroyed, so everything the registry holds that uses the
        // simulation goes first.
        FunctionUnitMapper *registry = FunctionUnitMapper::instance();
        // The registry keeps its nodes for the whole run; the test drops them.
        qDeleteAll(registry->getActiveNodes() + registry->getInactiveNodes());
        // The handler must let go of the simulation here, because the simulation field is
        // destroyed right after this body and the registry outlives it.
        registry->getBusQueryHandler()->setBusQuery(nullptr);
        FunctionUnitMapper::resetForTesting();
        // The asynchronous value state is reset too, so the next test starts without values left
        // from this boiler.
        AsynchronousDataPointValue::resetForTesting();
    }

    // A copy of the simulation files, so writes land in the copy, where live() can read them, and
    // not in the originals.
    SimulationFiles files;
    BusQuerySimulation simulation;
};

} // namespace

// The numeric editor's two pages and the barrel wheel on the real entry
// screen, pressed through the button handler.
class TestNumericEditorPages : public QObject
{
    Q_OBJECT

private slots:
    // The page fixture is made once for all tests; init and cleanup rebuild only the bench, zone
    // and models around it.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void listPageOfTheSampleZone();
    void listPageBackAndEnds();
    void listPageCentresTheCurrentValue_data();
    void listPageCentresTheCurrentValue();
    void barrelPageWritesTheDigits();
    void signBarrel();
    void halfStepsOfferOnlyZeroAndFive();
    void evenStepsFromZero();
    void backStepsThroughTheBarrels();
    void stepFinerThanTheScale();
    void barrelViewFunctions();

private:
    // Opens the editor of the zone's set point through the editor maker, over
    // a screen below; the page the maker chose.
    QString open(IMetaDataPoint *dataPoint);
    // Gives the zone's set point the limits and step (all in tenths) and puts the value, also in
    // tenths, on the bench bus before the datapoint is fetched.
    IMetaDataPoint *setPoint(int minimum, int maximum, int step, int value);
    QQuickItem *item(const QString &name) const { return m_pages->find(name); }
    int index(const QString &barrel) const { return item(barrel)->property("currentIndex").toInt(); }
    // The current index of every digit barrel from the left, joined; at 42.0 with three barrels it
    // reads "042".
    QString digits() const;
    // Empty when that row has no item, which is the case for a row the list has not made.
    QString rowText(int row) const;
    bool wholeRows(int middleRow = -1) const;
    // The vertical middle of the entry in the root item's coordinates, which the tests compare
    // with the list centre or with ScreenCentre.
    static qreal centreOnScreen(QQuickItem *entry, QQuickItem *root);

    DataPointBench m_bench{0, 1, QStringLiteral("Boiler - 1A")};
    std::unique_ptr<FakeFunctionUnit> m_zone;
    // Shared by all tests; cleanup only clears the pages it shows.
    std::unique_ptr<PageFixture> m_pages;
    std::shared_ptr<BelowModel> m_below;
    // Holds the editor's data model after open() has dropped the screen that made it, so the page
    // still has its model.
    std::shared_ptr<DataModel> m_editor;
};

void TestNumericEditorPages::initTestCase()
{
    // The dictionary is opened before the editor models are registered and stays open until
    // cleanupTestCase.
    QVERIFY(openSampleDictionary());
    registerEditorScreenModels();
    m_pages = std::make_unique<PageFixture>();
}

void TestNumericEditorPages::cleanupTestCase()
{
    // The pages go before the dictionary is closed.
    m_pages.reset();
    closeSampleDictionary();
}

void TestNumericEditorPages::init()
{
    // The bench is set up before the zone, which is built on the bench's node and handler.
    m_bench.setUp();
    m_zone = std::make_unique<FakeFunctionUnit>(&m_bench.node, &m_bench.handler, QStringLiteral("Living room"));
    // The zone's sub index must match Zone so that setProperties and the bus values reach the same
    // datapoint.
    m_zone->ownSubIndex = Zone;
    m_below = std::make_shared<BelowModel>();
}

void TestNumericEditorPages::cleanup()
{
    // The pages are cleared before the models and the zone are released, and the bench is torn
    // down last.
    m_pages->clear();
    m_editor.reset();
    m_below.reset();
    m_zone.reset();
    m_bench.tearDown();
}

QString TestNumericEditorPages::open(IMetaDataPoint *dataPoint)
{
    // The factory chooses the page from the datapoint; any failure returns an empty name, so the
    // caller's QCOMPARE on the page name fails.
    std::unique_ptr<Screen> screen = EditorFactory::instance().create(QStringLiteral("NumericInputDataModel"), dataPoint);
    // The menu page goes first so the editor has a page below it to hand "confirm" or "back" to.
    if (!screen || !m_pages->show(m_below, QStringLiteral("ListViewMenu")))
        return QString();
    m_editor = screen->dataModel();
    // With range 5 to 30 in steps of 0.5 the maker chose NumericListScreen; with range 0 to 100 in
    // steps of 1 it chose NumericBarrelScreen.
    return m_pages->show(m_editor, screen->qmlName()) ? screen->qmlName() : QString();
}

IMetaDataPoint *TestNumericEditorPages::setPoint(int minimum, int maximum, int step, int value)
{
    m_zone->setProperties(ManualSetPoint, Zone, tenths(minimum, maximum, step));
    m_bench.bus.setValue(1, ManualSetPoint, Zone, tenthsBytes(value));
    return m_zone->getMetaDataPoint(ManualSetPoint, -1);
}

QString TestNumericEditorPages::digits() const
{
    QString shown;
    // The loop has no bound: it stops at the first index with no barrel, so the string is as long
    // as the page has barrels.
    for (int k = 0;; ++k) {
        QQuickItem *barrel = item(QStringLiteral("digitBarrel%1").arg(k));
        if (!barrel)
            return shown;
        shown += QString::number(barrel->property("currentIndex").toInt());
    }
}

QString TestNumericEditorPages::rowText(int row) const
{
    QQuickItem *shown = item(QStringLiteral("row%1").arg(row));
    // A row that exists is taken to have a valueText child.
    return shown ? shown->findChild<QQuickItem *>(QStringLiteral("valueText"))->property("text").toString() : QString();
}

// The value list shows only whole rows, at least three, none cut by its
// edges (above the description box); the given row, if any, in its middle.
bool TestNumericEditorPages::wholeRows(int middleRow) const
{
    QQuickItem *view = item(QStringLiteral("valueList"))->findChild<QQuickItem *>(QStringLiteral("listView"));
    if (!view)
        return false;
    const qreal contentY = view->property("contentY").toReal();
    // With no middle row asked for, the middle check passes from the start.
    bool middle = middleRow < 0;
    int shown = 0;
    const int count = item(QStringLiteral("valueList"))->property("count").toInt();
    for (int row = 0; row < count; ++row) {
        QQuickItem *entry = item(QStringLiteral("row%1").arg(row));
        if (!entry)
            continue;
        // top and bottom are relative to the visible part of the list; rows wholly above or below
        // it are skipped, and a row cut by either edge fails the check at once.
        const qreal top = entry->y() - contentY;
        const qreal bottom = top + entry->height();
        if (bottom <= 0 || top >= view->height())
            continue;
        if (top < 0 || bottom > view->height()) {
            qWarning("row %d cut: %g to %g of %g", row, top, bottom, view->height());
            return false;
        }
        ++shown;
        if (row == middleRow)
            middle = qFuzzyCompare(top + entry->height() / 2, view->height() / 2);
    }
    if (!middle || shown < 3)
        qWarning("row %d not in the middle of %d whole rows (list %g high)", middleRow, shown, view->height());
    return middle && shown >= 3;
}

qreal TestNumericEditorPages::centreOnScreen(QQuickItem *entry, QQuickItem *root)
{
    return entry->mapToItem(root, QPointF(0, entry->height() / 2)).y();
}

void TestNumericEditorPages::listPageOfTheSampleZone()
{
    SampleBoiler boiler(SimulationFiles::sample());
    // Zone 1, its limits from the boiler's menu tables.
    const QList<FunctionUnit *> zones = FunctionUnitMapper::instance()->getZoneFunctionUnits(false, true, false, false);
    QVERIFY(!zones.isEmpty());
    // A null here, from a missing datapoint or one that is not numeric, fails the QVERIFY below.
    auto *setPoint = dynamic_cast<IMetaDataPointNumeric *>(zones.first()->getMetaDataPoint(ManualSetPoint, -1));
    QVERIFY(setPoint);
    QCOMPARE(setPoint->getMinValue(), 5.0);
    QCOMPARE(setPoint->getMaxValue(), 30.0);
    QCOMPARE(setPoint->getIncrement(), 0.5);

    QCOMPARE(open(setPoint), QStringLiteral("NumericListScreen"));
    QCOMPARE(m_editor->title(), QStringLiteral("Living room: Manual set point"));
    // From 5.0 to 30.0 in steps of 0.5: (30 - 5) / 0.5 + 1 = 51 rows.
    QCOMPARE(item(QStringLiteral("valueList"))->property("count").toInt(), 51);
    const int current = item(QStringLiteral("valueList"))->property("currentIndex").toInt();
    // Only the current row carries the unit; its neighbours show the bare number.
    QCOMPARE(rowText(current), QStringLiteral("20.5 °C"));
    QCOMPARE(rowText(current + 1), QStringLiteral("21.0"));
    QVERIFY(wholeRows(current));

    QSignalSpy clicks(&m_pages->buttons(), &ButtonHandler::MakeClick);
    // Each Down moves one row, 20.5 to 21.0 to 21.5, and each gives one click.
    QVERIFY(m_pages->press(ButtonHandler::Down));
    QVERIFY(m_pages->press(ButtonHandler::Down));
    QCOMPARE(clicks.count(), 2);
    QCOMPARE(rowText(current + 2), QStringLiteral("21.5 °C"));
    QCOMPARE(rowText(current), QStringLiteral("20.5"));
    QVERIFY(wholeRows());

    // Select writes the chosen value, hands "confirm" to the page below, and makes that page
    // current again.
    QVERIFY(m_pages->press(ButtonHandler::Select));
    QCOMPARE(m_below->returns, QStringList{QStringLiteral("confirm")});
    QCOMPARE(m_pages->page()->property("localDataModel").value<QObject *>(), m_below.get());
    // The write must be recorded in the copied simulation files and must reach the set point read
    // back below.
    QVERIFY2(boiler.files.live().contains("1,0x3413,1,D7 00"), boiler.files.live().constData());
    QCOMPARE(setPoint->getValue(nullptr, 0), 21.5);
    // Released while the boiler still exists, so the editor model is gone before the boiler's
    // destructor deletes the registry's nodes.
    m_editor.reset();
}

void TestNumericEditorPages::listPageBackAndEnds()
{
    // 5.0 to 30.0 in steps of 0.5 with 29.5 current, which is row 49; one Down reaches 30.0 in row
    // 50.
    QCOMPARE(open(setPoint(50, 300, 5, 295)), QStringLiteral("NumericListScreen"));
    QSignalSpy clicks(&m_pages->buttons(), &ButtonHandler::MakeClick);
    QVERIFY(m_pages->press(ButtonHandler::Down));
    QCOMPARE(rowText(50), QStringLiteral("30.0 °C"));
    // The last entry: no further move, no click.
    QVERIFY(m_pages->press(ButtonHandler::Down));
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(item(QStringLiteral("valueList"))->property("currentIndex").toInt(), 50);

    // Back hands "back" to the page below, and nothing is written.
    QVERIFY(m_pages->press(ButtonHandler::Back));
    QCOMPARE(m_below->returns, QStringList{QStringLiteral("back")});
    QVERIFY(m_bench.bus.writes.isEmpty());
}

void TestNumericEditorPages::listPageCentresTheCurrentValue_data()
{
    QTest::addColumn<int>("value"); // tenths, of 5.0 to 13.0 in steps of 1.0
    QTest::addColumn<int>("step");  // the dial's step after opening

    QTest::newRow("first value, then down") << 50 << 1;
    QTest::newRow("last value, then up") << 130 << -1;
    QTest::newRow("middle value, then down") << 90 << 1;
}

void TestNumericEditorPages::listPageCentresTheCurrentValue()
{
    QFETCH(int, value);
    QFETCH(int, step);
    // Rows are (value - 50) / 10 from the top, so 90 is row 4 and one Down makes it row 5.
    QCOMPARE(open(setPoint(50, 130, 10, value)), QStringLiteral("NumericListScreen"));
    QQuickItem *list = item(QStringLiteral("valueList"));
    QQuickItem *root = m_pages->root();
    // The centre of the list in screen coordinates, which every current row must keep.
    const qreal centre = list->mapToItem(root, QPointF(0, list->height() / 2)).y();
    auto *view = list->findChild<QQuickItem *>(QStringLiteral("listView"));
    const auto current = [view] { return view->property("currentItem").value<QQuickItem *>(); };
    // Also on the first and the last value, and after the dial moved it.
    QVERIFY(current());
    QCOMPARE(centreOnScreen(current(), root), centre);
    QVERIFY(m_pages->press(step > 0 ? ButtonHandler::Down : ButtonHandler::Up));
    QCOMPARE(list->property("currentIndex").toInt(), (value - 50) / 10 + step);
    QCOMPARE(centreOnScreen(current(), root), centre);
    // Whole rows only: the list shows as many rows above the current one as
    // below it, and no part of the next.
    const qreal shown = view->height();
    const qreal rowHeight = current()->height();
    // For example, a list 200 high with rows 40 high shows 5 whole rows, an odd count, with
    // nothing left over.
    const int whole = int(shown / rowHeight);
    QCOMPARE(whole % 2, 1);
    QCOMPARE(shown, whole * rowHeight);
}

void TestNumericEditorPages::barrelPageWritesTheDigits()
{
    // 0.0 to 100.0 in steps of 1.0: three barrels, and no sign barrel because the minimum is not
    // negative.
    QCOMPARE(open(setPoint(0, 1000, 10, 420)), QStringLiteral("NumericBarrelScreen"));
    QVERIFY(!item(QStringLiteral("signBarrel"))->isVisible());
    QCOMPARE(digits(), QStringLiteral("042"));
    QCOMPARE(item(QStringLiteral("digitBarrel0"))->property("inFocus").toBool(), true);
    QCOMPARE(item(QStringLiteral("digitBarrel1"))->property("inFocus").toBool(), false);
    QCOMPARE(m_pages->text(QStringLiteral("descriptionText")),
             QStringLiteral("Room temperature the zone keeps in manual mode. Range: 0 - 100 °C"));

    // The current entry of every barrel stands at the screen's centre.
    QQuickItem *root = m_pages->root();
    for (const QString &barrel : {QStringLiteral("digitBarrel0"), QStringLiteral("digitBarrel2")}) {
        auto *current = item(barrel)->property("currentItem").value<QQuickItem *>();
        QVERIFY(current);
        // QTRY waits while the barrel settles, since the entry may still be moving into place.
        QTRY_COMPARE(centreOnScreen(current, root), ScreenCentre);
    }

    // Select moves the focus one barrel right; Down raises the focused digit (4 to 5) and Up
    // lowers it (2 to 1), so the value becomes 51.
    QVERIFY(m_pages->press(ButtonHandler::Select));
    QVERIFY(m_pages->press(ButtonHandler::Down));
    QVERIFY(m_pages->press(ButtonHandler::Select));
    QVERIFY(m_pages->press(ButtonHandler::Up));
    QCOMPARE(digits(), QStringLiteral("051"));
    // Nothing is written until Select is pressed on the last barrel.
    QVERIFY(m_bench.bus.writes.isEmpty());
    QVERIFY(m_pages->press(ButtonHandler::Select));
    QCOMPARE(m_bench.bus.writes.size(), 1);
    QCOMPARE(m_bench.bus.writes.first().value, tenthsBytes(510));
    QCOMPARE(m_below->returns, QStringList{QStringLiteral("confirm")});
}

void TestNumericEditorPages::signBarrel()
{
    // -100.0 to 100.0 in steps of 1.0, with 5.0 current: the sign barrel is shown and focused, and
    // a positive value sits at its index 1.
    QCOMPARE(open(setPoint(-1000, 1000, 10, 50)), QStringLiteral("NumericBarrelScreen"));
    QQuickItem *sign = item(QStringLiteral("signBarrel"));
    QVERIFY(sign->isVisible());
    QCOMPARE(sign->property("inFocus").toBool(), true);
    QCOMPARE(sign->property("hiddenEntries").toList().size(), 0);
    QCOMPARE(index(QStringLiteral("signBarrel")), 1);
    QCOMPARE(digits(), QStringLiteral("005"));

    QSignalSpy clicks(&m_pages->buttons(), &ButtonHandler::MakeClick);
    QVERIFY(m_pages->press(ButtonHandler::Up));
    QCOMPARE(index(QStringLiteral("signBarrel")), 0);
    // "-" is the first entry: no further move, no click.
    QVERIFY(m_pages->press(ButtonHandler::Up));
    QCOMPARE(clicks.count(), 1);

    // The "-" chosen stays when the digits come to 0.
    for (int press = 0; press < 3; ++press)
        QVERIFY(m_pages->press(ButtonHandler::Select));
    QCOMPARE(item(QStringLiteral("digitBarrel2"))->property("inFocus").toBool(), true);
    for (int press = 0; press < 5; ++press)
        QVERIFY(m_pages->press(ButtonHandler::Up));
    QCOMPARE(digits(), QStringLiteral("000"));
    QCOMPARE(index(QStringLiteral("signBarrel")), 0);
    // Back moves the focus to barrel 1 and Select moves it back to barrel 2; the sign stays at "-"
    // through both moves.
    QVERIFY(m_pages->press(ButtonHandler::Back));
    QVERIFY(m_pages->press(ButtonHandler::Select));
    QCOMPARE(index(QStringLiteral("signBarrel")), 0);

    // Up to -2: written as a negative value.
    QVERIFY(m_pages->press(ButtonHandler::Down));
    QVERIFY(m_pages->press(ButtonHandler::Down));
    QVERIFY(m_pages->press(ButtonHandler::Select));
    QCOMPARE(m_bench.bus.writes.size(), 1);
    QCOMPARE(m_bench.bus.writes.first().value, tenthsBytes(-20));
}

void TestNumericEditorPages::halfStepsOfferOnlyZeroAndFive()
{
    // 0.0 to 50.0 in steps of 0.5 with 20.5 current: the point stands before the last barrel,
    // which holds the tenths.
    QCOMPARE(open(setPoint(0, 500, 5, 205)), QStringLiteral("NumericBarrelScreen"));
    QCOMPARE(digits(), QStringLiteral("205"));
    QCOMPARE(item(QStringLiteral("point1"))->isVisible(), true);
    QCOMPARE(item(QStringLiteral("point0"))->isVisible(), false);
    const QVariantList hidden = item(QStringLiteral("digitBarrel2"))->property("hiddenEntries").toList();
    QCOMPARE(hidden, (QVariantList{1, 2, 3, 4, 6, 7, 8, 9}));

    // Two Selects focus the last barrel; one Up from 5 passes the hidden digits and lands on 0.
    for (int press = 0; press < 2; ++press)
        QVERIFY(m_pages->press(ButtonHandler::Select));
    QVERIFY(m_pages->press(ButtonHandler::Up));
    QCOMPARE(digits(), QStringLiteral("200"));
    QVERIFY(m_pages->press(ButtonHandler::Select));
    QCOMPARE(m_bench.bus.writes.first().value, tenthsBytes(200));
}

void TestNumericEditorPages::evenStepsFromZero()
{
    // 1 to 200 step 2, the device showing 0: clamped to 1, which is not on
    // the step (counted from zero), so 2.
    QCOMPARE(open(setPoint(10, 2000, 20, 0)), QStringLiteral("NumericBarrelScreen"));
    QCOMPARE(digits(), QStringLiteral("002"));
    const QVariantList hidden = item(QStringLiteral("digitBarrel2"))->property("hiddenEntries").toList();
    // The last barrel offers only the even digits, and 0 is hidden as well.
    QCOMPARE(hidden, (QVariantList{0, 1, 3, 5, 7, 9}));

    for (int press = 0; press < 2; ++press)
        QVERIFY(m_pages->press(ButtonHandler::Select));
    QSignalSpy clicks(&m_pages->buttons(), &ButtonHandler::MakeClick);
    // One Down goes from 2 to 4 past the hidden 3, with a single click.
    QVERIFY(m_pages->press(ButtonHandler::Down));
    QCOMPARE(digits(), QStringLiteral("004"));
    QCOMPARE(clicks.count(), 1);
    // The current entry stays at the centre over the rows not offered.
    auto *current = item(QStringLiteral("digitBarrel2"))->property("currentItem").value<QQuickItem *>();
    QTRY_COMPARE(centreOnScreen(current, m_pages->root()), ScreenCentre);
    QVERIFY(m_pages->press(ButtonHandler::Select));
    QCOMPARE(m_bench.bus.writes.first().value, tenthsBytes(40));
}

void TestNumericEditorPages::backStepsThroughTheBarrels()
{
    QCOMPARE(open(setPoint(0, 1000, 10, 420)), QStringLiteral("NumericBarrelScreen"));
    // Select moves the focus from barrel 0 to barrel 1, and Back moves it back without leaving the
    // page.
    QVERIFY(m_pages->press(ButtonHandler::Select));
    QCOMPARE(item(QStringLiteral("digitBarrel1"))->property("inFocus").toBool(), true);
    QVERIFY(m_pages->press(ButtonHandler::Back));
    QCOMPARE(item(QStringLiteral("digitBarrel0"))->property("inFocus").toBool(), true);
    QVERIFY(m_below->returns.isEmpty());
    // Back on the first barrel leaves without writing.
    QVERIFY(m_pages->press(ButtonHandler::Back));
    QCOMPARE(m_below->returns, QStringList{QStringLiteral("back")});
    QVERIFY(m_bench.bus.writes.isEmpty());
}

void TestNumericEditorPages::stepFinerThanTheScale()
{
    // 0 to 1 in steps of 0.0001: the barrels count thousandths, and every
    // thousandth stays selectable. The model has no datapoint, so it keeps
    // the numbers given here.
    auto model = std::make_shared<NumericInputDataModel>(nullptr, QStringLiteral("Fine"), QString());
    // Precision 4 with a maximum of 1.0 gives four barrels with the point after the first, so 0.25
    // reads "0250".
    model->setPrecision(4);
    model->setIncrement(0.0001);
    model->setMaxValue(1.0);
    model->setValue(0.25);
    m_editor = model;
    QVERIFY(m_pages->show(m_below, QStringLiteral("ListViewMenu")));
    QVERIFY(m_pages->show(m_editor, QStringLiteral("NumericBarrelScreen")));
    QCOMPARE(digits(), QStringLiteral("0250"));
    QVERIFY(item(QStringLiteral("point0"))->isVisible());
    QCOMPARE(item(QStringLiteral("digitBarrel3"))->property("hiddenEntries").toList(), QVariantList());

    // Three Selects focus the fourth barrel, and one Down makes 0.251, a thousandth that is not
    // hidden.
    for (int press = 0; press < 3; ++press)
        QVERIFY(m_pages->press(ButtonHandler::Select));
    QVERIFY(m_pages->press(ButtonHandler::Down));
    QCOMPARE(digits(), QStringLiteral("0251"));
}

void TestNumericEditorPages::barrelViewFunctions()
{
    QCOMPARE(open(setPoint(0, 1000, 10, 420)), QStringLiteral("NumericBarrelScreen"));
    QQuickItem *barrel = item(QStringLiteral("digitBarrel1"));
    // moved(int) is counted to show which index changes count as moves.
    QSignalSpy moves(barrel, SIGNAL(moved(int)));
    // Calls a QML function of the barrel, with or without one argument, and returns its answer as
    // a QVariant.
    const auto call = [barrel](const char *function, const QVariant &argument = QVariant()) {
        QVariant answer;
        if (argument.isValid())
            QMetaObject::invokeMethod(barrel, function, Q_RETURN_ARG(QVariant, answer), Q_ARG(QVariant, argument));
        else
            QMetaObject::invokeMethod(barrel, function, Q_RETURN_ARG(QVariant, answer));
        return answer;
    };

    // The middle barrel of "042" stands at 4.
    QCOMPARE(call("getCurrentIndex").toInt(), 4);
    // An index below the range ends at 0, and setting the index directly emits no moved at all.
    call("setCurrentIndex", -3);
    QCOMPARE(call("getCurrentIndex").toInt(), 0);
    call("setCurrentIndex", 0);
    QCOMPARE(call("getCurrentIndex").toInt(), 0);
    QCOMPARE(moves.count(), 0);
    auto *current = barrel->property("currentItem").value<QQuickItem *>();
    QTRY_COMPARE(centreOnScreen(current, m_pages->root()), ScreenCentre);

    // One entry at a time, not beyond the ends.
    QCOMPARE(call("decrementCurrentIndex").toBool(), false);
    QCOMPARE(moves.count(), 0);
    QCOMPARE(call("incrementCurrentIndex").toBool(), true);
    QCOMPARE(moves.count(), 1);
    call("setCurrentIndex", 9);
    // At the last entry, 9, an increment returns false, the index stays, and no move is emitted.
    QCOMPARE(call("incrementCurrentIndex").toBool(), false);
    QCOMPARE(call("getCurrentIndex").toInt(), 9);
    QCOMPARE(moves.count(), 1);
}

TAVRINO_TEST_MAIN(TestNumericEditorPages)
#include "tst_numericeditorpages.moc"
