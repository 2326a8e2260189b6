/*
 * Tests CalculationHelper, which turns stored values into display units and back. It does this
 * according to a temperature unit and a unit system loaded from a settings store, plus a
 * session-wide switch that turns conversion on. Each test builds its own helper over a
 * FakeDatabaseManager, so the constructor's loading rules and what the setters write back can be
 * checked; cleanup resets the switch and the fake store between tests. The units of each object
 * index come from a test units dictionary loaded in initTestCase, and clamping uses a properties
 * lookup that the tests inject. The last two tests use the shared CalculationHelper and
 * SessionInfo instances, the first through QML and the second through its key/value and record
 * calls.
 */
#include "dictionary/calculationhelper.h"
#include "dictionary/datapointdata.h"
#include "dictionary/objectdictionaryhelper.h"
#include "fakedatabasemanager.h"
#include "foundation/jsonsettingsstore.h"
#include "foundation/sessioninfo.h"
#include "testmain.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QResource>
#include <QTranslator>
#include <QtTest>

namespace {

// Object indices whose units the test dictionary defines; kFixedCelsius stays in Celsius even when
// Fahrenheit is chosen, as the "0x5434 stays" rows show.
constexpr uint16_t kTemperature = 0x3400;
constexpr uint16_t kFixedCelsius = 0x5434;
constexpr uint16_t kPressure = 0x3420;
constexpr uint16_t kPercent = 0x3402;
constexpr uint16_t kNoUnit = 0x3500;

// Builds a record with only its id, subindex, limits, default and step set; it serves both as
// input to convertDataPointData and as the answer of an injected properties lookup.
DataPointData properties(uint16_t index, uint8_t subIndex, double min, double max, double def, double incr)
{
    DataPointData data(true);
    data.setObjectId(index);
    data.setSubIndex(subIndex);
    data.setMin(min);
    data.setMax(max);
    data.setDefault(def);
    data.setIncrement(incr);
    return data;
}

void setConversion(bool active)
{
    // Conversion is a session-wide switch; cleanup sets it back to false so that a test turning it
    // on does not leak into the next.
    SessionInfo::instance()->setUnitConversionActiveForTesting(active);
}

} // namespace

class TestCalculationHelper : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void loadSettings_data();
    void loadSettings();
    void settersStoreOnlyWhenAsked();
    void conversionOffPassesEverything();
    void toDisplayValue_data();
    void toDisplayValue();
    void convertDataPointData();
    void backAndDifferenceConversions();
    void clampToLimits_data();
    void clampToLimits();
    void fromDisplayValue_data();
    void fromDisplayValue();
    void roundValue_data();
    void roundValue();
    void publishedToQml();
    void sessionValuesAndRecord();

private:
    FakeDatabaseManager m_settings;
    QTemporaryDir m_dir;
};

void TestCalculationHelper::initTestCase()
{
    // Every helper in this case reads its units from this file; cleanupTestCase resets the
    // dictionary afterwards.
    ObjectDictionaryHelper::resetForTesting(QStringLiteral(TAVRINO_TEST_DATA_DIR "/units/units.xml"));
    QVERIFY(m_dir.isValid());
    // Points settings files at a temporary folder, where publishedToQml later finds the stored
    // unit system.
    JsonSettingsStore::setApplicationFolderForTesting(m_dir.path());
}

void TestCalculationHelper::cleanup()
{
    setConversion(false);
    // A fresh fake store for each test, so stored values and the list of writes start empty.
    m_settings = FakeDatabaseManager();
}

void TestCalculationHelper::cleanupTestCase()
{
    ObjectDictionaryHelper::resetForTesting();
    JsonSettingsStore::setApplicationFolderForTesting(QString());
}

