#pragma once

#include "app/navigationrequest.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QDateTime;
class Screen;

// The process-wide screen stack. It owns the stacked screens, keeps the QML
// root's page stack in step with them ("loadPage" per pushed screen,
// "clearPage" per removed one), drives the data models' life cycles and
// offers the navigation the models, the pages, the buttons and the event
// handlers use. Published to QML as "navigationManager".
//
// Every operation that changes the stack runs under one lock, only ever
// tried, never waited for: a push or back step requested while another runs
// (from a hook, or from the event loop that a notification's wait runs) is
// refused; going home, to the menu, to the connect-to-bus screen and
// clearing the stack are then deferred until the running operation ends, so
// that no operation frees a screen another one is still working on.
// Removed screens are released on a later turn of the event loop, as their
// pages are, so a model may remove its own screen from one of its slots.
// GUI thread only.
class NavigationManager : public QObject
{
    Q_OBJECT
public:
    using ScreenFactory = std::function<std::unique_ptr<Screen>()>;

    static NavigationManager &instance();
    ~NavigationManager() override;

    // "hhmmss" of the time, then the title without blanks, then ".png"; the
    // characters a FAT file system (a USB stick) refuses in a name become
    // "_".
    static QString screenshotFileName(const QDateTime &time, const QString &title);
    // The folder the screenshots go to: "screenshots" in the working folder.
    static QString screenshotFolder();

    // Pushes the screen; false when a navigation is under way or the model
    // on top refuses the request. A refused screen is destroyed on return.
    bool showScreen(std::unique_ptr<Screen> screen, NavigationRequest request);
    // Clears the stack and shows the connect-to-bus screen, then starts the
    // connection (also when the push was refused).
    void showConnectToBusScreen();
    void clearScreens();
    // Keeps only the first and the last screen.
    void clearStateHistory();

    // Null when the stack is empty.
    Screen *currentScreen() const;
    // Whether the top screen, or any stacked one, is of the same kind.
    bool isShowing(const Screen *screen) const;
    bool isInHistory(const Screen *screen) const;
    int screenCount() const { return int(m_stack.size()); }

    // Forwarded to the model on top.
    void setNotificationText(int type, const QString &text, int milliseconds);

    // The home screen lives in a screen layer above this one and is handed
    // in at start-up.
    void setHomeScreenFactory(ScreenFactory factory);

    // Whether goToMenu opens the main menu now: once commissioning has been
    // completed (settings entry 45), and not on a cascade's graphical home
    // screen.
    static bool opensMainMenu();

    // Ends a critical section in which this thread waited without running
    // its event loop (a wait on the devices' answers). The presses made
    // meanwhile still wait in the event queue: they are delivered first,
    // while the buttons are off, and so do nothing; then the section ends.
    // Whatever else is due runs too, as in any pass of the loop.
    void leaveCriticalSectionAfterWait();

    // Runs the exit steps of the process: onExit of the top screen, then
    // the screens are destroyed without onFinish and without QML calls. Run
    // when the event loop ends, while the application still exists.
    void shutdown();

signals:
    void makeClick();
    void enteredCriticalSection();
    void leftCriticalSection();

public slots:
    void enterCriticalSection();
    void leaveCriticalSection();
    void confirmAndExit();
    void goBack();
    // Clears the stack and shows the home screen.
    void goToHome();
    // Opens the main menu once commissioning has been completed.
    void goToMenu();
    // Saves a picture of the window to "./screenshots" 400 ms later, named
    // by screenshotFileName with the time of the call and the title of the
    // page the picture shows. The picture waits for a navigation under way
    // to end, and a while for the top screen's page to be shown. It never
    // replaces a file: where the name is taken, the picture gets the first
    // free one with "-2", "-3", ... before ".png".
    void takeScreenshot();
    // Runs onEntry of the model on top again.
    void refreshCurrentScreen();

private:
    NavigationManager();

    enum class ReEntry { Back, Confirm };

    // Both run with the lock held.
    bool push(std::unique_ptr<Screen> &screen, const NavigationRequest &request);
    void clearScreensLocked();
    void popTop(ReEntry reEntry);
    // Releases a removed screen on a later turn of the event loop.
    void release(std::unique_ptr<Screen> screen);
    // Runs, once the lock is free, what was deferred while it was held.
    void runDeferred();
    // Runs the operation now when the lock is free, else once it is released.
    void runOrDefer(const std::function<void()> &operation);
    // Whether the root shows the page of the screen on top, and only that.
    bool pageShownIsTop() const;
    // Takes the picture asked for at the time pressed, once the pages are in
    // step with the stack, into the folder.
    void saveScreenshot(const QDateTime &pressed, const QString &folder, int waitedMs);

    std::vector<std::unique_ptr<Screen>> m_stack;
    QMutex m_mutex;
    QList<std::function<void()>> m_deferred;
    ScreenFactory m_homeScreenFactory;
};
