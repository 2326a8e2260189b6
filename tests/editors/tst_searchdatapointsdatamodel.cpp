/*
 * Checks SearchDatapointsDataModel over devices that SearchInstallation registers. onEntry gathers
 * the candidate datapoints and their symbolic names. findDatapoints filters them by a pattern into
 * found(), and loadFoundDatapoints turns found() into menu rows. In a pattern '*' stands for
 * exactly one character, every other character stands for itself, and the whole name must match.
 * The dictionary is loaded once per run, the installation is set up and torn down for each test,
 * and cleanup puts the access level back to User.
 */
#include "app/menuitemrepresentation.h"
#include "datapoints/imetadatapoint.h"
#include "datapoints/inode.h"
#include "editors/searchdatapointsdatamodel.h"
#include "searchinstallation.h"
#include "unitbench.h"
#include "testmain.h"

#include <QtTest>

// The datapoint search over devices of the registry.
class TestSearchDatapointsDataModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void candidatesOfEveryLevelOnceInOrder();
    void patternMatchesWholeNames_data();
    void patternMatchesWholeNames();
    void atMostThirtyRows_data();
    void atMostThirtyRows();
    void twoDevicesOneNameEachInItsSection();
    void writableOnlyFromItsLevel_data();
    void writableOnlyFromItsLevel();
    void returnShowsNewValue();
    void noCandidates();

private:
    static QStringList rowTexts(const DataModel &model, const char *property);

    // Holds the fake devices. Its device call takes a line id, a node and a name, and optionally
    // an element count and a flag for whether the device has candidates at all.
    SearchInstallation m_installation;
};

void TestSearchDatapointsDataModel::initTestCase()
{
    SearchInstallation::loadDictionary();
}

void TestSearchDatapointsDataModel::cleanupTestCase()
{
    SearchInstallation::unloadDictionary();
}

void TestSearchDatapointsDataModel::init()
{
    m_installation.setUp();
}

void TestSearchDatapointsDataModel::cleanup()
{
    m_installation.tearDown();
    // The access level is global, so a row of writableOnlyFromItsLevel that raises it must not
    // carry it into the next test.
    UnitBench::setAccessLevel(InstallerModeType::User);
}

// One property of each row as text, in row order.
QStringList TestSearchDatapointsDataModel::rowTexts(const DataModel &model, const char *property)
{
    QStringList texts;
    for (QObject *row : model.menuItems())
        texts << row->property(property).toString();
    return texts;
}

void TestSearchDatapointsDataModel::candidatesOfEveryLevelOnceInOrder()
{
    m_installation.device(0, 1, QStringLiteral("Boiler"));
    SearchDatapointsDataModel model;
    QCOMPARE(model.helpText(), qtTrId("DATAPOINTS_SEARCH_HELPTEXT"));
    QCOMPARE(model.title(), qtTrId("DATAPOINTS_SEARCH_TITLE"));
    model.onEntry();
    // Levels 1 to 3, parameters, signals and counters, each datapoint once
    // although the unit is met twice and level 2 repeats level 1; the one
    // without a symbolic name is left out.
    const QStringList all{"A.B01", "AB001", "AB0012", "AB01", "AR003", "AXB01", "CT001", "LK001", "SG001"};
    QCOMPARE(model.availableSymbolicNames(), all);
    QCOMPARE(model.candidates().size(), all.size());
    // "*****" at entry: only the five-character names.
    QCOMPARE(model.filteredSymbolicNames(),
             (QStringList{"A.B01", "AB001", "AR003", "AXB01", "CT001", "LK001", "SG001"}));
    // Entry only collects names. No rows exist until loadFoundDatapoints.
    QVERIFY(model.menuItems().isEmpty());
}

