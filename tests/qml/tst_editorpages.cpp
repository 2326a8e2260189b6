/*
 * Opens each kind of editor page the way the menus do: through EditorFactory, by model name, on a
 * metadata data point of a fake zone function unit. Each page is shown over a BelowModel that
 * records how it is returned to. A DataPointBench supplies the node, handler and fake bus. Each
 * test seeds bus values and properties, presses buttons through the page fixture, then reads the
 * page's items by object name and the bus writes. The sample dictionary and the editor screen
 * models are registered once for the case. The bench and zone are rebuilt for each test and torn
 * down after the page and models are released.
 */
#include "app/datamodel.h"
#include "app/editorfactory.h"
#include "app/menuitemrepresentation.h"
#include "app/screen.h"
#include "datapoints/imetadatapointstring.h"
#include "datapoints/imetadatapointtimestamp.h"
#include "editors/editorscreenmodels.h"
#include "belowmodel.h"
#include "datapointbench.h"
#include "fakefunctionunit.h"
#include "fixedlocaltime.h"
#include "kvodates.h"
#include "pagefixture.h"
#include "rawnumbers.h"
#include "testmain.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

namespace {

constexpr uint16_t ZoneName = 0x340F;       // text
constexpr uint16_t ZoneIcon = 0x3463;       // enumeration 1 to 13
constexpr uint16_t LinkedRoomUnit = 0x3464; // structure
constexpr uint16_t HolidayStart = 0x3421;   // timestamp
constexpr uint16_t WholeNumber = 0x342A;     // U8, gain 1 (days)

} // namespace

// The pages of the enumeration, text, timestamp, time-of-day and structure
// editors on the real entry screen, pressed through the button handler.
class TestEditorPages : public QObject
{
    Q_OBJECT

    static constexpr uint8_t Zone = 1;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void enumPageMarksAndWrites();
    void enumPageBackWritesNothing();
    void textPageStopsAtTheSize();
    void textPageDeleteAndDone();
    void timestampPageOpensOnTheValue();
    void timestampPageFitsTheDays();
    void timestampPageBackOnYearLeaves();
    void timestampPageFramesTheCentreRow();
    void timeOfDayPage();
    void timeOfDayHeadingsStandOverTheirWheels_data();
    void timeOfDayHeadingsStandOverTheirWheels();
    void timeLeftPageOpensOnTheRemainingTime();
    void structurePageShowsReadOnlyRows();

private:
    // Opens the editor through its maker over a screen below; its page.
    QString open(const char *editor, uint16_t index);
    QQuickItem *item(const QString &name) const { return m_pages->find(name); }
    int index(const QString &name) const { return item(name)->property("currentIndex").toInt(); }
    bool press(ButtonHandler::Button button, int times = 1);
    void setHolidayStart(const KVODate &value);

    DataPointBench m_bench{0, 1, QStringLiteral("Boiler - 1A")};
    std::unique_ptr<FakeFunctionUnit> m_zone;
    std::unique_ptr<PageFixture> m_pages;
    std::shared_ptr<BelowModel> m_below;
    // Keeps the editor's data model alive after open drops its Screen, so the page and the test's
    // calls reach a live object.
    std::shared_ptr<DataModel> m_editor;
};

void TestEditorPages::initTestCase()
{
    QVERIFY(openSampleDictionary());
    registerEditorScreenModels();
    m_pages = std::make_unique<PageFixture>();
}

void TestEditorPages::cleanupTestCase()
{
    m_pages.reset();
    closeSampleDictionary();
}

void TestEditorPages::init()
{
    m_bench.setUp();
    // The zone is built on the bench's node and handler, so it is created after setUp and released
    // before tearDown.
    m_zone = std::make_unique<FakeFunctionUnit>(&m_bench.node, &m_bench.handler, QStringLiteral("Living room"));
    // Matches the sub-index on which every test seeds its values and properties.
    m_zone->ownSubIndex = Zone;
    m_below = std::make_shared<BelowModel>();
}

void TestEditorPages::cleanup()
{
    // Releases the page first, then the models it showed, then the zone, then the bench the zone
    // is built on.
    m_pages->clear();
    m_editor.reset();
    m_below.reset();
    m_zone.reset();
    m_bench.tearDown();
}

