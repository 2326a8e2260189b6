/*
 * Tests DeviceNameList, which maps device numbers to names read from resources/devicelist.txt, and
 * DeviceBlacklist, which reads resources/blacklist.txt into rules matching a function group type
 * on a device. resetForTesting with a folder makes the next instance() read the tables from that
 * folder. Each table is read once, when instance() first builds it. Bad lines are logged as ERROR
 * from populate() and skipped, and the lines after them are still read. errorLines keeps only log
 * lines that come from devicenames.cpp, with ANSI colour codes removed.
 */
#include "foundation/devicenames.h"
#include "logcapture.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Writes <dir>/resources/<name>.
void writeTable(const QTemporaryDir &dir, const char *name, const QByteArray &content)
{
    // mkpath also succeeds when the folder already exists, so both tables can be written into one
    // folder.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("resources")));
    QFile file(dir.path() + QLatin1String("/resources/") + QLatin1String(name));
    // Truncate replaces any earlier table of the same name.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

QStringList errorLines(const LogCapture &capture)
{
    QStringList result;
    // Filters on the source file name in the log prefix, so lines logged by other code during the
    // capture are not counted.
    const QStringList lines = capture.linesContaining(QStringLiteral("devicenames.cpp:"));
    for (const QString &line : lines)
        result << stripAnsi(line);
    return result;
}

// Used by both blacklist and blacklistReportsMalformedLines; the trailing comments give the line
// numbers that the parse errors quote.
const QByteArray kBlacklist = "0x0101\n"                  // 1: group 0x0101 on every device
                              "0x1201 0x20102\n"          // 2: group 0x0102, variant B, on 0x1201
                              "0x1202 -1\n"               // 3: every group of 0x1202
                              "# 0x0103\n"                // 4: not a comment: no number
                              "0x1203 0x0104 ; note\n"    // 5
                              "; comment\n"               // 6
                              "\n"                        // 7
                              "0xFFFF -1\n"               // 8: any device without a group: never matches
                              "0x1204 junk\n"             // 9: no number
                              "0x1205 0x0105\n";          // 10: read after the bad lines

} // namespace

class TestDeviceNames : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void nameList();
    void missingFileStaysEmpty();
    void blacklist_data();
    void blacklist();
    void blacklistReportsMalformedLines();
    void sampleTables();
};

void TestDeviceNames::cleanup()
{
    // Resets both singletons after each test, so tables read from one test's temporary folder do
    // not carry over into the next.
    DeviceNameList::resetForTesting();
    DeviceBlacklist::resetForTesting();
}

void TestDeviceNames::nameList()
{
    QTemporaryDir dir;
    static const char content[] = "# comment\n"                      // 1
                                  "; comment\n"                      // 2
                                  "0x1201 Boiler one ; x\n"          // 3
                                  "0x1201 Duplicate\n"               // 4
                                  "0x1202\n"                         // 5: number only
                                  "  0x11203   High   bits  \n"      // 6: low 16 bits kept
                                  "\n"                               // 7
                                  "017 Octal\n"                      // 8
                                  "zz Not a number\n"                // 9
                                  "99999999999 Too big\n"            // 10
                                  "0x1204 Read on\0 after NUL\n";   // 11
    writeTable(dir, "devicelist.txt", QByteArray(content, sizeof(content) - 1));
    // Must come before instance(), which reads the table from this folder.
    DeviceNameList::resetForTesting(dir.path());

    LogCapture capture;
    DeviceNameList *names = DeviceNameList::instance();
    QVERIFY(names);
    // The second call returns the same object.
    QCOMPARE(DeviceNameList::instance(), names);

    // For the duplicate 0x1201 the first line wins, and the trailing "; x" and spaces are dropped.
    QCOMPARE(names->getDeviceName(0x1201), QStringLiteral("Boiler one"));
    // A number with no name is a parse error, so 0x1202 gets no entry and reads back as empty.
    QCOMPARE(names->getDeviceName(0x1202), QString());
    // 0x11203 keeps its low 16 bits, 0x1203, and the spaces inside the name stay.
    QCOMPARE(names->getDeviceName(0x1203), QStringLiteral("High   bits"));
    // The leading zero makes 017 octal, which is 15.
    QCOMPARE(names->getDeviceName(15), QStringLiteral("Octal"));
    // The name ends at the embedded NUL, but the line is still accepted.
    QCOMPARE(names->getDeviceName(0x1204), QStringLiteral("Read on"));
    // A number that was never listed gives an empty string.
    QCOMPARE(names->getDeviceName(0), QString());

    // Comment lines are silent; the bad lines are reported and skipped,
    // and the lines after them are still read.
    const QStringList errors = errorLines(capture);
    QCOMPARE(errors.size(), 3);
    const char *const expected[] = {"[parse error in line 5: 0x1202]", "[parse error in line 9: zz Not a number]",
                                    "[parse error in line 10: 99999999999 Too big]"};
    for (int i = 0; i < 3; ++i) {
        QVERIFY2(errors.at(i).contains(QLatin1String("ERROR")), qPrintable(errors.at(i)));
        QVERIFY2(errors.at(i).contains(QLatin1String(":populate()")), qPrintable(errors.at(i)));
        QVERIFY2(errors.at(i).endsWith(QLatin1String(expected[i])), qPrintable(errors.at(i)));
    }
}

