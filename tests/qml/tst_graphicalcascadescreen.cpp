/*
 * Tests the cascade overview page ("GraphicalCascadeScreen") and the producer detail it opens,
 * over a bus faked by TileInstallation. showOverview writes the manager node's values through
 * set(), builds a GraphicalCascadeDataModel for a cascade unit on that node and shows it with
 * PageFixture. Tests then press buttons and read QML items by object name. The installation is set
 * up and torn down around each test, while the fixture lives for the whole run, so cleanup clears
 * the pages before the model and the bus go.
 */
#include "app/navigationmanager.h"
#include "app/screen.h"
#include "benchaddress.h"
#include "dictionary/objectdictionaryhelper.h"
#include "home/createhomescreen.h"
#include "home/graphicalcascadedatamodel.h"
#include "pagefixture.h"
#include "rawnumbers.h"
#include "system/functionunit.h"
#include "tileinstallation.h"
#include "testmain.h"

#include <QQuickItem>
#include <QtTest>

namespace {

// The node of the cascade unit, whose values set() writes.
constexpr uint8_t Manager = 4;

} // namespace

// The cascade overview's page over a cascade of three producers: the row,
// the panels, the covers while the master function is off, and the buttons.
class TestGraphicalCascadeScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void masterOffHidesTheRow();
    void theDialStopsAtTheEndsAndSelectOpensTheProducer();
    void theRowSpreadsOverThePage();
    void theProducerDetailUsesThePage();
    void bothPipeBoxesOfTheDetailRead();

private:
    // Every write lands on the manager node of Line.
    void set(uint16_t index, uint8_t subIndex, const QByteArray &value)
    {
        m_installation.bus.setValue(Line, Manager, index, subIndex, value);
    }
    bool showOverview(bool masterEnabled);
    // Returns false for a missing item as well as a hidden one, so a check of !visible also passes
    // when the item does not exist.
    bool visible(const char *name) const
    {
        QQuickItem *item = m_pages->find(QLatin1String(name));
        return item && item->isVisible();
    }
    int cursor() const { return m_pages->find(QStringLiteral("producers"))->property("currentIndex").toInt(); }
    // The qmlName of the navigation's current screen, or an empty string when there is none.
    QString top() const
    {
        const Screen *screen = m_pages->navigation().currentScreen();
        return screen ? screen->qmlName() : QString();
    }

    TileInstallation m_installation;
    std::unique_ptr<PageFixture> m_pages;
    std::shared_ptr<GraphicalCascadeDataModel> m_model;
};

void TestGraphicalCascadeScreen::initTestCase()
{
    // Loads the object dictionary from the test data before the home screens are registered and
    // the fixture is built.
    ObjectDictionaryHelper::resetForTesting(QStringLiteral(TAVRINO_TEST_DATA_DIR "/home/cascade.xml"));
    registerHomeScreen();
    m_pages = std::make_unique<PageFixture>();
}

void TestGraphicalCascadeScreen::cleanupTestCase()
{
    m_pages.reset();
    ObjectDictionaryHelper::resetForTesting();
}

void TestGraphicalCascadeScreen::init()
{
    m_installation.setUp();
}

void TestGraphicalCascadeScreen::cleanup()
{
    // Pages first, then the model they show, then the installation the model reads from.
    m_pages->clear();
    m_model.reset();
    m_installation.tearDown();
}

