/*
 * Checks GenericMultipleListViewsModel, a model that offers several named lists and shows the rows
 * of one of them. The base is exercised through ListsModel, then the two models derived from it
 * are tested: GenericFunctionGroupDataModel, which turns a function unit's parameters, signals and
 * counters into lists, and DeviceSelectionDataModel, which lists nodes from the FunctionUnitMapper
 * registry. Entry loads the list names and the first list straight away. Choosing another list
 * changes the description immediately and restarts a 500 ms loadTimer, whose timeout loads the
 * rows; tests fire that timeout early with fireLoad. Datapoints come from the sample dictionary
 * over a DataPointBench, and the fixture owns them until cleanup, which first deletes any rows
 * still pending deletion.
 */
#include "app/deviceselectiondatamodel.h"
#include "app/genericfunctiongroupdatamodel.h"
#include "app/menuitemrepresentation.h"
#include "app/metadatapointrepresentation.h"
#include "app/qmlroot.h"
#include "benchaddress.h"
#include "datapointbench.h"
#include "datapoints/datapointmapper.h"
#include "datapoints/idatapointpool.h"
#include "datapoints/ifunctionunit.h"
#include "datapoints/metadatapoint.h"
#include "dictionary/obdmetadatapoint.h"
#include "logcapture.h"
#include "recordingqmlroot.h"
#include "system/functionunitmapper.h"
#include "testmain.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <map>

namespace {

// A datapoint row without datapoint that notes its refreshes and selections.
class CountingRow : public MetaDataPointRepresentation
{
    Q_OBJECT
public:
    // Has no datapoint (null is passed to the base), so its value text is empty. The description
    // "row n" and symbolic name "Rn" let tests see what the model copies from a highlighted row.
    explicit CountingRow(int number)
        : MetaDataPointRepresentation(nullptr, false)
        , number(number)
    {
        setDescription(QStringLiteral("row %1").arg(number));
        setSymbolicName(QStringLiteral("R%1").arg(number));
    }
    QString getValueText() override { return QString(); }
    void updateValue() override { ++updates; }
    void onSelected() override { ++selections; }

    int number;
    // updateValue calls on this row, checked by backReEntry and visibleItems.
    int updates = 0;
    int selections = 0;
};

// A plain menu row.
class PlainRow : public MenuItemRepresentation
{
    Q_OBJECT
public:
    // Has a description but no symbolic name, which shows that indexText stays empty for rows that
    // are not datapoint rows.
    PlainRow() { setDescription(QStringLiteral("plain")); }
    void onSelected() override { ++selections; }
    int selections = 0;
};

// Lists of `sizes[i]` counting rows, each load noted.
class ListsModel : public GenericMultipleListViewsModel
{
    Q_OBJECT
public:
    // sizes[i] is the row count of list i, and the number of entries sets how many list names
    // loadModelNames produces.
    explicit ListsModel(QList<int> sizes)
        : sizes(std::move(sizes))
    {}

    using GenericMultipleListViewsModel::updateVisibleItems;

    // Null when i is out of range or the row at i is not a CountingRow.
    CountingRow *row(int i) const { return qobject_cast<CountingRow *>(m_rows.value(i)); }
    QList<QObject *> rows() const { return m_rows; }
    // Chooses whether back re-entry builds the current list again or only refreshes the values of
    // its rows.
    void setReload(bool reload) { m_reloadOnBackReEntry = reload; }

