// Texts of dictionary entries, held in the dictionary's arena or on their own,
// and the arena-backed maps of the dictionary.

#include "dictionary/objectdictionary.h"
#include "dictionary/obdtext.h"
#include "testmain.h"

#include <QtTest>

#include <algorithm>
#include <cstring>

// Checks that ObdText reads back, hashes, compares and orders exactly like the QString it was made
// from, whether the arena holds it (text, sharedText) or it holds its own copy. It also checks
// that copies and assignments between the two kinds keep their values, and that sharedText keeps a
// single record for equal texts. ObdArena must serve allocations larger than its biggest block,
// honour alignment and stop owning its memory after clear. ObjectDictionary's dataPoints map must
// iterate in key order, and replacing or clearing entries must destroy arena-made and heap-made
// entries alike. Each slot builds its own arena or dictionary, so no state passes from one slot to
// the next.
class TestObdText : public QObject
{
    Q_OBJECT

private slots:
    void readsBackAsQString_data();
    void readsBackAsQString();
    void ordersAndComparesLikeQString();
    void copiesAndAssignments();
    void sharedTextsAreKeptOnce();
    void arenaGrowsAndGivesBack();
    void entryMapKeepsKeyOrder();
    void entriesOfTheArenaAndOfTheHeapAreDestroyed();
};

// The rows separate a null text from an empty one, since isNull must tell them apart. They also
// cover characters that fit in one byte, characters above 0xFF (one of them in first place), a
// surrogate pair and a 5000-character text.
void TestObdText::readsBackAsQString_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("null") << QString();
    QTest::newRow("empty") << QString("");
    QTest::newRow("ascii") << QStringLiteral("DP_00001_U8");
    QTest::newRow("latin-1") << QStringLiteral("Vorlauftemperatur °C für Zone ÿ");
    QTest::newRow("wide") << QStringLiteral("Température ≥ 5 €");
    QTest::newRow("wide first") << QStringLiteral("€uro");
    QTest::newRow("surrogates") << QString::fromUtf8("flame \xF0\x9F\x94\xA5");
    QTest::newRow("long") << QString(5000, QChar(u'x'));
}

void TestObdText::readsBackAsQString()
{
    QFETCH(QString, text);
    ObdArena arena;
    const ObdText fromArena = arena.text(text);
    const ObdText shared = arena.sharedText(text);
    const ObdText own(text);
    // All three ways of holding a text must agree with QString on every property. That includes
    // hash against ObdText::hashOf, and == with the QString on either side.
    for (const ObdText *t : {&fromArena, &shared, &own}) {
        QCOMPARE(t->toString(), text);
        QCOMPARE(t->toString().isNull(), text.isNull());
        QCOMPARE(t->isNull(), text.isNull());
        QCOMPARE(t->isEmpty(), text.isEmpty());
        QCOMPARE(t->size(), text.size());
        QCOMPARE(t->hash(), ObdText::hashOf(text));
        QVERIFY(*t == text);
        QVERIFY(text == *t);
        QVERIFY(!(*t != text));
    }
    // Equality must also hold across kinds: arena against own, own against shared.
    QVERIFY(fromArena == own);
    QVERIFY(own == shared);
}

void TestObdText::ordersAndComparesLikeQString()
{
    // Latin-1 above 0x7F, wide characters, prefixes and equal texts: the order
    // must be QString's whichever way each side is held.
    const QStringList texts {QString(), "", "a", "A", "ab", "abc", "ab\u00E9", "ab\u00FF", "ab\u0100", "ab\u20AC",
                             "\u00E9", "\u20AC", "\u20ACa", "zz", "ABC", "ab"};
    ObdArena arena;
    // The loop fills held with two entries per text, the arena one at 2k and the own one at 2k+1.
    // For example, held[5] is the own copy of texts[2], "a".
    QVector<ObdText> held;
    for (const QString &text : texts) {
        held.append(arena.text(text));
        held.append(ObdText(text));
    }
    for (int i = 0; i < held.size(); ++i) {
        for (int j = 0; j < held.size(); ++j) {
            // Halving i maps an entry of held back to its source text. Every pairing of arena and
            // own texts is therefore compared, including a text with itself.
            const QString a = texts.at(i / 2);
            const QString b = texts.at(j / 2);
            // compare only promises a sign, so both the expected value and the result are reduced
            // to -1, 0 or 1 before they are compared.
            const int expected = a < b ? -1 : (b < a ? 1 : 0);
            const int order = held[i].compare(held[j]);
            QVERIFY2((order < 0 ? -1 : order > 0 ? 1 : 0) == expected, qPrintable(a + " / " + b));
            // Comparing against a QStringView of the other text must give the same sign as
            // comparing two ObdTexts.
            const int againstView = held[i].compare(QStringView(b));
            QVERIFY2((againstView < 0 ? -1 : againstView > 0 ? 1 : 0) == expected, qPrintable(a + " / " + b));
            QCOMPARE(held[i] == held[j], a == b);
            QCOMPARE(held[i] < held[j], a < b);
        }
    }
    // Comparison with a plain C string literal and with QLatin1String must also match by content.
    QVERIFY(arena.text(QStringLiteral("Class")) == "Class");
    QVERIFY(arena.text(QStringLiteral("Class")) == QLatin1String("Class"));
    QVERIFY(arena.text(QStringLiteral("Klasse")) != "Class");
}

