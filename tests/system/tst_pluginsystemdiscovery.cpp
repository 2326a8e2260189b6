/*
 * Tests the plug-in discovery on fake bus and fake timers: it reads the published document at a
 * 30000 ms poll and at once when asked, and keeps the last parsed structure. A failed or unusable
 * read schedules one 2000 ms retry and logs the first failure of a run. Each test starts from
 * `init`, which stores `document` on the bus and builds a fresh discovery, timers and signal spy,
 * so poll and retry times count from zero.
 */
#include "bus/busqueryhandler.h"
#include "fakebusquery.h"
#include "faketimers.h"
#include "logcapture.h"
#include "system/pluginsystemdiscovery.h"
#include "system/systemdiscovery.h"
#include "system/systemdiscoverystructurejson.h"
#include "testmain.h"

#include <QtTest>

#include <memory>

namespace {

// The structure every successful read is expected to produce; tests compare against its parse
// rather than hand-built values.
const QByteArray document = R"({"version": 1, "changeCounter": 4,
    "nodes": [{"lineID": 0, "nodeID": 1, "serialNumber": "12345"}, {"lineID": 1, "nodeID": 3, "serialNumber": "7"}]})";

// Parses with the same reader the code under test uses, so expectations follow that reader's
// rules.
SystemDiscoveryStructure parsedStructure(const QByteArray &text)
{
    return readSystemDiscoveryStructure(QJsonDocument::fromJson(text));
}

} // namespace

class TestPluginSystemDiscovery : public QObject
{
    Q_OBJECT

    // Where the plug-in publishes its document.
    static constexpr uint8_t Line = 0;
    static constexpr uint8_t Node = 0xFF;
    static constexpr uint16_t Index = 0x5074;
    static constexpr uint8_t SubIndex = 2;

private slots:
    void init();
    void cleanup();

    void facadeReadsFirstAtThePoll();
    void askingReadsAtOnceWithoutMovingThePoll();
    void failedReadsRetryOneAtATime();
    void unusableDocumentsCountAsFailedReads_data();
    void unusableDocumentsCountAsFailedReads();
    void everyReadEmits();
    void refreshCopiesTheHeldStructure();
    void oversizedDocumentIsCutAndLogged();
    void nothingAfterDestruction();

private:
    // Counts only the reads at the plug-in's address. Each comparison adds 1 or 0, so reads
    // elsewhere on the bus are ignored.
    int documentReads() const
    {
        int reads = 0;
        for (const FakeBusQuery::Address &a : m_bus.reads)
            reads += a == FakeBusQuery::Address{Line, Node, Index, SubIndex};
        return reads;
    }

    FakeBusQuery m_bus;
    BusQueryHandler m_handler;
    std::unique_ptr<FakeTimers> m_timers;
    std::unique_ptr<PluginSystemDiscovery> m_discovery;
    // Created after `m_discovery` and reset before it in `cleanup`, so the spy never outlives the
    // object it watches.
    std::unique_ptr<QSignalSpy> m_updated;
};

void TestPluginSystemDiscovery::init()
{
    m_bus.reset();
    m_bus.setValue(Line, Node, Index, SubIndex, document);
    m_handler.setBusQuery(&m_bus);
    m_timers = std::make_unique<FakeTimers>();
    // The timer factory is injected so that `advance` alone drives polls and retries; nothing
    // waits in real time.
    m_discovery = std::make_unique<PluginSystemDiscovery>(&m_handler, nullptr, m_timers->factory());
    m_updated = std::make_unique<QSignalSpy>(m_discovery.get(), &AbstractSystemDiscovery::systemConfigurationUpdated);
}

void TestPluginSystemDiscovery::cleanup()
{
    m_updated.reset();
    m_discovery.reset();
}

void TestPluginSystemDiscovery::facadeReadsFirstAtThePoll()
{
    // Drops the fixture's own discovery first, so every read and signal below comes from the
    // facade.
    m_updated.reset();
    m_discovery.reset();
    SystemDiscovery facade(&m_handler, pluginDiscovery, nullptr, m_timers->factory());
    QSignalSpy updated(&facade, &AbstractSystemDiscovery::systemConfigurationUpdated);
    QCOMPARE(m_bus.syncReadCount, 0);
    // 29999 ms leaves the poll one millisecond short, proving no read happens at construction.
    m_timers->advance(29999);
    QCOMPARE(m_bus.syncReadCount, 0);
    m_timers->advance(1);
    QCOMPARE(documentReads(), 1);
    QCOMPARE(updated.count(), 1);
    QCOMPARE(updated.at(0).at(0).value<SystemDiscoveryStructure>(), parsedStructure(document));
    QCOMPARE(facade.getSystemDiscoveryStructure(), parsedStructure(document));
    // Asking the facade for its structure raised a second emission after the poll's.
    QCOMPARE(updated.count(), 2);
}

