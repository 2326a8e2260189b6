/*
 * Tests the numeric editor model, and the title and description logic it shares with the other
 * editors, against a fake zone unit whose manual set point is served by a simulated bus. init()
 * gives each test a fresh bench and zone with the set point at 205 tenths. setPoint() then applies
 * the limits a test needs and returns the numeric datapoint. Tests drive the model through
 * onEntry, onBackReEntry and setSelectedValue, then check its properties, signals, bus writes and
 * the status-bar title. The static helpers useBarrelScreen and precisionOf, and generateList, are
 * checked on their own with table-driven rows.
 */
#include "app/editorfactory.h"
#include "app/qtquick1applicationviewer.h"
#include "app/screen.h"
#include "datapoints/imetadatapointenum.h"
#include "datapoints/imetadatapointnumeric.h"
#include "editors/editorscreenmodels.h"
#include "editors/enuminputdatamodel.h"
#include "editors/numericinputdatamodel.h"
#include "datapointbench.h"
#include "fakefunctionunit.h"
#include "logcapture.h"
#include "rawnumbers.h"
#include "testmain.h"

#include <QQmlContext>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {

constexpr uint16_t ManualSetPoint = 0x3413; // I16, gain 0.1, °C, an array of the zones
constexpr uint16_t ZoneMode = 0x341F;       // an enumeration
constexpr uint8_t Zone = 1;

// Limits, step and values in tenths (the set point's gain is 0.1).
DatapointProperties tenths(int minimum, int maximum, int step)
{
    // Passes the tenths through unchanged; the set point's gain of 0.1 turns minimum 50, maximum
    // 300 and step 5 into 5.0, 30.0 and 0.5 in the model.
    return rawProperties(ManualSetPoint, Zone, minimum, maximum, uint8_t(step));
}

QByteArray tenthsBytes(int value)
{
    // Raw 16-bit bytes as the bus holds them. A stored 205 reads as 20.5, and writing 21.5 must
    // produce the bytes of 215.
    return raw16Bytes(value);
}

QString statusBarTitle()
{
    // Reads the context property the model publishes its title to on entry; an unset property
    // converts to an empty string.
    return QtQuick1ApplicationViewer::instance()->rootContext()->contextProperty(QStringLiteral("statusBarTitle")).toString();
}

} // namespace

// The editor base's title and description, and the numeric editor's model:
// which page it takes, the value list, what it reads and what it writes.
class TestNumericInputDataModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void textsOnEntry_data();
    void textsOnEntry();
    void secondEntrySignalsNothing();
    void nullDataPointKeepsEmptyTexts();

    void useBarrelScreen_data();
    void useBarrelScreen();
    void precisionOfStep_data();
    void precisionOfStep();
    void valueList_data();
    void valueList();
    void listStopsAtTheCap();

    void entryReadsTheDataPoint();
    void barrelRangeBuildsNoList();
    void selectedValueIsWrittenAtOnce();
    void backReEntryReadsAnew();
    void notNumericWritesNothing();
    void makerChoosesThePage();

private:
    IMetaDataPointNumeric *setPoint(const DatapointProperties &properties);

    // Holds the simulated bus, node and handler the fake unit is built on; set up and torn down
    // around each test.
    DataPointBench m_bench{0, 1, QStringLiteral("Boiler - 1A")};
    // Rebuilt in every init(), so properties set by one test do not carry into the next.
    std::unique_ptr<FakeFunctionUnit> m_zone;
};

void TestNumericInputDataModel::initTestCase()
{
    QVERIFY(openSampleDictionary());
    registerEditorScreenModels();
}

void TestNumericInputDataModel::cleanupTestCase()
{
    closeSampleDictionary();
}

void TestNumericInputDataModel::init()
{
    m_bench.setUp();
    // The unit's name feeds the "name: datapoint" title; textsOnEntry overwrites it per row.
    m_zone = std::make_unique<FakeFunctionUnit>(&m_bench.node, &m_bench.handler, QStringLiteral("Living room"));
    // Makes this unit answer for sub-index Zone, the sub-index the bus value and the property
    // overrides below are keyed by.
    m_zone->ownSubIndex = Zone;
    // Every entry that is not given another value therefore reads 20.5.
    m_bench.bus.setValue(1, ManualSetPoint, Zone, tenthsBytes(205));
}

