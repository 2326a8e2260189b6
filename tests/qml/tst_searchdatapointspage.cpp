/*
 * Tests the datapoint search screen by driving it with button presses and checking its five
 * character barrels, hint text and results. Each test seeds the search installation with one
 * device, then calls open(). open() shows a re-entry recorder page and then the search page above
 * it. The case-wide setup loads the dictionary and registers the editor screen models once. Each
 * test's cleanup clears the pages before dropping the search model and recorder, then tears the
 * installation down. The helpers find each barrel by object name and derive its chosen character
 * from its menuModel and currentIndex.
 */
#include "editors/editorscreenmodels.h"
#include "editors/searchdatapointsdatamodel.h"
#include "pagefixture.h"
#include "reentryrecorder.h"
#include "searchinstallation.h"
#include "testmain.h"

#include <QQuickItem>
#include <QtTest>

// The datapoint search page over the search model and devices of the
// registry, pressed through the button handler.
class TestSearchDatapointsPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void barrelsOfferTheCharactersInUse();
    void backFromTheListKeepsTheFifthChoice();
    void backFromTheFirstBarrelLeaves();
    void listHint_data();
    void listHint();

private:
    void open();
    QQuickItem *barrel(int k) const { return m_pages->find(QStringLiteral("characterBarrel%1").arg(k)); }
    QStringList offered(int k) const { return barrel(k)->property("menuModel").toStringList(); }
    // QStringList::value returns an empty string for an index out of range, so an unset
    // currentIndex reads as "" instead of aborting.
    QString chosen(int k) const { return offered(k).value(barrel(k)->property("currentIndex").toInt()); }
    // Stops at the first press the fixture refuses and returns false, so a QVERIFY around it fails
    // at that press.
    bool press(ButtonHandler::Button button, int times = 1);

    SearchInstallation m_installation;
    std::unique_ptr<PageFixture> m_pages;
    // Shared with the fixture, so the test can still read reEntries while the page holds the
    // recorder.
    std::shared_ptr<ReEntryRecorder> m_below;
    // Kept so the tests can query the model's results and filtered names directly.
    std::shared_ptr<SearchDatapointsDataModel> m_search;
};

void TestSearchDatapointsPage::initTestCase()
{
    SearchInstallation::loadDictionary();
    registerEditorScreenModels();
    m_pages = std::make_unique<PageFixture>();
}

void TestSearchDatapointsPage::cleanupTestCase()
{
    // The pages are released before the dictionary is unloaded, the reverse of the setup order.
    m_pages.reset();
    SearchInstallation::unloadDictionary();
}

void TestSearchDatapointsPage::init()
{
    m_installation.setUp();
    m_below = std::make_shared<ReEntryRecorder>(QStringLiteral("Below"));
}

void TestSearchDatapointsPage::cleanup()
{
    // Pages go first, so no page still holds the search model or recorder when they are released
    // and the installation is torn down.
    m_pages->clear();
    m_search.reset();
    m_below.reset();
    m_installation.tearDown();
}

void TestSearchDatapointsPage::open()
{
    // The recorder page sits below the search page, so Back has somewhere to return to, and its
    // reEntries show whether the search page was left.
    QVERIFY(m_pages->show(m_below, QStringLiteral("ListViewMenu")));
    m_search = std::make_shared<SearchDatapointsDataModel>();
    QVERIFY(m_pages->show(m_search, QStringLiteral("SearchDatapointsScreen")));
}

bool TestSearchDatapointsPage::press(ButtonHandler::Button button, int times)
{
    for (int i = 0; i < times; ++i) {
        if (!m_pages->press(button))
            return false;
    }
    return true;
}

