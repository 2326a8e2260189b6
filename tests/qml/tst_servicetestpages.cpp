#include "fakeoutputtest.h"
#include "app/datamodel.h"
#include "app/menuitemrepresentation.h"
#include "pagefixture.h"
#include "service/errorhistorydatamodel.h"
#include "service/inputtestdatamodel.h"
#include "service/outputtestdatamodel.h"
#include "system/errorentry.h"
#include "system/functionunitmapper.h"
#include "system/ierrorstate.h"
#include "testmain.h"

#include <QQuickItem>
#include <QtTest>

namespace {

// A device with two past errors, which it drops at a clear only when told.
class HistoryNode : public FakeNode, public IErrorState
{
public:
    HistoryNode()
        : FakeNode(0, 1, QStringLiteral("Boiler - 1A"))
    {}
    IErrorState *getErrorState() override { return this; }
    void refreshCurrentError() override {}
    ErrorEntry *getCurrentError() override { return nullptr; }
    QList<ErrorEntry *> getErrorHistory() override
    {
        QList<ErrorEntry *> entries;
        if (cleared)
            return entries;
        for (int code : {10, 3}) {
            auto *entry = new ErrorEntry;
            entry->setErrorCode(code);
            entry->setErrorPriority(code == 10 ? 3 : 6);
            entry->setKvoErrorCode(QStringLiteral("H.02.%1").arg(code));
            entry->setShortName(QStringLiteral("Error %1").arg(code));
            entry->setDeviceName(displayName);
            entry->setOccurenceCount(code == 10 ? 2 : 1);
            entry->setTimestamp(QDateTime(QDate(2026, 11, code == 10 ? 28 : 20), QTime(6, 15)));
            entries << entry;
        }
        return entries;
    }
    bool resetErrorHistory() override
    {
        ++resets;
        cleared = emptiesOnClear;
        return true;
    }
    int resets = 0;
    bool emptiesOnClear = false;
    bool cleared = false;
};

} // namespace

class TestServiceTestPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_pages = std::make_unique<PageFixture>(); }
    void cleanupTestCase() { m_pages.reset(); }
    void cleanup();

    void outputTestStartsAndDrivesAnActuator();
    void outputTestAcrossDevices();
    void errorHistoryDetails();

private:
    // Something to go back to.
    void showBase()
    {
        QVERIFY(m_pages->show(std::make_shared<DataModel>(QStringLiteral("Menu"), QString()),
                              QStringLiteral("BackgroundOnlyScreen")));
    }
    bool visible(const QString &name) const
    {
        QQuickItem *item = m_pages->find(name);
        return item && item->isVisible();
    }

    // A registered device with an output test; it lives until cleanup, after
    // the pages.
    OutputNode &node(uint8_t id)
    {
        m_outputNodes.push_back(std::make_unique<OutputNode>(id, &m_commands, nullptr));
        FunctionUnitMapper::instance()->addNode(m_outputNodes.back().get());
        return *m_outputNodes.back();
    }

    std::unique_ptr<PageFixture> m_pages;
    std::vector<std::unique_ptr<OutputNode>> m_outputNodes;
    std::unique_ptr<HistoryNode> m_history;
    QStringList m_commands;
};

void TestServiceTestPages::cleanup()
{
    m_pages->clear();
    FunctionUnitMapper::resetForTesting();
    m_outputNodes.clear();
    m_history.reset();
    m_commands.clear();
}

