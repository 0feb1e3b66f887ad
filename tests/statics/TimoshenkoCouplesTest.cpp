// Couples on Timoshenko spans (s2 = E I / (k G A) = 0,32 m2, phi = 12 s2 / L^2). A couple steps
// the moment but not the shear, so the shear part of the line, the integral of the shear, never
// steps: a couple alone on a simple span has a constant shear -C / L, whose straight line the
// supports take away, and deflects the span by its bending alone (C x (L^2 - 4 x^2) / (24 L) for
// a couple at mid-span, largest C L^2 / (72 sqrt 3) at L / (2 sqrt 3) from an end); an
// antisymmetric span does not move at the couple; the couples' mean shear turns both ends of
// the simple span by s2 C / L, which a restrained end takes: MA = (C / 4 - phi C / 2) / (1 + phi)
// for a couple at the middle of a span fixed at both ends, (C / 8 -+ phi C / 4) / (1 + phi / 4) for
// a propped one.
#include "statics/DeflectionLine.h"
#include "statics/Deflections.h"
#include "statics/SpanDeflection.h"
#include "statics/SpanTerms.h"
#include "statics/Statics.h"

#include "ShortTermDeflections.h"
#include "StaticsTestBeam.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace balka {
namespace {

using statics_test::AddCouple;
using statics_test::AddPointLoad;
using statics_test::AddSpanLoad;
using statics_test::ExpectClose;
using statics_test::MakeBeam;
using namespace statics_test::timoshenko_section;

class TimoshenkoCouplesTest : public statics_test::TimoshenkoSpansTest {};

TEST_F(TimoshenkoCouplesTest, CoupleAloneGivesTheBendingDeflection) {
    const double C = 500, L = 6;
    TBeam beam = MakeBeam({6000}, SupportHinge, SupportHinge);
    AddCouple(beam, 0, {500}, 3000);
    const TBeamCalc calc = Deflect(beam);
    ExpectClose(calc.SpanCalcs[0].BendingDeflection, 1e6 * C * L * L / (72 * std::sqrt(3.0)) / EI);
    // L / (2 sqrt 3) from one end or the other.
    EXPECT_NEAR(std::fabs(calc.SpanCalcs[0].MaxDeflectionX - L / 2), L / 2 - L / (2 * std::sqrt(3.0)),
                1e-3);
    EXPECT_NEAR(calc.SpanCalcs[0].ShearShare, 0, 1e-4);
    // The antisymmetric span does not move at the couple; 0,1 mm on, the slope there, C L / 12,
    // has taken it by 0,1 mm times that, with no step.
    EXPECT_NEAR(DeflectionAt(beam.Spans[0], calc.SpanCalcs[0].StartSlope, 3.0f), 0, 1e-2);
    EXPECT_NEAR(std::fabs(DeflectionAt(beam.Spans[0], calc.SpanCalcs[0].StartSlope, 3.0001f)),
                C * L / 12 * 1e-4, 1e-3);
}

// A couple of 1000 kg*m at 0,25 m of a simple span of 1 m: E I V(x) = -C x^3 / (6 L) +
// C (x - p)^2 / 2 right of p + c1 x, c1 = C L / 6 - C (L - p)^2 / (2 L), the bending line alone.
TEST_F(TimoshenkoCouplesTest, OffCentreCoupleDeflectsByItsBendingLine) {
    const double C = 1000, L = 1, p = 0.25;
    TBeam beam = MakeBeam({1000}, SupportHinge, SupportHinge);
    AddCouple(beam, 0, {1000}, 250);
    const TBeamCalc calc = Deflect(beam);
    const double c1 = C * L / 6 - C * (L - p) * (L - p) / (2 * L);
    double largest = 0;
    for (int k = 0; k <= 100000; ++k) {
        const double x = k * 1e-5;
        const double V = -C * x * x * x / (6 * L) + (x > p ? C * (x - p) * (x - p) / 2 : 0) + c1 * x;
        largest = std::max(largest, std::fabs(V));
    }
    ExpectClose(calc.SpanCalcs[0].BendingDeflection, 1e6 * largest / EI);
}

struct EndMomentCase {
    const char* name;
    int32_t left;
    int32_t right;
    double ma; // MA / C without shear flexibility, couple at mid-span
    double mb;
};

class TimoshenkoCoupleEndsTest : public TimoshenkoCouplesTest,
                                 public ::testing::WithParamInterface<EndMomentCase> {};

TEST_P(TimoshenkoCoupleEndsTest, RestrainedEndsTakeTheMeanShear) {
    const EndMomentCase& c = GetParam();
    const double C = 500, L = 6;
    const double phi = 12 * S2 / (L * L);
    TBeam beam = MakeBeam({6000}, c.left, c.right);
    AddCouple(beam, 0, {500}, 3000);
    Deflect(beam);
    if (c.left == SupportFixed && c.right == SupportFixed) {
        const double MA = (C * c.ma - phi * C / 2) / (1 + phi);
        ExpectClose(beam.Spans[0].MA, MA);
        ExpectClose(beam.Spans[0].MB, -MA);
    } else if (c.left == SupportFixed) {
        ExpectClose(beam.Spans[0].MA, (C * c.ma - phi * C / 4) / (1 + phi / 4));
        EXPECT_EQ(beam.Spans[0].MB, 0);
    } else {
        EXPECT_EQ(beam.Spans[0].MA, 0);
        ExpectClose(beam.Spans[0].MB, (C * c.mb + phi * C / 4) / (1 + phi / 4));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Spans, TimoshenkoCoupleEndsTest,
    ::testing::Values(EndMomentCase{"FixedFixed", SupportFixed, SupportFixed, 0.25, -0.25},
                      EndMomentCase{"FixedPinned", SupportFixed, SupportHinge, 0.125, 0},
                      EndMomentCase{"PinnedFixed", SupportHinge, SupportFixed, 0, -0.125}),
    [](const ::testing::TestParamInfo<EndMomentCase>& info) { return info.param.name; });

struct ContinuityCase {
    const char* name;
    std::vector<int32_t> lengths;
    int32_t left;
    int32_t right;
    int span; // the span of the couples
};

class TimoshenkoCoupleLineTest : public TimoshenkoCouplesTest,
                                 public ::testing::WithParamInterface<ContinuityCase> {};

// The two samples at a couple, its left and its right side, hold one deflection.
TEST_P(TimoshenkoCoupleLineTest, LineIsContinuousAtEveryCouple) {
    const ContinuityCase& c = GetParam();
    TBeam beam = MakeBeam(c.lengths, c.left, c.right);
    const int32_t length = c.lengths[static_cast<std::size_t>(c.span)];
    AddSpanLoad(beam, c.span, {100});
    AddCouple(beam, c.span, {800}, length / 3);
    AddCouple(beam, c.span, {-300}, 2 * length / 3);
    AddPointLoad(beam, 0, {200}, c.lengths[0] / 2);
    RunStatics(beam);
    SetShearFlexibility(beam, static_cast<float>(S2));
    TDeflectionRun run;
    run.Modulus = static_cast<float>(E);
    run.Inertia = static_cast<float>(I);
    const std::vector<std::vector<float>> lines =
        BendingDeflectionLines(beam, TDeflectionLoads::ShortTerm, run);
    const TSpan& span = beam.Spans[static_cast<std::size_t>(c.span)];
    const std::vector<float>& line = lines[static_cast<std::size_t>(c.span)];
    ASSERT_EQ(line.size(), span.SampleX.size());
    float largest = 0;
    for (const float v : line) {
        largest = std::max(largest, std::fabs(v));
    }
    int pairs = 0;
    for (std::size_t k = 1; k < line.size(); ++k) {
        if (span.SampleX[k] == span.SampleX[k - 1]) {
            ++pairs;
            EXPECT_NEAR(line[k], line[k - 1], 1e-5 * largest) << "at " << span.SampleX[k];
        }
    }
    EXPECT_EQ(pairs, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Spans, TimoshenkoCoupleLineTest,
    ::testing::Values(ContinuityCase{"Simple", {6000}, SupportHinge, SupportHinge, 0},
                      ContinuityCase{"FixedFixed", {6000}, SupportFixed, SupportFixed, 0},
                      ContinuityCase{"Cantilever", {3000}, SupportFixed, SupportFree, 0},
                      ContinuityCase{"MiddleOfThree", {4000, 5000, 3000}, SupportHinge,
                                     SupportHinge, 1},
                      ContinuityCase{"RightOverhang", {5000, 2000}, SupportHinge, SupportFree, 1},
                      ContinuityCase{"LeftOverhang", {2000, 5000}, SupportFree, SupportHinge, 0}),
    [](const ::testing::TestParamInfo<ContinuityCase>& info) { return info.param.name; });

} // namespace
} // namespace balka
