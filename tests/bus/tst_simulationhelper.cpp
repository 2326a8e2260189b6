/*
 * Checks the simulation helper, which keeps CAN datapoints in a CSV table: a source file and a
 * live copy that reads and writes go through, both placed by SimulationFiles in a directory of
 * their own. Each test builds a helper over those two paths, reads values through parseByteArray,
 * writes through setByteArrayVal or setStringVal, and compares the live file's bytes and the
 * captured log with what is expected. The tests expect the first access to copy the source to the
 * live file once, every write to rewrite the whole table in ascending order behind a fixed format
 * record, and each kind of bad row to be logged once and left out. Separate helpers, and separate
 * processes, on the same files act as independent writers that must see each other's changes.
 */
#include "bus/simulation_helper.h"
#include "logcapture.h"
#include "recordingfilecalls.h"
#include "simulationfiles.h"
#include "testmain.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include <memory>

namespace {

// Each call gives a helper of its own, so two calls on the same files give two writers that share
// nothing but the files.
std::unique_ptr<simulation_helper> helperFor(const SimulationFiles &files)
{
    return std::make_unique<simulation_helper>(files.sourcePath().toStdString(), files.livePath().toStdString());
}

// The returned array is empty both when the address is absent and when its value is empty, so a
// test that must tell these apart passes ok; the "empty" row of decodesValueText, for one, expects
// ok true with no bytes.
QByteArray read(simulation_helper &helper, uint8_t nodeKey, uint16_t index, uint8_t subIndex, bool *ok = nullptr)
{
    QByteArray value;
    const bool found = helper.parseByteArray(nodeKey, index, subIndex, &value);
    if (ok)
        *ok = found;
    return value;
}

} // namespace

// kHeader is the source's first line, which the helper takes as the format record; a rewrite puts
// "0,0x0,0,Value,Description" in its place, as parsesAndRewrites shows.
class TestSimulationHelper : public QObject
{
    Q_OBJECT

    static inline const QByteArray kHeader = "Node,Index,SubIndex,Value,Description\n";

private slots:
    void parsesAndRewrites();
    void badRowsLoggedOnceAndLeftOut_data();
    void badRowsLoggedOnceAndLeftOut();
    void faultsNameTheirFile();
    void writesOnlyAChange();
    void decodesValueText_data();
    void decodesValueText();
    void withoutFormatRecord();
    void missingSourceSaidOnce();
    void firstAccessCopiesSourceOnce_data();
    void firstAccessCopiesSourceOnce();
    void ownNodeSearch_data();
    void ownNodeSearch();
    void nodeKeys();
    void seesChangesOfAnotherWriter();
    void failedWriteKeepsTable();
    void rewriteReplacesTheFile();
    void concurrentProcessesLoseNoWrite();
};