void TestSearchDatapointsDataModel::patternMatchesWholeNames_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("found");
    // If the dot were a regular expression it would also match AB001 and AXB01. Here it matches
    // only the literal dot.
    QTest::newRow("a dot is a dot") << "A.B01" << QStringList{"A.B01"};
    QTest::newRow("star is one character") << "AB0*1" << QStringList{"AB001"};
    // Only names of exactly five characters can match. B second leaves AB001, since A.B01, AXB01
    // and AR003 have '.', 'X' and 'R' there.
    QTest::newRow("neither four nor six") << "*B***" << QStringList{"AB001"};
    QTest::newRow("four characters") << "AB01" << QStringList{"AB01"};
    // Brackets and plus are plain characters, so no name matches.
    QTest::newRow("other special characters") << "A[B]+" << QStringList();
    QTest::newRow("nothing") << "ZZZZZ" << QStringList();
}

void TestSearchDatapointsDataModel::patternMatchesWholeNames()
{
    QFETCH(QString, pattern);
    QFETCH(QStringList, found);
    m_installation.device(0, 1, QStringLiteral("Boiler"));
    SearchDatapointsDataModel model;
    model.onEntry();
    model.findDatapoints(pattern);
    QCOMPARE(model.filteredSymbolicNames(), found);
    QCOMPARE(model.found().size(), found.size());
    // found() lists the datapoints in the same order as the filtered names, and each friendly name
    // is the name that matched.
    for (int i = 0; i < found.size(); ++i)
        QCOMPARE(model.found().at(i)->getFriendlyName(), found.at(i));
}

void TestSearchDatapointsDataModel::atMostThirtyRows_data()
{
    QTest::addColumn<int>("elements");
    QTest::addColumn<int>("rows");
    QTest::newRow("29") << 29 << 29;
    QTest::newRow("30") << 30 << 30;
    QTest::newRow("31") << 31 << 30;
}

void TestSearchDatapointsDataModel::atMostThirtyRows()
{
    QFETCH(int, elements);
    QFETCH(int, rows);
    // The element count is the number of array elements, named AR001 upward, so "AR0**" matches
    // every one of them, up to 31.
    m_installation.device(0, 1, QStringLiteral("Boiler"), elements);
    SearchDatapointsDataModel model;
    model.onEntry();
    model.findDatapoints(QStringLiteral("AR0**"));
    // found() keeps every match. Only the rows are capped: 31 matches give 30 rows, and 29 give
    // 29.
    QCOMPARE(model.found().size(), elements);
    model.loadFoundDatapoints();
    QCOMPARE(model.menuItems().size(), rows);
    // Array elements carry their sub-index in the name and the symbolic name.
    QCOMPARE(model.menuItems().first()->property("name").toString(), QStringLiteral("Array 1"));
    // The last row is the last element shown: with 30 rows, "Array 30" and "AR030".
    QCOMPARE(model.menuItems().last()->property("name").toString(), QStringLiteral("Array %1").arg(rows));
    QCOMPARE(model.menuItems().last()->property("symbolicName").toString(), QStringLiteral("AR0%1").arg(rows));
    for (QObject *row : model.menuItems())
        QCOMPARE(row->parent(), &model);
}

void TestSearchDatapointsDataModel::twoDevicesOneNameEachInItsSection()
{
    // Registered first, sorting last.
    m_installation.device(0, 1, QStringLiteral("Boiler"));
    m_installation.device(1, 1, QStringLiteral("Alpha"));
    SearchDatapointsDataModel model;
    model.onEntry();
    // "*R***" matches AR003 on each device. The rows come in the order of the device names, so
    // Alpha's row is first although Alpha was registered second.
    model.findDatapoints(QStringLiteral("*R***"));
    model.loadFoundDatapoints();
    QCOMPARE(rowTexts(model, "sectionName"), (QStringList{"Alpha", "Boiler"}));
    QCOMPARE(rowTexts(model, "name"), (QStringList{"Array 3", "Array 3"}));
    QCOMPARE(model.found().at(0)->getNode()->getLineId(), uint8_t(1));
    QCOMPARE(model.found().at(1)->getNode()->getLineId(), uint8_t(0));
    QVERIFY(model.sectionsEnabled());

    // The first device's names all come before the second's.
    QCOMPARE(model.availableSymbolicNames().size(), 18);
    // Each device has nine names, so Alpha's candidates fill places 0 to 8 and Boiler's begin at
    // 9.
    QCOMPARE(model.candidates().at(8)->getNode()->getLineId(), uint8_t(1));
    QCOMPARE(model.candidates().at(9)->getNode()->getLineId(), uint8_t(0));
}