    QList<int> sizes;
    // Every index passed to populateModelAtIndex, in call order, so tests can count loads and see
    // which list each one was for.
    QList<int> loads;
    // Rows of three kinds: a datapoint row, a plain row, no row at all.
    bool mixed = false;

protected:
    void loadModelNames() override
    {
        // Cleared first so that a repeated call yields one name and one description per list
        // instead of appending to the old ones.
        m_modelNames.clear();
        m_listDescriptions.clear();
        for (int i = 0; i < sizes.size(); ++i) {
            m_modelNames << QStringLiteral("List %1").arg(i);
            m_listDescriptions << QStringLiteral("About list %1").arg(i);
        }
    }
    // Rows are numbered index * 100 + i, so list 1 row 2 is "row 102" / "R102" and rows of
    // different lists never share text.
    void populateModelAtIndex(int index) override
    {
        loads << index;
        m_rows.clear();
        if (mixed) {
            appendRow(new CountingRow(index * 100));
            appendRow(new PlainRow);
            appendRow(new QObject);
            return;
        }
        // sizes.value returns 0 for an index past the end, so such a list is empty.
        for (int i = 0; i < sizes.value(index); ++i)
            appendRow(new CountingRow(index * 100 + i));
    }
};

// A function unit whose lists a test sets per access level.
class ListUnit : public IFunctionUnit, public IDatapointPool
{
public:
    int getSubIndex() override { return subIndex; }
    QString getName() override { return QStringLiteral("Zone 1"); }
    uint32_t getFunctionGroupType() override { return 0; }
    INode *getNode() override { return nullptr; }
    IMetaDataPoint *getMetaDataPoint(uint16_t, int) override { return nullptr; }
    // std::map's operator[] inserts an empty list for any level never set, so such a level yields
    // no datapoints.
    QVector<IMetaDataPoint *> getParameters(int level) override { return parameters[level]; }
    QVector<IMetaDataPoint *> getSignals(int level) override { return signalPoints[level]; }
    QVector<IMetaDataPoint *> getCounters(int level) override { return counters[level]; }

    // Returned by getSubIndex. It is 0 unless a test sets it, as unitRowsSortStructuresLast does
    // with 2 to change how rows are named.
    int subIndex = 0;
    std::map<int, QVector<IMetaDataPoint *>> parameters;
    std::map<int, QVector<IMetaDataPoint *>> signalPoints;
    std::map<int, QVector<IMetaDataPoint *>> counters;
};

// Accepts the devices whose device-type high byte is not 20.
class DevicesModel : public DeviceSelectionDataModel
{
    Q_OBJECT
public:
    using DeviceSelectionDataModel::DeviceSelectionDataModel;
    using DeviceSelectionDataModel::populateModelAtIndex;

    QList<INode *> populated;

protected:
    bool acceptsNode(INode *node) override { return node->getDeviceTypeHigh() != 20; }
    // Records the selected node on each populateModel call, so a test can see which node every
    // load used.
    void populateModel() override { populated << selectedNode(); }
};

QTimer *loadTimer(GenericMultipleListViewsModel &model)
{
    // Only direct children are searched; the result is null if the model has no such timer.
    return model.findChild<QTimer *>(QStringLiteral("loadTimer"), Qt::FindDirectChildrenOnly);
}

// Restarting the timer at 0 ms and waiting for its timeout runs the pending load now instead of
// after 500 ms. The spy's wait turns the event loop until the signal arrives or its default time
// limit passes.
void fireLoad(GenericMultipleListViewsModel &model)
{
    QTimer *timer = loadTimer(model);
    QSignalSpy turns(timer, &QTimer::timeout);
    timer->start(0);
    QVERIFY(turns.wait());
}

QString addressOf(QObject *row)
{
    // Rows without a datapoint give "?": plain rows, plain QObjects and CountingRows.
    auto *dataPointRow = qobject_cast<MetaDataPointRepresentation *>(row);
    if (!dataPointRow || !dataPointRow->getMetaDataPoint())
        return QStringLiteral("?");
    const IMetaDataPoint *point = dataPointRow->getMetaDataPoint();
    // The index in hex without a 0x prefix and the sub-index in decimal, so index 0x3400 with
    // sub-index 1 gives "3400/1".
    return QStringLiteral("%1/%2").arg(point->getIndex(), 0, 16).arg(point->getSubIndex());
}

} // namespace

class TestGenericMultipleListViewsModel : public QObject
{
    Q_OBJECT