void TestPluginSystemDiscovery::askingReadsAtOnceWithoutMovingThePoll()
{
    // `getCurrentStructure` only returns the held value: before any read it is empty, and it never
    // reaches the bus.
    QCOMPARE(m_discovery->getCurrentStructure(), SystemDiscoveryStructure());
    m_timers->advance(10000);
    QCOMPARE(m_discovery->getSystemDiscoveryStructure(), parsedStructure(document));
    QCOMPARE(documentReads(), 1);
    QCOMPARE(m_updated->count(), 1);
    QCOMPARE(m_discovery->getCurrentStructure(), parsedStructure(document));
    QCOMPARE(documentReads(), 1);
    // The poll still falls at 30000 ms from the start (10000 + 19999 + 1), not 30000 ms after the
    // direct read.
    m_timers->advance(19999);
    QCOMPARE(documentReads(), 1);
    m_timers->advance(1);
    QCOMPARE(documentReads(), 2);
    QCOMPARE(m_updated->count(), 2);
}

void TestPluginSystemDiscovery::failedReadsRetryOneAtATime()
{
    const SystemDiscoveryStructure first = m_discovery->getSystemDiscoveryStructure();
    // The value is changed after failing reads are set up, so any read that got through would show
    // `{}` instead of `first`.
    m_bus.failReadsOf(Line, Node, Index, SubIndex);
    m_bus.setValue(Line, Node, Index, SubIndex, "{}");
    m_bus.clearRecords();
    // However often it fails, one retry waits.
    QCOMPARE(m_discovery->getSystemDiscoveryStructure(), first);
    m_timers->advance(1000);
    QCOMPARE(m_discovery->getSystemDiscoveryStructure(), first);
    QCOMPARE(m_discovery->getSystemDiscoveryStructure(), first);
    // Three failed reads but only one retry timer, so a pending retry absorbs further failures.
    QCOMPARE(m_timers->activeCount(), 2); // the poll and one retry
    QCOMPARE(documentReads(), 3);
    m_timers->advance(1000);
    QCOMPARE(documentReads(), 4); // the retry, 2000 ms after the first failure
    QCOMPARE(m_updated->count(), 1);
    QCOMPARE(m_discovery->getCurrentStructure(), first);

    // It retries every 2000 ms until a read succeeds.
    m_timers->advance(2000);
    QCOMPARE(documentReads(), 5);
    // With reads allowed again, the next retry at 6000 ms reads `{}`, which parses to an empty
    // structure and is emitted.
    m_bus.failReadsOf(Line, Node, Index, SubIndex, false);
    m_timers->advance(2000);
    QCOMPARE(documentReads(), 6);
    QCOMPARE(m_updated->count(), 2);
    QCOMPARE(m_discovery->getCurrentStructure(), SystemDiscoveryStructure());
    // A success cancels the retry, leaving only the poll.
    QCOMPARE(m_timers->activeCount(), 1);

    // Without bus access it is the same.
    m_handler.setBusQuery(nullptr);
    // With no bus at all, the query still arms one retry and emits nothing.
    m_discovery->querySystemDiscoveryPlugin();
    QCOMPARE(m_timers->activeCount(), 2);
    QCOMPARE(m_updated->count(), 2);
}

void TestPluginSystemDiscovery::unusableDocumentsCountAsFailedReads_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no JSON") << QByteArray("{\"nodes\": [") << QString();
    QTest::newRow("empty") << QByteArray("") << QString();
    // Bytes from the zero byte on are dropped, so this value counts as empty.
    QTest::newRow("nothing before the zero byte") << QByteArray("\0{}", 3) << QString();
    // Only this row has a reason the warning must name; an empty reason skips that check.
    QTest::newRow("top-level array") << QByteArray("[{\"nodeID\": 1}]") << QStringLiteral("its top level is not an object");
}