bool TestGraphicalCascadeScreen::showOverview(bool masterEnabled)
{
    TileInstallation::TileNode *node = m_installation.node(Line, Manager);
    // The unit is created on the manager node before its values are written; the model built from
    // it at the end reads them.
    FunctionUnit *cascade = m_installation.unit(node, 0x1001, 2, 4, QStringLiteral("Cascade"));
    // Producers 1 to 3 at nodes 9, unknown (-1) and 5: listed 2, 3, 1.
    set(0x570C, 0, QByteArray(1, char(3)));
    // The loop below writes one entry per producer at sub-indexes 1 to 3, after sub-index 0 was
    // set to 3.
    const int nodes[] = {9, 0xFF, 5};
    for (int i = 1; i <= 3; ++i) {
        set(0x570C, uint8_t(i), raw16Bytes(450 + i));
        set(0x5749, uint8_t(i), QByteArray(1, char(nodes[i - 1])));
    }
    set(0x3044, 0, QByteArray(1, masterEnabled ? '\1' : '\0'));
    set(0x571D, 0, raw16Bytes(354) + raw16Bytes(612) + QByteArray(1, '\0'));
    // Kept in m_model so masterOffHidesTheRow can make it re-read; the function returns false when
    // the page cannot be shown.
    m_model = std::make_shared<GraphicalCascadeDataModel>(cascade);
    return m_pages->show(m_model, QStringLiteral("GraphicalCascadeScreen"));
}

void TestGraphicalCascadeScreen::masterOffHidesTheRow()
{
    QVERIFY(showOverview(false));
    QVERIFY(!visible("producers"));
    QVERIFY(visible("producerCover"));
    QVERIFY(visible("inactiveHint"));
    // The demand values stay visible while the row is covered.
    QVERIFY(visible("demandTemperature"));
    QVERIFY(visible("demandPower"));

    set(0x3044, 0, QByteArray(1, '\1'));
    // The new bus value shows only after the model is told to re-read.
    m_model->updateModelContent();
    QVERIFY(visible("producers"));
    QVERIFY(!visible("producerCover"));
    QVERIFY(!visible("inactiveHint"));
    // The producer without a node id shows its instance number.
    QCOMPARE(m_pages->text(QStringLiteral("producerTitle")), QStringLiteral("BOILER 2"));
}

void TestGraphicalCascadeScreen::theDialStopsAtTheEndsAndSelectOpensTheProducer()
{
    QVERIFY(showOverview(true));
    QCOMPARE(cursor(), 0);
    // Up at the first producer stays at 0.
    QVERIFY(m_pages->press(ButtonHandler::Up));
    QCOMPARE(cursor(), 0);
    QVERIFY(m_pages->press(ButtonHandler::Down));
    QCOMPARE(cursor(), 1);
    // Producer 3, at node 5, is named by its node. Of the next two Down presses, the second stops
    // at the last cell, 2, which is producer 1 at node 9.
    QCOMPARE(m_pages->text(QStringLiteral("producerTitle")), QStringLiteral("BOILER 5"));
    QVERIFY(m_pages->press(ButtonHandler::Down));
    QVERIFY(m_pages->press(ButtonHandler::Down));
    QCOMPARE(cursor(), 2);
    QCOMPARE(m_pages->text(QStringLiteral("producerTitle")), QStringLiteral("BOILER 9"));
    QVERIFY(m_pages->press(ButtonHandler::Select));
    QCOMPARE(top(), QStringLiteral("CascadeProducerDetailScreen"));
}

void TestGraphicalCascadeScreen::theRowSpreadsOverThePage()
{
    QVERIFY(showOverview(true));
    // Three producers share the page's width, each in the middle of its share.
    QQuickItem *row = m_pages->find(QStringLiteral("producers"));
    // Forces the row to lay out its cells now, so the widths read below are current.
    QVERIFY(QMetaObject::invokeMethod(row, "forceLayout"));
    const qreal pageWidth = m_pages->page()->width();
    QVERIFY2(row->width() >= pageWidth * 0.9, qPrintable(QString::number(row->width())));
    QVERIFY(row->x() >= 0 && row->x() + row->width() <= pageWidth);
    qreal left = -1;
    for (int cell = 0; cell < 3; ++cell) {
        QQuickItem *slot = m_pages->find(QStringLiteral("cell%1").arg(cell));
        QVERIFY(slot);
        // Each cell is a third of the row and its drawing is centred within 1 px; the cells' left
        // edges rise from left to right.
        QCOMPARE(slot->width(), row->width() / 3);
        QQuickItem *drawing = slot->childItems().first();
        QVERIFY(qAbs(drawing->x() + drawing->width() / 2 - slot->width() / 2) <= 1);
        const qreal x = slot->mapToItem(row, QPointF(0, 0)).x();
        QVERIFY(x > left);
        left = x;
    }
}

