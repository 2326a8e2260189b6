/*
 * Drives the zone quick-select menus of central-heating, hot-water and primary hot-water zones
 * against a simulated bus, with the clock fixed at Now and each datapoint seeded in init. A test
 * shows a menu through NavigationManager and selects an entry. It then walks the screens the
 * entry's sequence opens by confirming, answering or going back, with settle() letting each queued
 * step run. NavigationProbe records the pages opened, the model on top and the notifications
 * posted, and the bus writes recorded after clearRecords() show what each sequence commits.
 * Editors registered in initTestCase are plain screens whose title is the datapoint index in
 * lower-case hexadecimal, so topEditor() tells which datapoint a screen edits.
 */
#include "app/confirmdatamodel.h"
#include "app/datamodel.h"
#include "app/editorfactory.h"
#include "app/navigationmanager.h"
#include "app/navigationrequest.h"
#include "app/screen.h"
#include "datapoints/imetadatapoint.h"
#include "datapoints/imetadatapointtimestamp.h"
#include "datapoints/timeconversion.h"
#include "dictionary/objectdictionaryhelper.h"
#include "fixedlocaltime.h"
#include "foundation/kvodate.h"
#include "foundation/makeunique.h"
#include "home/quickselectsequence.h"
#include "home/sequencerepresentation.h"
#include "home/zonequickselectdatamodel.h"
#include "home/zonequickselectsequences.h"
#include "logcapture.h"
#include "navigationprobe.h"
#include "system/chzonefunctionunit.h"
#include "system/dhwprimaryfunctionunit.h"
#include "system/dhwzonefunctionunit.h"
#include "system/functionunitmapper.h"
#include "system/installationanswers.h"
#include "system/timeprogramcentralheating.h"
#include "unitbench.h"
#include "testmain.h"

#include <QSet>
#include <QtTest>

#include <memory>

namespace {

// The sub-index at which every datapoint of the zone under test is read and written;
// primaryHotWaterSequences checks that each write carries it.
constexpr uint8_t Zone = 1;
// A second node id on the same line, used for a zone on another device.
constexpr uint8_t OtherNode = 2;
constexpr uint8_t SixActivityZone = 2;
constexpr uint8_t HotWaterZone = 7;

// Tuesday noon.
const QDateTime Now(QDate(2026, 12, 1), QTime(12, 0));

QString dictionaryPath()
{
    // The object dictionary the zones' datapoints are looked up in; it is loaded once in
    // initTestCase and dropped in cleanupTestCase.
    return QStringLiteral(TAVRINO_TEST_DATA_DIR "/home/quickselect.xml");
}

QByteArray timestampBytes(const QDateTime &dateTime)
{
    std::vector<unsigned char> raw;
    // An invalid date is encoded as a default KVODate; init and the rows marked "not set" use this
    // to leave a date unset.
    TimeConversion::toBytes(raw, dateTime.isValid() ? KVODate(dateTime) : KVODate());
    return QByteArray(reinterpret_cast<const char *>(raw.data()), int(raw.size()));
}

// A central-heating zone that lacks the datapoints a test names.
class PartialZone : public CHZoneFunctionUnit
{
public:
    using CHZoneFunctionUnit::CHZoneFunctionUnit;
    IMetaDataPoint *getMetaDataPoint(uint16_t objectIndex, int subIndex) override
    {
        // A sequence meets a null datapoint for any index listed in missing, as it would for a
        // zone without that datapoint.
        return missing.contains(objectIndex) ? nullptr : CHZoneFunctionUnit::getMetaDataPoint(objectIndex, subIndex);
    }
    // Indexes to hide; when empty, every datapoint passes through.
    QSet<int> missing;
};

// The helpers the sequences share, reachable from the test.
class HelperSequence : public QuickSelectSequence
{
public:
    using QuickSelectSequence::QuickSelectSequence;
    // The commit succeeds without writing anything, so the class can be built and only its
    // inherited checks and resets are used.
    bool commit() override { return true; }
    using QuickSelectSequence::isHolidayActive;
    using QuickSelectSequence::isShortTempChangeActive;
    using QuickSelectSequence::resetHoliday;
    using QuickSelectSequence::resetShortTempChange;
};

// An editor's stand-in: its title is the datapoint's index, its
// description the title the editor was given.
class EditorModel : public DataModel
{
public:
    // QString::number in base 16 gives lower case, so editors show as "340a", never "340A".
    EditorModel(int index, const QString &title)
        : DataModel(QString::number(index, 16), title)
    {}
};

} // namespace

// The zone quick-select menu: its header, its entries, the stepping through
// a mode's screens and the closing writes of the sequences.
class TestZoneQuickselect : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void holidayAndChangeRunning_data();
    void holidayAndChangeRunning();
    void resetHolidayWritesWhatIsThere_data();
    void resetHolidayWritesWhatIsThere();
    void entries();
    void header_data();
    void header();
    void temporaryChangeFromAntifrost_data();
    void temporaryChangeFromAntifrost();
    void temporaryChangeKeepsTheEndWhenItsReadFails();
    void manualEndsHolidayAndChange();
    void holidayAnsweredNoKeepsTheChange();
    void stepping();
    void sequenceWithoutScreensCommitsAtOnce_data();
    void sequenceWithoutScreensCommitsAtOnce();
    void noticeSaysWhatChanged_data();
    void noticeSaysWhatChanged();
    void failedCommitWarns();
    void goingHomeCancelsTheDeferredStep();
    void setPointEntriesAreJudgedForTheirOwnZone();
    void selectionRightAfterAnImmediateCommitIsCommitted();
    void primaryHotWaterSequences_data();
    void primaryHotWaterSequences();