void TestSearchDatapointsPage::barrelsOfferTheCharactersInUse()
{
    m_installation.device(0, 1, QStringLiteral("Boiler"));
    open();
    QCOMPARE(m_pages->text(QStringLiteral("hintBox")),
             QStringLiteral("Find datapoint by symbolic name. Selecting \"*\" will include all possibilities for that "
                            "symbol"));
    // Of every name, whatever its length.
    QCOMPARE(offered(0), (QStringList{"*", "A", "C", "L", "S"}));
    // The later barrels hold only "*" until the barrel before them is confirmed.
    for (int k = 1; k < 5; ++k)
        QCOMPARE(offered(k), QStringList{"*"});

    // From "*" at index 0, two Downs reach index 2, which is "C".
    QVERIFY(press(ButtonHandler::Down, 2));
    QCOMPARE(chosen(0), QStringLiteral("C"));
    // Select confirms barrel 0 and moves the focus to barrel 1.
    QVERIFY(press(ButtonHandler::Select));
    // The first keeps its list and choice; the second offers what stands
    // second in any name, not only in those beginning with "C".
    QCOMPARE(offered(0), (QStringList{"*", "A", "C", "L", "S"}));
    QCOMPARE(chosen(0), QStringLiteral("C"));
    QCOMPARE(offered(1), (QStringList{"*", ".", "B", "G", "K", "R", "T", "X"}));
    QCOMPARE(chosen(1), QStringLiteral("*"));
    QVERIFY(barrel(1)->property("inFocus").toBool());
    QVERIFY(!barrel(0)->property("inFocus").toBool());

    // Back: the first barrel is rebuilt and keeps "C".
    QVERIFY(press(ButtonHandler::Back));
    QVERIFY(barrel(0)->property("inFocus").toBool());
    QCOMPARE(chosen(0), QStringLiteral("C"));
    // Barrel 1 falls back to "*" alone once the focus leaves it.
    QCOMPARE(offered(1), QStringList{"*"});

    // "C****": the counter alone.
    QVERIFY(press(ButtonHandler::Select, 5));
    QCOMPARE(m_pages->text(QStringLiteral("hintBox")), QStringLiteral("1 matching datapoints found"));
    QQuickItem *row = m_pages->find(QStringLiteral("row0"));
    QVERIFY(row);
    QCOMPARE(m_search->menuItems().first()->property("symbolicName").toString(), QStringLiteral("CT001"));
}

void TestSearchDatapointsPage::backFromTheListKeepsTheFifthChoice()
{
    m_installation.device(0, 1, QStringLiteral("Boiler"));
    open();
    // Four Selects confirm "*" in barrels 0 to 3, leaving the focus on the fifth.
    QVERIFY(press(ButtonHandler::Select, 4));
    // The fifth: "*", the empty entry of the four-character name, "1", "3".
    QCOMPARE(offered(4), (QStringList{"*", "", "1", "3"}));
    // Index 2 of {"*", "", "1", "3"} is "1".
    QVERIFY(press(ButtonHandler::Down, 2));
    QVERIFY(press(ButtonHandler::Select));
    // "****1": the five-character names but AR003.
    QCOMPARE(m_search->menuItems().size(), 6);
    // Back from the result list returns to the fifth barrel, keeping its choice.
    QVERIFY(press(ButtonHandler::Back));
    QVERIFY(barrel(4)->property("inFocus").toBool());
    QCOMPARE(chosen(4), QStringLiteral("1"));
    // The search goes on with "*" at the fifth position.
    QCOMPARE(m_search->filteredSymbolicNames().size(), 7);
    // No re-entry means the recorder page below was never shown again.
    QVERIFY(m_below->reEntries.isEmpty());
}

void TestSearchDatapointsPage::backFromTheFirstBarrelLeaves()
{
    m_installation.device(0, 1, QStringLiteral("Boiler"));
    open();
    QVERIFY(press(ButtonHandler::Select));
    // The first Back only returns from barrel 1 to barrel 0; the second leaves the page, and the
    // recorder logs a single "back".
    QVERIFY(press(ButtonHandler::Back));
    QVERIFY(m_below->reEntries.isEmpty());
    QVERIFY(press(ButtonHandler::Back));
    QCOMPARE(m_below->reEntries, QStringList{QStringLiteral("back")});
}

void TestSearchDatapointsPage::listHint_data()
{
    QTest::addColumn<bool>("listed");
    QTest::addColumn<int>("elements");
    QTest::addColumn<QString>("hint");
    const QString more =
        QStringLiteral("30 or more matching datapoints were found. Only the first 30 matches are shown.");
    // Six five-character names besides the array's elements.
    QTest::newRow("29") << true << 23 << QStringLiteral("29 matching datapoints found");
    QTest::newRow("30") << true << 24 << more;
    QTest::newRow("31") << true << 25 << more;
    // Unlisted: the device contributes no names, so every barrel offers only "*" and nothing
    // matches.
    QTest::newRow("no candidates") << false << 0 << QStringLiteral("0 matching datapoints found");
}

void TestSearchDatapointsPage::listHint()
{
    QFETCH(bool, listed);
    QFETCH(int, elements);
    QFETCH(QString, hint);
    m_installation.device(0, 1, QStringLiteral("Boiler"), elements, listed);
    open();
    if (!listed) {
        for (int k = 0; k < 5; ++k)
            QCOMPARE(offered(k), QStringList{"*"});
    }
    QVERIFY(press(ButtonHandler::Select, 5));
    QCOMPARE(m_pages->text(QStringLiteral("hintBox")), hint);
    // The bool turns into 0 or 1 here; with 25 elements this is min(31, 30) * 1 = 30, and unlisted
    // it is 0.
    QCOMPARE(m_pages->find(QStringLiteral("resultList"))->property("count").toInt(), std::min(elements + 6, 30) * listed);
}

TAVRINO_TEST_MAIN(TestSearchDatapointsPage)
#include "tst_searchdatapointspage.moc"