void TestServiceTestPages::outputTestStartsAndDrivesAnActuator()
{
    OutputNode &boiler = node(1);
    auto valve = std::make_shared<FakeOutputEntry>("Valve", QStringList {"CH", "DHW", "Off"});
    boiler.actuators = {std::make_shared<FakeOutputEntry>("Pump", QStringList {"Off", "On"}), valve};
    showBase();
    auto model = std::make_shared<OutputTestDataModel>();
    QVERIFY(m_pages->show(model, QStringLiteral("OutputTestMenuScreen")));

    // Until device mode runs only a long select does something.
    QVERIFY(visible("startPopup"));
    QVERIFY(!visible("itemList"));
    QVERIFY(m_pages->press(ButtonHandler::Down));
    QVERIFY(m_pages->press(ButtonHandler::Select));
    QVERIFY(m_commands.isEmpty());
    QVERIFY(m_pages->press(ButtonHandler::Select, ButtonHandler::LongPress));
    QCOMPARE(m_commands, QStringList {"start 1"});
    QVERIFY(model->deviceModeEnabled());
    QVERIFY(!visible("startPopup"));
    QVERIFY(visible("itemList"));
    // The device's actuators are loaded afresh.
    QTRY_VERIFY(!model->findChild<QTimer *>(QStringLiteral("loadTimer"))->isActive());
    QCOMPARE(model->listItems().size(), 2);

    // One device: straight in its actuators. Down to the valve, select opens
    // the values at the row's value, down and select send the next one.
    QVERIFY(m_pages->press(ButtonHandler::Down));
    QCOMPARE(model->currentIndex(), 1);
    QVERIFY(m_pages->press(ButtonHandler::Select));
    QVERIFY(visible("valuePopup"));
    QCOMPARE(m_pages->text("popupValue"), QStringLiteral("CH"));
    QVERIFY(m_pages->press(ButtonHandler::Down));
    QCOMPARE(m_pages->text("popupValue"), QStringLiteral("DHW"));
    QVERIFY(m_pages->press(ButtonHandler::Select));
    QCOMPARE(valve->sent, QStringList {"DHW"});
    QVERIFY(!visible("valuePopup"));
    QCOMPARE(qobject_cast<MenuItemRepresentation *>(model->listItems().at(1))->value(), QStringLiteral("DHW"));

    // Back in the value pop-up returns to the rows, sending nothing; back in
    // the rows of the one device leaves, ending device mode.
    QVERIFY(m_pages->press(ButtonHandler::Select));
    QCOMPARE(m_pages->text("popupValue"), QStringLiteral("DHW"));
    QVERIFY(m_pages->press(ButtonHandler::Back));
    QVERIFY(!visible("valuePopup"));
    QCOMPARE(valve->sent, QStringList {"DHW"});
    model.reset();
    QVERIFY(m_pages->press(ButtonHandler::Back));
    QCOMPARE(m_commands, (QStringList {"start 1", "stop 1"}));
}

void TestServiceTestPages::outputTestAcrossDevices()
{
    OutputNode &boiler = node(1);
    OutputNode &heatPump = node(4);
    boiler.actuators = {std::make_shared<FakeOutputEntry>("Pump", QStringList {"Off", "On"})};
    heatPump.actuators = {std::make_shared<FakeOutputEntry>("Fan", QStringList {"0%", "100%"}),
                          std::make_shared<FakeOutputEntry>("Compressor", QStringList {"Off", "On"})};
    showBase();
    auto model = std::make_shared<OutputTestDataModel>();
    QVERIFY(m_pages->show(model, QStringLiteral("OutputTestMenuScreen")));
    QVERIFY(m_pages->press(ButtonHandler::Select, ButtonHandler::LongPress));
    QVERIFY(model->deviceModeEnabled());

    // In the selector the dial chooses the device; select goes into it.
    QVERIFY(m_pages->press(ButtonHandler::Down));
    QCOMPARE(model->currentModelIndex(), 1);
    QVERIFY(m_pages->press(ButtonHandler::Select));
    QTRY_VERIFY(!model->findChild<QTimer *>(QStringLiteral("loadTimer"))->isActive());
    QCOMPARE(model->listItems().size(), 2);
    QVERIFY(m_pages->press(ButtonHandler::Down));
    QCOMPARE(model->currentIndex(), 1);
    // Back returns to the selector, and from there leaves.
    QVERIFY(m_pages->press(ButtonHandler::Back));
    QCOMPARE(model->currentIndex(), 0);
    QVERIFY(m_pages->press(ButtonHandler::Up));
    QCOMPARE(model->currentModelIndex(), 0);
    model.reset();
    QVERIFY(m_pages->press(ButtonHandler::Back));
    QCOMPARE(m_commands, (QStringList {"start 1", "start 4", "stop 4", "stop 1"}));
}

