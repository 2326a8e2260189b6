#include "app/navigationmanager.h"
#include "app/qtquick1applicationviewer.h"
#include "app/screen.h"
#include "app/vx7application.h"
#include "foundation/databasemanager.h"
#include "logcapture.h"
#include "main/registerscreens.h"
#include "sampleprogram.h"
#include "testmain.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QKeyEvent>
#include <QQmlContext>
#include <QQuickItem>
#include <QtTest>

#include <memory>

namespace {

// What the notification box over the pages shows, each text as it comes,
// with the title the status bar shows at that moment.
class NotificationRecorder : public QObject
{
    Q_OBJECT
public:
    explicit NotificationRecorder(QObject *box)
        : m_box(box)
    {
        connect(box, SIGNAL(textChanged()), this, SLOT(record()));
    }

    QStringList shown;

public slots:
    void record()
    {
        const QVariant title =
            QtQuick1ApplicationViewer::instance()->rootContext()->contextProperty(QStringLiteral("statusBarTitle"));
        shown << m_box->property("text").toString() + QStringLiteral(" | ") + title.toString();
    }

private:
    QObject *m_box;
};

} // namespace

// The first start of a unit whose settings cannot be stored (a folder where
// the settings file belongs; a worn or full flash does the same), on the
// sample installation, driven by the keys: the wizard says once that the
// country and language could not be saved and goes on, its steps and then the
// home page work with what was chosen, until the program restarts; so does a
// brightness chosen later, which says so as well.
class TestFirstRunWithoutSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void wizardGoesOnToTheHomePage();

private:
    static void press(int key);
    static QString currentPage();

    std::unique_ptr<SampleProgramEnvironment> m_environment;
    std::unique_ptr<VX7Application> m_application;
    std::unique_ptr<LogCapture> m_log;
};

void TestFirstRunWithoutSettings::initTestCase()
{
    m_environment = std::make_unique<SampleProgramEnvironment>();
    QVERIFY(m_environment->isReady());
    QVERIFY(QDir().mkdir(m_environment->settingsPath(QStringLiteral("PL5VX7.json"))));
    registerScreens();
    m_log = std::make_unique<LogCapture>();
    m_application = std::make_unique<VX7Application>(qApp);
    QTRY_COMPARE_WITH_TIMEOUT(currentPage(), QStringLiteral("CountryLanguageScreen"), 30000);
}

void TestFirstRunWithoutSettings::cleanupTestCase()
{
    m_application.reset();
    m_log.reset();
    m_environment.reset();
}

void TestFirstRunWithoutSettings::press(int key)
{
    const Screen *before = NavigationManager::instance().currentScreen();
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::NoModifier);
        QCoreApplication::sendEvent(QtQuick1ApplicationViewer::instance(), &event);
    }
    // A page that goes, goes on the next turns of the event loop.
    QElapsedTimer waited;
    waited.start();
    while (NavigationManager::instance().currentScreen() == before && waited.elapsed() < 500)
        QTest::qWait(10);
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

QString TestFirstRunWithoutSettings::currentPage()
{
    const Screen *top = NavigationManager::instance().currentScreen();
    return top ? top->qmlName() : QString();
}