private:
    // Seeds a date datapoint on the bench bus at the zone's sub-index; an invalid date stores the
    // unset value.
    void setDate(uint16_t index, const QDateTime &dateTime)
    {
        m_bench.bench.bus.setValue(UnitBench::Line, UnitBench::NodeId, index, Zone, timestampBytes(dateTime));
    }
    void startHoliday();
    // A temporary change that ends an hour after Now, so it is running.
    void startChange() { setDate(0x3423, Now.addSecs(3600)); }
    // Every value written to the index since the last clearRecords, in order of writing.
    QList<QByteArray> writesOf(uint16_t index) const;
    // The names of the menu's entries.
    static QStringList entryNames(const ZoneQuickselectDataModel &model);
    // Shows the model on its page over the probe.
    void show(const std::shared_ptr<ZoneQuickselectDataModel> &model);
    // "No" on the question page: the no action, then the page ends like an
    // answer.
    void answerNo()
    {
        QVERIFY(QMetaObject::invokeMethod(m_probe->topModel().get(), "onCanceled"));
        NavigationManager::instance().confirmAndExit();
    }
    // Runs the event loop until the queued step has run.
    static void settle();
    // Empty before any page has been opened.
    QString topPage() const { return m_probe->opened.isEmpty() ? QString() : m_probe->opened.last().page; }
    // The datapoint of the editor on top, in hexadecimal.
    QString topEditor() const { return m_probe->topModel() ? m_probe->topModel()->title() : QString(); }

    // The simulated line and node; its bus answers reads from seeded values and records every
    // write.
    UnitBench m_bench;
    // Rebuilt in init on the bench's node and reset in cleanup before the bench is torn down.
    std::unique_ptr<PartialZone> m_zone;
    // Holds the local time at Now for as long as it exists.
    std::unique_ptr<FixedLocalTime> m_clock;
    std::unique_ptr<NavigationProbe> m_probe;
};

void TestZoneQuickselect::initTestCase()
{
    ObjectDictionaryHelper::resetForTesting(dictionaryPath());
    // Each editor name the sequences ask for maps to a Screen on that page name holding an
    // EditorModel; a null datapoint gets the index -1.
    for (const char *editor :
         {"NumericInputDataModel", "EnumInputDataModel", "TimestampInputDataModel", "TimeOfDayTimeStampDataModel"}) {
        const QString name = QLatin1String(editor);
        EditorFactory::instance().registerEditor(
            name, [name](IMetaDataPoint *dataPoint, const QString &title, const QString &) {
                return tavrino::make_unique<Screen>(
                    std::make_shared<EditorModel>(dataPoint ? dataPoint->getIndex() : -1, title), name);
            });
    }
}

void TestZoneQuickselect::cleanupTestCase()
{
    EditorFactory::instance().resetForTesting();
    ObjectDictionaryHelper::resetForTesting();
}

void TestZoneQuickselect::init()
{
    // The bench is set up first, because the clock, the zone and the seeded values all rest on it.
    m_bench.setUp();
    m_clock = std::make_unique<FixedLocalTime>(Now);
    TimeProgramCentralHeating::resetForTesting();
    m_zone = std::make_unique<PartialZone>(m_bench.node.get(), UnitBench::zone(SixActivityZone, Zone));
    // Mode 0 and no OpenTherm control at 0x5414, with 0x5410 at 0 as well, leave a zone in
    // scheduling with nothing running unless a test changes it.
    m_bench.setByte(0x341F, Zone, 0);
    m_bench.setByte(0x5410, Zone, 0);
    m_bench.setByte(0x5414, Zone, 0);
    // Holiday start, holiday end and change end all unset.
    for (uint16_t index : {0x3421, 0x3422, 0x3423})
        setDate(index, QDateTime());
    // Values for the set-point datapoints that editors open later: 0x340A after the anti-frost and
    // holiday screens, 0x3413 for manual and 0x3451 for the temporary change.
    m_bench.setTenths(0x340A, Zone, 8);
    m_bench.setTenths(0x3413, Zone, 20);
    m_bench.setTenths(0x3451, Zone, 21);
    m_bench.setByte(0x3458, Zone, 0);
    m_probe = std::make_unique<NavigationProbe>();
    // Clears what the seeding wrote, so the writes a test sees are the sequence's own.
    m_bench.bench.bus.clearRecords();
}

void TestZoneQuickselect::cleanup()
{
    // Tears down roughly in reverse of init: probe, zone, installation answers, time program,
    // clock, bench, then the function-unit mapper, so nothing carries from one test into the next.
    m_probe.reset();
    m_zone.reset();
    setInstallationAnswers({});
    TimeProgramCentralHeating::resetForTesting();
    m_clock.reset();
    m_bench.tearDown();
    FunctionUnitMapper::resetForTesting();
}

void TestZoneQuickselect::startHoliday()
{
    m_bench.setByte(0x5410, Zone, 2);
    // A holiday from one day before Now to three days after, so it is running.
    setDate(0x3421, Now.addDays(-1));
    setDate(0x3422, Now.addDays(3));
}

