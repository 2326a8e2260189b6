/*
 * Shows three service screens in QML on the real entry screen and drives them with button presses
 * through the page fixture. OperationModel and LandingModel subclass the real progress and landing
 * models so each test can decide whether abort or dismiss is allowed, and can count the calls the
 * screens make. FakeProgressState supplies the percentage and remaining seconds, which reach the
 * page when a test calls updateModelContent. The tests check the text, geometry and visibility of
 * named items, the confirm overlay that Back opens, and which buttons give the not-available
 * notification. cleanup clears the pages and replaces the fake state between tests.
 */
#include "app/navigationmanager.h"
#include "app/screen.h"
#include "fakeprogressstate.h"
#include "pagefixture.h"
#include "service/preparationlandingdatamodel.h"
#include "service/deairationwaitdatamodel.h"
#include "service/progressdatamodel.h"
#include "service/sectionmodel.h"
#include "testmain.h"

#include <QQuickItem>
#include <QtTest>

#include <limits>

namespace {

// A progress step that allows what the test lets it and counts the calls.
class OperationModel : public ProgressDataModel
{
    Q_OBJECT
public:
    explicit OperationModel(IProgressState *state)
        : ProgressDataModel(state, nullptr)
    {}
    // The flags are read on each call, so a test can set them before showing the screen.
    bool isAbortAllowed() override { return abortAllowed; }
    void abort() override { ++aborts; }
    // Fixed text that the test expects in the overlay hint.
    QString confirmAbortText() override { return QStringLiteral("Stop the deaeration?"); }
    bool isDismissAllowed() override { return dismissAllowed; }
    void dismiss() override { ++dismissals; }

    // By default abort is allowed and dismiss is not, so Back opens the confirm overlay.
    bool abortAllowed = true;
    bool dismissAllowed = false;
    int aborts = 0;
    int dismissals = 0;
};

class LandingModel : public PreparationLandingDataModel
{
    Q_OBJECT
public:
    // Counts only the long Select presses that reach the model. A short Select must leave it
    // unchanged.
    void handleLongSelectPress() override { ++starts; }
    void goBack() override { ++backs; }
    int starts = 0;
    int backs = 0;
};

} // namespace

// "ProgressScreen", "PreparationLandingScreen" and "WaitScreen" on the real entry screen,
// pressed through the button handler.
class TestProgressScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void showsTheProgress();
    void backAbortsOnlyThroughTheOverlay();
    void notAvailableWithoutAbortOrDismiss();
    void dismissWhereAllowed();
    void landingStartsOnLongSelect();
    void landingScrollsOnlyALongList();
    void waitScreenTurnsItsSpinner();

private:
    void clearNotification();
    bool overlayIn() const;

    std::unique_ptr<PageFixture> m_pages;
    // Shared by the models of a test. cleanup assigns a fresh one so percentages and times do not
    // carry over.
    FakeProgressState m_state;
};

void TestProgressScreen::initTestCase()
{
    m_pages = std::make_unique<PageFixture>();
}

void TestProgressScreen::cleanupTestCase()
{
    m_pages.reset();
}

void TestProgressScreen::cleanup()
{
    m_pages->clear();
    m_state = FakeProgressState();
}

void TestProgressScreen::clearNotification()
{
    // Clears the notification on the root QML item, so the next press is judged only by its own
    // notification. Fails the test if the method cannot be invoked.
    QVERIFY(QMetaObject::invokeMethod(m_pages->root(), "clearNotification"));
}

// The overlay has slid in all the way.
bool TestProgressScreen::overlayIn() const
{
    QQuickItem *overlay = m_pages->find(QStringLiteral("confirmOverlay"));
    // Shown alone is not enough. The overlay slides in from x equal to the page width, so x must
    // also have reached 0.
    return overlay && overlay->property("shown").toBool() && overlay->x() == 0.0;
}

