/*
 * Checks what DrawScheme records on a 594 by 449 canvas. It sets a scale of 6000 mm over 554
 * pixels from column 21 and reports Continue or Stop by the supports. It also covers support
 * symbols, stacked load bands and point-load bars, merged labels of equal loads, dimension texts
 * under the beam, and trapezoid outlines. The helpers Supports and StackOf turn the recorded boxes
 * into short strings and vectors that the cases compare. DrawScheme writes Scale and BeamY into
 * the style it is given, so every test starts from the fixture's fresh DrawingStyle.
 */
#include "graphics/SchemeDrawing.h"

#include "RecordingCanvas.h"
#include "model/Numbers.h"
#include "statics/StaticsTestBeam.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>

namespace balka {
namespace {

using statics_test::AddBeamLoad;
using statics_test::AddPartLoad;
using statics_test::AddPointLoad;
using statics_test::AddSpanLoad;
using statics_test::AddTrapezoidLoad;
using statics_test::MakeBeam;
using testing::BoxKind;
using testing::RecordingCanvas;

class SchemeDrawingTest : public ::testing::Test {
  protected:
    // A comma separator, so texts such as "0,01" and " 120,5 (2) " come out as the cases expect.
    void SetUp() override { SetDecimalSeparator(','); }
    DrawingStyle style;
};

TEST_F(SchemeDrawingTest, ScalesSixMetresOnto554Pixels) {
    TBeam beam = MakeBeam({6000}, SupportHinge, SupportHinge);
    RecordingCanvas canvas(594, 449);

    EXPECT_EQ(DrawScheme(beam, style, canvas), SchemeResult::Continue);

    // 6000 / 554 is about 10,83 mm per pixel. Every column in the cases below is 21 plus the
    // position divided by this figure.
    EXPECT_FLOAT_EQ(style.Scale, 6000.0f / 554.0f);
    // The beam line: three rows of pixels from x0 = 21 to xe = 21 + 554 = 575.
    for (int32_t row = 0; row < 3; ++row) {
        // The first three recorded lines are taken as the beam line, so the beam line must be the
        // first thing drawn with Line.
        const testing::RecordedLine& line = canvas.Lines.at(static_cast<size_t>(row));
        EXPECT_EQ(line.From, (PixelPoint{21, 80 + row}));
        // The lines end at 576, one column past xe = 575.
        EXPECT_EQ(line.To, (PixelPoint{576, 80 + row}));
        EXPECT_EQ(line.PenWidth, 1);
    }
}

TEST_F(SchemeDrawingTest, ClearsThePictureAndStopsWithoutSpans) {
    TBeam beam;
    RecordingCanvas canvas(594, 449);

    // With no spans the only record is the background box in the style's back colour.
    EXPECT_EQ(DrawScheme(beam, style, canvas), SchemeResult::Stop);

    ASSERT_EQ(canvas.Boxes.size(), 1u);
    EXPECT_EQ(canvas.Boxes[0].Box, (PixelRect{0, 0, 594, 449}));
    EXPECT_EQ(canvas.Boxes[0].Fill, style.BackColor);
    EXPECT_TRUE(canvas.Lines.empty());
    EXPECT_TRUE(canvas.Texts.empty());
}

// Support symbols found on the picture, by column: a pinned support has one hinge circle, a
// roller two, a fixed end is a solid block (its column is the block's left edge).
std::string Supports(const RecordingCanvas& canvas, const DrawingStyle& style) {
    // Circles are counted by column; a roller's two circles fall on one key and give a count of 2.
    std::map<int32_t, int32_t> circles;
    std::string found;
    for (const testing::RecordedBox& box : canvas.Boxes) {
        if (box.Kind == BoxKind::Ellipse) {
            // The key is Left + 4, so a circle whose box starts at column 17 counts for the
            // support at column 21.
            ++circles[box.Box.Left + 4];
        } else if (box.Kind == BoxKind::Rectangle && box.Fill == style.SchemeColor &&
                   box.Box.Bottom - box.Box.Top == 24) {
            // A fixed end is a scheme-coloured rectangle 24 pixels tall, written as it is met in
            // the box records. F12 stands for the left end's block, which starts left of x0 = 21.
            found += "F" + std::to_string(box.Box.Left) + " ";
        }
    }
    // The circles follow the fixed ends, in ascending column from the map. That is why
    // "FixedBothEndsTwoSpans" expects "F12 F575 R298 " and not an order by position.
    for (const auto& [x, count] : circles) {
        // A count of 1 is written P; any other count is written R.
        found += (count == 1 ? "P" : "R") + std::to_string(x) + " ";
    }
    return found;
}

struct SupportCase {
    const char* name;
    std::vector<int32_t> lengths;
    int32_t left;
    int32_t right;
    const char* supports;
    SchemeResult result;
};

void PrintTo(const SupportCase& c, std::ostream* out) {
    *out << c.name;
}

class SupportSymbolsTest : public SchemeDrawingTest,
                           public ::testing::WithParamInterface<SupportCase> {};

// Columns are truncated. In "LeftCantileverThreeSpans", 2000 mm gives 21 + 184,7 and is written
// 205, and 4000 mm gives 390. In the cases, each result of Stop has a single real support, and the
// symbols drawn before the stop stay on the picture.
TEST_P(SupportSymbolsTest, DrawsTheLeftmostRealSupportPinnedAndTheOthersAsRollers) {
    const SupportCase& c = GetParam();
    TBeam beam = MakeBeam(c.lengths, c.left, c.right);
    RecordingCanvas canvas(594, 449);

    EXPECT_EQ(DrawScheme(beam, style, canvas), c.result);
    EXPECT_EQ(Supports(canvas, style), c.supports);
}

// 554 pixels over the beam; the supports stand at 21 + position / Scale.
INSTANTIATE_TEST_SUITE_P(Ends, SupportSymbolsTest,
                         ::testing::Values(SupportCase{"HingeAndHinge",
                                                       {6000},
                                                       SupportHinge,
                                                       SupportHinge,
                                                       "P21 R575 ",
                                                       SchemeResult::Continue},
                                           SupportCase{"FixedBothEndsTwoSpans",
                                                       {3000, 3000},
                                                       SupportFixed,
                                                       SupportFixed,
                                                       "F12 F575 R298 ",
                                                       SchemeResult::Continue},
                                           SupportCase{"LeftCantileverThreeSpans",
                                                       {2000, 2000, 2000},
                                                       SupportFree,
                                                       SupportHinge,
                                                       "P205 R390 R575 ",
                                                       SchemeResult::Continue},
                                           SupportCase{"HingeAndCantileverStops",
                                                       {6000},
                                                       SupportHinge,
                                                       SupportFree,
                                                       "P21 ",
                                                       SchemeResult::Stop},
                                           SupportCase{"CantileverAndHingeStops",
                                                       {6000},
                                                       SupportFree,
                                                       SupportHinge,
                                                       "R575 ",
                                                       SchemeResult::Stop},
                                           SupportCase{"TwoSpansOnOneSupportStop",
                                                       {3000, 3000},
                                                       SupportFree,
                                                       SupportFree,
                                                       "P298 ",
                                                       SchemeResult::Stop},
                                           SupportCase{"ThreeSpansWithTwoCantileversStand",
                                                       {1000, 4000, 1000},
                                                       SupportFree,
                                                       SupportFree,
                                                       "P113 R482 ",
                                                       SchemeResult::Continue}),
                         [](const ::testing::TestParamInfo<SupportCase>& info) {
                             return info.param.name;
                         });

// The base lines of the load bands and the lengths of the bars, in the order drawn.
struct LoadStack {
    std::vector<int32_t> BandBases;
    std::vector<int32_t> BarLengths;
};

// Only rectangles count. Load-fill rectangles give the band base rows, point-load rectangles give
// the bar heights, and any other fill is passed over.
LoadStack StackOf(const RecordingCanvas& canvas, const DrawingStyle& style) {
    LoadStack stack;
    for (const testing::RecordedBox& box : canvas.Boxes) {
        if (box.Kind != BoxKind::Rectangle) {
            continue;
        }
        if (box.Fill == style.LoadFillColor) {
            stack.BandBases.push_back(box.Box.Bottom);
        } else if (box.Fill == style.PointLoadColor) {
            stack.BarLengths.push_back(box.Box.Bottom - box.Box.Top);
        }
    }
    return stack;
}

// A load of 100 of the given kind; a part-span load from 1 m to 3 m.
void AddOfKind(TBeam& beam, int32_t kind) {
    // Any kind other than whole beam or whole span is added as a part-span load on the first span.
    if (kind == LoadWholeBeam) {
        AddBeamLoad(beam, {100});
    } else if (kind == LoadWholeSpan) {
        AddSpanLoad(beam, 0, {100});
    } else {
        AddPartLoad(beam, 0, {100}, 1000, 2000);
    }
}

struct StackCase {
    const char* name;
    std::vector<int32_t> kinds;
    std::vector<int32_t> bandBases;
    int32_t barLength;
};

void PrintTo(const StackCase& c, std::ostream* out) {
    *out << c.name;
}

class LoadStackTest : public SchemeDrawingTest, public ::testing::WithParamInterface<StackCase> {};

TEST_P(LoadStackTest, StacksTheBandsAndLengthensTheBars) {
    const StackCase& c = GetParam();
    TBeam beam = MakeBeam({6000}, SupportHinge, SupportHinge);
    for (const int32_t kind : c.kinds) {
        AddOfKind(beam, kind);
    }
    // The 500 point load at 4 m is added after the band loads, so its bar height shows which bands
    // lie under it.
    AddPointLoad(beam, 0, {500}, 4000);
    RecordingCanvas canvas(594, 449);

    DrawScheme(beam, style, canvas);

    const LoadStack stack = StackOf(canvas, style);
    EXPECT_EQ(stack.BandBases, c.bandBases);
    // A single point load alone gives a bar of 33. In the cases each whole-span or part-span band
    // adds 20 (33 + 20 + 20 = 73 for both), while a whole-beam band leaves the bar at 53. The
    // first band base is 79, one row above the beam line at 80, and the next band is 20 rows
    // higher.
    EXPECT_EQ(stack.BarLengths, (std::vector<int32_t>{c.barLength}));
}

// Bands are 20 pixels high; a kind moves up only for the kinds present below it.
INSTANTIATE_TEST_SUITE_P(
    Kinds, LoadStackTest,
    ::testing::Values(
        StackCase{"OnlyPointLoads", {}, {}, 33},
        StackCase{"WholeSpanAndPartSpan", {LoadWholeSpan, LoadPartSpan}, {79, 59}, 73},
        StackCase{"PartSpanAlone", {LoadPartSpan}, {79}, 53},
        StackCase{"WholeBeamAndPartSpan", {LoadWholeBeam, LoadPartSpan}, {79, 59}, 53},
        StackCase{"WholeBeamAndWholeSpan", {LoadWholeBeam, LoadWholeSpan}, {79, 59}, 53}),
    [](const ::testing::TestParamInfo<StackCase>& info) { return info.param.name; });

TEST_F(SchemeDrawingTest, StacksAllThreeBandKindsOneAboveAnother) {
    TBeam beam = MakeBeam({6000}, SupportHinge, SupportHinge);
    AddPartLoad(beam, 0, {300}, 1000, 2000);
    AddSpanLoad(beam, 0, {200});
    AddBeamLoad(beam, {100});
    RecordingCanvas canvas(594, 449);

    DrawScheme(beam, style, canvas);

    // The bands are sorted by descending base line, so the check does not depend on the order in
    // which the bands are drawn.
    std::vector<std::pair<int32_t, int32_t>> bands; // (base line, left column)
    for (const testing::RecordedBox& box : canvas.Boxes) {
        if (box.Kind == BoxKind::Rectangle && box.Fill == style.LoadFillColor) {
            bands.emplace_back(box.Box.Bottom, box.Box.Left);
        }
    }
    // Whole beam at 79, whole span at 59, part span (from 1 m: 21 + 92 = 113) at 39.
    std::sort(bands.begin(), bands.end(), std::greater<>());
    const std::vector<std::pair<int32_t, int32_t>> expected = {{79, 21}, {59, 21}, {39, 113}};
    EXPECT_EQ(bands, expected);
}

// The scheme is drawn twice on the same beam with the canvas cleared in between. Span 2's loads of
// 100 and 50 must both times give one label " 150 (2) ", and span 1 keeps its own " 70 ".
TEST_F(SchemeDrawingTest, MergesEqualLoadsIntoOneLabelEveryTimeItDraws) {
    TBeam beam = MakeBeam({3000, 3000}, SupportHinge, SupportHinge);
    AddSpanLoad(beam, 1, {100});
    AddSpanLoad(beam, 1, {50});
    AddSpanLoad(beam, 0, {70});
    RecordingCanvas canvas(594, 449);

    for (int drawing = 0; drawing < 2; ++drawing) {
        canvas.Clear();
        DrawScheme(beam, style, canvas);
        // A band of 20 pixels on the base line 79: its label's top row is 79 - 9 - 6 - 1.
        EXPECT_EQ(canvas.TextsAtRow(63), (std::vector<std::string>{" 70 ", " 150 (2) "}));
    }
    // The merge is kept on the loads. The first load of a group stays ToDraw and the one folded
    // into it does not.
    EXPECT_TRUE(beam.Spans[1].Loads[0].ToDraw);
    EXPECT_FALSE(beam.Spans[1].Loads[1].ToDraw);
}

TEST_F(SchemeDrawingTest, MergesPointLoadsOnlyAtTheSamePosition) {
    TBeam beam = MakeBeam({6000}, SupportHinge, SupportHinge);
    // The loads of 100 and 25 share 2000 mm and merge into "125 (2)"; the 200 at 3000 mm keeps its
    // own label.
    AddPointLoad(beam, 0, {100}, 2000);
    AddPointLoad(beam, 0, {200}, 3000);
    AddPointLoad(beam, 0, {25}, 2000);
    RecordingCanvas canvas(594, 449);

    DrawScheme(beam, style, canvas);

    // Bars of 33 pixels on 79: labels at 79 - 33 - 2.
    EXPECT_EQ(canvas.TextsAtRow(44), (std::vector<std::string>{"125 (2)", "200"}));
}

TEST_F(SchemeDrawingTest, LabelsTheWholeBeamLoadOnceForAllSpans) {
    TBeam beam = MakeBeam({2000, 2000, 2000}, SupportHinge, SupportHinge);
    // Both whole-beam loads add up to 120,5 under one label for all three spans, not one label per
    // span.
    AddBeamLoad(beam, {100});
    AddBeamLoad(beam, {20.5f});
    RecordingCanvas canvas(594, 449);

    DrawScheme(beam, style, canvas);

    EXPECT_EQ(canvas.TextsAtRow(63), (std::vector<std::string>{" 120,5 (2) "}));
}

struct SegmentCase {
    const char* name;
    int32_t pointAt;
    std::vector<std::string> segments;
};

void PrintTo(const SegmentCase& c, std::ostream* out) {
    *out << c.name;
}

class SegmentDimensionTest : public SchemeDrawingTest,
                             public ::testing::WithParamInterface<SegmentCase> {};

// A point 5 mm from a support writes no segment texts. At 10 mm it splits the span into 0,01 and
// 5,99 m. The span's own length "6" is written in every case.
TEST_P(SegmentDimensionTest, MarksPointsAtLeastTenMillimetresFromTheSupports) {
    const SegmentCase& c = GetParam();
    TBeam beam = MakeBeam({6000}, SupportHinge, SupportHinge);
    AddPointLoad(beam, 0, {100}, c.pointAt);
    RecordingCanvas canvas(594, 449);

    DrawScheme(beam, style, canvas);

    // Segment texts stand on BeamY + 43 - 14, the span's own on BeamY + 63 - 14.
    EXPECT_EQ(canvas.TextsAtRow(109), c.segments);
    // Row 129 is BeamY 80 + 63 - 14, and row 109 above it is 80 + 43 - 14.
    EXPECT_EQ(canvas.TextsAtRow(129), (std::vector<std::string>{"6"}));
}

INSTANTIATE_TEST_SUITE_P(
    Points, SegmentDimensionTest,
    ::testing::Values(SegmentCase{"FiveMillimetresFromTheLeft", 5, {}},
                      SegmentCase{"TenMillimetresFromTheLeft", 10, {"0,01", "5,99"}},
                      SegmentCase{"FiveMillimetresFromTheRight", 5995, {}},
                      SegmentCase{"TenMillimetresFromTheRight", 5990, {"5,99", "0,01"}},
                      SegmentCase{"MidSpan", 3000, {"3", "3"}}),
    [](const ::testing::TestParamInfo<SegmentCase>& info) { return info.param.name; });

TEST_F(SchemeDrawingTest, DimensionsPartLoadsWithoutRepeatingSharedPoints) {
    TBeam beam = MakeBeam({6000}, SupportFixed, SupportFree);
    AddPartLoad(beam, 0, {100}, 1000, 2000);
    AddPointLoad(beam, 0, {100}, 3000);
    RecordingCanvas canvas(594, 449);

    DrawScheme(beam, style, canvas);

    // The part load from 1 m to 3 m and the point at 3 m share the point 3000, so the segments are
    // 0–1, 1–3 and 3–6 m, written "1", "2", "3".
    EXPECT_EQ(canvas.TextsAtRow(109), (std::vector<std::string>{"1", "2", "3"}));
    // Extension lines at the ends start under the end's symbol: fixed 95, free 85.
    const auto startsAt = [&](PixelPoint from) {
        return std::any_of(canvas.Lines.begin(), canvas.Lines.end(),
                           [&](const testing::RecordedLine& line) { return line.From == from; });
    };
    EXPECT_TRUE(startsAt({21, 95}));
    // Column 575 is the right end at 6000 mm, under the free end's symbol.
    EXPECT_TRUE(startsAt({575, 85}));
    // Column 113 is 21 + 1000 / 10,83 truncated.
    EXPECT_TRUE(startsAt({113, 85})); // inner point: just below the beam
}

TEST_F(SchemeDrawingTest, DrawsATrapezoidWithItsTwoValuesAboveThePartLoads) {
    TBeam beam = MakeBeam({6000}, SupportHinge, SupportHinge);
    AddPartLoad(beam, 0, {100}, 1000, 2000);
    // The written figures of this trapezoid are 1,2 times its 100 and 300 values, "120" and "360".
    // The other trapezoid writes "0" and "150" as given.
    AddTrapezoidLoad(beam, 0, {100, 1.2f}, 300, 3000, 3000);
    AddTrapezoidLoad(beam, 0, {0}, 150, 0, 1000);
    AddPointLoad(beam, 0, {500}, 4000);
    RecordingCanvas canvas(594, 449);

    DrawScheme(beam, style, canvas);

    // The bar of 33 + 20 + 40 pixels would put its label at 79 - 93 - 2 = -16: the scheme moves
    // down by 18 rows. The part load's band lies on 79 + 18, the trapezoids' outlines on 59 + 18:
    // the larger value 19 pixels high, the other in proportion; a triangle comes to a point.
    constexpr int32_t drop = 18;
    // The bar is 93 pixels. Its label would stand at 79 - 93 - 2 = -16, and with the drop of 18 it
    // stands at row 2, where "500" is found.
    EXPECT_EQ(style.BeamY, 80 + drop);
    const int32_t x1 = BeamPixelX(style, 3000);
    const int32_t x2 = BeamPixelX(style, 6000);
    // The larger value, 360, takes 19 pixels (59 - 19 = 40). The start value of 120 takes 120 /
    // 360 × 19 = 6,3, drawn at 53. The right corners lie one column past x2.
    const std::vector<PixelPoint> trapezoid = {
        {x1, 59 + drop}, {x1, 53 + drop}, {x2 + 1, 40 + drop}, {x2 + 1, 59 + drop}};
    const int32_t t2 = BeamPixelX(style, 1000);
    // The zero end of the triangle falls on the base row 77, so its first two corners coincide.
    const std::vector<PixelPoint> triangle = {
        {21, 59 + drop}, {21, 59 + drop}, {t2 + 1, 40 + drop}, {t2 + 1, 59 + drop}};
    EXPECT_NE(std::find(canvas.Polygons.begin(), canvas.Polygons.end(), trapezoid),
              canvas.Polygons.end());
    EXPECT_NE(std::find(canvas.Polygons.begin(), canvas.Polygons.end(), triangle),
              canvas.Polygons.end());
    // The design values in the 20 pixels above: 59 - 20 - 9 - 6 - 1.
    EXPECT_EQ(canvas.TextsAtRow(23 + drop), (std::vector<std::string>{"120", "360", "0", "150"}));
    EXPECT_EQ(canvas.TextsAtRow(2), (std::vector<std::string>{"500"}));
    // The bar reaches over the part load's band and the trapezoids' double band.
    const LoadStack stack = StackOf(canvas, style);
    EXPECT_EQ(stack.BarLengths, (std::vector<int32_t>{33 + 20 + 40}));
}

// Two triangles meeting at a ridge write its value once; a trapezoid starting where another
// ends with another value keeps its text apart from the other's end text.
TEST_F(SchemeDrawingTest, TrapezoidsThatMeetWriteTheirJointOnce) {
    TBeam beam = MakeBeam({3000, 3000}, SupportHinge, SupportHinge);
    // The two triangles rise to 900 at 1,5 m and fall back to 0. The expected row has "900" once
    // between them, and span 2's trapezoid of 500 to 200 follows.
    AddTrapezoidLoad(beam, 0, {0}, 900, 0, 1500);
    AddTrapezoidLoad(beam, 0, {900}, 0, 1500, 1500);
    AddTrapezoidLoad(beam, 1, {500}, 200, 0, 3000);
    RecordingCanvas canvas(594, 449);

    DrawScheme(beam, style, canvas);

    // Without a part load the trapezoids lie on 79, their texts on 79 - 20 - 9 - 6 - 1.
    EXPECT_EQ(canvas.TextsAtRow(43), (std::vector<std::string>{"0", "900", "0", "500", "200"}));
    const auto at = [&](const std::string& text) {
        return std::find_if(canvas.Texts.begin(), canvas.Texts.end(),
                            [&](const testing::RecordedText& t) { return t.Text == text; });
    };
    // The "0" at the first span's end stands right-aligned before the support; "500" after it.
    const int32_t support = BeamPixelX(style, 3000);
    ASSERT_NE(at("500"), canvas.Texts.end());
    // "500" starts 4 pixels right of the support column, apart from the "0" that ends the first
    // span before it.
    EXPECT_EQ(at("500")->At.X, support + 4);
}

} // namespace
} // namespace balka