QList<QByteArray> TestZoneQuickselect::writesOf(uint16_t index) const
{
    QList<QByteArray> values;
    for (const FakeBusQuery::Write &write : m_bench.bench.bus.writes) {
        if (write.address.index == index)
            values << write.value;
    }
    return values;
}

QStringList TestZoneQuickselect::entryNames(const ZoneQuickselectDataModel &model)
{
    QStringList names;
    // The "name" property of each row, in menu order.
    for (QObject *row : model.menuItems())
        names << row->property("name").toString();
    return names;
}

void TestZoneQuickselect::show(const std::shared_ptr<ZoneQuickselectDataModel> &model)
{
    // Pushes the menu on the ZoneQuickselectMenu page, then checks that it became the top model.
    QVERIFY(NavigationManager::instance().showScreen(
        tavrino::make_unique<Screen>(model, QStringLiteral("ZoneQuickselectMenu")), NavigationRequest(10, nullptr)));
    QCOMPARE(m_probe->topModel(), model);
}

void TestZoneQuickselect::settle()
{
    // Runs several rounds, so a step that posts a further step also runs before the test looks.
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

void TestZoneQuickselect::holidayAndChangeRunning_data()
{
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<QDateTime>("end");
    QTest::addColumn<bool>("holiday");
    QTest::addColumn<QDateTime>("changeEnd");
    QTest::addColumn<bool>("change");

    const QDateTime ahead = Now.addDays(2);
    const QDateTime past = Now.addDays(-2);
    // A holiday runs when its end is ahead and its start is not (an unset start counts as begun).
    // A change runs only when its end is strictly after Now: Now + 1 s runs, Now itself does not.
    QTest::newRow("holiday running") << past << ahead << true << ahead << true;
    QTest::newRow("end not set") << past << QDateTime() << false << QDateTime() << false;
    QTest::newRow("end past") << Now.addDays(-5) << past << false << past << false;
    QTest::newRow("start not set, end ahead") << QDateTime() << ahead << true << Now.addSecs(1) << true;
    QTest::newRow("starts later") << Now.addDays(1) << ahead << false << Now << false;
}

void TestZoneQuickselect::holidayAndChangeRunning()
{
    QFETCH(QDateTime, start);
    QFETCH(QDateTime, end);
    QFETCH(QDateTime, changeEnd);
    setDate(0x3421, start);
    setDate(0x3422, end);
    setDate(0x3423, changeEnd);
    HelperSequence sequence(m_zone.get());
    QTEST(sequence.isHolidayActive(), "holiday");
    QTEST(sequence.isShortTempChangeActive(), "change");
}

void TestZoneQuickselect::resetHolidayWritesWhatIsThere_data()
{
    QTest::addColumn<QList<int>>("missing");
    QTest::addColumn<QList<int>>("written");
    // Rows list which of the start (0x3421) and the end (0x3422) are missing, and which get
    // written. Without the start nothing is written, even with the end present.
    QTest::newRow("start and end") << QList<int>() << QList<int>{0x3421, 0x3422};
    QTest::newRow("no end") << QList<int>{0x3422} << QList<int>{0x3421};
    QTest::newRow("no start") << QList<int>{0x3421} << QList<int>();
}

void TestZoneQuickselect::resetHolidayWritesWhatIsThere()
{
    QFETCH(QList<int>, missing);
    QFETCH(QList<int>, written);
    startHoliday();
    for (int index : missing)
        m_zone->missing << index;
    // Drops startHoliday's own writes.
    m_bench.bench.bus.clearRecords();

    HelperSequence sequence(m_zone.get());
    QVERIFY(sequence.resetHoliday());
    QList<int> indexes;
    for (const FakeBusQuery::Write &write : m_bench.bench.bus.writes) {
        indexes << write.address.index;
        // Every reset write is six zero bytes.
        QCOMPARE(write.value, QByteArray(6, '\0'));
    }
    QCOMPARE(indexes, written);

    // The temporary change's end missing: nothing written, and said so.
    m_zone->missing << 0x3423;
    LogCapture log;
    // Still reports success, with one log line and no write to 0x3423.
    QVERIFY(sequence.resetShortTempChange());
    QCOMPARE(log.linesContaining(QStringLiteral("m_datapointTSTime == NULL")).size(), 1);
    QVERIFY(writesOf(0x3423).isEmpty());
}

void TestZoneQuickselect::entries()
{
    auto model = std::make_shared<CHZoneQuickselectDataModel>(m_zone.get());
    show(model);
    QStringList names;
    QList<int> types;
    for (QObject *row : model->menuItems()) {
        // The rows are owned by the model as its children.
        QCOMPARE(row->parent(), model.get());
        names << row->property("name").toString();
        types << row->property("itemType").toInt();
    }
    // The activity temperatures' entries are not offered: no outdoor
    // sensor, room unit or heating strategy.
    QCOMPARE(names, (QStringList{"CH_QUICK_SCHEDULING", "CH_QUICK_MANUAL", "CH_QUICK_TEMP_OVERRIDE", "CH_QUICK_HOLIDAY",
                                 "CH_QUICK_ANTIFROST", "ZONE_QUICK_CONFIGURATION_NAME"}));
    // Type 1 for the five mode entries and 0 for configuration.
    QCOMPARE(types, (QList<int>{1, 1, 1, 1, 1, 0}));
    QObject *first = model->menuItems().first();
    // The description is "SET_INTO_MODE" joined directly to the entry's name.
    QCOMPARE(first->property("description").toString(), QStringLiteral("SET_INTO_MODECH_QUICK_SCHEDULING"));
    QCOMPARE(first->property("icon").toString(), QStringLiteral("qrc:/resources/images/unselected/Scheduling.png"));
    QObject *last = model->menuItems().last();
    QCOMPARE(last->property("icon").toString(), QStringLiteral("qrc:/resources/images/unselected/Gear.png"));
    QCOMPARE(last->property("description").toString(), QStringLiteral("ZONE_QUICK_CONFIGUARATION_DESCRIPTION"));

    // A reopened menu starts on its first entry.
    model->setCurrentIndex(4);
    NavigationManager::instance().goBack();
    auto again = std::make_shared<CHZoneQuickselectDataModel>(m_zone.get());
    // The index set before the menu is shown does not survive: show() leaves it at 0.
    again->setCurrentIndex(6);
    show(again);
    QCOMPARE(again->currentIndex(), 0);

    // A hot-water zone offers its reduced temperature instead.
    NavigationManager::instance().goBack();
    DHWZoneFunctionUnit hotWater(m_bench.node.get(), UnitBench::zone(HotWaterZone, 2));
    auto dhw = std::make_shared<DHWZoneQuickselectDataModel>(&hotWater);
    show(dhw);
    // A hot-water zone has seven entries, with the boost at row 2 and the reduced temperature at
    // row 5, typed 0 like configuration.
    QCOMPARE(dhw->menuItems().size(), 7);
    QCOMPARE(dhw->menuItems().at(2)->property("name").toString(), QStringLiteral("DHW_QUICK_BOOST"));
    QObject *reduced = dhw->menuItems().at(5);
    QCOMPARE(reduced->property("icon").toString(), QStringLiteral("qrc:/resources/images/unselected/DHW_v1.png"));
    QCOMPARE(reduced->property("itemType").toInt(), 0);
    NavigationManager::instance().goBack();
}

void TestZoneQuickselect::header_data()
{
    QTest::addColumn<int>("openTherm");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("holiday");
    QTest::addColumn<bool>("change");
    QTest::addColumn<QString>("topLine");
    QTest::addColumn<QString>("icon");

    QTest::newRow("OpenTherm") << 1 << 0 << false << false << "ZONE_QUICK_OPENTHERM_CONTROLLED_TOPLINE" << "Gear";
    // The rows show this precedence: OpenTherm control over everything, then a holiday over the
    // mode. A running change shows only over scheduling (mode 0), while anti-frost keeps its own
    // line. Mode 3 gives the invalid-mode line and the Error icon.
    QTest::newRow("manual") << 0 << 1 << false << false << "ZONE_QUICK_MANUAL_MODE ZONE_QUICK_SELECTED"
                            << "Manual_mode";
    QTest::newRow("scheduling with a change") << 0 << 0 << false << true
                                              << "ZONE_QUICK_TEMP_OVERRIDE ZONE_QUICK_SELECTED"
                                              << "Temporary_override";
    QTest::newRow("antifrost with a change") << 0 << 2 << false << true << "ZONE_QUICK_ANTIFROST ZONE_QUICK_SELECTED"
                                             << "Antifrost_V3";
    QTest::newRow("antifrost, change and holiday") << 0 << 2 << true << true
                                                   << "ZONE_QUICK_HOLIDAY_PROGRAM ZONE_QUICK_SELECTED"
                                                   << "Holiday_program";
    QTest::newRow("mode 3") << 0 << 3 << false << false << "ZONE_QUICK_INVALID_MODE ZONE_QUICK_SELECTED" << "Error";
}

void TestZoneQuickselect::header()
{
    QFETCH(int, openTherm);
    QFETCH(int, mode);
    QFETCH(bool, holiday);
    QFETCH(bool, change);
    QFETCH(QString, icon);
    m_bench.setByte(0x5414, Zone, uint8_t(openTherm));
    m_bench.setByte(0x341F, Zone, uint8_t(mode));
    if (holiday)
        startHoliday();
    if (change)
        startChange();

    auto model = std::make_shared<CHZoneQuickselectDataModel>(m_zone.get());
    show(model);
    QTEST(model->topLine(), "topLine");
    // The icon name is joined into the 30x30 folder's path with a .png suffix.
    QCOMPARE(model->modeIcon(), QStringLiteral("qrc:/resources/images/unselected/30x30/") + icon + ".png");
    if (openTherm > 0)
        QCOMPARE(model->bottomLine(), QString());
    else
        QVERIFY(model->bottomLine().startsWith(QStringLiteral("ZONE_QUICK_ACTIVITY")));
    // Its entries are still offered.
    QCOMPARE(model->menuItems().size(), 6);
    NavigationManager::instance().goBack();
}

void TestZoneQuickselect::temporaryChangeFromAntifrost_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("rewritten");
    QTest::newRow("antifrost") << 2 << true;
    QTest::newRow("scheduling") << 0 << false;
    QTest::newRow("manual") << 1 << false;
}

