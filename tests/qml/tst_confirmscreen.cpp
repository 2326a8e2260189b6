/*
 * Tests the confirmation page and the yes/no question page over their data models. Both are shown
 * over a ReEntryRecorder, whose reEntries list logs how the screen below is re-entered, as
 * "confirm" or "back". Callback models let each test capture the top screen and the re-entries at
 * the moment an action runs. This pins down the order: the action runs first while the
 * confirmation is still on top, then the page leaves, and the screen below re-enters on a later
 * turn of the event loop. A home-screen factory is installed for the whole case, so actions that
 * jump home have somewhere to land; it is removed again in cleanupTestCase.
 */
#include "app/booleanquestionconfirmdatamodel.h"
#include "app/callbackconfirmdatamodel.h"
#include "app/navigationmanager.h"
#include "app/quickselectconfirmdatamodel.h"
#include "app/screen.h"
#include "foundation/makeunique.h"
#include "pagefixture.h"
#include "reentryrecorder.h"
#include "testmain.h"

#include <QQuickItem>
#include <QtTest>

namespace {

// A quick-select confirmation steps its sequence back in its back re-entry.
class SteppingConfirmModel : public QuickSelectConfirmDataModel
{
    Q_OBJECT
public:
    using QuickSelectConfirmDataModel::QuickSelectConfirmDataModel;
    // Counts calls instead of stepping a real sequence, so the test can see that Cancel goes
    // through the back re-entry.
    void onBackReEntry() override { ++steppedBack; }
    int steppedBack = 0;
};

} // namespace

// "ConfirmScreen" and "BooleanQuestionScreen" over their models, on the real
// entry screen, pressed through the button handler.
class TestConfirmScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void confirmRunsTheActionWhileOnTop();
    void cancelAndBackGoBack_data();
    void cancelAndBackGoBack();
    void questionAnswers_data();
    void questionAnswers();
    void dialMovesOneEntryWithoutWrapping();
    void destructiveConfirmationLooksApart_data();
    void destructiveConfirmationLooksApart();
    void actionThatJumpsHomePopsNothingAfterwards();
    void actionThatWaitsForItsNotification();
    void aloneTheConfirmationStays();
    void quickSelectCancelStepsBack();

private:
    QString top() const;
    bool open(const std::shared_ptr<ConfirmDataModel> &model, const QString &page);

    std::unique_ptr<PageFixture> m_pages;
    std::shared_ptr<ReEntryRecorder> m_below;
};

void TestConfirmScreen::initTestCase()
{
    m_pages = std::make_unique<PageFixture>();
    // The navigation manager is shared, so this factory serves every test; goToHome lands on a
    // fresh BackgroundOnlyScreen with its own recorder.
    NavigationManager::instance().setHomeScreenFactory([] {
        return tavrino::make_unique<Screen>(std::make_shared<ReEntryRecorder>(), QStringLiteral("BackgroundOnlyScreen"));
    });
}

void TestConfirmScreen::cleanupTestCase()
{
    // Reset so the lambda and the screens it makes do not outlive this test case in the shared
    // navigation manager.
    NavigationManager::instance().setHomeScreenFactory(nullptr);
    m_pages.reset();
}

void TestConfirmScreen::init()
{
    m_below = std::make_shared<ReEntryRecorder>();
    QVERIFY(m_pages->show(m_below, QStringLiteral("BackgroundOnlyScreen")));
}

void TestConfirmScreen::cleanup()
{
    m_pages->clear();
    m_below.reset();
}

QString TestConfirmScreen::top() const
{
    const Screen *screen = m_pages->navigation().currentScreen();
    // Empty when no screen is shown, as after clear().
    return screen ? screen->qmlName() : QString();
}

bool TestConfirmScreen::open(const std::shared_ptr<ConfirmDataModel> &model, const QString &page)
{
    // Also false when show succeeded but another screen ended up on top.
    return m_pages->show(model, page) && top() == page;
}

