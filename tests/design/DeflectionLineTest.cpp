// The deflected shape along the whole beam against the textbook, with the shear deformation of
// the check: 5 w L^4 / 384 E I at mid-span of a simply supported span (times its factor),
// w L^4 / 8 E I + w L^2 / 2 k G A and P L^3 / 3 E I + P L / k G A at the tip of a cantilever,
// overhangs that meet the check's tip value and their support, a two-span beam whose line is zero
// over the inner support, and triangles: 5 w L^4 / 768 E I at mid-span of a simply supported
// span, 11 w L^4 / 120 E I and w L^4 / 30 E I at the tip of a cantilever, each with the shear of
// its moment at the held end.
#include "design/DeflectionCheck.h"

#include "design/DesignChecks.h"
#include "statics/Statics.h"

#include "../statics/StaticsTestBeam.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace balka {
namespace {

using statics_test::AddPointLoad;
using statics_test::AddSpanLoad;
using statics_test::AddTrapezoidLoad;
using statics_test::ExpectClose;
using statics_test::MakeBeam;
using statics_test::SampleIndex;

constexpr double E = 14000; // MPa
constexpr double I = 20000; // cm4
constexpr double EI = E * I;
constexpr float HeightCm = 40;
// 3,75 x 40 cm gives I = 20000 cm4; k G A = 5/6 x 14000 / 20 x 150 = 87500 MPa x cm2.
constexpr float WidthCm = 3.75f;
constexpr double kGA = 87500;

// The shear deflection in mm of a free end whose moment drops by this much (kg*m) from its
// support: 1 kg*m / (1 MPa x 1 cm2) is 100 mm.
double FreeEndShear(double momentDrop) {
    return 100 * momentDrop / kGA;
}

// [1 + 19.2 (h / l)^2] of a span l mm long.
double ShearFactor(int32_t spanMm) {
    const double ratio = HeightCm / (spanMm * 0.1);
    return 1 + 19.2 * ratio * ratio;
}

class DeflectionLineTest : public ::testing::Test {
  protected:
    void SetUp() override { SetDecimalSeparator(','); }

