/*
 * Runs the page checks of pagechecks.h against small QML screens, and checks the settle helpers
 * that wait for a page to come to rest. Every fixture is a screen built by screen() around a body
 * and loaded by load() into one shared, exposed view; m_root owns it until cleanup drops it.
 * checks() runs checkPage on each data row: the report must hold every check name, the check a row
 * names must have a line containing the row's fault, and every other check must report nothing.
 * The two settle tests drive a refresh timer, an animation and list views, then read positions
 * once the helpers return.
 */
#include "pagechecks.h"
#include "testmain.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <memory>

// The checks a page is read with (pagechecks.h), each shown to fail on a
// small page made wrong on purpose and to pass on one made right: a screen
// of the entry screen's shape (a status bar with a title and the time, and a
// page area whose page has a model with a title) around a body of a few
// items.
namespace {

// A scrolling line as the checks know it (its type's name starts with
// "MarqueeText"), which scrolls while told so and else rests at its start.
const char marqueeAtRest[] = R"(
import QtQuick 2.7
Item {
    property alias text: label.text
    property alias elide: label.elide
    property bool scrolling: false
    clip: true
    height: label.implicitHeight
    Text {
        id: label
        width: parent.elide === Text.ElideNone ? implicitWidth : parent.width
        color: "white"
        font.pixelSize: 18
    }
}
)";

// The entry screen's notice as the checks know it (its type's name starts
// with "NotificationBox"): a light box with its message.
const char noticeBox[] = R"(
import QtQuick 2.7
Rectangle {
    property alias text: message.text
    x: 10; width: 460; color: "#f2f2f2"; radius: 6
    Text { id: message; x: 40; anchors.verticalCenter: parent.verticalCenter; color: "#1a1a1a"; font.pixelSize: 15 }
}
)";

// The helpers' folder is imported.
QString screen(const QString &helpers, const QString &title, const QString &body,
               const QString &modelTitle = QStringLiteral("Menu"))
{
    // The four values fill %1 to %4 in one pass, so percent signs inside the body are not
    // substituted again. The status bar, 31 px high, takes the title and a fixed time; the page
    // area below, 241 px high, holds the page and its model's title, and the helpers' folder is
    // imported by file URL so MarqueeTextAtRest and NotificationBoxAtBottom resolve.
    return QStringLiteral(R"(
import QtQuick 2.12
import "%4"
Rectangle {
    width: 480; height: 272; color: "#0e161d"
    Rectangle {
        objectName: "statusBar"; width: 480; height: 31; color: "#24323f"
        Text { objectName: "title"; x: 8; y: 6; color: "white"; font.pixelSize: 16; text: "%1" }
        Text { objectName: "time"; x: 420; y: 6; color: "white"; font.pixelSize: 16; text: "12:00" }
    }
    Item {
        objectName: "pageArea"; y: 31; width: 480; height: 241
        Rectangle {
            objectName: "page"; anchors.fill: parent; color: "#0e161d"
            property QtObject localDataModel: QtObject { property string title: "%3" }
            %2
        }
    }
}
)")
        .arg(title, body, modelTitle, QUrl::fromLocalFile(helpers).toString());
}

// Three rows of a list, the second highlighted: white names, light values.
const char listBody[] = R"(
ListView {
    objectName: "rows"; y: 10; width: 480; height: 120; clip: true
    model: ["Gas price", "Power high", "Power low"]
    currentIndex: 1
    highlight: Rectangle { color: "#1f6fb2" }
    delegate: Item {
        width: 480; height: 40
        Text { x: 8; anchors.verticalCenter: parent.verticalCenter; color: "white"; font.pixelSize: 18; text: modelData }
        Text { x: 400; anchors.verticalCenter: parent.verticalCenter; color: "%1"; font.pixelSize: 16; text: "85.0" }
    }
}
)";

} // namespace

class TestPageChecks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void checks_data();
    void checks();
    void settleWaitsForTheFirstRefreshAndTheAnimations();
    void settleWaitsForTheViewsOwnMoves_data();
    void settleWaitsForTheViewsOwnMoves();

private:
    QQuickItem *load(const QString &qml);

    // One window of 480 by 272, shown for the whole run; each fixture becomes a child of its
    // content item.
    QQuickView m_view;
    // Owns the loaded fixture; replacing or resetting it deletes the one before, so each test
    // starts on an empty window.
    std::unique_ptr<QQuickItem> m_root;
    // A white picture, and the scrolling line's type.
    QTemporaryDir m_files;
};

