/*
 * Tests how the program starts, runs and ends. qMain is called in this process with small process
 * functions as its third argument, to show how it treats the version options, the result and
 * exceptions. The built program and the entry probe run as child processes in temporary working
 * directories that prepareWorkingDirectory fills; environment() passes the probe its loop result
 * and the fake device root. The restart launcher and TerminationSignals are driven directly. Each
 * child's standard output is its log, which the tests search for the steps and messages startup
 * prints.
 */
#include "app/mainprocess.h"
#include "app/programrestart.h"
#include "app/terminationsignals.h"
#include "fakedeviceroot.h"
#include "foundation/durablefile.h"
#include "logcapture.h"
#include "recordingfilecalls.h"
#include "testmain.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include <csignal>
#include <stdexcept>

namespace {

// The exact output expected from the version options, compared byte for byte.
const char versionLine[] = "Current plugin version = VX7_v1.74.100-35-g8f2198a4-dirty\n";

// Counts runs of countingProcess; each test that uses it sets it to 0 first.
int processCalls = 0;

int countingProcess(int, char **)
{
    ++processCalls;
    // A result no other path gives, so the test can tell that qMain returned what the process
    // function returned.
    return 42;
}

int throwingStandardException(int, char **)
{
    throw std::runtime_error("bus gone");
}

// Throws something that is not a std::exception, so qMain must handle a throw that carries no
// message.
int throwingSomethingElse(int, char **)
{
    throw 5;
}

// Arguments as the platform hands them to main.
class Arguments
{
public:
    explicit Arguments(const QStringList &arguments)
    {
        // The bytes are stored first and the pointers taken in a second pass, once m_storage no
        // longer grows, so no pointer refers to an array that was moved.
        for (const QString &argument : arguments)
            m_storage.push_back(argument.toLocal8Bit());
        for (QByteArray &argument : m_storage)
            m_pointers.push_back(argument.data());
        // argv[argc] is a null pointer, as with main's arguments; argc() leaves it out.
        m_pointers.push_back(nullptr);
    }
    int argc() const { return int(m_storage.size()); }
    char **argv() { return m_pointers.data(); }

private:
    std::vector<QByteArray> m_storage;
    std::vector<char *> m_pointers;
};

} // namespace

class TestMainProcess : public QObject
{
    Q_OBJECT

private slots:
    void versionAnsweredBeforeAnythingElse_data();
    void versionAnsweredBeforeAnythingElse();
    void otherwiseTheProcessRuns();
    void exceptionsEndWithMinusOne();

    void programPrintsVersion_data();
    void programPrintsVersion();
    void eventLoopResultIsTheExitCode_data();
    void eventLoopResultIsTheExitCode();
    void missingBundlesAreReportedAndStartUpGoesOn();
    void startRemovesWhatCutWritesLeft();
    void sampleInstallationHasEveryDatapointRead();
    void desktopRestart_data();
    void desktopRestart();
    void terminationSignalsReachTheLoop_data();
    void terminationSignalsReachTheLoop();
    void endedBySignalWithItsReport_data();
    void endedBySignalWithItsReport();

private:
    // A working directory with the built bundles and the sample installation.
    static void prepareWorkingDirectory(const QString &directory);
    QProcessEnvironment environment(int exitCode) const;

    // The program's device threads write here, never to the machine's /dev.
    FakeDeviceRoot m_devices;
};

void TestMainProcess::versionAnsweredBeforeAnythingElse_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("-v") << QStringList{"tavrino", "-v"};
    QTest::newRow("--version after others") << QStringList{"tavrino", "--sim", "--demo", "--version"};
    QTest::newRow("--version before others") << QStringList{"tavrino", "--version", "--sim"};
    // Here the option is argv[0] itself, and it is still answered.
    QTest::newRow("the program path itself") << QStringList{"-v"};
}

void TestMainProcess::versionAnsweredBeforeAnythingElse()
{
    QFETCH(QStringList, arguments);
    Arguments args(arguments);
    processCalls = 0;
    // The version is answered with 0, and countingProcess never runs.
    QCOMPARE(qMain(args.argc(), args.argv(), countingProcess), 0);
    QCOMPARE(processCalls, 0);
}

void TestMainProcess::otherwiseTheProcessRuns()
{
    // Options that only resemble the version ones, -V and --versions, do not stop the run; qMain
    // passes on the process function's 42.
    Arguments args({"tavrino", "--sim", "-V", "--versions"});
    processCalls = 0;
    QCOMPARE(qMain(args.argc(), args.argv(), countingProcess), 42);
    QCOMPARE(processCalls, 1);
}

