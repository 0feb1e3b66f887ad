// The design on the envelopes of the temporary loads: bending and shear with the largest values
// over every arrangement, stability and deflection per span with the span's worst arrangement,
// each named; checked against the textbook three equal spans and against a brute force over
// every arrangement, each designed with the arrangements off (beams with overhangs, single
// cantilevers, trapezoids, part-span and point loads on a slope), the deflection of a span
// being exactly that of the arrangement it names.
#include "design/DesignCalculation.h"

#include "model/Numbers.h"
#include "statics/LoadArrangements.h"
#include "statics/Statics.h"
#include "statics/StaticsTestBeam.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <random>
#include <vector>

namespace balka {
namespace {

using statics_test::AddBeamLoad;
using statics_test::AddPartLoad;
using statics_test::AddPointLoad;
using statics_test::AddSpanLoad;
using statics_test::AddTrapezoidLoad;
using statics_test::LoadValue;
using statics_test::MakeBeam;

TDesignInput Input() {
    TDesignInput input;
    input.Width = 100;
    input.Height = 400;
    input.Material = TMaterialValues{30, 3, 14000};
    input.DeflectionDivisor = 250;
    return input;
}

void Mark(TBeam& beam, int span, std::size_t from, bool permanent) {
    std::vector<TLoad>& loads = beam.Spans.at(static_cast<std::size_t>(span)).Loads;
    for (std::size_t l = from; l < loads.size(); ++l) {
        loads[l].Permanent = permanent;
    }
}

// Designs a copy of the beam: arranged (the choice on) or with only the temporary loads of
// `mask` present and the choice off.
TBeamCalc Design(const TBeam& built, bool patterning, unsigned mask = ~0u) {
    TBeam beam = built;
    beam.Patterning = patterning;
    for (std::size_t i = 0; i < beam.Spans.size(); ++i) {
        if (patterning || ((mask >> i) & 1u)) {
            continue;
        }
        for (TLoad& load : beam.Spans[i].Loads) {
            if (!load.Permanent) {
                load.F = 0;
                load.DesignValue = 0;
                load.NormalValue = 0;
                load.F2 = 0;
                load.DesignEndValue = 0;
                load.NormalEndValue = 0;
            }
        }
    }
    RunStatics(beam);
    beam.SchemeReady = true;
    TBeamCalc calc;
    const TDesignOutcome outcome = RunDesignCalculation(beam, calc, Input());
    EXPECT_EQ(outcome.Status, TDesignStatus::Done) << outcome.Message;
    return calc;
}

// Three spans of 6 m under a permanent 100 kg/m and a temporary 200 kg/m (Yf 1): the largest
// moment is over an inner support, -(0,1 x 100 + 0,117 x 200) x 36 = -1200 kg*m, with spans 1
// and 2 loaded; the end span's largest is (0,08 x 100 + 0,101 x 200) x 36 = 1017 kg*m with
// spans 1 and 3.
TEST(ArrangedDesignTest, ThreeEqualSpansByTheTextbook) {
    TBeam beam = MakeBeam({6000, 6000, 6000}, SupportHinge, SupportHinge);
    AddBeamLoad(beam, {100, 1, 1});
    for (int i = 0; i < 3; ++i) {
        Mark(beam, i, 0, true);
    }
    AddBeamLoad(beam, {200, 1, 0.5f});
    const TBeamCalc all = Design(beam, false);
    const TBeamCalc arranged = Design(beam, true);
    EXPECT_NEAR(all.MaxMoment, 0.1 * 300 * 36, 1);
    EXPECT_NEAR(arranged.MaxMoment, (0.1 * 100 + 7.0 / 60 * 200) * 36, 1);
    EXPECT_EQ(ArrangementText(arranged.MaxMomentArrangement),
              "временная нагрузка на пролетах 1, 2");
    EXPECT_EQ(ArrangementText(arranged.SpanCalcs[1].MomentArrangement),
              "временная нагрузка на пролетах 1, 2");
    // The end span's deflection is largest with spans 1 and 3 loaded, the middle one's with
    // span 2 alone; both above the all-loaded deflection.
    EXPECT_EQ(ArrangementText(arranged.SpanCalcs[0].DeflectionArrangement),
              "временная нагрузка на пролетах 1, 3");
    EXPECT_EQ(ArrangementText(arranged.SpanCalcs[1].DeflectionArrangement),
              "временная нагрузка на пролете 2");
    EXPECT_GT(arranged.SpanCalcs[0].Deflection, all.SpanCalcs[0].Deflection * 1.1f);
    EXPECT_GT(arranged.SpanCalcs[1].Deflection, all.SpanCalcs[1].Deflection * 2.0f);
    // Off, nothing is named and the numbers are the all-loaded ones.
    EXPECT_TRUE(all.MaxMomentArrangement.Loaded.empty());
    EXPECT_TRUE(all.SpanCalcs[0].DeflectionArrangement.Loaded.empty());
}

// Two spans of 6 m under a temporary 200 kg/m (Yf 1): an end support presses hardest with its
// own span alone loaded, 0,4375 x 1200 = 525 kg (0,375 x 1200 = 450 kg with both), and the
// bearing takes that reaction; the middle one takes 1,25 x 1200 = 1500 kg either way.
TEST(ArrangedDesignTest, BearingTakesTheLargestReactionOfTheArrangements) {
    TBeam beam = MakeBeam({6000, 6000}, SupportHinge, SupportHinge);
    AddBeamLoad(beam, {200, 1, 0.5f});
    const TBeamCalc all = Design(beam, false);
    const TBeamCalc arranged = Design(beam, true);
    ASSERT_EQ(all.Bearings.size(), 3u);
    ASSERT_EQ(arranged.Bearings.size(), 3u);
    EXPECT_NEAR(all.Bearings[0].Reaction, 450, 0.5);
    EXPECT_NEAR(arranged.Bearings[0].Reaction, 525, 0.5);
    EXPECT_NEAR(arranged.Bearings[1].Reaction, 1500, 0.5);
    EXPECT_NEAR(arranged.Bearings[2].Reaction, 525, 0.5);
}

// A span of 6 m with a 2 m overhang whose end carries a temporary 300 kg alone (1,9 m out): the far support
// is pulled up when the tip is loaded and carries nothing when it is not, so in no arrangement
// does it need a seat.
TEST(ArrangedDesignTest, ASupportLiftedInEveryArrangementNeedsNoSeat) {
    TBeam beam = MakeBeam({6000, 2000}, SupportHinge, SupportFree);
    AddPointLoad(beam, 1, {300, 1, 0.5f}, 1900);
    const TBeamCalc arranged = Design(beam, true);
    ASSERT_EQ(arranged.Bearings.size(), 2u);
    EXPECT_LE(arranged.Bearings[0].Reaction, 0.0f);
    EXPECT_EQ(arranged.Bearings[0].Verdict, TBearingVerdict::NoSeatNeeded);
    EXPECT_NEAR(arranged.Bearings[1].Reaction, 300 * 7.9 / 6, 0.5);
}

TBeam RandomBeam(std::mt19937& random) {
    std::uniform_int_distribution<int> spanCount(2, 4);
    std::uniform_int_distribution<int> lengthDm(20, 70);
    std::bernoulli_distribution overhang(0.3);
    std::bernoulli_distribution permanent(0.4);
    std::uniform_int_distribution<int> value(50, 500);
    const int n = spanCount(random);
    std::vector<int32_t> lengths;
    for (int i = 0; i < n; ++i) {
        lengths.push_back(lengthDm(random) * 100);
    }
    const int32_t left = overhang(random) ? SupportFree : SupportHinge;
    // Two spans with two free ends cannot carry load.
    const bool rightFree = overhang(random) && !(n == 2 && left == SupportFree);
    TBeam beam = MakeBeam(lengths, left, rightFree ? SupportFree : SupportFixed);
    for (int i = 0; i < n; ++i) {
        const std::size_t before = beam.Spans[static_cast<std::size_t>(i)].Loads.size();
        AddSpanLoad(beam, i, {static_cast<float>(value(random)), 1.2f, 0.6f});
        Mark(beam, i, before, permanent(random));
        const int32_t length = beam.Spans[static_cast<std::size_t>(i)].Length;
        std::uniform_int_distribution<int32_t> at(1, length / 10 - 1);
        AddPointLoad(beam, i, {static_cast<float>(value(random)), 1.2f, 0.6f}, at(random) * 10);
        Mark(beam, i, before + 1, permanent(random));
    }
    AddSpanLoad(beam, 0, {30, 1.1f, 1});
    Mark(beam, 0, beam.Spans[0].Loads.size() - 1, false);
    return beam;
}

unsigned MaskOf(const TArrangement& arrangement) {
    unsigned mask = 0;
    for (std::size_t i = 0; i < arrangement.Loaded.size(); ++i) {
        if (arrangement.Loaded[i]) {
            mask |= 1u << i;
        }
    }
    return mask;
}

void ExpectWorstArrangements(const TBeam& beam) {
    const std::size_t n = beam.Spans.size();
    const TBeamCalc arranged = Design(beam, true);
    float moment = 0;
    std::vector<float> spanMoment(n, 0.0f);
    std::vector<float> deflection(n, 0.0f);
    std::vector<TBeamCalc> all;
    for (unsigned mask = 0; mask < (1u << n); ++mask) {
        all.push_back(Design(beam, false, mask));
        const TBeamCalc& calc = all.back();
        moment = std::max(moment, calc.MaxMoment);
        for (std::size_t i = 0; i < n; ++i) {
            spanMoment[i] = std::max(spanMoment[i], calc.SpanCalcs[i].MaxMoment);
            deflection[i] = std::max(deflection[i], calc.SpanCalcs[i].Deflection);
        }
    }
    // Samples every 50 mm: an envelope's peak between them differs from its samples by far
    // less than the 0,5 % allowed.
    EXPECT_NEAR(arranged.MaxMoment, moment, 0.002f * moment);
    for (std::size_t i = 0; i < n; ++i) {
        SCOPED_TRACE("span " + std::to_string(i + 1));
        EXPECT_NEAR(arranged.SpanCalcs[i].MaxMoment, spanMoment[i], 0.002f * spanMoment[i]);
        EXPECT_NEAR(arranged.SpanCalcs[i].Deflection, deflection[i], 0.002f * deflection[i]);
        const TArrangement& named = arranged.SpanCalcs[i].DeflectionArrangement;
        ASSERT_EQ(named.Loaded.size(), n);
        // The deflection is the named arrangement's own, computed as for a beam loaded so.
        const TSpanCalc& own = all[MaskOf(named)].SpanCalcs[i];
        EXPECT_NEAR(arranged.SpanCalcs[i].Deflection, own.Deflection, 1e-5f * own.Deflection);
        EXPECT_NEAR(arranged.SpanCalcs[i].MaxDeflectionX, own.MaxDeflectionX, 1e-5f);
    }
}

class ArrangedDesignBruteForce : public ::testing::TestWithParam<unsigned> {
  protected:
    void SetUp() override { SetDecimalSeparator(','); }
};

TEST_P(ArrangedDesignBruteForce, ChecksTakeTheWorstArrangement) {
    std::mt19937 random(GetParam());
    ExpectWorstArrangements(RandomBeam(random));
}

INSTANTIATE_TEST_SUITE_P(Seeds, ArrangedDesignBruteForce, ::testing::Range(1u, 13u));

// Every kind of load on beams of one to four spans, on a slope: a single cantilever, overhangs,
// trapezoids and triangles, part-span and point loads.
TBeam RandomBeamWithEveryLoad(std::mt19937& random) {
    std::uniform_int_distribution<int> spanCount(1, 4);
    std::uniform_int_distribution<int> lengthDm(15, 70);
    std::bernoulli_distribution overhang(0.4);
    std::bernoulli_distribution permanent(0.35);
    std::uniform_int_distribution<int> value(50, 500);
    std::uniform_int_distribution<int> kind(LoadWholeSpan, LoadTrapezoid);
    std::uniform_int_distribution<int> angle(0, 20);
    const int n = spanCount(random);
    std::vector<int32_t> lengths;
    for (int i = 0; i < n; ++i) {
        lengths.push_back(lengthDm(random) * 100);
    }
    int32_t left = overhang(random) ? SupportFree : SupportHinge;
    int32_t right = overhang(random) ? SupportFree : SupportFixed;
    if (n == 1 && left == SupportFree) {
        right = SupportFixed;
    } else if (n == 1 && right == SupportFree) {
        left = SupportFixed;
    } else if (n == 2 && left == SupportFree && right == SupportFree) {
        right = SupportFixed;
    }
    TBeam beam = MakeBeam(lengths, left, right, static_cast<float>(angle(random)));
    for (int i = 0; i < n; ++i) {
        const int32_t length = beam.Spans[static_cast<std::size_t>(i)].Length;
        std::uniform_int_distribution<int32_t> at(1, length / 10 - 1);
        for (int l = 0; l < 2; ++l) {
            const std::size_t before = beam.Spans[static_cast<std::size_t>(i)].Loads.size();
            const LoadValue v{static_cast<float>(value(random)), 1.2f, 0.6f};
            AddRandomLoad(beam, i, v, random, at, kind, value, 150);
            Mark(beam, i, before, permanent(random));
        }
    }
    AddSpanLoad(beam, 0, {30, 1.1f, 1});
    Mark(beam, 0, beam.Spans[0].Loads.size() - 1, false);
    return beam;
}

class ArrangedDesignEveryLoad : public ::testing::TestWithParam<unsigned> {
  protected:
    void SetUp() override { SetDecimalSeparator(','); }
};

TEST_P(ArrangedDesignEveryLoad, ChecksTakeTheWorstArrangement) {
    std::mt19937 random(GetParam());
    ExpectWorstArrangements(RandomBeamWithEveryLoad(random));
}

INSTANTIATE_TEST_SUITE_P(Seeds, ArrangedDesignEveryLoad, ::testing::Range(1u, 25u));

} // namespace
} // namespace balka
