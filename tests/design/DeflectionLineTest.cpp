// The deflected shape along the whole beam against the textbook, with the shear correction of
// the check: 5 w L^4 / 384 E I at mid-span of a simply supported span, w L^4 / 8 E I and
// P L^3 / 3 E I at the tip of a cantilever, overhangs that meet the check's tip value and lie
// level at their support, and a two-span beam whose line is zero over the inner support.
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
using statics_test::ExpectClose;
using statics_test::MakeBeam;
using statics_test::SampleIndex;

constexpr double E = 14000; // MPa
constexpr double I = 20000; // cm4
constexpr double EI = E * I;
constexpr float HeightCm = 40;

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
    const double quarter = ShearFactor(6000) * 1e6 * 100 * 1.5 * (216 - 2 * 6 * 2.25 + 3.375) /
                           (24 * EI);
    ExpectClose(line[SampleIndex(beam.Spans[0], 1500)], quarter);
}

TEST_F(DeflectionLineTest, CantileverTipUnderUniformLoad) {
    TBeam beam = MakeBeam({3000}, SupportFixed, SupportFree);
    AddSpanLoad(beam, 0, {100});
    const TBeamCalc calc = Check(beam);
    const std::vector<float>& line = calc.SpanCalcs[0].DeflectionLine;
    const double tip = ShearFactor(3000) * 1e6 * 100 * 81 / (8 * EI);
    ExpectClose(line.back(), tip);
    ExpectClose(calc.SpanCalcs[0].Deflection, tip);
    EXPECT_NEAR(line.front(), 0, 1e-6);
    // Level at the fixed end: the first step is of second order.
    EXPECT_LT(line[1], line.back() * 1e-3);
}

TEST_F(DeflectionLineTest, CantileverTipUnderPointLoadFreeOnTheLeft) {
    TBeam beam = MakeBeam({2000}, SupportFree, SupportFixed);
    AddPointLoad(beam, 0, {500}, 0);
    const TBeamCalc calc = Check(beam);
    const std::vector<float>& line = calc.SpanCalcs[0].DeflectionLine;
    const double tip = ShearFactor(2000) * 1e6 * 500 * 8 / (3 * EI);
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
    const float largest = *std::max_element(middle.begin(), middle.end(), [](float a, float b) {
        return std::fabs(a) < std::fabs(b);
    });
    EXPECT_NEAR(std::fabs(largest), calc.SpanCalcs[1].Deflection,
                2e-3 * calc.SpanCalcs[1].Deflection);
}

// A brute-force check of the shape between supports: its second difference over 50 mm is the
// moment of the deflection loads over E I (times the span's shear factor).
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

} // namespace
} // namespace balka
