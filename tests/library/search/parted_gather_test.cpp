// SPDX-License-Identifier: MIT
#include "library/search/parted_gather.h"

#include <QTest>
#include <QThread>

#include <new>

// A search split across threads gives what one pass in order gives, and fails as one would.
class PartedGatherTest : public QObject {
    Q_OBJECT

private slots:
    void gather_givesWhatOnePassGives_data()
    {
        QTest::addColumn<qsizetype>("count");
        QTest::newRow("nothing") << qsizetype(0);
        // That is 1999 numbers, one short of the 2000 that two parts of 1000 need.
        QTest::newRow("too few for two parts") << qsizetype(kLeast * 2 - 1);
        QTest::newRow("two parts") << qsizetype(kLeast * 2);
        QTest::newRow("uneven parts") << qsizetype(kLeast * 7 + 3);
        QTest::newRow("more than the cores pay") << qsizetype(kLeast * 64 + 5);
        // Every third number matches, so n * 12 + 1 numbers give n * 4 + 1 matches, where n is
        // kLeastMatchesCopied.
        QTest::newRow("matches copied side by side") << qsizetype(PartedGather::kLeastMatchesCopied * 12 + 1);
    }
    void gather_givesWhatOnePassGives()
    {
        QFETCH(qsizetype, count);
        std::vector<int> everyThird;
        scanEveryThird(0, count, everyThird);
        PartedGather gather;
        // The 42 must be gone afterwards; with a count of 0 the expected list is empty.
        std::vector<int> matches{42};
        // The second run reuses both the gatherer and the filled list, so matches kept from the
        // first would show as extras.
        for (int run = 0; run < 2; ++run) {
            gather.gather(count, kLeast, matches, scanEveryThird);
            QCOMPARE(matches, everyThird);
        }
    }

    void partsFor_neverMoreThanCores()
    {
        QCOMPARE(PartedGather::partsFor(kLeast - 1, kLeast), 1);
        // On a single core even 2000 numbers stay in one part, hence the qMin.
        QCOMPARE(PartedGather::partsFor(kLeast * 2, kLeast), qMin(2, QThread::idealThreadCount()));
        QCOMPARE(PartedGather::partsFor(qsizetype(1) << 40, kLeast), qMax(1, QThread::idealThreadCount()));
    }

    // The failure of any part, the first or another, leaves the search as one failure, and
    // the next search works.
    void gather_partThatFails_failsTheSearch_data()
    {
        QTest::addColumn<qsizetype>("failingFrom");
        QTest::newRow("first part") << qsizetype(0);
        QTest::newRow("last part") << qsizetype(kLeast * 8 - 1);
    }
    void gather_partThatFails_failsTheSearch()
    {
        QFETCH(qsizetype, failingFrom);
        if (QThread::idealThreadCount() < 2)
            QSKIP("one core: no part runs on a thread of its own");
        PartedGather gather;
        std::vector<int> matches;
        // Throws only for a range that holds failingFrom, before anything is appended; other
        // ranges are scanned as usual.
        const auto failing = [&](qsizetype begin, qsizetype end, std::vector<int> &into) {
            if (begin <= failingFrom && failingFrom < end)
                throw std::bad_alloc();
            scanEveryThird(begin, end, into);
        };
        QVERIFY_THROWS_EXCEPTION(std::bad_alloc, gather.gather(kLeast * 8, kLeast, matches, failing));
        // The same gatherer and list are used again, so nothing of the failed search may linger in
        // either.
        gather.gather(kLeast * 8, kLeast, matches, scanEveryThird);
        // The matches are 0, 3, up to 7998: 8000 / 3 is 2666 in whole numbers, and one more for
        // the 0.
        QCOMPARE(matches.size(), std::size_t(kLeast * 8 / 3 + 1));
    }

private:
    static constexpr qsizetype kLeast = 1000;

    // Appends to the list without clearing it. The end is excluded, so ranges that meet share no
    // number, and the test is on the number itself, not its distance from begin, so splitting
    // cannot change what matches.
    static void scanEveryThird(qsizetype begin, qsizetype end, std::vector<int> &into)
    {
        for (qsizetype number = begin; number < end; ++number) {
            if (number % 3 == 0)
                into.push_back(static_cast<int>(number));
        }
    }
};

QTEST_APPLESS_MAIN(PartedGatherTest)
#include "parted_gather_test.moc"
