// The guard of the statics: a beam whose statics wrote a NaN or an infinity anywhere is caught,
// whichever record holds it.
#include "statics/FiniteStatics.h"

#include "statics/Statics.h"

#include "StaticsTestBeam.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <ostream>

namespace balka {
namespace {

using statics_test::AddBeamLoad;
using statics_test::AddHole;
using statics_test::MakeBeam;

// Each call builds and solves a fresh two-span beam with a hole in its first span, so each case
// spoils its own copy and no change carries into another case.
TBeam SolvedBeam() {
    TBeam beam = MakeBeam({4000, 3000}, SupportHinge, SupportHinge);
    AddBeamLoad(beam, {100});
    AddHole(beam, 0, 40, 1000);
    RunStatics(beam);
    return beam;
}

// `spoil` writes one non-finite value into a single record of an already solved beam; `name`
// labels the case.
struct SpoiltCase {
    const char* name;
    std::function<void(TBeam&)> spoil;
};

// Lets the test output show a case by its name instead of its raw bytes.
void PrintTo(const SpoiltCase& c, std::ostream* os) {
    *os << c.name;
}

class FiniteStaticsTest : public ::testing::TestWithParam<SpoiltCase> {};

// Without this baseline, the cases below would also pass for a guard that rejects every beam.
TEST(FiniteStatics, ASolvedBeamIsFinite) {
    EXPECT_TRUE(StaticsAreFinite(SolvedBeam()));
}

TEST_P(FiniteStaticsTest, ANonFiniteValueIsCaught) {
    TBeam beam = SolvedBeam();
    GetParam().spoil(beam);
    EXPECT_FALSE(StaticsAreFinite(beam));
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Each case's name becomes its test suffix, so names must stay unique and be valid identifiers.
INSTANTIATE_TEST_SUITE_P(
    Records, FiniteStaticsTest,
    ::testing::Values(SpoiltCase{"SupportMoment", [](TBeam& b) { b.Spans[1].MA = kNaN; }},
                      SpoiltCase{"SpanReaction", [](TBeam& b) { b.Spans[0].RB0 = -kInfinity; }},
                      SpoiltCase{"SampledMoment", [](TBeam& b) { b.Spans[1].M.back() = kNaN; }},
                      SpoiltCase{"SampledShear", [](TBeam& b) { b.Spans[0].QLeft[3] = kInfinity; }},
                      SpoiltCase{"SpanExtreme", [](TBeam& b) { b.Spans[0].MMax = kNaN; }},
                      SpoiltCase{"HoleZone", [](TBeam& b) { b.Spans[0].Weaks[0].ZoneMaxM = kNaN; }},
                      SpoiltCase{"BeamMaximum", [](TBeam& b) { b.MaxAbsM = kInfinity; }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace balka