    // The node under test on the fake bus.
    static constexpr uint8_t Node = 3;

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void entryBuildsTheFirstList();
    void selectorMovesLoadOnceAfterTheLast();
    void leavingDropsAPendingLoad();
    void highlightSetsDescriptionAndIndexText();
    void selectOpensOnlyDatapointRows();
    void backReEntry_data();
    void backReEntry();
    void visibleItems_data();
    void visibleItems();

    void unitLists_data();
    void unitLists();
    void oneListFollowsTheRowOnEveryLoad();
    void unitRowsSortStructuresLast();
    void levelsJoinEachDatapointOnce_data();
    void levelsJoinEachDatapointOnce();

    void devicesAreTheAcceptedActiveNodes();
    void deviceIndexOutOfRange();

private:
    // Both helpers return a pointer owned by the fixture, valid until cleanup.
    MetaDataPoint *dataPoint(uint16_t index, int subIndex);
    MetaDataPoint *structure(uint16_t index, int subIndex);

    RecordingQmlRoot m_root;
    DataPointBench m_bench{Line, Node};
    // Cleared in cleanup before m_entries, so each datapoint goes before the structure entry it
    // was made from.
    std::vector<std::unique_ptr<MetaDataPoint>> m_dataPoints;
    std::vector<std::unique_ptr<ObdMetaDataPoint>> m_entries;
};

void TestGenericMultipleListViewsModel::initTestCase()
{
    // Every dataPoint lookup in the tests reads this dictionary.
    QVERIFY(openSampleDictionary());
}

void TestGenericMultipleListViewsModel::init()
{
    QmlRoot::setObject(&m_root);
    m_bench.setUp();
}

void TestGenericMultipleListViewsModel::cleanup()
{
    // Deletes rows scheduled with deleteLater while the datapoints they point at still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_dataPoints.clear();
    m_entries.clear();
    m_bench.tearDown();
    // The registry is a singleton and the nodes the tests add are stack objects, so it is reset to
    // keep them out of the next test.
    FunctionUnitMapper::resetForTesting();
    QmlRoot::setObject(nullptr);
}

void TestGenericMultipleListViewsModel::cleanupTestCase()
{
    closeSampleDictionary();
}

MetaDataPoint *TestGenericMultipleListViewsModel::dataPoint(uint16_t index, int subIndex)
{
    // The dictionary entry is looked up at sub-index 0, and the element is picked by the subIndex
    // passed to createDerivedMetaDataPoint. The result is null if the sample dictionary lacks the
    // index.
    const ObdMetaDataPoint *entry = ObjectDictionaryHelper::getInstance()->getDataPoint(index, 0);
    if (!entry)
        return nullptr;
    m_dataPoints.emplace_back(createDerivedMetaDataPoint(&m_bench.node, &m_bench.handler, entry, nullptr, subIndex));
    return m_dataPoints.back().get();
}

MetaDataPoint *TestGenericMultipleListViewsModel::structure(uint16_t index, int subIndex)
{
    // A structure entry made in code rather than taken from the dictionary; only its Index is set.
    auto entry = std::make_unique<ObdMetaDataPointStructure>();
    entry->Index = index;
    m_entries.push_back(std::move(entry));
    m_dataPoints.emplace_back(
        createDerivedMetaDataPoint(&m_bench.node, &m_bench.handler, m_entries.back().get(), nullptr, subIndex));
    return m_dataPoints.back().get();
}

