/*
 * Checks the QML entry screen: its size and function contract, the stack of pages it loads and
 * clears, how button presses and dial steps reach the top page, notifications, the blink timer,
 * translation and the access-level icon. Most tests use the program's shared view held by
 * PageFixture, which initTestCase creates once. Tests that need context properties set before
 * loading, or the demo tool, build their own viewer through loadEntry, and root() then prefers
 * that view. Pages are probe QML files from the test data directory that report each call into a
 * RecordingModel as a string. cleanup drops any own view, clears leftover pages one by one and
 * resets dial steps, notices and the blink count, so the next test starts from an empty shared
 * screen.
 */
#include "app/navigationmanager.h"
#include "app/qtquick1applicationviewer.h"
#include "app/registerqmlenums.h"
#include "colourcontrast.h"
#include "pagefixture.h"
#include "testmain.h"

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
    // The object name shows up in the page's reports, for example "loadModel update".
    explicit RecordingModel(const QString &name) { setObjectName(name); }
    // Invokable so the QML page can call it with a plain string.
    Q_INVOKABLE void record(const QString &call) { calls << call; }
    QStringList calls;
};

// Set as the navigationManager context property in longBackGoesHome; it only counts home requests.
class FakeNavigationManager : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE void goToHome() { ++homeRequests; }
    int homeRequests = 0;
};

// Set as the ButtonHandler context property in the demo tool test. Each press is recorded as
// "<button> <pressType> <count>".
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

// A file URL string, because loadPage takes QVariant arguments from QML.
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
    void cleanupTestCase();

    void rootContract_data();
    void rootContract();
    void pagesStackAndUnstack();
    void pageSignalsAndModels();
    void brokenPageIsReported();
    void pagesStandAlone();
    void buttonsReachThePage();
    void buttonHandlerReachesThePage();
    void buttonsWithoutHandlerAreIgnored();
    void longBackGoesHome();
    void dialStepsChangeDirection();
    void dialStepsDroppedByButtons();
    void notifications();
    void priorityMarksRead_data();
    void priorityMarksRead();
    void blinkTimerRunsOnlyWhileSomethingBlinks();
    void ignoredButtonTextIsTranslated();
    void statusBarIconFollowsAccessLevel_data();
    void statusBarIconFollowsAccessLevel();
    void demoToolPressesTheUnitsButtons();

private:
    // A view of its own, for what the program's view cannot show again (the
    // demo tool, the first value of a context property).
    void loadEntry(const QString &file = QStringLiteral("qrc:/qml/EntryScreen.qml"));
    // Uses the view a test loaded itself when there is one, otherwise the fixture's shared root.
    QObject *root() const { return m_view ? m_view->rootObject() : m_pages->root(); }
    // An invalid QVariant means the argument is left out, so the overload with 0, 1 or 2 QVariant
    // arguments is picked. For example, call("buttonUpPressed", 1, 3) invokes
    // buttonUpPressed(QVariant,QVariant). The result is false when no method with that arity
    // exists.
    bool call(const char *function, QVariant a = QVariant(), QVariant b = QVariant());
    // Runs a script on the root object, as QML callers do (they may leave
    // arguments out).
    void evaluate(const QString &script);
    // findChild searches all descendants by objectName, not only direct children.
    QQuickItem *child(const char *name) const { return root()->findChild<QQuickItem *>(name); }
    // The page area's child items are the stacked pages in load order, so at(0) is the bottom
    // page.
    QList<QQuickItem *> pages() const { return child("pageArea")->childItems(); }

    // The program's view with the entry screen, where the pages go.
    std::unique_ptr<PageFixture> m_pages;
    std::unique_ptr<QtQuick1ApplicationViewer> m_view;
};

void TestEntryScreen::initTestCase()
{
    // With the icons and the translations.
    m_pages = std::make_unique<PageFixture>();
}

void TestEntryScreen::init()
{
    // Makes root() fall back to the shared view at the start of each test.
    m_view.reset();
}