void TestSimulationHelper::parsesAndRewrites()
{
    // Header as format record, a four-field line, an index without "0x", blank
    // and short lines, extra fields, two lines for one address.
    SimulationFiles files(kHeader + "16,0x2001,2,03 14\n"
                                    "  20,2001,2,01 32,Room unit,ignored\n"
                                    " \t \n"
                                    "\n"
                                    "too,short\n"
                                    "20,0x2001,2,03 14,Control unit\n"
                                    "129,0x3400,1,C2 01,Flow\n");
    auto helper = helperFor(files);

    // The leading blanks and the index written without "0x" still give node 20, index 0x2001,
    // sub-index 2; of its two lines the later one wins, so the value is 03 14 and not 01 32.
    QCOMPARE(read(*helper, 16, 0x2001, 2), QByteArray::fromHex("0314"));
    QCOMPARE(read(*helper, 20, 0x2001, 2), QByteArray::fromHex("0314"));
    QCOMPARE(read(*helper, 129, 0x3400, 1), QByteArray::fromHex("c201"));
    // The table maps node key, then index, then sub-index to a pair of value text and description;
    // node 16's line had only four fields, so its description is empty.
    const simulation_helper::Table table = helper->readCSVFile();
    QCOMPARE(table.at(16).at(0x2001).at(2).second, std::string());
    QCOMPARE(table.at(20).at(0x2001).at(2).second, std::string("Control unit"));
    bool ok = true;
    read(*helper, 20, 0x2001, 3, &ok);
    QVERIFY(!ok);

    // A new address is added; every line is written again in ascending order.
    LogCapture capture;
    QVERIFY(helper->setByteArrayVal(5, 0x3401, 0, QByteArray::fromHex("4b01")));
    // The blank lines and "too,short" are dropped and the duplicate address keeps one line; nodes
    // come out numerically as 5, 16, 20, 129, values as upper-case bytes split by a blank, and
    // each line ends in a comma even without a description.
    QCOMPARE(files.live(), QByteArray("0,0x0,0,Value,Description\n"
                                      "5,0x3401,0,4B 01,\n"
                                      "16,0x2001,2,03 14,\n"
                                      "20,0x2001,2,03 14,Control unit\n"
                                      "129,0x3400,1,C2 01,Flow\n"));
    QCOMPARE(read(*helper, 5, 0x3401, 0), QByteArray::fromHex("4b01"));

    // A change keeps the description; no bytes give an empty value.
    QVERIFY(helper->setByteArrayVal(20, 0x2001, 2, QByteArray()));
    QVERIFY(files.live().contains("\n20,0x2001,2,,Control unit\n"));
    QCOMPARE(read(*helper, 20, 0x2001, 2, &ok), QByteArray());
    QVERIFY(ok);

    // Text values are stored as given.
    QVERIFY(helper->setStringVal(16, 0xABC, 7, "de ad"));
    QVERIFY(files.live().contains("\n16,0xABC,7,de ad,\n"));
    // 0xABC and 0x0ABC name the same index, and the stored text "de ad" decodes to the bytes DE
    // AD.
    QCOMPARE(read(*helper, 16, 0x0ABC, 7), QByteArray::fromHex("dead"));
    // Only the writes and reads since the capture began are covered; none of them logged anything.
    QVERIFY(capture.text().isEmpty());
}

