#include "app/qtquick1applicationviewer.h"
#include "app/registerqmlenums.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QResource>
#include <QTranslator>
#include <QtTest>

namespace {

// The data model handed to the probe page; the page reports every call to it.
class RecordingModel : public QObject
{
    Q_OBJECT
public:
    explicit RecordingModel(const QString &name) { setObjectName(name); }
    Q_INVOKABLE void record(const QString &call) { calls << call; }
    QStringList calls;
};

class FakeNavigationManager : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE void goToHome() { ++homeRequests; }
    int homeRequests = 0;
};

class FakeButtonHandler : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE void handleButtonPressed(int button, int pressType, int count)
    {
        presses << QStringLiteral("%1 %2 %3").arg(button).arg(pressType).arg(count);
    }
    QStringList presses;
};

QString page(const char *name)
{
    return QUrl::fromLocalFile(QStringLiteral(TAVRINO_TEST_DATA_DIR "/app/") + QLatin1String(name)).toString();
}

} // namespace

class TestEntryScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void rootContract_data();
    void rootContract();
    void pagesStackAndUnstack();
    void pageSignalsAndModels();
    void brokenPageIsReported();
    void pagesReadTheStyle_data();
    void pagesReadTheStyle();
    void buttonsReachThePage();
    void buttonsWithoutHandlerAreIgnored();
    void longBackGoesHome();
    void dialStepsChangeDirection();
    void dialStepsDroppedByButtons();
    void notifications();
    void ignoredButtonTextIsTranslated();
    void statusBarIconFollowsAccessLevel_data();
    void statusBarIconFollowsAccessLevel();
    void demoToolPressesTheUnitsButtons();

private:
    void loadEntry(const QString &file = QStringLiteral("qrc:/qml/EntryScreen.qml"));
    bool call(const char *function, QVariant a = QVariant(), QVariant b = QVariant());
    // Runs a script on the root object, as QML callers do (they may leave
    // arguments out).
    void evaluate(const QString &script);
    QQuickItem *child(const char *name) const { return m_view->rootObject()->findChild<QQuickItem *>(name); }
    QList<QQuickItem *> pages() const { return child("pageArea")->childItems(); }

    std::unique_ptr<QtQuick1ApplicationViewer> m_view;
};

void TestEntryScreen::initTestCase()
{
    registerQmlEnums();
    // The icons and the translations.
    QVERIFY(QResource::registerResource(QStringLiteral("compiled_resources/branding.rcc")));
    QVERIFY(QResource::registerResource(QStringLiteral("compiled_resources/translations.rcc")));
}

void TestEntryScreen::init()
{
    m_view = std::make_unique<QtQuick1ApplicationViewer>();
}

void TestEntryScreen::cleanup()
{
    m_view.reset();
}

void TestEntryScreen::loadEntry(const QString &file)
{
    m_view->setMainQmlFile(file);
    QVERIFY2(m_view->status() == QQuickView::Ready, qPrintable(file));
    QVERIFY(m_view->rootObject());
}

bool TestEntryScreen::call(const char *function, QVariant a, QVariant b)
{
    QObject *root = m_view->rootObject();
    if (!a.isValid())
        return QMetaObject::invokeMethod(root, function);
    if (!b.isValid())
        return QMetaObject::invokeMethod(root, function, Q_ARG(QVariant, a));
    return QMetaObject::invokeMethod(root, function, Q_ARG(QVariant, a), Q_ARG(QVariant, b));
}

void TestEntryScreen::evaluate(const QString &script)
{
    QQmlExpression expression(qmlContext(m_view->rootObject()), m_view->rootObject(), script);
    expression.evaluate();
    QVERIFY2(!expression.hasError(), qPrintable(expression.error().toString()));
}

void TestEntryScreen::rootContract_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    QTest::newRow("entry screen") << "qrc:/qml/EntryScreen.qml" << QSize(480, 272);
    // The drawn unit is larger than its screen.
    QTest::newRow("demo tool") << "qrc:/qml/EntryScreenDemoTool.qml" << QSize(800, 400);
}