void TestZoneQuickselect::temporaryChangeFromAntifrost()
{
    QFETCH(int, mode);
    QFETCH(bool, rewritten);
    m_bench.setByte(0x341F, Zone, uint8_t(mode));
    auto model = std::make_shared<CHZoneQuickselectDataModel>(m_zone.get());
    show(model);

    // Row 2 is the temporary override; its first screen edits the change's end, 0x3423.
    model->setSelectedIndex(2);
    QCOMPARE(topPage(), QStringLiteral("TimeOfDayTimeStampDataModel"));
    QCOMPARE(topEditor(), QStringLiteral("3423"));
    QVERIFY(m_probe->topModel()->description().endsWith(QStringLiteral(": TEMP_OVERWRITE_DURATION_TITLE")));
    // The duration screen writes the end, then confirms.
    const QByteArray end = timestampBytes(Now.addSecs(2 * 3600));
    m_bench.bench.bus.setValue(UnitBench::Line, UnitBench::NodeId, 0x3423, Zone, end);
    NavigationManager::instance().confirmAndExit();
    settle();
    QCOMPARE(topPage(), QStringLiteral("NumericInputDataModel"));
    QCOMPARE(topEditor(), QStringLiteral("3451"));
    // Clears the records so that only the commit's writes are counted.
    m_bench.bench.bus.clearRecords();
    NavigationManager::instance().confirmAndExit();
    settle();

    QCOMPARE(m_probe->topModel(), model);
    // Notifications read as three fields: 0 on success (1 on failure, as in failedCommitWarns),
    // the text key, then 5000.
    QCOMPARE(m_probe->notifications().last(),
             QStringLiteral("0 ZONE_QUICK_OPERATION_MODE_CHANGED_SUCCESFULL_NOTIFICATION 5000"));
    if (rewritten) {
        // From anti-frost the commit writes mode 1 first and then the chosen end again; from
        // scheduling or manual it writes nothing.
        QCOMPARE(writesOf(0x341F), QList<QByteArray>{QByteArray(1, '\1')});
        QCOMPARE(writesOf(0x3423), QList<QByteArray>{end});
        QCOMPARE(m_bench.bench.bus.writes.first().address.index, uint16_t(0x341F));
    } else {
        QVERIFY(m_bench.bench.bus.writes.isEmpty());
    }
}

