/*
 * Tests the temporary change and boost screen models against a fake function unit on a datapoint
 * bench, with a fixed clock, a navigation probe and editors that only record their calls. Each
 * test builds one of the three model kinds through a ModelMaker and shows it as a screen. It then
 * drives the model through setSelectedIndex, the navigation manager or the refresh timer, and
 * reads the rows' name, value and description properties. init writes no end time to both end
 * indexes and writes a set point to 0x3451, so every model starts from a known bus. Adding an
 * index to the unit's missingIndexes hides that datapoint from the model.
 */
#include "app/datamodel.h"
#include "app/editorfactory.h"
#include "app/menuitemrepresentation.h"
#include "app/navigationmanager.h"
#include "app/navigationrequest.h"
#include "app/screen.h"
#include "app/shorttempchangedhwdatamodel.h"
#include "app/shorttempchangezonewithoutsetpointdatamodel.h"
#include "app/shorttempchangezonewithsetpointdatamodel.h"
#include "benchaddress.h"
#include "datapointbench.h"
#include "datapoints/imetadatapoint.h"
#include "fakefunctionunit.h"
#include "fixedlocaltime.h"
#include "foundation/makeunique.h"
#include "kvodates.h"
#include "logcapture.h"
#include "navigationprobe.h"
#include "recordingeditors.h"
#include "testmain.h"

#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using ModelMaker = std::function<std::shared_ptr<ShortTempChangeDataModel>(IFunctionUnit *)>;

// Wraps a model type in a ModelMaker, so that a data row can pick which of the three models a test
// builds over the same unit.
template <class Model> ModelMaker maker()
{
    return [](IFunctionUnit *unit) { return std::make_shared<Model>(unit); };
}

// Reads the value property of one row; at() needs the row to exist, so callers pass an index below
// menuItems().size().
QString rowValue(const std::shared_ptr<DataModel> &model, int row)
{
    return model->menuItems().at(row)->property("value").toString();
}

// Finds the refresh timer by its object name among the model's children; it is null when there is
// none, which the refresh test checks before using it.
QTimer *refreshTimer(const std::shared_ptr<DataModel> &model)
{
    return model->findChild<QTimer *>(QStringLiteral("refreshTimer"));
}

} // namespace

// Lets QTest data columns and QFETCH carry the std::function factory.
Q_DECLARE_METATYPE(ModelMaker)

// The temporary change and boost screen: its rows by the unit's kind, the
// remaining time, the editors it opens and what their confirmation brings,
// the 10 s refresh and the reset.
class TestShortTempChange : public QObject
{
    Q_OBJECT

    static inline const QDateTime Now {QDate(2026, 6, 15), QTime(12, 0, 0)};

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void rows_data();
    void rows();
    void durationEditorAndItsReturn();
    void refreshEveryTenSecondsWhileOnTop();
    void setPointRowOpensTheNumericEditor();
    void reset_data();
    void reset();

private:
    // Shows the model on "ListViewMenu" over the probe.
    void show(const std::shared_ptr<DataModel> &model);
    // Writes the end timestamp at sub-index 1 of the given index; a default KVODate makes the
    // duration row show TIMESTAMP_REMAINING_NOT_SET.
    void setEnd(uint16_t index, const KVODate &date) { m_bench.bus.setValue(Line, NodeId, index, 1, timestampBytes(date)); }

    DataPointBench m_bench{Line, NodeId, QStringLiteral("Boiler - 1A")};
    std::unique_ptr<FakeFunctionUnit> m_unit;
    std::unique_ptr<FixedLocalTime> m_clock;
    std::unique_ptr<NavigationProbe> m_probe;
    std::unique_ptr<RecordingEditors> m_recording;
    // The recorded editor requests, cleared in init so that each test counts only its own.
    QList<RecordingEditors::Call> &editors() { return m_recording->calls; }
};

void TestShortTempChange::initTestCase()
{
    // The dictionary is opened once for all tests and closed in cleanupTestCase, after the
    // recording editors are gone.
    QVERIFY(openSampleDictionary());
    // The editors come from their own layer; these note what they are asked.
    m_recording = std::make_unique<RecordingEditors>(
        QStringList {"TimeOfDayTimeStampDataModel", "NumericInputDataModel"});
}

void TestShortTempChange::cleanupTestCase()
{
    // Released before the dictionary is closed, the reverse of initTestCase.
    m_recording.reset();
    closeSampleDictionary();
}

