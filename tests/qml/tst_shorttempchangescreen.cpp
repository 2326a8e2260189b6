#include "app/datamodel.h"
#include "app/editorfactory.h"
#include "app/screen.h"
#include "app/shorttempchangezonewithsetpointdatamodel.h"
#include "benchaddress.h"
#include "datapoints/timeconversion.h"
#include "foundation/makeunique.h"
#include "datapointbench.h"
#include "fakefunctionunit.h"
#include "fixedlocaltime.h"
#include "kvodates.h"
#include "pagefixture.h"
#include "testmain.h"

#include <QQuickItem>
#include <QtTest>

namespace {

// Encodes the date with TimeConversion::toBytes and copies the bytes into a QByteArray, the raw
// form in which the bus stores the zone's end time.
QByteArray timestamp(const KVODate &date)
{
    std::vector<unsigned char> raw;
    TimeConversion::toBytes(raw, date);
    return QByteArray(reinterpret_cast<const char *>(raw.data()), int(raw.size()));
}

// Stands in for the time-of-day editor: a list page of its own.
class DurationEditor : public DataModel
{
public:
    DurationEditor() : DataModel(QStringLiteral("Duration"), QStringLiteral("Set the duration")) {}
};

} // namespace

// The temporary change screen of a central-heating zone on the shared list
// page, pressed through the button handler.
class TestShortTempChangeScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void rowsEditorAndReset();

private:
    QString rowText(int row, const char *item) const
    {
        return m_pages->find(QStringLiteral("row%1").arg(row))
            ->findChild<QQuickItem *>(QLatin1String(item))
            ->property("text")
            .toString();
    }

    // The bus values below are written with the same Line and NodeId, so the bench's node answers
    // them.
    DataPointBench m_bench{Line, NodeId, QStringLiteral("Boiler - 1A")};
    std::unique_ptr<FakeFunctionUnit> m_zone;
    std::unique_ptr<FixedLocalTime> m_clock;
    std::unique_ptr<PageFixture> m_pages;
    // Raised by the registered editor factory; the lambda captures this, so it is valid only while
    // the test object lives.
    int m_editorsOpened = 0;
};

void TestShortTempChangeScreen::initTestCase()
{
    QVERIFY(openSampleDictionary());
    m_pages = std::make_unique<PageFixture>();
    EditorFactory::instance().registerEditor(QStringLiteral("TimeOfDayTimeStampDataModel"),
                                             [this](IMetaDataPoint *, const QString &, const QString &) {
                                                 ++m_editorsOpened;
                                                 return tavrino::make_unique<Screen>(
                                                     std::make_shared<DurationEditor>(), QStringLiteral("ListViewMenu"));
                                             });
}

void TestShortTempChangeScreen::cleanupTestCase()
{
    m_pages.reset();
    EditorFactory::instance().resetForTesting();
    closeSampleDictionary();
}

void TestShortTempChangeScreen::init()
{
    m_bench.setUp();
    m_zone = std::make_unique<FakeFunctionUnit>(&m_bench.node, &m_bench.handler, QStringLiteral("Living room"));
    // Subindex 1 matches the subindex under which the bus values are seeded.
    m_zone->ownSubIndex = 1;
    m_clock = std::make_unique<FixedLocalTime>(QDateTime(QDate(2026, 6, 15), QTime(12, 0)));
    // The end time is an hour and a half after the fixed clock, so row 0 reads 01:30 remaining.
    m_bench.bus.setValue(Line, NodeId, 0x3423, 1, timestamp(kvoDate(2026, 6, 15, 13, 30)));
    // The raw set-point value, read back by row 1.
    m_bench.bus.setValue(Line, NodeId, 0x3451, 1, QByteArray::fromHex("cd00"));
}

void TestShortTempChangeScreen::cleanup()
{
    // The pages go first because the screen model points at the zone, which is released next.
    m_pages->clear();
    m_clock.reset();
    m_zone.reset();
    m_bench.tearDown();
}

void TestShortTempChangeScreen::rowsEditorAndReset()
{
    // The model holds a raw pointer to the zone, which outlives it because cleanup clears the
    // pages first.
    auto model = std::make_shared<ShortTempChangeZoneWithSetpointDataModel>(m_zone.get());
    QVERIFY(m_pages->show(model, QStringLiteral("ListViewMenu")));
    QCOMPARE(m_pages->text(QStringLiteral("hintText")), model->description());
    QCOMPARE(rowText(0, "nameText"), qtTrId("TEMP_OVERWRITE_DURATION_NAME"));
    QCOMPARE(rowText(0, "valueText"), QStringLiteral("01:30 ") + qtTrId("REMAINING"));
    QCOMPARE(rowText(1, "valueText"), QStringLiteral("20.5 °C"));
    QCOMPARE(rowText(2, "nameText"), qtTrId("TEMP_OVERWRITE_RESET_NAME"));

    // The duration opens the time-of-day editor; back returns to the rows,
    // read anew.
    QVERIFY(m_pages->press(ButtonHandler::Select));
    QCOMPARE(m_editorsOpened, 1);
    QCOMPARE(m_pages->pages().size(), 2);
    // The end time moves to 14:00 while the editor is open, so the 02:00 read after Back shows
    // that the rows are read again.
    m_bench.bus.setValue(Line, NodeId, 0x3423, 1, timestamp(kvoDate(2026, 6, 15, 14)));
    QVERIFY(m_pages->press(ButtonHandler::Back));
    QCOMPARE(m_pages->pages().size(), 1);
    QCOMPARE(rowText(0, "valueText"), QStringLiteral("02:00 ") + qtTrId("REMAINING"));

    // The reset ends the change and says so; the screen stays.
    QVERIFY(m_pages->press(ButtonHandler::Down));
    // Two Downs from row 0 reach the reset row, row 2.
    QVERIFY(m_pages->press(ButtonHandler::Down));
    QVERIFY(m_pages->press(ButtonHandler::Select));
    // The reset writes six zero bytes as the end time, which row 0 then shows as not set.
    QCOMPARE(m_bench.bus.value(Line, NodeId, 0x3423, 1), QByteArray(6, '\0'));
    QCOMPARE(m_pages->pages().size(), 1);
    QCOMPARE(rowText(0, "valueText"), qtTrId("TIMESTAMP_REMAINING_NOT_SET"));
    // The notification is looked up from the root item because it is not part of the page.
    QQuickItem *notification = m_pages->findInRoot(QStringLiteral("generalNotification"));
    QVERIFY(notification->isVisible());
    QCOMPARE(notification->findChild<QQuickItem *>(QStringLiteral("message"))->property("text").toString(),
             qtTrId("TEMP_OVERWRITE_TIME_RESET"));
}

TAVRINO_TEST_MAIN(TestShortTempChangeScreen)
#include "tst_shorttempchangescreen.moc"
