/*
 * Tests GenericSequenceMenuDataModel, which walks the items of a MenuDescription one at a time.
 * TwoSteps builds two CallbackRepresentation items whose callbacks append their step name to a
 * list owned by the caller, so a test can see which step opened and in what order. A confirm
 * re-entry moves to the next step, a back re-entry moves to the one before, and going past either
 * end leaves the sequence. A model with no description leaves at once as if confirmed.
 */
#include "app/callbackrepresentation.h"
#include "app/menudescription.h"
#include "app/navigationmanager.h"
#include "app/screen.h"
#include "foundation/makeunique.h"
#include "service/genericsequencemenudatamodel.h"
#include "navigationprobe.h"
#include "reentryrecorder.h"
#include "testmain.h"

#include <QtTest>

namespace {

// Two steps that note when they are opened.
class TwoSteps : public MenuDescription
{
    Q_OBJECT
public:
    // opened is not owned and must outlive every item built from this description.
    explicit TwoSteps(QStringList *opened)
        : m_opened(opened)
    {
        setName(QStringLiteral("TwoSteps"));
        setScreenName(QStringLiteral("ListViewMenu"));
    }
    QString title() const override { return QStringLiteral("Steps"); }
    QString description() const override { return QString(); }
    QList<QObject *> createMenuItems() override
    {
        QList<QObject *> items;
        for (const QString &step : {QStringLiteral("first"), QStringLiteral("second")}) {
            auto *item = new CallbackRepresentation;
            QStringList *opened = m_opened;
            // The list pointer and the step name are captured by value, so each item records its
            // own name without touching the description.
            item->setCallback([opened, step] { opened->append(step); });
            items.append(item);
        }
        return items;
    }

private:
    QStringList *m_opened;
};

} // namespace

class TestGenericSequenceMenuDataModel : public QObject
{
    Q_OBJECT

private slots:
    void walksItsSteps();
    void leavesPastEitherEnd_data();
    void leavesPastEitherEnd();
    void withoutStepsLeavesConfirmed();
};

void TestGenericSequenceMenuDataModel::walksItsSteps()
{
    QStringList opened;
    TwoSteps steps(&opened);
    auto model = std::make_shared<GenericSequenceMenuDataModel>(&steps);
    // The items exist as soon as the model is constructed, before any onEntry.
    QCOMPARE(model->menuItems().size(), 2); // built at once

    model->onEntry();
    // Steps open on a later turn, hence QTRY_COMPARE.
    QTRY_COMPARE(opened, QStringList {QStringLiteral("first")});
    model->onConfirmReEntry();
    QTRY_COMPARE(opened, (QStringList {QStringLiteral("first"), QStringLiteral("second")}));
    model->onBackReEntry();
    // Back from the second step reopens the first, giving a third entry.
    QTRY_COMPARE(opened.size(), 3);
    QCOMPARE(opened.last(), QStringLiteral("first"));
    QCOMPARE(model->currentIndex(), 0);

    // The menu button does nothing inside a sequence.
    NavigationProbe probe;
    // goToMenu is expected to open no screen at all.
    model->goToMenu();
    QVERIFY(probe.opened.isEmpty());
}

void TestGenericSequenceMenuDataModel::leavesPastEitherEnd_data()
{
    QTest::addColumn<bool>("forward");
    QTest::newRow("past the last step") << true;
    QTest::newRow("before the first step") << false;
}

void TestGenericSequenceMenuDataModel::leavesPastEitherEnd()
{
    QFETCH(bool, forward);

    QStringList opened;
    TwoSteps steps(&opened);
    NavigationProbe probe;
    auto model = std::make_shared<GenericSequenceMenuDataModel>(&steps);
    // Showing the screen enters the model, which opens the first step.
    NavigationManager::instance().showScreen(std::make_unique<Screen>(model, QStringLiteral("BackgroundOnlyScreen")),
                                             NavigationRequest(10, nullptr));
    QTRY_COMPARE(opened.size(), 1);
    QCOMPARE(probe.topModel(), std::shared_ptr<DataModel>(model));

    // Sets the boundary step, so the following re-entry goes past the end in the chosen direction.
    model->setCurrentIndex(forward ? 1 : 0);
    if (forward)
        model->onConfirmReEntry();
    else
        model->onBackReEntry();
    // The sequence leaves on the next turn; no step opens.
    QCOMPARE(probe.topModel(), std::shared_ptr<DataModel>(model));
    QTRY_VERIFY(!probe.topModel());
    QCOMPARE(opened.size(), 1);
}

void TestGenericSequenceMenuDataModel::withoutStepsLeavesConfirmed()
{
    NavigationProbe probe;
    NavigationManager &navigation = NavigationManager::instance();
    auto below = std::make_shared<ReEntryRecorder>();
    navigation.showScreen(tavrino::make_unique<Screen>(below, QStringLiteral("BelowScreen")),
                          NavigationRequest(10, nullptr));
    // nullptr description: there are no steps to walk.
    auto model = std::make_shared<GenericSequenceMenuDataModel>(nullptr);
    navigation.showScreen(tavrino::make_unique<Screen>(model, QStringLiteral("BackgroundOnlyScreen")),
                          NavigationRequest(10, nullptr));
    // The screen below is re-entered through confirm and becomes the top again.
    QTRY_COMPARE(below->reEntries, QStringList{"confirm"});
    QCOMPARE(probe.topModel(), std::shared_ptr<DataModel>(below));
}

TAVRINO_TEST_MAIN(TestGenericSequenceMenuDataModel)
#include "tst_genericsequencemenudatamodel.moc"