void TestConfirmScreen::confirmRunsTheActionWhileOnTop()
{
    QString topDuringAction;
    QStringList reEntriesDuringAction;
    auto confirm = std::make_shared<CallbackConfirmDataModel>(
        [&] {
            topDuringAction = top();
            reEntriesDuringAction = m_below->reEntries;
        },
        QStringLiteral("Reset"), QStringLiteral("Reset the counters?"));
    QCOMPARE(confirm->title(), QStringLiteral("Reset"));
    QVERIFY(open(confirm, QStringLiteral("ConfirmScreen")));
    QCOMPARE(m_pages->text(QStringLiteral("hintText")), QStringLiteral("Reset the counters?"));
    // The list starts on "Cancel"; down to "Confirm".
    QCOMPARE(m_pages->find(QStringLiteral("row0"))->findChild<QQuickItem *>(QStringLiteral("labelText"))->property("text"),
             QVariant(QStringLiteral("Cancel")));
    QVERIFY(m_pages->press(ButtonHandler::Down));
    QVERIFY(m_pages->press(ButtonHandler::Select));
    QCOMPARE(topDuringAction, QStringLiteral("ConfirmScreen"));
    // Empty, because the screen below has not yet been re-entered when the action runs.
    QCOMPARE(reEntriesDuringAction, QStringList());
    QCOMPARE(top(), QStringLiteral("BackgroundOnlyScreen"));
    QCOMPARE(m_below->reEntries, QStringList{"confirm"});

    // The re-entry comes one turn of the event loop after the action.
    auto again = std::make_shared<CallbackConfirmDataModel>(nullptr, QString(), QString());
    QVERIFY(open(again, QStringLiteral("ConfirmScreen")));
    // Called directly instead of by a press, with a null action, and the page must still leave.
    again->onBaseConfirmed(); // an empty action still leaves
    // Not gone yet: the leaving is posted, and sendPostedEvents delivers it, after which the
    // screen below records a second "confirm".
    QCOMPARE(top(), QStringLiteral("ConfirmScreen"));
    QCoreApplication::sendPostedEvents();
    QCOMPARE(top(), QStringLiteral("BackgroundOnlyScreen"));
    QCOMPARE(m_below->reEntries, (QStringList{"confirm", "confirm"}));
}

void TestConfirmScreen::cancelAndBackGoBack_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<int>("canceled");
    // Select on the starting row picks Cancel, but for the question the starting row is No, which
    // counts as an answer; canceled gives how often the no action runs.
    QTest::newRow("Cancel") << true << 1;
    QTest::newRow("back button") << false << 0;
}

void TestConfirmScreen::cancelAndBackGoBack()
{
    QFETCH(bool, cancel);
    QFETCH(int, canceled);
    int ran = 0;
    int noAction = 0;
    auto confirm = std::make_shared<CallbackConfirmDataModel>([&] { ++ran; }, QString(), QString());
    QVERIFY(open(confirm, QStringLiteral("ConfirmScreen")));
    QVERIFY(m_pages->press(cancel ? ButtonHandler::Select : ButtonHandler::Back));
    QCOMPARE(ran, 0);
    QCOMPARE(top(), QStringLiteral("BackgroundOnlyScreen"));
    // Cancel and the back button both re-enter below as "back" without running the action.
    QCOMPARE(m_below->reEntries, QStringList{"back"});

    // The question's back runs neither action either; its "No" runs the no
    // action (below).
    auto question = std::make_shared<BooleanQuestionConfirmDataModel>([&] { ++ran; }, [&] { ++noAction; },
                                                                      QString(), QString());
    QVERIFY(open(question, QStringLiteral("BooleanQuestionScreen")));
    QVERIFY(m_pages->press(cancel ? ButtonHandler::Select : ButtonHandler::Back));
    QCOMPARE(ran, 0);
    QCOMPARE(noAction, canceled);
    // The question's No re-enters as "confirm", an answer, while Back still re-enters as "back".
    QCOMPARE(m_below->reEntries, (QStringList{"back", cancel ? "confirm" : "back"}));
}

void TestConfirmScreen::questionAnswers_data()
{
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("withActions");
    QTest::addColumn<QString>("ran");
    QTest::newRow("Yes") << true << true << "yes";
    QTest::newRow("No") << false << true << "no";
    QTest::newRow("Yes without actions") << true << false << "";
    QTest::newRow("No without actions") << false << false << "";
}

void TestConfirmScreen::questionAnswers()
{
    QFETCH(bool, yes);
    QFETCH(bool, withActions);
    QFETCH(QString, ran);
    QStringList actions;
    // Left empty for the rows without actions; the question must still accept either answer and
    // leave.
    std::function<void()> yesAction;
    std::function<void()> noAction;
    if (withActions) {
        yesAction = [&] { actions << QStringLiteral("yes"); };
        // Runs before the question leaves.
        noAction = [&] { actions << QStringLiteral("no") + (top() == "BooleanQuestionScreen" ? "" : " late"); };
    }
    auto question = std::make_shared<BooleanQuestionConfirmDataModel>(yesAction, noAction, QStringLiteral("Heating"),
                                                                      QStringLiteral("Switch the heating off?"));
    QVERIFY(open(question, QStringLiteral("BooleanQuestionScreen")));
    QCOMPARE(m_pages->text(QStringLiteral("hintText")), QStringLiteral("Switch the heating off?"));
    auto label = [this](int row) {
        return m_pages->find(QStringLiteral("row%1").arg(row))
            ->findChild<QQuickItem *>(QStringLiteral("labelText"))
            ->property("text")
            .toString();
    };
    QCOMPARE(label(0), QStringLiteral("No"));
    QCOMPARE(label(1), QStringLiteral("Yes"));
    // Row 0 is No and row 1 is Yes, so one Down selects Yes.
    if (yes)
        QVERIFY(m_pages->press(ButtonHandler::Down));
    QVERIFY(m_pages->press(ButtonHandler::Select));
    QCOMPARE(actions.join(QLatin1Char(',')), ran);
    // Either answer ends the question as an answer.
    QCOMPARE(top(), QStringLiteral("BackgroundOnlyScreen"));
    // Either answer, with or without actions, re-enters below exactly once, as "confirm".
    QCOMPARE(m_below->reEntries, QStringList{"confirm"});
}

