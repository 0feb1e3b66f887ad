/*
 * Checks RunDesignCalculation against the hand-computed 4 m span of HandSpanTest, always after
 * RunStatics has filled the beam's forces. The passing tests read the design strengths, the peak
 * forces and capacities, the single per-span record and the result lines. A hole added to the span
 * gets its own capacity and a block of lines after the supports. The refusal cases spoil a beam
 * whose statics already ran, and a refused run must write nothing into calc and return no lines.
 */
#include "design/DesignCalculation.h"

#include "DesignTestSupport.h"
#include "model/Numbers.h"
#include "statics/Statics.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace balka {
namespace {

using test::ExpectClose;

// R = 240 kg at each end of the hand span.
using DesignCalculationTest = test::HandSpanTest;

TEST_F(DesignCalculationTest, SimplySupportedSpanByHand) {
    RunStatics(beam);
    const TDesignOutcome outcome = RunDesignCalculation(beam, calc, input);
    ASSERT_EQ(outcome.Status, TDesignStatus::Done);
    // Long-term share 100 %: mд,1 = mд,2 = 0.8, so R = 24, Rs = 2.4, E = 11200 MPa.
    ExpectClose(calc.BendingStrength, 24);
    ExpectClose(calc.Modulus, 11200);
    // w L^2 / 8 and w L / 2 with w = 120 kg/m.
    ExpectClose(calc.MaxMoment, 240);
    ExpectClose(calc.MaxShear, 240);
    // 0.1 × W × R with W = 10 × 40² / 6 = 2666.7 cm³ and R = 24 gives 6400 kg*m.
    ExpectClose(calc.MomentCapacity, 6400);
    ExpectClose(calc.ShearCapacity, 6400);
    ASSERT_EQ(calc.SpanCalcs.size(), 1u);
    const TSpanCalc& span = calc.SpanCalcs[0];
    ExpectClose(span.PhiM, 0.98875);
    // The moment times 10 over φ W, with W = 8000/3 cm³, comes to about 0.910 MPa.
    ExpectClose(span.Stress, 10 * 240 / (0.98875 * 8000.0 / 3));
    // 5 w L^4 / (384 E I) with the normative 100 kg/m, then the shear term of h / l = 0.1.
    const double u0 = 1e6 * 5 * 100 * 256 / (384 * 11200 * 160000.0 / 3);
    EXPECT_NEAR(span.BendingDeflection, u0, 1e-4 * u0);
    EXPECT_NEAR(span.Deflection, 1.192 * u0, 1e-4 * u0);
    // 20 mm is 1/200 of the 4000 mm span.
    ExpectClose(span.DeflectionLimit, 20);
    EXPECT_TRUE(calc.AllChecksPassed);
    // The two lines of bending and shear, the span's two, then the bearing block: an empty
    // line, its heading and one line per support.
    ASSERT_EQ(outcome.Lines.size(), 8u);
    EXPECT_EQ(outcome.Lines[0].Text,
              "M < Mпред, 240 < 6400 [кг*м], проверка по моменту выполняется.");
}

TEST_F(DesignCalculationTest, ChecksTheHoles) {
    TWeak hole;
    hole.Diameter = 100;
    hole.OffsetX = 2000;
    hole.OffsetY = 200;
    hole.ZoneStart = 1800;
    hole.ZoneEnd = 2200;
    beam.Spans[0].Weaks.push_back(hole);
    beam.HoleCount = 1;
    RunStatics(beam);
    const TDesignOutcome outcome = RunDesignCalculation(beam, calc, input);
    ASSERT_EQ(outcome.Status, TDesignStatus::Done);
    const TWeak& checked = beam.Spans[0].Weaks[0];
    EXPECT_FALSE(checked.TooWeak);
    // This uses the same 0.1 W R form as the full section, with 2625 cm³ in place of 2666.7. The
    // hole therefore lowers the capacity to 6300 kg*m.
    ExpectClose(checked.MomentCapacity, 0.1 * 2625 * 24);
    // The holes follow the bearing block of the two supports.
    ASSERT_GE(outcome.Lines.size(), 12u);
    // Entries 0 to 7 are the plain span's. Entry 9 is the heading of the holes block, and entry 11
    // names the first hole of span 1.
    EXPECT_EQ(outcome.Lines[9].Text, "Проверка ослабленных сечений");
    EXPECT_EQ(outcome.Lines[11].Text, "Ослабление 1, пролет 1.");
}

TEST_F(DesignCalculationTest, RefillsOneRecordPerSpan) {
    // Three stale records exist before the run, and the run must replace them with one per span
    // rather than add to them.
    calc.SpanCalcs.resize(3);
    RunStatics(beam);
    RunDesignCalculation(beam, calc, input);
    EXPECT_EQ(calc.SpanCalcs.size(), 1u);
}

// Each case is one way to make the design refuse. spoil changes the beam or the input after
// statics, and message is the exact text the refusal must carry.
struct RefusalCase {
    const char* name;
    void (*spoil)(TBeam&, TDesignInput&);
    const char* message;
};

// Lets gtest print a case by its name instead of its bytes.
void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class DesignRefusalTest : public DesignCalculationTest,
                          public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(DesignRefusalTest, ChangesNothing) {
    const RefusalCase& c = GetParam();
    RunStatics(beam);
    // Spoiling after RunStatics leaves the checked condition as the only difference from a beam
    // that would design.
    c.spoil(beam, input);
    // These seeded values must survive a refused run, so any partial write into calc shows.
    calc.SpanCalcs.resize(3);
    calc.MaxMoment = 77;
    const TDesignOutcome outcome = RunDesignCalculation(beam, calc, input);
    EXPECT_EQ(outcome.Status, TDesignStatus::Refused);
    EXPECT_EQ(outcome.Message, c.message);
    EXPECT_TRUE(outcome.Lines.empty());
    EXPECT_EQ(calc.SpanCalcs.size(), 3u);
    EXPECT_EQ(calc.MaxMoment, 77.0f);
}

// Test names come from each case's name field.
INSTANTIATE_TEST_SUITE_P(
    Beams, DesignRefusalTest,
    ::testing::Values(
        RefusalCase{"SchemeNotReady", [](TBeam& beam, TDesignInput&) { beam.SchemeReady = false; },
                    "Сформируйте расчетную схему с нагрузками."},
        RefusalCase{"NoLoadRows", [](TBeam& beam, TDesignInput&) { beam.LoadCount = 0; },
                    "Задайте расчетную схему балки."},
        RefusalCase{"HingeAndFreeEnd",
                    [](TBeam& beam, TDesignInput&) { beam.RightSupport = SupportFree; },
                    "Балка с такими концевыми опорами не может нести нагрузку. Измените опоры "
                    "балки."},
        RefusalCase{"ZeroHeight", [](TBeam&, TDesignInput& input) { input.Height = 0; },
                    "Значение высоты должно быть больше нуля."}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

} // namespace
} // namespace balka
