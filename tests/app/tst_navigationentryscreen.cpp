/*
 * Drives the navigation manager against the real entry screen offscreen, through a PageFixture,
 * and checks that the pages follow its stack: pushing and going back, clearing the history down to
 * the first page, the connect-to-bus page, and screenshots. The fixture is made once for the whole
 * case. cleanup empties its pages and leaves the critical section after every test. The screenshot
 * tests fix the local time and a temporary working folder, so the name and place of each picture
 * are known beforehand.
 */
#include "app/connecttobusdatamodel.h"
#include "app/datamodel.h"
#include "app/navigationmanager.h"
#include "app/qtquick1applicationviewer.h"
#include "fixedlocaltime.h"
#include "logcapture.h"
#include "home/mainscreendatamodel.h"
#include "pagefixture.h"
#include "temporaryworkingfolder.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QQmlContext>
#include <QQuickItem>
#include <QScreen>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

// The navigation manager driving the real entry screen, offscreen: its page
// stack follows the manager's.
class TestNavigationEntryScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void pagesFollowTheStack();
    void historyClearedDownToTheFirstPage();
    void connectToBusPage();
    void screenshotPicturesThePageItNames();
    void screenshotWaitsForThePageOnTop();

private:
    std::shared_ptr<DataModel> model(const QString &title);
    // The title text of the page on top.
    QString shownTitle() const { return m_pages->text(QStringLiteral("title")); }
    // The window's picture, as the screenshots take it.
    static QImage picture()
    {
        QtQuick1ApplicationViewer *view = QtQuick1ApplicationViewer::instance();
        QImage image = view->grabWindow();
        // If the window's own grab gives a null image, the screen's grab of the window is tried,
        // when the window has a screen.
        if (image.isNull() && view->screen())
            image = view->screen()->grabWindow(view->winId()).toImage();
        return image;
    }
    QVariantList titleList() const
    {
        // The status bar's titles; the tests expect one for each page on the stack.
        return m_pages->findInRoot(QStringLiteral("statusBar"))->property("titleList").toList();
    }

    std::unique_ptr<PageFixture> m_pages;
};

void TestNavigationEntryScreen::initTestCase()
{
    m_pages = std::make_unique<PageFixture>();
    // The QML context's navigationManager must be the fixture's manager, or the shown pages would
    // follow another stack.
    QCOMPARE(QtQuick1ApplicationViewer::instance()
                 ->rootContext()
                 ->contextProperty(QStringLiteral("navigationManager"))
                 .value<QObject *>(),
             &m_pages->navigation());
}

void TestNavigationEntryScreen::cleanup()
{
    m_pages->clear();
    // Every test starts with no pages.
    QCOMPARE(m_pages->pages().size(), 0);
    // A connect page shown without connecting leaves the buttons off.
    m_pages->navigation().leaveCriticalSection();
}

void TestNavigationEntryScreen::cleanupTestCase()
{
    m_pages.reset();
}

std::shared_ptr<DataModel> TestNavigationEntryScreen::model(const QString &title)
{
    auto model = std::make_shared<MainScreenDataModel>();
    model->setTitle(title);
    return model;
}

void TestNavigationEntryScreen::pagesFollowTheStack()
{
    auto home = model(QStringLiteral("Home"));
    QVERIFY(m_pages->show(home, QStringLiteral("MainScreen")));
    QCOMPARE(m_pages->pages().size(), 1);
    QCOMPARE(shownTitle(), QStringLiteral("Home"));
    QCOMPARE(QtQuick1ApplicationViewer::instance()->rootContext()->contextProperty(QStringLiteral("statusBarTitle")),
             QVariant(QStringLiteral("Home")));

    QVERIFY(m_pages->show(std::make_shared<ConnectToBusDataModel>(), QStringLiteral("ConnectToBusScreen")));
    QCOMPARE(m_pages->pages().size(), 2);
    QVERIFY(m_pages->page()->findChild<QQuickItem *>(QStringLiteral("connectingText")));
    QCOMPARE(titleList().size(), 2);

    m_pages->navigation().goBack();
    // settle and QTRY give the page time to leave after the stack shrinks.
    m_pages->settle();
    QTRY_COMPARE(m_pages->pages().size(), 1);
    QCOMPARE(shownTitle(), QStringLiteral("Home"));
    QCOMPARE(titleList().size(), 1);
}

void TestNavigationEntryScreen::historyClearedDownToTheFirstPage()
{
    QList<std::weak_ptr<DataModel>> models;
    for (const char *title : {"First", "Second", "Third", "Fourth", "Fifth"}) {
        auto each = model(QString::fromLatin1(title));
        models << each;
        QVERIFY(m_pages->show(each, QStringLiteral("MainScreen")));
    }
    QCOMPARE(m_pages->pages().size(), 5);
    // Clearing keeps the first page and the top one: two pages remain with Fifth on top, and the
    // models of the pages in between are freed.
    m_pages->navigation().clearStateHistory();
    m_pages->settle();
    QTRY_COMPARE(m_pages->pages().size(), 2);
    QCOMPARE(titleList().size(), 2);
    QCOMPARE(shownTitle(), QStringLiteral("Fifth"));
    // Third's model is gone once its page is gone.
    QVERIFY(models.at(2).expired());

    m_pages->navigation().goBack();
    m_pages->settle();
    QTRY_COMPARE(m_pages->pages().size(), 1);
    // Going back from Fifth shows First, with the same model object as before.
    QCOMPARE(m_pages->page()->property("localDataModel").value<QObject *>(), models.at(0).lock().get());
    QCOMPARE(shownTitle(), QStringLiteral("First"));
}

