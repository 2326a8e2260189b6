/*
 * Drives the program's real entry screen in a test process. The constructor registers the QML
 * types and resource bundles, routes QML warnings (the engine's signal and the qml and js message
 * categories) into warned(), loads EntryScreen.qml and makes a ButtonHandler. show() pushes a
 * Screen through the NavigationManager, settles the event loop and runs checkPage, dropping faults
 * that expectCheckFault patterns match. press() feeds a button and waits on the root's pending
 * dial steps. The file-level `current` and the previous message handler are shared with the static
 * handleMessage, so one fixture at a time receives messages. clear() ends each test: it drops
 * screens, waits for the page area to empty and fails on expected warnings or faults left unseen.
 */
#include "pagefixture.h"

#include "app/datamodel.h"
#include "app/navigationmanager.h"
#include "app/navigationrequest.h"
#include "app/qmlroot.h"
#include "app/qtquick1applicationviewer.h"
#include "app/screen.h"
#include "app/vx7application.h"
#include "foundation/makeunique.h"
#include "pagechecks.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QMetaObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlError>
#include <QQuickItem>
#include <QResource>
#include <QTest>
#include <QThread>

#include <algorithm>

namespace {

// The fixture handleMessage forwards to; null outside a fixture's lifetime, so messages then go on
// to the previous handler.
PageFixture *current = nullptr;
QtMessageHandler previousHandler = nullptr;

// Bound in milliseconds for both press()'s wait on dial steps and clear()'s wait for pages to go.
const int stepTimeoutMs = 2000;

} // namespace

PageFixture::PageFixture()
{
    // Types and bundles are registered before the view loads, so the entry screen's QML finds its
    // types and qrc paths.
    VX7Application::registerQmlTypes();
    for (const char *bundle : {"branding.rcc", "translations.rcc", "common-resources.rcc"})
        QResource::registerResource(QStringLiteral(TAVRINO_BUILD_DIR "/compiled_resources/") + QLatin1String(bundle));

    // Set before the handler is installed, so handleMessage already has a fixture to forward to.
    current = this;
    previousHandler = qInstallMessageHandler(&PageFixture::handleMessage);
    QmlRoot::setObject(nullptr);
    QtQuick1ApplicationViewer *view = QtQuick1ApplicationViewer::instance();
    connect(view->engine(), &QQmlEngine::warnings, this, [this](const QList<QQmlError> &errors) {
        for (const QQmlError &error : errors)
            warned(error.toString());
    });
    // The entry screen is loaded only when the process-wide view shows something else, so a later
    // fixture reuses the loaded root.
    if (!view->rootObject() || view->source() != QUrl(QStringLiteral("qrc:/qml/EntryScreen.qml")))
        view->setMainQmlFile(QStringLiteral("qrc:/qml/EntryScreen.qml"));
    if (!view->rootObject())
        QTest::qFail("the entry screen did not load", __FILE__, __LINE__);
    // Shown, so that the checks read its picture.
    view->show();
    // Made after the root, which it listens to for the dial's clicks.
    m_buttons = std::make_unique<ButtonHandler>(&NavigationManager::instance());
}

PageFixture::~PageFixture()
{
    // The expected lists are emptied first, so clear() run from the destructor fails nothing for
    // patterns left unseen; it still removes screens and the notice.
    m_expected.clear();
    m_expectedFaults.clear();
    clear();
    m_buttons.reset();
    qInstallMessageHandler(previousHandler);
    current = nullptr;
}

NavigationManager &PageFixture::navigation() const
{
    return NavigationManager::instance();
}