void TestNumericInputDataModel::cleanup()
{
    // The unit is released before the bench it was built on is torn down.
    m_zone.reset();
    m_bench.tearDown();
}

IMetaDataPointNumeric *TestNumericInputDataModel::setPoint(const DatapointProperties &properties)
{
    // Overrides the limits before the datapoint is fetched, so the model sees them on its next
    // entry.
    m_zone->setProperties(ManualSetPoint, Zone, properties);
    // dynamic_cast yields null when the datapoint is not numeric.
    return dynamic_cast<IMetaDataPointNumeric *>(m_zone->getMetaDataPoint(ManualSetPoint, -1));
}

void TestNumericInputDataModel::textsOnEntry_data()
{
    QTest::addColumn<QString>("unitName");
    QTest::addColumn<QString>("givenTitle");
    QTest::addColumn<QString>("givenDescription");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("description");

    const QString longText = QStringLiteral("Room temperature the zone keeps in manual mode");
    // Without given texts the title joins the unit's name and the datapoint's name with ": ", and
    // the description comes from the dictionary.
    QTest::newRow("both from the dictionary")
        << "Living room" << "" << "" << "Living room: Manual set point" << longText;
    QTest::newRow("given title kept") << "Living room" << "Set point" << "" << "Set point" << longText;
    QTest::newRow("both given") << "Living room" << "Set point" << "Choose" << "Set point"
                                << "Choose";
    // An empty unit name leaves the datapoint's name alone, with no separator.
    QTest::newRow("no owner name") << "" << "" << "" << "Manual set point" << longText;
}

void TestNumericInputDataModel::textsOnEntry()
{
    QFETCH(QString, unitName);
    QFETCH(QString, givenTitle);
    QFETCH(QString, givenDescription);
    QFETCH(QString, title);
    QFETCH(QString, description);

    m_zone->name = unitName;
    // The range 5.0 to 30.0 in steps of 0.5 keeps the model on the list page. The texts are only
    // worked out on entry, so the constructor arguments are stored, not shown.
    NumericInputDataModel model(setPoint(tenths(50, 300, 5)), givenTitle, givenDescription);
    // Nothing before the entry.
    QCOMPARE(model.title(), QString());
    QCOMPARE(model.description(), QString());
    model.onEntry();
    QCOMPARE(model.title(), title);
    QCOMPARE(model.description(), description);
    // The same title must also reach the status bar.
    QCOMPARE(statusBarTitle(), title);
}

void TestNumericInputDataModel::secondEntrySignalsNothing()
{
    NumericInputDataModel model(setPoint(tenths(50, 300, 5)), QString(), QString());
    model.onEntry();
    QSignalSpy titles(&model, &DataModel::titleChanged);
    QSignalSpy descriptions(&model, &DataModel::descriptionChanged);
    QSignalSpy values(&model, &NumericInputDataModel::valueChanged);
    QSignalSpy lists(&model, &NumericInputDataModel::valueListChanged);
    // Re-entering with unchanged data must not emit changes, or the page would redraw for nothing.
    model.onEntry();
    QCOMPARE(titles.count(), 0);
    QCOMPARE(descriptions.count(), 0);
    QCOMPARE(values.count(), 0);
    QCOMPARE(lists.count(), 0);

    // A text written in between is replaced on the next entry.
    model.setTitle(QStringLiteral("Other"));
    // Entry recomputes the title from the datapoint rather than keeping one set later.
    model.onEntry();
    QCOMPARE(model.title(), QStringLiteral("Living room: Manual set point"));
}

void TestNumericInputDataModel::nullDataPointKeepsEmptyTexts()
{
    // The title and description logic sits in the common base, so the enumeration editor with a
    // null datapoint shows it: the given texts are dropped and no change signal fires.
    EnumInputDataModel model(nullptr, QStringLiteral("Title"), QStringLiteral("Description"));
    QSignalSpy titles(&model, &DataModel::titleChanged);
    QSignalSpy descriptions(&model, &DataModel::descriptionChanged);
    model.onEntry();
    QCOMPARE(model.title(), QString());
    QCOMPARE(model.description(), QString());
    QCOMPARE(titles.count(), 0);
    QCOMPARE(descriptions.count(), 0);
}

