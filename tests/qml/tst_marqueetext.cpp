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
const int restMs = 1500;
const int pixelsPerSecond = 40;

} // namespace

// MarqueeText: a line that fits stands still and whole; a line wider than
// its box runs while it may (rests at its start, then scrolls through, its
// start following behind a gap, and rests again, on the beat that all lines
// share), and whenever it stands it shows the words that fit and an
// ellipsis. Time is the test's animation clock.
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
    void aRunMovesInWholeStepsAndRestsAgain();
    void aChangeTakesTheLineBackToItsStart_data();
    void aChangeTakesTheLineBackToItsStart();
    void aLineLaidOutWhileMadeRunsOnce();
    void linesRestAndMoveTogether();

private:
    // A marquee of the text in a box of that width.
    QQuickItem *create(const QString &text, int width = boxWidth);
    // The items of a QML text made here, kept until the test ends.
    QObject *make(const QByteArray &qml);
    static QQuickItem *label(QQuickItem *line) { return line->findChild<QQuickItem *>(QStringLiteral("marqueeLabel")); }
    QQuickItem *label() const { return label(m_marquee); }
    QQuickItem *follower() const { return m_marquee->findChild<QQuickItem *>(QStringLiteral("marqueeFollower")); }
    QString shown() const { return label()->property("text").toString(); }
    bool is(const char *property) const { return m_marquee->property(property).toBool(); }
    int integer(const char *property) const { return m_marquee->property(property).toInt(); }
    qreal textWidth(const QString &text) const
    {
        return QFontMetricsF(label()->property("font").value<QFont>()).horizontalAdvance(text);
    }
    int stepPixels() const { return m_beat->property("stepPixels").toInt(); }
    int stepMs() const { return 1000 * stepPixels() / pixelsPerSecond; }

    std::unique_ptr<AnimationClock> m_clock;
    std::unique_ptr<QObject> m_made;
    QQuickItem *m_marquee = nullptr;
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
    QCOMPARE(m_beat->property("restMs").toInt(), restMs);
    QCOMPARE(m_beat->property("pixelsPerSecond").toInt(), pixelsPerSecond);
    QVERIFY(stepPixels() >= 1);
}

void TestMarqueeText::init()
{
    m_clock = std::make_unique<AnimationClock>();
}

void TestMarqueeText::cleanup()
{
    m_made.reset();
    m_marquee = nullptr;
    m_clock.reset();
    QCOMPARE(m_beat->property("lines").toInt(), 0);
}

QObject *TestMarqueeText::make(const QByteArray &qml)
{
    QQmlComponent component(QtQuick1ApplicationViewer::instance()->engine());
    component.setData("import QtQuick 2.12\nimport \"Modules\"\n" + qml, QUrl(QStringLiteral("qrc:/qml/TestMarquee.qml")));
    m_made.reset(component.create());
    if (!m_made)
        qWarning("%s", qPrintable(component.errorString()));
    return m_made.get();
}

