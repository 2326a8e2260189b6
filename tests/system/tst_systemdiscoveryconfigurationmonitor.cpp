/*
 * Drives SystemDiscoveryConfigurationMonitor directly against a fake bus that holds the sample
 * installation. Each test gives the monitor a known structure through
 * handleSystemConfigurationChanged, changes or fails reads on the bus, polls, and compares the
 * (line, node) pairs of nodeConfigurationChanged in their order. Announcements arrive only through
 * the event loop, so poll() rejects any emission made during pollConfigurationChanges itself. The
 * cases cover a value that is only remembered on its first reading, vanished and new nodes, the
 * timer that start() creates, and the key nodeKey builds.
 */
#include "bus/busqueryhandler.h"
#include "fakebusquery.h"
#include "fakeinstallation.h"
#include "faketimers.h"
#include "system/systemdiscoveryconfigurationmonitor.h"
#include "testmain.h"

#include <QtTest>

#include <memory>
#include <utility>
#include <vector>

namespace {

using Announcements = std::vector<std::pair<int, int>>;

} // namespace

class TestSystemDiscoveryConfigurationMonitor : public QObject
{
    Q_OBJECT

    using FI = FakeInstallation;

private slots:
    void init();
    void cleanup();

    void configurationNumberChangeIsAnnouncedOnce();
    void changeCounterCountsFromTheSecondPoll();
    void failedChangeCounterReadAnnouncesNothing();
    void vanishedKnownAndNewNodesInOrder();
    void vanishedNodeIsAnnouncedAtEveryPoll();
    void newStructureForgetsRememberedValues();
    void pollsOnlyOnceStarted();
    void pendingAnnouncementsDieWithTheMonitor();
    void nodeKeys_data();
    void nodeKeys();

private:
    // Polls once and returns what the event loop then announces.
    Announcements poll();

    FakeBusQuery m_bus;
    BusQueryHandler m_handler;
    FakeTimers m_timers;
    // Recreated by init for each test and destroyed in cleanup, so every test starts from the
    // sample structure with nothing remembered and no timer.
    std::unique_ptr<SystemDiscoveryConfigurationMonitor> m_monitor;
    Announcements m_announced;
};

void TestSystemDiscoveryConfigurationMonitor::init()
{
    m_bus.reset();
    FI::install(m_bus);
    m_handler.setBusQuery(&m_bus);
    m_monitor = std::make_unique<SystemDiscoveryConfigurationMonitor>(&m_handler, nullptr, m_timers.factory());
    m_announced.clear();
    connect(m_monitor.get(), &SystemDiscoveryConfigurationMonitor::nodeConfigurationChanged, this,
            [this](uint8_t line, uint8_t node) { m_announced.emplace_back(line, node); });
    // The sample structure is the baseline the first poll compares against; the bus holds the same
    // installation, so that poll is quiet.
    m_monitor->handleSystemConfigurationChanged(FI::discovered());
}

void TestSystemDiscoveryConfigurationMonitor::cleanup()
{
    m_monitor.reset();
}

Announcements TestSystemDiscoveryConfigurationMonitor::poll()
{
    m_announced.clear();
    m_monitor->pollConfigurationChanges();
    // Nothing is announced while the poll runs.
    if (!m_announced.empty())
        return {{-1, -1}};
    // Delivers the queued announcements to the lambda connected in init.
    QCoreApplication::processEvents();
    return m_announced;
}

void TestSystemDiscoveryConfigurationMonitor::configurationNumberChangeIsAnnouncedOnce()
{
    QCOMPARE(poll(), Announcements{});
    // Node (0,1) now reports 6 at 0x3018 instead of the baseline value, so the next poll announces
    // it.
    m_bus.setValue(0, 1, 0x3018, 0, FI::u16(6));
    QCOMPARE(poll(), (Announcements{{0, 1}}));
    // The monitor keeps the new number: later polls are quiet.
    QCOMPARE(poll(), Announcements{});
    QCOMPARE(poll(), Announcements{});
    // A read of the wrong size is no value.
    m_bus.setValue(0, 1, 0x3018, 0, FI::u8(7));
    // The 8-bit answer is ignored rather than compared, so even the different value 7 triggers
    // nothing.
    QCOMPARE(poll(), Announcements{});
}

