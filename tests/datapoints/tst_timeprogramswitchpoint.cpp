/*
 * Tests a weekly time-program switch point that holds an hour, a minute, an activity number and an
 * own value, and reads activity names and set points through pointers to lists the caller owns.
 * The value it shows is the set point at the activity's place. At activity 5, past the set points,
 * or for a negative activity, it shows the own value instead. toByteArray and fromByteArray pack
 * the point into a 3-byte slot, and the power-operated subclass puts a 16-bit activity where the
 * temperature goes. Setters emit notify signals in a fixed order, and only on change. switchTime
 * places the point's weekday and clock on a date counted from the injected local time.
 */
#include "datapoints/timeprogramfcpoweroperatedswitchpoint.h"
#include "datapoints/timeprogramswitchpoint.h"
#include "fixedlocaltime.h"
#include "foundation/makeunique.h"
#include "testmain.h"

#include <QMetaProperty>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {

using SetPoints = QList<double>;

// Six names give activity 5, the own activity, the name "Own"; an activity past the end of the
// list takes this last name.
const QStringList kSixNames = {"Frost", "Economy", "Comfort", "Night", "Away", "Own"};

// Every signal of a switch point, by name, in the order they come.
QStringList recordSignals(TimeProgramSwitchPoint &point, QStringList &log)
{
    // Only properties of the most-derived class are listed, because propertyOffset skips those of
    // base classes; propertiesForQml expects 9 of them.
    const QMetaObject *meta = point.metaObject();
    QStringList names;
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (property.hasNotifySignal())
            names.append(QString::fromLatin1(property.notifySignal().name()));
    }
    // The connections are made in a fixed order and each lambda appends to log, so log keeps the
    // order in which signals were emitted; log is captured by reference and must outlive every
    // emission that reaches it.
    QObject::connect(&point, &TimeProgramSwitchPoint::hourChanged, [&log] { log << "hourChanged"; });
    QObject::connect(&point, &TimeProgramSwitchPoint::minuteChanged, [&log] { log << "minuteChanged"; });
    QObject::connect(&point, &TimeProgramSwitchPoint::activityNumberChanged,
                     [&log] { log << "activityNumberChanged"; });
    QObject::connect(&point, &TimeProgramSwitchPoint::activityNameChanged, [&log] { log << "activityNameChanged"; });
    QObject::connect(&point, &TimeProgramSwitchPoint::valueChanged, [&log] { log << "valueChanged"; });
    QObject::connect(&point, &TimeProgramSwitchPoint::valueStringChanged, [&log] { log << "valueStringChanged"; });
    QObject::connect(&point, &TimeProgramSwitchPoint::userEditableChanged, [&log] { log << "userEditableChanged"; });
    QObject::connect(&point, &TimeProgramSwitchPoint::switchTimeStringChanged,
                     [&log] { log << "switchTimeStringChanged"; });
    QObject::connect(&point, &TimeProgramSwitchPoint::switchTimeChanged, [&log] { log << "switchTimeChanged"; });
    return names;
}

// Hours are zero-padded but not capped at 23, so a decoded time byte past the end of the day shows
// as "33:20".
QString clockOf(const ITimeProgramSwitchPoint &point)
{
    return QString::asprintf("%02d:%02d", point.hour(), point.minute());
}

} // namespace

class TestTimeProgramSwitchPoint : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void derivedValues_data();
    void derivedValues();
    void listsAreReadAtEveryCall();
    void encodesTemperatureSlot_data();
    void encodesTemperatureSlot();
    void decodesTemperatureSlot_data();
    void decodesTemperatureSlot();
    void powerSlot();
    void slotOfAnotherSizeChangesNothing_data();
    void slotOfAnotherSizeChangesNothing();
    void settersEmitInOrder_data();
    void settersEmitInOrder();
    void switchTimeIsTheNextOccurrence_data();
    void switchTimeIsTheNextOccurrence();
    void switchTimeWithoutClock();
    void ownValueShowsOnlyAtTheOwnActivity();
    void propertiesForQml();
};

