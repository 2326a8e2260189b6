/*
 * Exercises KVODate, a date value whose default, all-zero fields mean "not set", as later tests
 * show through toString and clear. The tests cover the not-set state, field-by-field ordering, and
 * round trips through QDateTime. They also cover fixed-width machine text, locale and translation
 * dependent display text, signed hour:minute durations, and filling from the current time. kvoDate
 * builds values from year, month, day and optional time fields.
 */
#include "foundation/kvodate.h"
#include "kvodates.h"
#include "testmain.h"

#include <QLocale>
#include <QResource>
#include <QTranslator>
#include <QtTest>

class TestKVODate : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void notSet();
    void ordering_data();
    void ordering();
    void qtDateTimes();
    void machineText();
    void localTexts();
    void durations_data();
    void durations();
    void now();
};

void TestKVODate::cleanup()
{
    // Qt Test runs cleanup after every test function, and localTexts changes the default locale,
    // so it is put back to C here before the next test.
    QLocale::setDefault(QLocale::c());
}

void TestKVODate::notSet()
{
    KVODate d;
    QVERIFY(d.isNull());
    // Any single nonzero field is enough to make the value count as set.
    d.second = 1;
    QVERIFY(!d.isNull());
    d = kvoDate(2024, 3, 31, 2, 30);
    d.clear();
    QVERIFY(d.isNull());
    // clear returns the value to exactly the default, not merely to something that reports null.
    QCOMPARE(d, KVODate());
}

void TestKVODate::ordering_data()
{
    QTest::addColumn<KVODate>("a");
    QTest::addColumn<KVODate>("b");
    QTest::addColumn<bool>("greater");
    QTest::addColumn<bool>("equal");
    QTest::newRow("second decides") << kvoDate(2024, 3, 31, 2, 30, 0) << kvoDate(2024, 3, 31, 2, 29, 59) << true
                                    << false;
    QTest::newRow("earlier") << kvoDate(2024, 3, 31, 2, 29, 59) << kvoDate(2024, 3, 31, 2, 30, 0) << false << false;
    QTest::newRow("equal") << kvoDate(2024, 3, 31, 2, 30) << kvoDate(2024, 3, 31, 2, 30) << false << true;
    // Fields compare from year downwards, so a later year wins even over a larger month, day and
    // time.
    QTest::newRow("year before month") << kvoDate(2025, 1, 1) << kvoDate(2024, 12, 31, 23, 59, 59) << true << false;
    // A not-set value orders before even year 1, so it sorts earliest.
    QTest::newRow("not set is earliest") << kvoDate(1, 1, 1) << KVODate() << true << false;
}

void TestKVODate::ordering()
{
    QFETCH(KVODate, a);
    QFETCH(KVODate, b);
    QFETCH(bool, greater);
    QFETCH(bool, equal);
    QCOMPARE(a > b, greater);
    QCOMPARE(a == b, equal);
    QCOMPARE(a != b, !equal);
}

void TestKVODate::qtDateTimes()
{
    const QDateTime whole(QDate(2024, 3, 5), QTime(14, 5, 9), Qt::LocalTime);
    QCOMPARE(KVODate(whole), kvoDate(2024, 3, 5, 14, 5, 9));
    // Milliseconds are dropped, not rounded: 14:05:09.999 still gives second 9.
    QCOMPARE(KVODate(whole.addMSecs(999)), KVODate(whole));
    QCOMPARE(kvoDate(2024, 3, 5, 14, 5, 9).toQDateTime(), whole);
    // The conversion produces local time, matching how the QDateTime constructor took it.
    QCOMPARE(kvoDate(2024, 3, 5, 14, 5, 9).toQDateTime().timeSpec(), Qt::LocalTime);

    QVERIFY(!KVODate().toQDateTime().isValid());
    // Impossible fields give an invalid QDateTime rather than being normalised, so 30 February is
    // not rolled into March.
    QVERIFY(!kvoDate(2024, 13, 1).toQDateTime().isValid());
    QVERIFY(!kvoDate(2024, 2, 30).toQDateTime().isValid());
    QVERIFY(!kvoDate(2024, 3, 5, 25).toQDateTime().isValid()); // not midnight
}

void TestKVODate::machineText()
{
    // A not-set value still prints with the full zero-padded widths.
    QCOMPARE(KVODate().toString(), std::string("0000/00/00 00:00:00"));
    QCOMPARE(kvoDate(2024, 3, 5, 4, 5, 6).toString(), std::string("2024/03/05 04:05:06"));
    const KVODate huge = kvoDate(-2000000000, -2000000000, -2000000000, -2000000000, -2000000000, -2000000000);
    // Written out whole, six 11-character fields plus five separators would make 71 characters, so
    // 59 shows the text is capped.
    QCOMPARE(huge.toString().size(), size_t(59));
}

