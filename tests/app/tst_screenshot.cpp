#include "fakedeviceroot.h"
#include "testmain.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QtTest>

// Starts the program on the X display the tests run on, takes a picture of
// its window and checks that the entry screen with its status bar and a page
// is shown.
class TestScreenshot : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void entryScreenShowsTheStatusBar();
    void endsWithoutACrashWhenTheDisplayGoesAway();

private:
    // The id of the program's 480 x 272 window; 0 while there is none.
    WId programWindow() const;
    static QString run(const QString &program, const QStringList &arguments);
    // The copy of the program on the simulation, on the X display unless the
    // extra variables name another.
    void startProgram(const QProcessEnvironment &extra, QProcess::ProcessChannelMode channels);

    QTemporaryDir m_directory;
    // The program's device threads write here, never to the machine's /dev.
    FakeDeviceRoot m_devices;
    QProcess m_program;
};

namespace {

const QRgb statusBarColour = qRgb(0x24, 0x32, 0x3f);
const QRgb backgroundColour = qRgb(0x0e, 0x16, 0x1d);

int countPixels(const QImage &image, const QRect &area, const std::function<bool(QRgb)> &accept)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += accept(image.pixel(x, y)) ? 1 : 0;
    return count;
}

} // namespace

void TestScreenshot::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X display (the test command runs the tests under xvfb-run)");
    QVERIFY(m_directory.isValid());
    QVERIFY(QFile::link(QStringLiteral(TAVRINO_BUILD_DIR "/compiled_resources"),
                        m_directory.filePath(QStringLiteral("compiled_resources"))));
    QVERIFY(QDir(m_directory.path()).mkpath(QStringLiteral("CANDataPoints")));
    QVERIFY(QFile::copy(QStringLiteral(TAVRINO_BUILD_DIR "/CANDataPoints/CANDataPoints.csv"),
                        m_directory.filePath(QStringLiteral("CANDataPoints/CANDataPoints.csv"))));
    // The program keeps its settings beside itself: a copy runs here, on
    // settings of its own in which the first-run wizard is done (country,
    // language, date and time set), so that start-up ends on the home page.
    QVERIFY(QFile::copy(QStringLiteral(TAVRINO_PROGRAM), m_directory.filePath(QStringLiteral("tavrino"))));
    QFile settings(m_directory.filePath(QStringLiteral("PL5VX7.json")));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write(R"({"CountrySelected": "82", "LanguageSelected": "42", "WizardTimeSet": "true"})");
}

void TestScreenshot::cleanup()
{
    if (m_program.state() != QProcess::NotRunning) {
        m_program.terminate();
        if (!m_program.waitForFinished(10000)) {
            m_program.kill();
            m_program.waitForFinished(10000);
        }
    }
}

void TestScreenshot::startProgram(const QProcessEnvironment &extra, QProcess::ProcessChannelMode channels)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QString::fromLatin1(FakeDeviceRoot::environmentVariable), m_devices.path());
    env.insert(extra);
    m_program.setProcessEnvironment(env);
    m_program.setWorkingDirectory(m_directory.path());
    m_program.setProcessChannelMode(channels);
    m_program.start(m_directory.filePath(QStringLiteral("tavrino")), {QStringLiteral("--sim")});
}

QString TestScreenshot::run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(10000))
        return QString();
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

WId TestScreenshot::programWindow() const
{
    // "     0x20000c "tavrino": ("tavrino" "tavrino")  480x272+0+0  +0+0"
    static const QRegularExpression windowLine(QStringLiteral("^\\s*(0x[0-9a-f]+) .*\\s480x272\\+"));
    const QStringList lines = run(QStringLiteral("xwininfo"), {"-root", "-tree"}).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const QRegularExpressionMatch match = windowLine.match(line);
        if (!match.hasMatch())
            continue;
        const QString id = match.captured(1);
        const QString pid = run(QStringLiteral("xprop"), {"-id", id, "_NET_WM_PID"});
        if (pid.trimmed().endsWith(QStringLiteral("= ") + QString::number(m_program.processId())))
            return WId(id.toULongLong(nullptr, 16));
    }
    return 0;
}