void TestSimulationHelper::badRowsLoggedOnceAndLeftOut_data()
{
    QTest::addColumn<QByteArray>("rows");
    QTest::addColumn<QString>("warning");
    // The line the row becomes in a rewrite; empty when it is left out.
    QTest::addColumn<QByteArray>("rewritten");

    QTest::newRow("too few fields") << QByteArray("1,0x10\n")
                                    << "line 3: 2 field(s), a datapoint needs four; left out" << QByteArray();
    QTest::newRow("node key no number") << QByteArray("x1,0x10,1,C2 01,Flow\n")
                                        << "line 3: node key \"x1\" not a number; left out" << QByteArray();
    QTest::newRow("index and sub-index no numbers")
        << QByteArray("1,0xZZ,,01\n") << "line 3: object index \"0xZZ\", sub-index \"\" not a number; left out"
        << QByteArray();
    QTest::newRow("value not hexadecimal")
        << QByteArray("1,0x10,1,0G 1x,Flow\n")
        << "line 3: value \"0G 1x\" is not hexadecimal bytes; only its hexadecimal digits are read"
        << QByteArray("1,0x10,1,0G 1x,Flow\n");
    QTest::newRow("cut short") << QByteArray("1,0x10,1,C2 0")
                               << "line 3: the file ends within this line, which may have been cut short; read as "
                                  "it stands"
                               << QByteArray("1,0x10,1,C2 0,\n");
    QTest::newRow("cut within the fields")
        << QByteArray("1,0x1")
        << "line 3: the file ends within this line, which may have been cut short; 2 field(s), a datapoint needs "
           "four; left out"
        << QByteArray();
    // 20 << 20 is 20971520 characters, far more than the longest datapoint's 196604.
    QTest::newRow("20 MB value") << QByteArray("1,0x10,1," + QByteArray(20 << 20, 'A') + ",Flow\n")
                                 << "line 3: the value is 20971520 characters long, more than any datapoint holds; "
                                    "left out"
                                 << QByteArray();
    // 65535 bytes, the most a datapoint carries, take 196604 characters.
    QByteArray longest = QByteArray("A5 ").repeated(65535);
    // Drops the trailing blank, leaving 65535 * 3 - 1 = 196604 characters, which is still
    // accepted.
    longest.chop(1);
    QTest::newRow("value of the longest datapoint") << QByteArray("1,0x10,1," + longest + ",Flow\n") << QString()
                                                    << QByteArray("1,0x10,1," + longest + ",Flow\n");
    // The description's limit is the value's: 196605 characters is one over it.
    QTest::newRow("description one character too long")
        << QByteArray("1,0x10,1,01," + QByteArray(196605, 'd') + "\n")
        << "line 3: the description is 196605 characters long, more than any datapoint holds; left out"
        << QByteArray();
    // The index field is 1000 characters, and the warning quotes only its beginning, followed by
    // an ellipsis.
    QTest::newRow("long number") << QByteArray("1," + QByteArray(1000, 'A') + ",1,01\n")
                                 << "line 3: object index \"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA...\" not a "
                                    "number; left out"
                                 << QByteArray();
    // The NUL is quoted as \x00; the "zz" row is the same kind of fault and is only counted, and
    // on rewrite it gains the missing fifth field as a trailing comma.
    QTest::newRow("NUL in a value")
        << QByteArray("1,0x10,1,0G") + '\0' + QByteArray(" 1x,Flow\n1,0x11,1,zz\n")
        << "line 3: value \"0G\\x00 1x\" is not hexadecimal bytes; only its hexadecimal digits are read (and 1 "
           "more such line(s))"
        << QByteArray("1,0x10,1,0G") + '\0' + QByteArray(" 1x,Flow\n1,0x11,1,zz,\n");
    // The CR is dropped, so the rewrite ends the line with a bare LF.
    QTest::newRow("CR LF line end") << QByteArray("1,0x10,1,C2 01,Flow\r\n") << QString()
                                    << QByteArray("1,0x10,1,C2 01,Flow\n");
    // A CR ends the description, and the fields after it are ignored.
    QTest::newRow("CR ending the description before further fields")
        << QByteArray("1,0x10,1,C2 01,Flow\r,ignored\n") << QString() << QByteArray("1,0x10,1,C2 01,Flow\n");
    QTest::newRow("CRs before the LF, four fields") << QByteArray("1,0x10,1,C2 01\r\r\n") << QString()
                                             << QByteArray("1,0x10,1,C2 01,\n");
    // "x1", "y" and "0x5" are all refused as node keys, so a node key is read as a plain decimal
    // number only; the blank line is skipped without a warning, and only the row with value 02 is
    // kept.
    QTest::newRow("one line for many of a kind")
        << QByteArray("x1,0x10,1,01\n\n1,0x10,1,02\ny,0x11,1,03\n0x5,0x12,1,04\n")
        << "line 3: node key \"x1\" not a number; left out (and 2 more such line(s))"
        << QByteArray("1,0x10,1,02,\n");
}

// A row that is no datapoint is logged once, naming the file and the line
// that hold it, and is neither read nor written back; the header alone is
// taken as the format record.
void TestSimulationHelper::badRowsLoggedOnceAndLeftOut()
{
    QFETCH(QByteArray, rows);
    QFETCH(QString, warning);
    QFETCH(QByteArray, rewritten);
    // The good row is there so that the rewrite at the end has a row known to survive and shows
    // where the case's row lands.
    SimulationFiles files(kHeader + "2,0x20,1,AA,Good\n" + rows);
    auto helper = helperFor(files);
    LogCapture capture;
    helper->checkFile();
    // A warning's line is "WARNING parseTable: ", the path of the file that holds the row, a
    // blank, and the case's text.
    QCOMPARE(logEntries(capture), warning.isEmpty() ? QStringList()
                                                    : QStringList {"WARNING parseTable: " + files.sourcePath() + ' ' +
                                                                   warning});

    bool ok = false;
    const QByteArray value = read(*helper, 1, 0x10, 1, &ok);
    // A row can be read exactly when it is also written back.
    QCOMPARE(ok, !rewritten.isEmpty());
    if (ok)
        QCOMPARE(value, QByteArray::fromHex(rewritten.split(',').at(3)));
    // A node key that is not a number must not be read as node 0.
    read(*helper, 0, 0x10, 1, &ok);
    QVERIFY(!ok);

    // The write makes the helper rewrite the file, so the live file shows which rows were kept.
    QVERIFY(helper->setByteArrayVal(2, 0x20, 1, QByteArray::fromHex("bb")));
    QCOMPARE(files.live(), "0,0x0,0,Value,Description\n" + rewritten + "2,0x20,1,BB,Good\n");
}