bool PageFixture::show(const std::shared_ptr<DataModel> &model, const QString &page, Checks checks)
{
    // Returns at once, without settling, when the navigation manager refuses the screen.
    if (!navigation().showScreen(tavrino::make_unique<Screen>(model, page), NavigationRequest(10, nullptr)))
        return false;
    settle();
    QQuickItem *shown = this->page();
    // The page counts as shown only when exactly one page is visible and its localDataModel is
    // this model; a page left from an earlier screen gives false.
    if (!shown || shown->property("localDataModel").value<QObject *>() != model.get())
        return false;
    if (checks == Checks::Skip)
        return true;
    QStringList faults = pageCheckFaults();
    // Each expected pattern takes away at most one matching fault and is then removed; i advances
    // only on no match because removeAt shifts the next pattern into i. Unmatched patterns wait
    // for a later show() or fail at clear().
    for (int i = 0; i < m_expectedFaults.size();) {
        const QRegularExpression pattern = m_expectedFaults.at(i);
        const auto match = std::find_if(faults.begin(), faults.end(),
                                        [&](const QString &fault) { return pattern.match(fault).hasMatch(); });
        if (match == faults.end()) {
            ++i;
            continue;
        }
        faults.erase(match);
        m_expectedFaults.removeAt(i);
    }
    // One failure lists every remaining fault, one per line, under the page name; show() still
    // returns true because the page itself was shown.
    if (!faults.isEmpty()) {
        QTest::qFail(qPrintable(QStringLiteral("%1 fails its checks:\n%2").arg(page, faults.join(QLatin1Char('\n')))),
                     __FILE__, __LINE__);
    }
    return true;
}

QStringList PageFixture::pageCheckFaults() const
{
    if (!page())
        return {};
    // Its animations end; what its model waits for is the test's.
    if (!waitForStillPage())
        return {QStringLiteral("text: the page does not stand still")};
    PageCheckOptions options;
    options.german = QLocale().language() == QLocale::German;
    options.names = m_names;
    // The test's installation tells which values are known, and a test
    // that loads no translation shows the ids.
    options.valuesKnown = false;
    // Translations count as loaded when the id LIST_EMPTY translates to something other than
    // itself.
    options.translated = qtTrId("LIST_EMPTY") != QLatin1String("LIST_EMPTY");
    // The status bar shows the time its model publishes.
    options.statusBarTime =
        QtQuick1ApplicationViewer::instance()->rootContext()->contextProperty(QStringLiteral("StatusBarModel")).value<QObject *>();
    const PageReport report = checkPage(root(), options);
    QStringList faults;
    // Flattened as "check: fault", e.g. "contrast: ..."; checks that passed hold empty lists and
    // add nothing.
    for (auto it = report.cbegin(); it != report.cend(); ++it) {
        for (const QString &fault : it.value())
            faults << it.key() + QStringLiteral(": ") + fault;
    }
    return faults;
}

void PageFixture::clear()
{
    navigation().clearScreens();
    // A notice left standing would lie over the next test's page.
    if (QQuickItem *screen = root())
        QMetaObject::invokeMethod(screen, "clearNotification");
    // Settles until the page area has no child items or stepTimeoutMs passes; the last settle runs
    // after a timeout too, and pages may then remain.
    QElapsedTimer waited;
    waited.start();
    while (!pages().isEmpty() && waited.elapsed() < stepTimeoutMs)
        settle();
    settle();
    // Each unseen expectation fails separately; the lists are then emptied so they do not carry
    // into the next test.
    for (const QRegularExpression &pattern : qAsConst(m_expected)) {
        QTest::qFail(qPrintable(QStringLiteral("expected QML warning not seen: ") + pattern.pattern()), __FILE__,
                     __LINE__);
    }
    m_expected.clear();
    for (const QRegularExpression &pattern : qAsConst(m_expectedFaults)) {
        QTest::qFail(qPrintable(QStringLiteral("expected fault of the checks not seen: ") + pattern.pattern()), __FILE__,
                     __LINE__);
    }
    m_expectedFaults.clear();
}

QQuickItem *PageFixture::root() const
{
    return QtQuick1ApplicationViewer::instance()->rootObject();
}

QList<QQuickItem *> PageFixture::pages() const
{
    // Without a page area (no root, or no such name) the list is empty.
    QQuickItem *area = findInRoot(QStringLiteral("pageArea"));
    return area ? area->childItems() : QList<QQuickItem *>();
}