void TestMainProcess::exceptionsEndWithMinusOne()
{
    Arguments args({"tavrino"});
    {
        LogCapture log;
        // Any exception ends with -1 and one critical log line that names qMain() and carries the
        // exception's message.
        QCOMPARE(qMain(args.argc(), args.argv(), throwingStandardException), -1);
        const QStringList lines = log.linesContaining(QStringLiteral("[Exit with exception. 'bus gone']"));
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines.first().contains(QStringLiteral("CRITICAL")));
        QVERIFY(lines.first().contains(QStringLiteral("qMain()")));
    }
    {
        LogCapture log;
        // Without a std::exception there is no message, only the bare text.
        QCOMPARE(qMain(args.argc(), args.argv(), throwingSomethingElse), -1);
        const QStringList lines = log.linesContaining(QStringLiteral("[Exit with exception]"));
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines.first().contains(QStringLiteral("CRITICAL")));
    }
}

void TestMainProcess::prepareWorkingDirectory(const QString &directory)
{
    // The bundles are linked, not copied; the datapoint table is copied into a fresh CANDataPoints
    // folder.
    QVERIFY(QFile::link(QStringLiteral(TAVRINO_BUILD_DIR "/compiled_resources"),
                        directory + QStringLiteral("/compiled_resources")));
    QVERIFY(QDir(directory).mkpath(QStringLiteral("CANDataPoints")));
    QVERIFY(QFile::copy(QStringLiteral(TAVRINO_BUILD_DIR "/CANDataPoints/CANDataPoints.csv"),
                        directory + QStringLiteral("/CANDataPoints/CANDataPoints.csv")));
}

QProcessEnvironment TestMainProcess::environment(int exitCode) const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The probe's event loop ends with this code; endedBySignalWithItsReport removes it again so
    // the loop runs until a signal arrives.
    env.insert(QStringLiteral("TAVRINO_PROBE_EXIT_CODE"), QString::number(exitCode));
    // Points the program's device threads to the fake root.
    env.insert(QString::fromLatin1(FakeDeviceRoot::environmentVariable), m_devices.path());
    return env;
}

void TestMainProcess::programPrintsVersion_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("-v") << QStringList{"-v"};
    QTest::newRow("--version") << QStringList{"--sim", "--version"};
}

void TestMainProcess::programPrintsVersion()
{
    QFETCH(QStringList, arguments);
    // An empty directory: anything started would complain of the missing bundles.
    QTemporaryDir directory;
    QProcess program;
    program.setWorkingDirectory(directory.path());
    // Runs the built program itself, not the entry probe, and allows it 30 s to finish.
    program.start(QStringLiteral(TAVRINO_PROGRAM), arguments);
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    // Nothing else may be printed before or after the version line.
    QCOMPARE(program.readAllStandardOutput(), QByteArray(versionLine));
}

void TestMainProcess::eventLoopResultIsTheExitCode_data()
{
    QTest::addColumn<int>("loopResult");
    QTest::newRow("normal end") << 0;
    QTest::newRow("restart requested") << 111;
    // Each code must come back unchanged as the exit code; only 110 also turns the backlight off,
    // as checked at the end.
    QTest::newRow("display off") << 110;
    QTest::newRow("any other code") << 42;
}

