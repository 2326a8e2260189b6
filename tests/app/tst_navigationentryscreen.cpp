#include "app/connecttobusdatamodel.h"
#include "app/datamodel.h"
#include "app/navigationmanager.h"
#include "app/qtquick1applicationviewer.h"
#include "home/mainscreendatamodel.h"
#include "pagefixture.h"
#include "testmain.h"

#include <QQmlContext>
#include <QQuickItem>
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

private:
    std::shared_ptr<DataModel> model(const QString &title);
    QString shownTitle() const { return m_pages->text(QStringLiteral("title")); }
    QVariantList titleList() const
    {
        return m_pages->findInRoot(QStringLiteral("statusBar"))->property("titleList").toList();
    }

    std::unique_ptr<PageFixture> m_pages;
};

void TestNavigationEntryScreen::initTestCase()
{
    m_pages = std::make_unique<PageFixture>();
    QCOMPARE(QtQuick1ApplicationViewer::instance()
                 ->rootContext()
                 ->contextProperty(QStringLiteral("navigationManager"))
                 .value<QObject *>(),
             &m_pages->navigation());
}

void TestNavigationEntryScreen::cleanup()
{
    m_pages->clear();
    QCOMPARE(m_pages->pages().size(), 0);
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
    m_pages->navigation().clearStateHistory();
    m_pages->settle();
    QTRY_COMPARE(m_pages->pages().size(), 2);
    QCOMPARE(titleList().size(), 2);
    QCOMPARE(shownTitle(), QStringLiteral("Fifth"));
    QVERIFY(models.at(2).expired());

    m_pages->navigation().goBack();
    m_pages->settle();
    QTRY_COMPARE(m_pages->pages().size(), 1);
    QCOMPARE(m_pages->page()->property("localDataModel").value<QObject *>(), models.at(0).lock().get());
    QCOMPARE(shownTitle(), QStringLiteral("First"));
}

void TestNavigationEntryScreen::connectToBusPage()
{
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/resources/translations/lang.en_GB.qm")));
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

TAVRINO_TEST_MAIN(TestNavigationEntryScreen)
#include "tst_navigationentryscreen.moc"
