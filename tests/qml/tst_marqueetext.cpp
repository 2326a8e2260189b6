#include "app/qtquick1applicationviewer.h"
#include "app/vx7application.h"
#include "testmain.h"

#include <QFont>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtTest>

#include <memory>

namespace {

const QString longText = QStringLiteral("Status: Burning for heating, the outside temperature low");
const QString otherLongText = QStringLiteral("Status: Waiting for the pump to run on after hot water");
const QString shortText = QStringLiteral("On");
const int boxWidth = 60;
const int waitMs = 5000;

// The moves of the label: how often it came back to its start after having
// stood at its end, and the furthest it went.
struct Moves
{
    int returns = 0;
    qreal furthest = 0;
    bool atEnd = false;
};

} // namespace

// MarqueeText: a line wider than its box scrolls through a set number of
// to-and-fro passes and then rests at its start, until its text, size or
// activation changes; a line that fits never moves. Rests and moves take a
// few milliseconds here.
class TestMarqueeText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void passes_data();
    void passes();
    void startsAgain_data();
    void startsAgain();
    void scrollsForEverWhenAsked();

private:
    // A marquee in a box of boxWidth with the given passes, its label's moves
    // counted from then on.
    QQuickItem *create(const QString &text, int passes);
    QQuickItem *label() const { return m_marquee->findChild<QQuickItem *>(QStringLiteral("marqueeLabel")); }
    bool scrolling() const { return m_marquee->property("scrolling").toBool(); }
    int overflow() const { return m_marquee->property("overflow").toInt(); }
    bool restsAtStart() const { return !scrolling() && label()->x() == 0; }

    std::unique_ptr<QQuickItem> m_marquee;
    Moves m_moves;
};

void TestMarqueeText::initTestCase()
{
    VX7Application::registerQmlTypes();
}

void TestMarqueeText::cleanup()
{
    m_marquee.reset();
}

QQuickItem *TestMarqueeText::create(const QString &text, int passes)
{
    const QByteArray qml = "import QtQuick 2.12\nimport \"Modules\"\nMarqueeText {\n"
                           "    width: " + QByteArray::number(boxWidth) + "\n"
                           "    restMs: 5\n    pixelsPerSecond: 4000\n"
                           "    passes: " + QByteArray::number(passes) + "\n"
                           "    text: \"" + text.toUtf8() + "\"\n}\n";
    QQmlComponent component(QtQuick1ApplicationViewer::instance()->engine());
    component.setData(qml, QUrl(QStringLiteral("qrc:/qml/TestMarquee.qml")));
    m_marquee.reset(qobject_cast<QQuickItem *>(component.create()));
    if (!m_marquee) {
        qWarning("%s", qPrintable(component.errorString()));
        return nullptr;
    }
    m_moves = Moves();
    QQuickItem *moving = label();
    connect(moving, &QQuickItem::xChanged, m_marquee.get(), [this, moving] {
        const qreal x = moving->x();
        m_moves.furthest = qMin(m_moves.furthest, x);
        if (x <= -overflow() && overflow() > 0)
            m_moves.atEnd = true;
        if (x == 0 && m_moves.atEnd) {
            m_moves.atEnd = false;
            ++m_moves.returns;
        }
    });
    return m_marquee.get();
}

void TestMarqueeText::passes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("passes");
    QTest::addColumn<int>("returns");
    QTest::newRow("fits: never moves") << shortText << 1 << 0;
    QTest::newRow("too wide: one pass") << longText << 1 << 1;
    QTest::newRow("too wide: three passes") << longText << 3 << 3;
}

void TestMarqueeText::passes()
{
    QFETCH(QString, text);
    QFETCH(int, passes);
    QFETCH(int, returns);
    QVERIFY(create(text, passes));
    QCOMPARE(scrolling(), returns > 0);
    QTRY_VERIFY_WITH_TIMEOUT(restsAtStart(), waitMs);
    QCOMPARE(m_moves.returns, returns);
    // Each pass shows the line's end.
    QCOMPARE(m_moves.furthest, returns > 0 ? qreal(-overflow()) : qreal(0));
}

void TestMarqueeText::startsAgain_data()
{
    // A change, and the property the line starts without (none: it starts
    // shown and active, and rests after its pass before the change).
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("before");
    QTest::addColumn<QVariant>("after");
    QTest::newRow("new text") << QByteArray("text") << QVariant(longText) << QVariant(otherLongText);
    QTest::newRow("narrower") << QByteArray("width") << QVariant(boxWidth) << QVariant(boxWidth / 2);
    QTest::newRow("becomes active") << QByteArray("active") << QVariant(false) << QVariant(true);
    QTest::newRow("no longer paused") << QByteArray("paused") << QVariant(true) << QVariant(false);
    QTest::newRow("shown") << QByteArray("visible") << QVariant(false) << QVariant(true);
}

void TestMarqueeText::startsAgain()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, before);
    QFETCH(QVariant, after);
    QVERIFY(create(longText, 1));
    QVERIFY(m_marquee->setProperty(property, before));
    // Kept from scrolling, it stands at its start; else it ends its pass.
    QTRY_VERIFY_WITH_TIMEOUT(restsAtStart(), waitMs);
    const int returns = m_moves.returns;
    m_moves.furthest = 0;

    QVERIFY(m_marquee->setProperty(property, after));
    QVERIFY(scrolling());
    QTRY_VERIFY_WITH_TIMEOUT(restsAtStart(), waitMs);
    QCOMPARE(m_moves.returns, returns + 1);
    QCOMPARE(m_moves.furthest, qreal(-overflow()));
}

void TestMarqueeText::scrollsForEverWhenAsked()
{
    QVERIFY(create(longText, 0));
    QTRY_VERIFY_WITH_TIMEOUT(m_moves.returns >= 3, waitMs);
    QVERIFY(scrolling());
    // Stopped halfway, it is back at its start at once.
    QTRY_VERIFY_WITH_TIMEOUT(label()->x() < 0, waitMs);
    m_marquee->setProperty("active", false);
    QVERIFY(restsAtStart());
}

TAVRINO_TEST_MAIN(TestMarqueeText)
#include "tst_marqueetext.moc"
