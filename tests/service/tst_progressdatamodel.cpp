/*
 * Tests for ProgressDataModel, plus one check of PreparationLandingDataModel. Most tests build a
 * model on a FakeProgressState, whose fields give the percentage, the remaining seconds and
 * whether each can be read. They call updateModelContent or updateStatus and compare the formatted
 * labels and the status text. Stages supplies SectionModel lists, and the status text is taken
 * from a section's end percentage. EventRecorder is added as an HMIEventAggregator listener for
 * each test, so attentionEvents() can read back the user-attention events in the order they were
 * sent. RecordingQmlRoot is installed as the QML root object.
 */
#include "app/qmlroot.h"
#include "datapoints/metadatapointnumeric.h"
#include "datapointbench.h"
#include "dictionary/obdmetadatapoint.h"
#include "eventrecorder.h"
#include "fakeprogressstate.h"
#include "foundation/hmieventaggregator.h"
#include "foundation/userattentionevent.h"
#include "recordingqmlroot.h"
#include "service/preparationlandingdatamodel.h"
#include "service/progressdatamodel.h"
#include "service/sectionmodel.h"
#include "testmain.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Stages ending at the given percentages, named "stage <end>".
class Stages
{
public:
    // Every section is parented to m_owner and deleted with it, so list holds raw pointers that
    // must not be used after Stages is gone.
    explicit Stages(const QList<int> &ends)
    {
        for (int end : ends) {
            auto *section = new SectionModel(&m_owner);
            section->setEndPercentage(end);
            section->setStageName(QStringLiteral("stage %1").arg(end));
            list << section;
        }
    }
    QList<QObject *> list;

private:
    QObject m_owner;
};

} // namespace

class TestProgressDataModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void remainingTime_data();
    void remainingTime();
    void stageOfTheProgress_data();
    void stageOfTheProgress();
    void withoutSectionsOnlyTheLabel();
    void unreadableValuesStay();
    void liveValueOfTheDatapoint();
    void attentionFromEntryToExit();
    void defaultsAllowNothing();
    void preparationTextsEmitOnChange();

private:
    QList<bool> attentionEvents() const;

    // The sample dictionary is opened once in initTestCase. The bench is set up and torn down
    // around each test.
    DataPointBench m_bench{0, 1, QStringLiteral("Boiler - 1A")};
    EventRecorder m_hub;
    RecordingQmlRoot m_root;
    FakeProgressState m_state;
};

void TestProgressDataModel::initTestCase()
{
    QVERIFY(openSampleDictionary());
}

void TestProgressDataModel::cleanupTestCase()
{
    closeSampleDictionary();
}

void TestProgressDataModel::init()
{
    m_bench.setUp();
    // Resets every fake value to its default, so no test sees an earlier test's percentage or
    // readable flags.
    m_state = FakeProgressState();
    // The aggregator is reset before the recorder is added, and the recorder is cleared, so each
    // test sees only its own events.
    HMIEventAggregator::resetForTesting();
    HMIEventAggregator::addListener(&m_hub);
    m_hub.clear();
    QmlRoot::setObject(&m_root);
}

void TestProgressDataModel::cleanup()
{
    HMIEventAggregator::removeListener(&m_hub);
    QmlRoot::setObject(nullptr);
    m_bench.tearDown();
}

QList<bool> TestProgressDataModel::attentionEvents() const
{
    QList<bool> values;
    // Keeps events in the order they were recorded and skips any that are not UserAttentionEvent.
    for (const std::unique_ptr<HMIEvent> &event : m_hub.events()) {
        if (const auto *attention = dynamic_cast<const UserAttentionEvent *>(event.get()))
            values << attention->isUserAttentionNeeded();
    }
    return values;
}