void TestGenericMultipleListViewsModel::entryBuildsTheFirstList()
{
    ListsModel model({2, 3});
    QSignalSpy names(&model, &GenericMultipleListViewsModel::modelNamesChanged);
    QSignalSpy published(&model, &GenericMultipleListViewsModel::listItemsChanged);
    // Set to 1 before entry to show that entry goes back to the first list.
    model.setCurrentModelIndex(1);
    model.screenEntered();
    // No row is highlighted after entry.
    QCOMPARE(model.currentIndex(), -1);
    QCOMPARE(model.currentModelIndex(), 0);
    QCOMPARE(model.modelNames(), QStringList({"List 0", "List 1"}));
    QCOMPARE(names.count(), 1);
    // Entry loads list 0 at once, without waiting for the timer.
    QCOMPARE(model.loads, QList<int>{0});
    QCOMPARE(model.listItems(), model.rows());
    QCOMPARE(model.listItems().size(), 2);
    QCOMPARE(published.count(), 1);
    for (QObject *row : model.listItems())
        QCOMPARE(row->parent(), &model);

    // Names are announced on every entry, even unchanged.
    model.screenExited();
    model.screenEntered();
    QCOMPARE(names.count(), 2);
    model.screenExited();
}

void TestGenericMultipleListViewsModel::selectorMovesLoadOnceAfterTheLast()
{
    ListsModel model({2, 3, 4});
    model.screenEntered();
    // Row 1 is highlighted first, so the reset to 0 on a list change is visible.
    model.indexChanged(1, 10);
    // The QPointer turns null once the row is deleted, which shows when the replaced rows are
    // freed.
    QPointer<QObject> shown = model.listItems().first();
    QSignalSpy published(&model, &GenericMultipleListViewsModel::listItemsChanged);

    // Three choices in quick succession; only the last one, list 1, should be loaded.
    for (int list : {1, 2, 1}) {
        model.modelNameChanged(list);
        // The description follows at once; the rows wait.
        QCOMPARE(model.currentModelIndex(), list);
        QCOMPARE(model.description(), QStringLiteral("About list %1").arg(list));
        QCOMPARE(model.currentIndex(), 0);
        QCOMPARE(model.indexText(), QString());
        QVERIFY(loadTimer(model)->isActive());
        QCOMPARE(loadTimer(model)->interval(), 500);
        // More than 400 of 500 ms remaining shows that each choice restarted the timer rather than
        // leaving the first countdown running.
        QVERIFY(loadTimer(model)->remainingTime() > 400);
    }
    QCOMPARE(model.loads, QList<int>{0});
    QCOMPARE(published.count(), 0);

    fireLoad(model);
    // One load for the final choice; list 2 was never loaded.
    QCOMPARE(model.loads, QList<int>({0, 1}));
    // List 1 has 3 rows.
    QCOMPARE(model.listItems().size(), 3);
    QCOMPARE(published.count(), 1);
    // Several lists: the description stays the list's.
    QCOMPARE(model.description(), QStringLiteral("About list 1"));

    // The replaced rows outlive the publication until the event loop turns.
    QVERIFY(shown);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!shown);

    // A choice beyond the descriptions empties the description.
    model.modelNameChanged(7);
    QCOMPARE(model.description(), QString());
    model.screenExited();
}

void TestGenericMultipleListViewsModel::leavingDropsAPendingLoad()
{
    ListsModel model({1, 1});
    model.screenEntered();
    model.modelNameChanged(1);
    model.screenExited();
    // Leaving stops the timer, so the pending load of list 1 never runs.
    QVERIFY(!loadTimer(model)->isActive());
    QCOMPARE(model.loads, QList<int>{0});
}

void TestGenericMultipleListViewsModel::highlightSetsDescriptionAndIndexText()
{
    ListsModel model({3});
    // Row 0 is a CountingRow, row 1 a PlainRow and row 2 a plain QObject.
    model.mixed = true;
    model.screenEntered();
    QSignalSpy descriptions(&model, &DataModel::descriptionChanged);

    model.indexChanged(0, 6);
    QCOMPARE(model.currentIndex(), 0);
    QCOMPARE(model.description(), QStringLiteral("row 0"));
    QCOMPARE(model.indexText(), QStringLiteral("R0"));
    model.indexChanged(1, 6);
    QCOMPARE(model.description(), QStringLiteral("plain"));
    QCOMPARE(model.indexText(), QString());
    model.indexChanged(2, 6);
    QCOMPARE(model.description(), QString());
    QCOMPARE(model.indexText(), QString());
    // One descriptionChanged per highlight that changed the text: three here.
    QCOMPARE(descriptions.count(), 3);

    // Beyond the rows only the index moves.
    model.indexChanged(0, 6);
    // 5 lies past the 3 rows, so only the index moves, and the description and index text keep row
    // 0's values.
    model.indexChanged(5, 6);
    QCOMPARE(model.currentIndex(), 5);
    QCOMPARE(model.description(), QStringLiteral("row 0"));
    model.indexChanged(-1, 6);
    QCOMPARE(model.currentIndex(), -1);
    QCOMPARE(model.indexText(), QStringLiteral("R0"));
    model.screenExited();
}