void TestZoneQuickselect::temporaryChangeKeepsTheEndWhenItsReadFails()
{
    m_bench.setByte(0x341F, Zone, 2);
    startChange();
    m_bench.bench.bus.clearRecords();
    // Reads of the change's end fail, so the commit returns false before writing anything, the
    // mode included.
    m_bench.failReads(0x3423, Zone);
    CHZoneShortTempChangeSequence sequence(m_zone.get());
    QVERIFY(!sequence.commit());
    QVERIFY(m_bench.bench.bus.writes.isEmpty());
}

void TestZoneQuickselect::manualEndsHolidayAndChange()
{
    startHoliday();
    startChange();
    auto model = std::make_shared<CHZoneQuickselectDataModel>(m_zone.get());
    show(model);

    // Manual over a running holiday and change first asks to erase both.
    model->setSelectedIndex(1);
    QCOMPARE(topPage(), QStringLiteral("ConfirmScreen"));
    QCOMPARE(m_probe->topModel()->description(), QStringLiteral("QUICK_SELECT_EREASE_HOLIDAY_AND_TEMP_CHANGE"));
    QCOMPARE(m_probe->topModel()->title(), QStringLiteral("OPERATING_MODE_MANUAL_ENABLE"));
    NavigationManager::instance().confirmAndExit();
    settle();
    QCOMPARE(topEditor(), QStringLiteral("3413"));
    NavigationManager::instance().confirmAndExit();
    settle();

    // Mode 1 is written once; the last writes to the holiday's start and end are six zero bytes.
    QCOMPARE(writesOf(0x341F), QList<QByteArray>{QByteArray(1, '\1')});
    HelperSequence check(m_zone.get());
    QVERIFY(!check.isHolidayActive());
    QVERIFY(!check.isShortTempChangeActive());
    QCOMPARE(writesOf(0x3421).last(), QByteArray(6, '\0'));
    QCOMPARE(writesOf(0x3422).last(), QByteArray(6, '\0'));
}

void TestZoneQuickselect::holidayAnsweredNoKeepsTheChange()
{
    startChange();
    auto model = std::make_shared<CHZoneQuickselectDataModel>(m_zone.get());
    show(model);

    // Row 3 is the holiday; over a running change it first asks whether to cancel that change.
    model->setSelectedIndex(3);
    QCOMPARE(topPage(), QStringLiteral("BooleanQuestionScreen"));
    QCOMPARE(m_probe->topModel()->description(), QStringLiteral("HOLIDAY_MODE_CANCEL_TEMP_CHANGE_BEFORE_ENTERING"));
    // "No" keeps the change and goes on to the holiday's end, 0x3422, and then 0x340a.
    answerNo();
    settle();
    QCOMPARE(topPage(), QStringLiteral("TimestampInputDataModel"));
    QCOMPARE(topEditor(), QStringLiteral("3422"));
    NavigationManager::instance().confirmAndExit();
    settle();
    QCOMPARE(topEditor(), QStringLiteral("340a"));
    NavigationManager::instance().confirmAndExit();
    settle();

    // The commit writes the start as Now and leaves the change's end alone, so the change still
    // runs.
    QVERIFY(writesOf(0x3423).isEmpty());
    QCOMPARE(writesOf(0x3421), QList<QByteArray>{timestampBytes(Now)});
    QVERIFY(HelperSequence(m_zone.get()).isShortTempChangeActive());
}

