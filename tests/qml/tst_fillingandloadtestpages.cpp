#include "app/datamodel.h"
#include "commandnode.h"
#include "home/createhomescreen.h"
#include "pagefixture.h"
#include "service/autofillingdatamodel.h"
#include "service/loadtestdatamodel.h"
#include "service/subindexselectiondatamodel.h"
#include "system/functionunitmapper.h"
#include "testmain.h"

#include <QQuickItem>
#include <QTimer>
#include <QtTest>

// The auto filling, load test and burner grid pages load their models
// without a warning and leave on back.
class TestFillingAndLoadTestPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The gauge is a painted type of the home layer.
        registerHomeScreen();
        m_pages = std::make_unique<PageFixture>();
    }
    void cleanupTestCase() { m_pages.reset(); }
    void cleanup()
    {
        m_pages->clear();
        FunctionUnitMapper::resetForTesting();
    }

    void autoFillingWithoutUnit();
    void autoFillingRowsFitBesideTheGauge();
    void loadTestWithoutDevices();
    void burnerGridWithoutMaster();
    void burnerGridWarnsOfPendingChanges_data();
    void burnerGridWarnsOfPendingChanges();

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

    std::unique_ptr<PageFixture> m_pages;
};

void TestFillingAndLoadTestPages::autoFillingWithoutUnit()
{
    showBase();
    auto model = std::make_shared<AutoFillingDataModel>();
    QVERIFY(m_pages->show(model, QStringLiteral("WaterPressureFillingScreen")));
    PageFixture::settle();
    QCOMPARE(model->helpText(), qtTrId("AUTO_FILLING_NOT_ENABLED_HELPTEXT"));
    QVERIFY(m_pages->find(QStringLiteral("pressureGauge")));
    QCOMPARE(m_pages->text(QStringLiteral("pressureText")).left(3), QStringLiteral("0.0"));
    // Disabled: no fill row; at user level the settings row only below the
    // minimum pressure (0.0 < 0.8).
    QVERIFY(!visible(QStringLiteral("fillRow")));
    QVERIFY(!visible(QStringLiteral("abortRow")));
    QTRY_VERIFY(visible(QStringLiteral("settingsRow")));
    QVERIFY(m_pages->press(ButtonHandler::Down));
    QVERIFY(m_pages->press(ButtonHandler::Back));
    QVERIFY(!m_pages->find(QStringLiteral("pressureGauge")));
}

void TestFillingAndLoadTestPages::autoFillingRowsFitBesideTheGauge()
{
    showBase();
    auto model = std::make_shared<AutoFillingDataModel>();
    QVERIFY(m_pages->show(model, QStringLiteral("WaterPressureFillingScreen")));
    PageFixture::settle();
    // The test sets the state; a refresh would read it back from the
    // installation.
    auto *refresh = model->findChild<QTimer *>(QStringLiteral("updateTimer"), Qt::FindDirectChildrenOnly);
    QVERIFY(refresh);
    refresh->stop();
    // All three rows under a help text of two lines.
    model->setHelpText(QStringLiteral("The water pressure is below the operating pressure. The installation can be "
                                      "filled now."));
    model->setFillingAllowed(true);
    model->setAbortable(true);
    model->setInstallerMode(true);
    model->setCurrentWaterPressure(1.5);
    QQuickItem *page = m_pages->page();
    QQuickItem *gauge = m_pages->find(QStringLiteral("pressureGauge"));
    const QRectF gaugeBox = gauge->mapRectToItem(page, QRectF(0, 0, gauge->width(), gauge->height()));
    qreal rowsHeight = 0;
    for (const char *name : {"fillRow", "abortRow", "settingsRow"}) {
        QQuickItem *row = m_pages->find(QLatin1String(name));
        QTRY_VERIFY2(row->isVisible() && row->height() == 40, name);
        rowsHeight += row->height();
    }
    // The rows stand one under the other in their column, which lies clear
    // of the gauge and ends on the page.
    QQuickItem *column = m_pages->find(QStringLiteral("fillRow"))->parentItem();
    const QRectF rows = column->mapRectToItem(page, QRectF(0, 0, column->width(), rowsHeight));
    QVERIFY2(rows.bottom() <= page->height(), qPrintable(QString::number(rows.bottom())));
    QVERIFY(!rows.intersects(gaugeBox));
}

