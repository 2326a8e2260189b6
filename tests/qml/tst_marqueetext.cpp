#include "app/qtquick1applicationviewer.h"
#include "app/vx7application.h"
#include "animationclock.h"
#include "testmain.h"

#include <QFont>
#include <QFontMetricsF>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

const QString longText = QStringLiteral("Status: Burning for heating, the outside temperature low");
const QString shortText = QStringLiteral("On");
const QString ellipsis = QStringLiteral("\u2026");
const int boxWidth = 120;
const int pixelsPerSecond = 40;
// The beat's rests, which wait on a timer while nothing moves: short, and
// longer than a frame, so that a run ends in a rest.
const int restMs = 100;

} // namespace

// MarqueeText: a line that fits stands still and whole; a line wider than
// its box runs while it may (rests at its start, then scrolls through, its
// start following behind a gap, and rests again, on the beat that all lines
// share), and whenever it stands it shows the words that fit and an
// ellipsis. The animations run on a clock of the test's; only the moves run
// it, a whole pixel at a time.
class TestMarqueeText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void standsOrRuns_data();
    void standsOrRuns();
    void standingTextEndsAtAWord_data();
    void standingTextEndsAtAWord();
    void aRunMovesWholePixelsAndRestsAgain();
    void aChangeTakesTheLineBackToItsStart_data();
    void aChangeTakesTheLineBackToItsStart();
    void aLineLaidOutWhileMadeRunsOnce();
    void linesRestAndMoveTogether();

private:
    // A marquee of the text in a box of that width.
    QQuickItem *create(const QString &text, int width = boxWidth);
    QQuickItem *label() const { return m_marquee->findChild<QQuickItem *>(QStringLiteral("marqueeLabel")); }
    QQuickItem *follower() const { return m_marquee->findChild<QQuickItem *>(QStringLiteral("marqueeFollower")); }
    QString shown() const { return label()->property("text").toString(); }
    bool is(const char *property) const { return m_marquee->property(property).toBool(); }
    int integer(const char *property) const { return m_marquee->property(property).toInt(); }
    qreal textWidth(const QString &text) const
    {
        return QFontMetricsF(label()->property("font").value<QFont>()).horizontalAdvance(text);
    }

    std::unique_ptr<AnimationClock> m_clock;
    std::unique_ptr<QQuickItem> m_marquee;
    // The beat all lines share (the singleton MarqueeClock).
    std::unique_ptr<QObject> m_beatHolder;
    QObject *m_beat = nullptr;
};

void TestMarqueeText::initTestCase()
{
    VX7Application::registerQmlTypes();
    QQmlComponent component(QtQuick1ApplicationViewer::instance()->engine());
    component.setData("import QtQuick 2.12\nimport \"Modules\"\nQtObject { readonly property QtObject beat: MarqueeClock }\n",
                      QUrl(QStringLiteral("qrc:/qml/TestMarqueeClock.qml")));
    m_beatHolder.reset(component.create());
    QVERIFY2(m_beatHolder, qPrintable(component.errorString()));
    m_beat = m_beatHolder->property("beat").value<QObject *>();
    QVERIFY(m_beat);
}

void TestMarqueeText::init()
{
    m_clock = std::make_unique<AnimationClock>();
    m_beat->setProperty("restMs", restMs);
    m_beat->setProperty("pixelsPerSecond", pixelsPerSecond);
}

void TestMarqueeText::cleanup()
{
    m_marquee.reset();
    m_clock.reset();
}

QQuickItem *TestMarqueeText::create(const QString &text, int width)
{
    const QByteArray qml = "import QtQuick 2.12\nimport \"Modules\"\nMarqueeText {\n"
                           "    width: " + QByteArray::number(width) + "\n"
                           "    text: \"" + text.toUtf8() + "\"\n}\n";
    QQmlComponent component(QtQuick1ApplicationViewer::instance()->engine());
    component.setData(qml, QUrl(QStringLiteral("qrc:/qml/TestMarquee.qml")));
    m_marquee.reset(qobject_cast<QQuickItem *>(component.create()));
    if (!m_marquee)
        qWarning("%s", qPrintable(component.errorString()));
    return m_marquee.get();
}

