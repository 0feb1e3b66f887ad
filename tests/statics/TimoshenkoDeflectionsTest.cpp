// Deflections of Timoshenko spans against their closed forms, s2 = E I / (k G A) being the shear
// flexibility: a simply supported span 5 w L^4 / 384 + s2 w L^2 / 8, a cantilever P L^3 / 3 +
// s2 P L (both E I times the deflection), the propped cantilever's and two spans' support moments
// divided by 1 + phi / 4 (phi = 12 s2 / L^2), an overhang that turns with the cross-section of its
// support, three spans against the three-moment equations with shear, and no change at all
// without shear flexibility; supports that settle with the same flexibility: the middle one of
// two spans, whose moment falls by 1 + phi / 4 too, and the end of a simple span, which tilts its
// line. Couples: TimoshenkoCouplesTest.
#include "statics/Deflections.h"

#include "statics/ShearDeflection.h"
#include "statics/SpanDeflection.h"
#include "statics/SpanTerms.h"
#include "statics/Statics.h"

#include "ShortTermDeflections.h"
#include "StaticsTestBeam.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

namespace balka {
namespace {

using statics_test::AddBeamLoad;
using statics_test::AddPartLoad;
using statics_test::AddPointLoad;
using statics_test::AddSpanLoad;
using statics_test::ExpectClose;
using statics_test::MakeBeam;
using statics_test::SetYield;
using namespace statics_test::timoshenko_section;

class TimoshenkoDeflectionsTest : public statics_test::TimoshenkoSpansTest {};

double Phi(double L) {
    return 12 * S2 / (L * L);
}

TEST_F(TimoshenkoDeflectionsTest, SimpleSpanAddsTheShearPartAtMidSpan) {
    const double w = 100, L = 6;
    TBeam beam = MakeBeam({6000}, SupportHinge, SupportHinge);
    AddSpanLoad(beam, 0, {100});
    const TBeamCalc calc = Deflect(beam);
    const double V = 5 * w * L * L * L * L / 384 + S2 * w * L * L / 8;
    ExpectClose(calc.SpanCalcs[0].BendingDeflection, 1e6 * V / EI);
    ExpectClose(calc.SpanCalcs[0].MaxDeflectionX, 3);
    ExpectClose(ShearDeflectionAt(beam.Spans[0], 3), -S2 * w * L * L / 8);
}

struct CantileverCase {
    const char* name;
    int32_t left;
    int32_t right;
};

class TimoshenkoCantileverTest : public TimoshenkoDeflectionsTest,
                                 public ::testing::WithParamInterface<CantileverCase> {};

TEST_P(TimoshenkoCantileverTest, TipLoadGivesBendingPlusShear) {
    const CantileverCase& c = GetParam();
    const double P = 500, L = 2;
    TBeam beam = MakeBeam({2000}, c.left, c.right);
    AddPointLoad(beam, 0, {500}, c.left == SupportFree ? 0 : 2000);
    const TBeamCalc calc = Deflect(beam);
    ExpectClose(calc.SpanCalcs[0].BendingDeflection, 1e6 * (P * L * L * L / 3 + S2 * P * L) / EI);
}

INSTANTIATE_TEST_SUITE_P(Ends, TimoshenkoCantileverTest,
                         ::testing::Values(CantileverCase{"FreeRight", SupportFixed, SupportFree},
                                           CantileverCase{"FreeLeft", SupportFree, SupportFixed}),
                         [](const ::testing::TestParamInfo<CantileverCase>& info) {
                             return info.param.name;
                         });

TEST_F(TimoshenkoDeflectionsTest, ProppedCantileverMomentFallsByOnePlusQuarterPhi) {
    const double w = 100, L = 5;
    TBeam beam = MakeBeam({5000}, SupportFixed, SupportHinge);
    AddSpanLoad(beam, 0, {100});
    const TBeamCalc calc = Deflect(beam);
    const double MA = -w * L * L / 8 / (1 + Phi(L) / 4);
    ExpectClose(beam.Spans[0].MA, MA);
    // E I v(x): the simply supported span under w, the end moment MA, and the shear part.
    const auto V = [&](double x) {
        return -w * (x * x * x * x - 2 * L * x * x * x + L * L * L * x) / 24 +
               MA * (x * x / 2 - x * x * x / (6 * L) - L * x / 3) - S2 * w * x * (L - x) / 2;
    };
    double largest = 0;
    double at = 0;
    for (int k = 0; k <= 500000; ++k) {
        const double x = k * 1e-5;
        if (std::fabs(V(x)) > largest) {
            largest = std::fabs(V(x));
            at = x;
        }
    }
    ExpectClose(calc.SpanCalcs[0].BendingDeflection, 1e6 * largest / EI);
    EXPECT_NEAR(calc.SpanCalcs[0].MaxDeflectionX, at, 1e-3);
}

struct TwoSpanCase {
    const char* name;
    bool bothLoaded;
    double share; // of w L^2 in the support moment without shear
};

class TimoshenkoTwoSpanTest : public TimoshenkoDeflectionsTest,
                              public ::testing::WithParamInterface<TwoSpanCase> {};

TEST_P(TimoshenkoTwoSpanTest, SupportMomentFallsByOnePlusQuarterPhi) {
    const TwoSpanCase& c = GetParam();
    const double w = 100, L = 4;
    TBeam beam = MakeBeam({4000, 4000}, SupportHinge, SupportHinge);
    AddSpanLoad(beam, 0, {100});
    if (c.bothLoaded) {
        AddSpanLoad(beam, 1, {100});
    }
    Deflect(beam);
    const double M = -c.share * w * L * L / (1 + Phi(L) / 4);
    ExpectClose(beam.Spans[0].MB, M);
    ExpectClose(beam.Spans[1].MA, M);
}

INSTANTIATE_TEST_SUITE_P(Loads, TimoshenkoTwoSpanTest,
                         ::testing::Values(TwoSpanCase{"BothSpans", true, 1.0 / 8},
                                           TwoSpanCase{"FirstSpan", false, 1.0 / 16}),
                         [](const ::testing::TestParamInfo<TwoSpanCase>& info) {
                             return info.param.name;
                         });

TEST_F(TimoshenkoDeflectionsTest, OverhangTurnsWithTheCrossSectionOfItsSupport) {
    // A tip load P on an overhang a beside a simply supported span L: the span's shear Pa / L
    // turns the cross-section at the support by s2 P a / L more than its bending line.
    const double P = 400, L = 4, a = 1.5;
    TBeam beam = MakeBeam({4000, 1500}, SupportHinge, SupportFree);
    AddPointLoad(beam, 1, {400}, 1500);
    const TBeamCalc calc = Deflect(beam);
    const double V = P * a * a * (L + a) / 3 + S2 * P * a * (1 + a / L);
    ExpectClose(calc.SpanCalcs[1].BendingDeflection, 1e6 * V / EI);
}

TEST_F(TimoshenkoDeflectionsTest, LeftOverhangMirrorsTheRightOne) {
    const double P = 400, L = 4, a = 1.5;
    TBeam beam = MakeBeam({1500, 4000}, SupportFree, SupportHinge);
    AddPointLoad(beam, 0, {400}, 0);
    const TBeamCalc calc = Deflect(beam);
    const double V = P * a * a * (L + a) / 3 + S2 * P * a * (1 + a / L);
    ExpectClose(calc.SpanCalcs[0].BendingDeflection, 1e6 * V / EI);
}

TEST_F(TimoshenkoDeflectionsTest, ShortMiddleSpanPastPhiTwoMatchesTheThreeMomentEquations) {
    // phi = 12 * 0.32 / 1.2^2 = 2.67 in the middle span, whose far coefficient changes sign.
    const std::vector<double> L = {6, 1.2, 6};
    const double w = 100;
    TBeam beam = MakeBeam({6000, 1200, 6000}, SupportHinge, SupportHinge);
    AddBeamLoad(beam, {100});
    Deflect(beam);
    // (L1/6 - s2/L1) M0 + (L1/3 + s2/L1 + L2/3 + s2/L2) M1 + (L2/6 - s2/L2) M2 = -w (L1^3 + L2^3)/24
    // at each inner support, M0 = M3 = 0.
    const auto diag = [&](int i) { return L[i] / 3 + S2 / L[i] + L[i + 1] / 3 + S2 / L[i + 1]; };
    const double off = L[1] / 6 - S2 / L[1];
    const double r1 = -w * (L[0] * L[0] * L[0] + L[1] * L[1] * L[1]) / 24;
    const double r2 = -w * (L[1] * L[1] * L[1] + L[2] * L[2] * L[2]) / 24;
    const double det = diag(0) * diag(1) - off * off;
    const double M1 = (r1 * diag(1) - off * r2) / det;
    const double M2 = (diag(0) * r2 - off * r1) / det;
    ExpectClose(beam.Spans[0].MB, M1);
    ExpectClose(beam.Spans[1].MA, M1);
    ExpectClose(beam.Spans[1].MB, M2);
    ExpectClose(beam.Spans[2].MA, M2);
}

TEST_F(TimoshenkoDeflectionsTest, PartAndPointLoadsKeepTheSlopeAndTheLineTogether) {
    // The zero of the total slope found interval by interval is where the line peaks.
    TBeam beam = MakeBeam({6000}, SupportHinge, SupportHinge);
    AddPartLoad(beam, 0, {300}, 500, 2000);
    AddPointLoad(beam, 0, {800}, 4000);
    const TBeamCalc calc = Deflect(beam);
    const TSpan& span = beam.Spans[0];
    float largest = 0;
    for (int k = 0; k <= 60000; ++k) {
        const float x = static_cast<float>(k) * 1e-4f;
        largest = std::max(largest, std::fabs(DeflectionAt(span, calc.SpanCalcs[0].StartSlope, x)));
    }
    ExpectClose(calc.SpanCalcs[0].BendingDeflection, 1e6 * largest / EI);
}

// With the arrangements of temporary loads, every span's deflection under its worst arrangement,
// found by superposing the load cases with shear flexibility, is that of the beam loaded so.
TEST_F(TimoshenkoDeflectionsTest, WorstArrangementDeflectsAsTheBeamLoadedSo) {
    TBeam beam = MakeBeam({1500, 4000, 1200, 5000, 2000}, SupportFree, SupportFree);
    AddBeamLoad(beam, {100});
    for (TSpan& span : beam.Spans) {
        span.Loads.back().Permanent = true;
    }
    AddSpanLoad(beam, 0, {200});
    AddSpanLoad(beam, 1, {300});
    AddPointLoad(beam, 2, {900}, 600);
    AddSpanLoad(beam, 3, {250});
    AddPointLoad(beam, 4, {400}, 2000);
    beam.Patterning = true;
    const TBeamCalc arranged = Deflect(beam);
    for (std::size_t i = 0; i < beam.Spans.size(); ++i) {
        SCOPED_TRACE(::testing::Message() << "span " << i);
        TBeam loaded = statics_test::LoadedAsArranged(beam, arranged.SpanCalcs[i].DeflectionArrangement.Loaded);
        const TBeamCalc direct = Deflect(loaded);
        ExpectClose(arranged.SpanCalcs[i].BendingDeflection, direct.SpanCalcs[i].BendingDeflection);
        ExpectClose(arranged.SpanCalcs[i].ShearShare, direct.SpanCalcs[i].ShearShare);
    }
}

TEST_F(TimoshenkoDeflectionsTest, NoShearFlexibilityLeavesEveryNumberAsItWas) {
    TBeam classical = MakeBeam({4000, 1200, 5000, 2000}, SupportFixed, SupportFree);
    AddBeamLoad(classical, {100});
    AddPointLoad(classical, 2, {700}, 1800);
    AddPartLoad(classical, 0, {300}, 1000, 1000);
    TBeam zero = classical;
    RunStatics(classical);
    TBeamCalc before;
    before.Modulus = static_cast<float>(E);
    before.Inertia = static_cast<float>(I);
    before.SpanCalcs.assign(4, TSpanCalc{});
    ComputeDeflections(classical, before, TDeflectionLoads::ShortTerm);
    const TBeamCalc after = Deflect(zero, 0);
    for (std::size_t i = 0; i < 4; ++i) {
        const float a = before.SpanCalcs[i].BendingDeflection;
        const float b = after.SpanCalcs[i].BendingDeflection;
        EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << "span " << i;
        EXPECT_EQ(classical.Spans[i].MA, zero.Spans[i].MA);
        EXPECT_EQ(classical.Spans[i].MB, zero.Spans[i].MB);
    }
}

// Two spans of 4 m under w, the middle support 10 mm down: with the cross-sections' slope unbroken
// over it, MB = (-w L^2 / 8 + 3 E I delta / L^2) / (1 + phi / 4).
TEST_F(TimoshenkoDeflectionsTest, SettledMiddleSupportMomentFallsByOnePlusQuarterPhi) {
    const double w = 100, L = 4, delta = 0.01;
    const double EIbeam = EI * 0.001;
    TBeam beam = MakeBeam({4000, 4000}, SupportHinge, SupportHinge);
    AddBeamLoad(beam, {100});
    beam.BendingStiffness = static_cast<float>(EIbeam);
    SetYield(beam, 1, std::nullopt, 10);
    Deflect(beam);
    const double M = (-w * L * L / 8 + 3 * EIbeam * delta / (L * L)) / (1 + Phi(L) / 4);
    ExpectClose(beam.Spans[0].MB, M);
    ExpectClose(beam.Spans[1].MA, M);
}

// A simple span of 5 m whose right support settles 10 mm: the Timoshenko line of the span plus
// the straight line down to the settled end, its largest value found by sampling.
TEST_F(TimoshenkoDeflectionsTest, SettledEndTiltsTheTimoshenkoLine) {
    const double w = 100, L = 5;
    const double EIbeam = EI * 0.001;
    TBeam beam = MakeBeam({5000}, SupportHinge, SupportHinge);
    AddSpanLoad(beam, 0, {100});
    beam.BendingStiffness = static_cast<float>(EIbeam);
    SetYield(beam, 1, std::nullopt, 10);
    const TBeamCalc calc = Deflect(beam);
    const auto V = [&](double x) {
        return -w * (x * x * x * x - 2 * L * x * x * x + L * L * L * x) / 24 -
               S2 * w * x * (L - x) / 2 - EIbeam * 0.01 * x / L;
    };
    double largest = 0;
    for (int k = 0; k <= 500000; ++k) {
        largest = std::max(largest, std::fabs(V(k * 1e-5)));
    }
    ExpectClose(calc.SpanCalcs[0].BendingDeflection, 1e6 * largest / EI);
}

} // namespace
} // namespace balka
