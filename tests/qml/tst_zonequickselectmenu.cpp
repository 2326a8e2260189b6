/*
 * Tests the quick-select page of a central-heating zone. The case-wide setup points the object
 * dictionary at a quick-select test file and registers the editor screens. Each test's setup
 * builds the unit bench, a fixed clock and a freshly reset heating time program, then creates the
 * zone unit and seeds its datapoints. Cleanup clears the pages first and resets the function unit
 * mapper last. The test shows a recorder page below the quick-select menu, checks the header, mode
 * icon and first row, then selects the entry at index 4.
 */
#include "app/navigationmanager.h"
#include "dictionary/objectdictionaryhelper.h"
#include "editors/editorscreenmodels.h"
#include "fixedlocaltime.h"
#include "home/zonequickselectdatamodel.h"
#include "pagefixture.h"
#include "reentryrecorder.h"
#include "system/chzonefunctionunit.h"
#include "system/functionunitmapper.h"
#include "system/timeprogramcentralheating.h"
#include "unitbench.h"
#include "testmain.h"

#include <QQuickItem>
#include <QtTest>

namespace {

// A fixed moment for FixedLocalTime, so time-dependent text does not vary from run to run.
const QDateTime Now(QDate(2026, 12, 1), QTime(12, 0));

} // namespace

// The quick-select page over a central-heating zone, pressed through the
// button handler.
class TestZoneQuickselectMenu : public QObject
{
    Q_OBJECT

    static constexpr uint8_t Zone = 1;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void headerAndEntries();

private:
    UnitBench m_bench;
    std::unique_ptr<CHZoneFunctionUnit> m_zone;
    std::unique_ptr<FixedLocalTime> m_clock;
    std::unique_ptr<PageFixture> m_pages;
};

void TestZoneQuickselectMenu::initTestCase()
{
    // Reset again without a path on teardown, so later cases do not read this file.
    ObjectDictionaryHelper::resetForTesting(QStringLiteral(TAVRINO_TEST_DATA_DIR "/home/quickselect.xml"));
    registerEditorScreenModels();
    m_pages = std::make_unique<PageFixture>();
}

void TestZoneQuickselectMenu::cleanupTestCase()
{
    m_pages.reset();
    ObjectDictionaryHelper::resetForTesting();
}

void TestZoneQuickselectMenu::init()
{
    m_bench.setUp();
    m_clock = std::make_unique<FixedLocalTime>(Now);
    // Reset before the zone is built, so no time program from an earlier test reaches it; cleanup
    // resets it again.
    TimeProgramCentralHeating::resetForTesting();
    m_zone = std::make_unique<CHZoneFunctionUnit>(m_bench.node.get(), UnitBench::zone(2, Zone));
    // These are seeded before any page is shown, so the menu reads them on its first build.
    m_bench.setByte(0x341F, Zone, 1);
    m_bench.setByte(0x5410, Zone, 1);
    m_bench.setByte(0x5414, Zone, 0);
    m_bench.setTenths(0x340A, Zone, 8);
}

void TestZoneQuickselectMenu::cleanup()
{
    m_pages->clear();
    // The zone goes after the pages, because the quick-select model keeps a raw pointer to it.
    m_zone.reset();
    TimeProgramCentralHeating::resetForTesting();
    m_clock.reset();
    m_bench.tearDown();
    FunctionUnitMapper::resetForTesting();
}

void TestZoneQuickselectMenu::headerAndEntries()
{
    // Without a page below, the menu would have nothing to go back to.
    QVERIFY(m_pages->show(std::make_shared<ReEntryRecorder>(QStringLiteral("Below")), QStringLiteral("ListViewMenu")));
    auto model = std::make_shared<CHZoneQuickselectDataModel>(m_zone.get());
    QVERIFY(m_pages->show(model, QStringLiteral("ZoneQuickselectMenu")));

    QQuickItem *topLine = m_pages->find(QStringLiteral("topLine"));
    QVERIFY(topLine);
    // Only a prefix is compared, so whatever the page shows after model->topLine() is not checked.
    QVERIFY(topLine->property("text").toString().startsWith(model->topLine()));
    QCOMPARE(m_pages->find(QStringLiteral("modeIcon"))->property("source").toUrl().toString(),
             QStringLiteral("qrc:/resources/images/unselected/30x30/Manual_mode.png"));
    QVERIFY(m_pages->find(QStringLiteral("row0")));

    // Down to antifrost and select: its set-point editor covers the menu.
    for (int i = 0; i < 4; ++i)
        QVERIFY(m_pages->press(ButtonHandler::Down));
    QVERIFY(m_pages->press(ButtonHandler::Select));
    QCOMPARE(model->currentIndex(), 4);
    QVERIFY(m_pages->page() != nullptr);
    // The editor page now covers the menu, so its model is no longer in the Active state.
    QVERIFY(model->state() != DataModelState::Active);
}

TAVRINO_TEST_MAIN(TestZoneQuickselectMenu)
#include "tst_zonequickselectmenu.moc"
