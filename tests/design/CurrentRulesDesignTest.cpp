// The design to СП 64.13330.2017 by hand: a simply supported span of 6 m, 75 x 400 mm of
// LVL 1/К45 (R^А_и 39, R^А_ск 3,2, R^А_см.90 7,5, E_ср 12000, G_ср 700 MPa). In the mode В
// R_и = 39 x 0,66 = 25,74 MPa; the mode Б (a long-term share above 80 %) gives 39 x 0,53 = 20,67;
// the service class 4а multiplies by 0,85. The deflection is that of a Timoshenko beam:
// 5 q L^4 / (384 E^II I) + q L^2 / (8 k G^II A), k = 5/6; the limit of СП 20 table Д.1.
#include "design/CurrentRulesFactors.h"
#include "design/DeflectionLimitTable.h"
#include "design/DesignCalculation.h"

#include "DesignTestSupport.h"
#include "refdata/LvlClasses.h"
#include "statics/Statics.h"

#include <gtest/gtest.h>

#include <ostream>

namespace balka {
namespace {

using test::ExpectClose;

class CurrentRulesDesignTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SetDecimalSeparator(',');
        beam = test::BeamOfSpans({6000});
        beam.SchemeReady = true;
        input.Norms = TDesignNorms::Sp64;
        input.StrengthClass = 0;
        input.Material = LvlClassAt(0).Values;
        input.Width = 75;
        input.Height = 400;
    }

    // q kg/m on the span, permanent or temporary with its Kd; γf 1.2.
    void AddLoad(float q, bool permanent, float kd) {
        TLoad load = test::DistributedLoad(q, 6000, 1.2f, kd);
        load.Permanent = permanent;
        beam.Spans[0].Loads.push_back(load);
        ++beam.LoadCount;
    }

    void Design() {
        RunStatics(beam);
        const TDesignOutcome outcome = RunDesignCalculation(beam, calc, input);
        ASSERT_EQ(outcome.Status, TDesignStatus::Done) << outcome.Message;
    }

    TBeam beam;
    TBeamCalc calc;
    TDesignInput input;
};

TEST_F(CurrentRulesDesignTest, FloorsModeGivesTheStrengthsOfTheClass) {
    AddLoad(100, true, 1);
    AddLoad(200, false, 0.35f); // long-term share (120 + 84) / 360 = 56,7 %
    Design();
    EXPECT_EQ(calc.LoadMode, TLoadMode::Floors);
    ExpectClose(calc.LongTermShareDesign, 100.0 * (120 + 240 * 0.35) / 360);
    ExpectClose(calc.DurationFactorStrength, 0.66);
    ExpectClose(calc.BendingStrength, 25.74);
    ExpectClose(calc.ShearStrength, 3.2 * 0.66);
    ExpectClose(calc.BearingStrength, 7.5 * 0.66);
    ExpectClose(calc.Modulus, 12000 * 0.9);
    ExpectClose(calc.ShearModulus, 700 * 0.9);
    ExpectClose(calc.ImportanceFactor, 1);
    ExpectClose(calc.ResponsibilityFactor, 1);
    // W = 7,5 x 40^2 / 6 = 2000 cm3: Mпред = 0,1 x 2000 x 25,74 = 5148 kg*m.
    ExpectClose(calc.MomentCapacity, 5148);
}

TEST_F(CurrentRulesDesignTest, LongTermShareAboveEightyPercentPutsTheModeB) {
    AddLoad(85, true, 0.5f); // a permanent load counts whole, whatever its Kd
    AddLoad(15, false, 0);
    Design();
    ExpectClose(calc.LongTermShareDesign, 85);
    EXPECT_EQ(calc.LoadMode, TLoadMode::LongTerm);
    ExpectClose(calc.BendingStrength, 20.67);
    ExpectClose(calc.Modulus, 12000 * 0.75);
}

struct FactorCase {
    const char* name;
    int32_t useClass;
    int32_t serviceLife;
    TLoadMode mode;
    double bending; // R_и, MPa
    double shear;   // R_ск
    double bearing; // R_см
};

