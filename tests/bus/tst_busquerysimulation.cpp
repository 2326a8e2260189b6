/*
 * Exercises BusQuerySimulation, which answers bus reads and writes from CSV simulation files in a
 * directory. SimulationFiles sets up a temporary source and exposes the live file the simulation
 * rewrites; LogCapture collects log lines and RecordingFileCalls records file replacements. The
 * tests follow construction, where version records for the own node are added, then how line and
 * node form a record key, logging of failed reads, synchronous and callback forms, simulated
 * clocks that run on from the stored value, and the sample files placed beside the program.
 */
#include "bus/busquerysimulation.h"
#include "bus/simulatedclocks.h"
#include "kvodates.h"
#include "logcapture.h"
#include "recordingfilecalls.h"
#include "simulationfiles.h"
#include "testmain.h"

#include <QDir>
#include <QtTest>

#include <stdexcept>

namespace {

// Rethrows the captured exception to recover a runtime_error's message; any other exception type
// gives a fixed placeholder, so comparisons with an expected message fail.
QString simulationErrorText(const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::runtime_error &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("<other exception>");
    }
}

// Day number given to timeOfDayBytes with a time of day; the clock tests add whole days to it.
constexpr int kDecember1st2026 = 0x3D3B;

// Milliseconds since midnight: at(12, 0) is (12 * 60 + 0) * 60 * 1000 = 43,200,000.
qint64 at(int hours, int minutes, int seconds = 0)
{
    return ((hours * 60 + minutes) * 60 + seconds) * qint64(1000);
}

} // namespace

class TestBusQuerySimulation : public QObject
{
    Q_OBJECT

    static inline const QByteArray kHeader = "Node,Index,SubIndex,Value,Description\n";

private slots:
    void startWritesSoftwareVersion();
    void startKeepsASourceThatHasTheVersion();
    void startAheadIsTakenByTheSimulationOfItsFiles();
    void ownNode_data();
    void ownNode();
    void nodeKeys_data();
    void nodeKeys();
    void failedReadsAreLogged();
    void writeThenRead();
    void serviceToolCommands_data();
    void serviceToolCommands();
    void asynchronousForms();
    void clockRunsOn_data();
    void clockRunsOn();
    void clocksRunAndTakeWhatIsStored();
    void filesUnderWorkingDirectory();
    void sampleInstallation();
};

void TestBusQuerySimulation::startWritesSoftwareVersion()
{
    // The source holds one record at sub-index 2. Construction rewrites the live file with the
    // header turned into a record, descriptions emptied and records for node 20 added at
    // sub-indices 4 and 14, and logs nothing.
    SimulationFiles files(kHeader + "20,0x2001,2,03 14\n");
    LogCapture capture;
    BusQuerySimulation simulation(files.directoryPath());
    QCOMPARE(files.live(), QByteArray("0,0x0,0,Value,Description\n"
                                      "20,0x2001,2,03 14,\n"
                                      "20,0x2001,4,4B 01,\n"
                                      "20,0x2001,14,67 00,\n"));
    QVERIFY2(capture.text().isEmpty(), qPrintable(capture.text()));
    // qobject_cast succeeds here only if IBusQuery is known to the meta-object system, so this
    // checks more than the C++ base class.
    QVERIFY(qobject_cast<IBusQuery *>(&simulation) == static_cast<IBusQuery *>(&simulation));
}

void TestBusQuerySimulation::startKeepsASourceThatHasTheVersion()
{
    // Nothing to change: the live file is the source as it stands.
    const QByteArray source = kHeader + "# the version is already there\n"
                              "20,0x2001,2,03 14,Control unit\n20,0x2001,4,4B 01,Release\n20,0x2001,14,67 00,Build\n";
    SimulationFiles files(source);
    LogCapture quiet;
    BusQuerySimulation simulation(files.directoryPath());
    QCOMPARE(files.live(), source);
    QByteArray value;
    // Reads come from the live file, so sub-index 14 returns the bytes the source gave it.
    QVERIFY(simulation.getCanData(0, 20, 0x2001, 14, &value));
    QCOMPARE(value, QByteArray::fromHex("6700"));
}