void TestGenericMultipleListViewsModel::selectOpensOnlyDatapointRows()
{
    ListsModel model({3});
    model.mixed = true;
    model.screenEntered();
    auto *dataPointRow = model.row(0);
    auto *plain = qobject_cast<PlainRow *>(model.rows().at(1));
    QVERIFY(dataPointRow && plain);

    // Nothing is highlighted yet after entry.
    model.indexSelected(0);
    QCOMPARE(dataPointRow->selections, 0);

    model.indexChanged(0, 10);
    model.indexSelected(1);
    model.indexSelected(2);
    // Neither the other indices, one past the rows, nor -1 activate anything while row 0 is
    // highlighted.
    model.indexSelected(3);
    model.indexSelected(-1);
    QCOMPARE(plain->selections, 0);
    QCOMPARE(dataPointRow->selections, 0);
    // With row 0 both highlighted and selected, its onSelected runs once.
    model.indexSelected(0);
    QCOMPARE(dataPointRow->selections, 1);
    model.screenExited();
}

void TestGenericMultipleListViewsModel::backReEntry_data()
{
    QTest::addColumn<bool>("reload");
    QTest::newRow("values refreshed") << false;
    QTest::newRow("list rebuilt") << true;
}

void TestGenericMultipleListViewsModel::backReEntry()
{
    QFETCH(bool, reload);
    ListsModel model({2, 2});
    model.setReload(reload);
    model.screenEntered();
    model.modelNameChanged(1);
    fireLoad(model);
    QPointer<CountingRow> first = model.row(0);
    model.screenExited();

    model.screenBackReEntered();
    // With reload, back re-entry loads the current list 1 once more; without it, nothing is
    // loaded.
    QCOMPARE(model.loads, reload ? QList<int>({0, 1, 1}) : QList<int>({0, 1}));
    QCOMPARE(model.listItems(), model.rows());
    if (reload) {
        QVERIFY(model.listItems().first() != first.data());
    } else {
        QCOMPARE(model.row(0), first.data());
        // Without reload, the rows are kept and each gets one updateValue.
        QCOMPARE(first->updates, 1);
        QCOMPARE(model.row(1)->updates, 1);
    }
    model.screenExited();
}

void TestGenericMultipleListViewsModel::visibleItems_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last"); // -1: none
    // The window is range rows long, starting range / 2 (integer division) before current and
    // clipped to the list. Range 10 at current 2 gives -3..6, clipped to 0..6. Range 5 at current
    // 15 gives 13..17. Range 10 at current 28 gives 23..32, clipped to 23..29.
    QTest::newRow("near the top") << 30 << 2 << 10 << 0 << 6;
    QTest::newRow("in the middle, odd range") << 30 << 15 << 5 << 13 << 17;
    QTest::newRow("near the end") << 30 << 28 << 10 << 23 << 29;
    QTest::newRow("no rows") << 0 << 0 << 10 << 0 << -1;
}

void TestGenericMultipleListViewsModel::visibleItems()
{
    QFETCH(int, rows);
    QFETCH(int, current);
    QFETCH(int, range);
    QFETCH(int, first);
    QFETCH(int, last);
    ListsModel model({rows});
    model.screenEntered();
    model.indexChanged(current, range);
    // Made public through the using declaration in ListsModel.
    model.updateVisibleItems();
    for (int i = 0; i < rows; ++i)
        QCOMPARE(model.row(i)->updates, (i >= first && i <= last) ? 1 : 0);
    model.screenExited();
}

