#include "app/navigationmanager.h"

#include "app/connecttobusdatamodel.h"
#include "app/datamodel.h"
#include "app/genericmenudatamodel.h"
#include "app/homescreenselection.h"
#include "app/menudescription.h"
#include "app/menudescriptionmanager.h"
#include "app/navigationrequest.h"
#include "app/qmlroot.h"
#include "app/qtquick1applicationviewer.h"
#include "app/screen.h"
#include "app/timinglog.h"
#include "foundation/databasemanager.h"
#include "foundation/durablefile.h"
#include "foundation/localtimeprovider.h"
#include "foundation/logger.h"
#include "foundation/makeunique.h"
#include "foundation/profilinghelper.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QQuickItem>
#include <QScreen>
#include <QTimer>

namespace {

const QString screenChange = QStringLiteral("ScreenChange");
const int screenshotDelay = 400;
// How long a picture waits for the page of the screen on top, and how often
// it looks.
const int screenshotPageWaitMs = 2000;
const int screenshotPageStepMs = 50;
const int queuedInputDrainMs = 50;

QString pageAddress(const Screen &screen)
{
    return QStringLiteral("qrc:/qml/") + screen.qmlName() + QStringLiteral(".qml");
}

} // namespace

NavigationManager &NavigationManager::instance()
{
    static NavigationManager manager;
    return manager;
}

NavigationManager::NavigationManager()
    : QObject(nullptr)
{
    QmlRoot::setContextProperty(QStringLiteral("navigationManager"), QVariant::fromValue<QObject *>(this));
    // The exit steps need the application and the view, which are gone by
    // the time function-local statics are destroyed.
    if (QCoreApplication *application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this, &NavigationManager::shutdown);
}

NavigationManager::~NavigationManager()
{
    // The exit steps ran when the event loop ended (aboutToQuit). A process
    // that ends otherwise, by exit() from inside the loop (Qt's display
    // connection does that when the display goes away) or without ever
    // running it, is past the point where a model's hook can run or a page's
    // objects can be destroyed safely: what is left stays to the process's
    // end.
    for (std::unique_ptr<Screen> &screen : m_stack)
        (void)screen.release();
    if (!m_deferred.isEmpty())
        (void)new QList<std::function<void()>>(std::move(m_deferred));
}

void NavigationManager::shutdown()
{
    m_deferred.clear();
    if (!m_stack.empty() && m_stack.back())
        m_stack.back()->onExit();
    m_stack.clear();
}

bool NavigationManager::showScreen(std::unique_ptr<Screen> screen, NavigationRequest request)
{
    ProfilingHelper &profiling = ProfilingHelper::instance();
    profiling.start(screenChange);
    if (!m_mutex.tryLock()) {
        // The outer push measures from here on.
        LOGF(LogLevel::Error, "showScreen mutex locked, this means nested showScreens were detected!");
        return false;
    }
    const bool shown = push(screen, request);
    m_mutex.unlock();
    profiling.stop(screenChange);
    runDeferred();
    return shown;
}

bool NavigationManager::push(std::unique_ptr<Screen> &screen, const NavigationRequest &request)
{
    if (!screen) {
        LOGF(LogLevel::Error, "showScreen called without a screen");
        return false;
    }
    if (Screen *top = currentScreen()) {
        if (!top->confirmNavigationRequest(request)) {
            LOGF(LogLevel::Warning, "NavigationManager navigation request was not confirmed, deleting screen");
            return false;
        }
        top->onExit();
    }
    screen->publishProperties();
    const QString address = pageAddress(*screen);
    QmlRoot::call("loadPage", {address, QVariant::fromValue<DataModel *>(screen->dataModel().get())});
    qCDebug(timingLog, "page %s", qUtf8Printable(address));
    screen->onEntry();
    m_stack.push_back(std::move(screen));
    return true;
}

void NavigationManager::runDeferred()
{
    // Called once the lock is free again; an operation run here takes the
    // lock itself and may defer further ones, which run in turn.
    while (!m_deferred.isEmpty()) {
        if (!m_mutex.tryLock())
            return;
        m_mutex.unlock();
        const std::function<void()> operation = m_deferred.takeFirst();
        operation();
    }
}

void NavigationManager::runOrDefer(const std::function<void()> &operation)
{
    if (!m_mutex.tryLock()) {
        m_deferred.append(operation);
        return;
    }
    m_mutex.unlock();
    operation();
}

void NavigationManager::release(std::unique_ptr<Screen> screen)
{
    // The model may be the object whose slot asked for the removal, and its
    // page is destroyed on a later turn as well.
    if (screen)
        screen.release()->deleteLater();
}

void NavigationManager::goBack()
{
    if (!m_mutex.tryLock())
        return;
    if (m_stack.size() >= 2)
        popTop(ReEntry::Back);
    m_mutex.unlock();
    runDeferred();
}

void NavigationManager::confirmAndExit()
{
    if (!m_mutex.tryLock())
        return;
    if (m_stack.size() >= 2)
        popTop(ReEntry::Confirm);
    m_mutex.unlock();
    runDeferred();
}