void TestTimeProgramSwitchPoint::initTestCase()
{
    // A fixed locale keeps the formatted temperatures and weekday names equal to the English
    // strings the rows expect.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
}

void TestTimeProgramSwitchPoint::derivedValues_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<SetPoints>("setPoints");
    QTest::addColumn<int>("activity");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("valueString");
    QTest::addColumn<QString>("activityName");
    QTest::addColumn<bool>("userEditable");

    // An activity of -100 means setActivityNumber is not called, so the row checks the default
    // activity 0; with no lists the own value 20.0 shows and the name is empty.
    QTest::newRow("new, no lists") << QStringList() << SetPoints() << -100 << 20.0 << "20.0 °C"
                                   << "" << false;
    QTest::newRow("new, set points") << kSixNames << SetPoints{16.0, 19.0} << -100 << 16.0 << "16.0 °C"
                                     << "Frost" << false;
    // Activity 2 takes the third set point, 22.5, and the third name.
    QTest::newRow("activity's set point") << kSixNames << SetPoints{16.0, 19.0, 22.5} << 2 << 22.5 << "22.5 °C"
                                          << "Comfort" << false;
    // Activity 5 ignores the set point 6 at its place and shows the own value; it is the only
    // activity that is user-editable.
    QTest::newRow("own activity keeps its value") << kSixNames << SetPoints{1, 2, 3, 4, 5, 6} << 5 << 20.0 << "20.0 °C"
                                                  << "Own" << true;
    QTest::newRow("past the set points") << kSixNames << SetPoints{16.0} << 3 << 20.0 << "20.0 °C"
                                         << "Night" << false;
    // Activity 7 is past all six names and takes the last one, "Own", yet it is not editable,
    // because editability follows the number 5 and not the name.
    QTest::newRow("past the names: the last") << kSixNames << SetPoints() << 7 << 20.0 << "20.0 °C"
                                              << "Own" << false;
    QTest::newRow("no names") << QStringList() << SetPoints() << 7 << 20.0 << "20.0 °C"
                              << "" << false;
    // A NaN set point shows as NaN with the text "--" and does not fall back to the own value.
    QTest::newRow("activity temperature that did not read")
        << kSixNames << SetPoints{16.0, std::nan("")} << 1 << std::nan("") << "--" << "Economy" << false;
    // A negative activity reads neither list: the name is empty and the own value shows.
    QTest::newRow("negative activity reads no list") << kSixNames << SetPoints{16.0} << -1 << 20.0 << "20.0 °C"
                                                     << "" << false;
}

void TestTimeProgramSwitchPoint::derivedValues()
{
    QFETCH(QStringList, names);
    QFETCH(SetPoints, setPoints);
    QFETCH(int, activity);

    // The point keeps the addresses of names and setPoints, so both must outlive it; a new point
    // starts at 06:00.
    TimeProgramSwitchPoint point(0, &names, &setPoints);
    QCOMPARE(clockOf(point), QStringLiteral("06:00"));
    if (activity != -100)
        point.setActivityNumber(activity);
    else
        QCOMPARE(point.activityNumber(), 0);

    QTEST(point.value(), "value");
    QTEST(point.valueString(), "valueString");
    QTEST(point.activityName(), "activityName");
    QTEST(point.userEditable(), "userEditable");
}

void TestTimeProgramSwitchPoint::listsAreReadAtEveryCall()
{
    // Activity 1 is past a one-name list, so it takes the last name, "Frost"; with no set points
    // the own value 20.0 shows.
    QStringList names = {"Frost"};
    SetPoints setPoints;
    TimeProgramSwitchPoint point(0, &names, &setPoints);
    point.setActivityNumber(1);
    QCOMPARE(point.activityName(), QStringLiteral("Frost"));
    QCOMPARE(point.value(), 20.0);

    // No notification is sent; the next getters see the grown lists and give the name and set
    // point at index 1.
    names.append("Economy");
    setPoints = {5.0, 17.5};
    QCOMPARE(point.activityName(), QStringLiteral("Economy"));
    QCOMPARE(point.value(), 17.5);
}

