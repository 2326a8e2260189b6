/*
 * Checks ScreedDryingDataModel against a zone unit faked on a DataPointBench bus. init gives the
 * fake unit sub-index Zone and writes three 16-bit values under it at indexes 0x344D, 0x344E and
 * 0x344F. Each test builds a model on that unit, calls onEntry to fill the rows, and reads them
 * back through rowNames. The tests cover which rows appear, a null unit, the rebuild on return and
 * selection outside the list.
 */
#include "app/metadatapointrepresentation.h"
#include "datapointbench.h"
#include "editors/screeddryingdatamodel.h"
#include "fakefunctionunit.h"
#include "logcapture.h"
#include "rawnumbers.h"
#include "testmain.h"

#include <QSignalSpy>
#include <QtTest>

// The screed drying list of a zone over a fake bus.
class TestScreedDryingDataModel : public QObject
{
    Q_OBJECT

    static constexpr uint8_t Zone = 1;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void rowsInOrderOfThoseTheZoneHas_data();
    void rowsInOrderOfThoseTheZoneHas();
    void noUnitLogsAndListsNothing();
    void returnRebuildsWithNewValueKeepingIndex();
    void selectOutsideOnlyMovesIndex();

private:
    // Joins each row's name and value with '=' so a whole list compares as one QStringList, for
    // example "Screed start=25.0 °C".
    static QStringList rowNames(const DataModel &model);

    DataPointBench m_bench{0, 1, QStringLiteral("Boiler - 1A")};
    // Built anew in init for every test and released in cleanup.
    std::unique_ptr<FakeFunctionUnit> m_zone;
};

void TestScreedDryingDataModel::initTestCase()
{
    QVERIFY(openSampleDictionary());
}

void TestScreedDryingDataModel::cleanupTestCase()
{
    closeSampleDictionary();
}

void TestScreedDryingDataModel::init()
{
    m_bench.setUp();
    m_zone = std::make_unique<FakeFunctionUnit>(&m_bench.node, &m_bench.handler, QStringLiteral("Living room"));
    // The values below are written under this same sub-index, so the unit and the bus agree on
    // where the zone's values live.
    m_zone->ownSubIndex = Zone;
    // The rows expected later show these raw values one decimal place down: 250 reads as 25.0 °C,
    // 450 as 45.0 °C and 50 as 5.0 °C.
    m_bench.bus.setValue(1, 0x344D, Zone, raw16Bytes(250));
    m_bench.bus.setValue(1, 0x344E, Zone, raw16Bytes(450));
    m_bench.bus.setValue(1, 0x344F, Zone, raw16Bytes(50));
}

void TestScreedDryingDataModel::cleanup()
{
    // The unit goes before the bench is torn down, since it was given pointers to the bench's node
    // and handler.
    m_zone.reset();
    m_bench.tearDown();
}

QStringList TestScreedDryingDataModel::rowNames(const DataModel &model)
{
    QStringList names;
    for (QObject *row : model.menuItems())
        names << row->property("name").toString() + QLatin1Char('=') + row->property("value").toString();
    return names;
}

void TestScreedDryingDataModel::rowsInOrderOfThoseTheZoneHas_data()
{
    QTest::addColumn<QList<int>>("missing");
    QTest::addColumn<QStringList>("rows");
    const QString start = QStringLiteral("Screed start=25.0 °C");
    const QString maximum = QStringLiteral("Screed maximum=45.0 °C");
    const QString step = QStringLiteral("Screed step=5.0 °C");
    QTest::newRow("all three") << QList<int>() << QStringList{start, maximum, step};
    // Without the middle index the list closes up: start and step stay, in the same order.
    QTest::newRow("without 0x344E") << QList<int>{0x344E} << QStringList{start, step};
    QTest::newRow("none") << QList<int>{0x344D, 0x344E, 0x344F} << QStringList();
}

void TestScreedDryingDataModel::rowsInOrderOfThoseTheZoneHas()
{
    QFETCH(QList<int>, missing);
    QFETCH(QStringList, rows);
    for (int index : missing)
        m_zone->missingIndexes.insert(index);
    // The indexes in missingIndexes are ones the fake unit does not have, so the model leaves out
    // their rows.
    ScreedDryingDataModel model(m_zone.get());
    // The title is the unit's name, ": " and then the translated title id.
    QCOMPARE(model.title(), QStringLiteral("Living room: ") + qtTrId("SCREED_DRYING_CONFIGURE_TITLE"));
    model.onEntry();
    QCOMPARE(rowNames(model), rows);
    // Every row is parented to the model, so the model owns and deletes them.
    for (QObject *row : model.menuItems())
        QCOMPARE(row->parent(), &model);
}

void TestScreedDryingDataModel::noUnitLogsAndListsNothing()
{
    LogCapture log;
    ScreedDryingDataModel model(nullptr);
    model.onEntry();
    QVERIFY(model.menuItems().isEmpty());
    // With no unit, onEntry lists nothing and logs a line naming addSetPoints.
    QVERIFY(log.contains(QStringLiteral("No valid Function unit!")));
    QVERIFY(log.contains(QStringLiteral("addSetPoints")));
}

void TestScreedDryingDataModel::returnRebuildsWithNewValueKeepingIndex()
{
    ScreedDryingDataModel model(m_zone.get());
    model.onEntry();
    // A QPointer turns null once its row is deleted, which lets the test see the old row go.
    QPointer<QObject> first = model.menuItems().at(1);
    model.setSelectedIndex(1);
    // The editor wrote a new maximum meanwhile.
    m_bench.bus.setValue(1, 0x344E, Zone, raw16Bytes(500));
    // On return the model builds new row objects that read the new 500, shown as 50.0 °C, and it
    // keeps the selected index 1.
    model.onBackReEntry();
    QCOMPARE(model.currentIndex(), 1);
    QCOMPARE(model.menuItems().size(), 3);
    QVERIFY(model.menuItems().at(1) != first);
    QCOMPARE(model.menuItems().at(1)->property("value").toString(), QStringLiteral("50.0 °C"));
    // The replaced rows go once QML has taken the new list in.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The old row was only deleted once deferred deletes ran, not during onBackReEntry.
    QVERIFY(first.isNull());

    // A new entry starts at the top again.
    model.onEntry();
    QCOMPARE(model.currentIndex(), 0);
}

void TestScreedDryingDataModel::selectOutsideOnlyMovesIndex()
{
    ScreedDryingDataModel model(m_zone.get());
    model.onEntry();
    const QList<QObject *> rows = model.menuItems();
    // Seven and -1 both lie outside the three rows. The model stores them as the current index and
    // leaves the row list as it was.
    model.setSelectedIndex(7);
    QCOMPARE(model.currentIndex(), 7);
    model.setSelectedIndex(-1);
    QCOMPARE(model.currentIndex(), -1);
    QCOMPARE(model.menuItems(), rows);
}

TAVRINO_TEST_MAIN(TestScreedDryingDataModel)
#include "tst_screeddryingdatamodel.moc"