void TestZoneQuickselect::stepping()
{
    // The holiday over a running change has three screens.
    startChange();
    auto model = std::make_shared<CHZoneQuickselectDataModel>(m_zone.get());
    show(model);
    // The menu row is the SequenceRepresentation that tracks which of its screens is showing.
    auto *entry = qobject_cast<SequenceRepresentation *>(model->menuItems().at(3));
    QVERIFY(entry);

    model->setSelectedIndex(3);
    QCOMPARE(topPage(), QStringLiteral("BooleanQuestionScreen"));
    answerNo();
    settle();
    QCOMPARE(topPage(), QStringLiteral("TimestampInputDataModel"));
    // Back on the second screen shows the first again.
    NavigationManager::instance().goBack();
    // The next screen comes on the next turn of the event loop.
    QCOMPARE(m_probe->topModel(), model);
    settle();
    QCOMPARE(topPage(), QStringLiteral("BooleanQuestionScreen"));
    QCOMPARE(entry->currentScreenIndex(), 0);

    // Back on the first: the run ends without a commit.
    m_bench.bench.bus.clearRecords();
    // Back on the question ends the run: the menu is on top again with no write and no notice.
    NavigationManager::instance().goBack();
    settle();
    QCOMPARE(m_probe->topModel(), model);
    QVERIFY(m_bench.bench.bus.writes.isEmpty());
    QVERIFY(m_probe->notifications().isEmpty());

    // Three confirms: screens 1, 2, 3, then the commit.
    model->setSelectedIndex(3);
    // The question is on top right after selection. After each step the new page is added unless
    // the menu is back on top, so the three steps give the three pages and then the commit.
    QStringList pages{topPage()};
    for (int i = 0; i < 3; ++i) {
        if (i == 0)
            answerNo();
        else
            NavigationManager::instance().confirmAndExit();
        settle();
        if (m_probe->topModel() != model)
            pages << topPage();
    }
    QCOMPARE(pages, (QStringList{"BooleanQuestionScreen", "TimestampInputDataModel", "NumericInputDataModel"}));
    QCOMPARE(m_probe->topModel(), model);
    QCOMPARE(m_probe->notifications(),
             QStringList{"0 ZONE_QUICK_OPERATION_MODE_CHANGED_SUCCESFULL_NOTIFICATION 5000"});
    // After the commit the entry starts again from its first screen.
    QCOMPARE(entry->currentScreenIndex(), 0);
}

void TestZoneQuickselect::sequenceWithoutScreensCommitsAtOnce_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QByteArray>("mode");
    // Hot-water rows that commit without screens: row 4 writes mode 2 and row 1 writes mode 1.
    QTest::newRow("antifrost") << 4 << QByteArray(1, '\2');
    QTest::newRow("manual, nothing running") << 1 << QByteArray(1, '\1');
}

void TestZoneQuickselect::sequenceWithoutScreensCommitsAtOnce()
{
    QFETCH(int, row);
    DHWZoneFunctionUnit hotWater(m_bench.node.get(), UnitBench::zone(HotWaterZone, Zone));
    auto model = std::make_shared<DHWZoneQuickselectDataModel>(&hotWater);
    show(model);
    QObject *before = model->menuItems().at(row);
    model->setSelectedIndex(row);
    // Still on the menu: no screen opened, and the commit ran inside setSelectedIndex.
    QCOMPARE(m_probe->topModel(), model);
    // value(0) gives an empty array when nothing was written, so the compare fails instead of
    // reading past the end.
    QTEST(writesOf(0x341F).value(0), "mode");
    QCOMPARE(m_probe->notifications(), QStringList{"0 OPERATING_MODE_CHANGED 5000"});
    // The entries are rebuilt a little later, on the same row.
    QTRY_VERIFY(!model->menuItems().contains(before));
    QCOMPARE(model->currentIndex(), row);
    NavigationManager::instance().goBack();
}

void TestZoneQuickselect::noticeSaysWhatChanged_data()
{
    QTest::addColumn<bool>("hotWater");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("holiday");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("notice");

    const QString changed = QStringLiteral("ZONE_QUICK_OPERATION_MODE_CHANGED_SUCCESFULL_NOTIFICATION");
    const QString setPoint = QStringLiteral("QUICK_SELECT_SET_POINT_SAVED_NOTIFICATION");
    // A set-point notice comes when the mode stays and nothing ends; a mode-changed notice comes
    // when the mode differs or a holiday ends; scheduling over scheduling reports the time program
    // saved.
    QTest::newRow("manual set point, already manual") << false << 1 << false << 1 << setPoint;
    QTest::newRow("manual from scheduling") << false << 0 << false << 1 << changed;
    QTest::newRow("manual, already manual, ending a holiday") << false << 1 << true << 1 << changed;
    QTest::newRow("antifrost set point, already antifrost") << false << 2 << false << 4 << setPoint;
    QTest::newRow("antifrost from manual") << false << 1 << false << 4 << changed;
    QTest::newRow("time program, already scheduling")
        << false << 0 << false << 0 << "QUICK_SELECT_TIME_PROGRAM_SAVED_NOTIFICATION";
    // Without a screen the sequence tells it itself.
    QTest::newRow("hot water manual, already manual")
        << true << 1 << false << 1 << "QUICK_SELECT_MODE_UNCHANGED_NOTIFICATION";
    QTest::newRow("hot water manual from scheduling") << true << 0 << false << 1 << "OPERATING_MODE_CHANGED";
}