void TestTimeProgramSwitchPoint::encodesTemperatureSlot_data()
{
    QTest::addColumn<SetPoints>("setPoints");
    QTest::addColumn<int>("activity");
    QTest::addColumn<double>("ownValue");
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<QByteArray>("bytes");

    // Worked layout: the value in tenths fills 12 bits (byte 0 and the low nibble of byte 1), the
    // activity's low 4 bits take the high nibble of byte 1, and byte 2 counts 10-minute steps. For
    // 21.0 at activity 5 at 06:00 this gives 210 = 0xD2, then 0x50, then 36 = 0x24.
    const SetPoints three{16.0, 20.0, 22.5};
    QTest::newRow("own activity") << three << 5 << 21.0 << 6 << 0 << QByteArray::fromHex("d25024");
    // At activity 2 the set point 22.5 is encoded as 225 = 0xE1, and the own value 30.0 is
    // dropped.
    QTest::newRow("activity's set point, not the own value")
        << three << 2 << 30.0 << 6 << 0 << QByteArray::fromHex("e12024");
    // 07:35 becomes 7*6 + 35/10 = 45 = 0x2D steps, so the last 5 minutes are lost.
    QTest::newRow("minutes cut to 10-minute steps") << three << 2 << 0.0 << 7 << 35 << QByteArray::fromHex("e1202d");
    // 23:50 is 23*6 + 5 = 143 = 0x8F, the highest step of a day.
    QTest::newRow("last step of the day") << SetPoints() << 0 << 0.0 << 23 << 50 << QByteArray::fromHex("00008f");
    // 20.05 is 200.5 tenths, which rounds up to 201 = 0xC9.
    QTest::newRow("rounded half up") << SetPoints() << 0 << 20.05 << 0 << 0 << QByteArray::fromHex("c90000");
    // 0x17 keeps only 7 in the high nibble, giving 0x70; the value 1.0 gives 10 = 0x0A.
    QTest::newRow("activity above 15 keeps its low bits")
        << SetPoints() << 0x17 << 1.0 << 0 << 0 << QByteArray::fromHex("0a7000");
    // Held at the field's limits rather than wrapped.
    QTest::newRow("below zero") << SetPoints() << 5 << -0.5 << 12 << 0 << QByteArray::fromHex("005048");
    // 409.6 would be 4096 tenths and is held at 4095 = 0xFFF, which sets byte 0 to 0xFF and the
    // low nibble of byte 1 to 0xF; 12:00 is 72 = 0x48.
    QTest::newRow("above 409.5") << SetPoints() << 5 << 409.6 << 12 << 0 << QByteArray::fromHex("ff5f48");
    // NaN encodes as 0, the same as a value below zero.
    QTest::newRow("not a number") << SetPoints() << 5 << std::nan("") << 12 << 0 << QByteArray::fromHex("005048");
    // A NaN set point at activity 1 encodes as 0 even though the own value is 21.0, so byte 1 is
    // just 0x10.
    QTest::newRow("activity temperature that did not read")
        << SetPoints{16.0, std::nan("")} << 1 << 21.0 << 12 << 0 << QByteArray::fromHex("001048");
    QTest::newRow("infinite") << SetPoints() << 5 << std::numeric_limits<double>::infinity() << 12 << 0
                              << QByteArray::fromHex("ff5f48");
}

void TestTimeProgramSwitchPoint::encodesTemperatureSlot()
{
    QFETCH(SetPoints, setPoints);
    QFETCH(int, activity);
    QFETCH(double, ownValue);
    QFETCH(int, hour);
    QFETCH(int, minute);

    const QStringList names;
    // The slot carries no weekday: the same bytes decode and re-encode on a point of day 0.
    TimeProgramSwitchPoint point(2, &names, &setPoints);
    point.setActivityNumber(activity);
    point.setValue(ownValue);
    point.setHour(hour);
    point.setMinute(minute);
    QTEST(point.toByteArray(), "bytes");
}