void TestProgressScreen::showsTheProgress()
{
    auto model = std::make_shared<OperationModel>(&m_state);
    model->setHintText(QStringLiteral("Deaeration runs"));
    // Parents the sections, so they are deleted with it at the end of the test.
    QObject owner;
    QList<QObject *> sections;
    // Ends at 30, 60 and 100 split the bar into three stages.
    for (int end : {30, 60, 100}) {
        auto *section = new SectionModel(&owner);
        section->setEndPercentage(end);
        section->setStageName(QStringLiteral("stage %1").arg(end));
        sections << section;
    }
    model->setSectionList(sections);
    QVERIFY(m_pages->show(model, QStringLiteral("ProgressScreen")));
    // No time known yet: no word standing alone.
    QCOMPARE(m_pages->text(QStringLiteral("timeRemaining")), QString());
    m_state.percentage = 45;
    // 425 seconds is 7 minutes and 5 seconds, shown as 07:05.
    m_state.remainingSeconds = 425;
    // The fake state reaches the page only through this call.
    model->updateModelContent();
    QCOMPARE(m_pages->text(QStringLiteral("hintText")), QStringLiteral("Deaeration runs"));
    QCOMPARE(m_pages->text(QStringLiteral("progressLabel")), QStringLiteral("45%"));
    // The time says what it is.
    QCOMPARE(m_pages->text(QStringLiteral("timeRemaining")), QStringLiteral("07:05 remaining"));
    // 45 lies past the end at 30 and before 60, so the current stage is the one ending at 60.
    QCOMPARE(m_pages->text(QStringLiteral("statusText")), QStringLiteral("stage 60"));

    QQuickItem *bar = m_pages->find(QStringLiteral("progressBar"));
    // The bar is 240 narrower than the page and 27 high.
    QCOMPARE(bar->width(), m_pages->page()->width() - 240);
    QCOMPARE(bar->height(), 27.0);
    QQuickItem *fill = bar->findChild<QQuickItem *>(QStringLiteral("progressFill"));
    // The fill is the bar width times the percentage over 100: 45 gives 0.45.
    QCOMPARE(fill->width(), bar->width() * 0.45);
    // Dividers at 30 and 60, none at the end.
    int dividers = 0;
    // Counts only visible children named sectionDivider. The end at 100 draws none.
    for (QQuickItem *child : bar->childItems())
        dividers += child->objectName() == QLatin1String("sectionDivider") && child->isVisible() ? 1 : 0;
    QCOMPARE(dividers, 2);
    // The bar holds to its width.
    model->setProgress(130);
    // The fill equals the bar width instead of 1.3 times it.
    QCOMPARE(fill->width(), bar->width());
    // The longest time the device can tell and its word stay beside the
    // percentage, whole.
    m_state.percentage = 100;
    m_state.remainingSeconds = std::numeric_limits<int>::max();
    model->updateModelContent();
    QQuickItem *label = m_pages->find(QStringLiteral("progressLabel"));
    QQuickItem *time = m_pages->find(QStringLiteral("timeRemaining"));
    // INT_MAX seconds, 2147483647, is 35791394 minutes and 7 seconds, so minutes are not folded
    // into hours.
    QCOMPARE(m_pages->text(QStringLiteral("timeRemaining")), QStringLiteral("35791394:07 remaining"));
    // The time starts right of the label's end, and its text is neither truncated nor wider than
    // its box.
    QVERIFY(time->x() >= label->x() + label->width());
    QVERIFY(!time->property("truncated").toBool());
    QVERIFY(time->property("contentWidth").toReal() <= time->width());
    // The overlay waits off the page.
    QVERIFY(!m_pages->find(QStringLiteral("confirmOverlay"))->property("shown").toBool());
    // Hidden means parked at x equal to the page width, the start of its slide.
    QCOMPARE(m_pages->find(QStringLiteral("confirmOverlay"))->x(), m_pages->page()->width());
}

