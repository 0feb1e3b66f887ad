// Timoshenko spans of beams with hinges, springs and settlements under the arrangements of
// temporary loads: a Gerber beam against its closed form, where the shear part of a span's
// deflection at x is the integral of Q q-bar / (k G A) with q-bar the shear of a unit load at x on
// the span simply supported (as for every span between supports), and the worst arrangement of
// jointed beams against the beam loaded so.
#include "statics/Deflections.h"

#include "statics/SpanTerms.h"

#include "ShortTermDeflections.h"
#include "StaticsTestBeam.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <functional>
#include <optional>
#include <ostream>
#include <vector>

namespace balka {
namespace {

using statics_test::AddBeamLoad;
using statics_test::AddHinge;
using statics_test::AddPointLoad;
using statics_test::AddSpanLoad;
using statics_test::ExpectClose;
using statics_test::MakeBeam;
using statics_test::SetYield;
using namespace statics_test::timoshenko_section;

class TimoshenkoJointsTest : public statics_test::TimoshenkoSpansTest {};

// Spans of 4 and 5 m on pinned ends, a hinge 3 m into the first; P = 1000 kg at 1.5 m and
// w = 100 kg/m over the second span, both temporary. Each load lifts the other span (P through
// the hinge hogs the second span's support), so each span's worst arrangement is its own load.
TBeam GerberBeam() {
    TBeam beam = MakeBeam({4000, 5000}, SupportHinge, SupportHinge);
    AddPointLoad(beam, 0, {1000}, 1500);
    AddSpanLoad(beam, 1, {100});
    AddHinge(beam, 0, 3000);
    beam.Patterning = true;
    return beam;
}

// The first span under P alone: left of the hinge a simple span of h = 3 m whose right end drops
// with the hinge, which hangs its force F = P c / h on the a = 1 m overhang of the span of b = 5 m
// beyond it: the overhang's tip drops by F a^2 (a + b) / 3 + s2 F a (1 + a / b).
TEST_F(TimoshenkoJointsTest, GerberBeamHingedSpanKeepsItsShearPart) {
    const double P = 1000, c = 1.5, h = 3, L = 4, a = L - h, b = 5;
    TBeam beam = GerberBeam();
    const TBeamCalc calc = Deflect(beam);
    ASSERT_EQ(calc.SpanCalcs[0].DeflectionArrangement.Loaded, (std::vector<bool>{true, false}));

    const double F = P * c / h;
    const double drop = F * a * a * (a + b) / 3 + S2 * F * a * (1 + a / b);
    // E I times the downward deflection between the load and the hinge: the simple span's
    // bending and shear, and the hinge's drop.
    const auto W = [&](double x) {
        return P * c * (h - x) * (2 * h * x - x * x - c * c) / (6 * h) + S2 * P * c * (h - x) / h +
               drop * x / h;
    };
    // W' = 0: P c (3 x^2 - 6 h x + 2 h^2 + c^2) / (6 h) + k = 0, k the slope of the straight parts.
    const double k = (drop - S2 * P * c) / h;
    const double constant = 2 * h * h + c * c + 6 * h * k / (P * c);
    const double x = (6 * h - std::sqrt(36 * h * h - 12 * constant)) / 6;
    ASSERT_GT(x, c);
    ASSERT_LT(x, h);
    EXPECT_NEAR(calc.SpanCalcs[0].MaxDeflectionX, x, 1e-3);
    ExpectClose(calc.SpanCalcs[0].BendingDeflection, 1e6 * W(x) / EI);

    // The span's shears: P (h - c) / h up to the load, -F from it to the support (the overhang
    // carries F); q-bar is 1 - x / L left of x and -x / L right of it.
    const double shear = (1 - x / L) * (P * (h - c) / h * c - F * (x - c)) + (x / L) * F * (L - x);
    ExpectClose(shear, P * c * (L - x) / L);
    EXPECT_NEAR(calc.SpanCalcs[0].ShearShare, S2 * shear / W(x), 1e-4);
}

// The second span under w alone: the overhang beyond the hinge carries nothing, so the span is a
// simple span, 5 w b^4 / 384 + s2 w b^2 / 8 at its middle.
TEST_F(TimoshenkoJointsTest, GerberBeamCarryingSpanKeepsItsShearPart) {
    const double w = 100, b = 5;
    TBeam beam = GerberBeam();
    const TBeamCalc calc = Deflect(beam);
    ASSERT_EQ(calc.SpanCalcs[1].DeflectionArrangement.Loaded, (std::vector<bool>{false, true}));
    const double shear = S2 * w * b * b / 8;
    const double total = 5 * w * b * b * b * b / 384 + shear;
    ExpectClose(calc.SpanCalcs[1].MaxDeflectionX, b / 2);
    ExpectClose(calc.SpanCalcs[1].BendingDeflection, 1e6 * total / EI);
    EXPECT_NEAR(calc.SpanCalcs[1].ShearShare, shear / total, 1e-4);
}

struct JointCase {
    const char* name;
    std::function<void(TBeam&)> join;
};

void PrintTo(const JointCase& c, std::ostream* os) {
    *os << c.name;
}

class TimoshenkoJointedArrangementTest : public TimoshenkoJointsTest,
                                         public ::testing::WithParamInterface<JointCase> {};

// Every span's deflection and shear share under its worst arrangement are those of the beam
// loaded so, computed without the arrangements.
TEST_P(TimoshenkoJointedArrangementTest, WorstArrangementDeflectsAsTheBeamLoadedSo) {
    TBeam beam = MakeBeam({1200, 4000, 5000, 3000}, SupportFree, SupportFixed);
    beam.BendingStiffness = static_cast<float>(EI * 1e-3);
    AddBeamLoad(beam, {100});
    for (TSpan& span : beam.Spans) {
        span.Loads.back().Permanent = true;
    }
    AddPointLoad(beam, 0, {400}, 0);
    AddSpanLoad(beam, 1, {300});
    AddPointLoad(beam, 2, {900}, 2000);
    AddSpanLoad(beam, 3, {250});
    GetParam().join(beam);
    beam.Patterning = true;
    const TBeamCalc arranged = Deflect(beam);
    int sheared = 0;
    for (std::size_t i = 0; i < beam.Spans.size(); ++i) {
        SCOPED_TRACE(::testing::Message() << "span " << i);
        TBeam loaded = statics_test::LoadedAsArranged(beam, arranged.SpanCalcs[i].DeflectionArrangement.Loaded);
        const TBeamCalc direct = Deflect(loaded);
        ExpectClose(arranged.SpanCalcs[i].BendingDeflection, direct.SpanCalcs[i].BendingDeflection);
        EXPECT_NEAR(arranged.SpanCalcs[i].ShearShare, direct.SpanCalcs[i].ShearShare, 1e-4);
        sheared += std::fabs(direct.SpanCalcs[i].ShearShare) > 0.05f ? 1 : 0;
    }
    EXPECT_GE(sheared, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Joints, TimoshenkoJointedArrangementTest,
    ::testing::Values(
        JointCase{"HingeInASpan", [](TBeam& beam) { AddHinge(beam, 2, 1200); }},
        JointCase{"HingeNearTheOverhang", [](TBeam& beam) { AddHinge(beam, 1, 800); }},
        JointCase{"Spring", [](TBeam& beam) { SetYield(beam, 2, 150.0f, 0); }},
        JointCase{"Settlement", [](TBeam& beam) { SetYield(beam, 3, std::nullopt, 6); }}),
    [](const ::testing::TestParamInfo<JointCase>& info) { return info.param.name; });

} // namespace
} // namespace balka