// The helper types are written under file names beginning with the prefixes the checks look for,
// and the view is exposed before any fixture loads, so fixtures are drawn in a real window.
void TestPageChecks::initTestCase()
{
    QVERIFY(m_files.isValid());
    QImage white(300, 50, QImage::Format_RGB32);
    white.fill(Qt::white);
    QVERIFY(white.save(m_files.filePath(QStringLiteral("white.png"))));
    QFile marquee(m_files.filePath(QStringLiteral("MarqueeTextAtRest.qml")));
    QVERIFY(marquee.open(QIODevice::WriteOnly));
    marquee.write(marqueeAtRest);
    marquee.close();
    QFile notice(m_files.filePath(QStringLiteral("NotificationBoxAtBottom.qml")));
    QVERIFY(notice.open(QIODevice::WriteOnly));
    notice.write(noticeBox);
    notice.close();
    m_view.resize(480, 272);
    m_view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_view));
}

void TestPageChecks::cleanup()
{
    // Deleting the fixture here keeps one test's items from lying under the next test's.
    m_root.reset();
}

QQuickItem *TestPageChecks::load(const QString &qml)
{
    // The fixture is compiled from text under a qrc URL of its own; errors are printed and null is
    // returned, which callers catch with QVERIFY.
    QQmlComponent component(m_view.engine());
    component.setData(qml.toUtf8(), QUrl(QStringLiteral("qrc:/fixture.qml")));
    m_root.reset(qobject_cast<QQuickItem *>(component.create()));
    if (!m_root) {
        qWarning() << component.errorString();
        return nullptr;
    }
    // Made a child of the view's content item so it takes part in the scene and gets drawn.
    m_root->setParentItem(m_view.contentItem());
    // The lists lay out their rows when the window polishes them.
    QTest::qWait(50);
    return m_root.get();
}

