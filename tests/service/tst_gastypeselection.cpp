/*
 * Tests the two-step gas type wizard that SystemSettingsGasSelectionDescription builds: a list
 * step over a scratch pad, and a confirmation step that writes the appliance's datapoint. init
 * wires a fake bus bench, a fake function unit and installation answers whose lookup yields that
 * unit only for a matching type. Each test then either builds the steps directly through steps(),
 * selection() and confirmation(), or opens them through NavigationManager with showWizard() or
 * showConfirmation(). Those helpers put a ReEntryRecorder screen underneath so a test can see
 * whether the wizard returned by confirm or by back. gasTypeWrites() counts the bus writes that
 * hit the gas type index.
 */
#include "app/defaultmenuitemrepresentation.h"
#include "app/navigationmanager.h"
#include "app/screen.h"
#include "appliance/errorpriorityevent.h"
#include "benchaddress.h"
#include "editors/editorscreenmodels.h"
#include "editors/gastypeselectiondatamodel.h"
#include "foundation/hmieventaggregator.h"
#include "foundation/makeunique.h"
#include "menus/systemsettingsgasselectiondescription.h"
#include "service/confirmgastypedatamodel.h"
#include "service/servicescreenmodels.h"
#include "service/wizardsequencemenudatamodel.h"
#include "system/errorentry.h"
#include "system/installationanswers.h"
#include "datapointbench.h"
#include "logcapture.h"
#include "fakefunctionunit.h"
#include "navigationprobe.h"
#include "reentryrecorder.h"
#include "samplemenus.h"
#include "testmain.h"

#include <QtTest>

namespace {

// Datapoint index of the gas type: setDevice writes a one-byte value here, and gasTypeWrites
// counts writes whose address index matches it.
constexpr uint16_t GasType = 0x222C;
// The tests expect a device byte of 1 to show G20 as the current entry, and a choice of G25 to be
// written as the byte 2.
const QString G20 = QStringLiteral("Natural gas G20");
const QString G25 = QStringLiteral("Natural gas G25");

} // namespace

// Choosing the gas type: a list over a scratch pad, then a confirmation
// that alone writes the appliance's datapoint.
class TestGasTypeSelection : public QObject
{
    Q_OBJECT

    // Function group 0x1020, variant 0, subtype 5.
    static constexpr uint32_t GasCalibrationType = 0x05001020;

private slots:
    void initTestCase();
    void cleanupTestCase();
    // QtTest runs init before every test function and cleanup after it, so each test gets a fresh
    // bench, unit and description.
    void init();
    void cleanup();

    void noStepsWithoutTheUnitOrItsDatapoint_data();
    void noStepsWithoutTheUnitOrItsDatapoint();
    void aChoiceMovesTheRelevanceToTheConfirmation();
    void confirmingWritesOnceAndLeaves();
    void backFromTheConfirmationDropsTheChoice();
    void aFailedWriteKeepsTheChoicePending();
    void noGasTypeIsRefusedByTheConfirmation();
    void theGasTypeErrorHoldsTheConfirmation();
    void laterBuildsKeepTheScratchPad();

private:
    // Appends a new batch from createMenuItems to m_steps and returns all of m_steps, so cleanup
    // deletes every item that was built.
    QList<QObject *> steps();
    // Returns the model of step 0, or nullptr when the list is empty or the item or its model has
    // another type.
    GasTypeSelectionDataModel *selection(const QList<QObject *> &steps) const;
    ConfirmGasTypeDataModel *confirmation(const QList<QObject *> &steps) const;
    // Puts a one-byte current gas type at subindex 0 on the fake bus; 0 is read as no gas type,
    // which is why a fresh test expects the list to be due.
    void setDevice(uint8_t value) { m_bench.bus.setValue(Line, NodeId, GasType, 0, QByteArray(1, char(value))); }
    // Counts the recorded bus writes to GasType at any subindex; 0 means nothing reached the
    // appliance.
    int gasTypeWrites() const;
    // The wizard step over the description, on top of a screen that notes
    // how it is returned to.
    std::shared_ptr<WizardSequenceMenuDataModel> showWizard();
    // Page name under which the probe last saw the current top model opened, or an empty string if
    // that model was never opened while the probe existed.
    QString topPage(const NavigationProbe &probe) const;
    // The confirmation step alone, over a screen that notes how it is
    // returned to.
    void showConfirmation(const QList<QObject *> &steps);

