// A design of another section reads the statics the first design computed (the reactions, the
// deflection statics, the worst arrangements) instead of computing them again, and gives the
// numbers a first design of that section gives; a statics run or other deflection loads make
// them be computed afresh. With the arrangements of temporary loads and without.
#include "design/DesignCalculation.h"

#include "model/Numbers.h"
#include "refdata/LvlClasses.h"
#include "statics/DesignStatics.h"
#include "statics/Statics.h"
#include "statics/StaticsTestBeam.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

namespace balka {
namespace {

using statics_test::AddBeamLoad;
using statics_test::AddPointLoad;
using statics_test::AddTrapezoidLoad;
using statics_test::MakeBeam;

TDesignInput Section(int32_t width, int32_t height) {
    TDesignInput input;
    input.Width = width;
    input.Height = height;
    input.Material = TMaterialValues{30, 3, 14000};
    input.DeflectionDivisor = 250;
    return input;
}

// Three spans and an overhang, permanent and temporary loads of three kinds.
TBeam Beam(bool patterning) {
    TBeam beam = MakeBeam({4200, 5400, 3600, 1500}, SupportHinge, SupportFree);
    AddBeamLoad(beam, {80, 1.1f, 1});
    for (TSpan& span : beam.Spans) {
        span.Loads.back().Permanent = true;
    }
    AddPointLoad(beam, 1, {900, 1.2f, 0.35f}, 2000);
    AddTrapezoidLoad(beam, 2, {300, 1.2f, 0.5f}, 100, 600, 2400);
    AddPointLoad(beam, 3, {400, 1.2f, 0.35f}, 1400);
    beam.Patterning = patterning;
    RunStatics(beam);
    beam.SchemeReady = true;
    return beam;
}

TBeamCalc Designed(TBeam& beam, const TDesignInput& input) {
    TBeamCalc calc;
    const TDesignOutcome outcome = RunDesignCalculation(beam, calc, input);
    EXPECT_EQ(outcome.Status, TDesignStatus::Done) << outcome.Message;
    return calc;
}

// Every number of the deflections and the bearings, compared bit for bit.
void ExpectSameDesign(const TBeamCalc& a, const TBeamCalc& b) {
    ASSERT_EQ(a.SpanCalcs.size(), b.SpanCalcs.size());
    for (std::size_t i = 0; i < a.SpanCalcs.size(); ++i) {
        SCOPED_TRACE("span " + std::to_string(i + 1));
        const TSpanCalc& x = a.SpanCalcs[i];
        const TSpanCalc& y = b.SpanCalcs[i];
        EXPECT_EQ(x.BendingDeflection, y.BendingDeflection);
        EXPECT_EQ(x.Deflection, y.Deflection);
        EXPECT_EQ(x.MaxDeflectionX, y.MaxDeflectionX);
        EXPECT_EQ(x.StartSlope, y.StartSlope);
        EXPECT_EQ(x.BreakPoints, y.BreakPoints);
        EXPECT_EQ(x.DeflectionArrangement, y.DeflectionArrangement);
        EXPECT_EQ(x.DeflectionLine, y.DeflectionLine);
        EXPECT_EQ(x.DeflectionLineMin, y.DeflectionLineMin);
    }
    ASSERT_EQ(a.Bearings.size(), b.Bearings.size());
    for (std::size_t s = 0; s < a.Bearings.size(); ++s) {
        EXPECT_EQ(a.Bearings[s].Reaction, b.Bearings[s].Reaction);
    }
}

class KeptStaticsTest : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override { SetDecimalSeparator(','); }
};

TEST_P(KeptStaticsTest, AnotherSectionGivesWhatAFirstDesignGives) {
    TBeam beam = Beam(GetParam());
    Designed(beam, Section(100, 300));
    const TBeamCalc second = Designed(beam, Section(75, 450));
    TBeam fresh = Beam(GetParam());
    ExpectSameDesign(second, Designed(fresh, Section(75, 450)));
}

// The loads' values changed on the beam without a statics run: the second design still reads
// the statics of the first, so nothing of them was computed again.
TEST_P(KeptStaticsTest, AnotherSectionDoesNotComputeTheStaticsAgain) {
    TBeam beam = Beam(GetParam());
    const TBeamCalc first = Designed(beam, Section(100, 300));
    ASSERT_NE(beam.DesignStatics, nullptr);
    for (TSpan& span : beam.Spans) {
        for (TLoad& load : span.Loads) {
            load.F *= 2;
            load.DesignValue *= 2;
        }
    }
    const TBeamCalc second = Designed(beam, Section(75, 450));
    TBeam fresh = Beam(GetParam());
    ExpectSameDesign(second, Designed(fresh, Section(75, 450)));
    ASSERT_EQ(first.Bearings.size(), second.Bearings.size());
    EXPECT_EQ(first.Bearings[0].Reaction, second.Bearings[0].Reaction);
}

TEST_P(KeptStaticsTest, AStaticsRunComputesThemAfresh) {
    TBeam beam = Beam(GetParam());
    const TBeamCalc first = Designed(beam, Section(100, 300));
    for (TSpan& span : beam.Spans) {
        for (TLoad& load : span.Loads) {
            load.F *= 2;
            load.DesignValue *= 2;
            load.F2 *= 2;
            load.DesignEndValue *= 2;
            load.NormalValue = load.DesignValue;
            load.NormalEndValue = load.DesignEndValue;
        }
    }
    RunStatics(beam);
    EXPECT_EQ(beam.DesignStatics, nullptr);
    const TBeamCalc second = Designed(beam, Section(100, 300));
    // Twice every load: twice the reactions and the bending deflections.
    ASSERT_EQ(first.Bearings.size(), second.Bearings.size());
    for (std::size_t s = 0; s < first.Bearings.size(); ++s) {
        EXPECT_NEAR(second.Bearings[s].Reaction, 2 * first.Bearings[s].Reaction,
                    1e-4f * std::fabs(first.Bearings[s].Reaction) + 1e-3f);
    }
    for (std::size_t i = 0; i < first.SpanCalcs.size(); ++i) {
        EXPECT_NEAR(second.SpanCalcs[i].BendingDeflection, 2 * first.SpanCalcs[i].BendingDeflection,
                    1e-4f * first.SpanCalcs[i].BendingDeflection);
    }
}

TEST_P(KeptStaticsTest, OtherDeflectionLoadsAreComputedAfresh) {
    TBeam beam = Beam(GetParam());
    TDesignInput longTerm = Section(100, 300);
    longTerm.LongTermDeflection = true;
    Designed(beam, Section(100, 300));
    const TBeamCalc second = Designed(beam, longTerm);
    const TBeamCalc third = Designed(beam, Section(100, 300));
    TBeam fresh = Beam(GetParam());
    ExpectSameDesign(second, Designed(fresh, longTerm));
    TBeam freshShort = Beam(GetParam());
    ExpectSameDesign(third, Designed(freshShort, Section(100, 300)));
}

// Under the current rules the exact deflection's statics depend on the section through its shear
// flexibility: another height computes them again, the same height reads them, and either way the
// numbers are those of a first design; the former rules then read none of them.
TDesignInput CurrentRules(int32_t width, int32_t height) {
    TDesignInput input = Section(width, height);
    input.Norms = TDesignNorms::Sp64;
    input.Material = LvlClassAt(0).Values;
    return input;
}

TEST_P(KeptStaticsTest, TheExactDeflectionOfAnotherHeightIsComputedAfresh) {
    TBeam beam = Beam(GetParam());
    Designed(beam, CurrentRules(100, 300));
    const TBeamCalc deeper = Designed(beam, CurrentRules(75, 450));
    const TBeamCalc wider = Designed(beam, CurrentRules(100, 450));
    const TBeamCalc former = Designed(beam, Section(75, 450));
    TBeam fresh = Beam(GetParam());
    ExpectSameDesign(deeper, Designed(fresh, CurrentRules(75, 450)));
    TBeam freshWider = Beam(GetParam());
    ExpectSameDesign(wider, Designed(freshWider, CurrentRules(100, 450)));
    TBeam freshFormer = Beam(GetParam());
    ExpectSameDesign(former, Designed(freshFormer, Section(75, 450)));
    for (const TSpanCalc& spanCalc : deeper.SpanCalcs) {
        EXPECT_GT(spanCalc.Deflection, 0.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Arrangements, KeptStaticsTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Taken" : "NotTaken";
                         });

} // namespace
} // namespace balka
