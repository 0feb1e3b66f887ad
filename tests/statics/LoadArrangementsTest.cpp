// The envelopes over the arrangements of temporary loads: the textbook coefficients of two and
// three equal spans (0,0957 wL2 with one span of two loaded; 0,101 wL2 in the end spans and
// -0,117 wL2 over an inner support of three), a brute force over every arrangement on random
// beams (every envelope value, support moment and reaction extreme, every hole zone's moment and
// shear, and the arrangement named for each; with overhangs, single cantilevers, trapezoids,
// part-span and point loads), an uplift, and the choice off or no temporary load leaving every
// number as it was.
#include "statics/LoadArrangements.h"

#include "statics/HoleZoneForces.h"
#include "statics/Statics.h"
#include "statics/SupportReactions.h"

#include "StaticsTestBeam.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <random>
#include <vector>

namespace balka {
namespace {

using statics_test::AddBeamLoad;
using statics_test::AddHole;
using statics_test::AddPartLoad;
using statics_test::AddPointLoad;
using statics_test::AddSpanLoad;
using statics_test::AddTrapezoidLoad;
using statics_test::ExpectClose;
using statics_test::LoadValue;
using statics_test::MakeBeam;

constexpr float W = 100; // kg/m, Yf 1: design values equal the entered ones

void MarkLast(TBeam& beam, int span, bool permanent) {
    beam.Spans.at(static_cast<std::size_t>(span)).Loads.back().Permanent = permanent;
}

void MarkAll(TBeam& beam, bool permanent) {
    for (TSpan& span : beam.Spans) {
        for (TLoad& load : span.Loads) {
            load.Permanent = permanent;
        }
    }
}

float Smallest(const std::vector<float>& values) {
    return *std::min_element(values.begin(), values.end());
}

TBeam EqualSpans(int count) {
    TBeam beam = MakeBeam(std::vector<int32_t>(static_cast<std::size_t>(count), 6000), SupportHinge,
                          SupportHinge);
    AddBeamLoad(beam, {W});
    MarkAll(beam, false);
    beam.Patterning = true;
    RunStatics(beam);
    return beam;
}

constexpr double wL2 = W * 6.0 * 6.0;

TEST(LoadArrangementsTest, TwoEqualSpansTakeOneSpanLoaded) {
    const TBeam beam = EqualSpans(2);
    ASSERT_TRUE(UsesArrangements(beam));
    // All loaded: 9/128 wL2 in the spans; one span loaded: (7/16)^2 / 2 = 0,0957 wL2.
    ExpectClose(beam.Spans[0].MMax, 9.0 / 128 * wL2);
    EXPECT_NEAR(beam.Spans[0].Envelope.ExtremeMax, 49.0 / 512 * wL2, 0.001 * wL2);
    EXPECT_NEAR(beam.Spans[1].Envelope.ExtremeMax, 49.0 / 512 * wL2, 0.001 * wL2);
    // Over the support: -wL2/8 with both loaded, -wL2/16 with one.
    ExpectClose(beam.SupportMomentMin.at(1), -wL2 / 8);
    ExpectClose(beam.SupportMomentMax.at(1), 0);
    ExpectClose(Smallest(beam.Spans[0].Envelope.MMin), -wL2 / 8);
}

TEST(LoadArrangementsTest, ThreeEqualSpansMatchTheTextbook) {
    const TBeam beam = EqualSpans(3);
    ASSERT_TRUE(UsesArrangements(beam));
    // End spans with spans 1 and 3 loaded: 0,101 wL2 (0,45^2 / 2 = 0,10125).
    EXPECT_NEAR(beam.Spans[0].Envelope.ExtremeMax, 0.10125 * wL2, 0.001 * wL2);
    EXPECT_NEAR(beam.Spans[2].Envelope.ExtremeMax, 0.10125 * wL2, 0.001 * wL2);
    // Middle span with span 2 alone: wL2/8 - wL2/20 = 0,075 wL2.
    EXPECT_NEAR(beam.Spans[1].Envelope.ExtremeMax, 0.075 * wL2, 0.001 * wL2);
    // Inner support with spans 1 and 2 loaded: -7/60 wL2 = -0,117 wL2.
    ExpectClose(beam.SupportMomentMin.at(1), -7.0 / 60 * wL2);
    ExpectClose(beam.SupportMomentMin.at(2), -7.0 / 60 * wL2);
    // The support moment names its arrangement: spans 1 and 2 for support 1.
    const TArrangement over1 =
        GoverningArrangement(beam, 1, 0, TEnvelopeQuantity::Moment, TEnvelopeSide::Min);
    EXPECT_EQ(ArrangementText(over1), "временная нагрузка на пролетах 1, 2");
    const std::size_t middle = beam.Spans[0].SampleX.size() / 2;
    const TArrangement endSpan = GoverningArrangement(
        beam, 0, static_cast<int>(middle), TEnvelopeQuantity::Moment, TEnvelopeSide::Max);
    EXPECT_EQ(ArrangementText(endSpan), "временная нагрузка на пролетах 1, 3");
}

TEST(LoadArrangementsTest, ArrangementTexts) {
    EXPECT_EQ(ArrangementText(TArrangement{{false, true, false}}),
              "временная нагрузка на пролете 2");
    EXPECT_EQ(ArrangementText(TArrangement{{false, false}}), "без временной нагрузки");
    EXPECT_EQ(ArrangementText(TArrangement{{true, false, true, true}}),
              "временная нагрузка на пролетах 1, 3, 4");
}

// Every number the all-loaded run writes, compared bit for bit.
void ExpectSameStatics(const TBeam& a, const TBeam& b) {
    ASSERT_EQ(a.Spans.size(), b.Spans.size());
    EXPECT_EQ(a.MaxAbsM, b.MaxAbsM);
    EXPECT_EQ(a.MaxAbsQ, b.MaxAbsQ);
    for (std::size_t i = 0; i < a.Spans.size(); ++i) {
        const TSpan& x = a.Spans[i];
        const TSpan& y = b.Spans[i];
        EXPECT_EQ(x.SampleX, y.SampleX);
        EXPECT_EQ(x.M, y.M);
        EXPECT_EQ(x.QLeft, y.QLeft);
        EXPECT_EQ(x.QRight, y.QRight);
        EXPECT_EQ(x.QSeries, y.QSeries);
        EXPECT_EQ(x.MA, y.MA);
        EXPECT_EQ(x.MB, y.MB);
        EXPECT_EQ(x.XMax, y.XMax);
        EXPECT_EQ(x.MMax, y.MMax);
    }
}

TEST(LoadArrangementsTest, OffOrNoTemporaryLoadLeavesEveryNumber) {
    TBeam off = MakeBeam({4000, 6000, 3000}, SupportFixed, SupportHinge);
    AddBeamLoad(off, {80, 1.1f, 1});
    AddSpanLoad(off, 1, {150, 1.2f, 0.5f});
    AddPointLoad(off, 2, {400, 1.2f, 0.3f}, 1200);
    TBeam on = off;
    on.Patterning = true;
    MarkAll(on, true);
    RunStatics(off);
    RunStatics(on);
    EXPECT_FALSE(UsesArrangements(off));
    EXPECT_FALSE(UsesArrangements(on));
    ExpectSameStatics(off, on);
    EXPECT_TRUE(on.Spans[1].Envelope.MMax.empty());

    // With temporary loads the all-loaded series stay exactly as they were; only the envelope
    // is added beside them.
    TBeam temporary = off;
    temporary.Patterning = true;
    RunStatics(temporary);
    ASSERT_TRUE(UsesArrangements(temporary));
    ExpectSameStatics(off, temporary);
    const TSupportReactions before = ComputeSupportReactions(off);
    for (const TSupportReaction& reaction : before.Supports) {
        EXPECT_EQ(reaction.DesignMax, reaction.Design);
        EXPECT_EQ(reaction.DesignMin, reaction.Design);
    }
}

// Two spans of 2 m and 6 m: the temporary load on the long span lifts the short span's end.
TEST(LoadArrangementsTest, UpliftIsFoundAndCalledOut) {
    TBeam beam = MakeBeam({2000, 6000}, SupportHinge, SupportHinge);
    AddBeamLoad(beam, {20});
    MarkLast(beam, 0, true);
    MarkLast(beam, 1, true);
    AddSpanLoad(beam, 1, {300});
    MarkLast(beam, 1, false);
    beam.Patterning = true;
    RunStatics(beam);
    const TSupportReactions reactions = ComputeSupportReactions(beam);
    ASSERT_EQ(reactions.Supports.size(), 3u);
    const TSupportReaction& end = reactions.Supports[0];
    // M_B = -(w1 L1^3 + w2 L2^3) / (8 (L1 + L2)): with 300 kg/m on span 2 beside the permanent
    // 20 kg/m, -(20 x 224 + 300 x 216) / 64 = -1082,5 kg*m and R_A = 20 x 2 / 2 - 1082,5 / 2 =
    // -521,25 kg.
    EXPECT_NEAR(end.DesignMin, 20.0 - 1082.5 / 2, 0.05);
    EXPECT_LT(end.DesignMin, 0.0f);
    EXPECT_EQ(ArrangementText(end.MinArrangement), "временная нагрузка на пролете 2");
    // Without the temporary load: M_B = -20 x 224 / 64 = -70; R_A = 20 - 35 = -15.
    EXPECT_NEAR(end.DesignMax, 20.0 - 70.0 / 2, 0.05);
    EXPECT_EQ(ArrangementText(end.MaxArrangement), "без временной нагрузки");
    EXPECT_EQ(UpliftMessage(end),
              "отрыв балки от опоры: опора должна воспринимать отрицательную реакцию " +
                  FormatCompact(-end.DesignMin) + " кг");
    EXPECT_EQ(UpliftMessage(reactions.Supports[1]), "");
}

// --- brute force --------------------------------------------------------------------------

TBeam RandomContinuousBeam(std::mt19937& random) {
    std::uniform_int_distribution<int> spanCount(2, 5);
    std::uniform_int_distribution<int> lengthDm(15, 75);
    std::uniform_int_distribution<int> endKind(0, 5);
    const int n = spanCount(random);
    std::vector<int32_t> lengths;
    for (int i = 0; i < n; ++i) {
        lengths.push_back(lengthDm(random) * 100);
    }
    // Hinge, fixed or (with at least two spans) a free overhang at either end.
    const int32_t kinds[] = {SupportHinge, SupportHinge, SupportFixed,
                             SupportFree,  SupportHinge, SupportFixed};
    int32_t left = kinds[endKind(random)];
    int32_t right = kinds[endKind(random)];
    if (n == 2 && left == SupportFree && right == SupportFree) {
        right = SupportHinge;
    }
    std::uniform_real_distribution<float> angle(0, 30);
    TBeam beam = MakeBeam(lengths, left, right, std::floor(angle(random)));
    std::uniform_int_distribution<int> loadsPerSpan(0, 3);
    std::uniform_int_distribution<int> kind(2, 4);
    std::uniform_int_distribution<int> value(20, 600);
    std::bernoulli_distribution permanent(0.35);
    std::bernoulli_distribution wholeBeam(0.5);
    if (wholeBeam(random)) {
        AddBeamLoad(beam, {static_cast<float>(value(random)), 1.1f, 1});
        const bool p = permanent(random);
        for (int i = 0; i < n; ++i) {
            MarkLast(beam, i, p);
        }
    }
    for (int i = 0; i < n; ++i) {
        const int32_t length = beam.Spans[static_cast<std::size_t>(i)].Length;
        const int count = loadsPerSpan(random);
        for (int l = 0; l < count; ++l) {
            const LoadValue v{static_cast<float>(value(random)), 1.2f, 0.5f};
            std::uniform_int_distribution<int32_t> at(1, length / 10 - 1);
            switch (kind(random)) {
            case LoadWholeSpan:
                AddSpanLoad(beam, i, v);
                break;
            case LoadPartSpan: {
                const int32_t start = at(random) * 10;
                std::uniform_int_distribution<int32_t> part(1, (length - start) / 10);
                AddPartLoad(beam, i, v, start, part(random) * 10);
                break;
            }
            default:
                AddPointLoad(beam, i, v, at(random) * 10);
                break;
            }
            MarkLast(beam, i, permanent(random));
        }
    }
    return beam;
}

// The beam with the temporary loads of the spans outside `mask` taken away (kept in the lists
// with value 0, so the samples stay where they are).
TBeam Arranged(const TBeam& beam, unsigned mask) {
    TBeam copy = beam;
    copy.Patterning = false;
    for (std::size_t i = 0; i < copy.Spans.size(); ++i) {
        if ((mask >> i) & 1u) {
            continue;
        }
        for (TLoad& load : copy.Spans[i].Loads) {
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
    RunStatics(copy);
    return copy;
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

// The hole zones of one arrangement from its samples alone (its zero-shear extremes left out),
// both sides of a sample for the shear: what the envelope's zones take of every arrangement.
std::vector<TWeak> SampledZones(const TBeam& arranged) {
    TBeam sampled = arranged;
    for (TSpan& span : sampled.Spans) {
        span.XMax = 0;
        span.MMax = 0;
        for (std::size_t k = 0; k < span.QLeft.size(); ++k) {
            const float q = std::max(std::fabs(span.QLeft[k]), std::fabs(span.QRight[k]));
            span.QLeft[k] = q;
            span.QRight[k] = q;
        }
    }
    ComputeHoleZoneForces(sampled);
    std::vector<TWeak> zones;
    for (const TSpan& span : sampled.Spans) {
        zones.insert(zones.end(), span.Weaks.begin(), span.Weaks.end());
    }
    return zones;
}

void ExpectEveryArrangement(TBeam beam) {
    if (!HasTemporaryLoads(beam)) {
        AddSpanLoad(beam, 0, {100, 1.3f, 0.5f});
    }
    beam.Patterning = true;
    RunStatics(beam);
    ASSERT_TRUE(UsesArrangements(beam));
    const std::size_t n = beam.Spans.size();

    std::vector<TBeam> all;
    for (unsigned mask = 0; mask < (1u << n); ++mask) {
        all.push_back(Arranged(beam, mask));
    }
    float scaleM = 1;
    float scaleQ = 1;
    for (const TBeam& b : all) {
        scaleM = std::max(scaleM, b.MaxAbsM);
        for (const TSpan& s : b.Spans) {
            for (std::size_t k = 0; k < s.QLeft.size(); ++k) {
                scaleQ = std::max({scaleQ, std::fabs(s.QLeft[k]), std::fabs(s.QRight[k])});
            }
        }
    }
    // Far inside the 0,5 % of the requirement: float sums only.
    const float tolM = 2e-5f * scaleM;
    const float tolQ = 2e-5f * scaleQ;

    for (std::size_t i = 0; i < n; ++i) {
        SCOPED_TRACE("span " + std::to_string(i + 1));
        const TSpan& span = beam.Spans[i];
        ASSERT_EQ(span.Envelope.MMax.size(), span.SampleX.size());
        for (std::size_t k = 0; k < span.SampleX.size(); ++k) {
            float mMax = -1e30f;
            float mMin = 1e30f;
            float qMax = -1e30f;
            float qMin = 1e30f;
            for (const TBeam& b : all) {
                const TSpan& s = b.Spans[i];
                mMax = std::max(mMax, s.M[k]);
                mMin = std::min(mMin, s.M[k]);
                qMax = std::max({qMax, s.QLeft[k], s.QRight[k]});
                qMin = std::min({qMin, s.QLeft[k], s.QRight[k]});
            }
            EXPECT_NEAR(span.Envelope.MMax[k], mMax, tolM) << "sample " << span.SampleX[k];
            EXPECT_NEAR(span.Envelope.MMin[k], mMin, tolM) << "sample " << span.SampleX[k];
            EXPECT_NEAR(span.Envelope.QMax[k], qMax, tolQ) << "sample " << span.SampleX[k];
            EXPECT_NEAR(span.Envelope.QMin[k], qMin, tolQ) << "sample " << span.SampleX[k];

            // The named arrangement gives the envelope value.
            const auto sample = static_cast<int>(k);
            const int index = static_cast<int>(i);
            const unsigned maxMask = MaskOf(GoverningArrangement(
                beam, index, sample, TEnvelopeQuantity::Moment, TEnvelopeSide::Max));
            EXPECT_NEAR(all[maxMask].Spans[i].M[k], mMax, tolM);
            const unsigned minMask = MaskOf(GoverningArrangement(
                beam, index, sample, TEnvelopeQuantity::Moment, TEnvelopeSide::Min));
            EXPECT_NEAR(all[minMask].Spans[i].M[k], mMin, tolM);
            const TSpan& qm =
                all[MaskOf(GoverningArrangement(beam, index, sample, TEnvelopeQuantity::Shear,
                                                TEnvelopeSide::Max))]
                    .Spans[i];
            EXPECT_NEAR(std::max(qm.QLeft[k], qm.QRight[k]), qMax, tolQ);
        }
    }
    for (std::size_t node = 0; node <= n; ++node) {
        float most = -1e30f;
        float least = 1e30f;
        for (const TBeam& b : all) {
            const float m = node < n ? b.Spans[node].MA : b.Spans[n - 1].MB;
            most = std::max(most, m);
            least = std::min(least, m);
        }
        EXPECT_NEAR(beam.SupportMomentMax[node], most, tolM) << "node " << node;
        EXPECT_NEAR(beam.SupportMomentMin[node], least, tolM) << "node " << node;
    }

    const TSupportReactions reactions = ComputeSupportReactions(beam);
    std::vector<TSupportReactions> arranged;
    for (const TBeam& b : all) {
        arranged.push_back(ComputeSupportReactions(b));
    }
    for (std::size_t s = 0; s < reactions.Supports.size(); ++s) {
        float most = -1e30f;
        float least = 1e30f;
        for (const TSupportReactions& r : arranged) {
            most = std::max(most, r.Supports[s].Design);
            least = std::min(least, r.Supports[s].Design);
        }
        const TSupportReaction& got = reactions.Supports[s];
        EXPECT_NEAR(got.DesignMax, most, tolQ) << "support " << s;
        EXPECT_NEAR(got.DesignMin, least, tolQ) << "support " << s;
        EXPECT_NEAR(arranged[MaskOf(got.MaxArrangement)].Supports[s].Design, most, tolQ);
        EXPECT_NEAR(arranged[MaskOf(got.MinArrangement)].Supports[s].Design, least, tolQ);
    }

    // Every hole's zone: the largest magnitude at its samples over every arrangement, beside the
    // all-loaded zero-shear extreme, and the named arrangement giving it.
    std::vector<std::vector<TWeak>> zones;
    for (const TBeam& b : all) {
        zones.push_back(SampledZones(b));
    }
    std::vector<const TWeak*> holes;
    for (const TSpan& span : beam.Spans) {
        for (const TWeak& weak : span.Weaks) {
            holes.push_back(&weak);
        }
    }
    std::vector<const TWeak*> allLoadedHoles;
    for (const TSpan& span : all.back().Spans) {
        for (const TWeak& weak : span.Weaks) {
            allLoadedHoles.push_back(&weak);
        }
    }
    for (std::size_t h = 0; h < holes.size(); ++h) {
        SCOPED_TRACE("hole " + std::to_string(h + 1));
        float sampledM = 0;
        float sampledQ = 0;
        for (const std::vector<TWeak>& z : zones) {
            sampledM = std::max(sampledM, z[h].ZoneMaxM);
            sampledQ = std::max(sampledQ, z[h].ZoneMaxQ);
        }
        EXPECT_NEAR(holes[h]->ZoneMaxM, std::max(sampledM, allLoadedHoles[h]->ZoneMaxM), tolM);
        EXPECT_NEAR(holes[h]->ZoneMaxQ, sampledQ, tolQ);
        EXPECT_NEAR(zones[MaskOf(holes[h]->ZoneMArrangement)][h].ZoneMaxM, sampledM, tolM);
        EXPECT_NEAR(zones[MaskOf(holes[h]->ZoneQArrangement)][h].ZoneMaxQ, sampledQ, tolQ);
    }
}

class BruteForceTest : public ::testing::TestWithParam<unsigned> {};

TEST_P(BruteForceTest, EnvelopeIsTheExtremeOfEveryArrangement) {
    std::mt19937 random(GetParam());
    ExpectEveryArrangement(RandomContinuousBeam(random));
}

INSTANTIATE_TEST_SUITE_P(Seeds, BruteForceTest, ::testing::Range(1u, 25u));

// Beams with every kind of load and end: a single cantilever among them, trapezoids and
// triangles beside the uniform and point loads, and holes whose zones reach into the
// neighbouring spans.
TBeam RandomBeamWithHoles(std::mt19937& random) {
    std::uniform_int_distribution<int> spanCount(1, 5);
    std::uniform_int_distribution<int> lengthDm(12, 70);
    std::uniform_int_distribution<int> endKind(0, 2);
    const int n = spanCount(random);
    std::vector<int32_t> lengths;
    for (int i = 0; i < n; ++i) {
        lengths.push_back(lengthDm(random) * 100);
    }
    const int32_t kinds[] = {SupportHinge, SupportFixed, SupportFree};
    int32_t left = kinds[endKind(random)];
    int32_t right = kinds[endKind(random)];
    if (n == 1 && (left == SupportFree || right == SupportFree)) {
        // The one span that a free end leaves carrying load: held fast at the other.
        (left == SupportFree ? right : left) = SupportFixed;
    }
    if (n == 2 && left == SupportFree && right == SupportFree) {
        right = SupportFixed;
    }
    std::uniform_real_distribution<float> angle(0, 25);
    TBeam beam = MakeBeam(lengths, left, right, std::floor(angle(random)));
    std::uniform_int_distribution<int> loadsPerSpan(1, 3);
    std::uniform_int_distribution<int> kind(2, 5);
    std::uniform_int_distribution<int> value(20, 600);
    std::bernoulli_distribution permanent(0.3);
    std::bernoulli_distribution hole(0.6);
    for (int i = 0; i < n; ++i) {
        const int32_t length = beam.Spans[static_cast<std::size_t>(i)].Length;
        std::uniform_int_distribution<int32_t> at(1, length / 10 - 1);
        const int count = loadsPerSpan(random);
        for (int l = 0; l < count; ++l) {
            const LoadValue v{static_cast<float>(value(random)), 1.2f, 0.5f};
            AddRandomLoad(beam, i, v, random, at, kind, value, 200);
            MarkLast(beam, i, permanent(random));
        }
        if (hole(random)) {
            // Near an end or inside: the zone of one near an inner support takes the
            // neighbour's samples too.
            const int32_t where[] = {60, length / 3, length - 60};
            AddHole(beam, i, 50, where[static_cast<std::size_t>(value(random) % 3)]);
        }
    }
    return beam;
}

class BruteForceWithHolesTest : public ::testing::TestWithParam<unsigned> {};

TEST_P(BruteForceWithHolesTest, EnvelopeIsTheExtremeOfEveryArrangement) {
    std::mt19937 random(GetParam());
    ExpectEveryArrangement(RandomBeamWithHoles(random));
}

INSTANTIATE_TEST_SUITE_P(Seeds, BruteForceWithHolesTest, ::testing::Range(1u, 31u));

} // namespace
} // namespace balka