void TestShortTempChange::init()
{
    m_bench.setUp();
    m_unit = std::make_unique<FakeFunctionUnit>(&m_bench.node, &m_bench.handler, QStringLiteral("Living room"));
    // The unit's own sub-index is 1, the same sub-index at which every bus value in these tests is
    // written.
    m_unit->ownSubIndex = 1;
    m_clock = std::make_unique<FixedLocalTime>(Now);
    m_probe = std::make_unique<NavigationProbe>();
    editors().clear();
    // Both end indexes start with no end time, so a duration row shows the not-set text until a
    // test writes an end.
    setEnd(0x3423, KVODate());
    setEnd(0x3660, KVODate());
    m_bench.bus.setValue(Line, NodeId, 0x3451, 1, QByteArray::fromHex("cd00"));
}

void TestShortTempChange::cleanup()
{
    // Teardown runs in the reverse order of init; the bench goes last because the unit was built
    // on its node and handler.
    m_probe.reset();
    m_clock.reset();
    m_unit.reset();
    m_bench.tearDown();
}

void TestShortTempChange::show(const std::shared_ptr<DataModel> &model)
{
    // Pushes the model as a ListViewMenu screen and checks that it became the probe's top model;
    // the timer and editor tests rely on the model being on top.
    QVERIFY(NavigationManager::instance().showScreen(
        tavrino::make_unique<Screen>(model, QStringLiteral("ListViewMenu")), NavigationRequest(10, nullptr)));
    QCOMPARE(m_probe->topModel(), model);
}

// Each row gives the model kind, the indexes the unit reports missing, and the expected title,
// description and row names. A missing end drops the duration row, a missing set point drops the
// set point row, and the reset row stays in every case.
void TestShortTempChange::rows_data()
{
    QTest::addColumn<ModelMaker>("make");
    QTest::addColumn<QList<int>>("missing");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QStringList>("names");

    const QString duration = QStringLiteral("TEMP_OVERWRITE_DURATION_NAME");
    const QString setPoint = QStringLiteral("Change set point");
    const QString reset = QStringLiteral("TEMP_OVERWRITE_RESET_NAME");
    const QString zoneTitle = QStringLiteral("Living room: SHORT_TEMP_CHANGE_TITLE");
    const QString zoneDescription = QStringLiteral("SHORT_TEMP_CHANGE_CONFIGURE_DESCRIPTION");
    const QString boostTitle = QStringLiteral("Living room: DHW_BOOST_TITLE");
    const QString boostDescription = QStringLiteral("DHW_BOOST_CONFIGURE_DESCRIPTION");

    QTest::newRow("central-heating zone") << maker<ShortTempChangeZoneWithSetpointDataModel>() << QList<int>()
                                          << zoneTitle << zoneDescription << QStringList{duration, setPoint, reset};
    QTest::newRow("hot-water zone") << maker<ShortTempChangeZoneWithoutSetPointDataModel>() << QList<int>()
                                    << boostTitle << boostDescription << QStringList{duration, reset};
    QTest::newRow("primary hot water") << maker<ShortTempChangeDHWDataModel>() << QList<int>{0x3423} << boostTitle
                                       << boostDescription << QStringList{duration, reset};
    QTest::newRow("zone without its set point")
        << maker<ShortTempChangeZoneWithSetpointDataModel>() << QList<int>{0x3451} << zoneTitle << zoneDescription
        << QStringList{duration, reset};
    QTest::newRow("zone without its end") << maker<ShortTempChangeZoneWithSetpointDataModel>() << QList<int>{0x3423}
                                          << zoneTitle << zoneDescription << QStringList{setPoint, reset};
    QTest::newRow("hot water without its end") << maker<ShortTempChangeDHWDataModel>() << QList<int>{0x3660}
                                               << boostTitle << boostDescription << QStringList{reset};
}