void TestEntryScreen::rootContract()
{
    QFETCH(QString, file);
    QFETCH(QSize, size);
    loadEntry(file);
    QQuickItem *root = m_view->rootObject();
    QCOMPARE(QSize(int(root->width()), int(root->height())), size);
    QCOMPARE(root->property("shortPress").toInt(), 1);
    QCOMPARE(root->property("longPress").toInt(), 3);

    const QMetaObject *meta = root->metaObject();
    const QStringList functions{
        "loadPage(QVariant,QVariant)", "clearPage()", "clearPageHistory()", "loadModel(QVariant)",
        "setNotificationText(QVariant,QVariant,QVariant)", "handleButtonIgnored(QVariant)",
        "toggleInstallerUserModeText(QVariant)", "upClicks(QVariant)", "downClicks(QVariant)",
        "buttonUpPressed(QVariant,QVariant)", "buttonDownPressed(QVariant,QVariant)",
        "buttonSelectPressed(QVariant)", "buttonMenuPressed(QVariant)", "buttonBackPressed(QVariant)",
        "buttonVeryLongSelectPressed()", "emitStateEvent(QVariant)", "emitUpdateEvent(QVariant)",
        "emitDialEvent(QVariant)"};
    for (const QString &function : functions)
        QVERIFY2(meta->indexOfMethod(function.toLatin1()) >= 0, qPrintable(function));

    QQuickItem *screen = root->objectName() == QLatin1String("entryScreen") ? root : child("entryScreen");
    if (!screen)
        screen = root;
    QCOMPARE(QSizeF(screen->width(), screen->height()), QSizeF(480, 272));
    QCOMPARE(screen->findChild<QQuickItem *>("statusBar")->height(), 31.0);
    QCOMPARE(screen->findChild<QQuickItem *>("pageArea")->height(), 272.0 - 31.0);
}

void TestEntryScreen::pagesStackAndUnstack()
{
    loadEntry();
    RecordingModel first(QStringLiteral("first"));
    RecordingModel second(QStringLiteral("second"));

    QVERIFY(call("loadPage", page("ProbePage.qml"), QVariant::fromValue<QObject *>(&first)));
    QCOMPARE(pages().size(), 1);
    QQuickItem *firstPage = pages().at(0);
    QCOMPARE(firstPage->property("localDataModel").value<QObject *>(), &first);
    QVERIFY(first.calls.contains(QStringLiteral("modelChanged")));
    QCOMPARE(firstPage->size(), child("pageArea")->size());

    QVERIFY(call("loadPage", page("ProbePage.qml"), QVariant::fromValue<QObject *>(&second)));
    QCOMPARE(pages().size(), 2);
    QQuickItem *secondPage = pages().at(1);
    QVERIFY(!firstPage->isVisible());
    QVERIFY(secondPage->isVisible());
    QCOMPARE(child("statusBar")->property("titleList").toList().size(), 2);

    // Back: the top page lets go of its model and goes; the one below shows.
    QPointer<QQuickItem> secondGuard(secondPage);
    QVERIFY(call("clearPage"));
    QCOMPARE(second.calls.last(), QStringLiteral("detach"));
    QVERIFY(!first.calls.contains(QStringLiteral("detach")));
    QVERIFY(firstPage->isVisible());
    QCOMPARE(child("statusBar")->property("titleList").toList().size(), 1);
    QTRY_VERIFY(secondGuard.isNull());

    QVERIFY(call("clearPage"));
    QCOMPARE(first.calls.last(), QStringLiteral("detach"));
    QTRY_COMPARE(pages().size(), 0);
    // Nothing left to clear.
    QVERIFY(call("clearPage"));
    QCOMPARE(child("statusBar")->property("titleList").toList().size(), 0);
}

void TestEntryScreen::pageSignalsAndModels()
{
    loadEntry();
    RecordingModel model(QStringLiteral("model"));
    QVERIFY(call("loadPage", page("ProbePage.qml"), QVariant::fromValue<QObject *>(&model)));

    RecordingModel update(QStringLiteral("update"));
    QVERIFY(call("loadModel", QVariant::fromValue<QObject *>(&update)));
    QCOMPARE(model.calls.last(), QStringLiteral("loadModel update"));

    QSignalSpy dial(m_view->rootObject(), SIGNAL(emitDialEvent(QVariant)));
    QVERIFY(QMetaObject::invokeMethod(pages().at(0), "sendDialEvent",
                                      Q_ARG(QVariant, QVariant::fromValue<QObject *>(&update))));
    QCOMPARE(dial.count(), 1);
    QCOMPARE(dial.at(0).at(0).value<QObject *>(), &update);
}