void TestProgressScreen::backAbortsOnlyThroughTheOverlay()
{
    auto model = std::make_shared<OperationModel>(&m_state);
    QVERIFY(m_pages->show(model, QStringLiteral("ProgressScreen")));
    // The choice list inside the overlay: index 0 is Cancel and 1 is Confirm.
    QQuickItem *dial = m_pages->find(QStringLiteral("overlayDial"));

    QVERIFY(m_pages->press(ButtonHandler::Back));
    // Waits for the slide-in to finish.
    QTRY_VERIFY(overlayIn());
    QCOMPARE(m_pages->text(QStringLiteral("overlayHint")), QStringLiteral("Stop the deaeration?"));
    QCOMPARE(dial->property("currentIndex").toInt(), 0); // on "Cancel"
    // Back again hides it; nothing is aborted.
    QVERIFY(m_pages->press(ButtonHandler::Back));
    QVERIFY(!m_pages->find(QStringLiteral("confirmOverlay"))->property("shown").toBool());
    // Closing the overlay with Back gives no notification.
    QCOMPARE(m_pages->notificationText(), QString());

    // "Cancel" hides it as well.
    QVERIFY(m_pages->press(ButtonHandler::Back));
    // Select on the preselected Cancel closes the overlay without an abort.
    QVERIFY(m_pages->press(ButtonHandler::Select));
    QVERIFY(!m_pages->find(QStringLiteral("confirmOverlay"))->property("shown").toBool());
    QCOMPARE(model->aborts, 0);

    // "Confirm" aborts, once; the overlay keeps its entry when shown again.
    QVERIFY(m_pages->press(ButtonHandler::Back));
    // Counts the click signals the button handler emits, one per dial move.
    QSignalSpy clicks(&m_pages->buttons(), &ButtonHandler::MakeClick);
    QVERIFY(m_pages->press(ButtonHandler::Down));
    QVERIFY(m_pages->press(ButtonHandler::Down)); // no wrap
    QCOMPARE(dial->property("currentIndex").toInt(), 1);
    // Only the first Down moved the dial, so there is one click. The second Down at the last entry
    // makes none.
    QCOMPARE(clicks.count(), 1);
    QVERIFY(m_pages->press(ButtonHandler::Select));
    QCOMPARE(model->aborts, 1);
    QVERIFY(!m_pages->find(QStringLiteral("confirmOverlay"))->property("shown").toBool());
    QCOMPARE(model->dismissals, 0);
    QVERIFY(m_pages->press(ButtonHandler::Back));
    QTRY_VERIFY(overlayIn());
    // The dial still sits on Confirm from the earlier opening.
    QCOMPARE(dial->property("currentIndex").toInt(), 1);
    // The menu button is not available, shown or not.
    QVERIFY(m_pages->press(ButtonHandler::Menu));
    QCOMPARE(m_pages->notificationText(), QStringLiteral("This action is not available now"));
    // Menu with the overlay shown gives the notification and no further abort.
    QCOMPARE(model->aborts, 1);
}

void TestProgressScreen::notAvailableWithoutAbortOrDismiss()
{
    auto model = std::make_shared<OperationModel>(&m_state);
    model->abortAllowed = false;
    QVERIFY(m_pages->show(model, QStringLiteral("ProgressScreen")));
    // Abort is off and dismiss is off by default, so all five buttons give the notification, each
    // checked after a cleared one.
    for (ButtonHandler::Button button :
         {ButtonHandler::Back, ButtonHandler::Select, ButtonHandler::Up, ButtonHandler::Down, ButtonHandler::Menu}) {
        clearNotification();
        QVERIFY(m_pages->press(button));
        QCOMPARE(m_pages->notificationText(), QStringLiteral("This action is not available now"));
    }
    QVERIFY(!m_pages->find(QStringLiteral("confirmOverlay"))->property("shown").toBool());
    QCOMPARE(model->aborts, 0);
    QCOMPARE(model->dismissals, 0);
    // No screen was pushed or popped.
    QCOMPARE(m_pages->navigation().screenCount(), 1);
}

void TestProgressScreen::dismissWhereAllowed()
{
    auto model = std::make_shared<OperationModel>(&m_state);
    model->dismissAllowed = true;
    QVERIFY(m_pages->show(model, QStringLiteral("ProgressScreen")));
    QVERIFY(m_pages->press(ButtonHandler::Select));
    QVERIFY(m_pages->press(ButtonHandler::Select, ButtonHandler::LongPress));
    // A short and a long Select each dismiss when dismiss is allowed, hence two.
    QCOMPARE(model->dismissals, 2);
    QCOMPARE(m_pages->notificationText(), QString());
}

void TestProgressScreen::landingStartsOnLongSelect()
{
    auto model = std::make_shared<LandingModel>();
    model->setHintText(QStringLiteral("Before the calibration"));
    model->setTaskDescription(QStringLiteral("The burner runs at full and low load."));
    model->setCheckList({QStringLiteral("Gas valve open"), QStringLiteral("Flue clear")});
    model->setLeadTimeInfo(QStringLiteral("About 10 minutes"));
    QVERIFY(m_pages->show(model, QStringLiteral("PreparationLandingScreen")));
    QCOMPARE(m_pages->text(QStringLiteral("taskDescription")), QStringLiteral("The burner runs at full and low load."));
    // Check-list rows are named row0, row1 and so on. Each text is a bullet and a space before the
    // item.
    QCOMPARE(m_pages->text(QStringLiteral("row1")), QStringLiteral("\u2022 Flue clear"));
    QCOMPARE(m_pages->text(QStringLiteral("leadTimeInfo")), QStringLiteral("About 10 minutes"));
    // Two items fit, so no scroll bar shows.
    QVERIFY(!m_pages->find(QStringLiteral("scrollBar"))->isVisible());

    QVERIFY(m_pages->press(ButtonHandler::Select));
    // A short Select does not start the task and gives the notification instead.
    QCOMPARE(m_pages->notificationText(), QStringLiteral("This action is not available now"));
    QCOMPARE(model->starts, 0);
    QVERIFY(m_pages->press(ButtonHandler::Select, ButtonHandler::LongPress));
    QCOMPARE(model->starts, 1);
    // The list fits: the dial is not available.
    for (ButtonHandler::Button button : {ButtonHandler::Up, ButtonHandler::Down, ButtonHandler::Menu}) {
        clearNotification();
        QVERIFY(m_pages->press(button));
        QCOMPARE(m_pages->notificationText(), QStringLiteral("This action is not available now"));
    }
    QVERIFY(m_pages->press(ButtonHandler::Back));
    // Back goes to the model's goBack.
    QCOMPARE(model->backs, 1);
}

