/*
 * Tests the error history model against fake devices. Each HistoryNode is registered with the
 * FunctionUnitMapper singleton and builds a fresh list of ErrorEntry objects from its Past rows on
 * every read. show() must run after the nodes are listed: it adds them to the mapper, then builds
 * the model and pushes it on a screen, and the tests compare right after it returns. The tests
 * check the merged order, detail loading, the clear-and-reload sequence with its notifications,
 * and that leaving the screen stops the pending reload. init and cleanup reset the mapper around
 * every test so that no node stays registered past its test.
 */
#include "app/navigationmanager.h"
#include "app/screen.h"
#include "fakenode.h"
#include "foundation/makeunique.h"
#include "navigationprobe.h"
#include "service/errorhistorydatamodel.h"
#include "system/errorentry.h"
#include "system/errortrendlogentry.h"
#include "system/functionunitmapper.h"
#include "system/ierrorstate.h"
#include "testmain.h"

#include <QPointer>
#include <QtTest>

namespace {

// "<code>" entries with time (minutes after a fixed hour, -1 for none),
// priority and group; each history read makes them afresh.
struct Past
{
    int code;
    // -1 leaves the entry without a timestamp. Any other value becomes the minute of a fixed hour,
    // so it must stay within 0..59 to give a valid time.
    int minute;
    int priority;
    int group;
};

// Acts both as the device known to the mapper and as its own error state. Clearing withErrorState
// makes getErrorState return null, which the tests use for a device whose history is skipped and
// which is never asked to reset.
class HistoryNode : public FakeNode, public IErrorState
{
public:
    HistoryNode(uint8_t nodeId, QList<Past> past, QStringList *resets)
        : FakeNode(0, nodeId)
        , past(std::move(past))
        , resets(resets)
    {}
    IErrorState *getErrorState() override { return withErrorState ? this : nullptr; }
    void refreshCurrentError() override {}
    ErrorEntry *getCurrentError() override { return nullptr; }
    // Allocates new entries on each call and keeps none of them, so the caller takes them over;
    // historiesOfEveryDevice checks that the model reparents them to itself.
    QList<ErrorEntry *> getErrorHistory() override
    {
        QList<ErrorEntry *> entries;
        for (const Past &item : qAsConst(past)) {
            auto *entry = new ErrorEntry;
            entry->setErrorCode(item.code);
            entry->setErrorPriority(item.priority);
            entry->setErrorGroup(item.group);
            if (item.minute >= 0)
                entry->setTimestamp(QDateTime(QDate(2026, 11, 28), QTime(6, item.minute)));
            entries << entry;
        }
        return entries;
    }
    // Logs the node id into the test's shared list before answering, so the clearing test sees
    // which devices were asked and in which order, whatever resetWorks says.
    bool resetErrorHistory() override
    {
        *resets << QString::number(nodeId);
        return resetWorks;
    }

    QList<Past> past;
    QStringList *resets;
    bool withErrorState = true;
    bool resetWorks = true;
};

// Expects every object in the list to be an ErrorEntry, as the model's entry list holds only those
// here.
QList<int> codes(const QList<QObject *> &entries)
{
    QList<int> result;
    for (QObject *object : entries)
        result << qobject_cast<ErrorEntry *>(object)->errorCode();
    return result;
}

} // namespace

// Needed so that QList<Past> can serve as a QTest data column in order_data.
Q_DECLARE_METATYPE(Past)

class TestErrorHistoryDataModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void order_data();
    void order();
    void historiesOfEveryDevice();
    void details();
    void clearing_data();
    void clearing();
    void reloadDroppedWithTheScreen();

private:
    ErrorHistoryDataModel *show();
    // Keeps only the root log lines that record a notification, in the form the clearing_data rows
    // spell out.
    QStringList notifications() const { return m_probe->root().log().filter(QStringLiteral("setNotificationText")); }

    std::unique_ptr<NavigationProbe> m_probe;
    QList<std::shared_ptr<HistoryNode>> m_nodes;
    QStringList m_resets;
    ErrorHistoryDataModel *m_model = nullptr;
};

void TestErrorHistoryDataModel::init()
{
    FunctionUnitMapper::resetForTesting();
    m_probe = std::make_unique<NavigationProbe>();
    m_resets.clear();
}