QString TestEditorPages::open(const char *editor, uint16_t index)
{
    // The factory picks the model and page by editor name; a null screen means it does not know
    // the name or the data point.
    std::unique_ptr<Screen> screen =
        EditorFactory::instance().create(QString::fromLatin1(editor), m_zone->getMetaDataPoint(index, -1));
    // The page below is shown first, so the editor's confirm or back reaches m_below.
    if (!screen || !m_pages->show(m_below, QStringLiteral("ListViewMenu")))
        return QString();
    // Only the data model is kept; the Screen is dropped on return, and the page is shown with the
    // model and the page name it carried.
    m_editor = screen->dataModel();
    return m_pages->show(m_editor, screen->qmlName()) ? screen->qmlName() : QString();
}

bool TestEditorPages::press(ButtonHandler::Button button, int times)
{
    // Stops at the first refused press.
    for (int i = 0; i < times; ++i) {
        if (!m_pages->press(button))
            return false;
    }
    return true;
}

void TestEditorPages::setHolidayStart(const KVODate &value)
{
    auto *holiday = dynamic_cast<IMetaDataPointTimestamp *>(m_zone->getMetaDataPoint(HolidayStart, -1));
    QVERIFY(holiday && holiday->setValue(value));
    // Clears the bus records, so this write is not counted as one made by the editor.
    m_bench.bus.clearRecords();
}

void TestEditorPages::enumPageMarksAndWrites()
{
    // Properties for the 1-to-13 range, so the list has 13 rows.
    m_zone->setProperties(ZoneIcon, Zone, rawProperties(ZoneIcon, Zone, 1, 13, 1));
    // Raw value 3 on the bus; with the range starting at 1, it is row 2.
    m_bench.bus.setValue(1, ZoneIcon, Zone, hex("03"));
    QCOMPARE(open("ZoneIconDataModel", ZoneIcon), QStringLiteral("EnumParameterScreen"));
    QCOMPARE(item(QStringLiteral("valueList"))->property("count").toInt(), 13);
    // The highlight starts on the device's value, which carries the mark.
    QCOMPARE(index(QStringLiteral("valueList")), 2);
    QQuickItem *living = item(QStringLiteral("row2"));
    QCOMPARE(living->findChild<QQuickItem *>(QStringLiteral("mark"))->property("text").toString(),
             QStringLiteral("\u2713"));
    QCOMPARE(item(QStringLiteral("row1"))->findChild<QQuickItem *>(QStringLiteral("mark"))->property("text").toString(),
             QString());
    QQuickItem *icon = living->findChild<QQuickItem *>(QStringLiteral("icon"));
    QVERIFY(icon->isVisible());
    QCOMPARE(icon->property("source").toUrl().toString(), QStringLiteral("qrc:/resources/images/selected/Livingroom.png"));
    QCOMPARE(item(QStringLiteral("row1"))->findChild<QQuickItem *>(QStringLiteral("icon"))->property("source").toUrl().toString(),
             QStringLiteral("qrc:/resources/images/unselected/Bedroom.png"));

    QSignalSpy clicks(&m_pages->buttons(), &ButtonHandler::MakeClick);
    // Two Downs from row 2 to row 4, one click each; Select then writes the value 5.
    QVERIFY(press(ButtonHandler::Down, 2));
    QCOMPARE(clicks.count(), 2);
    QVERIFY(press(ButtonHandler::Select));
    QCOMPARE(m_below->returns, QStringList{QStringLiteral("confirm")});
    QCOMPARE(m_bench.bus.writes.size(), 1);
    QCOMPARE(m_bench.bus.writes.last().value, hex("05"));
}

void TestEditorPages::enumPageBackWritesNothing()
{
    // An enumeration without pictures: no icons.
    m_zone->setProperties(ZoneIcon, Zone, rawProperties(ZoneIcon, Zone, 1, 13, 1));
    // With every read failing, the editor has no value: currentIndex is -1 and the list starts on
    // row 0.
    m_bench.bus.failAllReads = true;
    QCOMPARE(open("EnumInputDataModel", ZoneIcon), QStringLiteral("EnumParameterScreen"));
    QCOMPARE(m_editor->currentIndex(), -1);
    QCOMPARE(index(QStringLiteral("valueList")), 0);
    QVERIFY(!item(QStringLiteral("row0"))->findChild<QQuickItem *>(QStringLiteral("icon"))->isVisible());
    // Up on row 0 is harmless; Back then returns "back" without a write.
    QVERIFY(press(ButtonHandler::Up));
    QVERIFY(press(ButtonHandler::Back));
    QCOMPARE(m_below->returns, QStringList{QStringLiteral("back")});
    QVERIFY(m_bench.bus.writes.isEmpty());
}