void TestBusQuerySimulation::startAheadIsTakenByTheSimulationOfItsFiles()
{
    const QByteArray expected("0,0x0,0,Value,Description\n"
                              "20,0x2001,2,03 14,\n"
                              "20,0x2001,4,4B 01,\n"
                              "20,0x2001,14,67 00,\n");
    SimulationFiles files(kHeader + "20,0x2001,2,03 14\n");
    SimulationFiles others(kHeader + "21,0x2001,2,03 14\n");
    LogCapture capture;
    RecordingFileCalls calls;
    // The first start ahead is accepted; while it waits, a start for another directory is refused.
    QVERIFY(BusQuerySimulation::startAhead(files.directoryPath()));
    QVERIFY(!BusQuerySimulation::startAhead(others.directoryPath()));

    // A simulation of other files starts on its own and leaves it waiting.
    BusQuerySimulation other(others.directoryPath());
    QByteArray value;
    QVERIFY(other.getCanData(0, 21, 0x2001, 2, &value));
    // Constructing a simulation of the other files does not free the waiting start, which still
    // belongs to files.
    QVERIFY(!BusQuerySimulation::startAhead(others.directoryPath()));

    // This construction takes over the start made ahead, so its live file is not written again.
    BusQuerySimulation simulation(files.directoryPath());
    QCOMPARE(files.live(), expected);
    QVERIFY(simulation.getCanData(0, 20, 0x2001, 4, &value));
    QCOMPARE(value, QByteArray::fromHex("4b01"));
    // Each live file written once (the one ahead at any time).
    QStringList replaced = calls.replaced();
    replaced.sort();
    QStringList once({others.livePath(), files.livePath()});
    once.sort();
    QCOMPARE(replaced, once);

    // A live file that holds what a start makes already is left as it is.
    QVERIFY(BusQuerySimulation::startAhead(files.directoryPath()));
    BusQuerySimulation again(files.directoryPath());
    QCOMPARE(files.live(), expected);
    // Still two replacements: the second start found the live file already as expected.
    QCOMPARE(calls.replaced().size(), 2);
    QVERIFY2(capture.text().isEmpty(), qPrintable(capture.text()));
}

void TestBusQuerySimulation::ownNode_data()
{
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<int>("ownNode");
    QTest::addColumn<int>("versionKey");

    // Each row gives the source records, the node getOwnNodeId should report, and the key under
    // which the version records are written. With no own node the id is 0xFF and its key is 0x7F,
    // 0xFF with the high bit cleared.
    QTest::newRow("control unit before room unit") << QByteArray("16,0x2001,2,01 32\n20,0x2001,2,03 14\n") << 20 << 20;
    QTest::newRow("room unit only") << QByteArray("16,0x2001,2,01 32\n") << 16 << 16;
    QTest::newRow("third own type") << QByteArray("16,0x2001,2,03 32\n") << 16 << 16;
    QTest::newRow("none") << QByteArray("16,0x2001,2,01 1A\n") << 0xFF << 0x7F;
}

void TestBusQuerySimulation::ownNode()
{
    QFETCH(QByteArray, lines);
    QFETCH(int, ownNode);
    QFETCH(int, versionKey);

    SimulationFiles files(kHeader + lines);
    BusQuerySimulation simulation(files.directoryPath());
    QCOMPARE(int(simulation.getOwnNodeId(0)), ownNode);
    QCOMPARE(int(simulation.getOwnNodeId(1)), ownNode);
    const QByteArray live = files.live();
    QVERIFY2(live.contains("\n" + QByteArray::number(versionKey) + ",0x2001,4,4B 01,\n"), live.constData());
    QVERIFY2(live.contains("\n" + QByteArray::number(versionKey) + ",0x2001,14,67 00,\n"), live.constData());
}

void TestBusQuerySimulation::nodeKeys_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("node");
    QTest::addColumn<QByteArray>("value");

    QTest::newRow("line 0") << 0 << 5 << QByteArray::fromHex("05");
    QTest::newRow("line 1") << 1 << 5 << QByteArray::fromHex("85");
    QTest::newRow("line 2 wraps") << 2 << 5 << QByteArray::fromHex("05");
    QTest::newRow("node's high bit dropped") << 1 << 0x85 << QByteArray::fromHex("85");
}

