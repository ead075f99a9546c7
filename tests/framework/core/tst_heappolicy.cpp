#include "framework/core/heappolicy.h"

#include <QtTest>

#include <malloc.h>

#include <cstdlib>
#include <cstring>

class TestHeapPolicy : public QObject
{
    Q_OBJECT

private slots:
    void largeBlocksComeFromTheHeapAndStay();
};

void TestHeapPolicy::largeBlocksComeFromTheHeapAndStay()
{
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    QSKIP("The address sanitizer brings its own allocator.");
#endif
#endif
    keepFreedMemoryForReuse();
    const struct mallinfo2 before = mallinfo2();
    // The size of a large design's points.
    void *block = std::malloc(4 * 1024 * 1024);
    QVERIFY(block);
    std::memset(block, 1, 4 * 1024 * 1024);
    QCOMPARE(mallinfo2().hblks, before.hblks);
    std::free(block);
    // Freed, it stays in the heap for the next design.
    QVERIFY(mallinfo2().arena >= before.arena + 4 * 1024 * 1024);
}

QTEST_GUILESS_MAIN(TestHeapPolicy)
#include "tst_heappolicy.moc"
