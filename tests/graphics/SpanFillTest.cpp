// The shared flood fill on a small picture drawn as text: '#' is the border colour.
#include "graphics/SpanFill.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace balka {
namespace {

// Fills from `seed` and returns the picture with the filled pixels as '*'.
std::vector<std::string> Filled(std::vector<std::string> rows, PixelPoint seed) {
    // The width comes from the first row, so every row of a picture must be as long as the first.
    const auto width = static_cast<int32_t>(rows.front().size());
    const auto height = static_cast<int32_t>(rows.size());
    SpanFill(
        width, height, seed,
        [&](int32_t x, int32_t y) {
            return rows[static_cast<size_t>(y)][static_cast<size_t>(x)] == '#';
        },
        [&](int32_t left, int32_t right, int32_t y) {
            // The painter gets an inclusive run from left to right on row y and marks each pixel
            // '*'.
            for (int32_t x = left; x <= right; ++x) {
                // A pixel reached by two runs fails here, so each test also checks that no run
                // overlaps another.
                EXPECT_NE(rows[static_cast<size_t>(y)][static_cast<size_t>(x)], '*')
                    << "painted twice";
                rows[static_cast<size_t>(y)][static_cast<size_t>(x)] = '*';
            }
        });
    return rows;
}

// Inside the ring only (2, 2), (3, 2) and (2, 3) are open; the dots round the ring join into one
// outer region.
const std::vector<std::string> kRing = {"......", ".####.", ".#..#.", ".#.##.", ".####.", "......"};

TEST(SpanFillTest, FillsInsideTheBorderOnly) {
    EXPECT_EQ(Filled(kRing, {2, 2}), (std::vector<std::string>{"......", ".####.", ".#**#.",
                                                               ".#*##.", ".####.", "......"}));
}

TEST(SpanFillTest, FillsAroundTheBorderWithoutCrossingIt) {
    EXPECT_EQ(Filled(kRing, {0, 0}), (std::vector<std::string>{"******", "*####*", "*#..#*",
                                                               "*#.##*", "*####*", "******"}));
}

// (1, 1) is a '#' pixel, (-1, 0) lies left of column 0 and (0, 6) lies below the last row of six.
TEST(SpanFillTest, ASeedOnTheBorderOrOutsideFillsNothing) {
    EXPECT_EQ(Filled(kRing, {1, 1}), kRing);
    EXPECT_EQ(Filled(kRing, {-1, 0}), kRing);
    EXPECT_EQ(Filled(kRing, {0, 6}), kRing);
}

} // namespace
} // namespace balka