void TestBusQuerySimulation::nodeKeys()
{
    QFETCH(int, line);
    QFETCH(int, node);
    QFETCH(QByteArray, value);

    SimulationFiles files(kHeader + "5,0x3400,1,05\n133,0x3400,1,85\n");
    BusQuerySimulation simulation(files.directoryPath());
    QByteArray read;
    QVERIFY(simulation.getCanData(uint8_t(line), uint8_t(node), 0x3400, 1, &read));
    QCOMPARE(read, value);
}

void TestBusQuerySimulation::failedReadsAreLogged()
{
    SimulationFiles files(kHeader + "20,0x2001,2,03 14\n");
    BusQuerySimulation simulation(files.directoryPath());
    LogCapture capture;

    // A null destination is refused with an ERROR from the execution's getVal, logged under
    // busqueryexecution_simulation.
    QVERIFY(!simulation.getCanData(0, 20, 0x2001, 3, static_cast<QByteArray *>(nullptr)));
    QStringList lines = capture.lines();
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines.at(0).contains("ERROR"));
    QVERIFY(lines.at(0).contains("busqueryexecution_simulation:"));
    QVERIFY(lines.at(0).contains(":getVal()"));
    QVERIFY(lines.at(0).contains("[Trying to retrieve datapoint value without allocating payload destination!]"));

    capture.clear();
    QByteArray value;
    QVERIFY(!simulation.getCanData(1, 20, 0x2001, 2, &value));
    lines = capture.lines();
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines.at(0).contains("WARNING") && lines.at(0).contains(":getVal()"));
    QVERIFY(
        lines.at(0).contains("[Could not retrieve data for datapoint at line ID 1, node ID 20, idx 0x2001, subIdx 2]"));

    // Without the format record: the file's complaint, then the datapoint's.
    files.writeLive("20,0x2001,2,03 14\n");
    capture.clear();
    QVERIFY(!simulation.getCanData(0, 20, 0x2001, 2, &value));
    lines = capture.lines();
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines.at(0).contains("CRITICAL"));
    QVERIFY(lines.at(0).contains("[CAN Datapoint simulation file is incorrectly formatted!]"));
    QVERIFY(lines.at(1).contains("WARNING"));
    QVERIFY(
        lines.at(1).contains("[Could not retrieve data for datapoint at line ID 0, node ID 20, idx 0x2001, subIdx 2]"));

    // Writes fail too, and the execution adds nothing of its own.
    capture.clear();
    QVERIFY(!simulation.setCanData(0, 20, 0x2001, 2, QByteArray::fromHex("0314")));
    QCOMPARE(capture.lines().size(), 1);
}

void TestBusQuerySimulation::writeThenRead()
{
    SimulationFiles files(kHeader + "20,0x2001,2,03 14\n");
    BusQuerySimulation simulation(files.directoryPath());
    QVERIFY(simulation.setCanData(1, 7, 0x3401, 2, QByteArray::fromHex("cd00")));
    QVERIFY(files.live().contains("\n135,0x3401,2,CD 00,\n"));
    QByteArray value;
    QVERIFY(simulation.getCanData(1, 7, 0x3401, 2, &value));
    QCOMPARE(value, QByteArray::fromHex("cd00"));
}

void TestBusQuerySimulation::serviceToolCommands_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<int>("subIndex");
    QTest::addColumn<bool>("written");

    const QByteArray node = "20,0x2001,2,03 14\n";
    // Sub-index 1 of index 0x4000 is refused unless the files hold sub-index 2 of 0x4000 for the
    // same node; sub-index 3 is written as usual.
    QTest::newRow("no command status: refused") << node << 1 << false;
    QTest::newRow("another node's status: refused") << node + "21,0x4000,2,00\n" << 1 << false;
    QTest::newRow("command status held: written") << node + "20,0x4000,2,00\n" << 1 << true;
    QTest::newRow("not the command: written") << node << 3 << true;
}