void TestMarqueeText::standsOrRuns_data()
{
    // What keeps the line from running, set after it is made.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("runs");
    QTest::newRow("fits") << shortText << QByteArray() << QVariant() << false;
    QTest::newRow("too wide") << longText << QByteArray() << QVariant() << true;
    QTest::newRow("too wide, not active") << longText << QByteArray("active") << QVariant(false) << false;
    QTest::newRow("too wide, paused") << longText << QByteArray("paused") << QVariant(true) << false;
    QTest::newRow("too wide, hidden") << longText << QByteArray("visible") << QVariant(false) << false;
    QTest::newRow("too wide, then wide enough") << longText << QByteArray("width") << QVariant(2000) << false;
}

// Standing, a line shows whole when it fits and with an ellipsis when not;
// nothing moves, whether the line runs (it rests at its start first) or not.
void TestMarqueeText::standsOrRuns()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    QFETCH(bool, runs);
    QVERIFY(create(text));
    if (!property.isEmpty())
        QVERIFY(m_marquee->setProperty(property, value));
    const bool fits = integer("overflow") == 0;

    QCOMPARE(is("scrolling"), runs);
    QVERIFY(!is("moving"));
    QVERIFY(!m_clock->running());
    QCOMPARE(label()->x(), 0.0);
    QCOMPARE(shown().endsWith(ellipsis), !fits);
    QCOMPARE(shown() == text, fits);
    QVERIFY(label()->property("implicitWidth").toReal() <= m_marquee->width());
    if (runs)
        return;
    // A line that does not run never moves, however long the clock goes.
    m_clock->advance(10000);
    QVERIFY(!is("scrolling"));
    QCOMPARE(label()->x(), 0.0);
}

void TestMarqueeText::standingTextEndsAtAWord_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::newRow("words") << longText << boxWidth;
    QTest::newRow("narrow") << longText << 90;
    QTest::newRow("first word too long") << longText << 60;
    QTest::newRow("after a comma") << QStringLiteral("Alles in Ordnung, keine Wartung") << 150;
    QTest::newRow("one long word") << QStringLiteral("Installateurzugangsberechtigung") << boxWidth;
}

// The words that fit with the ellipsis, and not one more; a first word that
// alone is too long is cut after its last letter that fits.
void TestMarqueeText::standingTextEndsAtAWord()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QVERIFY(create(text, width));
    const QString standing = shown();
    QVERIFY2(standing.endsWith(ellipsis), qPrintable(standing));
    QVERIFY2(std::ceil(textWidth(standing)) <= width, qPrintable(standing));
    const QString kept = standing.chopped(1);
    QVERIFY(text.startsWith(kept));
    QVERIFY2(kept.back().isLetterOrNumber(), qPrintable(standing));
    QString firstWord = text.section(QLatin1Char(' '), 0, 0);
    while (!firstWord.back().isLetterOrNumber())
        firstWord.chop(1);
    if (kept.size() < firstWord.size()) {
        // Not even the first word fits: as many of its letters as fit.
        QVERIFY(kept.size() > 0);
        QVERIFY2(std::ceil(textWidth(text.left(kept.size() + 1) + ellipsis)) > width, qPrintable(standing));
        return;
    }
    // It ends at a word's end, punctuation left out ...
    QVERIFY2(!text.at(kept.size()).isLetterOrNumber(), qPrintable(standing));
    // ... and the next word would not fit.
    const int nextBlank = text.indexOf(QLatin1Char(' '), kept.size());
    QVERIFY(nextBlank > 0);
    const int following = text.indexOf(QLatin1Char(' '), nextBlank + 1);
    const QString more = text.left(following < 0 ? text.size() : following);
    QVERIFY2(std::ceil(textWidth(more + ellipsis)) > width, qPrintable(more));
}