// The log names the file whose line is at fault: the source at the start,
// the live file once another program has changed it.
void TestSimulationHelper::faultsNameTheirFile()
{
    SimulationFiles files(kHeader + "1,0x10,1,01\n1,0x11,1,zz\n");
    auto helper = helperFor(files);
    LogCapture capture;
    helper->checkFile();
    // Reading again after checkFile does not repeat the warning for the same file.
    helper->readCSVFile();
    QCOMPARE(logEntries(capture),
             QStringList {"WARNING parseTable: " + files.sourcePath() +
                          " line 3: value \"zz\" is not hexadecimal bytes; only its hexadecimal digits are read"});

    capture.clear();
    files.writeLive("0,0x0,0,Value,Description\nshort\n1,0x10,1,01\n");
    helper->readCSVFile();
    // The second read of the unchanged live file adds no second warning.
    helper->readCSVFile();
    QCOMPARE(logEntries(capture),
             QStringList {"WARNING parseTable: " + files.livePath() +
                          " line 2: 1 field(s), a datapoint needs four; left out"});
}

void TestSimulationHelper::writesOnlyAChange()
{
    SimulationFiles files(kHeader + "1,0x3400,1,C2 01,Flow\n");
    auto helper = helperFor(files);
    helper->checkFile();
    // Records the file operations made from here on.
    RecordingFileCalls calls;
    // The value equals the stored one, so no file may be touched at all.
    QVERIFY(helper->setByteArrayVal(1, 0x3400, 1, QByteArray::fromHex("c201")));
    QVERIFY2(calls.calls().isEmpty(), qPrintable(calls.describe()));
    QVERIFY(helper->setByteArrayVal(1, 0x3400, 1, QByteArray::fromHex("c202")));
    // A real change replaces the live file, and only that file.
    QCOMPARE(calls.replaced(), QStringList {files.livePath()});
    QCOMPARE(read(*helper, 1, 0x3400, 1), QByteArray::fromHex("c202"));
}

void TestSimulationHelper::decodesValueText_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("two bytes") << QByteArray("1,0x10,1,03 14\n") << QByteArray::fromHex("0314");
    QTest::newRow("lower case") << QByteArray("1,0x10,1,4b 01\n") << QByteArray::fromHex("4b01");
    QTest::newRow("no blanks") << QByteArray("1,0x10,1,0A0B0C\n") << QByteArray::fromHex("0a0b0c");
    // "3 14" reads as 03 14: the lone digit stands for a whole byte.
    QTest::newRow("odd digit count") << QByteArray("1,0x10,1,3 14\n") << QByteArray::fromHex("0314");
    QTest::newRow("empty") << QByteArray("1,0x10,1,\n") << QByteArray("");
    QTest::newRow("carriage return") << QByteArray("1,0x10,1,03 14\r\n") << QByteArray::fromHex("0314");
    QTest::newRow("numbers with blanks") << QByteArray(" 1 , 0x10 , 1 ,03 14\n") << QByteArray::fromHex("0314");
    // read passes node key 1, index 0x10 and sub-index 1, so a match shows that 257 wraps to 1 and
    // 0x10010 to 0x10.
    QTest::newRow("key and index wrap") << QByteArray("257,0x10010,257,03 14\n") << QByteArray::fromHex("0314");
}