void TestConfirmScreen::dialMovesOneEntryWithoutWrapping()
{
    auto confirm = std::make_shared<CallbackConfirmDataModel>(nullptr, QString(), QString());
    QVERIFY(open(confirm, QStringLiteral("ConfirmScreen")));
    QQuickItem *dial = m_pages->find(QStringLiteral("dialList"));
    // Counts the clicks the button handler emits; here only moves that change the row make one.
    QSignalSpy clicks(&m_pages->buttons(), &ButtonHandler::MakeClick);
    // Up on the first row neither moves nor clicks.
    QVERIFY(m_pages->press(ButtonHandler::Up));
    QCOMPARE(dial->property("currentIndex").toInt(), 0);
    QCOMPARE(clicks.count(), 0);
    QVERIFY(m_pages->press(ButtonHandler::Down));
    // The second Down is on the last row and does not wrap back to 0, so the click count stays at
    // 1.
    QVERIFY(m_pages->press(ButtonHandler::Down));
    QCOMPARE(dial->property("currentIndex").toInt(), 1);
    QCOMPARE(clicks.count(), 1);
    QVERIFY(m_pages->press(ButtonHandler::Up));
    QCOMPARE(dial->property("currentIndex").toInt(), 0);
    QCOMPARE(clicks.count(), 2);
    // The menu button is not available here.
    QVERIFY(m_pages->press(ButtonHandler::Menu));
    QCOMPARE(m_pages->notificationText(), QStringLiteral("This action is not available now"));
    QCOMPARE(top(), QStringLiteral("ConfirmScreen"));
}

// A destructive confirmation looks apart: a warning icon, and its confirming
// entry in the warning colour.
void TestConfirmScreen::destructiveConfirmationLooksApart_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("destructive");
    QTest::newRow("ordinary confirmation") << "ConfirmScreen" << false;
    QTest::newRow("destructive confirmation") << "ConfirmScreen" << true;
    QTest::newRow("destructive question") << "BooleanQuestionScreen" << true;
}

void TestConfirmScreen::destructiveConfirmationLooksApart()
{
    QFETCH(QString, page);
    QFETCH(bool, destructive);
    // The same callback model is shown under both page names, so the look is driven by
    // setDestructive and not by the model type.
    auto confirm = std::make_shared<CallbackConfirmDataModel>(nullptr, QStringLiteral("Reset"),
                                                              QStringLiteral("Reset everything?"));
    confirm->setDestructive(destructive);
    QVERIFY(open(confirm, page));
    // Only the end of the path is compared, so the check does not depend on the resource prefix.
    const QString icon = m_pages->find(QStringLiteral("hintIcon"))->property("source").toString();
    QVERIFY2(icon.endsWith(destructive ? QLatin1String("/Warning.png") : QLatin1String("/Information.png")),
             qPrintable(icon));
    const auto highlight = [this] {
        return m_pages->find(QStringLiteral("dialHighlight"))->property("color").value<QColor>();
    };
    // The declining entry, where the list starts, is highlighted as ever; the
    // confirming one apart only when its action cannot be undone.
    const QColor declining = highlight();
    const auto label = [this](int row) {
        return m_pages->find(QStringLiteral("row%1").arg(row))
            ->findChild<QQuickItem *>(QStringLiteral("labelText"))
            ->property("color")
            .value<QColor>();
    };
    // Not highlighted, the confirming entry's label stands apart too.
    QCOMPARE(label(1) != label(0), destructive);
    QVERIFY(m_pages->press(ButtonHandler::Down));
    // After one Down the highlight sits on the confirming row, and its colour changes only for a
    // destructive model.
    QCOMPARE(highlight() != declining, destructive);
    QVERIFY(m_pages->press(ButtonHandler::Up));
    // Up returns to the declining row, and the ordinary highlight colour comes back.
    QCOMPARE(highlight(), declining);
}