void TestDeviceNames::missingFileStaysEmpty()
{
    QTemporaryDir dir;
    // An empty folder gives empty tables and produces no log output.
    DeviceNameList::resetForTesting(dir.path());
    DeviceBlacklist::resetForTesting(dir.path());
    LogCapture capture;
    QCOMPARE(DeviceNameList::instance()->getDeviceName(0x1201), QString());
    QVERIFY(!DeviceBlacklist::instance()->isBlacklisted(FunctionGroupTypeId(0x0101, 0, 0), 0x1201));

    // The files are read once, when the tables are made.
    writeTable(dir, "devicelist.txt", "0x1201 Boiler\n");
    writeTable(dir, "blacklist.txt", "0x0101\n");
    QCOMPARE(DeviceNameList::instance()->getDeviceName(0x1201), QString());
    // populate() on the existing instance returns true, while the blacklist, built earlier from
    // the empty folder, still lacks the new rule.
    QVERIFY(DeviceNameList::instance()->populate());
    QVERIFY(!DeviceBlacklist::instance()->isBlacklisted(FunctionGroupTypeId(0x0101, 0, 0), 0x1201));
    // A missing table file is not logged.
    QVERIFY(capture.text().isEmpty());
}

void TestDeviceNames::blacklist_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("subtype");
    QTest::addColumn<int>("device");
    QTest::addColumn<bool>("blacklisted");

    QTest::newRow("group on any device") << 0x0101 << 0 << 0 << 0x1201 << true;
    QTest::newRow("group on another device") << 0x0101 << 0 << 0 << 0x9999 << true;
    QTest::newRow("other variant of that group") << 0x0101 << 1 << 0 << 0x1201 << false;
    QTest::newRow("other subtype of that group") << 0x0101 << 0 << 1 << 0x1201 << false;
    // A line holding a single number is a group rule for every device, so a device number equal to
    // it matches nothing.
    QTest::newRow("single number is never a device") << 0x3400 << 1 << 1 << 0x0101 << false;
    QTest::newRow("group and variant on its device") << 0x0102 << 2 << 0 << 0x1201 << true;
    QTest::newRow("group and variant elsewhere") << 0x0102 << 2 << 0 << 0x1205 << false;
    QTest::newRow("group without the variant") << 0x0102 << 0 << 0 << 0x1201 << false;
    // -1 in the group position makes the rule cover every group on device 0x1202.
    QTest::newRow("whole device") << 0x3400 << 1 << 1 << 0x1202 << true;
    QTest::newRow("whole device, another group") << 0x0999 << 0 << 0 << 0x1202 << true;
    QTest::newRow("hash line is no entry") << 0x0103 << 0 << 0 << 0x1203 << false;
    QTest::newRow("entry before a comment") << 0x0104 << 0 << 0 << 0x1203 << true;
    QTest::newRow("any device without a group") << 0x3400 << 0 << 0 << 0xFFFF << false;
    QTest::newRow("line after the bad ones") << 0x0105 << 0 << 0 << 0x1205 << true;
    QTest::newRow("unlisted") << 0x0105 << 0 << 0 << 0x1204 << false;
}

void TestDeviceNames::blacklist()
{
    QFETCH(int, group);
    QFETCH(int, variant);
    QFETCH(int, subtype);
    QFETCH(int, device);
    QFETCH(bool, blacklisted);

    QTemporaryDir dir;
    writeTable(dir, "blacklist.txt", kBlacklist);
    DeviceBlacklist::resetForTesting(dir.path());
    LogCapture capture;
    // Brace initialisation turns the int columns into the field widths.
    const FunctionGroupTypeId type {uint16_t(group), uint8_t(variant), uint8_t(subtype)};
    QCOMPARE(DeviceBlacklist::instance()->isBlacklisted(type, uint16_t(device)), blacklisted);
}

void TestDeviceNames::blacklistReportsMalformedLines()
{
    QTemporaryDir dir;
    writeTable(dir, "blacklist.txt", kBlacklist);
    DeviceBlacklist::resetForTesting(dir.path());
    LogCapture capture;
    // Building the instance parses the table; the returned pointer is not needed.
    DeviceBlacklist::instance();
    const QStringList errors = errorLines(capture);
    QCOMPARE(errors.size(), 2);
    // Line numbers count from 1 and include comment and blank lines.
    QVERIFY2(errors.at(0).endsWith(QLatin1String(":populate()  [parse error in line 4: # 0x0103]")),
             qPrintable(errors.at(0)));
    QVERIFY2(errors.at(1).endsWith(QLatin1String(":populate()  [parse error in line 9: 0x1204 junk]")),
             qPrintable(errors.at(1)));
}

// The sample tables are copied beside the program in the build folder and
// read without a complaint.
void TestDeviceNames::sampleTables()
{
    // Reads both tables from the build folder rather than from a temporary one.
    DeviceNameList::resetForTesting(QStringLiteral(TAVRINO_BUILD_DIR));
    DeviceBlacklist::resetForTesting(QStringLiteral(TAVRINO_BUILD_DIR));
    LogCapture capture;
    QCOMPARE(DeviceNameList::instance()->getDeviceName(0x1201), QStringLiteral("Boiler"));
    // The function group type is built from its text form.
    const FunctionGroupTypeId producer(QStringLiteral("FG3410_X_01"));
    QVERIFY(DeviceBlacklist::instance()->isBlacklisted(producer, 0x1A05));
    QVERIFY(!DeviceBlacklist::instance()->isBlacklisted(producer, 0x1201));
    // Any log line at all fails the test, and the text is shown.
    QVERIFY2(capture.text().isEmpty(), qPrintable(capture.text()));
}

TAVRINO_TEST_GUILESS_MAIN(TestDeviceNames)
#include "tst_devicenames.moc"