void TestZoneQuickselect::noticeSaysWhatChanged()
{
    QFETCH(bool, hotWater);
    QFETCH(int, mode);
    QFETCH(bool, holiday);
    QFETCH(int, row);
    QFETCH(QString, notice);
    m_bench.setByte(0x341F, Zone, uint8_t(mode));
    if (holiday)
        startHoliday();
    DHWZoneFunctionUnit hotWaterZone(m_bench.node.get(), UnitBench::zone(HotWaterZone, Zone));
    std::shared_ptr<ZoneQuickselectDataModel> model;
    if (hotWater)
        model = std::make_shared<DHWZoneQuickselectDataModel>(&hotWaterZone);
    else
        model = std::make_shared<CHZoneQuickselectDataModel>(m_zone.get());
    show(model);
    m_bench.bench.bus.clearRecords();

    model->setSelectedIndex(row);
    // At most five steps. A ConfirmDataModel on top is answered yes through onConfirmed before its
    // page ends.
    for (int step = 0; m_probe->topModel() != model && step < 5; ++step) {
        if (auto *confirm = dynamic_cast<ConfirmDataModel *>(m_probe->topModel().get()))
            confirm->onConfirmed();
        NavigationManager::instance().confirmAndExit();
        settle();
    }
    QCOMPARE(m_probe->topModel(), model);
    QCOMPARE(m_probe->notifications(), QStringList{QStringLiteral("0 %1 5000").arg(notice)});
    // The mode is written all the same.
    const QByteArray chosen(1, char(row == 4 ? 2 : row));
    QCOMPARE(writesOf(0x341F), QList<QByteArray>{chosen});
    NavigationManager::instance().goBack();
}

void TestZoneQuickselect::failedCommitWarns()
{
    // Every write of the mode datapoint fails.
    m_bench.bench.bus.failWritesOf(UnitBench::Line, UnitBench::NodeId, 0x341F, Zone);
    auto model = std::make_shared<CHZoneQuickselectDataModel>(m_zone.get());
    show(model);
    // The anti-frost set-point editor 0x340a opens, then the commit fails and the notice starts
    // with 1.
    model->setSelectedIndex(4);
    QCOMPARE(topEditor(), QStringLiteral("340a"));
    NavigationManager::instance().confirmAndExit();
    settle();
    QCOMPARE(m_probe->notifications(),
             QStringList{"1 ZONE_QUICK_OPERATION_MODE_CHANGED_FAILED_NOTIFICATION 5000"});

    // Without screens the sequence's own notice warns as well.
    NavigationManager::instance().goBack();
    DHWZoneFunctionUnit hotWater(m_bench.node.get(), UnitBench::zone(HotWaterZone, Zone));
    auto dhw = std::make_shared<DHWZoneQuickselectDataModel>(&hotWater);
    show(dhw);
    // The hot-water anti-frost commits at once, and its own notice also starts with 1.
    dhw->setSelectedIndex(4);
    QCOMPARE(m_probe->notifications().last(),
             QStringLiteral("1 ZONE_QUICK_OPERATION_MODE_CHANGED_FAILED_NOTIFICATION 5000"));
    NavigationManager::instance().goBack();
}

void TestZoneQuickselect::goingHomeCancelsTheDeferredStep()
{
    auto model = std::make_shared<CHZoneQuickselectDataModel>(m_zone.get());
    show(model);
    model->setSelectedIndex(4);
    // The confirm only queues the next step; going home happens before any settle.
    NavigationManager::instance().confirmAndExit();
    // Home before the step ran: nothing is committed.
    NavigationManager::instance().goToHome();
    // Cleared after going home, so only writes from the queued step would show.
    m_bench.bench.bus.clearRecords();
    settle();
    // Waiting 150 ms also lets timers of about that length fire.
    QTest::qWait(150);
    QVERIFY(writesOf(0x341F).isEmpty());
    QVERIFY(m_probe->notifications().isEmpty());
}

void TestZoneQuickselect::setPointEntriesAreJudgedForTheirOwnZone()
{
    // The first zone of another device, with an outdoor sensor: its menu
    // offers the heating activity temperatures, this zone's does not,
    // whichever menu came first.
    ScriptedNode device(&m_bench.bench.handler, UnitBench::Line, OtherNode);
    device.initialize();
    device.commandHandler->syncReplies = {FakeServiceToolCommandHandler::propertiesReply(0, 30000, 0x11)};
    PartialZone sensed(&device, UnitBench::zone(SixActivityZone, Zone));
    m_bench.bench.bus.setValue(UnitBench::Line, OtherNode, 0x5431, Zone, QByteArray(1, '\1'));
    const QString heating = QStringLiteral("ACTIVITY_TEMP_HEATING_TITLE");
    // The order sensed, own, sensed checks that each menu is judged by its own zone, even when it
    // is built right after another zone's menu.
    for (PartialZone *zone : {&sensed, m_zone.get(), &sensed}) {
        auto model = std::make_shared<CHZoneQuickselectDataModel>(zone);
        show(model);
        QCOMPARE(entryNames(*model).contains(heating), zone == &sensed);
        NavigationManager::instance().goBack();
    }
}