void TestFillingAndLoadTestPages::loadTestWithoutDevices()
{
    showBase();
    auto model = std::make_shared<LoadTestDataModel>();
    QVERIFY(m_pages->show(model, QStringLiteral("LoadTestMenuScreen")));
    PageFixture::settle();
    QVERIFY(m_pages->find(QStringLiteral("modelSelector")));
    QVERIFY(!visible(QStringLiteral("modePopup")));
    QVERIFY(!visible(QStringLiteral("burnerButton")));
    // Back with nothing running leaves at once.
    QVERIFY(m_pages->press(ButtonHandler::Back));
    QVERIFY(!m_pages->find(QStringLiteral("modePopup")));
}

void TestFillingAndLoadTestPages::burnerGridWithoutMaster()
{
    showBase();
    auto model = std::make_shared<SubIndexSelectionDataModel>();
    QVERIFY(m_pages->show(model, QStringLiteral("ModulatingBurnerGridView")));
    PageFixture::settle();
    QVERIFY(m_pages->find(QStringLiteral("grid")));
    QVERIFY(m_pages->find(QStringLiteral("cell0")));
    // Select on a cell opens the edit pop-up, back closes it.
    QVERIFY(m_pages->press(ButtonHandler::Select));
    QVERIFY(visible(QStringLiteral("editPopup")));
    QVERIFY(m_pages->press(ButtonHandler::Back));
    QVERIFY(!visible(QStringLiteral("editPopup")));
    // The fields below the grid do not fit with it: down past the last cell
    // scrolls the confirm field into view, up again shows the first row.
    QQuickItem *scroller = m_pages->find(QStringLiteral("scroller"));
    QQuickItem *confirm = m_pages->find(QStringLiteral("confirmField"));
    QVERIFY(scroller && confirm);
    const auto inView = [&](QQuickItem *item) {
        const QRectF box = item->mapRectToItem(scroller, QRectF(0, 0, item->width(), item->height()));
        return box.top() >= 0 && box.bottom() <= scroller->height();
    };
    for (int i = 0; i < 7; ++i)
        QVERIFY(m_pages->press(ButtonHandler::Down));
    QVERIFY(inView(confirm));
    // As on a list's row, the highlight reaches the page's left edge and the
    // text stands the rows' margin (12) in.
    QCOMPARE(confirm->mapToItem(m_pages->page(), QPointF(0, 0)).x(), 0.0);
    QQuickItem *confirmText = confirm->childItems().value(0);
    QVERIFY(confirmText);
    QCOMPARE(confirmText->mapToItem(m_pages->page(), QPointF(0, 0)).x(), 12.0);
    for (int i = 0; i < 7; ++i)
        QVERIFY(m_pages->press(ButtonHandler::Up));
    QVERIFY(inView(m_pages->find(QStringLiteral("head0"))));
    // No burner and nothing pending: back to the selector, then out.
    QVERIFY(m_pages->press(ButtonHandler::Back));
    QVERIFY(m_pages->press(ButtonHandler::Back));
    QVERIFY(!m_pages->find(QStringLiteral("grid")));
}

void TestFillingAndLoadTestPages::burnerGridWarnsOfPendingChanges_data()
{
    QTest::addColumn<int>("button");
    QTest::newRow("back") << int(ButtonHandler::Back);
    QTest::newRow("menu") << int(ButtonHandler::Menu);
}

void TestFillingAndLoadTestPages::burnerGridWarnsOfPendingChanges()
{
    QFETCH(int, button);
    showBase();
    auto model = std::make_shared<SubIndexSelectionDataModel>();
    QVERIFY(m_pages->show(model, QStringLiteral("ModulatingBurnerGridView")));
    PageFixture::settle();
    // Cell 2 differs from its backup, and the device did not confirm it.
    model->setCurrentValues({0, 0, 7, 0, 0, 0});
    model->setUnconfirmedCells({2});
    QVariant cell;
    QVERIFY(QMetaObject::invokeMethod(m_pages->page(), "cellText", Q_RETURN_ARG(QVariant, cell), Q_ARG(QVariant, 2)));
    QCOMPARE(cell.toString(), QStringLiteral("0.0 > 7.0 ?"));

    QVERIFY(m_pages->press(ButtonHandler::Button(button)));
    QCOMPARE(m_pages->notificationText(), QStringLiteral("CHANGES_REVERT_OR_CONFIRM"));
    QCOMPARE(m_pages->topScreenName(), QStringLiteral("ModulatingBurnerGridView"));
}

TAVRINO_TEST_MAIN(TestFillingAndLoadTestPages)
#include "tst_fillingandloadtestpages.moc"