void TestPageChecks::checks_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("body");
    // Selects the German-page reading that the language check applies.
    QTest::addColumn<bool>("german");
    // The installation's names (none but where a row gives them).
    QTest::addColumn<QStringList>("names");
    // The check that fails (none: every check passes), and a part of its
    // fault.
    QTest::addColumn<QString>("check");
    QTest::addColumn<QString>("fault");

    // listBody's one marker is the value colour, so each rows.arg picks how the values of the
    // three rows are drawn.
    const QString rows = QString::fromLatin1(listBody);
    // Rows with an empty check and fault expect every check to come back empty.
    QTest::newRow("a list read as it should be") << "Menu" << rows.arg(QStringLiteral("#ffffff")) << false << QStringList() << "" << "";
    // German text on a German page, the title Menü included, passes every check.
    QTest::newRow("a German page read as it should be")
        << "Menü" << R"(Text { x: 8; y: 8; color: "white"; font.pixelSize: 18; text: "Diese Aktion ist jetzt nicht verfügbar" })"
        << true << QStringList() << "" << "";
    // The status bar shows "Menu › Level"; checks() hands the model only the part before the
    // separator, so the page's own level after the title is accepted.
    QTest::newRow("the page's own level after the title")
        << "Menu \u203a Level" << R"(Text { x: 8; y: 8; color: "white"; font.pixelSize: 18; text: "Level" })" << false << QStringList() << "" << "";

    // Contrast.
    QTest::newRow("a dim text on the page")
        << "Menu" << R"(Text { x: 8; y: 8; color: "#3a4a5a"; font.pixelSize: 18; text: "Gas price" })" << false << QStringList()
        << "contrast" << "#3a4a5a on #0e161d";
    // The value colour #8fa1b1 is measured against the highlight #1f6fb2 it sits on, not the page,
    // and reaches only 1.98 : 1.
    QTest::newRow("a value on the highlighted row")
        << "Menu" << rows.arg(QStringLiteral("#8fa1b1")) << false << QStringList() << "contrast" << "\"85.0\" #8fa1b1 on #1f6fb2: 1.98 : 1";
    // The item's opacity is taken into account: white at 0.3 fails where full white passes.
    QTest::newRow("a text faded by its opacity")
        << "Menu" << R"(Text { x: 8; y: 8; opacity: 0.3; color: "white"; font.pixelSize: 18; text: "Gas price" })" << false << QStringList()
        << "contrast" << "Gas price";
    // White at alpha 0x80 over #0e161d blends to #878b8e: per channel about 128 + 0.498 × the page
    // value, e.g. red 128 + 7 = 135 = 0x87. White text on that grey reaches 3.43 : 1.
    QTest::newRow("a text on a half-transparent box")
        << "Menu"
        << R"(Rectangle { x: 0; y: 0; width: 200; height: 40; color: "#80ffffff"
                Text { x: 8; y: 8; color: "white"; font.pixelSize: 18; text: "Gas price" } })"
        << false << QStringList() << "contrast" << "#ffffff on #878b8e: 3.43 : 1";
    // An item with a drawnStrokes list is read by those strokes' colours; black strokes on the
    // page reach 1.15 : 1, and the item's objectName ends the fault.
    QTest::newRow("a needle drawn dark on the page")
        << "Menu" << R"(Item { objectName: "needle"; x: 100; y: 50; width: 50; height: 50
                              property var drawnStrokes: [{ "color": "black" }] })"
        << false << QStringList() << "contrast" << "strokes #000000 on #0e161d: 1.15 : 1 (needle)";
    // A stroke carrying its own background is measured against that background, #24323f, instead
    // of the page.
    QTest::newRow("labels painted on a background of their own")
        << "Menu" << R"(Item { objectName: "curve"; x: 100; y: 50; width: 50; height: 50
                              property var drawnStrokes: [{ "color": "#0e161d", "background": "#24323f", "pixelSize": 12 }] })"
        << false << QStringList() << "contrast" << "strokes #0e161d on #24323f";

    // What is drawn under a text, as drawn.
    QTest::newRow("white text on a white canvas")
        << "Menu"
        << R"(Canvas { width: 300; height: 50
                  onPaint: { var c = getContext("2d"); c.fillStyle = "white"; c.fillRect(0, 0, width, height) } }
              Text { objectName: "saved"; x: 8; y: 10; color: "white"; font.pixelSize: 18; text: "Settings saved" })"
        << false << QStringList() << "contrast" << "\"Settings saved\" is not seen: drawn in the colour under it (saved)";
    // Same shape as the row before but with a blue fill, so the white text is seen and passes.
    QTest::newRow("white text on a blue canvas")
        << "Menu"
        << R"(Canvas { width: 300; height: 50
                  onPaint: { var c = getContext("2d"); c.fillStyle = "#1f6fb2"; c.fillRect(0, 0, width, height) } }
              Text { x: 8; y: 10; color: "white"; font.pixelSize: 18; text: "Settings saved" })"
        << false << QStringList() << "" << "";
    // A picture under the text is read as drawn too: white text on the white image is not seen.
    QTest::newRow("white text on a white picture")
        << "Menu"
        << QStringLiteral(R"(Image { source: "%1"; width: 300; height: 50 }
              Text { objectName: "saved"; x: 8; y: 10; color: "white"; font.pixelSize: 18; text: "Settings saved" })")
               .arg(QUrl::fromLocalFile(m_files.filePath(QStringLiteral("white.png"))).toString())
        << false << QStringList() << "contrast" << "\"Settings saved\" is not seen";
    // Over a gradient the colour under the text is read where the text lies; black fails on the
    // dark stops, while white passes in the next row.
    QTest::newRow("black text on a dark gradient")
        << "Menu"
        << R"(Rectangle { width: 480; height: 60
                  gradient: Gradient { GradientStop { position: 0; color: "#24323f" } GradientStop { position: 1; color: "#0e161d" } }
                  Text { x: 8; y: 16; color: "black"; font.pixelSize: 18; text: "Gas price" } })"
        << false << QStringList() << "contrast" << "\"Gas price\" #000000 on #";
    QTest::newRow("white text on a dark gradient")
        << "Menu"
        << R"(Rectangle { width: 480; height: 60
                  gradient: Gradient { GradientStop { position: 0; color: "#24323f" } GradientStop { position: 1; color: "#0e161d" } }
                  Text { x: 8; y: 16; color: "white"; font.pixelSize: 18; text: "Gas price" } })"
        << false << QStringList() << "" << "";
    // Rich text is read by its inner font colour, not the item's: a white item with #1a1a1a inside
    // fails, and the reverse in the next row passes.
    QTest::newRow("rich text dark on the page")
        << "Menu"
        << R"(Text { x: 8; y: 8; color: "white"; textFormat: Text.RichText; font.pixelSize: 18
                     text: "<font color='#1a1a1a'>Gas price</font>" })"
        << false << QStringList() << "contrast" << "on #0e161d: 1.0";
    QTest::newRow("rich text light on the page")
        << "Menu"
        << R"(Text { x: 8; y: 8; color: "#1a1a1a"; textFormat: Text.RichText; font.pixelSize: 18
                     text: "<font color='#f2f2f2'>Gas price</font>" })"
        << false << QStringList() << "" << "";
    // The layer is declared after the text and so lies over it; at 0.69 opacity the text fails, at
    // 0.1 in the next row it passes.
    QTest::newRow("white text under a 69 % white layer")
        << "Menu"
        << R"(Text { x: 8; y: 8; color: "white"; font.pixelSize: 18; text: "Gas price" }
              Rectangle { width: 480; height: 60; color: "white"; opacity: 0.69 })"
        << false << QStringList() << "contrast" << "\"Gas price\" #ffffff on #";
    QTest::newRow("white text under a 10 % white layer")
        << "Menu"
        << R"(Text { x: 8; y: 8; color: "white"; font.pixelSize: 18; text: "Gas price" }
              Rectangle { width: 480; height: 60; color: "white"; opacity: 0.1 })"
        << false << QStringList() << "" << "";
    // Stops at 0.5 and 0.6 switch the 200 px box from dark to #f2f2f2 between x 100 and 120; the
    // text starting at x 8 reaches the light half, where it fails.
    QTest::newRow("white text on a light half of a gradient")
        << "Menu"
        << R"(Rectangle { width: 200; height: 40
                  gradient: Gradient { orientation: Gradient.Horizontal
                      GradientStop { position: 0; color: "#0e161d" } GradientStop { position: 0.5; color: "#0e161d" }
                      GradientStop { position: 0.6; color: "#f2f2f2" } GradientStop { position: 1; color: "#f2f2f2" } }
                  Text { x: 8; y: 8; color: "white"; font.pixelSize: 18; text: "Frost protection" } })"
        << false << QStringList() << "contrast" << "\"Frost protection\" #ffffff on #f";
    // Canvas paint is read as well: #24323f painted on #0e161d reaches only about 1.3 : 1.
    QTest::newRow("a canvas painting dark on the page")
        << "Menu"
        << R"(Canvas { objectName: "flame"; x: 100; y: 50; width: 40; height: 40
                  onPaint: { var c = getContext("2d"); c.fillStyle = "#24323f"; c.fillRect(5, 5, 30, 30) } })"
        << false << QStringList() << "contrast" << "painted #24323f on #0e161d: 1.3";
    // A red fill with a small dark square inside it passes.
    QTest::newRow("a canvas painting light on the page")
        << "Menu"
        << R"(Canvas { objectName: "flame"; x: 100; y: 50; width: 40; height: 40
                  onPaint: { var c = getContext("2d"); c.fillStyle = "#d21033"; c.fillRect(5, 5, 30, 30)
                             c.fillStyle = "#0e161d"; c.fillRect(15, 15, 10, 10) } })"
        << false << QStringList() << "" << "";

    // Cut texts.
    QTest::newRow("a text cut after its last line")
        << "Menu"
        << R"(Text { objectName: "name"; x: 8; y: 8; width: 200; color: "white"; font.pixelSize: 18; wrapMode: Text.WordWrap
                     maximumLineCount: 1; text: "Frost protection of the living room" })"
        << false << QStringList() << "text" << "cut after its last line: \"Frost protection of the living room\" (name)";
    // With three lines allowed the same text fits, so no cut is reported.
    QTest::newRow("a text within its line count")
        << "Menu"
        << R"(Text { x: 8; y: 8; width: 200; color: "white"; font.pixelSize: 18; wrapMode: Text.WordWrap
                     maximumLineCount: 3; text: "Frost protection of the living room" })"
        << false << QStringList() << "" << "";
    // A fixed 100 by 30 box with clip on cuts the text, and the fault ends with the objectName.
    QTest::newRow("a text cut by its own box")
        << "Menu"
        << R"(Text { objectName: "name"; x: 8; y: 8; width: 100; height: 30; clip: true; color: "white"; font.pixelSize: 18
                     text: "Frost protection" })"
        << false << QStringList() << "text" << "cut by its own box: \"Frost protection\" (name)";
    // MarqueeTextAtRest counts as a scrolling line by its type name; resting at its start, 100 px
    // wide, it shows a cut text without an ellipsis.
    QTest::newRow("a scrolling line resting cut")
        << "Menu" << R"(MarqueeTextAtRest { objectName: "line"; x: 8; y: 8; width: 100; text: "Frost protection of the living room" })"
        << false << QStringList() << "text" << "cut at rest, without an ellipsis: \"Frost protection of the living room\" (line)";
    // While scrolling is true, a line wider than its box is not reported.
    QTest::newRow("a scrolling line that scrolls")
        << "Menu"
        << R"(MarqueeTextAtRest { x: 8; y: 8; width: 100; scrolling: true; text: "Frost protection of the living room" })"
        << false << QStringList() << "" << "";
    // An elided resting line shows that it is cut, and passes.
    QTest::newRow("a scrolling line resting with an ellipsis")
        << "Menu"
        << R"(MarqueeTextAtRest { x: 8; y: 8; width: 100; elide: Text.ElideRight; text: "Frost protection of the living room" })"
        << false << QStringList() << "" << "";

    // Size.
    QTest::newRow("an 11 px text") << "Menu" << R"(Text { x: 8; y: 8; color: "white"; font.pixelSize: 11; text: "PA660" })"
                                   << false << QStringList() << "size" << "\"PA660\" at 11.0 px";
    // HorizontalFit may shrink the font towards minimumPixelSize 4 to fit 60 px, and the size
    // check reads the size actually used.
    QTest::newRow("a text shrunk to fit its box")
        << "Menu"
        << R"(Text { x: 8; y: 8; width: 60; height: 30; color: "white"; font.pixelSize: 18; minimumPixelSize: 4
                     fontSizeMode: Text.HorizontalFit; text: "Außentemperaturregelung" })"
        << false << QStringList() << "size" << "Außentemperaturregelung";
    // The scale enters the size read: 16 px × 0.6 = 9.6 px.
    QTest::newRow("a text scaled down") << "Menu"
                                        << R"(Text { x: 8; y: 8; scale: 0.6; color: "white"; font.pixelSize: 16; text: "Blocking error" })"
                                        << false << QStringList() << "size" << "at 9.6 px";
    // Stroke labels carry their own pixelSize; 10 px is reported with the item's name.
    QTest::newRow("labels painted small")
        << "Menu" << R"(Item { objectName: "dial"; x: 100; y: 50; width: 50; height: 50
                              property var drawnStrokes: [{ "color": "white", "pixelSize": 10 }] })"
        << false << QStringList() << "size" << "labels at 10.0 px (dial)";

    // Overlap.
    QTest::newRow("two texts on each other")
        << "Menu"
        << R"(Text { x: 8; y: 8; color: "white"; font.pixelSize: 18; text: "Year" }
              Text { x: 8; y: 16; color: "white"; font.pixelSize: 18; text: "2024" })"
        << false << QStringList() << "overlap" << "\"Year\" and \"2024\" overlap";
    // The box begins at y 110, inside the 18 px text that starts at y 100, and its objectName
    // appears in the fault.
    QTest::newRow("a row sliced by the box below the list")
        << "Menu"
        << R"(Text { x: 8; y: 100; color: "white"; font.pixelSize: 18; text: "Frost protection" }
              Rectangle { objectName: "descriptionBox"; y: 110; width: 480; height: 30; color: "#16212b" })"
        << false << QStringList() << "overlap" << "\"Frost protection\" cut by descriptionBox";
    // The list clips at 50 px and a text starting at 40 runs past that edge; a text wholly
    // outside, as at 60 in the next row, is not reported, and neither is a box without text.
    QTest::newRow("a row half out of its list's clip")
        << "Menu"
        << R"(Item { objectName: "list"; y: 10; width: 480; height: 50; clip: true
                  Text { y: 40; color: "white"; font.pixelSize: 18; text: "Frost protection" } })"
        << false << QStringList() << "overlap" << "\"Frost protection\" cut by the edge of list";
    // Rows wholly outside the clip or without text give no fault.
    QTest::newRow("a row out of its list's clip, one peeking without its text")
        << "Menu"
        << R"(Item { objectName: "list"; y: 10; width: 480; height: 50; clip: true
                  Text { y: 60; color: "white"; font.pixelSize: 18; text: "Frost protection" }
                  Rectangle { y: 45; width: 480; height: 40; color: "#24323f" } })"
        << false << QStringList() << "" << "";
    // The notice over the list's rows (at 10, 50 and 90 on the page, 40
    // high): over whole rows, below them, or slicing the last one.
    const QString rowsUnderNotice = rows.arg(QStringLiteral("#ffffff"))
                                    + QStringLiteral(R"(NotificationBoxAtBottom { objectName: "notice"; y: %1; height: %2; text: "Saved" })");
    // Each notice ends at 241, the page area's bottom: 105 + 136, 130 + 111, 90 + 151. The third
    // row spans 90 to 130, so a notice from 105 slices it, one from 130 stands below it and one
    // from 90 covers it whole.
    QTest::newRow("a row sliced by the notice")
        << "Menu" << rowsUnderNotice.arg(105).arg(136) << false << QStringList() << "overlap"
        << "\"Power low\" sliced by the notice notice";
    QTest::newRow("the rows standing above the notice")
        << "Menu" << rowsUnderNotice.arg(130).arg(111) << false << QStringList() << "" << "";
    QTest::newRow("the notice over a whole row")
        << "Menu" << rowsUnderNotice.arg(90).arg(151) << false << QStringList() << "" << "";
    // A covering box with texts of its own is taken as a pop-up, and a text wholly under it is not
    // reported.
    QTest::newRow("a text wholly under a pop-up that shows texts of its own")
        << "Menu"
        << R"(Text { x: 8; y: 100; color: "white"; font.pixelSize: 18; text: "Frost protection" }
              Rectangle { y: 90; width: 480; height: 50; color: "#24323f"
                  Text { x: 8; y: 12; color: "white"; font.pixelSize: 18; text: "Saved" } })"
        << false << QStringList() << "" << "";
    // The sign's box reaches above the pop-up's top at 106, yet under a pop-up this passes; the
    // same geometry under a plain box in the next row fails.
    QTest::newRow("a sign's letter under a pop-up, its box reaching out above it")
        << "Menu"
        << R"(Text { x: 440; y: 100; color: "white"; font.pixelSize: 18; text: "›" }
              Rectangle { y: 106; width: 480; height: 50; color: "#f2f2f2"
                  Text { x: 8; y: 12; color: "black"; font.pixelSize: 18; text: "Saved" } })"
        << false << QStringList() << "" << "";
    QTest::newRow("a sign's letter under a box drawn over it, its box reaching out above it")
        << "Menu"
        << R"(Text { objectName: "sign"; x: 440; y: 100; color: "white"; font.pixelSize: 18; text: "›" }
              Rectangle { objectName: "box"; x: 390; y: 106; width: 80; height: 40; color: "#24323f" })"
        << false << QStringList() << "overlap" << "hidden by box (sign)";
    // A box drawn later over the whole value hides it, and the fault names the box and the text's
    // objectName.
    QTest::newRow("a value wholly hidden by a box drawn over it")
        << "Menu"
        << R"(Text { objectName: "value"; x: 400; y: 8; color: "white"; font.pixelSize: 16; text: "85.0" }
              Rectangle { objectName: "box"; x: 390; y: 0; width: 80; height: 40; color: "#24323f" })"
        << false << QStringList() << "overlap" << "\"85.0\" hidden by box (value)";

    // Dead end.
    QTest::newRow("an empty list") << "Menu" << R"(ListView { objectName: "rows"; y: 40; width: 480; height: 160; model: 0 })"
                                   << false << QStringList() << "dead end" << "(rows)";
    // A text on the list's area that explains the emptiness keeps the list from being a dead end.
    QTest::newRow("an empty list that says why")
        << "Menu"
        << R"(ListView { objectName: "rows"; y: 40; width: 480; height: 160; model: 0 }
              Text { y: 100; x: 8; color: "white"; font.pixelSize: 18; text: "Nothing to show" })"
        << false << QStringList() << "" << "";

    // A header alone does not count as content.
    QTest::newRow("an empty list with a header")
        << "Menu"
        << R"(ListView { objectName: "rows"; y: 40; width: 480; height: 160; model: 0
                  header: Text { color: "white"; font.pixelSize: 18; text: "Errors" } })"
        << false << QStringList() << "dead end" << "(rows)";
    // With rows under the header the list is no dead end.
    QTest::newRow("a list with a header and rows")
        << "Menu"
        << R"(ListView { objectName: "rows"; y: 40; width: 480; height: 160; model: ["Gas price", "Power"]
                  header: Text { color: "white"; font.pixelSize: 18; text: "Errors" }
                  delegate: Text { color: "white"; font.pixelSize: 18; text: modelData } })"
        << false << QStringList() << "" << "";
    // Unlike "Nothing to show", this text does not excuse the empty list.
    QTest::newRow("an empty list under an unrelated text")
        << "Menu"
        << R"(ListView { objectName: "rows"; width: 480; height: 200; model: 0 }
              Text { x: 8; y: 8; color: "white"; font.pixelSize: 18; text: "Gas price" })"
        << false << QStringList() << "dead end" << "(rows)";
    // A Column whose Repeater makes no items is treated like an empty list.
    QTest::newRow("an empty column of a repeater")
        << "Menu"
        << R"(Column { objectName: "rows"; y: 40; width: 480
                  Repeater { model: 0; Text { color: "white"; font.pixelSize: 18; text: modelData } } })"
        << false << QStringList() << "dead end" << "(rows)";
    // Once the Repeater makes items the column passes.
    QTest::newRow("a column of a repeater with rows")
        << "Menu"
        << R"(Column { objectName: "rows"; y: 40; width: 480
                  Repeater { model: ["Gas price", "Power"]; Text { color: "white"; font.pixelSize: 18; text: modelData } } })"
        << false << QStringList() << "" << "";

    // Language.
    QTest::newRow("an English text on a German page")
        << "Menu" << R"(Text { x: 8; y: 8; color: "white"; font.pixelSize: 18; text: "This action is not available now" })"
        << true << QStringList() << "language" << "English \"This action is not available now\"";
    // Without the German flag the same English text passes.
    QTest::newRow("the same text on an English page")
        << "Menu" << R"(Text { x: 8; y: 8; color: "white"; font.pixelSize: 18; text: "This action is not available now" })"
        << false << QStringList() << "" << "";
    // English words with no known translation are named one by one, here Settings and saved.
    QTest::newRow("an English text that no translation has, on a German page")
        << "Menü" << R"(Text { x: 8; y: 8; color: "white"; font.pixelSize: 18; text: "Settings saved" })" << true << QStringList()
        << "language" << "English Settings, saved in \"Settings saved\"";
    // In a composed line the English piece is found between German words.
    QTest::newRow("a composed line with an English piece, on a German page")
        << "Menü" << R"(Text { x: 8; y: 8; color: "white"; font.pixelSize: 18; text: "Urlaub until 14:00" })" << true << QStringList()
        << "language" << "English until in \"Urlaub until 14:00\"";
    QTest::newRow("a composed line in German")
        << "Menü" << R"(Text { x: 8; y: 8; color: "white"; font.pixelSize: 18; text: "Urlaub bis 14:00" })" << true << QStringList()
        << "" << "";
    // Names passed in options.names are not counted as English, even inside a German line.
    QTest::newRow("the installation's names in a line on a German page")
        << "Menü" << R"(Text { x: 8; y: 8; color: "white"; font.pixelSize: 18; text: "Aktivität: \u201eAt home\u201c, Living room" })"
        << true << QStringList{"At home", "Living room"} << "" << "";
    // An English label with a number is reported, while the German HZ1 further down passes.
    QTest::newRow("an English label with its number on a German page")
        << "Menu" << R"(Text { x: 8; y: 8; color: "white"; font.pixelSize: 18; text: "CH1" })" << true << QStringList() << "language"
        << "English \"CH1\"";
    // A value after its name is read too, and the whole line is reported.
    QTest::newRow("an English value after its name on a German page")
        << "Menu" << R"(Text { x: 8; y: 8; color: "white"; font.pixelSize: 18; text: "Status: Burning for heating" })"
        << true << QStringList() << "language" << "English \"Status: Burning for heating\"";
    QTest::newRow("a German label with its number")
        << "Men\u00fc" << R"(Text { x: 8; y: 8; color: "white"; font.pixelSize: 18; text: "HZ1" })" << true << QStringList() << "" << "";
    // An upper-case single word is reported as a raw id even on an English page.
    QTest::newRow("a single-word id") << "Menu" << R"(Text { x: 8; y: 8; color: "white"; font.pixelSize: 18; text: "STANDBY" })"
                                      << false << QStringList() << "language" << "raw id STANDBY";

    // Title.
    QTest::newRow("the home page's title over the menu")
        << "Home" << R"(Text { x: 8; y: 8; color: "white"; font.pixelSize: 18; text: "Settings" })" << false << QStringList() << "title"
        << "the status bar shows \"Home\", the page's model \"Menu\"";
}