void TestCalculationHelper::loadSettings_data()
{
    QTest::addColumn<QString>("temperatureUnit");
    QTest::addColumn<QString>("unitSystem");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("display");
    QTest::addColumn<CalculationHelper::UnitSystem>("system");

    // Nothing stored gives Celsius and Metric. A stored "F" makes the system Imperial even over a
    // stored "Metric", while "C" keeps whatever system is stored.
    QTest::newRow("nothing stored") << "" << "" << "C" << "°C" << CalculationHelper::Metric;
    QTest::newRow("Fahrenheit forces imperial") << "F" << "Metric" << "F" << "°F" << CalculationHelper::Imperial;
    QTest::newRow("Celsius, imperial") << "C" << "Imperial" << "C" << "°C" << CalculationHelper::Imperial;
    // Both values are matched case-sensitively: "imperial" falls back to Metric and "f" to
    // Celsius. An unknown unit such as "K" also falls back to Celsius but leaves the stored system
    // in force.
    QTest::newRow("lower-case key") << "C" << "imperial" << "C" << "°C" << CalculationHelper::Metric;
    QTest::newRow("unknown unit") << "K" << "Imperial" << "C" << "°C" << CalculationHelper::Imperial;
    QTest::newRow("lower-case unit") << "f" << "" << "C" << "°C" << CalculationHelper::Metric;
}

void TestCalculationHelper::loadSettings()
{
    QFETCH(QString, temperatureUnit);
    QFETCH(QString, unitSystem);
    m_settings.values.insert(DbEntry::TemperatureUnit, temperatureUnit);
    m_settings.values.insert(DbEntry::UnitSystem, unitSystem);

    CalculationHelper helper(&m_settings);
    QTEST(helper.getTemperatureUnit(), "unit");
    QTEST(helper.getTemperatureUnitDisplay(), "display");
    QTEST(helper.getUnitSystem(), "system");
    // Loading only reads; the constructor writes nothing back.
    QVERIFY(m_settings.writes.isEmpty());
}

void TestCalculationHelper::settersStoreOnlyWhenAsked()
{
    CalculationHelper helper(&m_settings);
    QSignalSpy display(&helper, &CalculationHelper::temperatureUnitDisplayChanged);
    QSignalSpy system(&helper, &CalculationHelper::unitSystemChanged);

    // An unknown unit is ignored completely: no change, no signal and nothing stored.
    helper.setTemperatureUnit(QStringLiteral("K"), true);
    QCOMPARE(helper.getTemperatureUnit(), QStringLiteral("C"));
    QCOMPARE(display.count(), 0);
    QVERIFY(m_settings.writes.isEmpty());

    helper.setTemperatureUnit(QStringLiteral("F"), true);
    // Setting the same unit twice signals once; with store set to true the choice is written under
    // TemperatureUnit.
    helper.setTemperatureUnit(QStringLiteral("F"), true);
    QCOMPARE(display.count(), 1);
    QCOMPARE(display.first().first().toString(), QStringLiteral("°F"));
    QCOMPARE(m_settings.values.value(DbEntry::TemperatureUnit), QStringLiteral("F"));
    // The unit system is left to its own setting.
    QCOMPARE(helper.getUnitSystem(), CalculationHelper::Metric);

    // Setting the value already held does nothing, and does not store even with store set to true.
    // Storing happens only on a real change with store set to true, as the next two calls show.
    helper.setUnitSystem(CalculationHelper::Metric, true);
    QCOMPARE(system.count(), 0);
    QVERIFY(!m_settings.values.contains(DbEntry::UnitSystem));
    helper.setUnitSystem(CalculationHelper::Imperial, false);
    QCOMPARE(system.count(), 1);
    QCOMPARE(system.first().first().value<CalculationHelper::UnitSystem>(), CalculationHelper::Imperial);
    QVERIFY(!m_settings.values.contains(DbEntry::UnitSystem));
    helper.setUnitSystem(CalculationHelper::Metric, true);
    QCOMPARE(system.count(), 2);
    QCOMPARE(m_settings.values.value(DbEntry::UnitSystem), QStringLiteral("Metric"));

    // The display text alone is never stored.
    m_settings.writes.clear();
    // The display text changes and signals, but the unit stays F.
    helper.setTemperatureUnitDisplay(QStringLiteral("deg F"));
    QCOMPARE(display.count(), 2);
    QCOMPARE(helper.getTemperatureUnit(), QStringLiteral("F"));
    QVERIFY(m_settings.writes.isEmpty());
}