QQuickItem *PageFixture::page() const
{
    QQuickItem *shown = nullptr;
    // Null both when no page is visible and when two or more are, so callers never act on an
    // ambiguous page.
    for (QQuickItem *each : pages()) {
        if (!each->isVisible())
            continue;
        if (shown)
            return nullptr; // more than one
        shown = each;
    }
    return shown;
}

QQuickItem *PageFixture::find(const QString &objectName) const
{
    // The shown page is searched first, so a name also used in the root's own items resolves to
    // the page's; with no page shown findBelow returns null and the root is searched.
    QQuickItem *found = findBelow(page(), objectName);
    return found ? found : findInRoot(objectName);
}

QQuickItem *PageFixture::findInRoot(const QString &objectName) const
{
    return findBelow(root(), objectName);
}

// Through the items shown, so that a list's rows (whose object parent is
// not the list) are found as well.
QQuickItem *PageFixture::findBelow(QQuickItem *item, const QString &objectName)
{
    if (!item)
        return nullptr;
    if (item->objectName() == objectName)
        return item;
    // Depth-first through visual children; findChild then covers object children that are outside
    // the visual tree.
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = findBelow(child, objectName))
            return found;
    }
    return item->findChild<QQuickItem *>(objectName);
}

QString PageFixture::notificationText() const
{
    QQuickItem *box = findInRoot(QStringLiteral("generalNotification"));
    // A hidden box gives "", as if no notice stood.
    return box && box->isVisible() ? box->property("text").toString() : QString();
}

QString PageFixture::topScreenName() const
{
    const Screen *screen = navigation().currentScreen();
    return screen ? screen->qmlName() : QString();
}

QString PageFixture::text(const QString &objectName) const
{
    QQuickItem *item = find(objectName);
    return item ? item->property("text").toString() : QString();
}

bool PageFixture::press(ButtonHandler::Button button, ButtonHandler::PressType type)
{
    const bool dial = button == ButtonHandler::Up || button == ButtonHandler::Down;
    // The keyboard's arrow keys turn the dial by 9 detents: one step.
    m_buttons->handleButtonPressed(button, type, dial ? 9 : 1);
    QElapsedTimer waited;
    waited.start();
    QObject *top = root();
    // The root's pendingUpSteps and pendingDownSteps are polled every millisecond until both are
    // zero; past stepTimeoutMs it returns false without settling.
    auto pending = [top] {
        return top && (top->property("pendingUpSteps").toInt() > 0 || top->property("pendingDownSteps").toInt() > 0);
    };
    while (pending()) {
        if (waited.elapsed() > stepTimeoutMs)
            return false;
        QTest::qWait(1);
    }
    settle();
    return true;
}

bool PageFixture::waitForStillPage() const
{
    return settleAnimations(root());
}

void PageFixture::settle()
{
    // Three rounds, so work queued by one round (an event that posts another, a deleteLater from a
    // handler) runs in the next; deferred deletes are sent explicitly each round.
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void PageFixture::expectWarning(const QRegularExpression &pattern)
{
    m_expected.append(pattern);
}

void PageFixture::warned(const QString &message)
{
    // Recorded before matching, so warnings() holds expected ones too. A warning removes only the
    // first pattern it matches; one matching none fails the running test.
    m_warnings.append(message);
    for (int i = 0; i < m_expected.size(); ++i) {
        if (m_expected.at(i).match(message).hasMatch()) {
            m_expected.removeAt(i);
            return;
        }
    }
    QTest::qFail(qPrintable(QStringLiteral("QML warning: ") + message), __FILE__, __LINE__);
}

void PageFixture::handleMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // What the pages' scripts say (console.warn, console.error): the
    // engine's own warnings arrive through its signal.
    const QLatin1String category(context.category ? context.category : "");
    // Only warnings and criticals of the qml or js categories raised on the fixture's thread are
    // taken; every other message goes on to the previous handler, if there is one.
    if (current && (type == QtWarningMsg || type == QtCriticalMsg)
        && (category == QLatin1String("qml") || category == QLatin1String("js"))
        && QThread::currentThread() == current->thread()) {
        current->warned(message);
        return;
    }
    if (previousHandler)
        previousHandler(type, context, message);
}