void TestTimeProgramSwitchPoint::decodesTemperatureSlot_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("time");
    QTest::addColumn<int>("activity");
    QTest::addColumn<double>("ownValue");

    QTest::newRow("own activity") << QByteArray::fromHex("d25024") << "06:00" << 5 << 21.0;
    QTest::newRow("07:30") << QByteArray::fromHex("e1202d") << "07:30" << 2 << 22.5;
    QTest::newRow("last step of the day") << QByteArray::fromHex("00008f") << "23:50" << 0 << 0.0;
    // 0xFFF tenths decode to 409.5, and the high nibble of byte 1 decodes to activity 15.
    QTest::newRow("highest temperature") << QByteArray::fromHex("ffff00") << "00:00" << 15 << 409.5;
    // The time byte is not limited to one day.
    QTest::newRow("beyond the day") << QByteArray::fromHex("0000c8") << "33:20" << 0 << 0.0;
}

void TestTimeProgramSwitchPoint::decodesTemperatureSlot()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, activity);
    QFETCH(double, ownValue);

    const QStringList names;
    SetPoints setPoints;
    TimeProgramSwitchPoint point(0, &names, &setPoints);
    // Activity 3 is set first so that each row shows the bytes replacing it.
    point.setActivityNumber(3);
    point.fromByteArray(bytes);
    QTEST(clockOf(point), "time");
    QCOMPARE(point.activityNumber(), activity);
    QCOMPARE(point.userEditable(), activity == 5);
    // The own value follows the bytes whatever the activity; without set
    // points it is what shows, and the slot encodes back to itself.
    QVERIFY(qAbs(point.value() - ownValue) < 1e-9);
    // Re-encoding gives back the input, so every field survives a round trip; "0000c8" decodes to
    // 200 steps, shown as 33:20, and encodes back the same.
    QCOMPARE(point.toByteArray(), bytes);
}

void TestTimeProgramSwitchPoint::powerSlot()
{
    const QStringList names = {"Off", "50 %", "75 %", "100 %"};
    const SetPoints setPoints{0.0, 8.0, 16.0, 24.0};
    // In the power slot, bytes 0 and 1 hold the activity low byte first and byte 2 holds the time:
    // activity 3 at 07:30 gives 03 00 and then 0x2D, and the own value 99.0 is not packed.
    TimeProgramFcPowerOperatedSwitchPoint point(0, &names, &setPoints);
    point.setActivityNumber(3);
    point.setHour(7);
    point.setMinute(30);
    point.setValue(99.0);
    QCOMPARE(point.toByteArray(), QByteArray::fromHex("03002d"));

    TimeProgramFcPowerOperatedSwitchPoint decoded(0, &names, &setPoints);
    decoded.fromByteArray(QByteArray::fromHex("03002d"));
    QCOMPARE(clockOf(decoded), QStringLiteral("07:30"));
    QCOMPARE(decoded.activityNumber(), 3);
    // The name is taken from the list at the decoded activity.
    QCOMPARE(decoded.activityName(), QStringLiteral("100 %"));
    // No temperature travels: the own value is the activity number, and what
    // shows is the activity's set point.
    decoded.setActivityNumber(5);
    QCOMPARE(decoded.value(), 3.0);
    decoded.setActivityNumber(3);
    QCOMPARE(decoded.value(), 24.0);

    // All 16 bits of the activity, both ways.
    decoded.fromByteArray(QByteArray::fromHex("3412ff"));
    // 34 12 read low byte first gives 0x1234, and a time byte of 0xFF is accepted even though it
    // lies past a day.
    QCOMPARE(decoded.activityNumber(), 0x1234);
    QCOMPARE(decoded.toByteArray(), QByteArray::fromHex("3412ff"));
    // 0x12345 is cut to its low 16 bits, 0x2345, and written low byte first.
    decoded.setActivityNumber(0x12345);
    QCOMPARE(decoded.toByteArray().left(2), QByteArray::fromHex("4523"));
}