void TestShortTempChange::rows()
{
    QFETCH(ModelMaker, make);
    QFETCH(QList<int>, missing);
    QFETCH(QString, title);
    QFETCH(QString, description);
    QFETCH(QStringList, names);
    for (int index : missing)
        m_unit->missingIndexes << index;
    // When the duration row is shown it is always first, so its absence marks the cases without an
    // end; for "zone without its end" the first name is the set point row and withoutEnd is true.
    const bool withoutEnd = names.first() != QLatin1String("TEMP_OVERWRITE_DURATION_NAME");

    // Captured before the model is built, so the error that construction logs about a missing end
    // is counted here.
    LogCapture log;
    std::shared_ptr<ShortTempChangeDataModel> model = make(m_unit.get());
    show(model);
    QCOMPARE(model->title(), title);
    QCOMPARE(model->description(), description);
    QStringList shown;
    // Every row must be owned by the model and give the expected names in order.
    for (QObject *row : model->menuItems()) {
        QCOMPARE(row->parent(), model.get());
        shown << row->property("name").toString();
    }
    QCOMPARE(shown, names);
    QCOMPARE(model->currentIndex(), 0);
    QCOMPARE(log.linesContaining(QStringLiteral("m_datapointTSTime == NULL")).size(), withoutEnd ? 1 : 0);
    if (withoutEnd)
        QVERIFY(
            log.linesContaining(QStringLiteral("m_datapointTSTime == NULL")).first().contains(QStringLiteral("ERROR")));
    // The end index is present but cleared by init, so the duration row shows the not-set text.
    if (!withoutEnd) {
        QObject *row = model->menuItems().first();
        QCOMPARE(row->property("value").toString(), QStringLiteral("TIMESTAMP_REMAINING_NOT_SET"));
        QCOMPARE(row->property("description").toString(), QStringLiteral("TEMP_OVERWRITE_DURATION_DESCRIPTION"));
    }
    QObject *resetRow = model->menuItems().last();
    QCOMPARE(resetRow->property("description").toString(), QStringLiteral("TEMP_OVERWRITE_RESET_DESCRIPTION"));
    // The set point row is found by name, because it is row 1 or row 0 depending on whether the
    // duration row is shown.
    if (shown.contains(QStringLiteral("Change set point")))
        QCOMPARE(rowValue(model, shown.indexOf(QStringLiteral("Change set point"))), QStringLiteral("20.5 °C"));
}

void TestShortTempChange::durationEditorAndItsReturn()
{
    // With the clock fixed at 12:00, an end of 14:30 gives 02:30 remaining.
    setEnd(0x3423, kvoDate(2026, 6, 15, 14, 30));
    auto model = std::make_shared<ShortTempChangeZoneWithSetpointDataModel>(m_unit.get());
    show(model);
    QCOMPARE(rowValue(model, 0), QStringLiteral("02:30 REMAINING"));

    // Selecting the duration row opens the time stamp editor on the zone's end index, with the
    // unit's name placed before the row's name as its title.
    model->setSelectedIndex(0);
    QCOMPARE(editors().size(), 1);
    QCOMPARE(editors().first().editor, QStringLiteral("TimeOfDayTimeStampDataModel"));
    QCOMPARE(editors().first().index, 0x3423);
    QCOMPARE(editors().first().title, QStringLiteral("Living room: TEMP_OVERWRITE_DURATION_NAME"));
    QCOMPARE(editors().first().description, QStringLiteral("TEMP_OVERWRITE_DURATION_DESCRIPTION"));
    QVERIFY(m_probe->topModel() != model);
    QCOMPARE(m_probe->opened.last().page, QStringLiteral("EditorPage"));
    // No refresh while the editor covers the screen.
    QVERIFY(!refreshTimer(model)->isActive());

    // The editor writes a new end and confirms: the row shows it at once.
    setEnd(0x3423, kvoDate(2026, 6, 15, 16, 5));
    NavigationManager::instance().confirmAndExit();
    QCOMPARE(m_probe->topModel(), model);
    QCOMPARE(rowValue(model, 0), QStringLiteral("04:05 REMAINING"));
    // The refresh timer is started again once the model is back on top; the new end of 16:05 less
    // 12:00 gives the 04:05 above.
    QVERIFY(refreshTimer(model)->isActive());

    // Back from the editor refreshes as well.
    model->setSelectedIndex(0);
    // Opens the editor again and clears the end before leaving by goBack, so the not-set text can
    // only come from a re-read on return.
    setEnd(0x3423, KVODate());
    NavigationManager::instance().goBack();
    QCOMPARE(rowValue(model, 0), QStringLiteral("TIMESTAMP_REMAINING_NOT_SET"));
}

void TestShortTempChange::refreshEveryTenSecondsWhileOnTop()
{
    // An end of 13:00 against the fixed 12:00 gives one hour remaining.
    setEnd(0x3660, kvoDate(2026, 6, 15, 13));
    auto model = std::make_shared<ShortTempChangeDHWDataModel>(m_unit.get());
    show(model);
    QTimer *timer = refreshTimer(model);
    QVERIFY(timer);
    // The timer repeats every 10 000 ms and runs only while the screen is shown.
    QCOMPARE(timer->interval(), 10000);
    QVERIFY(!timer->isSingleShot());
    QVERIFY(timer->isActive());
    QCOMPARE(rowValue(model, 0), QStringLiteral("01:00 REMAINING"));

    // The time runs on; the next tick shows it.
    m_clock->now = Now.addSecs(600);
    // Moving the clock 600 s on leaves the row unchanged by itself; the forced timeout re-reads
    // it, and 13:00 less 12:10 gives 00:50.
    QCOMPARE(rowValue(model, 0), QStringLiteral("01:00 REMAINING"));
    QMetaObject::invokeMethod(timer, "timeout");
    QCOMPARE(rowValue(model, 0), QStringLiteral("00:50 REMAINING"));

    // Leaving the screen stops the timer; the test still holds the model, so the timer pointer
    // stays valid.
    NavigationManager::instance().goBack();
    QVERIFY(!timer->isActive());
}