void TestObdText::copiesAndAssignments()
{
    ObdArena arena;
    ObdText a = arena.text(QStringLiteral("from the file"));
    ObdText b(QStringLiteral("of its own"));
    ObdText copyOfA(a);
    ObdText copyOfB(b);
    QCOMPARE(copyOfA.toString(), QStringLiteral("from the file"));
    QCOMPARE(copyOfB.toString(), QStringLiteral("of its own"));

    b = a; // an own text replaced by one of the arena
    QCOMPARE(b.toString(), QStringLiteral("from the file"));
    a = QStringLiteral("translated"); // and the other way round
    QCOMPARE(a.toString(), QStringLiteral("translated"));
    // Reassigning a and b after the copies were made leaves the copies with their old texts.
    QCOMPARE(copyOfA.toString(), QStringLiteral("from the file"));
    QCOMPARE(copyOfB.toString(), QStringLiteral("of its own"));

    ObdText moved(std::move(copyOfB));
    QCOMPARE(moved.toString(), QStringLiteral("of its own"));
    a = a; // self-assignment keeps the text
    QCOMPARE(a.toString(), QStringLiteral("translated"));
    // clear leaves a null text, and assigning a null QString gives the same.
    a.clear();
    QVERIFY(a.isNull());
    a = QString();
    QVERIFY(a.isNull());

    // A QString taken from a text outlives the arena.
    QString kept;
    {
        ObdArena shortLived;
        kept = shortLived.text(QStringLiteral("kept after the arena"));
    }
    QCOMPARE(kept, QStringLiteral("kept after the arena"));
}

void TestObdText::sharedTextsAreKeptOnce()
{
    ObdArena arena;
    const ObdText first = arena.sharedText(QStringLiteral("Parameter"));
    // Many distinct texts between, so that the table grows meanwhile.
    for (int i = 0; i < 500; ++i)
        arena.sharedText(QString::number(i));
    const ObdText again = arena.sharedText(QStringLiteral("Parameter"));
    QVERIFY(first == again);
    // One record for both: the two texts are the same pointer.
    uintptr_t firstBits = 0;
    uintptr_t againBits = 0;
    std::memcpy(&firstBits, &first, sizeof firstBits);
    std::memcpy(&againBits, &again, sizeof againBits);
    QCOMPARE(firstBits, againBits);
    // Shared texts are told apart case-sensitively.
    QVERIFY(arena.sharedText(QStringLiteral("parameter")) != first);
    // A null QString gives a null shared text, while an empty one gives a non-null text.
    QVERIFY(arena.sharedText(QString()).isNull());
    QVERIFY(!arena.sharedText(QString("")).isNull());
}