void TestTimeProgramSwitchPoint::slotOfAnotherSizeChangesNothing_data()
{
    QTest::addColumn<bool>("power");
    QTest::addColumn<QByteArray>("bytes");
    // Each kind gets empty, 2-byte and 4-byte inputs, one on either side of the 3-byte slot.
    for (const bool power : {false, true}) {
        const char *kind = power ? "power" : "temperature";
        QTest::addRow("%s, empty", kind) << power << QByteArray();
        QTest::addRow("%s, 2 bytes", kind) << power << QByteArray::fromHex("d250");
        QTest::addRow("%s, 4 bytes", kind) << power << QByteArray::fromHex("d2502400");
    }
}

void TestTimeProgramSwitchPoint::slotOfAnotherSizeChangesNothing()
{
    QFETCH(bool, power);
    QFETCH(QByteArray, bytes);
    const QStringList names;
    const SetPoints setPoints;
    // Both kinds are built behind the base pointer, so the size rule is checked in each class's
    // fromByteArray.
    std::unique_ptr<TimeProgramSwitchPoint> point =
        power ? std::make_unique<TimeProgramFcPowerOperatedSwitchPoint>(0, &names, &setPoints)
              : std::make_unique<TimeProgramSwitchPoint>(0, &names, &setPoints);
    QStringList log;
    recordSignals(*point, log);
    const QByteArray before = point->toByteArray();
    point->fromByteArray(bytes);
    // A slot of any size other than 3 is ignored: the encoding and the own value 20.0 stay, and no
    // signal fires.
    QCOMPARE(point->toByteArray(), before);
    QCOMPARE(point->value(), 20.0);
    QCOMPARE(log, QStringList());
}

void TestTimeProgramSwitchPoint::settersEmitInOrder_data()
{
    QTest::addColumn<QString>("setter");
    QTest::addColumn<double>("value");
    QTest::addColumn<QStringList>("emitted");

    // Both time signals follow hourChanged or minuteChanged, with switchTimeChanged first.
    const QStringList time = {"switchTimeChanged", "switchTimeStringChanged"};
    QTest::newRow("hour") << "hour" << 7.0 << (QStringList{"hourChanged"} + time);
    // The defaults are hour 6, minute 0, activity 0 and value 20.0, so the "same" rows change
    // nothing and must emit nothing.
    QTest::newRow("same hour") << "hour" << 6.0 << QStringList();
    QTest::newRow("minute") << "minute" << 10.0 << (QStringList{"minuteChanged"} + time);
    QTest::newRow("same minute") << "minute" << 0.0 << QStringList();
    // Moving to activity 5 emits the text, name and editable signals before activityNumberChanged,
    // and sends no valueChanged.
    QTest::newRow("activity") << "activity" << 5.0
                              << QStringList{"valueStringChanged", "activityNameChanged", "userEditableChanged",
                                             "activityNumberChanged"};
    QTest::newRow("same activity") << "activity" << 0.0 << QStringList();
    // With no set points the own value is what shows, so setting it changes the text first and
    // then the value.
    QTest::newRow("value") << "value" << 21.5 << QStringList{"valueStringChanged", "valueChanged"};
    QTest::newRow("same value") << "value" << 20.0 << QStringList();
}