void TestShortTempChange::setPointRowOpensTheNumericEditor()
{
    auto model = std::make_shared<ShortTempChangeZoneWithSetpointDataModel>(m_unit.get());
    show(model);
    // Rows outside the list only move the current index.
    model->setSelectedIndex(3);
    model->setSelectedIndex(-1);
    QVERIFY(editors().isEmpty());
    QCOMPARE(m_probe->topModel(), model);

    // Row 1 is the set point row here because the end is present; selecting it opens the numeric
    // editor on 0x3451.
    model->setSelectedIndex(1);
    QCOMPARE(model->currentIndex(), 1);
    QCOMPARE(editors().size(), 1);
    QCOMPARE(editors().first().editor, QStringLiteral("NumericInputDataModel"));
    QCOMPARE(editors().first().index, 0x3451);
    // The editor takes its texts from the dictionary.
    QVERIFY(editors().first().title.isEmpty());
    QVERIFY(editors().first().description.isEmpty());
    QVERIFY(m_probe->topModel() != model);
}

void TestShortTempChange::reset_data()
{
    // Each case gives the model kind, its end index, whether the unit reports that index missing,
    // and whether the bus refuses writes to it.
    QTest::addColumn<ModelMaker>("make");
    QTest::addColumn<int>("end");
    QTest::addColumn<bool>("missing");
    QTest::addColumn<bool>("writeFails");
    QTest::newRow("zone") << maker<ShortTempChangeZoneWithSetpointDataModel>() << 0x3423 << false << false;
    QTest::newRow("primary hot water") << maker<ShortTempChangeDHWDataModel>() << 0x3660 << false << false;
    QTest::newRow("write refused") << maker<ShortTempChangeZoneWithoutSetPointDataModel>() << 0x3423 << false << true;
    QTest::newRow("no end timestamp") << maker<ShortTempChangeZoneWithSetpointDataModel>() << 0x3423 << true << false;
}

void TestShortTempChange::reset()
{
    QFETCH(ModelMaker, make);
    QFETCH(int, end);
    QFETCH(bool, missing);
    QFETCH(bool, writeFails);
    // A running change ends at 12:45, 45 minutes after the fixed clock.
    const KVODate running = kvoDate(2026, 6, 15, 12, 45);
    setEnd(uint16_t(end), running);
    if (missing)
        m_unit->missingIndexes << end;
    if (writeFails)
        m_bench.bus.failWritesOf(Line, NodeId, uint16_t(end), 1);

    std::shared_ptr<ShortTempChangeDataModel> model = make(m_unit.get());
    show(model);
    // The reset row is the last one, whatever rows come before it.
    const int resetRow = model->menuItems().size() - 1;
    // Captured only after the model is shown, so construction's log lines are left out and only
    // the reset's are counted.
    LogCapture log;
    model->setSelectedIndex(resetRow);

    // The screen stays, whatever happened.
    QCOMPARE(m_probe->topModel(), model);
    QVERIFY(editors().isEmpty());
    // The end is cleared only when it exists and the write goes through: it then holds six zero
    // bytes and one notification is posted. Otherwise the old bytes stay and nothing is posted.
    const bool written = !missing && !writeFails;
    QCOMPARE(m_bench.bus.value(Line, NodeId, uint16_t(end), 1), written ? QByteArray(6, '\0') : timestampBytes(running));
    QCOMPARE(m_probe->notifications(),
             written ? QStringList{QStringLiteral("0 TEMP_OVERWRITE_TIME_RESET 5000")} : QStringList());
    QCOMPARE(log.count(QStringLiteral("m_datapointTSTime == NULL")), missing ? 1 : 0);
    // Skipped when the end is missing, because row 0 is then the set point row and not the
    // duration row.
    if (!missing) {
        // The values are read again at once.
        QCOMPARE(rowValue(model, 0),
                 written ? QStringLiteral("TIMESTAMP_REMAINING_NOT_SET") : QStringLiteral("00:45 REMAINING"));
    }
}

// Runs the test class; the moc include below is needed because the Q_OBJECT class is declared in
// this .cpp file.
TAVRINO_TEST_MAIN(TestShortTempChange)
#include "tst_shorttempchange.moc"