void TestSimulationHelper::decodesValueText()
{
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, bytes);
    SimulationFiles files(kHeader + line);
    auto helper = helperFor(files);
    bool ok = false;
    const QByteArray value = read(*helper, 1, 0x10, 1, &ok);
    QVERIFY(ok);
    QCOMPARE(value, bytes);
}

void TestSimulationHelper::withoutFormatRecord()
{
    // Without a header, the first line is no format record.
    const QByteArray source = "16,0x2001,2,03 14\n";
    SimulationFiles files(source);
    auto helper = helperFor(files);
    LogCapture capture;

    bool ok = true;
    read(*helper, 16, 0x2001, 2, &ok);
    // The datapoint is not found, although its line is in the file.
    QVERIFY(!ok);
    QVERIFY(!helper->setByteArrayVal(16, 0x2001, 2, QByteArray::fromHex("0102")));
    const QStringList lines = capture.linesContaining("CAN Datapoint simulation file is incorrectly formatted!");
    // One CRITICAL line for each of the two refused calls.
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines.at(0).contains("CRITICAL") && lines.at(0).contains("parseByteArray()"));
    QVERIFY(lines.at(1).contains("CRITICAL") && lines.at(1).contains("setByteArrayVal()"));
    // The source was copied as it stands and never rewritten.
    QCOMPARE(files.live(), source);
}

// Without a source the simulation has no datapoints: one line names the
// source, and the accesses that fail then add no line each. A live file
// another process writes without the format record is complained of again.
void TestSimulationHelper::missingSourceSaidOnce()
{
    // No source is written, only a live file.
    SimulationFiles files;
    files.writeLive(kHeader + "1,0x10,1,01\n");
    auto helper = helperFor(files);
    LogCapture capture;
    bool ok = true;
    // The first access fails to copy the source and leaves the live file empty, although it held a
    // valid table.
    read(*helper, 1, 0x10, 1, &ok);
    QVERIFY(!ok);
    read(*helper, 1, 0x11, 1, &ok);
    QVERIFY(!helper->setByteArrayVal(1, 0x10, 1, QByteArray::fromHex("02")));
    QVERIFY(!helper->checkFormat());
    QCOMPARE(files.live(), QByteArray(""));
    // Four failing accesses, yet only one line.
    QCOMPARE(logEntries(capture),
             QStringList {"CRITICAL checkFile: Cannot open source simulation file " + files.sourcePath() +
                          " (No such file or directory): the simulation has no datapoints"});

    capture.clear();
    // Another writer leaves the live file without a format record, which is reported again.
    files.writeLive("1,0x10,1,01\n");
    read(*helper, 1, 0x10, 1, &ok);
    QVERIFY(!ok);
    QCOMPARE(logEntries(capture),
             QStringList {"CRITICAL parseByteArray: CAN Datapoint simulation file is incorrectly formatted!"});
}

void TestSimulationHelper::firstAccessCopiesSourceOnce_data()
{
    QTest::addColumn<bool>("hasSource");
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<bool>("blockLive");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QByteArray>("live");

    const QByteArray content = kHeader + "1,0x2001,2,01 1A,Boiler\n";
    // The same text the test writes to the live file beforehand, kept when the live file cannot be
    // written.
    const QByteArray old = "left from an earlier run\n";
    QTest::newRow("copied byte for byte") << true << content << false << QString() << content;
    // The copy is changed in place, so the expected column built from content keeps LF line ends.
    QByteArray crLf = content;
    // Only a CR before a line feed goes.
    QTest::newRow("CR LF line ends copied as LF")
        << true << crLf.replace("\n", "\r\n").append("2,0x2001,2,01\r1A\r\n") << false << QString()
        << content + "2,0x2001,2,01\r1A\n";
    // A missing or an empty source both leave the live file empty instead of the stale content.
    QTest::newRow("source missing") << false << QByteArray() << false
                                    << QStringLiteral("Cannot open source simulation file <source> (No such file or "
                                                      "directory): the simulation has no datapoints")
                                    << QByteArray("");
    QTest::newRow("source empty") << true << QByteArray("") << false
                                  << QStringLiteral("Source simulation file <source> is empty: the simulation has no "
                                                    "datapoints")
                                  << QByteArray("");
    QTest::newRow("live not writable") << true << content << true
                                       << QStringLiteral("Cannot open live simulation file <live>") << old;
}

