/*
 * Checks how datapoint values become text. Decimals come from the increment unless they are given,
 * "°C" always shows one decimal, the "HoursMinutes" unit turns the value into an hh:mm time, and
 * other units are mapped through the dictionary translation. initTestCase must load the test
 * dictionary and its English translation into the ObjectDictionaryHelper singleton before any row
 * runs, because texts such as "hrs" come from there. formatDataPointValueWithUnit is tested with a
 * final false flag, where it must match formatDataPointValue, and with true, where the unit text
 * follows after a space.
 */
#include "dictionary/datapointvaluetext.h"
#include "dictionary/objectdictionaryhelper.h"
#include "logcapture.h"
#include "testmain.h"

#include <QtTest>

class TestDatapointValueText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void values_data();
    void values();
    void decimalsFromIncrement_data();
    void decimalsFromIncrement();
    void unitTexts();
    void rawValues();
};

void TestDatapointValueText::initTestCase()
{
    // A dictionary whose "Unit" enumeration shows "h" as "hrs" and "%" as is.
    ObjectDictionaryHelper::resetForTesting(QStringLiteral(TAVRINO_TEST_DATA_DIR "/dictionary/lookups.xml"));
    LogCapture quiet;
    QVERIFY(ObjectDictionaryHelper::getInstance()->loadTranslation(
        QStringLiteral(TAVRINO_TEST_DATA_DIR "/dictionary/lookups-en.xml")));
}

void TestDatapointValueText::cleanupTestCase()
{
    // Resets the helper with no path, pairing with the reset in initTestCase.
    ObjectDictionaryHelper::resetForTesting();
}

void TestDatapointValueText::values_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("increment");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("withUnit");
    // -1 means the decimals are derived from the increment: 0.5 gives one decimal, so 21.27 shows
    // as 21.3, and 0.01 gives two, so 1.5 shows as 1.50.
    QTest::newRow("derived 1") << 21.27 << 0.5 << "%" << -1 << "21.3"
                               << "21.3 %";
    QTest::newRow("derived 2") << 1.5 << 0.01 << "bar" << -1 << "1.50"
                               << "1.50 bar";
    // An explicit 0 overrides the increment, and 1.5 rounds to 2.
    QTest::newRow("given") << 1.5 << 0.01 << "bar" << 0 << "2"
                           << "2 bar";
    // °C is always shown with one decimal, whether 0 or 3 decimals are given.
    QTest::newRow("celsius one decimal") << 20.0 << 1.0 << "°C" << 0 << "20.0"
                                         << "20.0 °C";
    QTest::newRow("celsius ignores decimals") << 21.27 << 0.01 << "°C" << 3 << "21.3"
                                              << "21.3 °C";
    // h is listed in the translation and shows as hrs; kW is not listed and shows unchanged; an
    // empty unit adds no trailing space.
    QTest::newRow("translated unit") << 5.0 << 1.0 << "h" << -1 << "5"
                                     << "5 hrs";
    QTest::newRow("unlisted unit") << 5.0 << 1.0 << "kW" << -1 << "5"
                                   << "5 kW";
    QTest::newRow("no unit") << 7.0 << 1.0 << "" << -1 << "7"
                             << "7";
    // HoursMinutes reads the value as tens of minutes: 12.3 is 123 minutes, 02:03; 9 is 90
    // minutes, 01:30; 150 is 1500 minutes, 25:00, so hours do not wrap at 24. No unit text is
    // appended, and given decimals are ignored.
    QTest::newRow("hours minutes") << 12.3 << 0.1 << "HoursMinutes" << -1 << "02:03"
                                   << "02:03";
    QTest::newRow("ninety minutes") << 9.0 << 1.0 << "HoursMinutes" << -1 << "01:30"
                                    << "01:30";
    QTest::newRow("over a day") << 150.0 << 1.0 << "HoursMinutes" << 2 << "25:00"
                                << "25:00";
    // The unit name must match exactly; in lower case it is treated as an ordinary unit and
    // appended as it stands.
    QTest::newRow("unit is case-sensitive") << 9.0 << 1.0 << "hoursminutes" << -1 << "9"
                                            << "9 hoursminutes";
    // Increment 0.05 gives two decimals, and the sign is kept.
    QTest::newRow("negative") << -3.25 << 0.05 << "K" << -1 << "-3.25"
                              << "-3.25 K";
}