void TestMainProcess::eventLoopResultIsTheExitCode()
{
    QFETCH(int, loopResult);
    QTemporaryDir directory;
    prepareWorkingDirectory(directory.path());
    QProcess program;
    program.setWorkingDirectory(directory.path());
    program.setProcessEnvironment(environment(loopResult));
    program.start(QStringLiteral(ENTRY_PROBE), {QStringLiteral("--sim")});
    QVERIFY(program.waitForFinished(60000));
    const QByteArray log = program.readAllStandardOutput();
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    // If the code differs, the log is printed to show how startup went.
    QVERIFY2(program.exitCode() == loopResult, log.constData());
    QVERIFY(!log.contains("Failed to register"));
    QVERIFY(log.contains("[VX7Application onInitialize()]"));
    // The backlight comes on last; it may say that no brightness was stored.
    const int connectScreen = log.indexOf("step ShowConnectToBusScreen\n");
    QVERIFY(connectScreen >= 0);
    // The next step printed after ShowConnectToBusScreen must be TurnBackLightOn, so no other step
    // runs between them.
    QCOMPARE(log.indexOf("step ", connectScreen + 1), log.indexOf("step TurnBackLightOn\n"));
    // A desktop has no buttons of its own and no backlight to ask; the
    // backlight itself goes to the device root's "/dev/null".
    QCOMPARE(log.count("[Real Hardware for the Buttons is not enabled]"), 1);
    QCOMPARE(log.count("[Could not open file '/sys/null']"), 1);
    // The /sys/null message is the only failure to open a file in the whole run.
    QCOMPARE(log.count("Could not open file"), 1);
    QVERIFY(!log.contains("NOT set to"));
    // The display goes dark once, after the loop and before the thread
    // controller goes with the application.
    const int dark = log.indexOf("step TurnBackLightOff\n");
    const int destroyed = log.indexOf("step DeleteThreadController\n");
    QVERIFY(destroyed > log.indexOf("step TurnBackLightOn\n"));
    // The TurnBackLightOff step appears once for 110 and never for the other codes.
    QCOMPARE(log.count("step TurnBackLightOff\n"), loopResult == 110 ? 1 : 0);
    if (loopResult == 110)
        QVERIFY(dark < destroyed);
}

void TestMainProcess::missingBundlesAreReportedAndStartUpGoesOn()
{
    QTemporaryDir directory;
    QProcess program;
    program.setWorkingDirectory(directory.path());
    program.setProcessEnvironment(environment(7));
    // Runs in an empty directory, so none of the three bundles can be registered.
    program.start(QStringLiteral(ENTRY_PROBE), {QStringLiteral("--sim")});
    QVERIFY(program.waitForFinished(60000));
    const QString log = QString::fromUtf8(program.readAllStandardOutput());
    QCOMPARE(program.exitCode(), 7);

    const QStringList messages{"[Failed to register translations]",
                               "[Failed to register branding resources (icons, styledata)]",
                               "[Failed to register common resources (fonts, obd translations)]",
                               "[VX7Application onInitialize()]"};
    // Each message must appear after the one before it; because the search starts at -1, the first
    // only has to be present.
    int at = -1;
    for (const QString &message : messages) {
        const int next = log.indexOf(message);
        QVERIFY2(next > at, qPrintable(message));
        at = next;
    }
    const QStringList lines = log.split(QLatin1Char('\n'));
    for (int i = 0; i < 3; ++i) {
        // The ordering loop has already found each message, so find_if does not reach the end
        // here.
        const QString line = *std::find_if(lines.begin(), lines.end(),
                                           [&](const QString &l) { return l.contains(messages.at(i)); });
        QVERIFY(line.contains(QStringLiteral("WARNING")));
        QVERIFY(line.contains(QStringLiteral("mainProcess()")));
    }
}