void TestErrorHistoryDataModel::cleanup()
{
    // The probe goes first, then any screens and models waiting for deletion, while the nodes are
    // still alive. The mapper was handed raw pointers taken from m_nodes, so it is reset before
    // those shared pointers are released.
    m_probe.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    FunctionUnitMapper::resetForTesting();
    m_nodes.clear();
    m_model = nullptr;
}

ErrorHistoryDataModel *TestErrorHistoryDataModel::show()
{
    for (const std::shared_ptr<HistoryNode> &node : qAsConst(m_nodes))
        FunctionUnitMapper::instance()->addNode(node.get());
    auto model = std::make_shared<ErrorHistoryDataModel>();
    m_model = model.get();
    NavigationManager::instance().showScreen(tavrino::make_unique<Screen>(model, QStringLiteral("ErrorHistoryScreen")),
                                             NavigationRequest(10, nullptr));
    return m_model;
}

void TestErrorHistoryDataModel::order_data()
{
    QTest::addColumn<QList<Past>>("past");
    QTest::addColumn<QList<int>>("expected");
    // Newer timestamps come first. On equal times the higher priority number leads, then the lower
    // group. Tracing the last row: the only stamped entry, 2, leads. Among the unstamped ones, 4
    // and 1 share priority 7 and 4 wins on group 0. Entry 3, with priority 0, comes last, giving
    // 2, 4, 1, 3.
    QTest::newRow("newer first") << QList<Past> {{1, 10, 0, 1}, {2, 20, 0, 1}} << QList<int> {2, 1};
    QTest::newRow("same time: priority 6 before 0") << QList<Past> {{1, 10, 0, 1}, {2, 10, 6, 1}} << QList<int> {2, 1};
    QTest::newRow("same time and priority: group 1 before 3")
        << QList<Past> {{1, 10, 3, 3}, {2, 10, 3, 1}} << QList<int> {2, 1};
    QTest::newRow("unstamped after every stamped one")
        << QList<Past> {{1, -1, 7, 1}, {2, 0, 0, 9}, {3, -1, 0, 1}, {4, -1, 7, 0}} << QList<int> {2, 4, 1, 3};
}

void TestErrorHistoryDataModel::order()
{
    QFETCH(QList<Past>, past);
    QFETCH(QList<int>, expected);
    m_nodes << std::make_shared<HistoryNode>(1, past, &m_resets);
    show();
    QCOMPARE(codes(m_model->errorEntries()), expected);
}

void TestErrorHistoryDataModel::historiesOfEveryDevice()
{
    m_nodes << std::make_shared<HistoryNode>(1, QList<Past> {{1, 10, 0, 1}, {3, 30, 0, 1}}, &m_resets)
            << std::make_shared<HistoryNode>(2, QList<Past> {{9, 50, 0, 1}}, &m_resets)
            << std::make_shared<HistoryNode>(4, QList<Past> {{2, 20, 0, 1}}, &m_resets);
    // Node 2 has no error state, so its code 9 is left out even though it is the newest. The other
    // two devices merge by time as 3 (minute 30), 2 (20), 1 (10).
    m_nodes.at(1)->withErrorState = false;
    show();
    QCOMPARE(codes(m_model->errorEntries()), (QList<int> {3, 2, 1}));
    for (QObject *entry : m_model->errorEntries())
        QCOMPARE(entry->parent(), m_model);
}

void TestErrorHistoryDataModel::details()
{
    m_nodes << std::make_shared<HistoryNode>(1, QList<Past> {{1, 10, 0, 1}, {2, 20, 0, 1}}, &m_resets);
    show();
    auto *kept = new ErrorTrendLogEntry(QStringLiteral("Flow:"), QStringLiteral("45 °C"));
    m_model->setErrorTrendLogEntries({kept});

    // Outside the list: false, and the trend log stays.
    for (int index : {-1, 2}) {
        QVERIFY(!m_model->populateErrorDetails(index));
        QCOMPARE(m_model->errorTrendLogEntries(), QList<QObject *> {kept});
    }

    // An entry without a readable log: an empty trend log published first,
    // the old lines let go afterwards.
    QPointer<ErrorTrendLogEntry> old(kept);
    QVERIFY(m_model->populateErrorDetails(1));
    QVERIFY(m_model->errorTrendLogEntries().isEmpty());
    // The old line is released with deleteLater, so it survives until deferred deletions are
    // flushed on the next line.
    QVERIFY(!old.isNull());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(old.isNull());
}

