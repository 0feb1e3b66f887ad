// EI of the design section as the statics of a beam on yielding supports takes it, worked out by
// hand: E = Eн · mв · mт · mд,2 (MPa), I = b · h³ / 12 of the whole section (cm4), EI [кг·м²] =
// E · I · 10⁻³; and the same E and I as the design calculation itself finds.
#include "design/SectionStiffness.h"

#include "design/DesignCalculation.h"
#include "model/Beam.h"
#include "statics/Statics.h"
#include "statics/StaticsTestBeam.h"

#include <gtest/gtest.h>

#include <ostream>

namespace balka {
namespace {

// One span of 4 m under a whole-span load with the given duration factor.
TBeam LoadedBeam(float kd) {
    TBeam beam;
    beam.SpanCount = 1;
    beam.LoadCount = 1;
    TSpan span;
    span.Length = 4000;
    span.SlopeLength = 4000;
    TLoad load;
    load.Type = LoadWholeSpan;
    load.F = 100;
    load.Yf = 1.2f;
    load.Kd = kd;
    load.Length = 4000;
    span.Loads.push_back(load);
    beam.Spans.push_back(span);
    return beam;
}

struct StiffnessCase {
    const char* name;
    int32_t width;
    int32_t height;
    int32_t count;
    int32_t serviceClass;
    float kd;
    float modulus; // MPa
    float inertia; // cm4
};

std::ostream& operator<<(std::ostream& out, const StiffnessCase& c) {
    return out << c.name;
}

class SectionStiffnessTest : public ::testing::TestWithParam<StiffnessCase> {};

TEST_P(SectionStiffnessTest, IsTheModulusTimesTheInertiaOfTheWholeSection) {
    const StiffnessCase& c = GetParam();
    TDesignInput input;
    input.Width = c.width;
    input.Height = c.height;
    input.Count = c.count;
    input.ServiceClass = c.serviceClass;
    input.Material.Modulus = 14000;

    const TSectionStiffness stiffness = ComputeSectionStiffness(LoadedBeam(c.kd), input);

    EXPECT_FLOAT_EQ(stiffness.Modulus, c.modulus);
    EXPECT_FLOAT_EQ(stiffness.Inertia, c.inertia);
    EXPECT_FLOAT_EQ(stiffness.Stiffness, c.modulus * c.inertia * 0.001f);
}

INSTANTIATE_TEST_SUITE_P(
    HandNumbers, SectionStiffnessTest,
    ::testing::Values(
        // 4,5 · 20³ / 12 = 3000 cm4; a temporary load: mд,2 = 1.
        StiffnessCase{"OneElementTemporaryLoad", 45, 200, 1, 1, 0.5f, 14000.0f, 3000.0f},
        // A long-term share of 100 % lowers the modulus: mд,2 = 0,8.
        StiffnessCase{"LongTermLoad", 45, 200, 1, 1, 1.0f, 11200.0f, 3000.0f},
        // Two elements side by side: 9 · 30³ / 12 = 20250 cm4; service class 3: mв = 0,85.
        StiffnessCase{"TwoElementsServiceClass3", 45, 300, 2, 3, 0.5f, 11900.0f, 20250.0f}),
    [](const ::testing::TestParamInfo<StiffnessCase>& info) { return info.param.name; });

TEST(SectionStiffness, AgreesWithTheDesignCalculationToTheLastDigit) {
    TBeam beam = statics_test::MakeBeam({4000, 3000}, SupportHinge, SupportHinge);
    statics_test::AddSpanLoad(beam, 0, {100, 1.2f, 0.7f});
    statics_test::AddSpanLoad(beam, 1, {80, 1.1f, 1.0f});
    RunStatics(beam);
    beam.SchemeReady = true;
    TDesignInput input;
    input.Width = 75;
    input.Height = 400;
    input.Count = 1;
    input.TemperatureMode = TTemperatureMode::From35To50;
    input.Temperature = 41;
    input.Material = {32, 3, 14000, 4.9f};

    const TSectionStiffness stiffness = ComputeSectionStiffness(beam, input);
    TBeamCalc calc;
    ASSERT_EQ(RunDesignCalculation(beam, calc, input).Status, TDesignStatus::Done);

    EXPECT_EQ(stiffness.Modulus, calc.Modulus);
    EXPECT_EQ(stiffness.Inertia, calc.Inertia);
    EXPECT_EQ(stiffness.Stiffness, BendingStiffness(calc.Modulus, calc.Inertia));
}

} // namespace
} // namespace balka
