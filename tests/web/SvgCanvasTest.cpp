/*
 * Tests for a canvas that paints into its own pixel grid and, at the same time, writes an SVG
 * document. Pixel reads the grid back, and Document returns the SVG text, so each test can check
 * both the colours and the markup. Lines, rectangles, fills, flood fills and text each change the
 * grid and add markup. Consecutive lines of one colour and width are merged into one path. A fill
 * over the whole picture drops the elements it hides. Page text is measured from a width table in
 * thousandths of the em.
 */
#include "web/SvgCanvas.h"
#include "web/TextWidths.h"

#include <gtest/gtest.h>

namespace balka {
namespace {

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kRed{255, 0, 0};

// Each search restarts one character past the last hit, so overlapping hits count too:
// Count("aaa", "aa") is 2.
int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

// The end point is excluded: a line from x 2 to x 6 paints x 2 to 5, and pixel 6 stays white.
TEST(SvgCanvasTest, ALineCoversItsPixelsUpToItsEndPoint) {
    SvgCanvas canvas(10, 10);
    canvas.Line({2, 5}, {6, 5}, kBlack, 1);
    EXPECT_EQ(canvas.Pixel({2, 5}), kBlack);
    EXPECT_EQ(canvas.Pixel({5, 5}), kBlack);
    EXPECT_EQ(canvas.Pixel({6, 5}), kWhite);
    EXPECT_EQ(canvas.Pixel({-1, 0}), kBlack); // outside the picture
}

// Only a change of colour or width starts a new path element, so three of these five lines' paths
// are expected.
TEST(SvgCanvasTest, LinesOfOneColourInARowBecomeOnePath) {
    SvgCanvas canvas(20, 20);
    canvas.Line({0, 0}, {5, 0}, kBlack, 1);
    canvas.Line({5, 0}, {5, 5}, kBlack, 1);
    canvas.Line({7, 7}, {9, 9}, kBlack, 1);  // starts elsewhere: a new subpath
    canvas.Line({9, 9}, {12, 9}, kRed, 1);   // another colour: a new path
    canvas.Line({12, 9}, {14, 9}, kRed, 2);  // another width: a new path
    const std::string svg = canvas.Document();
    EXPECT_EQ(Count(svg, "<path "), 3);
    // The width-1 path is drawn through pixel centres, so (0, 0) is written as 0.5 0.5. The line
    // at (7, 7) opens a new M subpath inside the same path rather than a new element.
    EXPECT_NE(svg.find("M0.5 0.5L5.5 0.5L5.5 5.5M7.5 7.5L9.5 9.5\""), std::string::npos);
    // The width-2 line keeps whole coordinates, with no half-pixel shift.
    EXPECT_NE(svg.find("M12 9L14 9\" stroke=\"#ff0000\" stroke-width=\"2\""), std::string::npos);
}

// One rect is left after the full-size fill, so the earlier rectangle's element is dropped rather
// than painted over.
TEST(SvgCanvasTest, AFillOverTheWholePictureDropsWhatItHides) {
    SvgCanvas canvas(20, 20);
    canvas.Rectangle({1, 1, 5, 5}, kBlack, kRed);
    canvas.FillRect({0, 0, 20, 20}, kWhite);
    EXPECT_EQ(Count(canvas.Document(), "<rect "), 1);
}

// With the right and bottom edges excluded, the border of {2, 2, 7, 6} lies on x 2 and 6 and on y
// 2 and 5. That leaves an inside of x 3 to 5 and y 3 to 4 for the fill.
TEST(SvgCanvasTest, FloodFillStopsAtTheBorderAndBecomesItsRows) {
    SvgCanvas canvas(10, 10);
    canvas.Rectangle({2, 2, 7, 6}, kBlack, kWhite);
    canvas.FloodFill({4, 4}, kBlack, kRed);
    EXPECT_EQ(canvas.Pixel({3, 3}), kRed);
    EXPECT_EQ(canvas.Pixel({5, 4}), kRed);
    EXPECT_EQ(canvas.Pixel({2, 3}), kBlack);
    // Outside the border the fill does not leak, so the background stays white.
    EXPECT_EQ(canvas.Pixel({0, 0}), kWhite);
    // The inside is 3 pixels wide and 2 rows high.
    EXPECT_NE(canvas.Document().find("M3 4h3v1h-3zM3 3h3v1h-3z"), std::string::npos);
}

// The text is written with the width MeasureText gives and with its angle brackets escaped.
TEST(SvgCanvasTest, TextIsWrittenAtItsMeasuredWidthAndEscaped) {
    SvgCanvas canvas(200, 50);
    const TextExtent extent = canvas.MeasureText("M<1>");
    canvas.Text({10, 20}, "M<1>", kBlack, kWhite);
    const std::string svg = canvas.Document();
    EXPECT_NE(svg.find("textLength=\"" + std::to_string(extent.Width) + "\""), std::string::npos);
    EXPECT_NE(svg.find("M&lt;1&gt;</text>"), std::string::npos);
}

// Name becomes the test's name suffix; Width is the expected measured width in pixels.
struct WidthCase {
    const char* Name;
    const char* Text;
    int32_t Width;
};

class TextWidthTest : public testing::TestWithParam<WidthCase> {};

// Thousandths of the em at 12 pixels, rounded: "10" is 2 x 556 = 1112 -> 13.344 -> 13.
TEST_P(TextWidthTest, WidthFollowsTheTable) {
    // Every case, the empty one included, has the same height, PageTextHeight.
    EXPECT_EQ(MeasurePageText(GetParam().Text).Width, GetParam().Width);
    EXPECT_EQ(MeasurePageText(GetParam().Text).Height, PageTextHeight);
}

// The last lambda names each instance after its case's Name field.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextWidthTest,
    testing::Values(WidthCase{"Empty", "", 0}, WidthCase{"Digits", "10", 13},
                    // 556 + 278 + 556 = 1390 -> 16.68 -> 17
                    WidthCase{"DecimalComma", "1,5", 17},
                    // М 833 + а 556 = 1389 -> 16.668 -> 17
                    WidthCase{"Cyrillic", "Ма", 17},
                    // ° 400 -> 4.8 -> 5
                    WidthCase{"Degree", "°", 5}),
    [](const testing::TestParamInfo<WidthCase>& info) { return info.param.Name; });

} // namespace
} // namespace balka