// Size 11: ten bytes, so five "é" and no sixth.
void TestEditorPages::textPageStopsAtTheSize()
{
    DatapointProperties size = rawProperties(ZoneName, Zone, 0, 0, 0);
    size.maxLength = 11;
    m_zone->setProperties(ZoneName, Zone, size);
    // A single NUL byte on the bus is an empty text, so editing starts blank.
    m_bench.bus.setValue(1, ZoneName, Zone, QByteArray(1, '\0'));
    QCOMPARE(open("TextInputDataModel", ZoneName), QStringLiteral("TextInputScreen"));
    QCOMPARE(m_pages->text(QStringLiteral("editedText")), QString());

    // The set key "áäà" (fifth) takes the highlight one row down, to "ä";
    // five more keys on is "é".
    QVERIFY(press(ButtonHandler::Down, 4));
    QVERIFY(press(ButtonHandler::Select));
    // Index 10 is that "ä"; five Downs from it reach key 15, the "é".
    QCOMPARE(m_pages->page()->property("highlighted").toInt(), 10);
    QVERIFY(press(ButtonHandler::Down, 5));
    QCOMPARE(item(QStringLiteral("key15"))->findChild<QQuickItem *>(QStringLiteral("keyText"))->property("text").toString(),
             QStringLiteral("\u00e9"));
    // Five Selects type five "é", ten UTF-8 bytes; the next Select leaves the text unchanged and
    // raises the limit notice.
    QVERIFY(press(ButtonHandler::Select, 5));
    const QString five = QStringLiteral("\u00e9").repeated(5);
    QCOMPARE(m_pages->text(QStringLiteral("editedText")), five);
    QCOMPARE(m_pages->notificationText(), QString());
    QVERIFY(press(ButtonHandler::Select));
    QCOMPARE(m_pages->text(QStringLiteral("editedText")), five);
    QCOMPARE(m_pages->notificationText(), QStringLiteral("Maximum number of characters reached."));

    // A long select on any key writes the text.
    QVERIFY(m_pages->press(ButtonHandler::Select, ButtonHandler::LongPress));
    QCOMPARE(m_below->returns, QStringList{QStringLiteral("confirm")});
    QCOMPARE(m_bench.bus.writes.size(), 1);
    // Only the start is compared: the write begins with the ten bytes of the five "é".
    QVERIFY(m_bench.bus.writes.last().value.startsWith(five.toUtf8()));
}

void TestEditorPages::textPageDeleteAndDone()
{
    // No properties record: no limit, written as typed.
    m_bench.bus.setValue(1, ZoneName, Zone, QByteArray("Hall\0", 5));
    QCOMPARE(open("TextInputDataModel", ZoneName), QStringLiteral("TextInputScreen"));
    QCOMPARE(m_pages->text(QStringLiteral("editedText")), QStringLiteral("Hall"));
    // Up from the first key wraps to done, then delete.
    QVERIFY(press(ButtonHandler::Up, 2));
    // Four Selects on delete remove "Hall"; the fifth, on an empty text, leaves it empty.
    QVERIFY(press(ButtonHandler::Select, 5));
    QCOMPARE(m_pages->text(QStringLiteral("editedText")), QString());
    // Space, then "a" (the first letter, behind the six set keys): past
    // delete and done, round to the start.
    QVERIFY(press(ButtonHandler::Up));
    QVERIFY(press(ButtonHandler::Select));
    QVERIFY(press(ButtonHandler::Down, 2 + 1 + 6));
    QVERIFY(press(ButtonHandler::Select));
    QCOMPARE(m_pages->text(QStringLiteral("editedText")), QStringLiteral(" a"));
    // Done, the last key.
    QVERIFY(press(ButtonHandler::Up, 6 + 1));
    QVERIFY(press(ButtonHandler::Select));
    QCOMPARE(m_below->returns, QStringList{QStringLiteral("confirm")});
    // The written value begins with " a", as typed, with no size limit applied.
    QVERIFY(m_bench.bus.writes.last().value.startsWith(" a"));
}