void TestCalculationHelper::conversionOffPassesEverything()
{
    // "F" alone makes the system Imperial, yet with conversion off every conversion returns its
    // input, isFahrenheit is false and one decimal is used.
    m_settings.values.insert(DbEntry::TemperatureUnit, "F");
    CalculationHelper helper(&m_settings);
    QCOMPARE(helper.getUnitSystem(), CalculationHelper::Imperial);
    QVERIFY(!CalculationHelper::isUnitConversionActive());
    QVERIFY(!helper.isFahrenheit());
    QCOMPARE(helper.getTemperatureToFixedNumber(), 1);

    QCOMPARE(helper.toDisplayValue(kTemperature, 0, 21.5), 21.5);
    QCOMPARE(helper.toDisplayValue(kPressure, 1, 1.5), 1.5);
    QCOMPARE(helper.toDisplayTemperature(21.5), 21.5);
    QCOMPARE(helper.fromDisplayTemperature(68.0), 68.0);
    QCOMPARE(helper.toDisplayTemperatureDifference(10.0), 10.0);
    QCOMPARE(helper.fromDisplayTemperatureDifference(18.0), 18.0);
    QCOMPARE(helper.toDisplayPressure(1.5), 1.5);

    const DataPointData record = properties(kTemperature, 0, 5, 30, 20, 0.5);
    const DataPointData converted = helper.convertDataPointData(record);
    QCOMPARE(converted.getMin(), 5.0);
    QCOMPARE(converted.getMax(), 30.0);
    QCOMPARE(converted.getDefault(), 20.0);
    QCOMPARE(converted.getIncrement(), 0.5);
}

void TestCalculationHelper::toDisplayValue_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("system");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("subIndex");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");

    // 21.5 °C is 70.7 °F, which rounds to the whole degree 71; 22.5 °C is exactly 72.5 °F and
    // rounds half up to 73.
    QTest::newRow("21.5 °C in °F") << "F" << "Imperial" << int(kTemperature) << 0 << 21.5 << 71.0;
    QTest::newRow("22.5 °C in °F, half up") << "F" << "Imperial" << int(kTemperature) << 0 << 22.5 << 73.0;
    QTest::newRow("°C stays") << "C" << "Imperial" << int(kTemperature) << 0 << 21.5 << 21.5;
    QTest::newRow("0x5434 stays") << "F" << "Imperial" << int(kFixedCelsius) << 0 << 21.5 << 21.5;
    // Pressure follows the unit system rather than the temperature unit: 1.5 bar × 14.503773 =
    // 21.7556595 psi, left unrounded, while under Metric it stays 1.5.
    QTest::newRow("1.5 bar in psi") << "C" << "Imperial" << int(kPressure) << 1 << 1.5 << 21.7556595;
    QTest::newRow("bar stays metric") << "C" << "Metric" << int(kPressure) << 1 << 1.5 << 1.5;
    // Percent values, unitless values and indices missing from the dictionary all pass through
    // unchanged.
    QTest::newRow("percent") << "F" << "Imperial" << int(kPercent) << 0 << 40.0 << 40.0;
    QTest::newRow("no unit") << "F" << "Imperial" << int(kNoUnit) << 0 << 3.0 << 3.0;
    QTest::newRow("not in the dictionary") << "F" << "Imperial" << 0x7777 << 0 << 3.0 << 3.0;
}

void TestCalculationHelper::toDisplayValue()
{
    QFETCH(QString, unit);
    QFETCH(QString, system);
    QFETCH(int, index);
    QFETCH(int, subIndex);
    QFETCH(double, value);
    m_settings.values.insert(DbEntry::TemperatureUnit, unit);
    m_settings.values.insert(DbEntry::UnitSystem, system);
    setConversion(true);

    CalculationHelper helper(&m_settings);
    QTEST(helper.toDisplayValue(uint16_t(index), uint8_t(subIndex), value), "expected");
}