    SampleMenus m_menus;
    DataPointBench m_bench{Line, NodeId, QStringLiteral("Boiler - 1A")};
    // The unit that the installation lookup returns; tests change its functionGroupType or
    // missingIndexes before calling steps(), because the lookup happens while the items are built.
    std::unique_ptr<FakeFunctionUnit> m_unit;
    std::unique_ptr<SystemSettingsGasSelectionDescription> m_description;
    // Model of the screen underneath; its reEntries shows how that screen was returned to,
    // "confirm" or "back".
    std::shared_ptr<ReEntryRecorder> m_below;
    // Owns every item handed out by steps(); cleanup deletes them with qDeleteAll.
    QList<QObject *> m_steps;
};

void TestGasTypeSelection::initTestCase()
{
    // The menus must be set up once before any screen models are registered or shown.
    QVERIFY(m_menus.setUp());
    registerEditorScreenModels();
    registerServiceScreenModels();
}

void TestGasTypeSelection::cleanupTestCase()
{
    // Restores default answers so that no lookup keeps the lambda that captures this test object
    // after the run.
    setInstallationAnswers(InstallationAnswers());
    m_menus.tearDown();
}

void TestGasTypeSelection::init()
{
    m_bench.setUp();
    // Clears the appliance's gas type before the unit exists, so every test starts with nothing
    // chosen on the device.
    setDevice(0);
    m_unit = std::make_unique<FakeFunctionUnit>(&m_bench.node, &m_bench.handler, QStringLiteral("Burner"));
    m_unit->functionGroupType = GasCalibrationType;
    InstallationAnswers answers;
    // Splits a function group type the way the class constant packs it: for 0x05001020, id 0x1020
    // from the low 16 bits, variant 0 from bits 16 to 23, subtype 5 from the top byte.
    answers.functionUnitByType = [this](uint16_t id, int variant, int subtype) -> IFunctionUnit * {
        // The m_unit check keeps the lookup returning nullptr once cleanup has reset the unit.
        const bool matches = m_unit && id == (m_unit->functionGroupType & 0xFFFF)
                             && variant == int((m_unit->functionGroupType >> 16) & 0xFF)
                             && subtype == int(m_unit->functionGroupType >> 24);
        return matches ? m_unit.get() : nullptr;
    };
    setInstallationAnswers(answers);
    // Built after the answers are installed, so the description's item creation sees the fake
    // unit.
    m_description = std::make_unique<SystemSettingsGasSelectionDescription>();
}

void TestGasTypeSelection::cleanup()
{
    // Screens go first so the shared models they hold are released before the steps and
    // description they may point into.
    NavigationManager::instance().clearScreens();
    // Deletes objects queued with deleteLater by navigation before the items and unit are
    // destroyed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    qDeleteAll(m_steps);
    m_steps.clear();
    m_below.reset();
    m_description.reset();
    m_unit.reset();
    // Drops aggregator state, such as the error event posted in
    // theGasTypeErrorHoldsTheConfirmation, so it cannot reach the next test.
    HMIEventAggregator::resetForTesting();
    // The bench goes last because the unit and the steps were built over its node and handler.
    m_bench.tearDown();
}

QList<QObject *> TestGasTypeSelection::steps()
{
    m_steps += m_description->createMenuItems();
    return m_steps;
}

GasTypeSelectionDataModel *TestGasTypeSelection::selection(const QList<QObject *> &steps) const
{
    // steps.value(0) yields nullptr past the end, and qobject_cast of nullptr is nullptr, so an
    // empty list gives nullptr rather than a crash.
    auto *step = qobject_cast<DefaultMenuItemRepresentation *>(steps.value(0));
    return step ? dynamic_cast<GasTypeSelectionDataModel *>(step->dataModel().get()) : nullptr;
}

ConfirmGasTypeDataModel *TestGasTypeSelection::confirmation(const QList<QObject *> &steps) const
{
    // Same as selection but for the second item; a list with fewer than two items gives nullptr.
    auto *step = qobject_cast<DefaultMenuItemRepresentation *>(steps.value(1));
    return step ? dynamic_cast<ConfirmGasTypeDataModel *>(step->dataModel().get()) : nullptr;
}

int TestGasTypeSelection::gasTypeWrites() const
{
    int writes = 0;
    for (const FakeBusQuery::Write &write : m_bench.bus.writes)
        writes += write.address.index == GasType ? 1 : 0;
    return writes;
}

