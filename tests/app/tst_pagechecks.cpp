#include "pagechecks.h"
#include "testmain.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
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

QString screen(const QString &title, const QString &body, const QString &modelTitle = QStringLiteral("Menu"))
{
    return QStringLiteral(R"(
import QtQuick 2.7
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
        .arg(title, body, modelTitle);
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

private:
    QQuickItem *load(const QString &qml);

    QQuickView m_view;
    std::unique_ptr<QQuickItem> m_root;
};

void TestPageChecks::initTestCase()
{
    m_view.resize(480, 272);
    m_view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_view));
}

void TestPageChecks::cleanup()
{
    m_root.reset();
}

QQuickItem *TestPageChecks::load(const QString &qml)
{
    QQmlComponent component(m_view.engine());
    component.setData(qml.toUtf8(), QUrl(QStringLiteral("qrc:/fixture.qml")));
    m_root.reset(qobject_cast<QQuickItem *>(component.create()));
    if (!m_root) {
        qWarning() << component.errorString();
        return nullptr;
    }
    m_root->setParentItem(m_view.contentItem());
    // The lists lay out their rows when the window polishes them.
    QTest::qWait(50);
    return m_root.get();
}

void TestPageChecks::checks_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("body");
    QTest::addColumn<bool>("german");
    // The check that fails (none: every check passes), and a part of its
    // fault.
    QTest::addColumn<QString>("check");
    QTest::addColumn<QString>("fault");

    const QString rows = QString::fromLatin1(listBody);
    QTest::newRow("a list read as it should be") << "Menu" << rows.arg(QStringLiteral("#ffffff")) << false << "" << "";
    QTest::newRow("a German page read as it should be")
        << "Menü" << R"(Text { x: 8; y: 8; color: "white"; font.pixelSize: 18; text: "Diese Aktion ist jetzt nicht verfügbar" })"
        << true << "" << "";
    QTest::newRow("the page's own level after the title")
        << "Menu \u203a Level" << R"(Text { x: 8; y: 8; color: "white"; font.pixelSize: 18; text: "Level" })" << false << "" << "";

    // Contrast.
    QTest::newRow("a dim text on the page")
        << "Menu" << R"(Text { x: 8; y: 8; color: "#3a4a5a"; font.pixelSize: 18; text: "Gas price" })" << false
        << "contrast" << "#3a4a5a on #0e161d";
    QTest::newRow("a value on the highlighted row")
        << "Menu" << rows.arg(QStringLiteral("#8fa1b1")) << false << "contrast" << "\"85.0\" #8fa1b1 on #1f6fb2: 1.98 : 1";
    QTest::newRow("a text faded by its opacity")
        << "Menu" << R"(Text { x: 8; y: 8; opacity: 0.3; color: "white"; font.pixelSize: 18; text: "Gas price" })" << false
        << "contrast" << "Gas price";
    QTest::newRow("a text on a half-transparent box")
        << "Menu"
        << R"(Rectangle { x: 0; y: 0; width: 200; height: 40; color: "#80ffffff"
                Text { x: 8; y: 8; color: "white"; font.pixelSize: 18; text: "Gas price" } })"
        << false << "contrast" << "#ffffff on #878b8e: 3.43 : 1";
    QTest::newRow("a needle drawn dark on the page")
        << "Menu" << R"(Item { objectName: "needle"; x: 100; y: 50; width: 50; height: 50
                              property var drawnStrokes: [{ "color": "black" }] })"
        << false << "contrast" << "strokes #000000 on #0e161d: 1.15 : 1 (needle)";
    QTest::newRow("labels painted on a background of their own")
        << "Menu" << R"(Item { objectName: "curve"; x: 100; y: 50; width: 50; height: 50
                              property var drawnStrokes: [{ "color": "#0e161d", "background": "#24323f", "pixelSize": 12 }] })"
        << false << "contrast" << "strokes #0e161d on #24323f";

    // Size.
    QTest::newRow("an 11 px text") << "Menu" << R"(Text { x: 8; y: 8; color: "white"; font.pixelSize: 11; text: "PA660" })"
                                   << false << "size" << "\"PA660\" at 11.0 px";
    QTest::newRow("a text shrunk to fit its box")
        << "Menu"
        << R"(Text { x: 8; y: 8; width: 60; height: 30; color: "white"; font.pixelSize: 18; minimumPixelSize: 4
                     fontSizeMode: Text.HorizontalFit; text: "Außentemperaturregelung" })"
        << false << "size" << "Außentemperaturregelung";
    QTest::newRow("a text scaled down") << "Menu"
                                        << R"(Text { x: 8; y: 8; scale: 0.6; color: "white"; font.pixelSize: 16; text: "Blocking error" })"
                                        << false << "size" << "at 9.6 px";
    QTest::newRow("labels painted small")
        << "Menu" << R"(Item { objectName: "dial"; x: 100; y: 50; width: 50; height: 50
                              property var drawnStrokes: [{ "color": "white", "pixelSize": 10 }] })"
        << false << "size" << "labels at 10.0 px (dial)";

    // Overlap.
    QTest::newRow("two texts on each other")
        << "Menu"
        << R"(Text { x: 8; y: 8; color: "white"; font.pixelSize: 18; text: "Year" }
              Text { x: 8; y: 16; color: "white"; font.pixelSize: 18; text: "2024" })"
        << false << "overlap" << "\"Year\" and \"2024\" overlap";
    QTest::newRow("a row sliced by the box below the list")
        << "Menu"
        << R"(Text { x: 8; y: 100; color: "white"; font.pixelSize: 18; text: "Frost protection" }
              Rectangle { objectName: "descriptionBox"; y: 110; width: 480; height: 30; color: "#16212b" })"
        << false << "overlap" << "\"Frost protection\" cut by descriptionBox";
    QTest::newRow("a row half out of its list's clip")
        << "Menu"
        << R"(Item { objectName: "list"; y: 10; width: 480; height: 50; clip: true
                  Text { y: 40; color: "white"; font.pixelSize: 18; text: "Frost protection" } })"
        << false << "overlap" << "\"Frost protection\" cut by the edge of list";
    QTest::newRow("a row out of its list's clip, one peeking without its text")
        << "Menu"
        << R"(Item { objectName: "list"; y: 10; width: 480; height: 50; clip: true
                  Text { y: 60; color: "white"; font.pixelSize: 18; text: "Frost protection" }
                  Rectangle { y: 45; width: 480; height: 40; color: "#24323f" } })"
        << false << "" << "";
    QTest::newRow("a text wholly under a box drawn over it")
        << "Menu"
        << R"(Text { x: 8; y: 100; color: "white"; font.pixelSize: 18; text: "Frost protection" }
              Rectangle { y: 90; width: 480; height: 50; color: "#24323f" })"
        << false << "" << "";

    // Dead end.
    QTest::newRow("an empty list") << "Menu" << R"(ListView { objectName: "rows"; y: 40; width: 480; height: 160; model: 0 })"
                                   << false << "dead end" << "(rows)";
    QTest::newRow("an empty list that says why")
        << "Menu"
        << R"(ListView { objectName: "rows"; y: 40; width: 480; height: 160; model: 0 }
              Text { y: 100; x: 8; color: "white"; font.pixelSize: 18; text: "Nothing to show" })"
        << false << "" << "";

    // Language.
    QTest::newRow("an English text on a German page")
        << "Menu" << R"(Text { x: 8; y: 8; color: "white"; font.pixelSize: 18; text: "This action is not available now" })"
        << true << "language" << "English \"This action is not available now\"";
    QTest::newRow("the same text on an English page")
        << "Menu" << R"(Text { x: 8; y: 8; color: "white"; font.pixelSize: 18; text: "This action is not available now" })"
        << false << "" << "";
    QTest::newRow("an English label with its number on a German page")
        << "Menu" << R"(Text { x: 8; y: 8; color: "white"; font.pixelSize: 18; text: "CH1" })" << true << "language"
        << "English \"CH1\"";
    QTest::newRow("an English value after its name on a German page")
        << "Menu" << R"(Text { x: 8; y: 8; color: "white"; font.pixelSize: 18; text: "Status: Burning for heating" })"
        << true << "language" << "English \"Status: Burning for heating\"";
    QTest::newRow("a German label with its number")
        << "Men\u00fc" << R"(Text { x: 8; y: 8; color: "white"; font.pixelSize: 18; text: "HZ1" })" << true << "" << "";
    QTest::newRow("a single-word id") << "Menu" << R"(Text { x: 8; y: 8; color: "white"; font.pixelSize: 18; text: "STANDBY" })"
                                      << false << "language" << "raw id STANDBY";

    // Title.
    QTest::newRow("the home page's title over the menu")
        << "Home" << R"(Text { x: 8; y: 8; color: "white"; font.pixelSize: 18; text: "Settings" })" << false << "title"
        << "the status bar shows \"Home\", the page's model \"Menu\"";
}