void TestCalculationHelper::convertDataPointData()
{
    setConversion(true);
    m_settings.values.insert(DbEntry::TemperatureUnit, "F");
    CalculationHelper fahrenheit(&m_settings);
    // Fahrenheit is shown with zero decimals, which matches its whole-degree rounding.
    QCOMPARE(fahrenheit.getTemperatureToFixedNumber(), 0);

    DataPointData record = properties(kTemperature, 0, 5, 30, 20, 0.5);
    record.setLength(7);
    record.setReadAccessLevel(2);
    DataPointData converted = fahrenheit.convertDataPointData(record);
    // Limits and default go through the Fahrenheit formula: 5 → 41, 30 → 86 and 20 → 68, while the
    // 0.5 step becomes 1.0, a whole degree. Id, length and access level are copied, and the input
    // record keeps its Celsius values.
    QCOMPARE(converted.getMin(), 41.0);
    QCOMPARE(converted.getMax(), 86.0);
    QCOMPARE(converted.getDefault(), 68.0);
    QCOMPARE(converted.getIncrement(), 1.0);
    QCOMPARE(converted.getObjectId(), kTemperature);
    QCOMPARE(converted.getLength(), uint8_t(7));
    QCOMPARE(converted.getReadAccessLevel(), uint8_t(2));
    QVERIFY(converted.isAvailable());
    QCOMPARE(record.getMin(), 5.0);

    // Imperial pressures: limits and default, not the step.
    converted = fahrenheit.convertDataPointData(properties(kPressure, 1, 0.5, 3.0, 1.5, 0.1));
    // The stored "F" made this helper's system Imperial, which is why the pressure converts here.
    QCOMPARE(converted.getMin(), 0.5 * 14.503773);
    QCOMPARE(converted.getMax(), 3.0 * 14.503773);
    QCOMPARE(converted.getDefault(), 21.7556595);
    QCOMPARE(converted.getIncrement(), 0.1);

    // In Celsius a temperature keeps its limits and step.
    m_settings.values.insert(DbEntry::TemperatureUnit, "C");
    CalculationHelper celsius(&m_settings);
    converted = celsius.convertDataPointData(record);
    QCOMPARE(converted.getMin(), 5.0);
    QCOMPARE(converted.getIncrement(), 0.5);
}

void TestCalculationHelper::backAndDifferenceConversions()
{
    setConversion(true);
    m_settings.values.insert(DbEntry::TemperatureUnit, "F");
    CalculationHelper helper(&m_settings);
    // Differences scale by 1.8 with no offset of 32, so 10 → 18 and back, while 68 °F converts to
    // 20 °C.
    QCOMPARE(helper.fromDisplayTemperature(68.0), 20.0);
    QCOMPARE(helper.toDisplayTemperatureDifference(10.0), 18.0);
    QCOMPARE(helper.fromDisplayTemperatureDifference(18.0), 10.0);

    // The static converters do not round: 21.5 °C gives 70.7 here, where toDisplayValue gave 71.
    QCOMPARE(CalculationHelper::celsiusToFahrenheit(21.5), 70.7);
    QCOMPARE(CalculationHelper::fahrenheitToCelsius(212.0), 100.0);
    QCOMPARE(CalculationHelper::barToPsi(2.0), 29.007546);
}

void TestCalculationHelper::clampToLimits_data()
{
    QTest::addColumn<bool>("withLookup");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");

    // The limits of a default-constructed record; with them even -1e300 passes through unchanged.
    const double lowest = DataPointData(true).getMin();
    const double highest = DataPointData(true).getMax();
    // Without a lookup there are no limits to apply, so 35 passes.
    QTest::newRow("no lookup") << false << 5.0 << 30.0 << 35.0 << 35.0;
    QTest::newRow("no reported limits") << true << lowest << highest << -1e300 << -1e300;
    QTest::newRow("above") << true << 5.0 << 30.0 << 35.0 << 30.0;
    QTest::newRow("below") << true << 5.0 << 30.0 << 2.0 << 5.0;
    QTest::newRow("inside") << true << 5.0 << 30.0 << 21.5 << 21.5;
    // Both limits are inclusive.
    QTest::newRow("at the maximum") << true << 5.0 << 30.0 << 30.0 << 30.0;
    QTest::newRow("at the minimum") << true << 5.0 << 30.0 << 5.0 << 5.0;
}