void TestTimeProgramSwitchPoint::settersEmitInOrder()
{
    QFETCH(QString, setter);
    QFETCH(double, value);
    // The fixed clock gives switchTime a valid date, so switchTimeChanged carries one.
    FixedLocalTime clock(QDateTime(QDate(2024, 7, 3), QTime(10, 0)));
    const QStringList names;
    const SetPoints setPoints;
    TimeProgramSwitchPoint point(0, &names, &setPoints);
    QStringList log;
    recordSignals(point, log);
    QSignalSpy hour(&point, &TimeProgramSwitchPoint::hourChanged);
    QSignalSpy switchTime(&point, &TimeProgramSwitchPoint::switchTimeChanged);
    QSignalSpy userEditable(&point, &TimeProgramSwitchPoint::userEditableChanged);

    // The column holds a double for every setter; the integer setters truncate it.
    if (setter == "hour")
        point.setHour(int(value));
    else if (setter == "minute")
        point.setMinute(int(value));
    else if (setter == "activity")
        point.setActivityNumber(int(value));
    else
        point.setValue(value);
    QTEST(log, "emitted");

    // The signals carry the new values.
    if (!hour.isEmpty())
        QCOMPARE(hour.first().first().toInt(), 7);
    if (!switchTime.isEmpty())
        QCOMPARE(switchTime.first().first().toDateTime(), point.switchTime());
    if (!userEditable.isEmpty())
        QCOMPARE(userEditable.first().first().toBool(), true);
}

void TestTimeProgramSwitchPoint::switchTimeIsTheNextOccurrence_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("hour");
    QTest::addColumn<QDateTime>("switchTime");
    QTest::addColumn<QString>("text");

    // The fixed now is a Wednesday, day 2 counting Monday as 0. The date moves (day - 2 + 7) mod 7
    // days forward whatever the hour: day 0 lands 5 days later, while day 2 stays on the same date
    // even though 08:00 has passed.
    const QDateTime wednesday(QDate(2024, 7, 3), QTime(10, 0));
    QTest::newRow("Monday") << wednesday << 0 << 8 << QDateTime(QDate(2024, 7, 8), QTime(8, 0)) << "Mon 08:00";
    QTest::newRow("today, passed") << wednesday << 2 << 8 << QDateTime(QDate(2024, 7, 3), QTime(8, 0))
                                   << "Wed 08:00";
    QTest::newRow("today, ahead") << wednesday << 2 << 22 << QDateTime(QDate(2024, 7, 3), QTime(22, 0))
                                  << "Wed 22:00";
    QTest::newRow("tomorrow") << wednesday << 3 << 0 << QDateTime(QDate(2024, 7, 4), QTime(0, 0)) << "Thu 00:00";
    QTest::newRow("Sunday") << wednesday << 6 << 23 << QDateTime(QDate(2024, 7, 7), QTime(23, 0)) << "Sun 23:00";
    // The week turns: Monday is the next day.
    QTest::newRow("Monday, asked on Sunday") << QDateTime(QDate(2024, 7, 7), QTime(10, 0)) << 0 << 8
                                             << QDateTime(QDate(2024, 7, 8), QTime(8, 0)) << "Mon 08:00";
    // On Monday at 23:50, day 0 is today, so 08:00 of that same date is returned.
    QTest::newRow("Monday, asked on Monday after it") << QDateTime(QDate(2024, 7, 8), QTime(23, 50)) << 0 << 8
                                                      << QDateTime(QDate(2024, 7, 8), QTime(8, 0)) << "Mon 08:00";
}

void TestTimeProgramSwitchPoint::switchTimeIsTheNextOccurrence()
{
    QFETCH(QDateTime, now);
    QFETCH(int, day);
    QFETCH(int, hour);
    FixedLocalTime clock(now);
    const QStringList names;
    const SetPoints setPoints;
    // The day is the constructor's first argument.
    TimeProgramSwitchPoint point(uint8_t(day), &names, &setPoints);
    point.setHour(hour);
    QTEST(point.switchTime(), "switchTime");
    QTEST(point.switchTimeString(), "text");
}

