#include "app/connecttobusdatamodel.h"
#include "app/datamodel.h"
#include "app/navigationmanager.h"
#include "app/qmlroot.h"
#include "app/qtquick1applicationviewer.h"
#include "app/registerqmlenums.h"
#include "app/screen.h"
#include "foundation/makeunique.h"
#include "home/mainscreendatamodel.h"

#include <QPointer>
#include <QQmlContext>
#include <QQuickItem>
#include <QResource>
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

    void pagesFollowTheStack();
    void historyClearedDownToTheFirstPage();
    void connectToBusPage();

private:
    std::shared_ptr<DataModel> model(const QString &title);
    bool push(const std::shared_ptr<DataModel> &model, const QString &page = QStringLiteral("MainScreen"));
    QQuickItem *child(const char *name) const
    {
        return QtQuick1ApplicationViewer::instance()->rootObject()->findChild<QQuickItem *>(name);
    }
    QList<QQuickItem *> pages() const { return child("pageArea")->childItems(); }
    // The page shown: the one visible page of the page area.
    QQuickItem *shownPage() const;
    QString shownTitle() const;

    NavigationManager *m_navigation = nullptr;
};

void TestNavigationEntryScreen::initTestCase()
{
    registerQmlEnums();
    QVERIFY(QResource::registerResource(QStringLiteral("compiled_resources/branding.rcc")));
    QVERIFY(QResource::registerResource(QStringLiteral("compiled_resources/translations.rcc")));
    QmlRoot::setObject(nullptr);
    QtQuick1ApplicationViewer *view = QtQuick1ApplicationViewer::instance();
    view->setMainQmlFile(QStringLiteral("qrc:/qml/EntryScreen.qml"));
    QVERIFY(view->rootObject());
    m_navigation = &NavigationManager::instance();
    QCOMPARE(view->rootContext()->contextProperty(QStringLiteral("navigationManager")).value<QObject *>(),
             m_navigation);
}

void TestNavigationEntryScreen::cleanup()
{
    m_navigation->clearScreens();
    QTRY_COMPARE(pages().size(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::shared_ptr<DataModel> TestNavigationEntryScreen::model(const QString &title)
{
    auto model = std::make_shared<MainScreenDataModel>();
    model->setTitle(title);
    return model;
}

bool TestNavigationEntryScreen::push(const std::shared_ptr<DataModel> &model, const QString &page)
{
    return m_navigation->showScreen(tavrino::make_unique<Screen>(model, page), NavigationRequest(10, nullptr));
}

QQuickItem *TestNavigationEntryScreen::shownPage() const
{
    QQuickItem *shown = nullptr;
    for (QQuickItem *page : pages()) {
        if (page->isVisible()) {
            if (shown)
                return nullptr; // more than one
            shown = page;
        }
    }
    return shown;
}

QString TestNavigationEntryScreen::shownTitle() const
{
    QQuickItem *page = shownPage();
    QQuickItem *title = page ? page->findChild<QQuickItem *>(QStringLiteral("title")) : nullptr;
    return title ? title->property("text").toString() : QString();
}

void TestNavigationEntryScreen::pagesFollowTheStack()
{
    auto home = model(QStringLiteral("Home"));
    QVERIFY(push(home));
    QCOMPARE(pages().size(), 1);
    QCOMPARE(shownPage()->property("localDataModel").value<QObject *>(), home.get());
    QCOMPARE(shownTitle(), QStringLiteral("Home"));
    QCOMPARE(QtQuick1ApplicationViewer::instance()->rootContext()->contextProperty(QStringLiteral("statusBarTitle")),
             QVariant(QStringLiteral("Home")));

    QVERIFY(push(std::make_shared<ConnectToBusDataModel>(), QStringLiteral("ConnectToBusScreen")));
    QCOMPARE(pages().size(), 2);
    QVERIFY(shownPage()->findChild<QQuickItem *>(QStringLiteral("connectingText")));
    QCOMPARE(child("statusBar")->property("titleList").toList().size(), 2);

    m_navigation->goBack();
    QTRY_COMPARE(pages().size(), 1);
    QCOMPARE(shownTitle(), QStringLiteral("Home"));
    QCOMPARE(child("statusBar")->property("titleList").toList().size(), 1);
}

void TestNavigationEntryScreen::historyClearedDownToTheFirstPage()
{
    QList<std::weak_ptr<DataModel>> models;
    for (const char *title : {"First", "Second", "Third", "Fourth", "Fifth"}) {
        auto each = model(QString::fromLatin1(title));
        models << each;
        QVERIFY(push(each));
    }
    QCOMPARE(pages().size(), 5);
    m_navigation->clearStateHistory();
    QTRY_COMPARE(pages().size(), 2);
    QCOMPARE(child("statusBar")->property("titleList").toList().size(), 2);
    QCOMPARE(shownTitle(), QStringLiteral("Fifth"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(models.at(2).expired());

    m_navigation->goBack();
    QTRY_COMPARE(pages().size(), 1);
    QCOMPARE(shownPage()->property("localDataModel").value<QObject *>(), models.at(0).lock().get());
    QCOMPARE(shownTitle(), QStringLiteral("First"));
}

void TestNavigationEntryScreen::connectToBusPage()
{
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/resources/translations/lang.en_GB.qm")));
    QCoreApplication::installTranslator(&english);
    QVERIFY(push(std::make_shared<ConnectToBusDataModel>(), QStringLiteral("ConnectToBusScreen")));
    QCoreApplication::removeTranslator(&english);
    QQuickItem *text = shownPage()->findChild<QQuickItem *>(QStringLiteral("connectingText"));
    QCOMPARE(text->property("text").toString(), QStringLiteral("Connecting to system, please wait..."));
    QVERIFY(shownPage()->hasActiveFocus());

    // The wizard's page is the background alone.
    QVERIFY(push(model(QStringLiteral("Wizard")), QStringLiteral("BackgroundOnlyScreen")));
    QCOMPARE(pages().size(), 2);
    QVERIFY(shownPage()->childItems().isEmpty());
}

QTEST_MAIN(TestNavigationEntryScreen)
#include "tst_navigationentryscreen.moc"
