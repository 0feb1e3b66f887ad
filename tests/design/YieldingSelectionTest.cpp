// The selection of a beam whose middle support is a spring: its forces depend on the section's
// stiffness, so each size is the beam solved with its own EI and designed with it, and the
// beam the selection works on keeps the statics of the section it had.
#include "design/SectionSelection.h"

#include "design/DesignCalculation.h"
#include "design/SectionStiffness.h"
#include "model/Numbers.h"
#include "statics/Statics.h"
#include "statics/StaticsTestBeam.h"
#include "support/RecordingMessageSink.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

namespace balka {
namespace {

// Two spans of 5 m under 300 kg/m, the middle support a spring of 200 kg/mm: a stiffer section
// leans less on the spring, so its middle moment is smaller (w l^2 / 8 = 937,5 kg*m on a rigid
// middle support, the simple span's 3750 kg*m over 10 m with none).
TBeam SpringBeam() {
    TBeam beam = statics_test::MakeBeam({5000, 5000}, SupportHinge, SupportHinge);
    statics_test::AddBeamLoad(beam, {300, 1.2f, 1.0f});
    statics_test::SetYield(beam, 1, 200.0f, 0);
    beam.SchemeReady = true;
    return beam;
}

TDesignInput Input() {
    TDesignInput input;
    input.Material = {32, 3, 14000, 4.9f};
    input.Count = 1;
    input.DeflectionDivisor = 200;
    input.Lp = 0.3f;
    return input;
}

TEST(YieldingSelectionTest, EverySizeIsDesignedWithItsOwnStiffness) {
    SetDecimalSeparator(',');
    TDesignInput input = Input();
    input.Width = 75;
    input.Height = 300;
    TBeam beam = SpringBeam();
    beam.BendingStiffness = ComputeSectionStiffness(beam, input).Stiffness;
    RunStatics(beam);
    const float middleMoment = beam.Spans[0].MB;
    const float stiffness = beam.BendingStiffness;

    TBeamCalc calc;
    RecordingMessageSink messages;
    const TSelectionRun run{beam, calc, input, messages};
    calc.FirstPass = true;
    float previousMaxMoment = 0;
    for (const int32_t height : {200, 300, 400, 500}) {
        SCOPED_TRACE(::testing::Message() << "45 x " << height);
        const int32_t code = EvaluateCandidate(run, 45, height);

        TDesignInput own = input;
        own.Width = 45;
        own.Height = height;
        TBeam alone = SpringBeam();
        alone.BendingStiffness = ComputeSectionStiffness(alone, own).Stiffness;
        RunStatics(alone);
        TBeamCalc designed;
        ASSERT_EQ(RunDesignCalculation(alone, designed, own).Status, TDesignStatus::Done);
        EXPECT_EQ(calc.MaxMoment, designed.MaxMoment);
        EXPECT_EQ(calc.MaxShear, designed.MaxShear);
        for (std::size_t i = 0; i < calc.SpanCalcs.size(); ++i) {
            EXPECT_EQ(calc.SpanCalcs[i].Deflection, designed.SpanCalcs[i].Deflection);
        }
        EXPECT_GE(code, 1);
        // A deeper section takes more of the load over the spring: the largest moment moves.
        EXPECT_NE(calc.MaxMoment, previousMaxMoment);
        previousMaxMoment = calc.MaxMoment;
    }
    // The beam keeps the statics of its own section.
    EXPECT_EQ(beam.BendingStiffness, stiffness);
    EXPECT_EQ(beam.Spans[0].MB, middleMoment);
}

} // namespace
} // namespace balka