void TestPageChecks::checks()
{
    QFETCH(QString, title);
    QFETCH(QString, body);
    QFETCH(bool, german);
    QFETCH(QStringList, names);
    QFETCH(QString, check);
    QFETCH(QString, fault);
    // The model's title is the status bar's, but on the row that shows
    // another.
    QQuickItem *root = load(screen(m_files.path(), title, body, check == QLatin1String("title") ? QStringLiteral("Menu") : title.section(QStringLiteral(" \u203a "), 0, 0)));
    QVERIFY(root);
    PageCheckOptions options;
    options.german = german;
    options.names = names;
    const PageReport report = checkPage(root, options);
    QStringList checkNames = pageCheckNames();
    std::sort(checkNames.begin(), checkNames.end());
    // The report's keys are compared with the names sorted, so every check must appear, once each,
    // in that order.
    QCOMPARE(report.keys(), checkNames);
    for (auto it = report.cbegin(); it != report.cend(); ++it) {
        // A row whose check is empty matches no key, so every check must then report nothing.
        if (it.key() != check) {
            QVERIFY2(it.value().isEmpty(), qPrintable(it.key() + QStringLiteral(": ") + it.value().join(QLatin1Char('\n'))));
            continue;
        }
        // The failing check needs one line holding the fault text; any other lines it reports are
        // allowed.
        QVERIFY2(std::any_of(it.value().begin(), it.value().end(), [&](const QString &line) { return line.contains(fault); }),
                 qPrintable(it.key() + QStringLiteral(": ") + it.value().join(QLatin1Char('\n'))));
    }
}

