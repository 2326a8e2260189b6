/*
 * Checks the value semantics of SystemDiscoveryStructure and its node, zone, function group and
 * producer records: defaults, == and != over every field, and deep copies. Each data row of
 * anyDifferenceIsUnequal applies one Change to a copy of FakeInstallation::discovered(), so a
 * field left out of operator== shows up as a changed copy that still compares equal.
 */
#include "fakeinstallation.h"
#include "system/systemdiscoverystructure.h"
#include "testmain.h"

#include <QtTest>

#include <cmath>
#include <functional>
#include <limits>

// A change made to one copy of the sample installation's structure.
using Change = std::function<void(SystemDiscoveryStructure &)>;
// Registers the std::function type so that QTest can carry it in a data column.
Q_DECLARE_METATYPE(Change)

class TestSystemDiscoveryStructure : public QObject
{
    Q_OBJECT

private slots:
    void defaultsAreEqual();
    void anyDifferenceIsUnequal_data();
    void anyDifferenceIsUnequal();
    void nanVersionIsUnequalToItself();
    void copiesAreIndependent();
};

void TestSystemDiscoveryStructure::defaultsAreEqual()
{
    const SystemDiscoveryStructure a;
    const SystemDiscoveryStructure b;
    QVERIFY(a == b);
    QVERIFY(!(a != b));
    QCOMPARE(a.version, 0.0);
    QCOMPARE(a.changeCounter, 0.0);
    QVERIFY(a.nodes.empty());
    QCOMPARE(a.systemDiscoverer.deviceType, uint16_t(0));

    const SystemDiscoveryZone zone;
    QCOMPARE(zone.rotaryButtonSetting, uint8_t(0));
    QVERIFY(!zone.primary && !zone.openThermPresent);
    QVERIFY(zone.friendlyName.empty());
}

void TestSystemDiscoveryStructure::anyDifferenceIsUnequal_data()
{
    QTest::addColumn<Change>("change");
    QTest::newRow("change counter") << Change([](SystemDiscoveryStructure &s) { s.changeCounter = 1; });
    QTest::newRow("version") << Change([](SystemDiscoveryStructure &s) { s.version = 0.5; });
    QTest::newRow("discoverer") << Change([](SystemDiscoveryStructure &s) { s.systemDiscoverer.firstDownStreamZoneSubIndex = 1; });
    // Node lists compare in order, so the same nodes swapped count as different.
    QTest::newRow("nodes in another order")
        << Change([](SystemDiscoveryStructure &s) { std::swap(s.nodes[0], s.nodes[2]); });
    QTest::newRow("one node fewer") << Change([](SystemDiscoveryStructure &s) { s.nodes.pop_back(); });
    QTest::newRow("serial number") << Change([](SystemDiscoveryStructure &s) { s.nodes[1].serialNumber += '0'; });
    QTest::newRow("configuration number")
        << Change([](SystemDiscoveryStructure &s) { ++s.nodes[0].configurationNumber; });
    QTest::newRow("function groups in another order") << Change(
        [](SystemDiscoveryStructure &s) { std::swap(s.nodes[0].functionGroups[0], s.nodes[0].functionGroups[1]); });
    // Both name group 0x0101; the records still differ.
    QTest::newRow("function group 101 against 0101")
        << Change([](SystemDiscoveryStructure &s) { s.nodes[0].functionGroups[0].functionGroupID = "0101"; });
    QTest::newRow("connection side")
        << Change([](SystemDiscoveryStructure &s) { s.nodes[0].functionGroups[2].connectionSide = 2; });
    QTest::newRow("rotary setting 0xFF against 0x1A")
        << Change([](SystemDiscoveryStructure &s) { s.nodes[0].zones[0].rotaryButtonSetting = 0xFF; });
    QTest::newRow("zone icon") << Change([](SystemDiscoveryStructure &s) { s.nodes[0].zones[2].zoneIcon = 1; });
    QTest::newRow("zone name") << Change([](SystemDiscoveryStructure &s) { s.nodes[0].zones[1].friendlyName = "Zone"; });
    // Producer flags are checked in both directions, true to false and false to true.
    QTest::newRow("producer cooling")
        << Change([](SystemDiscoveryStructure &s) { s.nodes[2].producers[0].coolingSupported = false; });
    QTest::newRow("producer electric")
        << Change([](SystemDiscoveryStructure &s) { s.nodes[0].producers[0].electricSupported = true; });
}

void TestSystemDiscoveryStructure::anyDifferenceIsUnequal()
{
    QFETCH(Change, change);
    const SystemDiscoveryStructure original = FakeInstallation::discovered();
    SystemDiscoveryStructure changed = original;
    // Guards the test: the copy starts equal, so any inequality below comes from the change.
    QVERIFY(changed == original);
    change(changed);
    QVERIFY(changed != original);
    // Both operators must agree for every row.
    QVERIFY(!(changed == original));
}

void TestSystemDiscoveryStructure::nanVersionIsUnequalToItself()
{
    SystemDiscoveryStructure structure;
    // NaN compares unequal to every double, itself included, so the structure is unequal even to
    // its own copy.
    structure.version = std::numeric_limits<double>::quiet_NaN();
    const SystemDiscoveryStructure copy = structure;
    QVERIFY(copy != structure);
    // Comparing the object with itself shows that no identity shortcut is taken.
    QVERIFY(!(structure == structure));
}

void TestSystemDiscoveryStructure::copiesAreIndependent()
{
    const SystemDiscoveryNode original = FakeInstallation::boiler();
    SystemDiscoveryNode copy = original;
    // Changing a nested zone and clearing the groups in the copy must leave the original's "Living
    // room" and its four groups intact.
    copy.zones[0].friendlyName = "Kitchen";
    copy.functionGroups.clear();
    QCOMPARE(original.zones[0].friendlyName, std::string("Living room"));
    QCOMPARE(original.functionGroups.size(), size_t(4));

    SystemDiscoveryStructure structure = FakeInstallation::discovered();
    SystemDiscoveryStructure assigned;
    // Copy assignment rather than construction; a later edit deep inside the source must not reach
    // the assigned copy.
    assigned = structure;
    structure.nodes[0].producers[0].functionGroupType = 9;
    QCOMPARE(assigned.nodes[0].producers[0].functionGroupType, uint8_t(1));
}

TAVRINO_TEST_GUILESS_MAIN(TestSystemDiscoveryStructure)
#include "tst_systemdiscoverystructure.moc"