// The held structure stays; the first of a run of them is logged.
void TestPluginSystemDiscovery::unusableDocumentsCountAsFailedReads()
{
    QFETCH(QByteArray, value);
    QFETCH(QString, reason);
    const SystemDiscoveryStructure first = m_discovery->getSystemDiscoveryStructure();
    m_bus.setValue(Line, Node, Index, SubIndex, value);
    m_bus.clearRecords();

    LogCapture log;
    QCOMPARE(m_discovery->getSystemDiscoveryStructure(), first);
    m_timers->advance(2000);
    m_timers->advance(2000);
    // One direct read plus retries at 2000 and 4000 ms.
    QCOMPARE(documentReads(), 3);
    QCOMPARE(m_updated->count(), 1);
    // Three failed reads produce one warning line.
    const QStringList lines = log.linesContaining(QStringLiteral("System discovery plug-in published no usable structure"));
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines.first().contains(QStringLiteral("WARNING")));
    if (!reason.isEmpty())
        QVERIFY(lines.first().contains(reason));

    // A usable document ends the run; the next unusable one is logged again.
    m_bus.setValue(Line, Node, Index, SubIndex, document);
    // The retry at 6000 ms reads the usable document and emits, ending the run and the retries.
    m_timers->advance(2000);
    QCOMPARE(m_updated->count(), 2);
    m_timers->advance(60000);
    // Only the polls at 30000 and 60000 ms read (4 + 2).
    QCOMPARE(documentReads(), 6);
    m_bus.setValue(Line, Node, Index, SubIndex, value);
    m_discovery->querySystemDiscoveryPlugin();
    // The first failure after a success is warned again, giving two warnings in all.
    QCOMPARE(log.count(QStringLiteral("published no usable structure")), 2);
}

void TestPluginSystemDiscovery::everyReadEmits()
{
    // Bytes after a zero byte are not part of the document.
    m_bus.setValue(Line, Node, Index, SubIndex, document + '\0' + "garbage");
    // Two polls, at 30000 and 60000 ms; both emit even though the structure did not change.
    m_timers->advance(60000);
    QCOMPARE(m_updated->count(), 2);
    QCOMPARE(m_updated->at(0).at(0).value<SystemDiscoveryStructure>(), parsedStructure(document));
    QCOMPARE(m_updated->at(1).at(0).value<SystemDiscoveryStructure>(), parsedStructure(document));
}

void TestPluginSystemDiscovery::refreshCopiesTheHeldStructure()
{
    m_timers->advance(30000);
    m_bus.clearRecords();
    SystemDiscoveryStructure mine;
    mine.changeCounter = 99;
    // The structure is filled from the held copy, overwriting the caller's `changeCounter` of 99.
    m_discovery->refreshNode(1, 3, mine);
    QCOMPARE(mine, parsedStructure(document));
    // No bus read and no emission: `refreshNode` works only from what the last poll stored.
    QCOMPARE(m_bus.syncReadCount, 0);
    QCOMPARE(m_updated->count(), 1);
}

void TestPluginSystemDiscovery::oversizedDocumentIsCutAndLogged()
{
    QByteArray nodes = "{\"nodes\": [{}";
    // One node before the loop plus 519 in it gives 520 records.
    for (int i = 1; i < 520; ++i)
        nodes += ", {}";
    nodes += "]}";
    m_bus.setValue(Line, Node, Index, SubIndex, nodes);
    LogCapture log;
    // The structure keeps 512 nodes, and the warning reports the other 8 as dropped.
    QCOMPARE(m_discovery->getSystemDiscoveryStructure().nodes.size(), size_t(512));
    QCOMPARE(m_updated->count(), 1);
    const QStringList lines = log.linesContaining(QStringLiteral("System discovery plug-in structure too large"));
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines.first().contains(QStringLiteral("8 records dropped")));
}

void TestPluginSystemDiscovery::nothingAfterDestruction()
{
    auto facade = std::make_unique<SystemDiscovery>(&m_handler, pluginDiscovery, nullptr, m_timers->factory());
    // Only the facade's timers remain, so the count of two below is its poll plus one retry.
    m_discovery.reset();
    m_bus.failReadsOf(Line, Node, Index, SubIndex);
    facade->getSystemDiscoveryStructure(); // leaves a retry pending
    QCOMPARE(m_timers->activeCount(), 2);
    facade.reset();
    // Destroying the facade removes every timer it created, so no later `advance` can reach it.
    QCOMPARE(m_timers->count(), 0);
    m_bus.clearRecords();
    m_timers->advance(60000);
    QCOMPARE(m_bus.syncReadCount, 0);
}

TAVRINO_TEST_GUILESS_MAIN(TestPluginSystemDiscovery)
#include "tst_pluginsystemdiscovery.moc"