void TestGenericMultipleListViewsModel::unitLists_data()
{
    // kind % 3 picks parameters, signals or counters. Kinds 0 to 2 are filled at level 1 and kinds
    // 3 to 5 at level 3, so kind 4 fills the signals at level 3.
    QTest::addColumn<QList<int>>("filled"); // list kinds 0..5 given one datapoint each
    QTest::addColumn<QStringList>("names");
    QTest::newRow("nothing") << QList<int>() << QStringList();
    QTest::newRow("counters only") << QList<int>{2} << QStringList{"FUNCTIONGROUP_COUNTERS_NAME"};
    QTest::newRow("all six")
        << QList<int>{0, 1, 2, 3, 4, 5}
        << QStringList{"FUNCTIONGROUP_PARAMETERS_NAME",     "FUNCTIONGROUP_SIGNALS_NAME",
                       "FUNCTIONGROUP_COUNTERS_NAME",       "FUNCTIONGROUP_ADV_PARAMETERS_NAME",
                       "FUNCTIONGROUP_ADV_SIGNALS_NAME",    "FUNCTIONGROUP_ADV_COUNTERS_NAME"};
    QTest::newRow("signals and advanced parameters")
        << QList<int>{1, 3} << QStringList{"FUNCTIONGROUP_SIGNALS_NAME", "FUNCTIONGROUP_ADV_PARAMETERS_NAME"};
}

void TestGenericMultipleListViewsModel::unitLists()
{
    QFETCH(QList<int>, filled);
    QFETCH(QStringList, names);
    ListUnit unit;
    // One datapoint is reused for every filled list.
    IMetaDataPoint *point = dataPoint(0x3400, 1);
    QVERIFY(point);
    std::map<int, QVector<IMetaDataPoint *>> *lists[] = {&unit.parameters, &unit.signalPoints, &unit.counters};
    for (int kind : filled)
        (*lists[kind % 3])[kind < 3 ? 1 : 3] = {point};

    GenericFunctionGroupDataModel model(&unit);
    QCOMPARE(model.title(), QStringLiteral("Zone 1"));
    model.screenEntered();
    QStringList expected;
    for (const QString &id : qAsConst(names))
        expected << qtTrId(id.toLatin1().constData());
    QCOMPARE(model.modelNames(), expected);
    // Entry loads the first list, which holds the single datapoint; with no lists there are no
    // rows.
    QCOMPARE(model.listItems().size(), names.isEmpty() ? 0 : 1);
    QVERIFY(model.listEntries().isEmpty());
    if (!names.isEmpty()) {
        model.modelNameChanged(0);
        // The description id comes from the name id with _NAME replaced by _DESCRIPTION, so
        // FUNCTIONGROUP_COUNTERS_NAME becomes FUNCTIONGROUP_COUNTERS_DESCRIPTION.
        const QByteArray descriptionId = names.first().replace("_NAME", "_DESCRIPTION").toLatin1();
        QCOMPARE(model.description(), qtTrId(descriptionId.constData()));
    }
    model.screenExited();
}