void NavigationManager::popTop(ReEntry reEntry)
{
    QmlRoot::call("clearPage");
    if (Screen *top = m_stack.back().get()) {
        top->onExit();
        top->onFinish();
    }
    std::unique_ptr<Screen> removed = std::move(m_stack.back());
    m_stack.pop_back();
    release(std::move(removed));
    if (Screen *below = currentScreen()) {
        below->publishProperties();
        if (reEntry == ReEntry::Back)
            below->onBackReEntry();
        else
            below->onConfirmReEntry();
    }
}

void NavigationManager::clearScreens()
{
    if (!m_mutex.tryLock()) {
        m_deferred.append([this] { clearScreens(); });
        return;
    }
    clearScreensLocked();
    m_mutex.unlock();
    runDeferred();
}

void NavigationManager::clearScreensLocked()
{
    if (m_stack.empty())
        return;
    if (Screen *top = currentScreen())
        top->onExit();
    while (!m_stack.empty()) {
        if (Screen *top = m_stack.back().get())
            top->onFinish();
        QmlRoot::call("clearPage");
        std::unique_ptr<Screen> removed = std::move(m_stack.back());
        m_stack.pop_back();
        release(std::move(removed));
    }
}

void NavigationManager::clearStateHistory()
{
    if (!m_mutex.tryLock()) {
        LOGF(LogLevel::Warning, "Screens are being switched. Clear history will be skipped");
        return;
    }
    if (m_stack.size() >= 3) {
        // The root drops the pages between its first and its last one.
        QmlRoot::call("clearPageHistory");
        for (auto it = m_stack.begin() + 1; it != m_stack.end() - 1; ++it)
            release(std::move(*it));
        m_stack.erase(m_stack.begin() + 1, m_stack.end() - 1);
    }
    m_mutex.unlock();
    runDeferred();
}

void NavigationManager::goToHome()
{
    if (!m_mutex.tryLock()) {
        m_deferred.append([this] { goToHome(); });
        return;
    }
    clearScreensLocked();
    std::unique_ptr<Screen> home = m_homeScreenFactory ? m_homeScreenFactory() : nullptr;
    if (home) {
        ProfilingHelper &profiling = ProfilingHelper::instance();
        profiling.start(screenChange);
        push(home, NavigationRequest(NavigationRequest::UserPriority, nullptr));
        profiling.stop(screenChange);
    } else {
        LOGF(LogLevel::Error, "No home screen to show");
    }
    m_mutex.unlock();
    runDeferred();
}

void NavigationManager::goToMenu()
{
    runOrDefer([this] {
        if (DatabaseManager::instance().getValue(DbEntry::WizardCompleted) != QLatin1String("true")) {
            setNotificationText(0, qtTrId("ACTION_NOT_AVAILABLE_NOTIFICATION"), 1000);
            return;
        }
        if (useGraphicalCascadeHomeScreen())
            return;
        if (!currentScreen())
            return;
        goToHome();
        MenuDescription *mainMenu = MenuDescriptionManager::instance().findMenuDescription(QStringLiteral("MainMenu"));
        if (!mainMenu)
            return;
        auto model = std::make_shared<GenericMenuDataModel>(mainMenu);
        std::unique_ptr<Screen> screen = tavrino::make_unique<Screen>(model, mainMenu->screenName());
        screen->setMainMenu(true);
        showScreen(std::move(screen), NavigationRequest(NavigationRequest::UserPriority, nullptr));
    });
}

bool NavigationManager::opensMainMenu()
{
    return DatabaseManager::instance().getValue(DbEntry::WizardCompleted) == QLatin1String("true")
           && !useGraphicalCascadeHomeScreen();
}

void NavigationManager::showConnectToBusScreen()
{
    if (!m_mutex.tryLock()) {
        m_deferred.append([this] { showConnectToBusScreen(); });
        return;
    }
    clearScreensLocked();
    MenuDescriptionManager::instance().createMenuDescriptions();
    auto model = std::make_shared<ConnectToBusDataModel>();
    std::unique_ptr<Screen> screen = tavrino::make_unique<Screen>(model, QStringLiteral("ConnectToBusScreen"));
    ProfilingHelper &profiling = ProfilingHelper::instance();
    profiling.start(screenChange);
    push(screen, NavigationRequest(NavigationRequest::UserPriority, nullptr));
    profiling.stop(screenChange);
    m_mutex.unlock();
    ConnectToBusDataModel::connectToBus();
    runDeferred();
}

Screen *NavigationManager::currentScreen() const
{
    return m_stack.empty() ? nullptr : m_stack.back().get();
}

bool NavigationManager::isShowing(const Screen *screen) const
{
    const Screen *top = currentScreen();
    return top && top->isSameAs(screen);
}

bool NavigationManager::isInHistory(const Screen *screen) const
{
    for (const std::unique_ptr<Screen> &stacked : m_stack) {
        if (stacked && stacked->isSameAs(screen))
            return true;
    }
    return false;
}

void NavigationManager::setNotificationText(int type, const QString &text, int milliseconds)
{
    const Screen *top = currentScreen();
    // Held for the call: the notification's wait runs the event loop.
    const std::shared_ptr<DataModel> model = top ? top->dataModel() : nullptr;
    if (model)
        model->setNotificationText(type, text, milliseconds);
}