// Resting at its start the line draws no frame; then it moves a whole pixel
// at a time at its speed, the follower a gap behind, until the follower
// stands where the line began; then it rests again, standing with its
// ellipsis, and runs again.
void TestMarqueeText::aRunMovesWholePixelsAndRestsAgain()
{
    QVERIFY(create(longText));
    const int distance = integer("runDistance");
    QVERIFY(distance > integer("lineWidth"));
    const QString standing = shown();
    QVERIFY(standing.endsWith(ellipsis));
    QVERIFY(!m_clock->running());
    QTRY_VERIFY(is("moving"));
    QVERIFY(m_clock->running());
    QCOMPARE(shown(), longText);
    QVERIFY(follower()->isVisible());

    // The rest ended on the wall clock, which may have moved it a little.
    const qreal start = label()->x();
    const int runMs = 1000 * (distance + start) / pixelsPerSecond;
    int elapsed = 0;
    qreal last = start;
    int frames = 0;
    while (is("moving")) {
        m_clock->advance(AnimationClock::frameMs);
        elapsed += AnimationClock::frameMs;
        QVERIFY(elapsed <= runMs + AnimationClock::frameMs);
        const qreal x = label()->x();
        if (!is("moving"))
            break;
        QCOMPARE(x, std::round(x));
        QVERIFY(x <= last);
        QCOMPARE(follower()->x(), x + distance);
        frames += x != last ? 1 : 0;
        last = x;
        // Its speed, to a pixel.
        QVERIFY(std::abs(start - x - elapsed * pixelsPerSecond / 1000.0) <= 1.0);
    }
    QVERIFY(frames <= distance);
    QVERIFY(elapsed >= runMs - AnimationClock::frameMs);
    QCOMPARE(label()->x(), 0.0);
    QCOMPARE(shown(), standing);
    QVERIFY(!follower()->isVisible());
    QVERIFY(is("scrolling"));
    QVERIFY(!m_clock->running());
    QTRY_VERIFY(is("moving"));
}

void TestMarqueeText::aChangeTakesTheLineBackToItsStart_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("runs");
    QTest::newRow("new text") << QByteArray("text") << QVariant(longText + QStringLiteral(" outside")) << true;
    QTest::newRow("narrower") << QByteArray("width") << QVariant(boxWidth / 2) << true;
    QTest::newRow("no longer active") << QByteArray("active") << QVariant(false) << false;
}

// Changed while it moves, the line is back at its start at once and stands
// there with its ellipsis: resting before it runs again, or for good.
void TestMarqueeText::aChangeTakesTheLineBackToItsStart()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    QFETCH(bool, runs);
    QVERIFY(create(longText));
    QTRY_VERIFY(is("moving"));
    m_clock->advance(500);
    QVERIFY(label()->x() < 0);

    // A long rest from now on, which this test does not wait for.
    m_beat->setProperty("restMs", 60000);
    QVERIFY(m_marquee->setProperty(property, value));
    QVERIFY(!is("moving"));
    QCOMPARE(label()->x(), 0.0);
    QVERIFY(shown().endsWith(ellipsis));
    QCOMPARE(is("scrolling"), runs);
    // Qt stops the clock once it has taken the change in.
    QTRY_VERIFY(!m_clock->running());
    m_clock->advance(1000);
    QCOMPARE(label()->x(), 0.0);
}