// A command that nothing in the files can answer is refused before it
// touches the live file, in both forms of the write.
void TestBusQuerySimulation::serviceToolCommands()
{
    QFETCH(QByteArray, source);
    QFETCH(int, subIndex);
    QFETCH(bool, written);

    SimulationFiles files(kHeader + source);
    BusQuerySimulation simulation(files.directoryPath());
    const QByteArray before = files.live();
    const QByteArray command = QByteArray::fromHex("7f0105062d09");
    QCOMPARE(simulation.setCanData(0, 20, 0x4000, uint8_t(subIndex), command), written);
    QCOMPARE(files.live().contains("\n20,0x4000," + QByteArray::number(subIndex) + ",7F 01 05 06 2D 09,\n"), written);
    // A refused command leaves the live file byte for byte as it was.
    if (!written)
        QCOMPARE(files.live(), before);

    std::exception_ptr error;
    bool called = false;
    // The callback form reports the same outcome through an empty or non-empty exception_ptr.
    simulation.setCanData(0, 20, 0x4000, uint8_t(subIndex), command, [&](const std::exception_ptr &e) {
        called = true;
        error = e;
    });
    QTRY_VERIFY(called);
    QCOMPARE(!error, written);
}

void TestBusQuerySimulation::asynchronousForms()
{
    SimulationFiles files(kHeader + "20,0x2001,2,03 14\n");
    BusQuerySimulation simulation(files.directoryPath());
    LogCapture capture;

    // A miss: the warning comes at once, the call-back later.
    int calls = 0;
    std::exception_ptr error;
    QByteArray value = "untouched";
    simulation.getCanData(0, 20, 0x2001, 3, [&](const std::exception_ptr &e, const QByteArray &v) {
        ++calls;
        error = e;
        value = v;
    });
    QCOMPARE(calls, 0);
    QCOMPARE(capture.linesContaining("Could not retrieve data for datapoint").size(), 1);
    QTRY_COMPARE(calls, 1);
    QVERIFY(error);
    QCOMPARE(simulationErrorText(error), QStringLiteral("Simulation did not have response for datapoint"));
    // On a miss the callback gets an empty byte array along with the error.
    QVERIFY(value.isEmpty());

    // A write, then a read of what it wrote.
    calls = 0;
    // Preset so that an empty error afterwards proves the callback cleared it.
    error = std::make_exception_ptr(std::runtime_error("not called"));
    simulation.setCanData(0, 20, 0x2001, 3, QByteArray::fromHex("0200"), [&](const std::exception_ptr &e) {
        ++calls;
        error = e;
    });
    QCOMPARE(calls, 0);
    QTRY_COMPARE(calls, 1);
    QVERIFY(!error);

    calls = 0;
    simulation.getCanData(0, 20, 0x2001, 3, [&](const std::exception_ptr &e, const QByteArray &v) {
        ++calls;
        error = e;
        value = v;
    });
    QCOMPARE(calls, 0);
    QTRY_COMPARE(calls, 1);
    QVERIFY(!error);
    QCOMPARE(value, QByteArray::fromHex("0200"));

    // A refused write.
    files.writeLive("20,0x2001,2,03 14\n");
    calls = 0;
    simulation.setCanData(0, 20, 0x2001, 3, QByteArray::fromHex("0300"), [&](const std::exception_ptr &e) {
        ++calls;
        error = e;
    });
    QCOMPARE(calls, 0);
    QTRY_COMPARE(calls, 1);
    QCOMPARE(simulationErrorText(error), QStringLiteral("Simulation did not have response for datapoint"));

    // The call-back does not need the execution any more.
    auto *shortLived = new BusQuerySimulation(files.directoryPath());
    calls = 0;
    shortLived->getCanData(0, 20, 0x2001, 2, [&](const std::exception_ptr &, const QByteArray &) { ++calls; });
    // Deleting the simulation before the event loop runs still lets the queued callback fire once.
    delete shortLived;
    QTRY_COMPARE(calls, 1);
}

