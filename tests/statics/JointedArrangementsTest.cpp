// The envelopes over the arrangements of temporary loads on a beam with a hinge, a spring, a
// settling support and a couple, against every arrangement computed on its own: the settlement is
// permanent, in every arrangement; the hinge and the spring belong to the beam.
#include "model/BeamCalc.h"
#include "statics/DeflectionEnvelope.h"
#include "statics/DeflectionLine.h"
#include "statics/Deflections.h"
#include "statics/LoadArrangements.h"
#include "statics/SpanTerms.h"
#include "statics/Statics.h"
#include "statics/SupportReactions.h"

#include "StaticsTestBeam.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <ostream>
#include <vector>

namespace balka {
namespace {

using statics_test::MakeBeam;

TBeam JointedBeam() {
    TBeam beam = MakeBeam({5000, 6000, 4000}, SupportFixed, SupportHinge);
    beam.BendingStiffness = 8e5f;
    statics_test::AddBeamLoad(beam, {300, 1.1f});
    for (TSpan& span : beam.Spans) {
        span.Loads.back().Permanent = true;
    }
    statics_test::AddCouple(beam, 0, {2500, 1.2f}, 2000);
    statics_test::AddSpanLoad(beam, 1, {800, 1.2f});
    statics_test::AddPointLoad(beam, 2, {3000, 1.2f}, 1500);
    statics_test::AddHinge(beam, 1, 4500);
    statics_test::SetYield(beam, 1, std::nullopt, 12);
    statics_test::SetYield(beam, 2, 300.0f, 0);
    beam.Patterning = true;
    return beam;
}

// The beam with the temporary loads of the spans the arrangement leaves out at 0 (kept in the
// lists, so that every arrangement has the same samples).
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
            }
        }
    }
    return copy;
}

TEST(JointedArrangementsTest, EnvelopesAreTheExtremesOfEveryArrangement) {
    TBeam beam = JointedBeam();
    RunStatics(beam);
    ASSERT_TRUE(UsesArrangements(beam));
    const TSupportReactions reactions = ComputeSupportReactions(beam);

    TDeflectionRun run;
    run.Modulus = 10000;
    run.Inertia = beam.BendingStiffness / 10;
    const TDeflectionEnvelope envelope =
        BendingDeflectionEnvelope(beam, TDeflectionLoads::ShortTerm, run);

    std::vector<TBeam> arrangements;
    std::vector<TSupportReactions> arrangedReactions;
    std::vector<std::vector<std::vector<float>>> lines;
    for (unsigned mask = 0; mask < 8; ++mask) {
        TBeam arranged = Arranged(beam, mask);
        RunStatics(arranged);
        arrangedReactions.push_back(ComputeSupportReactions(arranged));
        lines.push_back(BendingDeflectionLines(arranged, TDeflectionLoads::ShortTerm, run));
        arrangements.push_back(std::move(arranged));
    }
    for (std::size_t i = 0; i < beam.Spans.size(); ++i) {
        const TSpan& span = beam.Spans[i];
        for (std::size_t k = 0; k < span.SampleX.size(); ++k) {
            float mMax = -1e30f;
            float mMin = 1e30f;
            float qMax = -1e30f;
            float qMin = 1e30f;
            float vMax = -1e30f;
            float vMin = 1e30f;
            for (std::size_t a = 0; a < arrangements.size(); ++a) {
                const TSpan& s = arrangements[a].Spans[i];
                mMax = std::max(mMax, s.M[k]);
                mMin = std::min(mMin, s.M[k]);
                qMax = std::max({qMax, s.QLeft[k], s.QRight[k]});
                qMin = std::min({qMin, s.QLeft[k], s.QRight[k]});
                vMax = std::max(vMax, lines[a][i][k]);
                vMin = std::min(vMin, lines[a][i][k]);
            }
            SCOPED_TRACE(::testing::Message() << "span " << i << " at " << span.SampleX[k]);
            EXPECT_NEAR(span.Envelope.MMax[k], mMax, 0.05);
            EXPECT_NEAR(span.Envelope.MMin[k], mMin, 0.05);
            EXPECT_NEAR(span.Envelope.QMax[k], qMax, 0.05);
            EXPECT_NEAR(span.Envelope.QMin[k], qMin, 0.05);
            EXPECT_NEAR(envelope.Highest[i][k], vMax, 1e-3);
            EXPECT_NEAR(envelope.Lowest[i][k], vMin, 1e-3);
        }
    }
    for (std::size_t s = 0; s < reactions.Supports.size(); ++s) {
        float most = -1e30f;
        float least = 1e30f;
        for (const TSupportReactions& arranged : arrangedReactions) {
            most = std::max(most, arranged.Supports[s].Design);
            least = std::min(least, arranged.Supports[s].Design);
        }
        EXPECT_NEAR(reactions.Supports[s].DesignMax, most, 0.05) << "support " << s;
        EXPECT_NEAR(reactions.Supports[s].DesignMin, least, 0.05) << "support " << s;
    }
}