void PrintTo(const FactorCase& c, std::ostream* os) {
    *os << c.name;
}

class CurrentFactorsTest : public CurrentRulesDesignTest,
                           public ::testing::WithParamInterface<FactorCase> {};

TEST_P(CurrentFactorsTest, MultiplyTheStrengths) {
    const FactorCase& c = GetParam();
    input.UseClass = c.useClass;
    input.ServiceLife = c.serviceLife;
    input.LoadMode = c.mode;
    AddLoad(100, false, 0.35f);
    Design();
    ExpectClose(calc.BendingStrength, c.bending);
    ExpectClose(calc.ShearStrength, c.shear);
    ExpectClose(calc.BearingStrength, c.bearing);
}

// mв 0,85 for 4а; mсс 0,8 / 0,7 at 100 years and beyond, 0,9 / 0,85 at 75; mсм 1,15 in Г and Д.
INSTANTIATE_TEST_SUITE_P(
    Factors, CurrentFactorsTest,
    ::testing::Values(
        FactorCase{"ClassFourA", 4, 50, TLoadMode::Floors, 25.74 * 0.85, 2.112 * 0.85, 4.95 * 0.85},
        FactorCase{"ClassFourB", 5, 50, TLoadMode::Floors, 25.74 * 0.75, 2.112 * 0.75, 4.95 * 0.75},
        FactorCase{"Life75", 2, 75, TLoadMode::Floors, 25.74 * 0.9, 2.112 * 0.85, 4.95 * 0.9},
        FactorCase{"Life150", 2, 150, TLoadMode::Floors, 25.74 * 0.8, 2.112 * 0.7, 4.95 * 0.8},
        FactorCase{"Life10", 2, 10, TLoadMode::Floors, 25.74, 2.112, 4.95},
        FactorCase{"Snow", 2, 50, TLoadMode::Snow, 25.74, 2.112, 4.95 * 1.15},
        FactorCase{"Wind", 2, 50, TLoadMode::WindAssembly, 39 * 0.8, 3.2 * 0.8, 7.5 * 0.8 * 1.15}),
    [](const ::testing::TestParamInfo<FactorCase>& info) { return info.param.name; });

TEST_F(CurrentRulesDesignTest, HeightFactorTakesBendingOnly) {
    input.Height = 600;
    AddLoad(100, false, 0.35f);
    Design();
    ExpectClose(calc.HeightFactor, 0.96);
    ExpectClose(calc.BendingStrength, 25.74 * 0.96);
    ExpectClose(calc.ShearStrength, 2.112);
}

TEST_F(CurrentRulesDesignTest, ConsequenceClassMultipliesTheForcesNotTheStrengths) {
    input.ResponsibilityClass = 1; // КС-3
    AddLoad(100, false, 0.35f);
    Design();
    ExpectClose(calc.ImportanceFactor, 1.1);
    ExpectClose(calc.BendingStrength, 25.74);
    // 1,1 x 120 x 6^2 / 8 and 1,1 x 120 x 6 / 2.
    ExpectClose(calc.MaxMoment, 1.1 * 540);
    ExpectClose(calc.MaxShear, 1.1 * 360);
    ExpectClose(calc.SpanCalcs[0].MaxMoment, 1.1 * 540);
}

TEST_F(CurrentRulesDesignTest, DeflectionIsTheTimoshenkoBeamsWithTheTableLimit) {
    input.DeflectionByTable = true;
    AddLoad(100, false, 0.35f);
    Design();
    // E^II I = 10800 x 40000 / 1000 kg*m2, k G^II A = 5/6 x 630 x 300 x 10 kg, q = 100 kg/m.
    const double EI = 10800.0 * 40000 / 1000;
    const double kGA = 5.0 / 6 * 630 * 300 * 10;
    const double bending = 1000 * 5 * 100 * 1296 / (384 * EI);
    const double shear = 1000 * 100 * 36 / (8 * kGA);
    const TSpanCalc& span = calc.SpanCalcs[0];
    EXPECT_NEAR(span.Deflection, bending + shear, 1e-4 * (bending + shear));
    EXPECT_NEAR(span.BendingDeflection, bending, 1e-4 * bending);
    EXPECT_NEAR(span.ShearDeflection, shear, 1e-3 * shear);
    ExpectClose(span.MaxDeflectionX, 3);
    // 6 m: l / 200 = 30 mm.
    ExpectClose(span.DeflectionLimit, 30);
    ExpectClose(span.DeflectionDivisor, 200);
    EXPECT_EQ(calc.DeflectionMethod, TDeflectionMethod::Timoshenko);
    // The beam's statics are the design loads' again: no span keeps a shear flexibility.
    EXPECT_EQ(beam.Spans[0].ShearFlexibility, 0.0f);
}