void TestObdText::arenaGrowsAndGivesBack()
{
    ObdArena arena;
    QVector<ObdText> texts;
    // Well past the first blocks and past one block of the largest size.
    for (int i = 0; i < 40000; ++i)
        texts.append(arena.text(QStringLiteral("entry number %1 with a longer description").arg(i)));
    QCOMPARE(texts.first().toString(), QStringLiteral("entry number 0 with a longer description"));
    QCOMPARE(texts.last().toString(), QStringLiteral("entry number 39999 with a longer description"));
    // 3 << 20 is 3 MiB. The last byte of that block must count as owned too, and a stack variable
    // must not.
    void *big = arena.allocate(3 << 20, 8); // more than a block of the largest size
    QVERIFY(arena.owns(big));
    QVERIFY(arena.owns(static_cast<char *>(big) + (3 << 20) - 1));
    int local = 0;
    QVERIFY(!arena.owns(&local));
    // A one-byte request with 64-byte alignment must come back on a 64-byte boundary.
    void *aligned = arena.allocate(1, 64);
    QCOMPARE(reinterpret_cast<uintptr_t>(aligned) % 64, uintptr_t(0));
    // The texts are dropped before the arena is cleared, so none of them refers to its blocks
    // afterwards. The arena must then own nothing it gave out before, yet still serve new texts.
    texts.clear();
    arena.clear();
    QVERIFY(!arena.owns(big));
    QCOMPARE(arena.text(QStringLiteral("after")).toString(), QStringLiteral("after"));
}

void TestObdText::entryMapKeepsKeyOrder()
{
    ObjectDictionary dictionary;
    // The keys share indexes, repeat none, and arrive out of order.
    const QVector<QPair<uint32_t, uint32_t>> keys {{0x3000, 1}, {0x2000, 0}, {0x3000, 0}, {0x4000, 2}, {0x2000, 5}};
    for (const auto &key : keys) {
        auto *entry = dictionary.make<ObdMetaDataPointNumeric>(uint32_t(ObdDataType::U8), key.first, key.second);
        entry->Name = dictionary.arena().text(QStringLiteral("N_%1_%2").arg(key.first, 0, 16).arg(key.second));
        dictionary.addDataPoint(entry);
    }
    QCOMPARE(dictionary.dataPoints.size(), keys.size());
    QList<uint32_t> sorted;
    for (const auto &key : keys)
        sorted.append(ObdMetaDataPoint::makeKey(key.first, key.second));
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(dictionary.dataPoints.keys(), sorted);
    uint32_t previous = 0;
    for (auto it = dictionary.dataPoints.constBegin(); it != dictionary.dataPoints.constEnd(); ++it) {
        // Keys must strictly increase; previous == 0 lets the first key through.
        QVERIFY(it.key() > previous || previous == 0);
        // Each entry's own key must match the key it is filed under.
        QCOMPARE(it.value()->key(), it.key());
        previous = it.key();
    }
    QVERIFY(dictionary.dataPoints.contains(ObdMetaDataPoint::makeKey(0x2000, 5)));
    QVERIFY(!dictionary.dataPoints.contains(ObdMetaDataPoint::makeKey(0x2000, 4)));
    // A key that was never added gives nullptr from value.
    QCOMPARE(dictionary.dataPoints.value(ObdMetaDataPoint::makeKey(0x9000, 0)), nullptr);
}

void TestObdText::entriesOfTheArenaAndOfTheHeapAreDestroyed()
{
    // Under the address sanitizer: an arena entry must not be freed, a heap
    // entry must be, whichever replaces which.
    ObjectDictionary dictionary;
    auto *inArena = dictionary.make<ObdMetaDataPointEnum>();
    inArena->Index = 0x2000;
    inArena->EnumName = QStringLiteral("an own text in an arena entry");
    dictionary.addDataPoint(inArena);
    auto *onHeap = new ObdMetaDataPointEnum();
    onHeap->Index = 0x2000;
    onHeap->EnumName = dictionary.arena().text(QStringLiteral("an arena text in a heap entry"));
    dictionary.addDataPoint(onHeap); // destroys the arena entry
    // An entry added under a key already in use takes its place.
    QCOMPARE(dictionary.dataPoints.value(ObdMetaDataPoint::makeKey(0x2000, 0)), onHeap);
    auto *again = dictionary.make<ObdMetaDataPointEnum>();
    again->Index = 0x2000;
    dictionary.addDataPoint(again); // deletes the heap entry
    auto *other = new ObdMetaDataPointTimestamp();
    other->Index = 0x2001;
    dictionary.addDataPoint(other);
    // clear must empty both dataPoints and nameIndex, and the heap entry added last is destroyed
    // with them.
    dictionary.clear();
    QVERIFY(dictionary.dataPoints.isEmpty());
    QVERIFY(dictionary.nameIndex.isEmpty());
}

TAVRINO_TEST_APPLESS_MAIN(TestObdText)
#include "tst_obdtext.moc"
