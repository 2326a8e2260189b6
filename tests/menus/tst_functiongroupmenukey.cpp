/*
 * Checks how a function-group type word becomes the key of its parameter menu, and whether
 * FunctionGroupMenus::find resolves that key to a registered menu description. Each data row gives
 * the group, variant and subtype separately. key() packs them into one 32-bit type and compares
 * functionGroupMenuKey with the expected text. It then looks the type up while a log capture runs,
 * so a miss must both return null and log the key it failed on. initTestCase builds the
 * descriptions once, and cleanupTestCase clears the lookup, catalogue and manager so none of it
 * outlives the test case.
 */
#include "app/functiongroupmenus.h"
#include "app/menudescription.h"
#include "app/menudescriptionmanager.h"
#include "menus/menuscreens.h"
#include "menus/specializedfunctiongroupmenudescription.h"
#include "logcapture.h"
#include "testmain.h"

#include <QtTest>

// The key a unit's parameter menu is found by, and the lookup the menus
// layer hands in.
class TestFunctionGroupMenuKey : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void key_data();
    void key();
};

void TestFunctionGroupMenuKey::initTestCase()
{
    MenuDescriptionManager::instance().resetForTesting();
    registerMenuScreens();
    MenuDescriptionManager::instance().createMenuDescriptions();
}

void TestFunctionGroupMenuKey::cleanupTestCase()
{
    FunctionGroupMenus::setLookup(nullptr);
    MenuDescriptionManager::instance().setCatalogue(nullptr);
    MenuDescriptionManager::instance().resetForTesting();
}

void TestFunctionGroupMenuKey::key_data()
{
    QTest::addColumn<uint>("group");
    QTest::addColumn<uint>("variant");
    QTest::addColumn<uint>("subtype");
    QTest::addColumn<QString>("key");
    // The registered menu found, or none.
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("page");
    QTest::newRow("direct zone") << 0x0101u << 1u << 0x02u << "FG0101_A_02" << "FG0101_A_02" << "ListViewMenu";
    // The key keeps the subtype in lower-case hex, yet the menu found is the registered upper-case
    // FG0101_A_0A, so the lookup ignores case.
    QTest::newRow("process heat, lower-case digit") << 0x0101u << 1u << 0x0Au << "FG0101_A_0a" << "FG0101_A_0A"
                                                    << "ListViewMenu";
    QTest::newRow("hot-water zone of subtype 32") << 0x0101u << 1u << 0x20u << "FG0101_A_20" << "" << "";
    QTest::newRow("hot-water primary") << 0x0140u << 0u << 0x00u << "FG0140_X_00" << "FG0140_X_00" << "ListViewMenu";
    // Group 0x0140 drops its subtype: subtype 7 still gives the key ending in _00.
    QTest::newRow("hot-water primary, any subtype") << 0x0140u << 0u << 0x07u << "FG0140_X_00" << "FG0140_X_00"
                                                    << "ListViewMenu";
    // Variant 1 gives A, but the subtype is still zeroed, and no menu is registered under that
    // key.
    QTest::newRow("hot-water primary of variant 1") << 0x0140u << 1u << 0x07u << "FG0140_A_00" << "" << "";
    QTest::newRow("cascade manager C") << 0x1001u << 2u << 0x04u << "FG1001_B_04" << "FG1001_B_04"
                                       << "MultipleIconListViews";
    QTest::newRow("heat pump") << 0x1001u << 1u << 0x41u << "FG1001_A_41" << "FG1001_A_41" << "ListViewMenu";
    QTest::newRow("unknown producer") << 0x1001u << 1u << 0x81u << "FG1001_A_81" << "" << "";
    QTest::newRow("auto filling") << 0x030Du << 0u << 0x00u << "FG030D_X_00" << "FG030D_X_00" << "ListViewMenu";
    QTest::newRow("outdoor sensor") << 0x0302u << 1u << 0x00u << "FG0302_A_00" << "FG0302_A_00" << "ListViewMenu";
    // Variant 7 is written as X, the same letter as variant 0.
    QTest::newRow("other variant") << 0x0501u << 7u << 0x02u << "FG0501_X_02" << "" << "";
}

void TestFunctionGroupMenuKey::key()
{
    QFETCH(uint, group);
    QFETCH(uint, variant);
    QFETCH(uint, subtype);
    QFETCH(QString, key);
    QFETCH(QString, menu);
    QFETCH(QString, page);
    // The group fills the low 16 bits, the variant bits 16 to 23 and the subtype bits 24 to 31.
    // For example 0x1001, 2 and 0x04 give 0x04021001, which is keyed FG1001_B_04.
    const uint32_t type = group | (variant << 16) | (subtype << 24);
    QCOMPARE(functionGroupMenuKey(type), key);
    // Started before find, so the not-found message that find logs is caught.
    LogCapture log;
    MenuDescription *found = FunctionGroupMenus::find(type);
    QCOMPARE(found ? found->name() : QString(), menu);
    QCOMPARE(found ? found->screenName() : QString(), page);
    if (!found)
        QVERIFY(log.contains(QStringLiteral("Menu Description %1 was not found").arg(key)));
}

TAVRINO_TEST_MAIN(TestFunctionGroupMenuKey)
#include "tst_functiongroupmenukey.moc"
