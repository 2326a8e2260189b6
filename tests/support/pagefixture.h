#pragma once

#include "app/buttonhandler.h"

#include <QList>
#include <QObject>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <memory>

class DataModel;
class NavigationManager;
class QQuickItem;

// The program's real entry screen, offscreen, for tests of pages: the view
// host loads qrc:/qml/EntryScreen.qml with the icons and translations
// bundles and every QML type the program registers (the screen layers' too,
// when the test ran their hooks before), the navigation manager shows
// (model, page) pairs on it, and a ButtonHandler presses the buttons, so a
// press takes the way it takes in the program: the root's call and the key
// event to the focus item.
//
// Every page it shows is checked as a user reads it (pagechecks.h), once it
// stands still (waitForStillPage): a fault, or a page that does not stand
// still, fails the test function that showed it.
// The page's texts are read in the language of the default locale; what
// the test's installation lacks ("--" for a value it has not) and the ids
// of a test that loads no translation are the test's, not the page's.
//
// Any QML warning or error while the fixture lives (a broken binding, a page
// that does not compile, a console.warn) fails the test function that runs;
// expectWarning excepts one. The view host and the navigation manager are
// process-wide: make one fixture per test program (initTestCase) and call
// clear() in cleanup().
class PageFixture : public QObject
{
    Q_OBJECT
public:
    PageFixture();
    ~PageFixture() override;
    PageFixture(const PageFixture &) = delete;
    PageFixture &operator=(const PageFixture &) = delete;

    // Whether show() checks the page: a test that records and checks the
    // page itself (the walk's fixtures) leaves it to that.
    enum class Checks { Run, Skip };
    // Pushes the model on the page ("ListViewMenu") as the user's own
    // navigation; true when the page was made and shows the model on top.
    // The page shown is then checked, unless told otherwise.
    bool show(const std::shared_ptr<DataModel> &model, const QString &page, Checks checks = Checks::Run);
    // The names of the test's installation (a zone's, a device's), shown as
    // they are in every language.
    void setInstallationNames(const QStringList &names) { m_names = names; }
    // The checks' faults of the page shown now, each after its check's name
    // ("contrast: ..."); none when no page is shown.
    QStringList pageCheckFaults() const;
    // A fault of the checks matching the pattern is the page's design (a
    // name its contract elides) and fails nothing at the next show; one not
    // seen by the next clear() fails the test.
    void expectCheckFault(const QRegularExpression &pattern) { m_expectedFaults.append(pattern); }
    // Removes every screen and the notice and waits until their pages are
    // gone; an expected warning not seen by then fails the test.
    void clear();

    // The page shown (the one visible page of the page area); null when none.
    QQuickItem *page() const;
    // The pages of the page area, lowest first.
    QList<QQuickItem *> pages() const;
    QQuickItem *root() const;
    // The first item of that objectName in the page shown, or in the root;
    // the rows of a list are found by their delegates' names ("row2").
    QQuickItem *find(const QString &objectName) const;
    QQuickItem *findInRoot(const QString &objectName) const;
    // The first item of that objectName at or below the item (null for none).
    static QQuickItem *findBelow(QQuickItem *item, const QString &objectName);
    // The text an item of the page shows ("" when there is no such item).
    QString text(const QString &objectName) const;
    // The text of the root's notification box while it shows, else "".
    QString notificationText() const;
    // The page name of the screen on top ("" without one).
    QString topScreenName() const;

    // Presses the button as its input thread would: up and down are one
    // step of the dial (as the keyboard's arrow keys), the others a press of
    // the given type. Returns once the root played every dial step and the
    // work the press queued (a selection on the next event-loop turn, pages
    // released later) is done; false when the steps do not come.
    bool press(ButtonHandler::Button button, ButtonHandler::PressType type = ButtonHandler::ShortPress);
    // Runs what is queued: posted events, zero-time timers, deferred deletes.
    static void settle();
    // Waits until the page stands where it goes, as the checks wait for it:
    // no dial step pending, no animation that ends running, no list moving
    // or its highlight on its way (what its model waits for is the test's).
    // False when it does not in time.
    bool waitForStillPage() const;

    // The next QML warning matching the pattern is expected and fails
    // nothing; one not seen by the next clear() fails the test.
    void expectWarning(const QRegularExpression &pattern);
    // Every QML warning seen, expected ones included.
    QStringList warnings() const { return m_warnings; }

    NavigationManager &navigation() const;
    ButtonHandler &buttons() const { return *m_buttons; }

private:
    void warned(const QString &message);
    static void handleMessage(QtMsgType type, const QMessageLogContext &context, const QString &message);

    std::unique_ptr<ButtonHandler> m_buttons;
    QStringList m_warnings;
    QStringList m_names;
    QList<QRegularExpression> m_expected;
    QList<QRegularExpression> m_expectedFaults;
};