// A power cut during each kind of durable write the program makes leaves a
// temporary file beside the target; the next start removes those, and
// nothing else.
void TestMainProcess::startRemovesWhatCutWritesLeft()
{
    QTemporaryDir directory;
    prepareWorkingDirectory(directory.path());
    // The program keeps its settings beside itself: a copy of it here.
    const QString program = directory.filePath(QStringLiteral("entry_probe"));
    // The start below runs this copy, not the one in the build tree.
    QVERIFY(QFile::copy(QStringLiteral(ENTRY_PROBE), program));
    QVERIFY(QDir(directory.path()).mkpath(QStringLiteral("screenshots")));
    const QStringList targets {"PL5VX7.json", "PL5VX7.json.unreadable", "commissioningsettings",
                               "commissioningextrasettings", "simulationsettings", "screenshots/101500Home.png",
                               "CANDataPoints/LiveCANDataPoints.csv"};
    for (const QString &target : targets) {
        RecordingFileCalls calls;
        calls.cutAt(2); // written, not yet synced
        // The cut write fails and leaves one temporary file beside its target.
        QVERIFY(!writeFileDurably(directory.filePath(target), "half"));
    }
    const auto leftovers = [&directory] {
        QStringList found;
        // Hidden files are included and subfolders searched, so a leftover in CANDataPoints or one
        // with a leading dot is found. Sorting makes the comparison below independent of directory
        // order.
        QDirIterator it(directory.path(), {"*.partial-*"}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            found << QDir(directory.path()).relativeFilePath(it.next());
        found.sort();
        return found;
    };
    // Before the start there is one leftover for each target.
    QCOMPARE(leftovers().size(), targets.size());
    // Names of others: not the program's files, not its naming.
    const QStringList others {"notes.txt.partial-Ab12Cd", "PL5VX7.json.Ab12Cd", "CANDataPoints/LiveCANDataPoints.csv.tmp",
                              "CANDataPoints/CANDataPoints.csv.partial-Ab12Cd"};
    // Each of these has either a base name that is not among the targets or a suffix that is not
    // the .partial- form; CANDataPoints.csv is not a target.
    for (const QString &name : others) {
        QFile file(directory.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    QProcess start;
    start.setWorkingDirectory(directory.path());
    start.setProcessEnvironment(environment(0));
    start.start(program, {QStringLiteral("--sim")});
    QVERIFY(start.waitForFinished(60000));
    const QByteArray log = start.readAllStandardOutput();
    QVERIFY2(start.exitCode() == 0, log.constData());
    // Only the two .partial- files with base names that are not targets remain; every leftover of
    // the program's own writes is gone.
    QVERIFY2(leftovers() == QStringList({"CANDataPoints/CANDataPoints.csv.partial-Ab12Cd", "notes.txt.partial-Ab12Cd"}),
             qPrintable(leftovers().join(' ')));
    for (const QString &name : others)
        QVERIFY2(QFile::exists(directory.filePath(name)), qPrintable(name));
    // The log has one message for each leftover removed.
    QCOMPARE(log.count("left by a write that was cut short"), targets.size());
}

void TestMainProcess::sampleInstallationHasEveryDatapointRead()
{
    // Long enough for the first status polls of every node (every 2 s and
    // every 5 s).
    QTemporaryDir directory;
    prepareWorkingDirectory(directory.path());
    QProcess program;
    program.setWorkingDirectory(directory.path());
    QProcessEnvironment env = environment(0);
    // Keeps the probe running for 6 s before it ends by itself.
    env.insert(QStringLiteral("TAVRINO_PROBE_RUN_MS"), QStringLiteral("6000"));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(ENTRY_PROBE), {QStringLiteral("--sim")});
    QVERIFY(program.waitForFinished(90000));
    QCOMPARE(program.exitCode(), 0);
    const QString log = QString::fromUtf8(program.readAllStandardOutput());
    QVERIFY(log.contains(QStringLiteral("[Node at line 1 and node 1 has been added")));

    // The simulation answers no service-tool command: the command status
    // (0x4000) is the one datapoint it cannot have.
    static const QRegularExpression gap(
        QStringLiteral("Could not retrieve data for datapoint .*idx 0x(?!4000,)|Could not read HMI Display Info"
                       "|Got \\d+ bytes at line"));
    // The pattern matches a retrieval failure for any index except 0x4000, missing display info,
    // or a message reporting a byte count at a line; each match is a gap.
    QStringList gaps;
    for (const QString &line : log.split(QLatin1Char('\n'))) {
        if (gap.match(line).hasMatch())
            gaps << line;
    }
    // On failure, every line that matched is listed.
    QVERIFY2(gaps.isEmpty(), qPrintable(gaps.join(QLatin1Char('\n'))));
}

void TestMainProcess::desktopRestart_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("command");
    QTest::addColumn<bool>("restarts");
    const QString shell = ProcessLauncher::restartProgram();
    const QStringList reboot = ProcessLauncher::restartArguments();
    // Only this row pairs the unit's restart command with a program that can start.
    QTest::newRow("the unit's restart") << TAVRINO_PROGRAM << (QStringList {shell} + reboot) << true;
    QTest::newRow("program gone") << "/nonexistent/tavrino" << (QStringList {shell} + reboot) << false;
    // The test replaces this with a copy of the program that lacks execute permission.
    QTest::newRow("program not executable") << "not executable" << (QStringList {shell} + reboot) << false;
    QTest::newRow("no program") << "" << (QStringList {shell} + reboot) << false;
    QTest::newRow("any other command") << TAVRINO_PROGRAM << QStringList {shell, "-c", "/sbin/halt"} << false;
}

// On a desktop the unit's restart runs the program again once its event loop
// has ended; what cannot start is refused, so that the user is told.
void TestMainProcess::desktopRestart()
{
    QFETCH(QString, program);
    QFETCH(QStringList, command);
    QFETCH(bool, restarts);
    QTemporaryDir directory;
    if (program == QLatin1String("not executable")) {
        program = directory.filePath(QStringLiteral("tavrino"));
        QVERIFY(QFile::copy(QStringLiteral(TAVRINO_PROGRAM), program));
        QVERIFY(QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    }
    // Restores ProgramRestart on every way out of the test, failures included.
    const auto reset = qScopeGuard([] { ProgramRestart::resetForTesting(); });
    int quits = 0;
    ProcessLauncher::Launcher launcher = ProgramRestart::desktopLauncher(program, [&quits] { ++quits; });
    LogCapture log;
    // The command's first word is passed as the program and the rest as its arguments. On success
    // the launcher asks for one quit and records the program to run.
    QCOMPARE(launcher(command.first(), command.mid(1)), restarts);
    QCOMPARE(quits, restarts ? 1 : 0);
    QCOMPARE(ProgramRestart::requestedProgram(), restarts ? program : QString());
    // The refused halt command is logged once with its full command line.
    if (!restarts && command.last() == QLatin1String("/sbin/halt"))
        QCOMPARE(log.count(QStringLiteral("Not starting on this build: sh -c /sbin/halt")), 1);
    // Nothing asked for: the process ends as it would.
    if (!restarts)
        ProgramRestart::runRequestedProgram(nullptr);
}

void TestMainProcess::terminationSignalsReachTheLoop_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("Ctrl+C") << SIGINT;
    QTest::newRow("kill") << SIGTERM;
}

void TestMainProcess::terminationSignalsReachTheLoop()
{
    QFETCH(int, signalNumber);
    // Made before the raise: with no handler in place, the default action of both signals would
    // end the test process.
    TerminationSignals termination;
    QSignalSpy requested(&termination, &TerminationSignals::terminationRequested);
    // Caught at once, but passed on only once delivery was asked for.
    QCOMPARE(::raise(signalNumber), 0);
    QCoreApplication::processEvents();
    // One round of events passes nothing on before deliver() is called.
    QCOMPARE(requested.count(), 0);
    termination.deliver();
    QVERIFY(requested.wait(5000));
    QCOMPARE(requested.count(), 1);
    // The signal's number comes as the first argument.
    QCOMPARE(requested.first().first().toInt(), signalNumber);
}

void TestMainProcess::endedBySignalWithItsReport_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::addColumn<bool>("whileStarting");
    QTest::newRow("Ctrl+C") << SIGINT << false;
    QTest::newRow("kill") << SIGTERM << false;
    QTest::newRow("Ctrl+C while starting") << SIGINT << true;
    QTest::newRow("kill while starting") << SIGTERM << true;
}

