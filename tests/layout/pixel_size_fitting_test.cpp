// SPDX-License-Identifier: MIT
#include "layout/pixel_size_fitting.h"

#include <QTest>

#include <set>
#include <vector>

class PixelSizeFittingTest : public QObject {
    Q_OBJECT
private slots:
    void fromAGuess_endsWhereTheWalkDownEnds_data();
    void fromAGuess_endsWhereTheWalkDownEnds();
};

namespace {

constexpr int kSmallest = 7;
constexpr int kLargest = 12;

// A box that fits text up to `largestFitting`, noting every size given to it.
struct Box {
    int largestFitting;
    std::vector<int> tried;

    bool fitsAt(int size)
    {
        tried.push_back(size);
        return size <= largestFitting;
    }
};

} // namespace

void PixelSizeFittingTest::fromAGuess_endsWhereTheWalkDownEnds_data()
{
    QTest::addColumn<int>("largestFitting");
    QTest::addColumn<int>("guess");
    // Text that fits nowhere, at the smallest, in between and at the largest; guesses below,
    // at and above the answer, and out of range on both sides.
    for (int largestFitting : {kSmallest - 1, kSmallest, 9, kLargest})
        for (int guess : {kSmallest - 3, kSmallest, 8, 9, 10, kLargest, kLargest + 4})
            QTest::addRow("fits to %d, guess %d", largestFitting, guess) << largestFitting << guess;
}

// The box is left at the size the walk down from the largest leaves it at, the last size it
// was given, having been given no size outside the range; a guess one off loads the font at
// no more than three sizes.
void PixelSizeFittingTest::fromAGuess_endsWhereTheWalkDownEnds()
{
    QFETCH(int, largestFitting);
    QFETCH(int, guess);
    Box walked{largestFitting, {}};
    fitLargestPixelSize(kLargest, kSmallest, [&](int size) { return walked.fitsAt(size); });
    Box guessed{largestFitting, {}};
    fitLargestPixelSizeFrom(guess, kLargest, kSmallest, [&](int size) { return guessed.fitsAt(size); });

    QCOMPARE(guessed.tried.back(), walked.tried.back());
    for (int size : guessed.tried)
        QVERIFY2(size >= kSmallest && size <= kLargest, qPrintable(QString::number(size)));
    const std::set<int> sizes(guessed.tried.begin(), guessed.tried.end());
    if (std::abs(guess - largestFitting) <= 1 && largestFitting >= kSmallest)
        QVERIFY2(sizes.size() <= 3, qPrintable(QString::number(sizes.size())));
}

QTEST_APPLESS_MAIN(PixelSizeFittingTest)
#include "pixel_size_fitting_test.moc"