void TestNumericInputDataModel::useBarrelScreen_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("barrels");

    // In tenths.
    QTest::newRow("5 to 30 step 0.5: ratio 50") << 50 << 300 << 5 << false;
    // The cut-off lies between 50 and 51 steps. Here (305 − 50) / 5 = 51 steps picks the barrels,
    // while the row above has (300 − 50) / 5 = 50 and keeps the list.
    QTest::newRow("5 to 30.5 step 0.5: ratio 51") << 50 << 305 << 5 << true;
    // (1000 − 0) / 10 = 100 steps.
    QTest::newRow("0 to 100 step 1") << 0 << 1000 << 10 << true;
    // (200 − (−200)) / 10 = 40 steps stays on the list; the doubled range below gives 200 steps.
    QTest::newRow("-20 to 20 step 1") << -200 << 200 << 10 << false;
    QTest::newRow("-100 to 100 step 1") << -1000 << 1000 << 10 << true;
    // A zero step cannot give a step count, and the answer is false rather than barrels.
    QTest::newRow("no step, no range: not a number") << 100 << 100 << 0 << false;
}

void TestNumericInputDataModel::useBarrelScreen()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, step);
    QFETCH(bool, barrels);
    QCOMPARE(NumericInputDataModel::useBarrelScreen(setPoint(tenths(minimum, maximum, step))), barrels);
    // A null datapoint never asks for barrels.
    QCOMPARE(NumericInputDataModel::useBarrelScreen(nullptr), false);
}

void TestNumericInputDataModel::precisionOfStep_data()
{
    QTest::addColumn<double>("step");
    QTest::addColumn<int>("precision");
    QTest::newRow("2") << 2.0 << 0;
    QTest::newRow("1") << 1.0 << 0;
    // The precision is the number of decimals needed to show the step, so 0.5 and 0.1 need one and
    // 0.05 needs two.
    QTest::newRow("0.5") << 0.5 << 1;
    QTest::newRow("0.1") << 0.1 << 1;
    QTest::newRow("0.05") << 0.05 << 2;
    QTest::newRow("0.001") << 0.001 << 3;
    QTest::newRow("0.0001") << 0.0001 << 4;
    QTest::newRow("0.00001") << 0.00001 << 5;
    // Zero, negative and NaN steps fall back to five decimals instead of looping or failing.
    QTest::newRow("0") << 0.0 << 5;
    QTest::newRow("-1") << -1.0 << 5;
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << 5;
}

void TestNumericInputDataModel::precisionOfStep()
{
    QFETCH(double, step);
    QFETCH(int, precision);
    QCOMPARE(NumericInputDataModel::precisionOf(step), precision);
}

void TestNumericInputDataModel::valueList_data()
{
    QTest::addColumn<double>("current");
    QTest::addColumn<double>("step");
    QTest::addColumn<int>("precision");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<int>("index");

    // (30 − 5) / 0.5 + 1 = 51 entries; 20.5 sits at (20.5 − 5) / 0.5 = 31.
    QTest::newRow("5 to 30 step 0.5") << 20.5 << 0.5 << 1 << 30.0 << 5.0 << 51 << "5.0" << "30.0" << 31;
    // 21.04 shown with one decimal is "21.0", entry (21.0 − 20.0) / 0.1 = 10 of the 51.
    QTest::newRow("21.04 takes 21.0") << 21.04 << 0.1 << 1 << 25.0 << 20.0 << 51 << "20.0" << "25.0" << 10;
    // 20.25 falls between 20.0 and 20.5, matches no entry, and the returned index is 0.
    QTest::newRow("far from every value") << 20.25 << 0.5 << 1 << 22.0 << 20.0 << 5 << "20.0" << "22.0" << 0;
    // 0, 3, 6 and 9 are listed; the next value, 12, would pass the maximum of 10.
    QTest::newRow("stops at the maximum") << 9.0 << 3.0 << 0 << 10.0 << 0.0 << 4 << "0" << "9" << 3;
    // With the minimum above the maximum only the minimum is listed, and 12 matches nothing.
    QTest::newRow("minimum above maximum") << 12.0 << 1.0 << 0 << 5.0 << 10.0 << 1 << "10" << "10" << 0;
    // −20 to 20 in ones is 41 entries, and −3 is entry −3 − (−20) = 17.
    QTest::newRow("negative range") << -3.0 << 1.0 << 0 << 20.0 << -20.0 << 41 << "-20" << "20" << 17;
}

