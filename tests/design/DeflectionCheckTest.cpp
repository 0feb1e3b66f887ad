#include "design/DeflectionCheck.h"

#include "DesignTestSupport.h"
#include "design/DesignChecks.h"
#include "statics/SpanTerms.h"
#include "statics/Statics.h"

#include "../statics/StaticsTestBeam.h"

#include <gtest/gtest.h>

namespace balka {
namespace {

using test::ExpectClose;

TEST(DeflectionLimitsTest, CantileversGetTwiceTheLimit) {
    TBeam beam = test::BeamOfSpans({2000, 2000, 2000});
    beam.Spans[0].Type = 5;
    beam.Spans[1].Type = 1;
    beam.Spans[2].Type = 4;
    TBeamCalc calc;
    calc.SpanCalcs.resize(3);
    calc.SpanCalcs[1].BendingDeflection = 7;
    ComputeDeflectionLimits(calc, beam, TDesignInput{});
    ExpectClose(calc.SpanCalcs[0].DeflectionLimit, 20);
    ExpectClose(calc.SpanCalcs[1].DeflectionLimit, 10);
    ExpectClose(calc.SpanCalcs[2].DeflectionLimit, 20);
    EXPECT_EQ(calc.SpanCalcs[1].DeflectionDivisor, 200.0f);
    EXPECT_EQ(calc.SpanCalcs[1].BendingDeflection, 0.0f);
}

TEST(DeflectionLimitsTest, UsesTheLengthAlongTheSlope) {
    TBeam beam = test::BeamOfSpans({3000});
    beam.Spans[0].Type = 6;
    beam.Spans[0].SlopeLength = 3600;
    TBeamCalc calc;
    calc.SpanCalcs.resize(1);
    TDesignInput input;
    input.DeflectionDivisor = 300;
    ComputeDeflectionLimits(calc, beam, input);
    ExpectClose(calc.SpanCalcs[0].DeflectionLimit, 12);
}

TEST(ShearCorrectionTest, AddsTheShearDeformation) {
    TBeam beam = test::BeamOfSpans({4000});
    TBeamCalc calc;
    calc.HeightCm = 40;
    calc.SpanCalcs.resize(1);
    calc.SpanCalcs[0].BendingDeflection = 10;
    ApplyShearCorrection(calc, beam);
    // h / l = 40 / 400: 1 + 19.2 * 0.01 = 1.192.
    ExpectClose(calc.SpanCalcs[0].Deflection, 11.92);
}

// A section of 10 x 20 cm with E = 10000 MPa: I = 10 x 20^3 / 12 = 6666,67 cm4, and
// k G A = 5/6 x 500 x 200 = 83333 MPa x cm2.
class FreeEndShearTest : public ::testing::Test {
  protected:
    void SetUp() override { SetDecimalSeparator(','); }

    // The statics of the design loads, then the deflection check of the section.
    TBeamCalc Check(TBeam& beam) {
        RunStatics(beam);
        TBeamCalc calc;
        calc.Modulus = 10000;
        calc.WidthCm = 10;
        calc.HeightCm = 20;
        calc.Inertia = 10.0f * 20 * 20 * 20 / 12;
        ResetSpanResults(calc, beam);
        RunDeflectionCheck(calc, beam, TDesignInput{});
        return calc;
    }
};

// 100 kg at the tip of a 1 m cantilever: bending P L^3 / 3 E I = 10^6 x 100 / (3 x 10000 x
// 6666,67) = 0,5 mm, shear P L / k G A = 100 x 100 / 83333 = 0,12 mm (the factor
// [1 + 19,2 (20 / 100)^2] would have made it 0,884 mm).
TEST_F(FreeEndShearTest, CantileverTipLoadAddsPLOverKGA) {
    TBeam beam = statics_test::MakeBeam({1000}, SupportFixed, SupportFree);
    statics_test::AddPointLoad(beam, 0, {100}, 1000);
    const TBeamCalc calc = Check(beam);
    const TSpanCalc& span = calc.SpanCalcs[0];
    ExpectClose(span.BendingDeflection, 0.5);
    EXPECT_FALSE(span.BendsUpward);
    ExpectClose(span.ShearMoment, 100);
    ExpectClose(span.ShearDeflection, 0.12);
    ExpectClose(span.Deflection, 0.62);
    ExpectClose(span.DeflectionUtilisation, 100 * 0.62 / 10);
}

// A 0,6 m overhang beyond a hinged 4,5 m span, 100 kg/m on both. The support turns the tip up by
// (w L^3 / 24 - w a^2 / 2 x L / 3) a - w a^4 / 8 = 209,9925 kg*m3 over E I, 3,14989 mm; the
// overhang's own 18 kg*m at the support bring it down by 100 x 18 / 83333 = 0,0216 mm.
TEST_F(FreeEndShearTest, OverhangLiftedByTheSpanBehindComesDownByItsShear) {
    TBeam beam = statics_test::MakeBeam({4500, 600}, SupportHinge, SupportFree);
    statics_test::AddBeamLoad(beam, {100});
    const TBeamCalc calc = Check(beam);
    const TSpanCalc& overhang = calc.SpanCalcs[1];
    const double bending = 1e6 * 209.9925 / (10000.0 * 20000 / 3);
    ExpectClose(overhang.BendingDeflection, bending);
    EXPECT_TRUE(overhang.BendsUpward);
    ExpectClose(overhang.ShearMoment, 18);
    ExpectClose(overhang.ShearDeflection, 0.0216);
    ExpectClose(overhang.Deflection, bending - 0.0216);
    // The span between supports keeps its factor: h / l = 20 / 450.
    const TSpanCalc& back = calc.SpanCalcs[0];
    EXPECT_EQ(back.ShearDeflection, 0.0f);
    ExpectClose(back.Deflection, back.BendingDeflection * (1 + 19.2 * (20.0 / 450) * (20.0 / 450)));
}

// The record alone: a free end's U is |U0 + Uсдв| with U0 downward positive.
TEST(FreeEndShearRecordTest, TakesTheDirectionOfTheBendingDeflection) {
    TBeam beam = test::BeamOfSpans({4000, 1000});
    beam.Spans[0].Type = SpanHingeRestrained;
    beam.Spans[1].Type = SpanOverhangRight;
    TBeamCalc calc;
    calc.Modulus = 10000;
    calc.WidthCm = 10;
    calc.HeightCm = 20;
    calc.SpanCalcs.resize(2);
    calc.SpanCalcs[1].BendingDeflection = 2;
    calc.SpanCalcs[1].ShearMoment = 250; // 0,3 mm over 83333
    calc.SpanCalcs[1].DeflectionLimit = 10;
    ApplyShearCorrection(calc, beam);
    ExpectClose(calc.SpanCalcs[1].Deflection, 2.3);
    calc.SpanCalcs[1].BendsUpward = true;
    ApplyShearCorrection(calc, beam);
    ExpectClose(calc.SpanCalcs[1].Deflection, 1.7);
    ExpectClose(calc.SpanCalcs[1].DeflectionUtilisation, 17);
}

} // namespace
} // namespace balka