// "tavrino --sim --profiling" ended from outside leaves its loop, prints its
// report and ends as usual, with 0; so does one that gets the signal while
// the Qt application object is being made, once started up.
void TestMainProcess::endedBySignalWithItsReport()
{
    QFETCH(int, signalNumber);
    QFETCH(bool, whileStarting);
    QTemporaryDir directory;
    prepareWorkingDirectory(directory.path());
    QProcess program;
    program.setWorkingDirectory(directory.path());
    QProcessEnvironment env = environment(0);
    // Without the exit code, the loop runs until the signal ends it.
    env.remove(QStringLiteral("TAVRINO_PROBE_EXIT_CODE"));
    // For these rows the probe is told to have the signal arrive while the application object is
    // being made.
    if (whileStarting)
        env.insert(QStringLiteral("TAVRINO_PROBE_EARLY_SIGNAL"), QString::number(signalNumber));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(ENTRY_PROBE), {QStringLiteral("--sim"), QStringLiteral("--profiling")});
    // Output is appended at each poll, because readAllStandardOutput hands each byte out only
    // once.
    QByteArray log;
    if (!whileStarting) {
        // Started up: the backlight comes on last.
        QTRY_VERIFY_WITH_TIMEOUT((log += program.readAllStandardOutput()).contains("step TurnBackLightOn\n"), 60000);
        // The signal goes to the child, not to this process.
        QCOMPARE(::kill(pid_t(program.processId()), signalNumber), 0);
    }
    QVERIFY(program.waitForFinished(60000));
    log += program.readAllStandardOutput();
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.exitCode() == 0, log.constData());
    // These checks hold in every row; the report, the signal message and the thread controller's
    // removal show the ordinary end.
    QVERIFY(log.contains("step TurnBackLightOn\n"));
    QVERIFY(log.contains(QStringLiteral("[Ending on signal %1]").arg(signalNumber).toUtf8()));
    QVERIFY(log.contains("Profiling report: {\"subjects\":"));
    QVERIFY(log.contains("step DeleteThreadController\n"));
}

TAVRINO_TEST_GUILESS_MAIN(TestMainProcess)
#include "tst_mainprocess.moc"