void TestProgressDataModel::remainingTime_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("shown");
    // Time shows as minutes:seconds with minutes never wrapped into hours. For example, 425 s is 7
    // min 5 s, "07:05", and 7500 s is "125:00".
    QTest::newRow("nothing left") << 0 << "00:00";
    QTest::newRow("59 s") << 59 << "00:59";
    QTest::newRow("425 s") << 425 << "07:05";
    QTest::newRow("an hour") << 3600 << "60:00";
    QTest::newRow("125 minutes") << 7500 << "125:00";
    // 3,000,000 s is 3,000,000,000 ms, above the signed 32-bit limit of 2,147,483,647, yet it
    // still shows as 50000 minutes.
    QTest::newRow("beyond 32 bits in ms") << 3000000 << "50000:00";
}

void TestProgressDataModel::remainingTime()
{
    QFETCH(int, seconds);
    QFETCH(QString, shown);
    ProgressDataModel model(&m_state, nullptr);
    m_state.remainingSeconds = seconds;
    model.updateModelContent();
    QCOMPARE(model.timeRemaining(), shown);
}

void TestProgressDataModel::stageOfTheProgress_data()
{
    QTest::addColumn<int>("progress");
    QTest::addColumn<QString>("stage");
    // The status is the name of the first section whose end is at least the progress. 30 still
    // gives "stage 30" and 31 gives "stage 60".
    QTest::newRow("start") << 0 << "stage 30";
    QTest::newRow("end of the first") << 30 << "stage 30";
    QTest::newRow("past the first") << 31 << "stage 60";
    QTest::newRow("done") << 100 << "stage 100";
    // No section ends at or beyond 101, so the status text set before the refresh stays.
    QTest::newRow("beyond every stage") << 101 << "before";
}

void TestProgressDataModel::stageOfTheProgress()
{
    QFETCH(int, progress);
    QFETCH(QString, stage);
    Stages stages({30, 60, 100});
    QObject notASection;
    // Null entries and other objects are passed over.
    stages.list.prepend(&notASection);
    stages.list.prepend(nullptr);
    ProgressDataModel model(&m_state, nullptr);
    model.setSectionList(stages.list);
    model.setStatusText(QStringLiteral("before"));
    m_state.percentage = progress;
    model.updateModelContent();
    QCOMPARE(model.progress(), progress);
    QCOMPARE(model.progressLabel(), QStringLiteral("%1%").arg(progress));
    QCOMPARE(model.statusText(), stage);
}

void TestProgressDataModel::withoutSectionsOnlyTheLabel()
{
    ProgressDataModel model(&m_state, nullptr);
    model.setStatusText(QStringLiteral("Heating up"));
    // The spies are attached after setStatusText, so the setter's own signal is not counted.
    QSignalSpy status(&model, &ProgressDataModel::statusTextChanged);
    QSignalSpy label(&model, &ProgressDataModel::progressLabelChanged);
    model.updateStatus(42);
    QCOMPARE(model.progressLabel(), QStringLiteral("42%"));
    QCOMPARE(model.statusText(), QStringLiteral("Heating up"));
    QCOMPARE(status.count(), 0);
    model.updateStatus(42);
    // The second call with the same 42 emits no new label change.
    QCOMPARE(label.count(), 1);
    // The section list is not the status's only source: a refresh with an
    // unchanged progress still takes the stage of new sections.
    Stages stages({50});
    model.setSectionList(stages.list);
    m_state.percentage = 42;
    model.updateModelContent();
    QCOMPARE(model.statusText(), QStringLiteral("stage 50"));
}