std::shared_ptr<WizardSequenceMenuDataModel> TestGasTypeSelection::showWizard()
{
    // A fresh recorder per call, so reEntries only holds what happened in the current test.
    m_below = std::make_shared<ReEntryRecorder>();
    NavigationManager &navigation = NavigationManager::instance();
    navigation.showScreen(tavrino::make_unique<Screen>(m_below, QStringLiteral("BelowScreen")),
                          NavigationRequest(10, nullptr));
    // The wizard keeps a raw pointer to the description; cleanup clears the screens before it
    // resets m_description.
    auto wizard = std::make_shared<WizardSequenceMenuDataModel>(m_description.get());
    navigation.showScreen(tavrino::make_unique<Screen>(wizard, QStringLiteral("BackgroundOnlyScreen")),
                          NavigationRequest(10, nullptr));
    return wizard;
}

QString TestGasTypeSelection::topPage(const NavigationProbe &probe) const
{
    const std::shared_ptr<DataModel> top = probe.topModel();
    // Walks newest first, so a model opened more than once reports its latest page.
    for (auto it = probe.opened.crbegin(); it != probe.opened.crend(); ++it) {
        if (it->model == top.get())
            return it->page;
    }
    return QString();
}

void TestGasTypeSelection::showConfirmation(const QList<QObject *> &steps)
{
    m_below = std::make_shared<ReEntryRecorder>();
    NavigationManager &navigation = NavigationManager::instance();
    navigation.showScreen(tavrino::make_unique<Screen>(m_below, QStringLiteral("BelowScreen")),
                          NavigationRequest(10, nullptr));
    // Opens step 1's model directly, skipping the list; static_cast assumes steps holds at least
    // two items and that item 1 is a DefaultMenuItemRepresentation.
    navigation.showScreen(
        tavrino::make_unique<Screen>(static_cast<DefaultMenuItemRepresentation *>(steps.at(1))->dataModel(),
                                     QStringLiteral("ConfirmScreen")),
        NavigationRequest(10, nullptr));
}

void TestGasTypeSelection::noStepsWithoutTheUnitOrItsDatapoint_data()
{
    QTest::addColumn<uint32_t>("type");
    QTest::addColumn<bool>("withDatapoint");
    // The top byte 0x01 gives subtype 1 instead of 5, so the lookup returns nullptr and no unit is
    // found.
    QTest::newRow("no gas calibration unit") << uint32_t(0x01001020) << true;
    // The unit is found, but missingIndexes hides the GasType datapoint from it.
    QTest::newRow("unit without the gas type") << GasCalibrationType << false;
}

void TestGasTypeSelection::noStepsWithoutTheUnitOrItsDatapoint()
{
    QFETCH(uint32_t, type);
    QFETCH(bool, withDatapoint);
    // Set before steps() because the unit lookup runs inside createMenuItems.
    m_unit->functionGroupType = type;
    if (!withDatapoint)
        m_unit->missingIndexes.insert(GasType);
    QVERIFY(steps().isEmpty());
    // The wizard's step then has nothing to do.
    QCOMPARE(WizardSequenceMenuDataModel(m_description.get()).getWizardRelevanceLevel(), 0);
}

void TestGasTypeSelection::aChoiceMovesTheRelevanceToTheConfirmation()
{
    const QList<QObject *> rows = steps();
    QCOMPARE(classesOf(rows), (QStringList{"WizardItemRepresentation", "WizardItemRepresentation"}));
    QCOMPARE(static_cast<DefaultMenuItemRepresentation *>(rows.at(0))->screenName(),
             QStringLiteral("EnumParameterScreen"));
    QCOMPARE(static_cast<DefaultMenuItemRepresentation *>(rows.at(1))->screenName(), QStringLiteral("ConfirmScreen"));
    GasTypeSelectionDataModel *list = selection(rows);
    ConfirmGasTypeDataModel *confirm = confirmation(rows);
    QVERIFY(list && confirm);
    // The scratch pad belongs to the node, not to the unit.
    QCOMPARE(confirm->title(), QStringLiteral("Boiler - 1A: Gas type"));

    // The appliance has no gas type: the list is due.
    QCOMPARE(list->getWizardRelevanceLevel(), 2);
    QCOMPARE(confirm->getWizardRelevanceLevel(), 0);

    // onEntry loads the list's values and current index from the device before anything is chosen.
    list->onEntry();
    QVERIFY(list->valueList().contains(G25));
    // The QVERIFY above guards against indexOf returning -1 here.
    list->setSelectedIndex(int(list->valueList().indexOf(G25)));
    QCOMPARE(list->getWizardRelevanceLevel(), 0);
    QCOMPARE(confirm->getWizardRelevanceLevel(), 2);
    // A choice only fills the scratch pad; the appliance is untouched until the confirmation.
    QCOMPARE(gasTypeWrites(), 0);

    // A gas type on the appliance leaves nothing to do.
    setDevice(1);
    // onEntry reads the device again and now starts on G20.
    list->onEntry();
    QCOMPARE(list->valueList().at(list->currentIndex()), G20);
    QCOMPARE(list->getWizardRelevanceLevel(), 0);
    QCOMPARE(confirm->getWizardRelevanceLevel(), 0);
}