void TestNavigationEntryScreen::connectToBusPage()
{
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/resources/translations/lang.en_GB.qm")));
    // The translator is installed only while the page is made; the check after removing it shows
    // that the text taken then stays English.
    QCoreApplication::installTranslator(&english);
    QVERIFY(m_pages->show(std::make_shared<ConnectToBusDataModel>(), QStringLiteral("ConnectToBusScreen")));
    QCoreApplication::removeTranslator(&english);
    QCOMPARE(m_pages->text(QStringLiteral("connectingText")), QStringLiteral("Connecting to system, please wait..."));
    QVERIFY(m_pages->page()->hasActiveFocus());

    // The wizard's page is the background alone.
    QVERIFY(m_pages->show(model(QStringLiteral("Wizard")), QStringLiteral("BackgroundOnlyScreen")));
    QCOMPARE(m_pages->pages().size(), 2);
    QVERIFY(m_pages->page()->childItems().isEmpty());
}

// Print on a page, and the back key 0.1 s later: the picture shows the page
// below, and its name says so.
void TestNavigationEntryScreen::screenshotPicturesThePageItNames()
{
    TemporaryWorkingFolder working;
    QVERIFY(working.isValid());
    FixedLocalTime clock(QDateTime(QDate(2024, 5, 6), QTime(14, 3, 7)));

    QVERIFY(m_pages->show(model(QStringLiteral("Home")), QStringLiteral("MainScreen")));
    const QImage home = picture();
    QVERIFY(m_pages->show(model(QStringLiteral("Main Menu")), QStringLiteral("MainScreen")));
    const QImage menu = picture();
    // The two pictures must differ, or the picture check below would prove nothing.
    QVERIFY(home != menu);

    m_pages->navigation().takeScreenshot();
    // Back is pressed after the screenshot is asked for, but before it is taken.
    QTimer::singleShot(100, this, [this] { QVERIFY(m_pages->press(ButtonHandler::Back)); });
    const QDir folder(working.filePath(QStringLiteral("screenshots")));
    // The name is the fixed time 14:03:07 written as 140307, then the title of the page the
    // picture shows: Home, not Main Menu.
    QTRY_COMPARE_WITH_TIMEOUT(folder.entryList(QDir::Files), QStringList {QStringLiteral("140307Home.png")}, 3000);
    QCOMPARE(shownTitle(), QStringLiteral("Home"));
    QCOMPARE(QImage(folder.filePath(QStringLiteral("140307Home.png"))).convertToFormat(home.format()), home);
}

// A page the root has not shown yet (its component still loading) when the
// picture falls due: the picture waits for it.
void TestNavigationEntryScreen::screenshotWaitsForThePageOnTop()
{
    TemporaryWorkingFolder working;
    QVERIFY(working.isValid());
    FixedLocalTime clock(QDateTime(QDate(2024, 5, 6), QTime(14, 3, 7)));

    QVERIFY(m_pages->show(model(QStringLiteral("Home")), QStringLiteral("MainScreen")));
    const QImage home = picture();
    // Hidden, the page on top stands for one whose component is still loading.
    m_pages->page()->setVisible(false);
    m_pages->navigation().takeScreenshot();
    const QDir folder(working.filePath(QStringLiteral("screenshots")));
    bool shownAgain = false;
    // At 700 ms no file may exist yet; the page is then shown again, so the picture can be taken.
    QTimer::singleShot(700, Qt::PreciseTimer, this, [&] {
        QVERIFY(folder.entryList(QDir::Files).isEmpty());
        m_pages->pages().constFirst()->setVisible(true);
        shownAgain = true;
    });
    QTRY_COMPARE_WITH_TIMEOUT(folder.entryList(QDir::Files), QStringList {QStringLiteral("140307Home.png")}, 3000);
    QVERIFY(shownAgain);
    QCOMPARE(QImage(folder.filePath(QStringLiteral("140307Home.png"))).convertToFormat(home.format()), home);

    // A page that never shows (its component failed): the picture is taken
    // all the same, after a while, and the log says why it shows no page.
    LogCapture log;
    m_pages->page()->setVisible(false);
    m_pages->navigation().takeScreenshot();
    // Taken in the same second of the same title, the second picture gets -2 after the name.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(folder.filePath(QStringLiteral("140307Home-2.png"))), 5000);
    QCOMPARE(log.count(QStringLiteral("the page of the screen on top is not shown")), 1);
    m_pages->pages().constFirst()->setVisible(true);
}

TAVRINO_TEST_MAIN(TestNavigationEntryScreen)
#include "tst_navigationentryscreen.moc"