void TestKVODate::localTexts()
{
    // Without a translator the untranslated marker text is returned.
    QCOMPARE(KVODate().toLocalString(), QStringLiteral("NOT_SET"));

    // The menu translation gives the not-set text.
    const QString bundle = QStringLiteral(TAVRINO_BUILD_DIR "/compiled_resources/translations.rcc");
    // The compiled resource bundle must be registered before the .qm file can be loaded from a
    // ":/" path.
    QVERIFY(QResource::registerResource(bundle));
    {
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/resources/translations/lang.de_DE.qm")));
        QCoreApplication::installTranslator(&translator);
        QCOMPARE(KVODate().toLocalString(), QStringLiteral("Nicht gesetzt"));
        // A not-set value gives the translated text even when a format is passed; the format is
        // not applied to zero fields.
        QCOMPARE(KVODate().toLocalString("yyyy"), QStringLiteral("Nicht gesetzt"));
        // Removed so that later checks see untranslated text again.
        QCoreApplication::removeTranslator(&translator);
    }
    QVERIFY(QResource::unregisterResource(bundle));

    const KVODate d = kvoDate(2024, 3, 31, 14, 5, 9);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    // Without a format, the default locale's short date plus hours and minutes is used; seconds
    // are left out.
    QCOMPARE(d.toLocalString(), QStringLiteral("31/03/2024 14:05"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The German short format has a two-digit year, unlike the four digits of the UK one.
    QCOMPARE(d.toLocalString(), QStringLiteral("31.03.24 14:05"));
    // An explicit format uses Qt's date-time codes, with day and month names in the default
    // locale's language.
    QCOMPARE(d.toLocalString(QStringLiteral("dddd, d. MMMM yyyy HH:mm:ss")),
             QStringLiteral("Sonntag, 31. März 2024 14:05:09"));
}

void TestKVODate::durations_data()
{
    QTest::addColumn<KVODate>("from");
    QTest::addColumn<KVODate>("to");
    QTest::addColumn<QString>("text");
    // Durations count whole minutes only, so 59 seconds ahead still reads 00:00.
    QTest::newRow("59 s ahead") << kvoDate(2024, 5, 1, 10) << kvoDate(2024, 5, 1, 10, 0, 59) << "00:00";
    QTest::newRow("59 s back") << kvoDate(2024, 5, 1, 10, 0, 59) << kvoDate(2024, 5, 1, 10) << "-00:00";
    // A positive sign needs a strictly later target; a zero difference already gets the minus.
    QTest::newRow("zero") << kvoDate(2024, 5, 1, 10) << kvoDate(2024, 5, 1, 10) << "-00:00";
    // A 90-second gap backwards keeps the sign and drops the 30 leftover seconds, giving -00:01.
    QTest::newRow("90 s back") << kvoDate(2024, 5, 1, 10, 1, 30) << kvoDate(2024, 5, 1, 10) << "-00:01";
    // Hours are not wrapped at 24: two days plus 01:30 gives 48 + 1 = 49 hours and 30 minutes.
    QTest::newRow("over days") << kvoDate(2024, 1, 1) << kvoDate(2024, 1, 3, 1, 30) << "49:30";
    QTest::newRow("seconds dropped") << kvoDate(2024, 5, 1) << kvoDate(2024, 5, 1, 3, 5, 59) << "03:05";
    // Hours may need more than two digits: four days plus 4 hours is 100 hours.
    QTest::newRow("three digits") << kvoDate(2024, 5, 1) << kvoDate(2024, 5, 5, 4) << "100:00";
    QTest::newRow("hours back") << kvoDate(2024, 5, 2, 1, 30) << kvoDate(2024, 5, 1) << "-25:30";
    // If either end is not set, the result is an empty string.
    QTest::newRow("to not set") << kvoDate(2024, 5, 1) << KVODate() << "";
    QTest::newRow("from not set") << KVODate() << kvoDate(2024, 5, 1) << "";
}

void TestKVODate::durations()
{
    QFETCH(KVODate, from);
    QFETCH(KVODate, to);
    QFETCH(QString, text);
    QCOMPARE(from.durationTo(to), text);
    if (!to.isNull())
        QCOMPARE(from.durationTo(to.toQDateTime().addMSecs(500)), text);
}

void TestKVODate::now()
{
    // A second either side: the C library's clock, which setToNow() reads,
    // may lag Qt's by a few milliseconds across a second's turn.
    const KVODate before(QDateTime::currentDateTime().addSecs(-1));
    KVODate now;
    now.setToNow();
    const KVODate after(QDateTime::currentDateTime().addSecs(1));
    // Only > is available, so "not after" checks also accept equality at either bound.
    QVERIFY(!(before > now));
    QVERIFY(!(now > after));
    // Confirms setToNow filled the fields instead of leaving the value not set.
    QVERIFY(now.year >= 2024);
}

TAVRINO_TEST_GUILESS_MAIN(TestKVODate)
#include "tst_kvodate.moc"