void TestGasTypeSelection::confirmingWritesOnceAndLeaves()
{
    NavigationProbe probe;
    NavigationManager &navigation = NavigationManager::instance();
    std::shared_ptr<WizardSequenceMenuDataModel> wizard = showWizard();
    // QTRY_COMPARE waits because the wizard opens its first step on a later turn of the event
    // loop.
    QTRY_COMPARE(topPage(probe), QStringLiteral("EnumParameterScreen"));
    auto *list = dynamic_cast<GasTypeSelectionDataModel *>(probe.topModel().get());
    QVERIFY(list);
    list->setSelectedIndex(int(list->valueList().indexOf(G25)));
    // confirmAndExit leaves the list, and the wizard moves on to the confirmation, which is now
    // the relevant step.
    navigation.confirmAndExit();
    QTRY_COMPARE(topPage(probe), QStringLiteral("ConfirmScreen"));
    auto *confirm = dynamic_cast<ConfirmGasTypeDataModel *>(probe.topModel().get());
    QVERIFY(confirm);
    QCOMPARE(confirm->description(), QStringLiteral("Set the appliance to this gas type?<br><strong>") + G25
                                         + QStringLiteral("</strong>"));
    QCOMPARE(gasTypeWrites(), 0);

    // This is the one call that writes; the expected byte 2 is the G25 choice made above.
    confirm->onBaseConfirmed();
    QCOMPARE(gasTypeWrites(), 1);
    QCOMPARE(m_bench.bus.value(Line, NodeId, GasType, 0), QByteArray(1, '\2'));
    // The notification text is checked as the probe formats it.
    QVERIFY(probe.notifications().contains(QStringLiteral("0 The gas type is saved 5000")));
    // Nothing left to do: the wizard step ends, back to the screen below.
    QTRY_COMPARE(m_below->reEntries, QStringList{"confirm"});
    QCOMPARE(gasTypeWrites(), 1);
    QCOMPARE(wizard->getWizardRelevanceLevel(), 0);
}

void TestGasTypeSelection::backFromTheConfirmationDropsTheChoice()
{
    NavigationProbe probe;
    NavigationManager &navigation = NavigationManager::instance();
    showWizard();
    QTRY_COMPARE(topPage(probe), QStringLiteral("EnumParameterScreen"));
    auto *list = dynamic_cast<GasTypeSelectionDataModel *>(probe.topModel().get());
    QVERIFY(list);
    list->setSelectedIndex(int(list->valueList().indexOf(G25)));
    navigation.confirmAndExit();
    QTRY_COMPARE(topPage(probe), QStringLiteral("ConfirmScreen"));

    // Meanwhile the appliance got a gas type of its own.
    setDevice(1);
    navigation.goBack();
    QTRY_COMPARE(topPage(probe), QStringLiteral("EnumParameterScreen"));
    // Back returns to the same list model, not a fresh one.
    QCOMPARE(probe.topModel().get(), list);
    QCOMPARE(list->valueList().at(list->currentIndex()), G20);
    QCOMPARE(list->getWizardRelevanceLevel(), 0);
    QCOMPARE(gasTypeWrites(), 0);
}