void TestPageChecks::settleWaitsForTheFirstRefreshAndTheAnimations()
{
    // A page whose model fills in its value at its first refresh, half a
    // second after the page is shown, and whose value slides in.
    QQuickItem *root = load(screen(m_files.path(), QStringLiteral("Menu"), QStringLiteral(R"(
        Text {
            objectName: "value"; y: 8; color: "white"; font.pixelSize: 18
            text: parent.localDataModel.title
            NumberAnimation on x { from: 300; to: 8; duration: 300 }
        })")));
    QVERIFY(root);
    auto *page = root->findChild<QQuickItem *>(QStringLiteral("page"));
    auto *value = root->findChild<QQuickItem *>(QStringLiteral("value"));
    QVERIFY(page && value);
    // The page's model is the QtObject from the template, whose title the value text is bound to.
    QObject *model = page->property("localDataModel").value<QObject *>();
    QVERIFY(model);
    // Set up as the model's child named updateTimer; the test fails if it only fires on its own
    // after 500 ms, so settlePage must trigger it sooner.
    QTimer refresh(model);
    refresh.setObjectName(QStringLiteral("updateTimer"));
    refresh.setSingleShot(true);
    QElapsedTimer waited;
    qint64 refreshedAfter = -1;
    connect(&refresh, &QTimer::timeout, model, [&] {
        // Records how long after the start the refresh fired.
        refreshedAfter = waited.elapsed();
        model->setProperty("title", QStringLiteral("After"));
    });
    waited.start();
    refresh.start(500);
    // Must return only once the refresh has happened and the 300 ms slide from 300 to 8 has ended.
    QVERIFY(settlePage(root));
    QCOMPARE(value->property("text").toString(), QStringLiteral("After"));
    QCOMPARE(value->x(), 8.0);
    // The refresh was brought forward, not waited for.
    QVERIFY2(refreshedAfter >= 0 && refreshedAfter < 400, qPrintable(QString::number(refreshedAfter)));
}

// A list moves its highlight, and a list that keeps its highlight in a
// range its content, by animations of its own that no item of the page
// holds: a fixture's page is checked, and its test reads the places, once
// they have ended.
void TestPageChecks::settleWaitsForTheViewsOwnMoves_data()
{
    QTest::addColumn<QString>("list");
    // A highlight of the page's, moved in a third of a second.
    QTest::newRow("a highlight on its way")
        << R"(highlight: Rectangle { color: "#1f6fb2" }
              highlightMoveDuration: 300; highlightMoveVelocity: -1)";
    // Moved at once (in the next step of the animations), grown to the
    // taller row at the view's speed, and the content follows it.
    QTest::newRow("a highlight in a range, moved at once")
        << R"(highlight: Rectangle { color: "#1f6fb2" }
              highlightMoveDuration: 0
              highlightRangeMode: ListView.StrictlyEnforceRange
              preferredHighlightBegin: 80; preferredHighlightEnd: 120)";
    // The view's own highlight, which it keeps to track the current row
    // when the page gives none: it grows to the row's size at its speed.
    QTest::newRow("the view's own highlight in a range")
        << R"(highlightMoveDuration: 0
              highlightRangeMode: ListView.StrictlyEnforceRange
              preferredHighlightBegin: 80; preferredHighlightEnd: 120)";
}