void TestEntryScreen::cleanup()
{
    // The own view goes first, so the page clearing below works on the shared screen.
    m_view.reset();
    // The pages the tests loaded by hand go the way they came.
    for (int left = pages().size(); left > 0; --left) {
        // The loop is counted from the starting page count, with one clearPage per page. settle
        // gives each removed page its deferred deletion before the emptiness check.
        QVERIFY(call("clearPage"));
        PageFixture::settle();
    }
    QVERIFY(pages().isEmpty());
    // Resets state that survives on the shared root between tests: queued dial steps, the visible
    // notice and the blink counter.
    evaluate(QStringLiteral("dropDialSteps(); clearNotification(); blinkingItems = 0"));
    m_pages->clear();
}

void TestEntryScreen::cleanupTestCase()
{
    m_pages.reset();
}

void TestEntryScreen::loadEntry(const QString &file)
{
    // Reuses a viewer a test created first to set context properties before loading.
    if (!m_view)
        m_view = std::make_unique<QtQuick1ApplicationViewer>();
    m_view->setMainQmlFile(file);
    QVERIFY2(m_view->status() == QQuickView::Ready, qPrintable(file));
    QVERIFY(m_view->rootObject());
}

bool TestEntryScreen::call(const char *function, QVariant a, QVariant b)
{
    QObject *root = this->root();
    if (!a.isValid())
        return QMetaObject::invokeMethod(root, function);
    if (!b.isValid())
        return QMetaObject::invokeMethod(root, function, Q_ARG(QVariant, a));
    return QMetaObject::invokeMethod(root, function, Q_ARG(QVariant, a), Q_ARG(QVariant, b));
}

void TestEntryScreen::evaluate(const QString &script)
{
    // Evaluated in the root's context with the root as scope, so bare names resolve to the root's
    // functions and properties. Unlike call(), this lets arguments be omitted. Any evaluation
    // error fails the test with its message.
    QQmlExpression expression(qmlContext(root()), root(), script);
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
    // The press types the tests pass: 1 for a short press and 3 for a long one, as in
    // buttonBackPressed(3).
    QCOMPARE(root->property("shortPress").toInt(), 1);
    QCOMPARE(root->property("longPress").toInt(), 3);

    const QMetaObject *meta = root->metaObject();
    // QML functions appear in the meta object with QVariant parameters. A missing function or a
    // changed argument count fails with that signature named.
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

    // In the entry screen the root itself is named entryScreen; in the demo tool it is a
    // descendant.
    QQuickItem *screen = root->objectName() == QLatin1String("entryScreen") ? root : child("entryScreen");
    if (!screen)
        screen = root;
    QCOMPARE(QSizeF(screen->width(), screen->height()), QSizeF(480, 272));
    QCOMPARE(screen->findChild<QQuickItem *>("statusBar")->height(), 31.0);
    // The status bar takes 31 px and the page area fills the remaining 241 px.
    QCOMPARE(screen->findChild<QQuickItem *>("pageArea")->height(), 272.0 - 31.0);
}

void TestEntryScreen::pagesStackAndUnstack()
{
    RecordingModel first(QStringLiteral("first"));
    RecordingModel second(QStringLiteral("second"));

    QVERIFY(call("loadPage", page("ProbePage.qml"), QVariant::fromValue<QObject *>(&first)));
    QCOMPARE(pages().size(), 1);
    QQuickItem *firstPage = pages().at(0);
    QCOMPARE(firstPage->property("localDataModel").value<QObject *>(), &first);
    // Loading a page hands it the model, which records modelChanged.
    QVERIFY(first.calls.contains(QStringLiteral("modelChanged")));
    QCOMPARE(firstPage->size(), child("pageArea")->size());

    QVERIFY(call("loadPage", page("ProbePage.qml"), QVariant::fromValue<QObject *>(&second)));
    QCOMPARE(pages().size(), 2);
    QQuickItem *secondPage = pages().at(1);
    // Only the top page is visible, and the status bar keeps one title per stacked page.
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
    RecordingModel model(QStringLiteral("model"));
    QVERIFY(call("loadPage", page("ProbePage.qml"), QVariant::fromValue<QObject *>(&model)));

    RecordingModel update(QStringLiteral("update"));
    // The new model goes to the top page, which reports it with the model's object name.
    QVERIFY(call("loadModel", QVariant::fromValue<QObject *>(&update)));
    QCOMPARE(model.calls.last(), QStringLiteral("loadModel update"));

    // The probe page's sendDialEvent must come out as the root's emitDialEvent carrying the same
    // object.
    QSignalSpy dial(root(), SIGNAL(emitDialEvent(QVariant)));
    QVERIFY(QMetaObject::invokeMethod(pages().at(0), "sendDialEvent",
                                      Q_ARG(QVariant, QVariant::fromValue<QObject *>(&update))));
    QCOMPARE(dial.count(), 1);
    QCOMPARE(dial.at(0).at(0).value<QObject *>(), &update);
}