// Hinges alone, over a support and inside a span, with an overhang: the supports stay where
// they are.
TBeam HingedBeamWithOverhang() {
    TBeam beam = MakeBeam({1500, 4000, 5000, 3000}, SupportFree, SupportHinge);
    statics_test::AddBeamLoad(beam, {200, 1.1f});
    for (TSpan& span : beam.Spans) {
        span.Loads.back().Permanent = true;
    }
    statics_test::AddPointLoad(beam, 0, {1000, 1.2f}, 200);
    statics_test::AddSpanLoad(beam, 1, {600, 1.2f});
    statics_test::AddSpanLoad(beam, 2, {900, 1.2f});
    statics_test::AddCouple(beam, 3, {-1500, 1.2f}, 1000);
    statics_test::AddHinge(beam, 2, 5000);
    statics_test::AddHinge(beam, 2, 1200);
    beam.Patterning = true;
    return beam;
}

struct WorstCase {
    const char* name;
    TBeam (*make)();
};

std::ostream& operator<<(std::ostream& out, const WorstCase& c) {
    return out << c.name;
}

class JointedWorstArrangementTest : public ::testing::TestWithParam<WorstCase> {};

// The design mode's deflections with a share of the supports' line left out of every span
// between supports, as a section 300 mm deep would (f = 1 + 19,2 (h / l)^2 is near 1,1).
TBeamCalc Deflections(TBeam& beam) {
    TBeamCalc calc;
    calc.SpanCalcs.assign(beam.Spans.size(), TSpanCalc{});
    calc.Modulus = 10000;
    calc.Inertia = beam.BendingStiffness > 0 ? beam.BendingStiffness / 10 : 50000;
    std::vector<float> shares;
    for (const TSpan& span : beam.Spans) {
        shares.push_back(IsBetweenSupports(span) ? 0.1f : 0.0f);
    }
    ComputeDeflections(beam, calc, TDeflectionLoads::ShortTerm, shares);
    return calc;
}

// Every span's deflection under its worst arrangement is the largest of every arrangement's,
// each computed on its own.
TEST_P(JointedWorstArrangementTest, IsTheLargestOfEveryArrangement) {
    TBeam beam = GetParam().make();
    RunStatics(beam);
    ASSERT_TRUE(UsesArrangements(beam));
    const TBeamCalc calc = Deflections(beam);
    const std::size_t n = beam.Spans.size();
    std::vector<float> largest(n, 0.0f);
    for (unsigned mask = 0; mask < (1u << n); ++mask) {
        TBeam arranged = Arranged(beam, mask);
        RunStatics(arranged);
        const TBeamCalc own = Deflections(arranged);
        for (std::size_t i = 0; i < n; ++i) {
            largest[i] = std::max(largest[i], own.SpanCalcs[i].BendingDeflection);
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        SCOPED_TRACE(::testing::Message() << "span " << i);
        EXPECT_GT(largest[i], 0.0f);
        EXPECT_NEAR(calc.SpanCalcs[i].BendingDeflection, largest[i], 1e-3f * largest[i]);
    }
}

INSTANTIATE_TEST_SUITE_P(Beams, JointedWorstArrangementTest,
                         ::testing::Values(WorstCase{"HingeSpringSettlementCouple", JointedBeam},
                                           WorstCase{"HingesAndOverhang", HingedBeamWithOverhang}),
                         [](const ::testing::TestParamInfo<WorstCase>& info) {
                             return info.param.name;
                         });

// The deflection statics a design keeps for one section are not those of another where the
// supports yield: each section's numbers are those of a beam designed with it alone.
TEST(JointedKeptStaticsTest, AnotherSectionsSharesAreNotTakenFromTheKeptOnes) {
    TBeam kept = JointedBeam();
    RunStatics(kept);
    TBeamCalc first;
    first.SpanCalcs.assign(kept.Spans.size(), TSpanCalc{});
    first.Modulus = 10000;
    first.Inertia = kept.BendingStiffness / 10;
    ComputeDeflections(kept, first, TDeflectionLoads::ShortTerm, {0.0f, 0.0f, 0.0f});
    TBeamCalc second = first;
    ComputeDeflections(kept, second, TDeflectionLoads::ShortTerm, {0.3f, 0.3f, 0.3f});

    TBeam fresh = JointedBeam();
    RunStatics(fresh);
    TBeamCalc alone = first;
    ComputeDeflections(fresh, alone, TDeflectionLoads::ShortTerm, {0.3f, 0.3f, 0.3f});
    for (std::size_t i = 0; i < kept.Spans.size(); ++i) {
        EXPECT_EQ(second.SpanCalcs[i].BendingDeflection, alone.SpanCalcs[i].BendingDeflection)
            << "span " << i;
    }
    // The settling support moves the first span's line: the shares matter there.
    EXPECT_NE(first.SpanCalcs[0].BendingDeflection, second.SpanCalcs[0].BendingDeflection);
}

} // namespace
} // namespace balka