    // The statics of the design loads, then the deflection check of the section E, I, h.
    TBeamCalc Check(TBeam& beam) {
        RunStatics(beam);
        TBeamCalc calc;
        calc.Modulus = static_cast<float>(E);
        calc.Inertia = static_cast<float>(I);
        calc.HeightCm = HeightCm;
        calc.WidthCm = WidthCm;
        ResetSpanResults(calc, beam);
        RunDeflectionCheck(calc, beam, TDesignInput{});
        return calc;
    }
};

TEST_F(DeflectionLineTest, SimplySupportedUniformLoadAtMidSpan) {
    TBeam beam = MakeBeam({6000}, SupportHinge, SupportHinge);
    AddSpanLoad(beam, 0, {100, 1.2f});
    const TBeamCalc calc = Check(beam);
    const std::vector<float>& line = calc.SpanCalcs[0].DeflectionLine;
    ASSERT_EQ(line.size(), beam.Spans[0].SampleX.size());
    const double midSpan = ShearFactor(6000) * 1e6 * 5 * 100 * 1296 / (384 * EI);
    ExpectClose(line[SampleIndex(beam.Spans[0], 3000)], midSpan);
    ExpectClose(calc.SpanCalcs[0].Deflection, midSpan);
    EXPECT_NEAR(line.front(), 0, 1e-4);
    EXPECT_NEAR(line.back(), 0, 1e-4);
    // Downward everywhere, largest at mid-span.
    EXPECT_TRUE(std::all_of(line.begin() + 1, line.end() - 1, [](float v) { return v > 0; }));
    EXPECT_LE(*std::max_element(line.begin(), line.end()), midSpan * (1 + 1e-5));
    // At a quarter: w x (L^3 - 2 L x^2 + x^3) / 24 E I with x = 1.5 m.
    const double quarter =
        ShearFactor(6000) * 1e6 * 100 * 1.5 * (216 - 2 * 6 * 2.25 + 3.375) / (24 * EI);
    ExpectClose(line[SampleIndex(beam.Spans[0], 1500)], quarter);
}

TEST_F(DeflectionLineTest, CantileverTipUnderUniformLoad) {
    TBeam beam = MakeBeam({3000}, SupportFixed, SupportFree);
    AddSpanLoad(beam, 0, {100});
    const TBeamCalc calc = Check(beam);
    const std::vector<float>& line = calc.SpanCalcs[0].DeflectionLine;
    // w L^2 / 2 = 450 kg*m at the fixed end.
    const double tip = 1e6 * 100 * 81 / (8 * EI) + FreeEndShear(450);
    ExpectClose(line.back(), tip);
    ExpectClose(calc.SpanCalcs[0].Deflection, tip);
    EXPECT_NEAR(line.front(), 0, 1e-6);
    // At x: w x^2 (6 L^2 - 4 L x + x^2) / 24 E I, and the shear of w (L^2 - (L - x)^2) / 2.
    const double x = 0.05;
    const double bending = 1e6 * 100 * x * x * (54 - 12 * x + x * x) / (24 * EI);
    ExpectClose(line[1], bending + FreeEndShear(100 * (9 - (3 - x) * (3 - x)) / 2));
}

TEST_F(DeflectionLineTest, CantileverTipUnderPointLoadFreeOnTheLeft) {
    TBeam beam = MakeBeam({2000}, SupportFree, SupportFixed);
    AddPointLoad(beam, 0, {500}, 0);
    const TBeamCalc calc = Check(beam);
    const std::vector<float>& line = calc.SpanCalcs[0].DeflectionLine;
    const double tip = 1e6 * 500 * 8 / (3 * EI) + FreeEndShear(500 * 2);
    ExpectClose(line.front(), tip);
    ExpectClose(calc.SpanCalcs[0].Deflection, tip);
    EXPECT_NEAR(line.back(), 0, 1e-6);
}

TEST_F(DeflectionLineTest, OverhangsMeetTheirCheckAndTheirSupports) {
    TBeam beam = MakeBeam({1500, 5000, 1200}, SupportFree, SupportFree);
    AddSpanLoad(beam, 0, {200});
    AddSpanLoad(beam, 1, {150});
    AddPointLoad(beam, 2, {300}, 1200);
    const TBeamCalc calc = Check(beam);
    const std::vector<float>& left = calc.SpanCalcs[0].DeflectionLine;
    const std::vector<float>& right = calc.SpanCalcs[2].DeflectionLine;
    ASSERT_FALSE(left.empty());
    ASSERT_FALSE(right.empty());
    ExpectClose(std::fabs(left.front()), calc.SpanCalcs[0].Deflection);
    ExpectClose(std::fabs(right.back()), calc.SpanCalcs[2].Deflection);
    EXPECT_NEAR(left.back(), 0, 1e-4);
    EXPECT_NEAR(right.front(), 0, 1e-4);
    const std::vector<float>& middle = calc.SpanCalcs[1].DeflectionLine;
    EXPECT_NEAR(middle.front(), 0, 1e-4);
    EXPECT_NEAR(middle.back(), 0, 1e-4);
    // The middle span's largest value is the check's.
    const float largest = *std::max_element(
        middle.begin(), middle.end(), [](float a, float b) { return std::fabs(a) < std::fabs(b); });
    EXPECT_NEAR(std::fabs(largest), calc.SpanCalcs[1].Deflection,
                2e-3 * calc.SpanCalcs[1].Deflection);
}

// A brute-force check of the shape between supports: its second difference over 50 mm is the
// moment of the deflection loads over E I (times the span's shear factor).
// Two equal spans under a temporary w with the arrangements on: the lower edge at the first
// span's middle is its own load alone, (5/384 - 1/256) wL4/EI, the upper edge the other span's
// alone, -1/256 wL4/EI; both with the shear correction. Without the choice: 1/192 wL4/EI.
TEST_F(DeflectionLineTest, WithTheArrangementsTheLineIsTheEnvelope) {
    const double w = 100;
    TBeam beam = MakeBeam({6000, 6000}, SupportHinge, SupportHinge);
    AddSpanLoad(beam, 0, {static_cast<float>(w)});
    AddSpanLoad(beam, 1, {static_cast<float>(w)});
    for (TSpan& span : beam.Spans) {
        span.Loads.back().Permanent = false;
    }
    beam.Patterning = true;
    TBeamCalc calc = Check(beam);
    const std::size_t middle = SampleIndex(beam.Spans[0], 3000);
    const double wL4 = ShearFactor(6000) * 1e6 * w * 1296 / EI;
    ASSERT_EQ(calc.SpanCalcs[0].DeflectionLineMin.size(), calc.SpanCalcs[0].DeflectionLine.size());
    ExpectClose(calc.SpanCalcs[0].DeflectionLine[middle], (5.0 / 384 - 1.0 / 256) * wL4);
    ExpectClose(calc.SpanCalcs[0].DeflectionLineMin[middle], -wL4 / 256);

    beam.Patterning = false;
    calc = Check(beam);
    EXPECT_TRUE(calc.SpanCalcs[0].DeflectionLineMin.empty());
    ExpectClose(calc.SpanCalcs[0].DeflectionLine[middle], wL4 / 192);
}

TEST_F(DeflectionLineTest, CurvatureIsTheMomentOverTheStiffness) {
    TBeam beam = MakeBeam({4000, 4000}, SupportHinge, SupportHinge);
    AddSpanLoad(beam, 0, {100});
    AddSpanLoad(beam, 1, {100});
    const TBeamCalc calc = Check(beam);
    const std::vector<float>& line = calc.SpanCalcs[0].DeflectionLine;
    const TSpan& span = beam.Spans[0];
    const std::size_t k = SampleIndex(span, 2000);
    const double step = 0.05;
    const double curvature = (line[k - 1] - 2.0 * line[k] + line[k + 1]) / (step * step);
    // The deflection loads' moment at 2 m: w L^2 / 8 x (x/L - x^2/L^2) with the support moment.
    const double M = span.RA0 * 2 + (span.MB - span.MA) * 2 / 4 + span.MA - 100 * 2 * 2 / 2.0;
    EXPECT_NEAR(curvature, -ShearFactor(4000) * 1e6 * M / EI, 0.02 * std::fabs(1e6 * M / EI));
    EXPECT_NEAR(line.back(), 0, 1e-4);
}

// A triangle from 0 to w over the span: w x (7 L^4 - 10 L^2 x^2 + 3 x^4) / 360 L E I, at mid-span
// 5 w L^4 / 768 E I; its largest value, at x^2 = L^2 (1 - sqrt(8 / 15)), is the check's.
TEST_F(DeflectionLineTest, SimplySupportedTriangleAtMidSpan) {
    TBeam beam = MakeBeam({6000}, SupportHinge, SupportHinge);
    AddTrapezoidLoad(beam, 0, {0, 1.2f}, 300, 0, 6000);
    const TBeamCalc calc = Check(beam);
    const std::vector<float>& line = calc.SpanCalcs[0].DeflectionLine;
    ASSERT_EQ(line.size(), beam.Spans[0].SampleX.size());
    const double k = ShearFactor(6000) * 1e6 * 300 / EI;
    ExpectClose(line[SampleIndex(beam.Spans[0], 3000)], k * 5 * 1296 / 768);
    ExpectClose(line[SampleIndex(beam.Spans[0], 1500)],
                k * 1.5 * (7 * 1296 - 10 * 36 * 2.25 + 3 * 5.0625) / (360 * 6));
    const double at = 6 * std::sqrt(1 - std::sqrt(8.0 / 15));
    const double largest = k * at * (7 * 1296 - 10 * 36 * at * at + 3 * std::pow(at, 4)) / 2160;
    ExpectClose(calc.SpanCalcs[0].Deflection, largest);
    EXPECT_NEAR(*std::max_element(line.begin(), line.end()), largest, 1e-4 * largest);
    EXPECT_NEAR(line.front(), 0, 1e-4);
    EXPECT_NEAR(line.back(), 0, 1e-4);
}

// A triangle whose peak is at the free end, and one whose peak is at the held end.
TEST_F(DeflectionLineTest, CantileverTipsUnderTriangles) {
    TBeam rising = MakeBeam({3000}, SupportFixed, SupportFree);
    AddTrapezoidLoad(rising, 0, {0}, 200, 0, 3000);
    const TBeamCalc risingCalc = Check(rising);
    // The triangle's 300 kg acts 2 m from the fixed end.
    const double risingTip = 1e6 * 200 * 81 * 11 / (120 * EI) + FreeEndShear(300 * 2);
    ExpectClose(risingCalc.SpanCalcs[0].DeflectionLine.back(), risingTip);
    ExpectClose(risingCalc.SpanCalcs[0].Deflection, risingTip);
    EXPECT_NEAR(risingCalc.SpanCalcs[0].DeflectionLine.front(), 0, 1e-6);

    TBeam held = MakeBeam({3000}, SupportFree, SupportFixed);
    AddTrapezoidLoad(held, 0, {0}, 200, 0, 3000);
    const TBeamCalc heldCalc = Check(held);
    // Here 1 m from the fixed end.
    const double heldTip = 1e6 * 200 * 81 / (30 * EI) + FreeEndShear(300 * 1);
    ExpectClose(heldCalc.SpanCalcs[0].DeflectionLine.front(), heldTip);
    ExpectClose(heldCalc.SpanCalcs[0].Deflection, heldTip);
    EXPECT_NEAR(heldCalc.SpanCalcs[0].DeflectionLine.back(), 0, 1e-6);
}

} // namespace
} // namespace balka