void TestEditorPages::timestampPageOpensOnTheValue()
{
    setHolidayStart(kvoDate(2009, 5, 3, 10, 20));
    QCOMPARE(open("TimestampInputDataModel", HolidayStart), QStringLiteral("SetTimestampScreen"));
    // May is month index 4 and the 3rd is day index 2, both counted from 0; the hour and minute
    // indexes equal their values.
    QCOMPARE(index(QStringLiteral("yearBarrel")), 6);
    QCOMPARE(index(QStringLiteral("monthBarrel")), 4);
    QCOMPARE(index(QStringLiteral("dayBarrel")), 2);
    QCOMPARE(index(QStringLiteral("hourBarrel")), 10);
    QCOMPARE(index(QStringLiteral("minuteBarrel")), 20);
    QCOMPARE(m_pages->text(QStringLiteral("heading0")), QStringLiteral("Year"));

    // Through the five barrels: 2016-05-03 10:21.
    QVERIFY(press(ButtonHandler::Select, 4));
    QVERIFY(press(ButtonHandler::Down));
    QVERIFY(press(ButtonHandler::Select));
    QCOMPARE(m_below->returns, QStringList{QStringLiteral("confirm")});
    auto *holiday = dynamic_cast<IMetaDataPointTimestamp *>(m_zone->getMetaDataPoint(HolidayStart, -1));
    // Read back through the data point, which gives the timestamp as written.
    QCOMPARE(holiday->getValue(nullptr, 0), kvoDate(2016, 5, 3, 10, 21));
}

void TestEditorPages::timestampPageFitsTheDays()
{
    setHolidayStart(kvoDate(2024, 1, 31, 8, 0));
    QCOMPARE(open("TimestampInputDataModel", HolidayStart), QStringLiteral("SetTimestampScreen"));
    // January has 31 days, so the 31st is at index 30.
    QCOMPARE(item(QStringLiteral("dayBarrel"))->property("count").toInt(), 31);
    QCOMPARE(index(QStringLiteral("dayBarrel")), 30);
    // Select moves from year to month, Down takes January to February, and Select moves on to the
    // day barrel.
    QVERIFY(press(ButtonHandler::Select));
    QVERIFY(press(ButtonHandler::Down));
    QVERIFY(press(ButtonHandler::Select));
    // February 2024 has 29 days, so the count shrinks and day 31 is clamped to 29, index 28, with
    // focus now on the day.
    QCOMPARE(item(QStringLiteral("dayBarrel"))->property("count").toInt(), 29);
    QCOMPARE(index(QStringLiteral("dayBarrel")), 28);
    QVERIFY(item(QStringLiteral("dayBarrel"))->property("inFocus").toBool());
}

void TestEditorPages::timestampPageBackOnYearLeaves()
{
    // Not set: the present moment.
    FixedLocalTime clock(QDateTime(QDate(2026, 7, 9), QTime(18, 45), Qt::LocalTime));
    QCOMPARE(open("TimestampInputDataModel", HolidayStart), QStringLiteral("SetTimestampScreen"));
    QCOMPARE(index(QStringLiteral("yearBarrel")), 16);
    QCOMPARE(index(QStringLiteral("monthBarrel")), 6);
    QCOMPARE(index(QStringLiteral("minuteBarrel")), 45);
    // Two Selects reach the day barrel; two Backs bring focus back to year without leaving.
    QVERIFY(press(ButtonHandler::Select, 2));
    QVERIFY(press(ButtonHandler::Back, 2));
    QVERIFY(item(QStringLiteral("yearBarrel"))->property("inFocus").toBool());
    QVERIFY(m_below->returns.isEmpty());
    // Back on the year barrel leaves with "back" and writes nothing.
    QVERIFY(press(ButtonHandler::Back));
    QCOMPARE(m_below->returns, QStringList{QStringLiteral("back")});
    QVERIFY(m_bench.bus.writes.isEmpty());
}