void TestSearchDatapointsDataModel::writableOnlyFromItsLevel_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QList<bool>>("readOnly");
    // AB001 (written from level 1), LK001 (from level 3).
    QTest::newRow("user") << int(InstallerModeType::User) << QList<bool>{false, true};
    QTest::newRow("installer") << int(InstallerModeType::Installer) << QList<bool>{false, true};
    QTest::newRow("advanced") << int(InstallerModeType::Advanced) << QList<bool>{false, false};
}

void TestSearchDatapointsDataModel::writableOnlyFromItsLevel()
{
    QFETCH(int, level);
    QFETCH(QList<bool>, readOnly);
    // Set before the model is built and rows are made, so the rows are made under this level.
    UnitBench::setAccessLevel(InstallerModeType::InstallerModeEnum(level));
    m_installation.device(0, 1, QStringLiteral("Boiler"));
    SearchDatapointsDataModel model;
    model.onEntry();
    QList<bool> shown;
    // Each name matches only itself, so each search yields a single row.
    for (const QString &name : {QStringLiteral("AB001"), QStringLiteral("LK001")}) {
        model.findDatapoints(name);
        model.loadFoundDatapoints();
        QCOMPARE(model.menuItems().size(), 1);
        shown << model.menuItems().first()->property("readOnly").toBool();
    }
    QCOMPARE(shown, readOnly);
}

void TestSearchDatapointsDataModel::returnShowsNewValue()
{
    m_installation.device(0, 1, QStringLiteral("Boiler"));
    SearchDatapointsDataModel model;
    model.onEntry();
    model.findDatapoints(QStringLiteral("AB001"));
    model.loadFoundDatapoints();
    QObject *row = model.menuItems().first();
    QCOMPARE(row->property("value").toString(), QStringLiteral("1"));
    // An editor wrote the device meanwhile.
    m_installation.tiles.bus.setValue(0, 1, 0x3501, 0, QByteArray(1, char(42)));
    // The return re-reads the value into the existing row object instead of building a new one.
    // The confirm path below does the same.
    model.onBackReEntry();
    QCOMPARE(model.menuItems().first(), row);
    QCOMPARE(row->property("value").toString(), QStringLiteral("42"));
    m_installation.tiles.bus.setValue(0, 1, 0x3501, 0, QByteArray(1, char(43)));
    model.onConfirmReEntry();
    QCOMPARE(row->property("value").toString(), QStringLiteral("43"));
}

void TestSearchDatapointsDataModel::noCandidates()
{
    // The last argument false gives a device with no candidate datapoints, which leaves every list
    // empty.
    m_installation.device(0, 1, QStringLiteral("Boiler"), 0, false);
    SearchDatapointsDataModel model;
    model.onEntry();
    QVERIFY(model.availableSymbolicNames().isEmpty());
    QVERIFY(model.filteredSymbolicNames().isEmpty());
    model.loadFoundDatapoints();
    QVERIFY(model.menuItems().isEmpty());
    // Selecting in an empty list does nothing.
    model.setSelectedIndex(0);
    // Nothing is asserted here. Index 0 and -1 in an empty list must simply go through without
    // failing.
    model.setSelectedIndex(-1);
}

TAVRINO_TEST_MAIN(TestSearchDatapointsDataModel)
#include "tst_searchdatapointsdatamodel.moc"