void TestDatapointValueText::values()
{
    QFETCH(double, value);
    QFETCH(double, increment);
    QFETCH(QString, unit);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    QFETCH(QString, withUnit);
    // All three calls must agree on the number; only the true flag appends the unit.
    QCOMPARE(formatDataPointValue(value, increment, unit, decimals), text);
    QCOMPARE(formatDataPointValueWithUnit(value, increment, unit, decimals, false), text);
    QCOMPARE(formatDataPointValueWithUnit(value, increment, unit, decimals, true), withUnit);
}

void TestDatapointValueText::decimalsFromIncrement_data()
{
    QTest::addColumn<double>("increment");
    QTest::addColumn<QString>("text");
    QTest::newRow("10") << 10.0 << "1";
    QTest::newRow("1") << 1.0 << "1";
    // The rows pin the step points: 10, 1 and 0.95 need no decimal, 0.5 and 0.1 need one, 0.05 and
    // 0.01 need two, and 0.001 needs three.
    QTest::newRow("0.95") << 0.95 << "1";
    QTest::newRow("0.5") << 0.5 << "1.0";
    QTest::newRow("0.1") << 0.1 << "1.0";
    QTest::newRow("0.05") << 0.05 << "1.00";
    QTest::newRow("0.01") << 0.01 << "1.00";
    QTest::newRow("0.001") << 0.001 << "1.000";
    // A dictionary entry without a gain has 0; nothing below 0 makes sense.
    QTest::newRow("zero") << 0.0 << "1";
    // Negative and NaN increments fall back to no decimals, like zero.
    QTest::newRow("negative") << -0.1 << "1";
    QTest::newRow("not a number") << qQNaN() << "1";
}

void TestDatapointValueText::decimalsFromIncrement()
{
    QFETCH(double, increment);
    QFETCH(QString, text);
    // bar is an ordinary unit, so only the increment decides the decimals here.
    QCOMPARE(formatDataPointValue(1.0, increment, QStringLiteral("bar"), -1), text);
}

void TestDatapointValueText::unitTexts()
{
    QCOMPARE(getUnitText(QStringLiteral("h"), true), QStringLiteral("hrs"));
    QCOMPARE(getUnitText(QStringLiteral("h"), false), QStringLiteral("hrs"));
    // In these checks, the flag matters only for HoursMinutes: with true it has no text, and with
    // false the name comes back unchanged.
    QCOMPARE(getUnitText(QStringLiteral("HoursMinutes"), true), QString());
    QCOMPARE(getUnitText(QStringLiteral("HoursMinutes"), false), QStringLiteral("HoursMinutes"));
    // An empty unit gives empty text, and °C passes through unchanged.
    QCOMPARE(getUnitText(QString(), true), QString());
    QCOMPARE(getUnitText(QStringLiteral("°C"), true), QStringLiteral("°C"));
}

void TestDatapointValueText::rawValues()
{
    // The qint64 overload scales the raw value by the increment first: 215 × 0.1 = 21.5 and −150 ×
    // 0.01 = −1.50. In HoursMinutes, 45 × 1.0 is 450 minutes, shown as 07:30.
    QCOMPARE(formatDataPointValueWithUnit(qint64(215), 0.1, QStringLiteral("°C"), -1, false), QStringLiteral("21.5"));
    QCOMPARE(formatDataPointValueWithUnit(qint64(215), 0.1, QStringLiteral("°C"), -1, true), QStringLiteral("21.5 °C"));
    QCOMPARE(formatDataPointValueWithUnit(qint64(7), 1.0, QString(), -1, true), QStringLiteral("7"));
    QCOMPARE(formatDataPointValueWithUnit(qint64(-150), 0.01, QStringLiteral("bar"), -1, true),
             QStringLiteral("-1.50 bar"));
    QCOMPARE(formatDataPointValueWithUnit(qint64(45), 1.0, QStringLiteral("HoursMinutes"), -1, true),
             QStringLiteral("07:30"));
}

TAVRINO_TEST_GUILESS_MAIN(TestDatapointValueText)
#include "tst_datapointvaluetext.moc"