void TestEditorPages::timestampPageFramesTheCentreRow()
{
    setHolidayStart(kvoDate(2024, 6, 15, 12, 30));
    QCOMPARE(open("TimestampInputDataModel", HolidayStart), QStringLiteral("SetTimestampScreen"));
    // Scene y of an item's top edge, so rows, lines and headings in different parents compare in
    // one frame.
    const auto sceneTop = [](QQuickItem *item) { return item->mapToScene(QPointF(0, 0)).y(); };
    const qreal lineAbove = sceneTop(item(QStringLiteral("centreLineAbove")));
    const qreal lineBelow = sceneTop(item(QStringLiteral("centreLineBelow")));
    const QStringList wheels {"yearBarrel", "monthBarrel", "dayBarrel", "hourBarrel", "minuteBarrel"};
    for (int k = 0; k < wheels.size(); ++k) {
        QQuickItem *wheel = item(wheels.at(k));
        auto *current = wheel->property("currentItem").value<QQuickItem *>();
        QVERIFY(current);
        const qreal rowHeight = current->height();
        // The current row stands at the screen's centre, between the lines.
        const qreal top = sceneTop(current);
        QCOMPARE(top, (272 - rowHeight) / 2);
        // The line above ends exactly at the row's top, and the line below starts at its bottom.
        QCOMPARE(lineAbove + item(QStringLiteral("centreLineAbove"))->height(), top);
        QCOMPARE(lineBelow, top + rowHeight);
        // Two whole rows above it and two below are seen, no part of the
        // next, and all of it under the column's heading.
        auto *shown = wheel->findChild<QQuickItem *>(QStringLiteral("barrelList"));
        const qreal shownTop = sceneTop(shown);
        const qreal shownBottom = shownTop + shown->height();
        // The visible list runs from two rows above the current row's top to three rows below it:
        // the current row plus two on either side.
        QCOMPARE(shownTop, top - 2 * rowHeight);
        QCOMPARE(shownBottom, top + 3 * rowHeight);
        QQuickItem *heading = item(QStringLiteral("heading%1").arg(k));
        // The failure message names the wheel.
        QVERIFY2(sceneTop(heading) + heading->height() <= shownTop, qPrintable(wheels.at(k)));
    }
}

void TestEditorPages::timeOfDayPage()
{
    // 0x0E is 14 tens of minutes, 140 minutes, so 02:20: hour index 2 and minute index 2.
    m_bench.bus.setValue(1, WholeNumber, Zone, hex("0E"));
    QCOMPARE(open("TimeOfDayDataModel", WholeNumber), QStringLiteral("TimeOfDayScreen"));
    QCOMPARE(index(QStringLiteral("hourBarrel")), 2);
    QCOMPARE(index(QStringLiteral("minuteBarrel")), 2);
    QCOMPARE(m_pages->text(QStringLiteral("minuteHeading")), QStringLiteral("Minute"));

    // No menu handler: the root's notice.
    QVERIFY(press(ButtonHandler::Menu));
    QCOMPARE(m_pages->notificationText(), QStringLiteral("This action is not available now"));
    // The Menu press leaves the editor page in place, still bound to the editor model.
    QCOMPARE(m_pages->page()->property("localDataModel").value<QObject *>(), m_editor.get());

    // Five Downs take the hour from 2 to 7.
    QVERIFY(press(ButtonHandler::Down, 5));
    QCOMPARE(index(QStringLiteral("hourBarrel")), 7);
    QVERIFY(press(ButtonHandler::Select));
    // Select moves to the minutes and Back returns focus to the hour without leaving; the next
    // Select moves to the minutes again.
    QVERIFY(press(ButtonHandler::Back));
    QVERIFY(item(QStringLiteral("hourBarrel"))->property("inFocus").toBool());
    QVERIFY(press(ButtonHandler::Select));
    // The minutes stop at 50.
    QVERIFY(press(ButtonHandler::Down, 5));
    QCOMPARE(index(QStringLiteral("minuteBarrel")), 5);
    // Two Ups from 50 give 30, and nothing is written until Select on the minute barrel.
    QVERIFY(press(ButtonHandler::Up, 2));
    QVERIFY(m_bench.bus.writes.isEmpty());
    QVERIFY(press(ButtonHandler::Select));
    QCOMPARE(m_below->returns, QStringList{QStringLiteral("confirm")});
    // 07:30 is 45 tens of minutes.
    QCOMPARE(m_bench.bus.writes.last().value, hex("2D"));
}