void TestErrorHistoryDataModel::clearing_data()
{
    QTest::addColumn<bool>("secondWorks");
    QTest::addColumn<bool>("devicesEmptyTheirLists");
    QTest::addColumn<QList<int>>("listedAfter");
    QTest::addColumn<QString>("result");
    QTest::newRow("devices empty their lists")
        << true << true << QList<int> {} << "setNotificationText 0 ERROR_HISTORY_CLEARED_NOTIFICATION 5000";
    // The write is taken, but the devices still list their entries (as the
    // simulation, which stores the write).
    QTest::newRow("devices keep their lists")
        << true << false << QList<int> {2, 1} << "setNotificationText 2 ERROR_HISTORY_STILL_LISTED_NOTIFICATION 5000";
    QTest::newRow("a reset fails")
        << false << true << QList<int> {} << "setNotificationText 2 ERROR_HISTORY_CLEAR_FAILED_NOTIFICATION 5000";
}

void TestErrorHistoryDataModel::clearing()
{
    QFETCH(bool, secondWorks);
    QFETCH(bool, devicesEmptyTheirLists);
    QFETCH(QList<int>, listedAfter);
    QFETCH(QString, result);
    // Node 1 holds code 1 at minute 10 and node 4 holds code 2 at minute 20, so the list starts as
    // 2, 1. Node 2 has no error state and is never asked to reset, which the expected log "1", "4"
    // confirms.
    m_nodes << std::make_shared<HistoryNode>(1, QList<Past> {{1, 10, 0, 1}}, &m_resets)
            << std::make_shared<HistoryNode>(2, QList<Past> {}, &m_resets)
            << std::make_shared<HistoryNode>(4, QList<Past> {{2, 20, 0, 1}}, &m_resets);
    m_nodes.at(1)->withErrorState = false;
    // secondWorks sets the answer of the second reset sent, the one to node 4.
    m_nodes.at(2)->resetWorks = secondWorks;
    show();
    // Watches the first old entry (code 2) to show that the reload deletes the entries it
    // replaces.
    QPointer<QObject> before(m_model->errorEntries().first());

    m_model->clearErrorHistory();
    QCOMPARE(m_resets, (QStringList {"1", "4"}));
    // Nothing is said of the outcome before the lists are read back.
    const QString clearing = QStringLiteral("setNotificationText 1 ERROR_HISTORY_CLEARING_NOTIFICATION 5000");
    QCOMPARE(notifications(), QStringList {clearing});

    if (devicesEmptyTheirLists) {
        m_nodes.at(0)->past.clear();
        m_nodes.at(2)->past.clear();
    }
    // The list follows 500 ms later, as the devices list it then, and with
    // it the outcome.
    auto *reload = m_model->findChild<QTimer *>(QStringLiteral("reloadTimer"));
    QVERIFY(reload && reload->isActive() && reload->isSingleShot());
    QCOMPARE(reload->interval(), 500);
    // Right after the clear the two old entries are still listed; only the timer's reload replaces
    // them.
    QCOMPARE(m_model->errorEntries().size(), 2);
    // Waits up to 2000 ms for the 500 ms timer, so the outcome notification is the one sent by the
    // reload.
    QTRY_COMPARE_WITH_TIMEOUT(notifications().size(), 2, 2000);
    QCOMPARE(notifications(), (QStringList {clearing, result}));
    QCOMPARE(codes(m_model->errorEntries()), listedAfter);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(before.isNull());

    // A later read of the lists (not after a clear) says nothing more.
    m_model->reloadErrorHistory();
    QCOMPARE(notifications().size(), 2);
}

void TestErrorHistoryDataModel::reloadDroppedWithTheScreen()
{
    m_nodes << std::make_shared<HistoryNode>(1, QList<Past> {{1, 10, 0, 1}}, &m_resets);
    show();
    m_model->clearErrorHistory();
    auto *reload = m_model->findChild<QTimer *>(QStringLiteral("reloadTimer"));
    // The timer is read right after goBack, with no posted events processed in between, and must
    // no longer be running.
    NavigationManager::instance().goBack();
    QVERIFY(!reload->isActive());
}

TAVRINO_TEST_MAIN(TestErrorHistoryDataModel)
#include "tst_errorhistorydatamodel.moc"
