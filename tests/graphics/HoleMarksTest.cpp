// Holes on the scheme: each at its place along its span, below the beam line; with a section
// height, a circle at its height in the section, otherwise a circle in the middle of the strip;
// the circle to the larger of the strip's and the beam's scale, at least 3 pixels from its
// centre; the diameter written beside it.
#include "graphics/HoleMarks.h"

#include "graphics/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

namespace balka {
namespace {

using testing::BoxKind;
using testing::RecordingCanvas;

// Two spans of 6 m drawn at 10 mm per pixel from the left margin 20: a beam millimetre h lies
// in the pixel column 21 + h / 10.
TBeam TwoSpans() {
    TBeam beam;
    beam.SpanCount = 2;
    beam.Spans.resize(2);
    for (TSpan& span : beam.Spans) {
        span.Length = 6000;
    }
    return beam;
}

struct HoleCase {
    const char* Name;
    int Span;
    TWeak Hole;
    int32_t Section;
    PixelRect Circle;
    const char* Label;
};

void PrintTo(const HoleCase& c, std::ostream* os) {
    *os << c.Name;
}

class HoleMarks : public ::testing::TestWithParam<HoleCase> {};

TEST_P(HoleMarks, StandAtTheirPlaceAndSize) {
    const HoleCase& c = GetParam();
    TBeam beam = TwoSpans();
    beam.Spans[static_cast<size_t>(c.Span - 1)].Weaks.push_back(c.Hole);
    DrawingStyle style;
    style.Scale = 10;
    RecordingCanvas canvas(1300, 400);

    DrawHoles(beam, style, c.Section, canvas);

    const auto circle = std::find_if(canvas.Boxes.begin(), canvas.Boxes.end(), [](const auto& box) {
        return box.Kind == BoxKind::Ellipse;
    });
    ASSERT_NE(circle, canvas.Boxes.end());
    EXPECT_EQ(circle->Box, c.Circle);
    ASSERT_EQ(canvas.Texts.size(), 1u);
    EXPECT_EQ(canvas.Texts[0].Text, c.Label);
}

TWeak Hole(int32_t diameter, int32_t offsetX, int32_t offsetY) {
    TWeak hole;
    hole.Diameter = diameter;
    hole.OffsetX = offsetX;
    hole.OffsetY = offsetY;
    return hole;
}

// The strip runs from row 86 (the far face, y = h) to row 110 (the face y = 0): 24 pixels for
// the section's height.
INSTANTIATE_TEST_SUITE_P(
    Cases, HoleMarks,
    ::testing::Values(
        // 300 mm in 24 px: 12,5 mm a pixel, radius 50 / 12,5 = 4; the beam's 10 mm a pixel give
        // 50 / 10 = 5, the larger; centre 110 - 150 / 12,5.
        HoleCase{"MidHeightOfA300Section", 1, Hole(100, 3000, 150), 300, {316, 93, 327, 104},
                 "⌀100"},
        // 200 mm: 8,33 mm a pixel; radius 25 / 8,33 = 3; centre 110 - 50 / 8,33.
        HoleCase{"LowInA200Section", 1, Hole(50, 1000, 50), 200, {118, 101, 125, 108}, "⌀50"},
        // 400 mm: 16,7 mm a pixel; 25 / 16,7 = 1,5 rounds to 2, drawn at the smallest radius 3
        // so that it is seen; centre 110 - 200 / 16,7.
        HoleCase{"SmallHoleInADeepSectionStaysInSight", 1, Hole(50, 1200, 200), 400,
                 {138, 95, 145, 102}, "⌀50"},
        // The second span starts 6000 mm in: column 21 + 900.
        HoleCase{"SecondSpan", 2, Hole(100, 3000, 150), 300, {916, 93, 927, 104}, "⌀100"},
        // No section: in the middle of the strip (row 98) at the beam's scale, 80 / 10 = 8.
        HoleCase{"NoSectionDrawnToTheBeamsScale", 1, Hole(160, 2000, 80), 0, {213, 90, 230, 107},
                 "⌀160"},
        // ⌀80 and ⌀50 differ: radius 4, and 2,5 rounded to 3.
        HoleCase{"NoSection80", 1, Hole(80, 2000, 0), 0, {217, 94, 226, 103}, "⌀80"},
        HoleCase{"NoSection50AtTheSmallestSize", 1, Hole(50, 2000, 0), 0, {218, 95, 225, 102},
                 "⌀50"}),
    [](const ::testing::TestParamInfo<HoleCase>& info) { return info.param.Name; });

TEST(HoleMarksTest, NoHolesDrawNothing) {
    TBeam beam = TwoSpans();
    DrawingStyle style;
    style.Scale = 10;
    RecordingCanvas canvas(1300, 400);

    DrawHoles(beam, style, 300, canvas);

    EXPECT_TRUE(canvas.Boxes.empty());
    EXPECT_TRUE(canvas.Lines.empty());
    EXPECT_TRUE(canvas.Texts.empty());
}

} // namespace
} // namespace balka