void TestNumericInputDataModel::valueList()
{
    QFETCH(double, current);
    QFETCH(double, step);
    QFETCH(int, precision);
    QFETCH(double, maximum);
    QFETCH(double, minimum);
    QFETCH(int, count);
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(int, index);

    // generateList needs no datapoint, so a null one is enough here.
    NumericInputDataModel model(nullptr, QString(), QString());
    QSignalSpy lists(&model, &NumericInputDataModel::valueListChanged);
    // The return value is the index of the current value within the new list.
    QCOMPARE(model.generateList(current, step, precision, maximum, minimum), index);
    const QStringList values = model.valueList();
    QCOMPARE(values.size(), count);
    QCOMPARE(values.first(), first);
    QCOMPARE(values.last(), last);
    QCOMPARE(lists.count(), 1);
    // The same list again is no change.
    model.generateList(current, step, precision, maximum, minimum);
    QCOMPARE(lists.count(), 1);
}

void TestNumericInputDataModel::listStopsAtTheCap()
{
    LogCapture log;
    NumericInputDataModel model(nullptr, QString(), QString());
    // A negative step walks away from the maximum and would never stop without the cap.
    QCOMPARE(model.generateList(0.0, -1.0, 0, 10.0, 0.0), 0);
    QCOMPARE(model.valueList().size(), NumericInputDataModel::MaximumListSize);
    // The walk runs 0, −1, … −999, so the cap holds 1000 entries.
    QCOMPARE(model.valueList().last(), QStringLiteral("-999"));
    const QStringList lines = log.linesContaining(QStringLiteral("Hit maximum size of num value list"));
    QCOMPARE(lines.size(), 1);
    // The cap is reported once, at ERROR level.
    QVERIFY2(lines.first().contains(QStringLiteral("ERROR")), qPrintable(lines.first()));
}

void TestNumericInputDataModel::entryReadsTheDataPoint()
{
    NumericInputDataModel model(setPoint(tenths(50, 300, 5)), QString(), QString());
    model.onEntry();
    // Unit, limits, step and precision all come from the datapoint; the value is the bus's 205
    // tenths.
    QCOMPARE(model.unit(), QStringLiteral("°C"));
    QCOMPARE(model.minValue(), 5.0);
    QCOMPARE(model.maxValue(), 30.0);
    QCOMPARE(model.increment(), 0.5);
    QCOMPARE(model.precision(), 1);
    QCOMPARE(model.value(), 20.5);
    QCOMPARE(model.valueList().size(), 51);
    QCOMPARE(model.valueList().at(model.currentIndex()), QStringLiteral("20.5"));
    // The entry reads the bus once, synchronously.
    QCOMPARE(m_bench.bus.syncReadCount, 1);

    // A failed read gives 0, which is on no entry: the list starts at the top.
    m_bench.bus.failAllReads = true;
    model.onEntry();
    QCOMPARE(model.value(), 0.0);
    QCOMPARE(model.currentIndex(), 0);
}

void TestNumericInputDataModel::barrelRangeBuildsNoList()
{
    // 0 to 100 in steps of 1 is 100 steps, past the barrel cut-off.
    NumericInputDataModel model(setPoint(tenths(0, 1000, 10)), QString(), QString());
    model.onEntry();
    // The barrel page needs no list, so none is built, although limits, precision and value are
    // still read.
    QVERIFY(model.valueList().isEmpty());
    QCOMPARE(model.precision(), 0);
    QCOMPARE(model.maxValue(), 100.0);
    QCOMPARE(model.value(), 20.5);
}

void TestNumericInputDataModel::selectedValueIsWrittenAtOnce()
{
    NumericInputDataModel model(setPoint(tenths(50, 300, 5)), QString(), QString());
    model.onEntry();
    model.setSelectedValue(21.5);
    QCOMPARE(m_bench.bus.writes.size(), 1);
    QCOMPARE(m_bench.bus.writes.first().address.index, ManualSetPoint);
    QCOMPARE(m_bench.bus.writes.first().address.subIndex, Zone);
    // 21.5 leaves as raw 215 at the zone's set-point address, in a single write.
    QCOMPARE(m_bench.bus.writes.first().value, tenthsBytes(215));
    // The model keeps what it read.
    QCOMPARE(model.value(), 20.5);
}