void TestSystemDiscoveryConfigurationMonitor::changeCounterCountsFromTheSecondPoll()
{
    // The first reading at 0x503D sub-index 1 on (1,1) has nothing to compare with.
    m_bus.setValue(1, 1, 0x503D, 1, FI::u8(4));
    QCOMPARE(poll(), Announcements{}); // only remembered
    m_bus.setValue(1, 1, 0x503D, 1, FI::u8(5));
    // 4 to 5 is a change and is announced once; the monitor then holds 5.
    QCOMPARE(poll(), (Announcements{{1, 1}}));
    QCOMPARE(poll(), Announcements{});
}

void TestSystemDiscoveryConfigurationMonitor::failedChangeCounterReadAnnouncesNothing()
{
    QCOMPARE(poll(), Announcements{});
    m_bus.failNextReadsOf(0, 3, 0x503D, 1);
    // A failed read is not taken as a change.
    QCOMPARE(poll(), Announcements{});
    QCOMPARE(poll(), Announcements{});
    // The value remembered before the failure still counts.
    m_bus.failNextReadsOf(0, 3, 0x503D, 1);
    QCOMPARE(poll(), Announcements{});
    // 1 differs from the value remembered at the first poll, so (0,3) is announced.
    m_bus.setValue(0, 3, 0x503D, 1, FI::u8(1));
    QCOMPARE(poll(), (Announcements{{0, 3}}));
}

void TestSystemDiscoveryConfigurationMonitor::vanishedKnownAndNewNodesInOrder()
{
    // Known: the boiler, moved to node 4 (A), and this unit (B), which has
    // changed; the bus lists the boiler at node 1, B, node 5 and the heat pump.
    SystemDiscoveryStructure known;
    known.nodes = {FI::boiler(), FI::thisUnit()};
    known.nodes[0].nodeID = 4;
    m_monitor->handleSystemConfigurationChanged(known);
    m_bus.setValue(0, 1, 0x1F85, 0, FI::u8(5));
    m_bus.setValue(0, 5, 0x2001, 10, FI::u32(55));
    m_bus.setValue(0, 3, 0x3018, 0, FI::u16(2));
    // Only reads made by the poll below are recorded.
    m_bus.clearRecords();

    // Order: the vanished known node (0,4), then the changed known node (0,3), then the new nodes
    // (0,1), (0,5) and (1,1) in the order the bus lists them.
    QCOMPARE(poll(), (Announcements{{0, 4}, {0, 3}, {0, 1}, {0, 5}, {1, 1}}));
    // Nothing is read from a vanished node, and new nodes are only listed.
    for (const FakeBusQuery::Address &a : m_bus.reads) {
        if (a.index == 0x3018 || a.index == 0x503D)
            QCOMPARE(int(a.node), 3);
    }
}

void TestSystemDiscoveryConfigurationMonitor::vanishedNodeIsAnnouncedAtEveryPoll()
{
    // With reads of 0x1F85 on (1,1) failing, that node counts as vanished.
    m_bus.failReadsOf(1, 1, 0x1F85, 0);
    QCOMPARE(poll(), (Announcements{{1, 1}}));
    // Vanishing is not remembered: the same node is announced again at the next poll.
    QCOMPARE(poll(), (Announcements{{1, 1}}));
    // A line whose node 1 is silent loses all its nodes.
    m_bus.failReadsOf(0, 1, 0x1F85, 0);
    QCOMPARE(poll(), (Announcements{{0, 1}, {0, 3}, {1, 1}}));
}