void TestProgressDataModel::unreadableValuesStay()
{
    ProgressDataModel model(&m_state, nullptr);
    m_state.percentage = 40;
    m_state.remainingSeconds = 125;
    model.updateModelContent();
    QCOMPARE(model.progressLabel(), QStringLiteral("40%"));
    // 125 s is 2 min 5 s, which shows as "02:05".
    QCOMPARE(model.timeRemaining(), QStringLiteral("02:05"));

    m_state.percentage = 70;
    // With the percentage unreadable, progress and its label keep the last readable 40, while the
    // time still updates to 5 s.
    m_state.percentageReadable = false;
    m_state.remainingSeconds = 5;
    model.updateModelContent();
    QCOMPARE(model.progress(), 40);
    QCOMPARE(model.progressLabel(), QStringLiteral("40%"));
    QCOMPARE(model.timeRemaining(), QStringLiteral("00:05"));

    m_state.percentageReadable = true;
    // Now only the time is unreadable: progress moves to 70 and the time keeps "00:05".
    m_state.remainingReadable = false;
    m_state.remainingSeconds = 1;
    model.updateModelContent();
    QCOMPARE(model.progress(), 70);
    QCOMPARE(model.timeRemaining(), QStringLiteral("00:05"));
}

void TestProgressDataModel::liveValueOfTheDatapoint()
{
    auto numeric = m_bench.makeFromDictionary<MetaDataPointNumeric, ObdMetaDataPointNumeric>(0x5013);
    QVERIFY(numeric);
    // The bus is given a raw value for that index. The label should show the datapoint's name,
    // then ": " and its decoded value.
    m_bench.bus.setValue(0, 1, 0x5013, 0, hex("d200"));
    // Without a progress state only the datapoint's line changes.
    ProgressDataModel model(nullptr, numeric.get());
    model.updateModelContent();
    const QString name = numeric->getName(1);
    QVERIFY(!name.isEmpty());
    QVERIFY2(model.datapointLabel().startsWith(name + QStringLiteral(": ")), qPrintable(model.datapointLabel()));
    QVERIFY2(model.datapointLabel().contains(QStringLiteral("21")), qPrintable(model.datapointLabel()));
    QCOMPARE(model.progressLabel(), QString());
    QCOMPARE(model.timeRemaining(), QString());

    // Without a datapoint, the datapoint line stays empty.
    ProgressDataModel without(&m_state, nullptr);
    without.updateModelContent();
    QCOMPARE(without.datapointLabel(), QString());
}

void TestProgressDataModel::attentionFromEntryToExit()
{
    ProgressDataModel model(&m_state, nullptr);
    model.screenEntered();
    // Events are compared only after the event loop runs, so their delivery may go through it.
    QCoreApplication::processEvents();
    QCOMPARE(attentionEvents(), QList<bool>{true});
    auto *heartbeat = model.findChild<QTimer *>(QStringLiteral("userAttentionTimer"));
    QVERIFY(heartbeat && heartbeat->isActive());
    QCOMPARE(heartbeat->interval(), 5000);
    // Invoking the slot directly stands in for one heartbeat tick and adds a second true event.
    QVERIFY(QMetaObject::invokeMethod(&model, "sendUserAttentionEvent")); // the heartbeat
    model.screenExited();
    QCoreApplication::processEvents();
    // Leaving stops the heartbeat and sends a final false event.
    QVERIFY(!heartbeat->isActive());
    QCOMPARE(attentionEvents(), (QList<bool>{true, true, false}));
}

void TestProgressDataModel::defaultsAllowNothing()
{
    ProgressDataModel model(&m_state, nullptr);
    QVERIFY(!model.isAbortAllowed());
    QVERIFY(!model.isDismissAllowed());
    QCOMPARE(model.confirmAbortText(), QString());
    QCOMPARE(model.progress(), 0);
    QCOMPARE(model.title(), QString());
    QCOMPARE(model.hintText(), QString());
}

void TestProgressDataModel::preparationTextsEmitOnChange()
{
    PreparationLandingDataModel model;
    QSignalSpy list(&model, &PreparationLandingDataModel::checkListChanged);
    // Setting an equal list a second time emits nothing, so the count stays 1.
    model.setCheckList({"Gas valve open", "Flue clear"});
    model.setCheckList({"Gas valve open", "Flue clear"});
    QCOMPARE(list.count(), 1);
    QCOMPARE(model.title(), QString());
    QCOMPARE(model.description(), QString());
}

TAVRINO_TEST_MAIN(TestProgressDataModel)
#include "tst_progressdatamodel.moc"