QQuickItem *TestMarqueeText::create(const QString &text, int width)
{
    m_marquee = qobject_cast<QQuickItem *>(make("MarqueeText {\n    width: " + QByteArray::number(width)
                                                + "\n    text: \"" + text.toUtf8() + "\"\n}\n"));
    return m_marquee;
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

// Standing, a line shows whole when it fits and with an ellipsis when not:
// one that runs rests so at first, one that does not run never moves.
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
    m_clock->advance(restMs - AnimationClock::frameMs);
    QVERIFY(!is("moving"));
    QCOMPARE(label()->x(), 0.0);
    QCOMPARE(shown().endsWith(ellipsis), !fits);
    QCOMPARE(shown() == text, fits);
    QVERIFY(label()->property("implicitWidth").toReal() <= m_marquee->width());
    m_clock->advance(10000);
    QCOMPARE(is("scrolling"), runs);
    if (!runs)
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

// The line rests at its start for the rest; then it moves in whole steps at
// its speed, showing all of itself, the follower a gap behind, until the
// follower stands where the line began; then it stands with its ellipsis
// again for the rest, and runs again.
void TestMarqueeText::aRunMovesInWholeStepsAndRestsAgain()
{
    QVERIFY(create(longText));
    const int distance = integer("runDistance");
    QVERIFY(distance > integer("lineWidth"));
    const QString standing = shown();
    QVERIFY(standing.endsWith(ellipsis));
    for (int round = 0; round < 2; ++round) {
        m_clock->advance(restMs - AnimationClock::frameMs);
        QVERIFY(!is("moving"));
        QCOMPARE(label()->x(), 0.0);
        QCOMPARE(shown(), standing);
        // It moves at once when the rest is over (within a frame).
        for (int frame = 0; frame < 3 && !is("moving"); ++frame)
            m_clock->advance(AnimationClock::frameMs);
        QVERIFY(is("moving"));
        int elapsed = 0;
        QCOMPARE(shown(), longText);
        QVERIFY(follower()->isVisible());
        qreal last = label()->x();
        QCOMPARE(last, qreal(-stepPixels()));
        int steps = 1;
        while (is("moving")) {
            m_clock->advance(AnimationClock::frameMs);
            elapsed += AnimationClock::frameMs;
            if (!is("moving"))
                break;
            const qreal x = label()->x();
            QCOMPARE(follower()->x(), x + distance);
            QVERIFY(x == last || x == last - stepPixels());
            steps += x != last ? 1 : 0;
            last = x;
            // Its speed, to a step (and a frame).
            QVERIFY(std::abs(-x - stepPixels() - elapsed * pixelsPerSecond / 1000.0) <= stepPixels() + 1);
        }
        // A step drawn for each whole step of the way, and no more.
        QCOMPARE(steps, (distance + stepPixels() - 1) / stepPixels() - 1);
        QVERIFY(std::abs(elapsed + stepMs() - 1000 * distance / pixelsPerSecond) <= stepMs() + AnimationClock::frameMs);
        QCOMPARE(label()->x(), 0.0);
        QCOMPARE(shown(), standing);
        QVERIFY(!follower()->isVisible());
        QVERIFY(is("scrolling"));
    }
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
    m_clock->advance(restMs + 500);
    QVERIFY(is("moving"));
    QVERIFY(label()->x() < 0);

    QVERIFY(m_marquee->setProperty(property, value));
    QVERIFY(!is("moving"));
    QCOMPARE(label()->x(), 0.0);
    QVERIFY(shown().endsWith(ellipsis));
    QCOMPARE(is("scrolling"), runs);
    m_clock->advance(restMs - AnimationClock::frameMs);
    QCOMPARE(label()->x(), 0.0);
    m_clock->advance(3 * AnimationClock::frameMs);
    QCOMPARE(is("moving"), runs);
}

// A line whose box is laid out while its page is made (it may run, then not,
// then again before the page is done) runs on the beat, and stops whole.
void TestMarqueeText::aLineLaidOutWhileMadeRunsOnce()
{
    // The text comes in while the box is still 0 wide, the width once the
    // page is laid out.
    QObject *page = make("Item {\n    width: " + QByteArray::number(boxWidth) + "\n"
                         "    property string value: \"" + longText.toUtf8() + "\"\n"
                         "    property alias line: line\n"
                         "    MarqueeText {\n        id: line\n"
                         "        anchors.left: parent.left\n        anchors.right: parent.right\n"
                         "        text: parent.value\n    }\n}\n");
    QVERIFY(page);
    auto *line = page->property("line").value<QQuickItem *>();
    QVERIFY(line->property("scrolling").toBool());
    QCOMPARE(m_beat->property("lines").toInt(), 1);
    m_clock->advance(restMs + 500);
    QVERIFY(label(line)->x() < 0);

    line->setProperty("active", false);
    m_clock->advance(10000);
    QCOMPARE(label(line)->x(), 0.0);
    QVERIFY(!line->property("moving").toBool());
    QCOMPARE(m_beat->property("lines").toInt(), 0);
}

// Lines of different lengths rest together and move together: the shorter
// one, once round, stands at its start until the longer one is round too;
// then both rest, and run again together. A line that comes to run while
// the others move waits for the next run.
void TestMarqueeText::linesRestAndMoveTogether()
{
    QObject *page = make("Column {\n"
                         "    property alias shorter: shorter\n    property alias longer: longer\n"
                         "    property alias later: later\n"
                         "    MarqueeText { id: shorter; width: 100; text: \"Status: Burning for heating\" }\n"
                         "    MarqueeText { id: longer; width: 100; text: \"" + longText.toUtf8() + "\" }\n"
                         "    MarqueeText { id: later; width: 100; active: false; text: \"" + longText.toUtf8() + "\" }\n"
                         "}\n");
    QVERIFY(page);
    auto *shorter = page->property("shorter").value<QQuickItem *>();
    auto *longer = page->property("longer").value<QQuickItem *>();
    auto *later = page->property("later").value<QQuickItem *>();
    const auto moving = [](QQuickItem *line) { return line->property("moving").toBool(); };
    const int shortRunMs = 1000 * shorter->property("runDistance").toInt() / pixelsPerSecond;
    const int longRunMs = 1000 * longer->property("runDistance").toInt() / pixelsPerSecond;
    QVERIFY(shortRunMs + 2 * stepMs() < longRunMs);

    m_clock->advance(restMs + 3 * AnimationClock::frameMs);
    QVERIFY(moving(shorter));
    QVERIFY(moving(longer));
    later->setProperty("active", true);
    QVERIFY(later->property("scrolling").toBool());
    m_clock->advance(shortRunMs);
    QVERIFY(!moving(shorter));
    QCOMPARE(label(shorter)->x(), 0.0);
    QVERIFY(moving(longer));
    QVERIFY(!moving(later));
    m_clock->advance(longRunMs - shortRunMs);
    QVERIFY(!moving(longer));
    QVERIFY(!moving(later));
    // The next run: all three.
    m_clock->advance(restMs + 3 * AnimationClock::frameMs);
    QVERIFY(moving(shorter));
    QVERIFY(moving(longer));
    QVERIFY(moving(later));
}

TAVRINO_TEST_MAIN(TestMarqueeText)
#include "tst_marqueetext.moc"