// A line whose box is laid out while the page is made (it may run, then
// not, then again before the page is done) runs once, and stops whole: no
// run of an earlier layout goes on beside it.
void TestMarqueeText::aLineLaidOutWhileMadeRunsOnce()
{
    // The text comes in while the box is still 0 wide, the width once the
    // page is laid out.
    const QByteArray qml = "import QtQuick 2.12\nimport \"Modules\"\nItem {\n"
                           "    width: " + QByteArray::number(boxWidth) + "\n"
                           "    property string value: \"" + longText.toUtf8() + "\"\n"
                           "    property alias line: line\n"
                           "    MarqueeText {\n        id: line\n"
                           "        anchors.left: parent.left\n        anchors.right: parent.right\n"
                           "        text: parent.value\n    }\n}\n";
    QQmlComponent component(QtQuick1ApplicationViewer::instance()->engine());
    component.setData(qml, QUrl(QStringLiteral("qrc:/qml/TestMarqueePage.qml")));
    std::unique_ptr<QObject> page(component.create());
    QVERIFY2(page, qPrintable(component.errorString()));
    auto *line = page->property("line").value<QQuickItem *>();
    QVERIFY(line->property("scrolling").toBool());
    QTRY_VERIFY(m_clock->running());
    m_clock->advance(500);
    auto *shownLabel = line->findChild<QQuickItem *>(QStringLiteral("marqueeLabel"));
    QVERIFY(shownLabel->x() < 0);

    line->setProperty("active", false);
    m_clock->advance(2000);
    QCOMPARE(shownLabel->x(), 0.0);
    QVERIFY(!line->property("moving").toBool());
}

// Lines of different lengths rest together and move together: the shorter
// one, once round, stands at its start until the longer one is round too;
// then both rest, and run again together. A line that comes to run while
// the others move waits for the next run.
void TestMarqueeText::linesRestAndMoveTogether()
{
    const QByteArray qml = "import QtQuick 2.12\nimport \"Modules\"\nColumn {\n"
                           "    property alias shorter: shorter\n    property alias longer: longer\n"
                           "    property alias later: later\n"
                           "    MarqueeText { id: shorter; width: 100; text: \"Status: Burning for heating\" }\n"
                           "    MarqueeText { id: longer; width: 100; text: \"" + longText.toUtf8() + "\" }\n"
                           "    MarqueeText { id: later; width: 100; active: false; text: \"" + longText.toUtf8() + "\" }\n"
                           "}\n";
    QQmlComponent component(QtQuick1ApplicationViewer::instance()->engine());
    component.setData(qml, QUrl(QStringLiteral("qrc:/qml/TestMarqueeLines.qml")));
    std::unique_ptr<QObject> page(component.create());
    QVERIFY2(page, qPrintable(component.errorString()));
    auto *shorter = page->property("shorter").value<QQuickItem *>();
    auto *longer = page->property("longer").value<QQuickItem *>();
    auto *later = page->property("later").value<QQuickItem *>();
    const auto moving = [](QQuickItem *line) { return line->property("moving").toBool(); };
    const int shortRun = shorter->property("runDistance").toInt();
    const int longRun = longer->property("runDistance").toInt();
    QVERIFY(shortRun < longRun);

    QTRY_VERIFY(moving(shorter));
    QVERIFY(moving(longer));
    later->setProperty("active", true);
    QVERIFY(later->property("scrolling").toBool());
    QVERIFY(!moving(later));
    // Whole frames until the shorter line is round: the longer one moves on.
    int elapsed = 0;
    while (moving(shorter)) {
        m_clock->advance(AnimationClock::frameMs);
        elapsed += AnimationClock::frameMs;
        QVERIFY(elapsed < 1000 * shortRun / pixelsPerSecond + 2 * AnimationClock::frameMs);
    }
    QVERIFY(moving(longer));
    QCOMPARE(shorter->findChild<QQuickItem *>(QStringLiteral("marqueeLabel"))->x(), 0.0);
    while (moving(longer)) {
        m_clock->advance(AnimationClock::frameMs);
        elapsed += AnimationClock::frameMs;
        QVERIFY(elapsed < 1000 * longRun / pixelsPerSecond + 2 * AnimationClock::frameMs);
    }
    QVERIFY(!m_clock->running());
    QVERIFY(!moving(later));
    // The next run: all three.
    QTRY_VERIFY(moving(later));
    QVERIFY(moving(shorter));
    QVERIFY(moving(longer));
}

TAVRINO_TEST_MAIN(TestMarqueeText)
#include "tst_marqueetext.moc"
