/*
 * Tests Screen, which joins a shared DataModel with the name of a QML page and passes lifecycle
 * hooks and navigation questions on to that model. RefusingModel refuses every navigation request
 * and records its priority, so the tests can see that the request reached it. The slots cover
 * shared ownership through the factory, hook-driven model states, the logged error and fallback
 * answers when there is no model, comparison of screens by model type, and destruction that runs
 * no hook.
 */
#include "app/datamodel.h"
#include "app/navigationrequest.h"
#include "app/screen.h"
#include "foundation/makeunique.h"
#include "logcapture.h"
#include "testmain.h"

#include <QtTest>

namespace {

class RefusingModel : public DataModel
{
    Q_OBJECT
public:
    RefusingModel() : DataModel(QStringLiteral("Refusing"), QString()) {}
    // Returning false makes any passing-through of a request visible as a refusal, and
    // lastPriority shows which request arrived.
    bool confirmNavigationRequest(const NavigationRequest &request) override
    {
        lastPriority = request.priority;
        return false;
    }
    int lastPriority = 0;
};

} // namespace

class TestScreen : public QObject
{
    Q_OBJECT

private slots:
    void factorySharesTheModel();
    void hooksReachTheModel();
    void withoutModel_data();
    void withoutModel();
    void sameKind();
    void destroyingRunsNoHook();
};

void TestScreen::factorySharesTheModel()
{
    auto model = std::make_shared<RefusingModel>();
    std::unique_ptr<Screen> screen = tavrino::make_unique<Screen>(model, QStringLiteral("ListViewMenu"));
    QCOMPARE(screen->qmlName(), QStringLiteral("ListViewMenu"));
    QCOMPARE(screen->dataModel().get(), model.get());
    // A count of 2 means the local pointer plus the copy the screen holds.
    QCOMPARE(model.use_count(), 2L);
    QVERIFY(!screen->isMainMenu());
    screen->setMainMenu(true);
    QVERIFY(screen->isMainMenu());
}

void TestScreen::hooksReachTheModel()
{
    auto model = std::make_shared<RefusingModel>();
    Screen screen(model, QStringLiteral("ListViewMenu"));
    // Each hook moves the model to a state: entry and both re-entries to Active, exit to Exited,
    // finish to Finished.
    screen.onEntry();
    QCOMPARE(model->state(), DataModelState::Active);
    screen.onExit();
    QCOMPARE(model->state(), DataModelState::Exited);
    screen.onConfirmReEntry();
    QCOMPARE(model->state(), DataModelState::Active);
    screen.onFinish();
    QCOMPARE(model->state(), DataModelState::Finished);
    screen.onBackReEntry();
    QCOMPARE(model->state(), DataModelState::Active);

    // Screen returns the model's refusal, and the recorded 7 proves that the same request reached
    // the model.
    QVERIFY(!screen.confirmNavigationRequest(NavigationRequest(7, nullptr)));
    QCOMPARE(model->lastPriority, 7);
    QVERIFY(!screen.isInSequence());
    // isInSequence follows the model's flag when it changes after the screen was built.
    model->setInSequence(true);
    QVERIFY(screen.isInSequence());
}

void TestScreen::withoutModel_data()
{
    QTest::addColumn<QString>("hook");
    QTest::addColumn<QString>("message");
    QTest::newRow("onEntry") << "onEntry" << "Screen::onEntry tries to access DataModel NULL ptr";
    // Both re-entry hooks log the same onReEntry text, so only the function named in the location
    // tells them apart.
    QTest::newRow("onBackReEntry") << "onBackReEntry" << "Screen::onReEntry tries to access DataModel NULL ptr";
    QTest::newRow("onConfirmReEntry") << "onConfirmReEntry" << "Screen::onReEntry tries to access DataModel NULL ptr";
    QTest::newRow("onExit") << "onExit" << "Screen::onExit tries to access DataModel NULL ptr";
    QTest::newRow("onFinish") << "onFinish" << "Screen::onFinish tries to access DataModel NULL ptr";
    QTest::newRow("publishProperties") << "publishProperties"
                                       << "Screen::publishProperties tries to access DataModel NULL ptr";
}

void TestScreen::withoutModel()
{
    QFETCH(QString, hook);
    QFETCH(QString, message);
    Screen screen(nullptr, QStringLiteral("MainScreen"));
    // The capture starts after the screen is built, so only the hook's output is examined.
    LogCapture log;
    if (hook == QLatin1String("onEntry"))
        screen.onEntry();
    else if (hook == QLatin1String("onBackReEntry"))
        screen.onBackReEntry();
    else if (hook == QLatin1String("onConfirmReEntry"))
        screen.onConfirmReEntry();
    else if (hook == QLatin1String("onExit"))
        screen.onExit();
    else if (hook == QLatin1String("onFinish"))
        screen.onFinish();
    else
        screen.publishProperties();
    const QStringList lines = log.linesContaining(message);
    // Exactly one line: each hook logs its error once.
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines.at(0).contains(QStringLiteral("ERROR")));
    // The location names the operation that was called.
    QVERIFY2(lines.at(0).contains(QStringLiteral("screen.cpp:")), qPrintable(lines.at(0)));
    // The function name followed by "()", for example "onExit()", must appear in the line.
    QVERIFY2(lines.at(0).contains(hook + QStringLiteral("()")), qPrintable(lines.at(0)));

    // Without a model every navigation request is allowed and the screen is never in a sequence.
    QVERIFY(screen.confirmNavigationRequest(NavigationRequest(1, nullptr)));
    QVERIFY(!screen.isInSequence());
}

void TestScreen::sameKind()
{
    Screen first(std::make_shared<RefusingModel>(), QStringLiteral("A"));
    Screen second(std::make_shared<RefusingModel>(), QStringLiteral("B"));
    Screen other(std::make_shared<DataModel>(QString(), QString()), QStringLiteral("A"));
    Screen empty(nullptr, QStringLiteral("A"));
    // Screens count as the same kind when their models have the same dynamic type; the page names
    // A and B play no part.
    QVERIFY(first.isSameAs(&second));
    QVERIFY(!first.isSameAs(&other));
    QVERIFY(!first.isSameAs(nullptr));
    // A null model on either side, or a null screen, always compares as different, even a screen
    // compared with itself.
    QVERIFY(!first.isSameAs(&empty));
    QVERIFY(!empty.isSameAs(&first));
    QVERIFY(!empty.isSameAs(&empty));
}

void TestScreen::destroyingRunsNoHook()
{
    auto model = std::make_shared<RefusingModel>();
    {
        Screen screen(model, QStringLiteral("A"));
        screen.onEntry();
    }
    // The state is still Active: destroying the screen ran neither onExit nor onFinish.
    QCOMPARE(model->state(), DataModelState::Active);
}

TAVRINO_TEST_MAIN(TestScreen)
#include "tst_screen.moc"