void TestGenericMultipleListViewsModel::oneListFollowsTheRowOnEveryLoad()
{
    ListUnit unit;
    IMetaDataPoint *first = dataPoint(0x3480, 0);
    IMetaDataPoint *second = dataPoint(0x3400, 1);
    // The counters of levels 1 and 2 are joined into a single list of 2 rows.
    unit.counters[1] = {first};
    unit.counters[2] = {second};
    GenericFunctionGroupDataModel model(&unit);
    model.screenEntered();
    QCOMPARE(model.modelNames(), QStringList{qtTrId("FUNCTIONGROUP_COUNTERS_NAME")});
    QCOMPARE(model.listItems().size(), 2);

    // Row 1 is highlighted before the switch, so the test can see the load move the highlight to
    // row 0.
    model.indexChanged(1, 10);
    model.modelNameChanged(0);
    // Before the load, the description is still the list's own.
    QCOMPARE(model.description(), qtTrId("FUNCTIONGROUP_COUNTERS_DESCRIPTION"));
    fireLoad(model);
    // The load ran indexChanged for row 0 (0x3400/1 sorts first).
    auto *row = qobject_cast<MetaDataPointRepresentation *>(model.listItems().first());
    QVERIFY(row);
    QCOMPARE(model.currentIndex(), 0);
    // With one list, the loaded rows replace the list description with that of row 0, unlike
    // ListsModel with several lists.
    QCOMPARE(model.description(), row->description());
    QCOMPARE(model.indexText(), row->symbolicName());
    QVERIFY(!model.indexText().isEmpty());
    model.screenExited();
}

void TestGenericMultipleListViewsModel::levelsJoinEachDatapointOnce_data()
{
    // Datapoints by number: 0 is 0x3400/1, 1 is 0x3400/2, 2 is 0x3401/1.
    QTest::addColumn<QList<int>>("user");
    QTest::addColumn<QList<int>>("installer");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("apart") << QList<int> {0} << QList<int> {2} << QStringList {"3400/1", "3401/1"};
    // A device that lists what a user sees at the installer's level again.
    QTest::newRow("the user's again") << QList<int> {0, 1} << QList<int> {0, 1, 2}
                                      << QStringList {"3400/1", "3400/2", "3401/1"};
    QTest::newRow("partly again") << QList<int> {1, 2} << QList<int> {2, 0}
                                  << QStringList {"3400/1", "3400/2", "3401/1"};
    // Another element of the same datapoint is a row of its own.
    QTest::newRow("other element") << QList<int> {0} << QList<int> {1} << QStringList {"3400/1", "3400/2"};
}

// The parameters, signals and counters of the user and the installer are one
// list each: a datapoint both list is one row.
void TestGenericMultipleListViewsModel::levelsJoinEachDatapointOnce()
{
    QFETCH(QList<int>, user);
    QFETCH(QList<int>, installer);
    QFETCH(QStringList, rows);
    const QVector<IMetaDataPoint *> points {dataPoint(0x3400, 1), dataPoint(0x3400, 2), dataPoint(0x3401, 1)};
    ListUnit unit;
    // The same user and installer lists go into all three kinds, so every one of the three lists
    // must show the same rows.
    for (std::map<int, QVector<IMetaDataPoint *>> *lists : {&unit.parameters, &unit.signalPoints, &unit.counters}) {
        for (int each : qAsConst(user))
            (*lists)[1].append(points.at(each));
        for (int each : qAsConst(installer))
            (*lists)[2].append(points.at(each));
    }
    GenericFunctionGroupDataModel model(&unit);
    model.screenEntered();
    QCOMPARE(model.modelNames().size(), 3);
    for (int list = 0; list < 3; ++list) {
        model.modelNameChanged(list);
        fireLoad(model);
        QStringList shown;
        for (QObject *row : model.listItems())
            shown << addressOf(row);
        QCOMPARE(shown, rows);
    }
    model.screenExited();
}