void TestGraphicalCascadeScreen::theProducerDetailUsesThePage()
{
    QVERIFY(showOverview(true));
    // Select on the first producer opens the detail of producer 2.
    QVERIFY(m_pages->press(ButtonHandler::Select));
    QCOMPARE(top(), QStringLiteral("CascadeProducerDetailScreen"));
    auto *producer = m_pages->page()->property("producer").value<QObject *>();
    QVERIFY(producer);
    // Beside the drawing, what the producer reports, in rows of a name and
    // a value.
    QQuickItem *drawing = m_pages->find(QStringLiteral("producer"));
    QQuickItem *panel = m_pages->find(QStringLiteral("panel"));
    // The panel starts right of the drawing, ends inside the page and takes at least half the
    // page's width.
    QVERIFY(panel->x() >= drawing->x() + drawing->width());
    QVERIFY(panel->x() + panel->width() <= m_pages->page()->width());
    QVERIFY(panel->width() >= m_pages->page()->width() / 2);
    QCOMPARE(m_pages->text(QStringLiteral("producerName")), QStringLiteral("BOILER 2"));
    const auto value = [this](const char *row) {
        return m_pages->find(QLatin1String(row))->findChild<QQuickItem *>(QStringLiteral("value"))->property("text");
    };
    // Each value row shows the producer's value and unit joined by one space.
    QCOMPARE(value("detail_flow").toString(), producer->property("flowTempValueReceived").toString() + QLatin1Char(' ')
                                                  + producer->property("flowTempUnitReceived").toString());
    QCOMPARE(value("detail_power").toString(), producer->property("powerValueReceived").toString() + QLatin1Char(' ')
                                                   + producer->property("powerUnitReceived").toString());
    // A state row shows exactly while the producer is in that state.
    const struct
    {
        const char *row;
        const char *flag;
        bool shownWhen;
    } states[] = {{"state_locked", "lockingPresent", true}, {"state_pump", "pumpActive", true},
                  {"state_service", "serviceRequested", true}, {"state_frost", "frostProtectActive", true},
                  {"state_chimney", "chimneySweep", true},     {"state_dhw", "DHWActive", true},
                  {"state_chOff", "CHPossible", false},        {"state_dhwOff", "DHWPossible", false}};
    // Each row is checked, its flag flipped, and the row checked again, so both sides of every
    // flag are covered. Rows with shownWhen false show while their flag is false.
    for (const auto &state : states) {
        QCOMPARE(m_pages->find(QLatin1String(state.row))->isVisible(),
                 producer->property(state.flag).toBool() == state.shownWhen);
        producer->setProperty(state.flag, !producer->property(state.flag).toBool());
        QCOMPARE(m_pages->find(QLatin1String(state.row))->isVisible(),
                 producer->property(state.flag).toBool() == state.shownWhen);
    }
}

void TestGraphicalCascadeScreen::bothPipeBoxesOfTheDetailRead()
{
    // The page gives the drawing no return temperature: the drawing's
    // return box is shown here as another page would show it.
    QVERIFY(showOverview(true));
    QVERIFY(m_pages->press(ButtonHandler::Select));
    QCOMPARE(top(), QStringLiteral("CascadeProducerDetailScreen"));
    QQuickItem *drawing = m_pages->find(QStringLiteral("producer"));
    QVERIFY(drawing);
    // Sets the drawing's return temperature directly, then waits for the page to settle before
    // reading the boxes.
    drawing->setProperty("returnTemp", QStringLiteral("30.1 \u00b0C"));
    PageFixture::settle();
    QVERIFY(m_pages->find(QStringLiteral("returnBox"))->isVisible());
    QVERIFY(m_pages->find(QStringLiteral("flowBox"))->isVisible());
    // Any fault the fixture finds on the page fails the test and is listed in the message.
    const QStringList faults = m_pages->pageCheckFaults();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// Runs the test class as its own program.
TAVRINO_TEST_MAIN(TestGraphicalCascadeScreen)
#include "tst_graphicalcascadescreen.moc"
