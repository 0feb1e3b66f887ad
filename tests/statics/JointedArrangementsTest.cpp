// The envelopes over the arrangements of temporary loads on a beam with a hinge, a spring, a
// settling support and a couple, against every arrangement computed on its own: the settlement is
// permanent, in every arrangement; the hinge and the spring belong to the beam.
#include "statics/DeflectionEnvelope.h"
#include "statics/DeflectionLine.h"
#include "statics/LoadArrangements.h"
#include "statics/Statics.h"
#include "statics/SupportReactions.h"

#include "StaticsTestBeam.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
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

} // namespace
} // namespace balka
