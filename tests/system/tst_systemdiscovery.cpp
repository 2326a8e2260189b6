/*
 * Checks the discovery facade built over a fake bus that holds the sample installation.
 * Construction must read the bus and then serve the structure from memory. Each monitor poll,
 * every 5000 ms, must produce one systemConfigurationUpdated per changed node. refreshNode must
 * edit only the structure it is given, and destruction must stop both the timer and any queued
 * announcement. FakeTimers supplies the timer factory, so time moves only through advance(), and
 * QCoreApplication::processEvents() delivers what the facade queues.
 */
#include "bus/busqueryhandler.h"
#include "fakebusquery.h"
#include "fakeinstallation.h"
#include "faketimers.h"
#include "system/systemdiscovery.h"
#include "testmain.h"

#include <QtTest>

#include <memory>

class TestSystemDiscovery : public QObject
{
    Q_OBJECT

    using FI = FakeInstallation;

private slots:
    void init();

    void constructionRunsTheFirstDiscovery();
    void passesEveryStructureOnOnce();
    void refreshChangesOnlyTheGivenStructure();
    void nothingAfterDestruction();

private:
    // Builds the facade on m_handler with the fake timer factory, so its polling timer fires only
    // when m_timers is advanced.
    std::unique_ptr<SystemDiscovery> make(QObject *parent = nullptr)
    {
        return std::make_unique<SystemDiscovery>(&m_handler, integratedDiscovery, parent, m_timers.factory());
    }

    FakeBusQuery m_bus;
    BusQueryHandler m_handler;
    FakeTimers m_timers;
};

// Runs before each test: a fresh bus holding the sample installation, with the handler pointed at
// it, so no test sees another's values or read counts.
void TestSystemDiscovery::init()
{
    m_bus.reset();
    FI::install(m_bus);
    m_handler.setBusQuery(&m_bus);
}

void TestSystemDiscovery::constructionRunsTheFirstDiscovery()
{
    QObject parent;
    // release() leaves deletion to the QObject parent, which goes out of scope at the end of the
    // test.
    SystemDiscovery *discovery = make(&parent).release();
    QCOMPARE(discovery->parent(), &parent);
    // Construction has already read the bus synchronously; this count is the baseline that shows
    // the getter below reads nothing more.
    const int reads = m_bus.syncReadCount;
    QVERIFY(reads > 0);
    QSignalSpy updated(discovery, &AbstractSystemDiscovery::systemConfigurationUpdated);
    QCOMPARE(discovery->getSystemDiscoveryStructure(), FI::discovered());
    QCOMPARE(m_bus.syncReadCount, reads); // answered from what was found
    // The spy is attached after construction, so a zero count after the event loop shows that the
    // first discovery queued no update either.
    QCoreApplication::processEvents();
    QCOMPARE(updated.count(), 0);
    // The implementation's monitor polls every 5000 ms.
    QCOMPARE(m_timers.activeCount(), 1);
    QCOMPARE(m_timers.untilNext(), qint64(5000));
}

void TestSystemDiscovery::passesEveryStructureOnOnce()
{
    const auto discovery = make();
    QSignalSpy updated(discovery.get(), &AbstractSystemDiscovery::systemConfigurationUpdated);
    // Two nodes change on the bus before the same poll, (0,3) and (1,1), and both are announced by
    // it.
    m_bus.setValue(0, 3, 0x3018, 0, FI::u16(2));
    m_bus.setValue(1, 1, 0x3018, 0, FI::u16(2));
    m_timers.advance(5000);
    QCoreApplication::processEvents();

    QCOMPARE(updated.count(), 2);
    // Each changed node gets its own emission, and the second builds on the first: in the first
    // only (0,3) carries number 2, in the second both do. The expected orders show each refreshed
    // node moved to the end of the list.
    SystemDiscoveryNode unit = FI::thisUnit();
    unit.configurationNumber = 2;
    SystemDiscoveryNode heatPump = FI::heatPump();
    heatPump.configurationNumber = 2;
    SystemDiscoveryStructure first;
    first.nodes = {FI::boiler(), FI::heatPump(), unit};
    SystemDiscoveryStructure second;
    second.nodes = {FI::boiler(), unit, heatPump};
    QCOMPARE(updated.at(0).at(0).value<SystemDiscoveryStructure>(), first);
    QCOMPARE(updated.at(1).at(0).value<SystemDiscoveryStructure>(), second);
    // The facade ends up holding the last emitted structure.
    QCOMPARE(discovery->getSystemDiscoveryStructure(), second);
}

void TestSystemDiscovery::refreshChangesOnlyTheGivenStructure()
{
    const auto discovery = make();
    QSignalSpy updated(discovery.get(), &AbstractSystemDiscovery::systemConfigurationUpdated);
    // The value at 0x2001 sub-index 3 of node (0,1) is read into hardwareVersion, as the expected
    // boiler below shows.
    m_bus.setValue(0, 1, 0x2001, 3, FI::u16(5));
    SystemDiscoveryStructure mine = FI::discovered();
    // refreshNode edits the caller's copy in place; the facade's own structure stays as discovered
    // and no signal is sent.
    discovery->refreshNode(0, 1, mine);

    SystemDiscoveryNode boiler = FI::boiler();
    boiler.hardwareVersion = 5;
    SystemDiscoveryStructure expected;
    expected.nodes = {FI::thisUnit(), FI::heatPump(), boiler};
    QCOMPARE(mine, expected);
    QCOMPARE(discovery->getSystemDiscoveryStructure(), FI::discovered());
    QCOMPARE(updated.count(), 0);
}

void TestSystemDiscovery::nothingAfterDestruction()
{
    auto discovery = make();
    int emissions = 0;
    connect(discovery.get(), &AbstractSystemDiscovery::systemConfigurationUpdated, this,
            [&emissions](const SystemDiscoveryStructure &) { ++emissions; });
    // A poll whose announcement is still queued when the facade goes.
    m_bus.setValue(0, 1, 0x3018, 0, FI::u16(2));
    m_timers.advance(5000);
    // Destroying the facade must delete the monitor's timer (count 0) and drop the announcement
    // queued by the poll above.
    discovery.reset();
    QCOMPARE(m_timers.count(), 0);
    // clearRecords zeroes syncReadCount, so any later read, whether from a surviving timer or from
    // queued work, would show in the final check.
    m_bus.clearRecords();
    QCoreApplication::processEvents();
    m_timers.advance(60000);
    QCOMPARE(emissions, 0);
    QCOMPARE(m_bus.syncReadCount, 0);
}

TAVRINO_TEST_GUILESS_MAIN(TestSystemDiscovery)
#include "tst_systemdiscovery.moc"