void TestEntryScreen::brokenPageIsReported()
{
    loadEntry();
    RecordingModel model(QStringLiteral("model"));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("BrokenPage\\.qml.*NoSuchType")));
    QVERIFY(call("loadPage", page("BrokenPage.qml"), QVariant::fromValue<QObject *>(&model)));
    QCOMPARE(pages().size(), 0);
    QCOMPARE(child("statusBar")->property("titleList").toList().size(), 0);
}

void TestEntryScreen::pagesReadTheStyle_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"backgroundColor", "secondaryColor", "defaultColor", "menuRowHighlightColor",
                             "normalTextColor", "menuRowHeight", "menuTextSize", "mainScreenBarrelTextSize",
                             "defaultFont"})
        QTest::newRow(name) << name;
}

// A page sees the entry screen's `mainStyleData`, which carries the values of
// the shared style.
void TestEntryScreen::pagesReadTheStyle()
{
    QFETCH(QString, name);
    loadEntry();
    RecordingModel model(QStringLiteral("model"));
    QVERIFY(call("loadPage", page("PlainPage.qml"), QVariant::fromValue<QObject *>(&model)));
    QCOMPARE(pages().size(), 1);

    auto read = [](QObject *scope, const QString &expression) {
        QQmlExpression reading(qmlContext(scope), scope, expression);
        const QVariant value = reading.evaluate();
        return reading.hasError() ? QVariant() : value;
    };
    const QVariant fromPage = read(pages().at(0), QStringLiteral("mainStyleData.") + name);
    const QVariant fromStyle = read(m_view->rootObject(), QStringLiteral("Style.") + name);
    QVERIFY(fromStyle.isValid());
    QVERIFY(!fromStyle.toString().isEmpty());
    QCOMPARE(fromPage, fromStyle);
}

void TestEntryScreen::buttonsReachThePage()
{
    loadEntry();
    RecordingModel model(QStringLiteral("model"));
    QVERIFY(call("loadPage", page("ProbePage.qml"), QVariant::fromValue<QObject *>(&model)));
    model.calls.clear();

    QVERIFY(call("buttonUpPressed", 1, 3));
    QVERIFY(call("buttonDownPressed", 3, 1));
    QVERIFY(call("buttonSelectPressed", 3));
    QVERIFY(call("buttonBackPressed", 1));
    QVERIFY(call("buttonMenuPressed", 1));
    QVERIFY(call("buttonVeryLongSelectPressed"));
    QCOMPARE(model.calls, (QStringList{"up 1 1", "up 1 1", "up 1 1", "down 3 1", "select 3", "back 1", "menu 1",
                                       "veryLongSelect"}));
    QVERIFY(!child("generalNotification")->isVisible());
}

void TestEntryScreen::buttonsWithoutHandlerAreIgnored()
{
    loadEntry();
    RecordingModel model(QStringLiteral("model"));
    QVERIFY(call("loadPage", page("PlainPage.qml"), QVariant::fromValue<QObject *>(&model)));

    QQuickItem *notification = child("generalNotification");
    QQuickItem *message = notification->findChild<QQuickItem *>("message");
    for (const char *press : {"buttonSelectPressed(1)", "buttonMenuPressed(1)", "buttonBackPressed(1)",
                              "buttonUpPressed(1, 2)", "buttonDownPressed(1, 2)"}) {
        evaluate(QStringLiteral("setNotificationText(2, 'earlier')"));
        evaluate(QLatin1String(press));
        QVERIFY2(notification->isVisible(), press);
        QCOMPARE(message->property("text").toString(), QStringLiteral("This action is not available now"));
        QCOMPARE(notification->property("priority").toInt(), 0);
    }
    QVERIFY(call("handleButtonIgnored", QStringLiteral("Locked")));
    QCOMPARE(message->property("text").toString(), QStringLiteral("Locked"));
}

