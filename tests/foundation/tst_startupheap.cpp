#include "foundation/startupheap.h"
#include "testmain.h"

#include <QFile>
#include <QtTest>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace {

// The bytes of the heap advised for huge pages ("hg" among the VmFlags of a
// "[heap]" mapping).
std::size_t heapAdvisedForHugePages()
{
    QFile maps(QStringLiteral("/proc/self/smaps"));
    if (!maps.open(QIODevice::ReadOnly))
        return 0;
    std::size_t advised = 0;
    std::size_t size = 0;
    bool heap = false;
    // A file of /proc has no size: read until the end.
    for (const QByteArray &raw : maps.readAll().split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.isEmpty())
            continue;
        const QList<QByteArray> fields = line.simplified().split(' ');
        const int dash = fields.first().indexOf('-');
        if (dash > 0 && !fields.first().endsWith(':')) {
            const std::uintptr_t from = fields.first().left(dash).toULongLong(nullptr, 16);
            const std::uintptr_t to = fields.first().mid(dash + 1).toULongLong(nullptr, 16);
            size = to - from;
            heap = fields.last() == "[heap]";
        } else if (heap && line.startsWith("VmFlags:") && fields.contains("hg")) {
            advised += size;
        }
    }
    return advised;
}

} // namespace

class TestStartupHeap : public QObject
{
    Q_OBJECT

private slots:
    void sizesOutsideTheRangeChangeNothing_data();
    void sizesOutsideTheRangeChangeNothing();
    void reserveIsAdvisedAndTheHeapStaysUsable();
};

void TestStartupHeap::sizesOutsideTheRangeChangeNothing_data()
{
    QTest::addColumn<qulonglong>("bytes");
    QTest::newRow("nothing") << qulonglong(0);
    QTest::newRow("under two huge pages") << qulonglong((4 << 20) - 1);
    QTest::newRow("over a gibibyte") << qulonglong((std::size_t(1) << 30) + 1);
}

void TestStartupHeap::sizesOutsideTheRangeChangeNothing()
{
    QFETCH(qulonglong, bytes);
    QCOMPARE(prepareStartupHeap(std::size_t(bytes)), std::size_t(0));
}

void TestStartupHeap::reserveIsAdvisedAndTheHeapStaysUsable()
{
    const std::size_t advised = prepareStartupHeap(std::size_t(8) << 20);
    // A sanitizer's allocator or a kernel without huge pages: nothing done.
    if (advised) {
        QVERIFY(advised >= (std::size_t(2) << 20));
        QVERIFY(advised <= (std::size_t(8) << 20));
        // The reserve stays part of the heap once freed.
        QVERIFY(heapAdvisedForHugePages() >= advised);
    }
    // Small and large blocks alike, written through, after it.
    for (const std::size_t size : {std::size_t(16), std::size_t(200) << 10, std::size_t(2) << 20, std::size_t(20) << 20}) {
        auto *block = static_cast<char *>(std::malloc(size));
        QVERIFY(block);
        std::memset(block, 0x5a, size);
        QCOMPARE(block[size - 1], char(0x5a));
        std::free(block);
    }
}

TAVRINO_TEST_MAIN(TestStartupHeap)
#include "tst_startupheap.moc"