void TestEditorPages::timeOfDayHeadingsStandOverTheirWheels_data()
{
    QTest::addColumn<QString>("description");
    QTest::newRow("one line") << "How long the change still runs";
    // Long enough to wrap onto a second line, so the description box takes more height.
    QTest::newRow("two lines") << QStringLiteral("Wie lange die \u00c4nderung noch l\u00e4uft; w\u00e4hlen, um eine neue "
                                                 "Dauer einzustellen");
}

// The current row at the screen's centre, one row above it and one below
// whatever the description takes, and each heading right over its wheel.
void TestEditorPages::timeOfDayHeadingsStandOverTheirWheels()
{
    QFETCH(QString, description);
    m_bench.bus.setValue(1, WholeNumber, Zone, hex("0E"));
    QCOMPARE(open("TimeOfDayDataModel", WholeNumber), QStringLiteral("TimeOfDayScreen"));
    // The description changes after opening, so settle is called before anything is measured.
    m_editor->setDescription(description);
    PageFixture::settle();
    // Scene rectangle of an item, for comparisons across parents.
    const auto sceneRect = [](QQuickItem *item) {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    };
    const QRectF box = sceneRect(item(QStringLiteral("descriptionBox")));
    const QStringList wheels{"hourBarrel", "minuteBarrel"};
    const QStringList headings{"hourHeading", "minuteHeading"};
    for (int k = 0; k < wheels.size(); ++k) {
        QQuickItem *wheel = item(wheels.at(k));
        auto *current = wheel->property("currentItem").value<QQuickItem *>();
        QVERIFY(current);
        const QRectF row = sceneRect(current);
        QCOMPARE(row.top(), (272 - row.height()) / 2);
        const QRectF shown = sceneRect(wheel->findChild<QQuickItem *>(QStringLiteral("barrelList")));
        // On this page the list shows one row on either side of the current one.
        QCOMPARE(shown.top(), row.top() - row.height());
        QCOMPARE(shown.bottom(), row.bottom() + row.height());
        // The wheels stay clear of the description however many lines it takes.
        QVERIFY(shown.bottom() <= box.top());
        const QRectF heading = sceneRect(item(headings.at(k)));
        // Each heading sits directly on its list and is centred horizontally over it.
        QCOMPARE(heading.bottom(), shown.top());
        QCOMPARE(heading.center().x(), shown.center().x());
    }
}

void TestEditorPages::timeLeftPageOpensOnTheRemainingTime()
{
    // Now is 10:00:30 and the holiday starts at 13:42, 3 h 41 min 30 s later.
    FixedLocalTime clock(QDateTime(QDate(2026, 3, 14), QTime(10, 0, 30), Qt::LocalTime));
    setHolidayStart(kvoDate(2026, 3, 14, 13, 42));
    QCOMPARE(open("TimeOfDayTimeStampDataModel", HolidayStart), QStringLiteral("TimeOfDayScreen"));
    // The page opens on the time left: hour 3, and 41 minutes falls on minute index 4 of the
    // barrel, which steps in tens up to 50.
    QCOMPARE(index(QStringLiteral("hourBarrel")), 3);
    QCOMPARE(index(QStringLiteral("minuteBarrel")), 4);
    // Back leaves at once with "back" and no write.
    QVERIFY(press(ButtonHandler::Back));
    QCOMPARE(m_below->returns, QStringList{QStringLiteral("back")});
    QVERIFY(m_bench.bus.writes.isEmpty());
}

void TestEditorPages::structurePageShowsReadOnlyRows()
{
    // Four raw bytes for the structure value.
    m_bench.bus.setValue(1, LinkedRoomUnit, Zone, hex("34 12 05 07"));
    QCOMPARE(open("StructureInputDataModel", LinkedRoomUnit), QStringLiteral("ListViewMenu"));
    // The structure opens as a menu list with one row.
    QCOMPARE(item(QStringLiteral("menuList"))->property("count").toInt(), 1);
    // Select on the read-only row neither returns to the page below, writes, nor replaces the
    // page's model.
    QVERIFY(press(ButtonHandler::Select));
    QVERIFY(m_below->returns.isEmpty());
    QCOMPARE(m_pages->page()->property("localDataModel").value<QObject *>(), m_editor.get());
    QVERIFY(m_bench.bus.writes.isEmpty());
}

TAVRINO_TEST_MAIN(TestEditorPages)
#include "tst_editorpages.moc"