void TestCalculationHelper::clampToLimits()
{
    QFETCH(bool, withLookup);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, value);

    CalculationHelper helper(&m_settings);
    QList<QPair<int, int>> asked;
    if (withLookup) {
        // Records each lookup, so the test can check it is asked exactly once, with the same index
        // and subindex given to clampToLimits.
        helper.setPropertiesLookup([&](uint16_t index, uint8_t subIndex) {
            asked.append({index, subIndex});
            return properties(index, subIndex, min, max, 0, 1);
        });
    }
    QTEST(helper.clampToLimits(kTemperature, 3, value), "expected");
    QCOMPARE(asked.size(), withLookup ? 1 : 0);
    if (withLookup)
        QCOMPARE(asked.first(), qMakePair(int(kTemperature), 3));
}

void TestCalculationHelper::fromDisplayValue_data()
{
    QTest::addColumn<bool>("conversion");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("subIndex");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");

    // The lookup below limits every index to 5..30. With conversion off, 68 comes back unchanged
    // even though it is above 30.
    QTest::newRow("conversion off") << false << "F" << int(kTemperature) << 0 << 68.0 << 68.0;
    QTest::newRow("68 °F") << true << "F" << int(kTemperature) << 0 << 68.0 << 20.0;
    // 95 °F is 35 °C, clamped down to 30; 32 °F is 0 °C, raised to 5.
    QTest::newRow("95 °F, above the maximum") << true << "F" << int(kTemperature) << 0 << 95.0 << 30.0;
    QTest::newRow("32 °F, below the minimum") << true << "F" << int(kTemperature) << 0 << 32.0 << 5.0;
    // In Celsius 68 is not converted but is still clamped to 30.
    QTest::newRow("°C, still held to the limits") << true << "C" << int(kTemperature) << 0 << 68.0 << 30.0;
    // The pressure and fixed-Celsius rows come back as given, 43.5 and 68, neither converted nor
    // held to 5..30.
    QTest::newRow("pressure is not converted back") << true << "F" << int(kPressure) << 1 << 43.5 << 43.5;
    QTest::newRow("0x5434 stays") << true << "F" << int(kFixedCelsius) << 0 << 68.0 << 68.0;
}

void TestCalculationHelper::fromDisplayValue()
{
    QFETCH(bool, conversion);
    QFETCH(QString, unit);
    QFETCH(int, index);
    QFETCH(int, subIndex);
    QFETCH(double, value);
    m_settings.values.insert(DbEntry::TemperatureUnit, unit);
    setConversion(conversion);

    CalculationHelper helper(&m_settings);
    helper.setPropertiesLookup(
        [](uint16_t i, uint8_t s) { return properties(i, s, 5, 30, 20, 0.5); });
    QTEST(helper.fromDisplayValue(uint16_t(index), uint8_t(subIndex), value), "expected");
}

void TestCalculationHelper::roundValue_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");
    // Halves round up (71.5 → 72) and other fractions go to the nearest whole number; the negative
    // row shows -3.7 giving -3.0 rather than -4.0.
    QTest::newRow("half") << 71.5 << 72.0;
    QTest::newRow("below half") << 71.49 << 71.0;
    QTest::newRow("above half") << 70.7 << 71.0;
    QTest::newRow("negative is cut") << -3.7 << -3.0;
    QTest::newRow("whole") << 32.0 << 32.0;
}

void TestCalculationHelper::roundValue()
{
    QFETCH(double, value);
    QTEST(CalculationHelper::roundValue(value), "expected");
}