void TestBusQuerySimulation::clockRunsOn_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<qint64>("elapsed");
    QTest::addColumn<QByteArray>("later");

    // Each row gives a stored clock value, milliseconds elapsed and the expected later value:
    // 90,500 ms from noon gives 12:01:30.500, 45 s from 23:59:30 passes midnight into the next
    // day, and 73 hours from noon gives 13:00 three days on.
    const QByteArray noon = timeOfDayBytes(at(12, 0), kDecember1st2026);
    QTest::newRow("minutes") << noon << qint64(90500) << timeOfDayBytes(at(12, 1, 30) + 500, kDecember1st2026);
    QTest::newRow("past midnight") << timeOfDayBytes(at(23, 59, 30), kDecember1st2026) << qint64(45000)
                                   << timeOfDayBytes(at(0, 0, 15), kDecember1st2026 + 1);
    QTest::newRow("days") << noon << qint64(3 * 24 + 1) * 3600 * 1000 << timeOfDayBytes(at(13, 0), kDecember1st2026 + 3);
    // Bits above the time of day are ignored and come back cleared; no elapsed time, an all-zero
    // value, a four-byte value and day 0xFFFF are left unchanged.
    QTest::newRow("upper bits not counted") << timeOfDayBytes(at(12, 0) | 0xF0000000, kDecember1st2026) << qint64(1000)
                                            << timeOfDayBytes(at(12, 0, 1), kDecember1st2026);
    QTest::newRow("no time yet") << noon << qint64(0) << noon;
    QTest::newRow("not set") << QByteArray(6, '\0') << qint64(5000) << QByteArray(6, '\0');
    QTest::newRow("no time of day") << QByteArray::fromHex("01020304") << qint64(5000)
                                    << QByteArray::fromHex("01020304");
    QTest::newRow("past the last day") << timeOfDayBytes(at(23, 59, 59), 0xFFFF) << qint64(2000)
                                       << timeOfDayBytes(at(23, 59, 59), 0xFFFF);
}

void TestBusQuerySimulation::clockRunsOn()
{
    QFETCH(QByteArray, value);
    QFETCH(qint64, elapsed);
    QFETCH(QByteArray, later);
    // Compared as spaced hex so a failure shows the differing bytes.
    QCOMPARE(SimulatedClocks::later(value, elapsed).toHex(' '), later.toHex(' '));
}

// The files hold the time an appliance's clock was set to; read, the clock
// has run on since the start, or since a value was stored in its place by
// this program or by another process. The files keep the value stored.
void TestBusQuerySimulation::clocksRunAndTakeWhatIsStored()
{
    const auto line = [](const QByteArray &node, const QByteArray &value) {
        return node + ",0x3042,0," + value.toHex(' ').toUpper() + ",Date and time\n";
    };
    const QByteArray noon = timeOfDayBytes(at(12, 0), kDecember1st2026);
    // Node 1's clock starts at noon, node 2's is all zero, and index 0x3043 holds a value that is
    // not a clock.
    SimulationFiles files(kHeader + line("1", noon) + line("2", QByteArray(6, '\0')) + "1,0x3043,0,01\n");
    qint64 ms = 1000;
    // The third argument supplies the current time in milliseconds, so the test moves time by
    // changing ms; the start is taken at 1000.
    BusQuerySimulation simulation(files.directoryPath(), nullptr, [&ms] { return ms; });
    const auto clockOf = [&simulation](uint8_t node) {
        QByteArray value;
        return simulation.getCanData(0, node, 0x3042, 0, &value) ? value.toHex(' ') : QByteArray("unread");
    };

    ms += 90000;
    // 90,000 ms after the start node 1 reads 12:01:30; node 2 and 0x3043 are unchanged, and the
    // file still holds noon.
    QCOMPARE(clockOf(1), timeOfDayBytes(at(12, 1, 30), kDecember1st2026).toHex(' '));
    QCOMPARE(clockOf(2), QByteArray(6, '\0').toHex(' '));
    QByteArray other;
    QVERIFY(simulation.getCanData(0, 1, 0x3043, 0, &other));
    QCOMPARE(other, QByteArray::fromHex("01"));
    const QByteArray live = files.live();
    QVERIFY(live.contains(line("1", noon)));

    // Another process sets the clock: taken as it stands when it is first
    // read, and running on from there.
    const QByteArray evening = timeOfDayBytes(at(18, 40), kDecember1st2026 + 2);
    files.writeLive(QByteArray(live).replace(line("1", noon), line("1", evening)));
    ms += 5000;
    // The newly stored value is the starting point of its first read, 5,000 ms after the file
    // changed, so it reads as written; 10,000 ms later it reads 18:40:10.
    QCOMPARE(clockOf(1), evening.toHex(' '));
    ms += 10000;
    QCOMPARE(clockOf(1), timeOfDayBytes(at(18, 40, 10), kDecember1st2026 + 2).toHex(' '));
    int calls = 0;
    QByteArray value;
    // With ms unchanged, the callback form gives the same value as the last synchronous read.
    simulation.getCanData(0, 1, 0x3042, 0, [&](const std::exception_ptr &, const QByteArray &v) {
        ++calls;
        value = v;
    });
    QTRY_COMPARE(calls, 1);
    QCOMPARE(value.toHex(' '), timeOfDayBytes(at(18, 40, 10), kDecember1st2026 + 2).toHex(' '));

    // Set here: it runs from the value set, also when the files held that
    // value already and so are not written.
    const QByteArray morning = timeOfDayBytes(at(7, 45), kDecember1st2026 + 3);
    QVERIFY(simulation.setCanData(0, 1, 0x3042, 0, morning));
    ms += 60000;
    // 60,000 ms after the set, the clock reads 07:46.
    QCOMPARE(clockOf(1), timeOfDayBytes(at(7, 46), kDecember1st2026 + 3).toHex(' '));
    RecordingFileCalls fileCalls;
    // Setting the value the file already holds makes no file calls, yet the clock restarts from
    // it: 07:45 at once, 07:45:01 a second later.
    QVERIFY(simulation.setCanData(0, 1, 0x3042, 0, morning));
    QVERIFY2(fileCalls.calls().isEmpty(), qPrintable(fileCalls.describe()));
    QCOMPARE(clockOf(1), morning.toHex(' '));
    ms += 1000;
    QCOMPARE(clockOf(1), timeOfDayBytes(at(7, 45, 1), kDecember1st2026 + 3).toHex(' '));
    QVERIFY(files.live().contains(line("1", morning)));
}