void TestEntryScreen::brokenPageIsReported()
{
    RecordingModel model(QStringLiteral("model"));
    // The load failure is logged as a warning naming the file and the unknown type. The stack and
    // the titles stay empty.
    m_pages->expectWarning(QRegularExpression(QStringLiteral("BrokenPage\\.qml.*NoSuchType")));
    QVERIFY(call("loadPage", page("BrokenPage.qml"), QVariant::fromValue<QObject *>(&model)));
    QCOMPARE(pages().size(), 0);
    QCOMPARE(child("statusBar")->property("titleList").toList().size(), 0);
}

// Pages stand alone: the entry screen lends them no style object nor
// highlight of its own; they read the shared Style and the kit.
void TestEntryScreen::pagesStandAlone()
{
    // Each name must fail to resolve from the root's context; a successful read would fail the
    // test.
    for (const char *id : {"mainStyleData", "genericHighlight"}) {
        QQmlExpression reading(qmlContext(root()), root(), QLatin1String(id));
        reading.evaluate();
        QVERIFY2(reading.hasError(), id);
    }
}

void TestEntryScreen::buttonsReachThePage()
{
    RecordingModel model(QStringLiteral("model"));
    QVERIFY(call("loadPage", page("ProbePage.qml"), QVariant::fromValue<QObject *>(&model)));
    model.calls.clear();

    // An up press with count 3 reaches the page as three single "up 1 1" presses. The down press
    // keeps its press type 3 and its count 1.
    QVERIFY(call("buttonUpPressed", 1, 3));
    QVERIFY(call("buttonDownPressed", 3, 1));
    QVERIFY(call("buttonSelectPressed", 3));
    QVERIFY(call("buttonBackPressed", 1));
    QVERIFY(call("buttonMenuPressed", 1));
    QVERIFY(call("buttonVeryLongSelectPressed"));
    QCOMPARE(model.calls, (QStringList{"up 1 1", "up 1 1", "up 1 1", "down 3 1", "select 3", "back 1", "menu 1",
                                       "veryLongSelect"}));
    // Presses the page handled raise no "not available" notice.
    QVERIFY(!child("generalNotification")->isVisible());
}

// A press from the button handler: the root's call reaches the page once
// (the key event it sends the focus item along is no second press).
void TestEntryScreen::buttonHandlerReachesThePage()
{
    RecordingModel model(QStringLiteral("model"));
    QVERIFY(call("loadPage", page("ProbePage.qml"), QVariant::fromValue<QObject *>(&model)));
    model.calls.clear();

    // Presses go through the fixture's button handler rather than the root's functions. A long
    // Select arrives as "select 3", and each press is recorded exactly once.
    QVERIFY(m_pages->press(ButtonHandler::Down));
    QVERIFY(m_pages->press(ButtonHandler::Up));
    QVERIFY(m_pages->press(ButtonHandler::Select));
    QVERIFY(m_pages->press(ButtonHandler::Select, ButtonHandler::LongPress));
    QVERIFY(m_pages->press(ButtonHandler::Menu));
    QVERIFY(m_pages->press(ButtonHandler::Back));
    QCOMPARE(model.calls, (QStringList{"down 1 1", "up 1 1", "select 1", "select 3", "menu 1", "back 1"}));
}