void TestFirstRunWithoutSettings::wizardGoesOnToTheHomePage()
{
    QQuickItem *root = QtQuick1ApplicationViewer::instance()->rootObject();
    QVERIFY(root);
    QObject *box = root->findChild<QObject *>(QStringLiteral("generalNotification"));
    QVERIFY(box);
    NotificationRecorder notifications(box);

    // Germany, then German, the rows the page starts on.
    press(Qt::Key_Right);
    QCOMPARE(currentPage(), QStringLiteral("CountryLanguageScreen"));
    press(Qt::Key_Right);
    QTRY_COMPARE(currentPage(), QStringLiteral("EnumParameterScreen"));
    QCOMPARE(QLocale().language(), QLocale::German);
    QCOMPARE(DatabaseManager::instance().getValue(DbEntry::LanguageSelected), QString::number(QLocale::German));
    // Said on the country page, in the language chosen, page title too.
    const QString failed = qtTrId("LOCALE_WRITE_FAILED_NOTIFICATION") + QStringLiteral(" | ")
                           + qtTrId("LOCALE_SELECT_TITLE");
    QCOMPARE(failed, QStringLiteral("Land und Sprache konnten nicht gespeichert werden. Sie gelten bis zum nächsten "
                                    "Neustart der Bedieneinheit. | Land und Sprache"));
    QVERIFY2(notifications.shown.contains(failed), qPrintable(notifications.shown.join('\n')));

    // Summer time, then the date and time as they are: the steps go on, as
    // chosen, though nothing is stored.
    press(Qt::Key_Right);
    QTRY_COMPARE(currentPage(), QStringLiteral("SetTimestampScreen"));
    for (int wheel = 0; wheel < 5; ++wheel)
        press(Qt::Key_Right);
    QTRY_COMPARE(currentPage(), QStringLiteral("ErrorPopup"));

    // The sample's blocking error holds the last step: its popup goes with
    // select, and when it comes back at once (the wizard's error step), with
    // the menu key.
    QStringList passed;
    for (int i = 0; i < 10 && currentPage() != QLatin1String("MainScreen"); ++i) {
        passed << currentPage();
        if (currentPage() == QLatin1String("ErrorPopup"))
            press(passed.count(QStringLiteral("ErrorPopup")) > 1 ? Qt::Key_Delete : Qt::Key_Right);
        else
            press(Qt::Key_Left);
    }
    QVERIFY2(currentPage() == QLatin1String("MainScreen"), qPrintable(passed.join(' ') + ' ' + currentPage()));
    QVERIFY2(!passed.contains(QStringLiteral("CountryLanguageScreen")), qPrintable(passed.join(' ')));
    QCOMPARE(DatabaseManager::instance().getValue(DbEntry::WizardCompleted), QStringLiteral("true"));
    // The summer time chosen in the wizard is kept by the boiler, which took
    // it: nothing to say.
    for (const QString &shown : qAsConst(notifications.shown))
        QVERIFY2(!shown.startsWith(qtTrId("DST_WRITE_FAILED_NOTIFICATION")), qPrintable(shown));

    // The menu opens once the wizard is done.
    press(Qt::Key_Delete);
    QTRY_COMPARE(currentPage(), QStringLiteral("DialWrapMenu"));

    // A brightness chosen in the settings menu applies and says that it
    // cannot be stored, once, in the language chosen.
    for (int key : {Qt::Key_Down, Qt::Key_Right})
        press(key);
    for (int step = 0; step < 7; ++step)
        press(Qt::Key_Down);
    press(Qt::Key_Right);
    QTRY_COMPARE(currentPage(), QStringLiteral("NumericListScreen"));
    const QString brightnessFailed = QStringLiteral("Die Helligkeit konnte nicht gespeichert werden. Sie gilt bis "
                                                    "zum nächsten Neustart der Bedieneinheit.");
    QCOMPARE(qtTrId("BRIGHTNESS_WRITE_FAILED_NOTIFICATION"), brightnessFailed);
    const QString chosen = DatabaseManager::instance().getValue(DbEntry::MaxBrightnessPercentage);
    press(Qt::Key_Up);
    press(Qt::Key_Right);
    QTRY_COMPARE(currentPage(), QStringLiteral("DialWrapMenu"));
    QCOMPARE(DatabaseManager::instance().getValue(DbEntry::MaxBrightnessPercentage),
             QString::number(chosen.toInt() - 10));
    QStringList brightnessNotices;
    for (const QString &shown : qAsConst(notifications.shown)) {
        if (shown.startsWith(brightnessFailed))
            brightnessNotices << shown;
    }
    QCOMPARE(brightnessNotices.size(), 1);

    // Told once, on the screen and in the log; nothing stored, nothing
    // put where the settings file belongs.
    QCOMPARE(notifications.shown.count(failed), 1);
    const QString settingsPath = m_environment->settingsPath(QStringLiteral("PL5VX7.json"));
    QCOMPARE(m_log->linesContaining(QStringLiteral("Settings file %1 cannot be written").arg(settingsPath)).size(), 1);
    QVERIFY(QFileInfo(settingsPath).isDir());
    QVERIFY(QDir(settingsPath).isEmpty());
}

TAVRINO_TEST_SIM_MAIN(TestFirstRunWithoutSettings)

#include "tst_firstrunwithoutsettings.moc"