void TestEntryScreen::longBackGoesHome()
{
    loadEntry();
    RecordingModel model(QStringLiteral("model"));
    QVERIFY(call("loadPage", page("ProbePage.qml"), QVariant::fromValue<QObject *>(&model)));
    model.calls.clear();

    // Without a navigation manager the page gets the long press.
    QVERIFY(call("buttonBackPressed", 3));
    QCOMPARE(model.calls, QStringList{"back 3"});

    FakeNavigationManager navigation;
    m_view->rootContext()->setContextProperty(QStringLiteral("navigationManager"), &navigation);
    model.calls.clear();
    QVERIFY(call("buttonBackPressed", 3));
    QCOMPARE(navigation.homeRequests, 1);
    QVERIFY(model.calls.isEmpty());
    QVERIFY(call("buttonBackPressed", 1));
    QCOMPARE(navigation.homeRequests, 1);
    QCOMPARE(model.calls, QStringList{"back 1"});
}

void TestEntryScreen::dialStepsChangeDirection()
{
    loadEntry();
    RecordingModel model(QStringLiteral("model"));
    QVERIFY(call("loadPage", page("ProbePage.qml"), QVariant::fromValue<QObject *>(&model)));
    model.calls.clear();
    QObject *root = m_view->rootObject();

    QVERIFY(call("upClicks", 2));
    QCOMPARE(root->property("pendingUpSteps").toInt(), 2);
    QCOMPARE(root->property("dialStepInterval").toInt(), 50);
    QVERIFY(call("downClicks", 3));
    QCOMPARE(root->property("pendingUpSteps").toInt(), 0);
    QCOMPARE(root->property("pendingDownSteps").toInt(), 3);
    QCOMPARE(root->property("dialStepInterval").toInt(), 33);

    QTRY_COMPARE(model.calls.size(), 3);
    QCOMPARE(model.calls, (QStringList{"down 1 1", "down 1 1", "down 1 1"}));
    QCOMPARE(root->property("pendingDownSteps").toInt(), 0);
    // No further steps come.
    QTest::qWait(150);
    QCOMPARE(model.calls.size(), 3);
}

void TestEntryScreen::dialStepsDroppedByButtons()
{
    loadEntry();
    RecordingModel model(QStringLiteral("model"));
    QVERIFY(call("loadPage", page("ProbePage.qml"), QVariant::fromValue<QObject *>(&model)));
    model.calls.clear();

    QVERIFY(call("upClicks", 5));
    QVERIFY(call("buttonSelectPressed", 1));
    QCOMPARE(m_view->rootObject()->property("pendingUpSteps").toInt(), 0);
    QTest::qWait(50);
    QCOMPARE(model.calls, QStringList{"select 1"});
}

void TestEntryScreen::notifications()
{
    loadEntry();
    RecordingModel model(QStringLiteral("model"));
    QVERIFY(call("loadPage", page("ProbePage.qml"), QVariant::fromValue<QObject *>(&model)));
    QQuickItem *notification = child("generalNotification");
    QQuickItem *message = notification->findChild<QQuickItem *>("message");
    QVERIFY(!notification->isVisible());

    QVERIFY(QMetaObject::invokeMethod(m_view->rootObject(), "setNotificationText", Q_ARG(QVariant, 2),
                                      Q_ARG(QVariant, QStringLiteral("Low water pressure")), Q_ARG(QVariant, 20)));
    QVERIFY(notification->isVisible());
    QCOMPARE(message->property("text").toString(), QStringLiteral("Low water pressure"));
    QCOMPARE(notification->property("priority").toInt(), 2);
    QTRY_VERIFY(!notification->isVisible());

    // Shown for a second when no time is given.
    evaluate(QStringLiteral("setNotificationText(1, 'Check')"));
    QVERIFY(notification->isVisible());
    QObject *hideTimer = notification->findChild<QObject *>("hideTimer");
    QCOMPARE(hideTimer->property("interval").toInt(), 1000);
    QVERIFY(hideTimer->property("running").toBool());
    QTRY_VERIFY_WITH_TIMEOUT(!notification->isVisible(), 3000);

    // A button press clears it.
    QVERIFY(QMetaObject::invokeMethod(m_view->rootObject(), "setNotificationText", Q_ARG(QVariant, 0),
                                      Q_ARG(QVariant, QStringLiteral("Kept")), Q_ARG(QVariant, -1)));
    QVERIFY(call("buttonUpPressed", 1, 0));
    QVERIFY(!notification->isVisible());

    QQuickItem *installer = child("installerNotification");
    QVERIFY(call("toggleInstallerUserModeText", QStringLiteral("Installer access")));
    QVERIFY(installer->isVisible());
    QCOMPARE(installer->findChild<QQuickItem *>("message")->property("text").toString(),
             QStringLiteral("Installer access"));
}