void TestProgressScreen::landingScrollsOnlyALongList()
{
    auto model = std::make_shared<LandingModel>();
    QStringList checks;
    // Eight items overflow the list, which shows the scroll bar.
    for (int i = 1; i <= 8; ++i)
        checks << QStringLiteral("Check number %1").arg(i);
    model->setCheckList(checks);
    QVERIFY(m_pages->show(model, QStringLiteral("PreparationLandingScreen")));
    QVERIFY(m_pages->find(QStringLiteral("scrollBar"))->isVisible());
    QQuickItem *list = m_pages->find(QStringLiteral("checkList"));
    QSignalSpy clicks(&m_pages->buttons(), &ButtonHandler::MakeClick);
    QVERIFY(m_pages->press(ButtonHandler::Up)); // at the top already
    // No move at the top, so no click and no notification.
    QCOMPARE(clicks.count(), 0);
    QCOMPARE(m_pages->notificationText(), QString());
    QVERIFY(m_pages->press(ButtonHandler::Down));
    QCOMPARE(list->property("currentIndex").toInt(), 1);
    QCOMPARE(clicks.count(), 1);
    // Moving to row 1 scrolls the list down.
    QVERIFY(list->property("contentY").toReal() > 0);
    // Down to the end, where it stops.
    for (int i = 0; i < 12; ++i)
        QVERIFY(m_pages->press(ButtonHandler::Down));
    QVERIFY(list->property("atYEnd").toBool());
    const int stopped = clicks.count();
    // Fewer than 13 clicks after 13 Downs means the last Downs stopped without moving.
    QVERIFY(stopped < 13);
    QVERIFY(m_pages->press(ButtonHandler::Down));
    // Down at the end neither moves nor clicks, while Up moves again and clicks once.
    QCOMPARE(clicks.count(), stopped);
    QVERIFY(m_pages->press(ButtonHandler::Up));
    QCOMPARE(clicks.count(), stopped + 1);
    // Presses that cannot move give no notification on a list long enough to scroll.
    QCOMPARE(m_pages->notificationText(), QString());
}

void TestProgressScreen::waitScreenTurnsItsSpinner()
{
    QVERIFY(m_pages->show(std::make_shared<DeairationWaitDataModel>(nullptr), QStringLiteral("WaitScreen")));
    // The wait text comes from its translation id.
    QCOMPARE(m_pages->text(QStringLiteral("waitText")), qtTrId("WAIT_SCREEN_WAIT_TEXT"));
    QVERIFY(!m_pages->text(QStringLiteral("waitText")).isEmpty());
    QQuickItem *spinner = m_pages->find(QStringLiteral("spinner"));
    QVERIFY(spinner);
    QCOMPARE(spinner->width(), 36.0);
    QCOMPARE(spinner->height(), 36.0);
    QObject *animation = m_pages->page()->findChild<QObject *>(QStringLiteral("spinnerAnimation"));
    QVERIFY(animation);
    // One turn of the animation takes 1500 ms, and it runs as soon as the screen shows.
    QCOMPARE(animation->property("duration").toInt(), 1500);
    QVERIFY(animation->property("running").toBool());
    // The dot moves round.
    QQuickItem *turn = m_pages->find(QStringLiteral("spinnerTurn"));
    const qreal before = turn->rotation();
    // Polls until the rotation differs from the first reading, so the item really turns.
    QTRY_VERIFY(turn->rotation() != before);
}

TAVRINO_TEST_MAIN(TestProgressScreen)
#include "tst_progressscreen.moc"