TEST_F(CurrentRulesDesignTest, CantileverTakesTwiceItsLengthForTheTableLimit) {
    beam = test::BeamOfSpans({1500});
    beam.LeftSupport = SupportFixed;
    beam.RightSupport = SupportFree;
    beam.SchemeReady = true;
    beam.Spans[0].Loads.push_back(test::DistributedLoad(100, 1500, 1.2f, 1));
    beam.LoadCount = 1;
    input.DeflectionByTable = true;
    Design();
    ExpectClose(calc.SpanCalcs[0].LimitLength, 3000);
    ExpectClose(calc.SpanCalcs[0].DeflectionLimit, 20);
}

struct TableCase {
    const char* name;
    float lengthMm;
    bool tallRoom;
    double limitMm;
};

void PrintTo(const TableCase& c, std::ostream* os) {
    *os << c.name;
}

class TableDeflectionLimitTest : public ::testing::TestWithParam<TableCase> {};

TEST_P(TableDeflectionLimitTest, InterpolatesTheLimitBetweenTheSpans) {
    const TableCase& c = GetParam();
    ExpectClose(TableDeflectionLimit(c.lengthMm, c.tallRoom), c.limitMm);
}

// 4,5 m: 20 + (4,5 - 3) x (30 - 20) / 3 = 25 mm (l/180); 12 m in a tall room lies between
// 6 m (30 mm) and 24 m (96 mm): 30 + 6 x 66 / 18 = 52 mm.
INSTANTIATE_TEST_SUITE_P(
    Spans, TableDeflectionLimitTest,
    ::testing::Values(TableCase{"HalfMetre", 500, false, 500.0 / 120},
                      TableCase{"OneMetre", 1000, false, 1000.0 / 120},
                      TableCase{"TwoMetres", 2000, false, 1000.0 / 120 + (20 - 1000.0 / 120) / 2},
                      TableCase{"ThreeMetres", 3000, false, 20},
                      TableCase{"FourAndAHalf", 4500, false, 25},
                      TableCase{"TwelveMetres", 12000, false, 48},
                      TableCase{"TwelveMetresTallRoom", 12000, true, 52},
                      TableCase{"ThirtyMetres", 30000, false, 100},
                      TableCase{"ThirtyMetresTallRoom", 30000, true, 96 + 6000 * 24.0 / 12000}),
    [](const ::testing::TestParamInfo<TableCase>& info) { return info.param.name; });

TEST(TableDeflectionLimitFormerRulesTest, WorksUnderTheFormerRulesToo) {
    SetDecimalSeparator(',');
    TBeam beam = test::BeamOfSpans({4500});
    beam.SchemeReady = true;
    beam.Spans[0].Loads.push_back(test::DistributedLoad(100, 4500, 1.2f, 1));
    beam.LoadCount = 1;
    TDesignInput input;
    input.Width = 100;
    input.Height = 400;
    input.Material = TMaterialValues{30, 3, 14000, 4.9f};
    input.DeflectionByTable = true;
    TBeamCalc calc;
    RunStatics(beam);
    ASSERT_EQ(RunDesignCalculation(beam, calc, input).Status, TDesignStatus::Done);
    ExpectClose(calc.SpanCalcs[0].DeflectionLimit, 25);
    ExpectClose(calc.SpanCalcs[0].DeflectionDivisor, 180);
    EXPECT_EQ(calc.DeflectionMethod, TDeflectionMethod::ShearFactor);
}

} // namespace
} // namespace balka