void TestServiceTestPages::errorHistoryDetails()
{
    m_history = std::make_unique<HistoryNode>();
    HistoryNode &boiler = *m_history;
    FunctionUnitMapper::instance()->addNode(&boiler);
    showBase();
    auto model = std::make_shared<ErrorHistoryDataModel>();
    QVERIFY(m_pages->show(model, QStringLiteral("ErrorHistoryScreen")));
    QVERIFY(m_pages->find("row1"));
    QCOMPARE(m_pages->find("row0")->findChild<QQuickItem *>("code")->property("text").toString(),
             QStringLiteral("H.02.10"));
    QCOMPARE(m_pages->find("row0")->findChild<QQuickItem *>("day")->property("text").toString(),
             QStringLiteral("28/11"));

    // Select opens the details of the highlighted entry.
    QVERIFY(m_pages->press(ButtonHandler::Down));
    QVERIFY(m_pages->press(ButtonHandler::Select));
    QVERIFY(m_pages->page()->property("detailsOpen").toBool());
    QCOMPARE(m_pages->text("detailCode"), QStringLiteral("Error code: H.02.3"));
    QCOMPARE(m_pages->text("detailWhen"), QStringLiteral("20/11/2026 06:15, occurred 1 time"));

    // A long select there only closes them; in the list it clears.
    QVERIFY(m_pages->press(ButtonHandler::Select, ButtonHandler::LongPress));
    QVERIFY(!m_pages->page()->property("detailsOpen").toBool());
    QCOMPARE(boiler.resets, 0);
    QVERIFY(m_pages->press(ButtonHandler::Select));
    QVERIFY(m_pages->press(ButtonHandler::Back));
    QVERIFY(!m_pages->page()->property("detailsOpen").toBool());
    QVERIFY(m_pages->press(ButtonHandler::Select, ButtonHandler::LongPress));
    QCOMPARE(boiler.resets, 1);
    // The notices are read as their ids here (no translation loaded).
    QCOMPARE(m_pages->notificationText(), QStringLiteral("ERROR_HISTORY_CLEARING_NOTIFICATION"));

    // The device took the clear but still lists its errors: the page shows
    // them as read back, and says so.
    QTRY_COMPARE(m_pages->notificationText(), QStringLiteral("ERROR_HISTORY_STILL_LISTED_NOTIFICATION"));
    QVERIFY(m_pages->find("row1"));
    QCOMPARE(m_pages->find("row0")->findChild<QQuickItem *>("code")->property("text").toString(),
             QStringLiteral("H.02.10"));

    // A device that empties its list: an empty list, and only now "cleared".
    boiler.emptiesOnClear = true;
    QVERIFY(m_pages->press(ButtonHandler::Select, ButtonHandler::LongPress));
    QTRY_COMPARE(m_pages->notificationText(), QStringLiteral("ERROR_HISTORY_CLEARED_NOTIFICATION"));
    QTRY_VERIFY(!m_pages->find("row0"));
    QVERIFY(m_pages->find("entryList")->findChild<QQuickItem *>("emptyListText")->isVisible());
    QVERIFY(m_pages->waitForStillPage());
    QVERIFY2(m_pages->pageCheckFaults().isEmpty(), qPrintable(m_pages->pageCheckFaults().join('\n')));
}

TAVRINO_TEST_MAIN(TestServiceTestPages)
#include "tst_servicetestpages.moc"