void TestSimulationHelper::firstAccessCopiesSourceOnce()
{
    QFETCH(bool, hasSource);
    QFETCH(QByteArray, source);
    QFETCH(bool, blockLive);
    QFETCH(QString, message);
    QFETCH(QByteArray, live);

    SimulationFiles files;
    if (hasSource)
        files.writeSource(source);
    // Stale content, to show whether the first access overwrites it.
    files.writeLive("left from an earlier run\n");
    files.blockLiveWrites(blockLive);
    auto helper = helperFor(files);

    LogCapture capture;
    helper->checkFile();
    QCOMPARE(files.live(), live);
    if (message.isEmpty()) {
        QVERIFY2(capture.text().isEmpty(), qPrintable(capture.text()));
    } else {
        const QStringList lines = capture.lines();
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines.at(0).contains("CRITICAL"));
        QVERIFY(lines.at(0).contains("checkFile()"));
        // The paths are known only once the files exist, so the table's messages name them by
        // placeholder.
        message.replace("<source>", files.sourcePath()).replace("<live>", files.livePath());
        QVERIFY2(lines.at(0).contains(message), qPrintable(lines.at(0)));
    }

    // Later accesses never copy again.
    files.blockLiveWrites(false);
    // A changed source that must not reach the live file.
    files.writeSource(kHeader + "2,0x2001,2,03 14,Other\n");
    capture.clear();
    helper->checkFile();
    helper->readCSVFile();
    QCOMPARE(files.live(), live);
}

void TestSimulationHelper::ownNodeSearch_data()
{
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<int>("nodeKey");
    QTest::addColumn<QString>("log");

    // Node 16 holds 01 32 and node 20 holds 03 14 at index 0x2001, sub-index 2.
    const QByteArray two = "16,0x2001,2,01 32\n20,0x2001,2,03 14\n";
    // The bytes are read low byte first: 03 14 gives the device type 0x1403, and 01 32 gives
    // 0x3201.
    QTest::newRow("found") << two << 0x1403 << 20 << QString();
    QTest::newRow("other type") << two << 0x3201 << 16 << QString();
    // No node holds the type, and the search returns 0.
    QTest::newRow("not present") << two << 0x3202 << 0 << QString();
    // Both nodes match and the higher key, 30, is returned.
    QTest::newRow("highest key wins") << QByteArray("30,0x2001,2,03 14\n20,0x2001,2,03 14\n") << 0x1403 << 30
                                      << QString();
    // Only sub-index 2 is searched, so the same bytes under sub-index 3 do not match.
    QTest::newRow("other sub-index") << QByteArray("20,0x2001,3,03 14\n") << 0x1403 << 0 << QString();
    // Trailing zero bytes still give 0x1403 within four bytes, but a fifth byte makes the value no
    // match.
    QTest::newRow("four bytes") << QByteArray("20,0x2001,2,03 14 00 00\n") << 0x1403 << 20 << QString();
    QTest::newRow("more than four bytes") << QByteArray("20,0x2001,2,03 14 00 00 00\n") << 0x1403 << 0 << QString();
    QTest::newRow("carriage return") << QByteArray("20,0x2001,2,03 14\r\n") << 0x1403 << 20 << QString();
    // The unreadable value of node 20 is logged as CRITICAL and passed over, and the search goes
    // on to node 21.
    QTest::newRow("unreadable pair")
        << QByteArray("20,0x2001,2,zz 14\n21,0x2001,2,03 14\n") << 0x1403 << 21
        << QStringLiteral("Could not parse data in CSV file for node:20, idx:2001, subIdx:2, val:zz 14");
}

