// SPDX-License-Identifier: MIT
#include "library/platform/system_calls.h"
#include "library/reading/prefaulter.h"

#include <QTest>

#include <algorithm>
#include <cstdint>
#include <vector>

#if defined(VFV_PREFAULTS_PAGES)
#include <sys/mman.h>
#include <unistd.h>
#endif

// Memory faulted in ahead of a read is in memory afterwards and keeps every byte it holds,
// however the faulting in and the read's writes interleave.
class PrefaultTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void prefault_keepsBytesAndFaultsPagesIn_data();
    void prefault_keepsBytesAndFaultsPagesIn();
    void prefaulterBesideWrites_losesNoByte_data();
    void prefaulterBesideWrites_losesNoByte();

private:
    SystemCalls::Room m_room;
};

namespace {

constexpr std::size_t kMegabyte = 1 << 20;

char patternByte(std::size_t at)
{
    return static_cast<char>(at * 131 + at / 4096 + 1);
}

void writePattern(char *data, std::size_t from, std::size_t to)
{
    for (std::size_t at = from; at < to; ++at)
        data[at] = patternByte(at);
}

// The first byte from `from` that is not the pattern; `to` when there is none.
std::size_t firstWrongByte(const char *data, std::size_t from, std::size_t to)
{
    for (std::size_t at = from; at < to; ++at) {
        if (data[at] != patternByte(at))
            return at;
    }
    return to;
}

// Whether every page of the range is in memory; true where nothing is faulted in ahead.
bool resident(const char *data, std::size_t length)
{
#if defined(VFV_PREFAULTS_PAGES)
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    const auto address = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t start = address / page * page;
    std::vector<unsigned char> pages((address + length - start + page - 1) / page);
    if (::mincore(reinterpret_cast<void *>(start), address + length - start, pages.data()) != 0)
        return false;
    return std::all_of(pages.begin(), pages.end(), [](unsigned char state) { return state & 1; });
#else
    Q_UNUSED(data);
    Q_UNUSED(length);
    return true;
#endif
}

} // namespace

void PrefaultTest::cleanup()
{
    SystemCalls::release(m_room);
}

void PrefaultTest::prefault_keepsBytesAndFaultsPagesIn_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("length");
    QTest::newRow("written pages") << 0 << int(kMegabyte);
    QTest::newRow("across the written end, not on a page's start") << 1000 << int(2 * kMegabyte);
    QTest::newRow("fresh pages, part of one") << int(6 * kMegabyte + 17) << 100;
}

void PrefaultTest::prefault_keepsBytesAndFaultsPagesIn()
{
    QFETCH(int, offset);
    QFETCH(int, length);
    const std::size_t written = 2 * kMegabyte - 5;
    QVERIFY(SystemCalls::grow(m_room, 8 * kMegabyte));
    writePattern(m_room.data, 0, written);

    QVERIFY(SystemCalls::prefault(m_room.data + offset, static_cast<std::size_t>(length)));

    // Before any byte is read: a read maps a page of zeros, which the system counts too.
    QVERIFY(resident(m_room.data + offset, static_cast<std::size_t>(length)));
    QCOMPARE(firstWrongByte(m_room.data, 0, written), written);
}

void PrefaultTest::prefaulterBesideWrites_losesNoByte_data()
{
    QTest::addColumn<bool>("stoppedHalfway");
    QTest::newRow("to the end") << false;
    QTest::newRow("stopped, the room grown, started again") << true;
}

// As the reader does: pieces written at the front while the threads fault in what lies
// ahead, and the room moved only while they are stopped.
void PrefaultTest::prefaulterBesideWrites_losesNoByte()
{
    QFETCH(bool, stoppedHalfway);
    const std::size_t size = 48 * kMegabyte;
    QVERIFY(SystemCalls::grow(m_room, stoppedHalfway ? size / 2 : size));
    Prefaulter prefaulter;
    prefaulter.start(m_room.data + kMegabyte, m_room.capacity - kMegabyte);
    std::size_t written = 0;
    for (; written < size; written += kMegabyte) {
        if (written + kMegabyte > m_room.capacity) {
            prefaulter.stop();
            QVERIFY(SystemCalls::grow(m_room, size));
            prefaulter.start(m_room.data + written + kMegabyte, m_room.capacity - written - kMegabyte);
        }
        writePattern(m_room.data, written, written + kMegabyte);
    }
    prefaulter.stop();

    QCOMPARE(firstWrongByte(m_room.data, 0, size), size);
}

QTEST_APPLESS_MAIN(PrefaultTest)

#include "prefault_test.moc"