void TestTimeProgramSwitchPoint::switchTimeWithoutClock()
{
    FixedLocalTime clock;
    // Clearing the provider leaves no local time, so switchTime is invalid and its text is empty.
    LocalTimeProvider::instance().setProvider(nullptr);
    const QStringList names;
    const SetPoints setPoints;
    TimeProgramSwitchPoint point(0, &names, &setPoints);
    QVERIFY(!point.switchTime().isValid());
    QCOMPARE(point.switchTimeString(), QString());
}

void TestTimeProgramSwitchPoint::ownValueShowsOnlyAtTheOwnActivity()
{
    const QStringList names = kSixNames;
    const SetPoints setPoints{16.0, 17.0, 18.0, 19.0, 20.5, 30.0};
    const std::unique_ptr<TimeProgramSwitchPoint> point = tavrino::make_unique<TimeProgramSwitchPoint>(0, &names,
                                                                                                      &setPoints);
    // tavrino::make_unique builds the point with no parent, so the unique_ptr alone owns it.
    QCOMPARE(point->parent(), nullptr);
    QSignalSpy valueString(point.get(), &TimeProgramSwitchPoint::valueStringChanged);
    QSignalSpy value(point.get(), &TimeProgramSwitchPoint::valueChanged);

    // At another activity the own value is kept and the text still shows the
    // activity's set point.
    point->setValue(21.5);
    // valueStringChanged carries the text that shows, here the set point 16.0 at activity 0, while
    // valueChanged carries the own value 21.5.
    QCOMPARE(valueString.takeFirst().first().toString(), QStringLiteral("16.0 °C"));
    QCOMPARE(value.takeFirst().first().toDouble(), 21.5);
    QCOMPARE(point->value(), 16.0);

    // The own activity shows the own value whatever the list holds at its
    // place; the value follows without a valueChanged.
    point->setActivityNumber(5);
    // The set point 30.0 at index 5 is not used.
    QCOMPARE(point->value(), 21.5);
    QCOMPARE(point->valueString(), QStringLiteral("21.5 °C"));
    QCOMPARE(valueString.takeFirst().first().toString(), QStringLiteral("21.5 °C"));
    QVERIFY(value.isEmpty());
}

void TestTimeProgramSwitchPoint::propertiesForQml()
{
    FixedLocalTime clock(QDateTime(QDate(2024, 7, 3), QTime(10, 0)));
    const QStringList names = kSixNames;
    const SetPoints setPoints{16.0, 19.0};
    // Day 4 is Friday, two days after the fixed Wednesday.
    TimeProgramSwitchPoint point(4, &names, &setPoints);
    QStringList log;
    const QStringList notifiers = recordSignals(point, log);
    QCOMPARE(notifiers.size(), 9);
    QCOMPARE(qobject_cast<ITimeProgramSwitchPoint *>(&point), &point);

    // setProperty returns true here, so hour, minute and activityNumber are writable through the
    // meta-object system.
    QVERIFY(point.setProperty("hour", 21));
    QVERIFY(point.setProperty("minute", 30));
    QVERIFY(point.setProperty("activityNumber", 1));
    QCOMPARE(point.property("switchTimeString").toString(), QStringLiteral("Fri 21:30"));
    QCOMPARE(point.property("switchTime").toDateTime(), QDateTime(QDate(2024, 7, 5), QTime(21, 30)));
    QCOMPARE(point.property("activityName").toString(), QStringLiteral("Economy"));
    // Activity 1 gives "Economy" and the second set point, 19.0, and is not editable.
    QCOMPARE(point.property("value").toDouble(), 19.0);
    QCOMPARE(point.property("valueString").toString(), QStringLiteral("19.0 °C"));
    QCOMPARE(point.property("userEditable").toBool(), false);
    QCOMPARE(log.count("hourChanged"), 1);
    QCOMPARE(log.count("minuteChanged"), 1);
    QCOMPARE(log.count("activityNumberChanged"), 1);
}

TAVRINO_TEST_GUILESS_MAIN(TestTimeProgramSwitchPoint)
#include "tst_timeprogramswitchpoint.moc"