void TestZoneQuickselect::selectionRightAfterAnImmediateCommitIsCommitted()
{
    // Anti-frost commits at once and rebuilds the entries a little later;
    // the holiday chosen before that runs its screen meanwhile.
    DHWZoneFunctionUnit hotWater(m_bench.node.get(), UnitBench::zone(HotWaterZone, Zone));
    auto model = std::make_shared<DHWZoneQuickselectDataModel>(&hotWater);
    show(model);
    // Anti-frost commits at once. The holiday chosen before the rebuild opens its end editor,
    // 0x3422, directly, with no question, since no change is running.
    model->setSelectedIndex(4);
    model->setSelectedIndex(3);
    QCOMPARE(topEditor(), QStringLiteral("3422"));
    // Past the rebuild delay, while the holiday's end is being chosen.
    QTest::qWait(150);
    m_bench.bench.bus.clearRecords();
    NavigationManager::instance().confirmAndExit();
    settle();

    QCOMPARE(m_probe->topModel(), model);
    // The holiday's start is written as Now, and the notice reports success.
    QCOMPARE(writesOf(0x3421), QList<QByteArray>{timestampBytes(Now)});
    QCOMPARE(m_probe->notifications().last(),
             QStringLiteral("0 ZONE_QUICK_OPERATION_MODE_CHANGED_SUCCESFULL_NOTIFICATION 5000"));
    NavigationManager::instance().goBack();
}

void TestZoneQuickselect::primaryHotWaterSequences_data()
{
    QTest::addColumn<int>("row");
    // Each screen as "page datapoint".
    QTest::addColumn<QStringList>("screens");
    // Each write as "index=bytes" in hexadecimal.
    QTest::addColumn<QStringList>("writes");

    // A cleared date prints as twelve hex zeros, which is six zero bytes.
    const QString cleared = QStringLiteral("=000000000000");
    // After the mode, the boost's end (3660), the holiday's start (365e) and the holiday's end
    // (365f) are cleared, in that order.
    const QStringList endBoth{"3660" + cleared, "365e" + cleared, "365f" + cleared};
    QTest::newRow("scheduling") << 0 << QStringList{"ConfirmScreen ", "EnumInputDataModel 3653"}
                                << QStringList{"3661=00"} + endBoth;
    QTest::newRow("manual") << 1 << QStringList{"ConfirmScreen "} << QStringList{"3661=01"} + endBoth;
    // Over scheduling the boost's end is the end chosen on its screen.
    QTest::newRow("boost") << 2 << QStringList{"TimeOfDayTimeStampDataModel 3660"} << QStringList();
    // "Yes": the boost ends before the holiday starts.
    QTest::newRow("holiday") << 3 << QStringList{"BooleanQuestionScreen ", "TimestampInputDataModel 365f"}
                             << QStringList{"3660" + cleared,
                                            "365e=" + QString::fromLatin1(timestampBytes(Now).toHex())};
    // Anti-frost opens no screen and only writes mode 2.
    QTest::newRow("anti-frost") << 4 << QStringList() << QStringList{"3661=02"};
}

void TestZoneQuickselect::primaryHotWaterSequences()
{
    QFETCH(int, row);
    QFETCH(QStringList, screens);
    QFETCH(QStringList, writes);
    DHWPrimaryFunctionUnit primary(m_bench.node.get(), UnitBench::zone(HotWaterZone, Zone, true, "0140"));
    InstallationAnswers answers;
    // The installation answers list the primary as the only hot-water function unit, whatever the
    // two flags are.
    answers.dhwFunctionUnits = [&primary](bool, bool) { return QList<IFunctionUnit *>{&primary}; };
    setInstallationAnswers(answers);
    // Scheduling, with a holiday and a boost running.
    m_bench.setByte(0x3661, Zone, 0);
    setDate(0x365E, Now.addDays(-1));
    setDate(0x365F, Now.addDays(3));
    setDate(0x3660, Now.addSecs(3600));
    auto model = std::make_shared<DHWPrimaryZoneQuickselectDataModel>(&primary);
    show(model);
    m_bench.bench.bus.clearRecords();

    model->setSelectedIndex(row);
    QStringList shown;
    // Collects up to five screens, each as its page name plus, for editors, the datapoint in hex;
    // other pages keep a trailing space, as in "ConfirmScreen ".
    while (m_probe->topModel() != model && shown.size() < 5) {
        const std::shared_ptr<DataModel> step = m_probe->topModel();
        const bool editor = m_probe->opened.last().page.endsWith(QLatin1String("DataModel"));
        shown << m_probe->opened.last().page + QLatin1Char(' ') + (editor ? step->title() : QString());
        if (auto *confirm = dynamic_cast<ConfirmDataModel *>(step.get()))
            confirm->onConfirmed();
        NavigationManager::instance().confirmAndExit();
        settle();
    }
    QCOMPARE(shown, screens);
    QStringList written;
    // Each write prints as its lower-case hex index, '=', then its bytes in hex, as in "3661=01".
    for (const FakeBusQuery::Write &write : m_bench.bench.bus.writes)
        written << QString::number(write.address.index, 16) + QLatin1Char('=') + QString::fromLatin1(write.value.toHex());
    QCOMPARE(written, writes);
    // Every write goes to the zone's sub-index.
    for (const FakeBusQuery::Write &write : m_bench.bench.bus.writes)
        QCOMPARE(write.address.subIndex, Zone);
    NavigationManager::instance().goBack();
}

TAVRINO_TEST_MAIN(TestZoneQuickselect)
#include "tst_zonequickselect.moc"