// The action jumps home, and something is shown over the home screen before
// the confirmation's queued clearPage comes: it stays.
void TestConfirmScreen::actionThatJumpsHomePopsNothingAfterwards()
{
    NavigationManager &navigation = m_pages->navigation();
    auto popup = std::make_shared<ReEntryRecorder>();
    auto confirm = std::make_shared<CallbackConfirmDataModel>(
        [&] {
            // Goes home and shows a popup, all inside the action and before the confirmation's own
            // leaving is delivered.
            navigation.goToHome();
            navigation.showScreen(tavrino::make_unique<Screen>(popup, QStringLiteral("BackgroundOnlyScreen")),
                                  NavigationRequest(1, nullptr));
        },
        QString(), QString());
    // Watches the confirmation without owning it; after the reset below, only the navigation stack
    // owns it.
    std::weak_ptr<ConfirmDataModel> gone = confirm;
    QVERIFY(open(confirm, QStringLiteral("ConfirmScreen")));
    confirm.reset();
    QVERIFY(m_pages->press(ButtonHandler::Down));
    QVERIFY(m_pages->press(ButtonHandler::Select));
    // The confirmation was freed even though going home replaced the stack under it.
    QVERIFY(gone.expired());
    // Home plus the popup: the confirmation's posted clearPage removed nothing.
    QCOMPARE(navigation.screenCount(), 2);
    QCOMPARE(navigation.currentScreen()->dataModel(), std::shared_ptr<DataModel>(popup));
    // Empty, because the late clear never re-entered the popup.
    QCOMPARE(popup->reEntries, QStringList());
}

// A notification the action shows lets the event loop run; the confirmation
// stays on top until the action is done, and leaves after it.
void TestConfirmScreen::actionThatWaitsForItsNotification()
{
    NavigationManager &navigation = m_pages->navigation();
    QStringList seen;
    auto confirm = std::make_shared<CallbackConfirmDataModel>(
        [&] {
            navigation.setNotificationText(0, QStringLiteral("Counters reset"), 5000);
            // Even with the event loop turning inside the action, the confirmation is still on top
            // and nothing below has been re-entered yet.
            seen << top() << m_below->reEntries.join(QLatin1Char(','));
        },
        QString(), QString());
    QVERIFY(open(confirm, QStringLiteral("ConfirmScreen")));
    // Only the navigation owns the model now, so the model can be freed as the page leaves.
    confirm.reset();
    QVERIFY(m_pages->press(ButtonHandler::Down));
    QVERIFY(m_pages->press(ButtonHandler::Select));
    QCOMPARE(seen, (QStringList{"ConfirmScreen", ""}));
    QCOMPARE(top(), QStringLiteral("BackgroundOnlyScreen"));
    QCOMPARE(m_below->reEntries, QStringList{"confirm"});
    // The notification belongs to the root and outlives the confirmation.
    QCOMPARE(m_pages->notificationText(), QStringLiteral("Counters reset"));
}

void TestConfirmScreen::aloneTheConfirmationStays()
{
    // Removes the screen shown by init, leaving the confirmation as the only screen.
    m_pages->clear();
    int ran = 0;
    auto confirm = std::make_shared<CallbackConfirmDataModel>([&] { ++ran; }, QString(), QString());
    QVERIFY(open(confirm, QStringLiteral("ConfirmScreen")));
    // With nothing below it, neither clearPage nor goBack removes the page.
    confirm->clearPage();
    confirm->goBack();
    QVERIFY(m_pages->press(ButtonHandler::Down));
    QVERIFY(m_pages->press(ButtonHandler::Select));
    // The action still runs, and the lone confirmation stays on top afterwards.
    QCOMPARE(ran, 1);
    QCOMPARE(m_pages->navigation().screenCount(), 1);
    QCOMPARE(top(), QStringLiteral("ConfirmScreen"));
}

void TestConfirmScreen::quickSelectCancelStepsBack()
{
    int ran = 0;
    auto confirm = std::make_shared<SteppingConfirmModel>([&] { ++ran; }, QStringLiteral("Mode"),
                                                          QStringLiteral("End the holiday?"));
    QCOMPARE(confirm->description(), QStringLiteral("End the holiday?"));
    QVERIFY(open(confirm, QStringLiteral("ConfirmScreen")));
    // Select on the starting Cancel row goes through onBackReEntry instead of the action, and the
    // screen below re-enters as "back".
    QVERIFY(m_pages->press(ButtonHandler::Select));
    QCOMPARE(confirm->steppedBack, 1);
    QCOMPARE(ran, 0);
    QCOMPARE(m_below->reEntries, QStringList{"back"});
}

TAVRINO_TEST_MAIN(TestConfirmScreen)
#include "tst_confirmscreen.moc"