void TestPageChecks::settleWaitsForTheViewsOwnMoves()
{
    QFETCH(QString, list);
    // Twelve rows 40 px high except row 5, which is 200 high, so moving to it makes the highlight
    // both move and grow.
    QQuickItem *root = load(screen(m_files.path(), QStringLiteral("Menu"), QStringLiteral(R"(
        ListView {
            objectName: "rows"; y: 10; width: 480; height: 200; clip: true
            model: 12
            %1
            delegate: Text { width: 480; height: index === 5 ? 200 : 40; color: "white"; font.pixelSize: 18; text: "Row " + index }
        })").arg(list)));
    QVERIFY(root);
    auto *rows = root->findChild<QQuickItem *>(QStringLiteral("rows"));
    QVERIFY(rows);
    // Settled once before the change, so moves from the first layout are not read as the change's.
    QVERIFY(settleAnimations(root));
    rows->setProperty("currentIndex", 5);
    QVERIFY(settleAnimations(root));
    auto *current = rows->property("currentItem").value<QQuickItem *>();
    auto *highlight = rows->property("highlightItem").value<QQuickItem *>();
    QVERIFY(current && highlight);
    // Once settled, the highlight lies exactly over the current row, in place and in height.
    QCOMPARE(highlight->y(), current->y());
    QCOMPARE(highlight->height(), current->height());
    // Any range mode other than none keeps the current row at preferredHighlightBegin 80: row 5
    // starts at 5 × 40 = 200, so contentY must be 120.
    if (rows->property("highlightRangeMode").toInt() != 0)
        QCOMPARE(rows->property("contentY").toDouble(), current->y() - 80);
}

static int TestPageChecksMain(int argc, char **argv)
{
    // The application object is made before the test object, since the view member needs a
    // QGuiApplication to exist.
    QGuiApplication application(argc, argv);
    TestPageChecks test;
    return QTest::qExec(&test, argc, argv);
}
TAVRINO_TEST_ENTRY(TestPageChecksMain)

#include "tst_pagechecks.moc"