void TestEntryScreen::buttonsWithoutHandlerAreIgnored()
{
    RecordingModel model(QStringLiteral("model"));
    // PlainPage handles no buttons, so every press falls back to the ignored-button notice.
    QVERIFY(call("loadPage", page("PlainPage.qml"), QVariant::fromValue<QObject *>(&model)));

    QQuickItem *notification = child("generalNotification");
    QQuickItem *message = notification->findChild<QQuickItem *>("message");
    for (const char *press : {"buttonSelectPressed(1)", "buttonMenuPressed(1)", "buttonBackPressed(1)",
                              "buttonUpPressed(1, 2)", "buttonDownPressed(1, 2)"}) {
        // A priority-2 notice is set before each press, so the checks show the press replaced both
        // the text and the priority with the default at priority 0.
        evaluate(QStringLiteral("setNotificationText(2, 'earlier')"));
        evaluate(QLatin1String(press));
        QVERIFY2(notification->isVisible(), press);
        QCOMPARE(message->property("text").toString(), QStringLiteral("This action is not available now"));
        QCOMPARE(notification->property("priority").toInt(), 0);
    }
    // With a text argument, that text is shown instead of the default.
    QVERIFY(call("handleButtonIgnored", QStringLiteral("Locked")));
    QCOMPARE(message->property("text").toString(), QStringLiteral("Locked"));
}

void TestEntryScreen::longBackGoesHome()
{
    RecordingModel model(QStringLiteral("model"));
    QVERIFY(call("loadPage", page("ProbePage.qml"), QVariant::fromValue<QObject *>(&model)));
    model.calls.clear();
    // The program viewer's root context, where the shared screen looks up navigationManager.
    QQmlContext *context = QtQuick1ApplicationViewer::instance()->rootContext();

    // Without a navigation manager the page gets the long press.
    context->setContextProperty(QStringLiteral("navigationManager"), nullptr);
    QVERIFY(call("buttonBackPressed", 3));
    QCOMPARE(model.calls, QStringList{"back 3"});

    FakeNavigationManager navigation;
    context->setContextProperty(QStringLiteral("navigationManager"), &navigation);
    model.calls.clear();
    QVERIFY(call("buttonBackPressed", 3));
    QCOMPARE(navigation.homeRequests, 1);
    QVERIFY(model.calls.isEmpty());
    // A short back press still reaches the page and asks for no home.
    QVERIFY(call("buttonBackPressed", 1));
    QCOMPARE(navigation.homeRequests, 1);
    QCOMPARE(model.calls, QStringList{"back 1"});
    // Restores the fixture's navigation manager for later tests on the shared view.
    context->setContextProperty(QStringLiteral("navigationManager"), &m_pages->navigation());
}

void TestEntryScreen::dialStepsChangeDirection()
{
    RecordingModel model(QStringLiteral("model"));
    QVERIFY(call("loadPage", page("ProbePage.qml"), QVariant::fromValue<QObject *>(&model)));
    model.calls.clear();
    QObject *root = this->root();

    // Two up clicks are queued with a 50 ms step interval. Three down clicks then drop the pending
    // up steps and queue three down steps at 33 ms, so the interval shrinks as more steps wait.
    QVERIFY(call("upClicks", 2));
    QCOMPARE(root->property("pendingUpSteps").toInt(), 2);
    QCOMPARE(root->property("dialStepInterval").toInt(), 50);
    QVERIFY(call("downClicks", 3));
    QCOMPARE(root->property("pendingUpSteps").toInt(), 0);
    QCOMPARE(root->property("pendingDownSteps").toInt(), 3);
    QCOMPARE(root->property("dialStepInterval").toInt(), 33);

    // The queued steps reach the page one by one as single short down presses.
    QTRY_COMPARE(model.calls.size(), 3);
    QCOMPARE(model.calls, (QStringList{"down 1 1", "down 1 1", "down 1 1"}));
    QCOMPARE(root->property("pendingDownSteps").toInt(), 0);
    // No further steps come.
    QTest::qWait(150);
    QCOMPARE(model.calls.size(), 3);
}