void TestCalculationHelper::publishedToQml()
{
    CalculationHelper &helper = CalculationHelper::instance();
    // instance() returns the same object each time, so units changed here are seen by every later
    // use of it.
    QCOMPARE(&CalculationHelper::instance(), &helper);
    // The application publishes the helper under this name (see its tests).
    QQmlEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("CalculationHelper"), &helper);

    // Registers the translations bundle and installs the en_GB translator, so the unit texts below
    // are checked with English translations installed; both are removed again at the end.
    const QString bundle = QStringLiteral(TAVRINO_BUILD_DIR "/compiled_resources/translations.rcc");
    QVERIFY(QResource::registerResource(bundle));
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/resources/translations/lang.en_GB.qm")));
    QCoreApplication::installTranslator(&translator);

    QQmlComponent component(&engine);
    // In this script unitSystem 1 stands for Imperial, as the checks after chooseImperial confirm.
    component.setData("import QtQml 2.15\n"
                      "QtObject {\n"
                      "  property string unit: CalculationHelper.temperatureUnitDisplay\n"
                      "  property bool imperial: CalculationHelper.unitSystem === 1\n"
                      "  function pressureUnit() { return CalculationHelper.getPressureUnit() }\n"
                      "  function decimals() { return CalculationHelper.getTemperatureToFixedNumber() }\n"
                      "  function chooseImperial() { CalculationHelper.unitSystem = 1 }\n"
                      "}",
                      QUrl());
    QScopedPointer<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    QCOMPARE(object->property("unit").toString(), QStringLiteral("°C"));
    QCOMPARE(object->property("imperial").toBool(), false);
    QVariant result;
    QVERIFY(QMetaObject::invokeMethod(object.data(), "pressureUnit", Q_RETURN_ARG(QVariant, result)));
    QCOMPARE(result.toString(), QStringLiteral("bar"));
    QVERIFY(QMetaObject::invokeMethod(object.data(), "decimals", Q_RETURN_ARG(QVariant, result)));
    QCOMPARE(result.toInt(), 1);

    // Choosing in QML stores the choice in the program's settings.
    QVERIFY(QMetaObject::invokeMethod(object.data(), "chooseImperial"));
    QCOMPARE(object->property("imperial").toBool(), true);
    // The assignment in QML was written to a JSON file in the temporary application folder, where
    // key UnitSystem under PL5VX7 now holds "Imperial".
    QVERIFY(QFile::exists(m_dir.path() + "/PL5VX7.json"));
    JsonSettingsStore store;
    QCOMPARE(store.read(QStringLiteral("PL5VX7"), QStringLiteral("UnitSystem")), QStringLiteral("Imperial"));
    QVERIFY(QMetaObject::invokeMethod(object.data(), "pressureUnit", Q_RETURN_ARG(QVariant, result)));
    QCOMPARE(result.toString(), QStringLiteral("psi"));

    // Changing the unit from C++ without storing it still updates the QML binding.
    helper.setTemperatureUnit(QStringLiteral("F"), false);
    QCOMPARE(object->property("unit").toString(), QStringLiteral("°F"));

    QCoreApplication::removeTranslator(&translator);
    QResource::unregisterResource(bundle);
}

void TestCalculationHelper::sessionValuesAndRecord()
{
    SessionInfo *session = SessionInfo::instance();
    QCOMPARE(SessionInfo::instance(), session);
    QVERIFY(!session->contains("user"));
    QCOMPARE(session->value("user"), QString());
    // A second insert under the same key replaces the value; take returns it and removes the key,
    // and take on a missing key gives an empty string.
    session->insert("user", "a");
    session->insert("user", "b");
    QCOMPARE(session->value("user"), QStringLiteral("b"));
    QCOMPARE(session->take("user"), QStringLiteral("b"));
    QVERIFY(!session->contains("user"));
    QCOMPARE(session->take("user"), QString());
    session->insert("x", "1");
    session->insert("y", "2");
    session->remove("x");
    QVERIFY(!session->contains("x"));
    // clear removes every remaining key, including ones inserted earlier.
    session->clear();
    QVERIFY(!session->contains("y"));

    // With no record set, the session gives empty texts and a zero number.
    const SessionRecord empty = session->getSessionRecord();
    QVERIFY(empty.text1.isEmpty() && empty.text2.isEmpty() && empty.text3.isEmpty());
    QCOMPARE(empty.number1, 0);
    // The fields are filled in order: text1, text2, number1, text3, number2, as the checks below
    // confirm.
    session->setSessionRecord({"one", "two", 3, "four", 5});
    const SessionRecord record = session->getSessionRecord();
    QCOMPARE(record.text1, QStringLiteral("one"));
    QCOMPARE(record.text2, QStringLiteral("two"));
    QCOMPARE(record.number1, 3);
    QCOMPARE(record.text3, QStringLiteral("four"));
    QCOMPARE(record.number2, 5);
}

TAVRINO_TEST_MAIN(TestCalculationHelper)
#include "tst_calculationhelper.moc"