void TestScreenshot::entryScreenShowsTheStatusBar()
{
    startProgram(QProcessEnvironment(), QProcess::ForwardedErrorChannel);
    QVERIFY(m_program.waitForStarted());

    WId window = 0;
    QTRY_VERIFY_WITH_TIMEOUT(window != 0 || (window = programWindow()) != 0, 60000);

    // The bar across the top, the page area below it (without the dial at
    // the right edge), and the page area above the notifications' strip:
    // start-up's return to the home page after the discovery's changes
    // announces itself there for a few seconds, and a slow start meets it.
    const QRect statusBar(0, 0, 480, 31);
    const QRect pageArea(0, 31, 480 - 20, 272 - 31);
    const QRect abovePageNotifications(0, 31, 480 - 20, 272 - 31 - 52);
    auto is = [](QRgb colour) { return [colour](QRgb pixel) { return pixel == colour; }; };

    // Grabbed again until the bar and a page are drawn: the first frames can
    // show the bar over an empty page while start-up is still running. The
    // picture that showed them is the one checked below; the try macro looks
    // once more after its loop, and a grab then would be a later frame.
    QImage screenshot;
    bool drawn = false;
    auto pageDrawn = [&] {
        if (drawn)
            return true;
        screenshot = QGuiApplication::primaryScreen()->grabWindow(window).toImage();
        drawn = screenshot.size() == QSize(480, 272) && screenshot.pixel(240, 15) == statusBarColour
                && countPixels(screenshot, pageArea, is(backgroundColour)) < pageArea.width() * pageArea.height();
        return drawn;
    };
    QTRY_VERIFY_WITH_TIMEOUT(pageDrawn(), 60000);
    QVERIFY(m_program.state() == QProcess::Running);

    QDir().mkpath(QStringLiteral(TAVRINO_BUILD_DIR "/test-output"));
    screenshot.save(QStringLiteral(TAVRINO_BUILD_DIR "/test-output/entry-screen.png"));

    QVERIFY(countPixels(screenshot, statusBar, is(statusBarColour)) > statusBar.width() * statusBar.height() * 8 / 10);
    // Start-up shows a page there: the connect screen, or on a slow machine
    // already the home page, whose tiles and detail panel cover about a
    // quarter of it. Either is drawn on the background.
    const int background = countPixels(screenshot, abovePageNotifications, is(backgroundColour));
    QVERIFY2(background > abovePageNotifications.width() * abovePageNotifications.height() / 2,
             qPrintable(QString::number(background)));
    QVERIFY(countPixels(screenshot, pageArea, is(backgroundColour)) < pageArea.width() * pageArea.height());

    // The access level's icon, drawn in white, at the left of the bar.
    const QRect icon(6, 3, 24, 24);
    const int whitePixels = countPixels(screenshot, icon, [](QRgb pixel) {
        return qRed(pixel) > 200 && qGreen(pixel) > 200 && qBlue(pixel) > 200;
    });
    QVERIFY2(whitePixels > 40, qPrintable(QString::number(whitePixels)));
}

// Qt ends the program with exit() from inside the event loop when its X
// connection breaks; the program then ends with that status, not a crash.
void TestScreenshot::endsWithoutACrashWhenTheDisplayGoesAway()
{
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
        QSKIP("needs Xvfb");
    // A display of its own, on a free number it tells on its output.
    QProcess display;
    display.start(QStringLiteral("Xvfb"), {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "640x480x24"});
    QVERIFY(display.waitForStarted());
    QByteArray number;
    QTRY_VERIFY_WITH_TIMEOUT((number += display.readAllStandardOutput()).endsWith('\n'), 10000);

    QProcessEnvironment env;
    env.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + QString::fromLatin1(number.trimmed()));
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("tavrino.timing.debug=true"));
    startProgram(env, QProcess::MergedChannels);
    QVERIFY(m_program.waitForStarted());
    // Up to the home page, whose models the end must leave alone.
    QByteArray output;
    QTRY_VERIFY_WITH_TIMEOUT((output += m_program.readAll()).contains("page qrc:/qml/MainScreen.qml"), 60000);

    display.terminate();
    QVERIFY(display.waitForFinished(10000));
    QVERIFY(m_program.waitForFinished(30000));
    output += m_program.readAll();
    QVERIFY2(m_program.exitStatus() == QProcess::NormalExit, output.right(4000).constData());
    QCOMPARE(m_program.exitCode(), 1);
    QVERIFY(output.contains("The X11 connection broke"));
}

static int TestScreenshotMain(int argc, char **argv)
{
    // The picture is taken from the X display, which the tests run with.
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsSet("DISPLAY") ? "xcb" : "offscreen");
    QGuiApplication application(argc, argv);
    TestScreenshot test;
    return QTest::qExec(&test, argc, argv);
}
TAVRINO_TEST_ENTRY(TestScreenshotMain)

#include "tst_screenshot.moc"