void TestSimulationHelper::ownNodeSearch()
{
    QFETCH(QByteArray, lines);
    QFETCH(int, deviceType);
    QFETCH(int, nodeKey);
    QFETCH(QString, log);

    SimulationFiles files(kHeader + lines);
    auto helper = helperFor(files);
    LogCapture capture;
    QCOMPARE(int(helper->getOwnNodeId(deviceType)), nodeKey);
    if (log.isEmpty()) {
        QVERIFY2(capture.text().isEmpty(), qPrintable(capture.text()));
    } else {
        const QStringList logged = capture.linesContaining(log);
        QCOMPARE(logged.size(), 1);
        QVERIFY(logged.at(0).contains("CRITICAL"));
    }
}

void TestSimulationHelper::nodeKeys()
{
    QCOMPARE(simulation_helper::makeNodeKey(0, 5), uint8_t(5));
    // The node id keeps its low seven bits and bus 1 sets the top bit: 5 becomes 128 + 5 = 133.
    QCOMPARE(simulation_helper::makeNodeKey(1, 5), uint8_t(133));
    // Bus 2 gives the same key as bus 0.
    QCOMPARE(simulation_helper::makeNodeKey(2, 5), uint8_t(5));
    // 0xFF loses its top bit and becomes 0x7F; on bus 1, 0x85 becomes 133, the same key as node 5.
    QCOMPARE(simulation_helper::makeNodeKey(0, 0xFF), uint8_t(0x7F));
    QCOMPARE(simulation_helper::makeNodeKey(1, 0x85), uint8_t(133));
}

void TestSimulationHelper::seesChangesOfAnotherWriter()
{
    SimulationFiles files(kHeader + "1,0x3400,1,C2 01\n");
    auto first = helperFor(files);
    auto second = helperFor(files);
    first->checkFile();
    second->checkFile();

    QCOMPARE(read(*first, 1, 0x3400, 1), QByteArray::fromHex("c201"));
    QVERIFY(second->setByteArrayVal(1, 0x3400, 1, QByteArray::fromHex("8101")));
    // The first helper reads the other's write straight from the file.
    QCOMPARE(read(*first, 1, 0x3400, 1), QByteArray::fromHex("8101"));

    // A change starts from the file as it is, not from what the writer read before.
    QVERIFY(second->setByteArrayVal(1, 0x3400, 2, QByteArray::fromHex("0102")));
    QVERIFY(first->setByteArrayVal(1, 0x3401, 1, QByteArray::fromHex("cd00")));
    // The second helper's earlier write at sub-index 2 is still there after the first's write,
    // which started from the file as it stood.
    QCOMPARE(read(*second, 1, 0x3400, 2), QByteArray::fromHex("0102"));
    QCOMPARE(read(*second, 1, 0x3401, 1), QByteArray::fromHex("cd00"));
}

void TestSimulationHelper::failedWriteKeepsTable()
{
    SimulationFiles files(kHeader + "1,0x3400,1,C2 01,Flow\n");
    auto helper = helperFor(files);
    QCOMPARE(read(*helper, 1, 0x3400, 1), QByteArray::fromHex("c201"));
    const QByteArray before = files.live();

    // The live file now cannot be written.
    files.blockLiveWrites();
    LogCapture capture;
    QVERIFY(!helper->setByteArrayVal(1, 0x3400, 1, QByteArray::fromHex("8101")));
    QVERIFY(!helper->setStringVal(1, 0x3400, 2, "01"));
    const QStringList lines = capture.linesContaining("Unable to open file");
    // Each refused write adds an ERROR line from writeCSVFile.
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines.at(0).contains("ERROR") && lines.at(0).contains("writeCSVFile()"));
    QCOMPARE(files.live(), before);
    // The value seen stays the stored one, not the one that failed to be saved.
    QCOMPARE(read(*helper, 1, 0x3400, 1), QByteArray::fromHex("c201"));

    files.blockLiveWrites(false);
    // Once writes are allowed again, the same change succeeds.
    QVERIFY(helper->setByteArrayVal(1, 0x3400, 1, QByteArray::fromHex("8101")));
    QCOMPARE(read(*helper, 1, 0x3400, 1), QByteArray::fromHex("8101"));
}