void TestEntryScreen::dialStepsDroppedByButtons()
{
    RecordingModel model(QStringLiteral("model"));
    QVERIFY(call("loadPage", page("ProbePage.qml"), QVariant::fromValue<QObject *>(&model)));
    model.calls.clear();

    QVERIFY(call("upClicks", 5));
    // Any button press drops the pending dial steps at once; the wait gives a leftover step time
    // to show.
    QVERIFY(call("buttonSelectPressed", 1));
    QCOMPARE(root()->property("pendingUpSteps").toInt(), 0);
    QTest::qWait(50);
    QCOMPARE(model.calls, QStringList{"select 1"});
}

void TestEntryScreen::notifications()
{
    RecordingModel model(QStringLiteral("model"));
    QVERIFY(call("loadPage", page("ProbePage.qml"), QVariant::fromValue<QObject *>(&model)));
    QQuickItem *notification = child("generalNotification");
    QQuickItem *message = notification->findChild<QQuickItem *>("message");
    QVERIFY(!notification->isVisible());

    // Called directly because call() passes at most two arguments. The third is the display time,
    // and the notice hides by itself after it.
    QVERIFY(QMetaObject::invokeMethod(root(), "setNotificationText", Q_ARG(QVariant, 2),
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
    QVERIFY(QMetaObject::invokeMethod(root(), "setNotificationText", Q_ARG(QVariant, 0),
                                      Q_ARG(QVariant, QStringLiteral("Kept")), Q_ARG(QVariant, -1)));
    QVERIFY(call("buttonUpPressed", 1, 0));
    QVERIFY(!notification->isVisible());

    QQuickItem *installer = child("installerNotification");
    // The installer notice is a separate item from the general one.
    QVERIFY(call("toggleInstallerUserModeText", QStringLiteral("Installer access")));
    QVERIFY(installer->isVisible());
    QCOMPARE(installer->findChild<QQuickItem *>("message")->property("text").toString(),
             QStringLiteral("Installer access"));
}

void TestEntryScreen::priorityMarksRead_data()
{
    QTest::addColumn<int>("priority");
    QTest::newRow("information") << 0;
    QTest::newRow("warning") << 1;
    QTest::newRow("error") << 2;
}

// The mark on the notice's coloured badge reads on it, whatever the colour.
void TestEntryScreen::priorityMarksRead()
{
    QFETCH(int, priority);
    // A time of -1 keeps the notice visible while the colours are read.
    evaluate(QStringLiteral("setNotificationText(%1, 'Check', -1)").arg(priority));
    auto *mark = child("generalNotification")->findChild<QQuickItem *>(QStringLiteral("priorityMark"));
    QVERIFY(mark && mark->isVisible());
    // Compares the mark's colour with its parent badge's colour. 4.5:1 is the WCAG minimum
    // contrast for normal text.
    const double ratio = colourContrast(mark->property("color").value<QColor>(),
                                        mark->parentItem()->property("color").value<QColor>());
    QVERIFY2(ratio >= 4.5, qPrintable(QString::number(ratio)));
}

void TestEntryScreen::blinkTimerRunsOnlyWhileSomethingBlinks()
{
    QObject *root = this->root();
    QObject *timer = root->findChild<QObject *>(QStringLiteral("blinkTimer"));
    QVERIFY(timer);
    // Nothing blinks on a fresh screen: no timer wakes the program up.
    QCOMPARE(timer->property("running").toBool(), false);
    QCOMPARE(timer->property("interval").toInt(), 1000);

    // blinkingItems counts the items that blink, and the timer runs while it is above zero.
    evaluate(QStringLiteral("blinkingItems += 2"));
    QCOMPARE(timer->property("running").toBool(), true);
    // Emitting the timer's signal directly runs one blink step without waiting 1000 ms; one step
    // takes the opacity from 1.0 to 0.5.
    QVERIFY(QMetaObject::invokeMethod(timer, "triggered"));
    QCOMPARE(root->property("blinkOpacity").toReal(), 0.5);
    evaluate(QStringLiteral("blinkingItems -= 1"));
    QCOMPARE(timer->property("running").toBool(), true);

    // The last one stops: the timer stands still with everything shown fully.
    evaluate(QStringLiteral("blinkingItems -= 1"));
    QCOMPARE(timer->property("running").toBool(), false);
    QCOMPARE(root->property("blinkOpacity").toReal(), 1.0);
}

void TestEntryScreen::ignoredButtonTextIsTranslated()
{
    QTranslator german;
    // Loaded from the resource bundle. It is installed only around the call, because the notice
    // text is fixed when set and other tests expect English.
    QVERIFY(german.load(QStringLiteral(":/resources/translations/lang.de_DE.qm")));
    QCoreApplication::installTranslator(&german);
    // Called with no text, so the default message is the one translated.
    evaluate(QStringLiteral("handleButtonIgnored()"));
    QCoreApplication::removeTranslator(&german);
    QCOMPARE(child("generalNotification")->findChild<QQuickItem *>("message")->property("text").toString(),
             QStringLiteral("Diese Aktion ist jetzt nicht verfügbar"));
}

void TestEntryScreen::statusBarIconFollowsAccessLevel_data()
{
    // A QVariant, so the "not published" row can leave the context property unset.
    QTest::addColumn<QVariant>("mode");
    QTest::addColumn<QString>("icon");
    // Levels 1 and 4 and an unset property show the end-user icon, 2 and 3 the installer icon, and
    // 5 the chimney-sweep icon.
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
    // A fresh viewer, so the properties below exist before the entry screen first reads them.
    m_view = std::make_unique<QtQuick1ApplicationViewer>();
    // Points image sources at the bundle, so the icon URL is predictable and can load.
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
    // Must be in the context before the demo tool loads, because its buttons call the
    // ButtonHandler it finds there.
    FakeButtonHandler buttons;
    m_view = std::make_unique<QtQuick1ApplicationViewer>();
    m_view->rootContext()->setContextProperty(QStringLiteral("ButtonHandler"), &buttons);
    loadEntry(QStringLiteral("qrc:/qml/EntryScreenDemoTool.qml"));
    // Shows the window and waits until it is exposed, so the synthetic mouse clicks land on it.
    m_view->showExpanded();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));

    // The root hands pages to the screen inside the drawing.
    RecordingModel model(QStringLiteral("model"));
    // Pages still go through the root's loadPage, but they land in the page area of the screen
    // inside the drawing.
    QVERIFY(call("loadPage", page("ProbePage.qml"), QVariant::fromValue<QObject *>(&model)));
    QQuickItem *screen = child("entryScreen");
    QCOMPARE(screen->findChild<QQuickItem *>("pageArea")->childItems().size(), 1);
    model.calls.clear();
    QVERIFY(call("buttonSelectPressed", 1));
    QCOMPARE(model.calls, QStringList{"select 1"});

    // Clicks at a fraction of the item's size, mapped to scene coordinates, so 0.5, 0.25 is the
    // middle of the top quarter.
    auto click = [this](const char *name, double fx, double fy) {
        QQuickItem *item = child(name);
        QVERIFY2(item, name);
        const QPointF at = item->mapToScene(QPointF(item->width() * fx, item->height() * fy));
        QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, at.toPoint());
    };
    click("demoBack", 0.5, 0.5);
    click("demoSelect", 0.5, 0.5);
    click("demoMenu", 0.5, 0.5);
    // Clicking the upper and then the lower part of the dial.
    click("demoDial", 0.5, 0.25);
    click("demoDial", 0.5, 0.75);
    // Back, select and menu record buttons 4, 3 and 5 as short single presses; the dial's two
    // halves give buttons 1 and 2 with a count of 8.
    QCOMPARE(buttons.presses, (QStringList{"4 1 1", "3 1 1", "5 1 1", "1 1 8", "2 1 8"}));
}

// Unlike the guiless DST test, this main needs a GUI application for the Qt Quick views.
TAVRINO_TEST_MAIN(TestEntryScreen)
#include "tst_entryscreen.moc"