void TestGenericMultipleListViewsModel::unitRowsSortStructuresLast()
{
    ListUnit unit;
    // Levels 1 and 2 are given out of order, plus a structure whose index is the lowest.
    unit.parameters[1] = {dataPoint(0x3401, 2), dataPoint(0x3400, 5)};
    unit.parameters[2] = {structure(0x3000, 0), dataPoint(0x3401, 1)};
    GenericFunctionGroupDataModel model(&unit);
    model.screenEntered();
    QStringList order;
    for (QObject *row : model.listItems())
        order << addressOf(row);
    // Sorted by index, then sub-index, with the structure placed last even though 0x3000 is the
    // lowest index.
    QCOMPARE(order, QStringList({"3400/5", "3401/1", "3401/2", "3000/0"}));

    // Array elements are numbered for a unit below sub-index 1; a structure
    // opens its editor even as a signal.
    auto *numbered = qobject_cast<MenuItemRepresentation *>(model.listItems().at(2));
    QVERIFY(numbered->name().endsWith(QStringLiteral(" 2")));
    auto *structureRow = qobject_cast<MenuItemRepresentation *>(model.listItems().at(3));
    QCOMPARE(structureRow->itemType(), MenuItemRepresentation::DATAPOINT_SETTABLE);
    model.screenExited();

    // With sub-index 2 the same row is not numbered.
    unit.subIndex = 2;
    GenericFunctionGroupDataModel zone(&unit);
    zone.screenEntered();
    auto *plainName = qobject_cast<MenuItemRepresentation *>(zone.listItems().at(2));
    QVERIFY(!plainName->name().endsWith(QStringLiteral(" 2")));
    zone.screenExited();
}

void TestGenericMultipleListViewsModel::devicesAreTheAcceptedActiveNodes()
{
    FakeNode boiler(0, 1, QStringLiteral("Boiler - 1A"));
    FakeNode rejected(0, 2, QStringLiteral("Thermostat"));
    // Device type high byte 20, which DevicesModel rejects.
    rejected.deviceTypeHigh = 20;
    FakeNode heatPump(0, 5, QStringLiteral("Heat pump - 05"));
    FunctionUnitMapper *registry = FunctionUnitMapper::instance();
    registry->addNode(&boiler);
    registry->addNode(&rejected);
    registry->addNode(&heatPump);

    // Passing a node to the constructor preselects it.
    DevicesModel chosen(&heatPump);
    QVERIFY(chosen.modelPreselected());
    QCOMPARE(chosen.selectedNode(), &heatPump);

    DevicesModel model(nullptr);
    QVERIFY(!model.modelPreselected());
    model.screenEntered();
    // The rejected node is left out; the others keep their registry order.
    QCOMPARE(model.modelNames(), QStringList({"Boiler - 1A", "Heat pump - 05"}));
    // Entry populates at once for the first accepted node.
    QCOMPARE(model.populated, QList<INode *>{&boiler});
    model.modelNameChanged(1);
    // The DEVICE_SELECT translation followed by the chosen node's name.
    QCOMPARE(model.description(), qtTrId("DEVICE_SELECT") + QStringLiteral("Heat pump - 05"));
    fireLoad(model);
    // The load selects the node at list index 1 and populates again.
    QCOMPARE(model.selectedNode(), &heatPump);
    QCOMPARE(model.populated, QList<INode *>({&boiler, &heatPump}));
    model.screenExited();
}

void TestGenericMultipleListViewsModel::deviceIndexOutOfRange()
{
    FakeNode boiler(0, 1, QStringLiteral("Boiler - 1A"));
    FunctionUnitMapper::instance()->addNode(&boiler);
    DevicesModel model(nullptr);
    model.screenEntered();
    LogCapture log;
    // Index 1 lies past the single accepted node and -1 lies before it; each call logs one
    // warning.
    model.populateModelAtIndex(1);
    model.populateModelAtIndex(-1);
    const QStringList warnings = log.linesContaining(QStringLiteral("not in range of m_deviceNodes.size()"));
    QCOMPARE(warnings.size(), 2);
    QVERIFY(warnings.first().contains(QStringLiteral("index (1) not in range of m_deviceNodes.size() (1)")));
    QVERIFY(warnings.first().contains(QStringLiteral("WARNING")));
    QVERIFY(warnings.first().contains(QStringLiteral("populateModelAtIndex")));
    // The node chosen at entry stays selected, and populateModel is not called again.
    QCOMPARE(model.selectedNode(), &boiler);
    QCOMPARE(model.populated.size(), 1);
    model.screenExited();
}

TAVRINO_TEST_MAIN(TestGenericMultipleListViewsModel)
#include "tst_genericmultiplelistviewsmodel.moc"