void TestPageChecks::checks()
{
    QFETCH(QString, title);
    QFETCH(QString, body);
    QFETCH(bool, german);
    QFETCH(QString, check);
    QFETCH(QString, fault);
    // The model's title is the status bar's, but on the row that shows
    // another.
    QQuickItem *root = load(screen(title, body, check == QLatin1String("title") ? QStringLiteral("Menu") : title.section(QStringLiteral(" \u203a "), 0, 0)));
    QVERIFY(root);
    PageCheckOptions options;
    options.german = german;
    const PageReport report = checkPage(root, options);
    QStringList names = pageCheckNames();
    std::sort(names.begin(), names.end());
    QCOMPARE(report.keys(), names);
    for (auto it = report.cbegin(); it != report.cend(); ++it) {
        if (it.key() != check) {
            QVERIFY2(it.value().isEmpty(), qPrintable(it.key() + QStringLiteral(": ") + it.value().join(QLatin1Char('\n'))));
            continue;
        }
        QVERIFY2(std::any_of(it.value().begin(), it.value().end(), [&](const QString &line) { return line.contains(fault); }),
                 qPrintable(it.key() + QStringLiteral(": ") + it.value().join(QLatin1Char('\n'))));
    }
}

void TestPageChecks::settleWaitsForTheFirstRefreshAndTheAnimations()
{
    // A page whose model fills in its value at its first refresh, half a
    // second after the page is shown, and whose value slides in.
    QQuickItem *root = load(screen(QStringLiteral("Menu"), QStringLiteral(R"(
        Text {
            objectName: "value"; y: 8; color: "white"; font.pixelSize: 18
            text: parent.localDataModel.title
            NumberAnimation on x { from: 300; to: 8; duration: 300 }
        })")));
    QVERIFY(root);
    auto *page = root->findChild<QQuickItem *>(QStringLiteral("page"));
    auto *value = root->findChild<QQuickItem *>(QStringLiteral("value"));
    QVERIFY(page && value);
    QObject *model = page->property("localDataModel").value<QObject *>();
    QVERIFY(model);
    QTimer refresh(model);
    refresh.setObjectName(QStringLiteral("updateTimer"));
    refresh.setSingleShot(true);
    QElapsedTimer waited;
    qint64 refreshedAfter = -1;
    connect(&refresh, &QTimer::timeout, model, [&] {
        refreshedAfter = waited.elapsed();
        model->setProperty("title", QStringLiteral("After"));
    });
    waited.start();
    refresh.start(500);
    QVERIFY(settlePage(root));
    QCOMPARE(value->property("text").toString(), QStringLiteral("After"));
    QCOMPARE(value->x(), 8.0);
    // The refresh was brought forward, not waited for.
    QVERIFY2(refreshedAfter >= 0 && refreshedAfter < 400, qPrintable(QString::number(refreshedAfter)));
}

static int TestPageChecksMain(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    TestPageChecks test;
    return QTest::qExec(&test, argc, argv);
}
TAVRINO_TEST_ENTRY(TestPageChecksMain)

#include "tst_pagechecks.moc"