void TestNumericInputDataModel::backReEntryReadsAnew()
{
    NumericInputDataModel model(setPoint(tenths(50, 300, 5)), QString(), QString());
    model.onEntry();
    // The unit now holds 19.0, so the re-entry has something new to read.
    m_bench.bus.setValue(1, ManualSetPoint, Zone, tenthsBytes(190));
    QSignalSpy values(&model, &NumericInputDataModel::valueChanged);
    QSignalSpy maxima(&model, &NumericInputDataModel::maxValueChanged);
    QSignalSpy lists(&model, &NumericInputDataModel::valueListChanged);
    model.onBackReEntry();
    // The value is cleared to 0 and then set to what was read, which gives two signals in that
    // order.
    QCOMPARE(values.count(), 2);
    QCOMPARE(values.at(0).at(0).toDouble(), 0.0);
    QCOMPARE(values.at(1).at(0).toDouble(), 19.0);
    // The maximum is also cleared and read again, ending at 30.0 as before.
    QCOMPARE(maxima.count(), 2);
    QCOMPARE(model.maxValue(), 30.0);
    // The list is the same, only its current entry moved.
    QCOMPARE(lists.count(), 0);
    QCOMPARE(model.valueList().at(model.currentIndex()), QStringLiteral("19.0"));
}

void TestNumericInputDataModel::notNumericWritesNothing()
{
    // The zone mode is an enumeration, so the cast to numeric below cannot give the model a
    // numeric datapoint.
    auto *mode = m_zone->getMetaDataPoint(ZoneMode, -1);
    QVERIFY(dynamic_cast<IMetaDataPointEnum *>(mode));
    LogCapture log;
    NumericInputDataModel model(dynamic_cast<IMetaDataPointNumeric *>(mode), QStringLiteral("Given"), QString());
    QtQuick1ApplicationViewer::instance()->rootContext()->setContextProperty(QStringLiteral("statusBarTitle"),
                                                                               QStringLiteral("before"));
    model.onEntry();
    // The wrong type is reported once, at ERROR level.
    QCOMPARE(log.linesContaining(QStringLiteral("Invalid MetaDataPoint, not of numeric type")).size(), 1);
    QVERIFY(log.linesContaining(QStringLiteral("Invalid MetaDataPoint")).first().contains(QStringLiteral("ERROR")));
    // Published: the (empty) title went to the status bar.
    QCOMPARE(statusBarTitle(), QString());
    // No limits are read, so the maximum stays at 0.
    QCOMPARE(model.maxValue(), 0.0);
    model.setSelectedValue(21.5);
    // Selecting a value sends nothing to the bus.
    QVERIFY(m_bench.bus.writes.isEmpty());
}

void TestNumericInputDataModel::makerChoosesThePage()
{
    EditorFactory &editors = EditorFactory::instance();
    // The factory builds the screen by model class name and picks the page from the datapoint's
    // range.
    std::unique_ptr<Screen> list = editors.create(QStringLiteral("NumericInputDataModel"),
                                                  setPoint(tenths(50, 300, 5)), QStringLiteral("Title"));
    QVERIFY(list);
    // Range 5 to 30 in steps of 0.5 keeps the list page.
    QCOMPARE(list->qmlName(), QStringLiteral("NumericListScreen"));
    QVERIFY(dynamic_cast<NumericInputDataModel *>(list->dataModel().get()));

    // A fresh unit, built as in init(), carries the barrel-range properties for the second screen.
    m_zone = std::make_unique<FakeFunctionUnit>(&m_bench.node, &m_bench.handler, QStringLiteral("Living room"));
    m_zone->ownSubIndex = Zone;
    std::unique_ptr<Screen> barrels =
        editors.create(QStringLiteral("NumericInputDataModel"), setPoint(tenths(0, 1000, 10)));
    QVERIFY(barrels);
    // 100 steps picks the barrel page.
    QCOMPARE(barrels->qmlName(), QStringLiteral("NumericBarrelScreen"));

    // A datapoint of another kind, or none, is refused.
    QVERIFY(!editors.create(QStringLiteral("NumericInputDataModel"), m_zone->getMetaDataPoint(ZoneMode, -1)));
    QVERIFY(!editors.create(QStringLiteral("NumericInputDataModel"), nullptr));
}

TAVRINO_TEST_MAIN(TestNumericInputDataModel)
#include "tst_numericinputdatamodel.moc"