void TestSystemDiscoveryConfigurationMonitor::newStructureForgetsRememberedValues()
{
    QCOMPARE(poll(), Announcements{});
    // A new structure, even an equal one, drops the remembered readings, so the 9 below is only a
    // first reading.
    m_monitor->handleSystemConfigurationChanged(FI::discovered());
    m_bus.setValue(0, 1, 0x503D, 1, FI::u8(9));
    QCOMPARE(poll(), Announcements{});
    // Its configuration numbers are the new basis.
    SystemDiscoveryStructure older = FI::discovered();
    older.nodes[2].configurationNumber = 0;
    // A baseline configuration number of 0 for (1,1) differs from what the bus reports, so that
    // node is announced at the next poll.
    m_monitor->handleSystemConfigurationChanged(older);
    QCOMPARE(poll(), (Announcements{{1, 1}}));
}

void TestSystemDiscoveryConfigurationMonitor::pollsOnlyOnceStarted()
{
    m_bus.setValue(0, 1, 0x3018, 0, FI::u16(6));
    m_bus.clearRecords();
    // Without start() there is no timer: a minute of fake time reads nothing.
    m_timers.advance(60000);
    QCoreApplication::processEvents();
    QCOMPARE(m_bus.syncReadCount, 0);
    QVERIFY(m_announced.empty());

    m_monitor->start(5000);
    // The first poll waits a full interval: nothing at 4999 ms, reads at 5000.
    m_timers.advance(4999);
    QCOMPARE(m_bus.syncReadCount, 0);
    m_timers.advance(1);
    QVERIFY(m_bus.syncReadCount > 0);
    // The timer's poll reads synchronously, but its announcement waits for the event loop.
    QVERIFY(m_announced.empty());
    QCoreApplication::processEvents();
    QCOMPARE(m_announced, (Announcements{{0, 1}}));

    // It repeats until stopped.
    m_bus.clearRecords();
    m_timers.advance(5000);
    const int reads = m_bus.syncReadCount;
    QVERIFY(reads > 0);
    m_timers.advance(5000);
    // Each interval repeats the same reads, so two intervals give exactly twice the count.
    QCOMPARE(m_bus.syncReadCount, 2 * reads);
    m_monitor->stop();
    // After stop(), 20000 ms pass without any read.
    m_timers.advance(20000);
    QCOMPARE(m_bus.syncReadCount, 2 * reads);
}

void TestSystemDiscoveryConfigurationMonitor::pendingAnnouncementsDieWithTheMonitor()
{
    m_bus.failReadsOf(1, 1, 0x1F85, 0);
    // This poll queues an announcement for the vanished (1,1) before the monitor is destroyed.
    m_monitor->pollConfigurationChanges();
    m_monitor->start(5000);
    // Destruction removes the started timer and the queued announcement along with it.
    m_monitor.reset();
    QCOMPARE(m_timers.count(), 0);
    QCoreApplication::processEvents();
    QVERIFY(m_announced.empty());
}

void TestSystemDiscoveryConfigurationMonitor::nodeKeys_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("node");
    QTest::addColumn<int>("key");
    QTest::newRow("line 0, node 5") << 0 << 5 << 5;
    QTest::newRow("line 1, node 5") << 1 << 5 << 133;
    QTest::newRow("line 1, node 3") << 1 << 3 << 131;
    QTest::newRow("line 0, node 131") << 0 << 131 << 131;
}

void TestSystemDiscoveryConfigurationMonitor::nodeKeys()
{
    QFETCH(int, line);
    QFETCH(int, node);
    QTEST(SystemDiscoveryConfigurationMonitor::nodeKey(uint8_t(line), uint8_t(node)), "key");
}

TAVRINO_TEST_GUILESS_MAIN(TestSystemDiscoveryConfigurationMonitor)
#include "tst_systemdiscoveryconfigurationmonitor.moc"