void TestEntryScreen::ignoredButtonTextIsTranslated()
{
    QTranslator german;
    QVERIFY(german.load(QStringLiteral(":/resources/translations/lang.de_DE.qm")));
    QCoreApplication::installTranslator(&german);
    loadEntry();
    evaluate(QStringLiteral("handleButtonIgnored()"));
    QCoreApplication::removeTranslator(&german);
    QCOMPARE(child("generalNotification")->findChild<QQuickItem *>("message")->property("text").toString(),
             QStringLiteral("Diese Aktion ist jetzt nicht verfügbar"));
}

void TestEntryScreen::statusBarIconFollowsAccessLevel_data()
{
    QTest::addColumn<QVariant>("mode");
    QTest::addColumn<QString>("icon");
    QTest::newRow("not published") << QVariant() << "End_user.png";
    QTest::newRow("user") << QVariant(1) << "End_user.png";
    QTest::newRow("installer") << QVariant(2) << "Installer.png";
    QTest::newRow("advanced") << QVariant(3) << "Installer.png";
    QTest::newRow("PL5") << QVariant(4) << "End_user.png";
    QTest::newRow("chimney sweep") << QVariant(5) << "Chimney_sweep.png";
}

void TestEntryScreen::statusBarIconFollowsAccessLevel()
{
    QFETCH(QVariant, mode);
    QFETCH(QString, icon);
    m_view->rootContext()->setContextProperty(QStringLiteral("resourcePath"), QStringLiteral("qrc:/resources/"));
    if (mode.isValid())
        m_view->rootContext()->setContextProperty(QStringLiteral("installerModeIcon"), mode);
    loadEntry();
    QQuickItem *image = child("accessModeIcon");
    QCOMPARE(image->property("source").toUrl(), QUrl("qrc:/resources/images/unselected/" + icon));
    QCOMPARE(image->property("status").toInt(), 1); // Image.Ready: the bundle holds the icon

    // A later change of the access level changes the icon.
    m_view->rootContext()->setContextProperty(QStringLiteral("installerModeIcon"), 5);
    QCOMPARE(image->property("source").toUrl(), QUrl("qrc:/resources/images/unselected/Chimney_sweep.png"));
}

void TestEntryScreen::demoToolPressesTheUnitsButtons()
{
    FakeButtonHandler buttons;
    m_view->rootContext()->setContextProperty(QStringLiteral("ButtonHandler"), &buttons);
    loadEntry(QStringLiteral("qrc:/qml/EntryScreenDemoTool.qml"));
    m_view->showExpanded();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));

    // The root hands pages to the screen inside the drawing.
    RecordingModel model(QStringLiteral("model"));
    QVERIFY(call("loadPage", page("ProbePage.qml"), QVariant::fromValue<QObject *>(&model)));
    QQuickItem *screen = child("entryScreen");
    QCOMPARE(screen->findChild<QQuickItem *>("pageArea")->childItems().size(), 1);
    model.calls.clear();
    QVERIFY(call("buttonSelectPressed", 1));
    QCOMPARE(model.calls, QStringList{"select 1"});

    auto click = [this](const char *name, double fx, double fy) {
        QQuickItem *item = child(name);
        QVERIFY2(item, name);
        const QPointF at = item->mapToScene(QPointF(item->width() * fx, item->height() * fy));
        QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, at.toPoint());
    };
    click("demoBack", 0.5, 0.5);
    click("demoSelect", 0.5, 0.5);
    click("demoMenu", 0.5, 0.5);
    click("demoDial", 0.5, 0.25);
    click("demoDial", 0.5, 0.75);
    QCOMPARE(buttons.presses, (QStringList{"4 1 1", "3 1 1", "5 1 1", "1 1 8", "2 1 8"}));
}

QTEST_MAIN(TestEntryScreen)
#include "tst_entryscreen.moc"