void TestSimulationHelper::rewriteReplacesTheFile()
{
    SimulationFiles files(kHeader + "1,0x3400,1,C2 01,Flow\n");
    auto helper = helperFor(files);
    helper->checkFile();
    const QByteArray before = files.live();

    // A reader that opened the file before the rewrite still reads it whole.
    QFile reader(files.livePath());
    QVERIFY(reader.open(QIODevice::ReadOnly));
    QVERIFY(helper->setByteArrayVal(1, 0x3400, 1, QByteArray::fromHex("8101")));
    // The old file is still read whole, so the rewrite replaces the file instead of writing into
    // it.
    QCOMPARE(reader.readAll(), before);
    QCOMPARE(files.live(), QByteArray("0,0x0,0,Value,Description\n1,0x3400,1,81 01,Flow\n"));
    // No temporary or leftover file stays beside the two tables.
    QCOMPARE(QDir(files.directory() + "/CANDataPoints").entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
             QStringList({"CANDataPoints.csv", "LiveCANDataPoints.csv"}));
}

void TestSimulationHelper::concurrentProcessesLoseNoWrite()
{
    // Two processes change the same live file at the same time; the semaphore
    // makes every change see the ones before it.
    constexpr int kCount = 500;
    SimulationFiles files(kHeader + "20,0x2001,2,03 14\n");
    QProcess writers[2];
    for (int i = 0; i < 2; ++i) {
        writers[i].setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Each writer gets the directory, its node key, 3 or 4, and the number of writes.
        writers[i].start(QStringLiteral(SIMULATION_WRITER),
                         {files.directory(), QString::number(3 + i), QString::number(kCount)});
    }
    // Both have made their first access (which resets the live file) before either writes.
    QByteArray output[2];
    for (int i = 0; i < 2; ++i) {
        // A writer prints "ready" after its first access and then waits for "go", so neither
        // writes before both have reset the file.
        while (!output[i].contains("ready\n")) {
            QVERIFY2(writers[i].waitForReadyRead(30000), qPrintable(writers[i].errorString()));
            output[i] += writers[i].readAllStandardOutput();
        }
    }
    QElapsedTimer timer;
    timer.start();
    for (QProcess &writer : writers) {
        writer.write("go\n");
        QVERIFY(writer.waitForBytesWritten(5000));
    }
    for (QProcess &writer : writers) {
        // Each writer must have finished and exited with 0, or its writes would be incomplete.
        QVERIFY(writer.waitForFinished(90000));
        QCOMPARE(writer.exitStatus(), QProcess::NormalExit);
        QCOMPARE(writer.exitCode(), 0);
    }
    qInfo("%d writes took %lld ms", 2 * kCount, timer.elapsed());

    const QList<QByteArray> lines = files.live().split('\n');
    for (int node = 3; node <= 4; ++node) {
        for (int i = 0; i < kCount; ++i) {
            // Writer i uses index 0x6000 + i, sub-index 1 and i as two bytes low first; for i =
            // 300 this gives "3,0x612C,1,2C 01,".
            const QByteArray line = QByteArray::number(node) + ",0x" + QByteArray::number(0x6000 + i, 16).toUpper() +
                                    ",1," + QByteArray::number(i & 0xFF, 16).rightJustified(2, '0').toUpper() + ' ' +
                                    QByteArray::number(i >> 8, 16).rightJustified(2, '0').toUpper() + ',';
            QVERIFY2(lines.contains(line), line.constData());
        }
    }
}

TAVRINO_TEST_GUILESS_MAIN(TestSimulationHelper)
#include "tst_simulationhelper.moc"