void TestBusQuerySimulation::filesUnderWorkingDirectory()
{
    SimulationFiles files(kHeader + "20,0x2001,2,03 14\n");
    const QString previous = QDir::currentPath();
    // A simulation constructed without a directory uses the current directory; the inner scope
    // destroys it before the directory is restored.
    QVERIFY(QDir::setCurrent(files.directory()));
    {
        BusQuerySimulation simulation;
        QByteArray value;
        QVERIFY(simulation.getCanData(0, 20, 0x2001, 4, &value));
        QCOMPARE(value, QByteArray::fromHex("4b01"));
    }
    QVERIFY(QDir::setCurrent(previous));
    // The version record added at construction shows that the live file in that directory was
    // used.
    QVERIFY(files.live().contains("\n20,0x2001,14,67 00,\n"));
}

void TestBusQuerySimulation::sampleInstallation()
{
    // The simulation files the build places beside the program.
    SimulationFiles files(SimulationFiles::sample());

    LogCapture capture;
    BusQuerySimulation simulation(files.directoryPath());
    // The sample files make node 3 the own node, with its version record added at start; nothing
    // is logged.
    QCOMPARE(int(simulation.getOwnNodeId(0)), 3);
    QByteArray value;
    QVERIFY(simulation.getCanData(0, 1, 0x2001, 2, &value)); // the boiler
    QCOMPARE(value, QByteArray::fromHex("0118"));
    QVERIFY(simulation.getCanData(0, 1, 0x501E, 0, &value)); // its outdoor sensor
    QCOMPARE(value.size(), 2);
    QVERIFY(simulation.getCanData(0, 3, 0x2001, 4, &value));
    QCOMPARE(value, QByteArray::fromHex("4b01"));
    QVERIFY(simulation.getCanData(0, 1, 0x1F85, 0, &value)); // line 0 ends at the micro CHP
    QCOMPARE(value, QByteArray::fromHex("07"));
    QVERIFY(simulation.getCanData(0, 6, 0x3019, 1, &value)); // its modulating burner
    QCOMPARE(value, QByteArray::fromHex("01100162"));
    QVERIFY2(capture.text().isEmpty(), qPrintable(capture.text()));
}

TAVRINO_TEST_GUILESS_MAIN(TestBusQuerySimulation)
#include "tst_busquerysimulation.moc"
