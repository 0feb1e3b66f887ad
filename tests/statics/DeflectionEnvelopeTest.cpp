// The deflected shape over the arrangements of temporary loads: two equal spans under a temporary
// w, whose first span sags most with only itself loaded (5/384 - 1/256 = 0,00911 wL4/EI at its
// middle) and rises with only the other loaded (1/256 wL4/EI), and a brute force over every
// arrangement of a beam with overhangs, permanent and temporary loads of every kind.
#include "statics/DeflectionEnvelope.h"

#include "statics/DeflectionLine.h"
#include "statics/LoadArrangements.h"
#include "statics/Statics.h"

#include "StaticsTestBeam.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace balka {
namespace {

using statics_test::AddBeamLoad;
using statics_test::AddPartLoad;
using statics_test::AddPointLoad;
using statics_test::AddSpanLoad;
using statics_test::AddTrapezoidLoad;
using statics_test::MakeBeam;
using statics_test::SampleIndex;

// E I times the deflection, as the selection computes it.
TDeflectionRun Numerators() {
    TDeflectionRun run;
    run.Mode = TDeflectionMode::Selection;
    return run;
}

TEST(DeflectionEnvelopeTest, TwoEqualSpansSagWithOneLoadedAndRiseWithTheOther) {
    const double w = 100;
    const double L = 6;
    TBeam beam = MakeBeam({6000, 6000}, SupportHinge, SupportHinge);
    AddBeamLoad(beam, {static_cast<float>(w)});
    for (TSpan& span : beam.Spans) {
        span.Loads.back().Permanent = false;
    }
    beam.Patterning = true;
    RunStatics(beam);
    ASSERT_TRUE(UsesArrangements(beam));

    const TDeflectionEnvelope envelope =
        BendingDeflectionEnvelope(beam, TDeflectionLoads::ShortTerm, Numerators());
    ASSERT_EQ(envelope.Lowest.size(), 2u);
    ASSERT_EQ(envelope.Highest.size(), 2u);
    const std::size_t middle = SampleIndex(beam.Spans[0], 3000);
    const double wL4 = w * L * L * L * L;
    EXPECT_NEAR(envelope.Lowest[0][middle], -(5.0 / 384 - 1.0 / 256) * wL4, 1e-4 * wL4);
    EXPECT_NEAR(envelope.Highest[0][middle], wL4 / 256, 1e-4 * wL4);
    // Both spans loaded, the line the beam shows without the arrangements: 1/192 wL4/EI.
    const std::vector<std::vector<float>> all =
        BendingDeflectionLines(beam, TDeflectionLoads::ShortTerm, Numerators());
    EXPECT_NEAR(all[0][middle], -wL4 / 192, 1e-4 * wL4);
}

TEST(DeflectionEnvelopeTest, EdgesAreTheExtremesOfEveryArrangement) {
    TBeam beam = MakeBeam({1200, 4800, 3600, 5400, 1500}, SupportFree, SupportFree);
    AddBeamLoad(beam, {60});
    AddSpanLoad(beam, 1, {150, 1.2f, 0.5f});
    AddPartLoad(beam, 2, {300}, 600, 1800);
    AddPointLoad(beam, 3, {900}, 2000);
    AddTrapezoidLoad(beam, 0, {200}, 50, 0, 1200);
    AddPointLoad(beam, 4, {400}, 1500);
    // The whole-beam load stays permanent; everything else is temporary.
    for (TSpan& span : beam.Spans) {
        for (std::size_t l = 1; l < span.Loads.size(); ++l) {
            span.Loads[l].Permanent = false;
        }
    }
    beam.Patterning = true;
    RunStatics(beam);
    ASSERT_TRUE(UsesArrangements(beam));

    const TDeflectionEnvelope envelope =
        BendingDeflectionEnvelope(beam, TDeflectionLoads::LongTerm, Numerators());
    const std::size_t n = beam.Spans.size();
    std::vector<std::vector<float>> lowest;
    std::vector<std::vector<float>> highest;
    for (unsigned mask = 0; mask < (1u << n); ++mask) {
        TArrangement arrangement;
        for (std::size_t j = 0; j < n; ++j) {
            arrangement.Loaded.push_back(((mask >> j) & 1u) != 0);
        }
        const std::vector<std::vector<float>> lines =
            BendingDeflectionLines(beam, TDeflectionLoads::LongTerm, Numerators(), &arrangement);
        if (mask == 0) {
            lowest = lines;
            highest = lines;
        }
        for (std::size_t i = 0; i < n; ++i) {
            for (std::size_t k = 0; k < lines[i].size(); ++k) {
                lowest[i][k] = std::min(lowest[i][k], lines[i][k]);
                highest[i][k] = std::max(highest[i][k], lines[i][k]);
            }
        }
    }
    float scale = 0;
    for (const std::vector<float>& line : lowest) {
        for (const float value : line) {
            scale = std::max(scale, std::fabs(value));
        }
    }
    ASSERT_GT(scale, 0);
    for (std::size_t i = 0; i < n; ++i) {
        ASSERT_EQ(envelope.Lowest[i].size(), beam.Spans[i].SampleX.size()) << "span " << i + 1;
        ASSERT_EQ(envelope.Highest[i].size(), beam.Spans[i].SampleX.size()) << "span " << i + 1;
        for (std::size_t k = 0; k < lowest[i].size(); ++k) {
            EXPECT_NEAR(envelope.Lowest[i][k], lowest[i][k], 1e-5f * scale)
                << "span " << i + 1 << " at " << beam.Spans[i].SampleX[k];
            EXPECT_NEAR(envelope.Highest[i][k], highest[i][k], 1e-5f * scale)
                << "span " << i + 1 << " at " << beam.Spans[i].SampleX[k];
        }
    }
}

} // namespace
} // namespace balka