void TestGasTypeSelection::aFailedWriteKeepsTheChoicePending()
{
    const QList<QObject *> rows = steps();
    GasTypeSelectionDataModel *list = selection(rows);
    ConfirmGasTypeDataModel *confirm = confirmation(rows);
    NavigationProbe probe;
    list->onEntry();
    list->setSelectedIndex(int(list->valueList().indexOf(G25)));
    showConfirmation(rows);
    // From here on the fake bus refuses writes to this address.
    m_bench.bus.failWritesOf(Line, NodeId, GasType, 0);
    {
        // The capture is scoped so it only sees the lines logged by this single confirm.
        LogCapture log;
        confirm->onBaseConfirmed();
        const QStringList lines = log.linesContaining(QStringLiteral("Gas type 2 not written"));
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines.first().contains(QStringLiteral("ERROR")));
    }
    QCOMPARE(probe.notifications(), QStringList{"2 The gas type could not be saved 5000"});
    // The confirmation stays due, and the bus value stays 0, because the write failed.
    QCOMPARE(confirm->getWizardRelevanceLevel(), 2);
    QCOMPARE(m_bench.bus.value(Line, NodeId, GasType, 0), QByteArray(1, '\0'));
    // The confirmation stays for another try.
    QCoreApplication::processEvents();
    confirm->updateModelContent();
    QCoreApplication::processEvents();
    QCOMPARE(probe.topModel().get(), confirm);

    // The false argument stops the failure, so the retry below succeeds.
    m_bench.bus.failWritesOf(Line, NodeId, GasType, 0, false);
    confirm->onBaseConfirmed();
    QCOMPARE(m_bench.bus.value(Line, NodeId, GasType, 0), QByteArray(1, '\2'));
    QCOMPARE(confirm->getWizardRelevanceLevel(), 0);
    QTRY_COMPARE(m_below->reEntries, QStringList{"confirm"});
}

void TestGasTypeSelection::noGasTypeIsRefusedByTheConfirmation()
{
    const QList<QObject *> rows = steps();
    GasTypeSelectionDataModel *list = selection(rows);
    list->onEntry();
    // Chooses the list's explicit empty entry, which the confirmation must reject.
    list->setSelectedIndex(int(list->valueList().indexOf(QStringLiteral("Not selected"))));

    NavigationProbe probe;
    // Opening the confirmation alone is enough: it notifies and goes back without waiting for a
    // confirm.
    showConfirmation(rows);
    QCOMPARE(probe.notifications(), QStringList{"2 Choose a gas type first 5000"});
    QTRY_COMPARE(m_below->reEntries, QStringList{"back"});
    QCOMPARE(gasTypeWrites(), 0);
}

void TestGasTypeSelection::theGasTypeErrorHoldsTheConfirmation()
{
    const QList<QObject *> rows = steps();
    ConfirmGasTypeDataModel *confirm = confirmation(rows);
    NavigationProbe probe;
    selection(rows)->onEntry();
    selection(rows)->setSelectedIndex(int(selection(rows)->valueList().indexOf(G20)));
    showConfirmation(rows);

    // current stays alive to the end of the test because the event is given its address; the later
    // change to its code is what the final refresh is expected to see.
    ErrorEntry current;
    current.setErrorGroup(0x14);
    current.setErrorCode(0x28);
    HMIEventAggregator::postEvent(new ErrorPriorityEvent(&current), 0);
    QCoreApplication::processEvents();
    // The write still happens once, but the confirmation stays on top while the error is current.
    confirm->onBaseConfirmed();
    QCoreApplication::processEvents();
    QCOMPARE(gasTypeWrites(), 1);
    QCOMPARE(probe.topModel().get(), confirm);
    confirm->updateModelContent();
    QCOMPARE(probe.topModel().get(), confirm);

    // Once the error is gone the next refresh leaves.
    current.setErrorCode(ErrorEntry::NoError);
    // With no error left, this refresh ends the step forward.
    confirm->updateModelContent();
    QTRY_COMPARE(m_below->reEntries, QStringList{"confirm"});
}

void TestGasTypeSelection::laterBuildsKeepTheScratchPad()
{
    selection(steps())->onEntry();
    // The scratch pad of the first build, taken after onEntry so it exists.
    IMetaDataPoint *pad = selection(m_steps)->metaDataPoint();
    QVERIFY(pad);
    // Another node carries the unit now (the first one stays, as nodes
    // do): the first scratch pad stays too.
    DataPointBench other{Line, 2, QStringLiteral("Boiler - 2A")};
    auto second = std::make_unique<FakeFunctionUnit>(&other.node, &other.handler, QStringLiteral("Other burner"));
    second->functionGroupType = GasCalibrationType;
    // Swapping the new unit into m_unit makes the lookup return the one on node 2 during the next
    // build; swapping back restores the original for cleanup.
    std::swap(m_unit, second);
    const QList<QObject *> later = m_description->createMenuItems();
    // Added to m_steps so cleanup deletes the later items as well.
    m_steps += later;
    std::swap(m_unit, second);
    QCOMPARE(later.size(), 2);
    // The later build reuses the first node's pad rather than making one for node 2.
    QCOMPARE(selection(later)->metaDataPoint(), pad);
}

TAVRINO_TEST_MAIN(TestGasTypeSelection)
#include "tst_gastypeselection.moc"
