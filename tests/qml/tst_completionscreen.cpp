/*
 * Shows the completion page over a subclass of the gas-calibration premature-end model that does
 * nothing on entry and only counts Select and long Select presses. The test checks the texts the
 * page binds, the size and centring of the result row and badge, and that every other button is
 * turned away with the root's notice. The fixture is built once for the case and cleared after
 * each test.
 */
#include "pagefixture.h"
#include "service/gascalibrationprematurelyendeddatamodel.h"
#include "testmain.h"

#include <QQuickItem>
#include <QtTest>

namespace {

// A completion step with the texts the test sets; counts the presses it is
// given.
class CompletionModel : public GasCalibrationPrematurelyEndedDataModel
{
    Q_OBJECT
public:
    CompletionModel()
        : GasCalibrationPrematurelyEndedDataModel(nullptr)
    {}
    // Left empty so the base entry step does nothing while the page is shown; the test sets every
    // text itself.
    void onEntry() override {}
    void handleSelectPress() override { ++selects; }
    void handleLongSelectPress() override { ++longSelects; }
    // Read by the tests to see which handler each press reached.
    int selects = 0;
    int longSelects = 0;
};

} // namespace

// "CompletionScreen" on the real entry screen, pressed through the button
// handler.
class TestCompletionScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void showsTheResultAndConfirmsOnSelect();
    void emptyHintTakesNoRoom();

private:
    QString notification() const;

    std::unique_ptr<PageFixture> m_pages;
};

void TestCompletionScreen::initTestCase()
{
    m_pages = std::make_unique<PageFixture>();
}

void TestCompletionScreen::cleanupTestCase()
{
    m_pages.reset();
}

void TestCompletionScreen::cleanup()
{
    m_pages->clear();
}

QString TestCompletionScreen::notification() const
{
    QQuickItem *box = m_pages->findInRoot(QStringLiteral("generalNotification"));
    // Empty when the box is absent or hidden, so a text left in a hidden box never counts as
    // shown.
    return box && box->isVisible() ? box->property("text").toString() : QString();
}

void TestCompletionScreen::showsTheResultAndConfirmsOnSelect()
{
    auto model = std::make_shared<CompletionModel>();
    model->setHintText(QStringLiteral("Press \u2713 to confirm"));
    model->setCompletionText(QStringLiteral("Burner calibrated"));
    QVERIFY(m_pages->show(model, QStringLiteral("CompletionScreen")));
    QCOMPARE(m_pages->text(QStringLiteral("hintText")), QStringLiteral("Press \u2713 to confirm"));
    QCOMPARE(m_pages->text(QStringLiteral("completionText")), QStringLiteral("Burner calibrated"));
    QQuickItem *row = m_pages->find(QStringLiteral("completionRow"));
    QQuickItem *badge = m_pages->find(QStringLiteral("completionBadge"));
    QVERIFY(row && badge);
    QCOMPARE(row->height(), 60.0);
    QCOMPARE(badge->width(), 60.0);
    // Centred on the page (to the pixel).
    QVERIFY(qAbs(row->y() + row->height() / 2 - m_pages->page()->height() / 2) <= 1.0);
    QVERIFY(qAbs(row->x() + row->width() / 2 - m_pages->page()->width() / 2) <= 1.0);
    // Changing the text after the page is shown must reach the page, so the label follows the
    // model rather than holding the first value.
    model->setCompletionText(QStringLiteral("Calibration not completed"));
    QCOMPARE(m_pages->text(QStringLiteral("completionText")), QStringLiteral("Calibration not completed"));

    QVERIFY(m_pages->press(ButtonHandler::Select));
    QCOMPARE(model->selects, 1);
    // A long Select reaches only handleLongSelectPress; selects stays at 1.
    QVERIFY(m_pages->press(ButtonHandler::Select, ButtonHandler::LongPress));
    QCOMPARE(model->longSelects, 1);
    QCOMPARE(model->selects, 1);
    for (ButtonHandler::Button button : {ButtonHandler::Up, ButtonHandler::Down, ButtonHandler::Back,
                                         ButtonHandler::Menu}) {
        // Cleared before each press, so the notice checked belongs to this button and is not left
        // over from the previous one.
        QVERIFY(QMetaObject::invokeMethod(m_pages->root(), "clearNotification"));
        QVERIFY(m_pages->press(button));
        QCOMPARE(notification(), QStringLiteral("This action is not available now"));
    }
    // None of the refused buttons reached the model's Select handler.
    QCOMPARE(model->selects, 1);
}

void TestCompletionScreen::emptyHintTakesNoRoom()
{
    auto model = std::make_shared<CompletionModel>();
    model->setCompletionText(QStringLiteral("Burner calibrated"));
    QVERIFY(m_pages->show(model, QStringLiteral("CompletionScreen")));
    QQuickItem *hint = m_pages->find(QStringLiteral("hintBox"));
    QVERIFY(hint);
    // With no hint text set, the box is hidden and shrinks to zero height instead of keeping its
    // space.
    QVERIFY(!hint->isVisible());
    QCOMPARE(hint->height(), 0.0);
}

TAVRINO_TEST_MAIN(TestCompletionScreen)
#include "tst_completionscreen.moc"