void NavigationManager::refreshCurrentScreen()
{
    const Screen *top = currentScreen();
    const std::shared_ptr<DataModel> model = top ? top->dataModel() : nullptr;
    if (model)
        model->onEntry();
}

void NavigationManager::setHomeScreenFactory(ScreenFactory factory)
{
    m_homeScreenFactory = std::move(factory);
}

void NavigationManager::enterCriticalSection()
{
    emit enteredCriticalSection();
}

void NavigationManager::leaveCriticalSection()
{
    emit leftCriticalSection();
}

void NavigationManager::leaveCriticalSectionAfterWait()
{
    // Until nothing is left, but not for longer: animations and timers due
    // all the time must not keep the section open.
    QCoreApplication::processEvents(QEventLoop::AllEvents, queuedInputDrainMs);
    leaveCriticalSection();
}

QString NavigationManager::screenshotFileName(const QDateTime &time, const QString &title)
{
    static const QString refused = QStringLiteral("\"*/:<>?\\|");
    QString name = title.simplified();
    name.remove(QLatin1Char(' '));
    for (QChar &c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || refused.contains(c))
            c = QLatin1Char('_');
    }
    return time.toString(QStringLiteral("hhmmss")) + name + QStringLiteral(".png");
}

QString NavigationManager::screenshotFolder()
{
    return QDir::current().absoluteFilePath(QStringLiteral("screenshots"));
}

void NavigationManager::takeScreenshot()
{
    // Named by the moment of the press, which the user goes by; the page's
    // title is taken with the picture, as the page may change meanwhile.
    const QDateTime pressed = LocalTimeProvider::instance().currentDateTime();
    const QDir folder(screenshotFolder());
    if (!folder.exists())
        QDir().mkpath(folder.absolutePath());
    const QString folderPath = folder.absolutePath();
    QTimer::singleShot(screenshotDelay, this, [this, pressed, folderPath] {
        saveScreenshot(pressed, folderPath, 0);
    });
}

bool NavigationManager::pageShownIsTop() const
{
    const QObject *root = QmlRoot::object();
    const QQuickItem *area = root ? root->findChild<QQuickItem *>(QStringLiteral("pageArea")) : nullptr;
    // A root without a page area has nothing to compare.
    if (!area)
        return true;
    const Screen *top = currentScreen();
    const QObject *model = top ? top->dataModel().get() : nullptr;
    int shown = 0;
    bool topShown = false;
    for (const QQuickItem *page : area->childItems()) {
        if (!page->isVisible())
            continue;
        ++shown;
        topShown = page->property("localDataModel").value<QObject *>() == model;
    }
    return top ? shown == 1 && topShown : shown == 0;
}

void NavigationManager::saveScreenshot(const QDateTime &pressed, const QString &folder, int waitedMs)
{
    // While a navigation runs, the stack and the pages are not in step
    // (a page loaded before its screen is stacked, a screen still stacked
    // after its page is gone): the picture waits for its end, and is taken
    // on a turn of the event loop of its own, not inside whatever navigated.
    if (!m_mutex.tryLock()) {
        m_deferred.append([this, pressed, folder, waitedMs] {
            QTimer::singleShot(0, this, [this, pressed, folder, waitedMs] { saveScreenshot(pressed, folder, waitedMs); });
        });
        return;
    }
    m_mutex.unlock();
    // A page whose component is still loading: the picture waits for it, a
    // while.
    if (!pageShownIsTop()) {
        if (waitedMs < screenshotPageWaitMs) {
            QTimer::singleShot(screenshotPageStepMs, this, [this, pressed, folder, waitedMs] {
                saveScreenshot(pressed, folder, waitedMs + screenshotPageStepMs);
            });
            return;
        }
        LOGF(LogLevel::Warning, "Screenshot: the page of the screen on top is not shown; taken as the window stands");
    }

    const Screen *top = currentScreen();
    const std::shared_ptr<DataModel> model = top ? top->dataModel() : nullptr;
    // Only the name is cleaned, so that a working folder with a blank in its
    // path still works.
    const QString path = folder + QLatin1Char('/') + screenshotFileName(pressed, model ? model->title() : QString());
    QtQuick1ApplicationViewer *view = QtQuick1ApplicationViewer::instance();
    QImage picture = view->grabWindow();
    // A scene graph that cannot render a picture of its own (the software
    // one on some platforms) leaves it to the screen.
    if (picture.isNull() && view->screen())
        picture = view->screen()->grabWindow(view->winId()).toImage();
    QByteArray png;
    QBuffer buffer(&png);
    QString error;
    // An earlier picture of the same name (the same page in the same
    // second) stays: this one gets a numbered name.
    if (picture.isNull() || !buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG")
        || writeNewFileDurably(path, png, &error).isEmpty())
        LOGF(LogLevel::Error, "Screenshot could not be saved to %s%s%s", qUtf8Printable(path),
             error.isEmpty() ? "" : ": ", qUtf8Printable(error));
}
