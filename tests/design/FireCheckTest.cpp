// The fire check by hand. Charring of LVL type I starts at 3 min and runs at 0,9 mm/min up to
// 15 min and 0,8 beyond: d_char(60) = 0,9 x 12 + 0,8 x 30 + 0,8 x 15 = 46,8 mm, d_ef = 53,8 mm.
// 150 x 450 LVL 1/К45 on three faces at R60: b_ef = 150 - 2 x 53,8 = 42,4 mm, h_ef = 450 - 53,8 =
// 396,2 mm, W_ef = 4,24 x 39,62^2 / 6 = 1109,3 cm3, R_п = 45 x 0,8 = 36 MPa, M_пред = 0,1 x
// 1109,3 x 36 = 3993 kg*m; with formula (95) γ_п = (1 - 1,65 x 0,15) / (1 - 0,84 x 0,15) =
// 0,861, R_п = 41,8 MPa and M_пред = 4638 kg*m.
#include "design/DesignCalculation.h"
#include "design/FireCheck.h"
#include "design/FireSection.h"

#include "DesignTestSupport.h"
#include "refdata/LvlClasses.h"
#include "statics/FireStatics.h"
#include "statics/Statics.h"

#include <gtest/gtest.h>

#include <cmath>

#include <ostream>
#include <string>

namespace balka {
namespace {

using test::ExpectClose;

struct CharringCase {
    const char* Name;
    TLvlType Type;
    int32_t Protection;
    bool Impregnated;
    TFireFaces Faces;
    int32_t Minutes;
    double CharDepth; // mm, by hand
    double Width;     // b_ef of 150 x 450
    double Height;    // h_ef
};

std::ostream& operator<<(std::ostream& out, const CharringCase& c) {
    return out << c.Name;
}

class CharringTest : public ::testing::TestWithParam<CharringCase> {};

TEST_P(CharringTest, DepthAndEffectiveSectionAsByHand) {
    const CharringCase& c = GetParam();
    TFireInput fire;
    fire.LvlType = c.Type;
    fire.Protection = c.Protection;
    const float start = CharringStart(fire, c.Impregnated);
    const TEffectiveSection section =
        EffectiveSection(150, 450, c.Faces, c.Type, start, static_cast<float>(c.Minutes));
    EXPECT_NEAR(section.CharDepth, c.CharDepth, 1e-3);
    EXPECT_NEAR(section.EffectiveDepth, c.CharDepth + 7, 1e-3);
    EXPECT_NEAR(section.Width, c.Width, 1e-3);
    EXPECT_NEAR(section.Height, c.Height, 1e-3);
    EXPECT_FALSE(section.BurnsThrough);
}

// Type II: 1,2 up to 15 min, 0,85 to 45, 0,75 beyond. К0(15) starts at 15 min, К0(30) at 30,
// impregnation at 4 min.
INSTANTIATE_TEST_SUITE_P(
    Fire, CharringTest,
    ::testing::Values(
        CharringCase{"TypeI_R15", TLvlType::One, 0, false, TFireFaces::Three, 15, 10.8, 114.4,
                     432.2},
        CharringCase{"TypeI_R30", TLvlType::One, 0, false, TFireFaces::Three, 30, 22.8, 90.4,
                     420.2},
        CharringCase{"TypeI_R45", TLvlType::One, 0, false, TFireFaces::Three, 45, 34.8, 66.4,
                     408.2},
        CharringCase{"TypeI_R60", TLvlType::One, 0, false, TFireFaces::Three, 60, 46.8, 42.4,
                     396.2},
        CharringCase{"TypeI_R60_FourFaces", TLvlType::One, 0, false, TFireFaces::Four, 60, 46.8,
                     42.4, 342.4},
        CharringCase{"TypeI_R30_FourFaces", TLvlType::One, 0, false, TFireFaces::Four, 30, 22.8,
                     90.4, 390.4},
        CharringCase{"TypeII_R15", TLvlType::Two, 0, false, TFireFaces::Three, 15, 14.4, 107.2,
                     428.6},
        CharringCase{"TypeII_R30", TLvlType::Two, 0, false, TFireFaces::Three, 30, 27.15, 81.7,
                     415.85},
        CharringCase{"TypeII_R60", TLvlType::Two, 0, false, TFireFaces::Three, 60, 51.15, 33.7,
                     391.85},
        CharringCase{"TypeI_K015_R60", TLvlType::One, 1, false, TFireFaces::Three, 60, 36.0,
                     64.0, 407.0},
        CharringCase{"TypeI_K030_R30", TLvlType::One, 2, false, TFireFaces::Three, 30, 0.0,
                     136.0, 443.0},
        CharringCase{"TypeI_K045_R120", TLvlType::One, 3, false, TFireFaces::Three, 120, 60.0,
                     16.0, 383.0},
        CharringCase{"TypeI_Impregnated_R30", TLvlType::One, 0, true, TFireFaces::Three, 30,
                     21.9, 92.2, 421.1},
        CharringCase{"TypeII_Impregnated_K015_R45", TLvlType::Two, 1, true, TFireFaces::Three,
                     45, 25.5, 85.0, 417.5}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(FireSection, DepthsOfTheIssueForTypeOne) {
    ExpectClose(CharDepth(TLvlType::One, 3, 90), 70.8);
    ExpectClose(CharDepth(TLvlType::One, 3, 120), 94.8);
}

TEST(FireSection, ASectionThatVanishesBurnsThrough) {
    const TEffectiveSection section = EffectiveSection(75, 400, TFireFaces::Three, TLvlType::One,
                                                       3, 60);
    EXPECT_TRUE(section.BurnsThrough);
    EXPECT_LT(section.Width, 0);
}

// A simple span with loads of known Kd under СП 64, designed with a fire rating.
class FireDesignTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SetDecimalSeparator(',');
        input.Norms = TDesignNorms::Sp64;
        input.StrengthClass = 0;
        input.Material = LvlClassAt(0).Values;
        input.Fire.RequiredMinutes = 60;
    }

    void Span(int32_t lengthMm) {
        beam = test::BeamOfSpans({lengthMm});
        beam.SchemeReady = true;
    }

    void AddDistributed(float q, bool permanent, float kd) {
        TLoad load = test::DistributedLoad(q, beam.Spans[0].Length, 1.2f, kd);
        load.Permanent = permanent;
        beam.Spans[0].Loads.push_back(load);
        ++beam.LoadCount;
    }

    void Design() {
        RunStatics(beam);
        const TDesignOutcome outcome = RunDesignCalculation(beam, calc, input);
        ASSERT_EQ(outcome.Status, TDesignStatus::Done) << outcome.Message;
        lines = outcome.Lines;
    }

    bool HasLine(const std::string& text) const {
        for (const TResultLine& line : lines) {
            if (line.Text == text) {
                return true;
            }
        }
        return false;
    }

    TBeam beam;
    TBeamCalc calc;
    TDesignInput input;
    std::vector<TResultLine> lines;
};

TEST_F(FireDesignTest, TheIssuesSectionCarries3993KgMAtR60) {
    Span(6000);
    AddDistributed(100, true, 1);
    input.Width = 150;
    input.Height = 450;
    Design();
    ASSERT_TRUE(calc.Fire.has_value());
    const TFireCalc& fire = *calc.Fire;
    EXPECT_NEAR(fire.EffectiveDepth, 53.8, 1e-3);
    EXPECT_NEAR(fire.EffectiveWidth, 42.4, 1e-3);
    EXPECT_NEAR(fire.EffectiveHeight, 396.2, 1e-3);
    EXPECT_NEAR(fire.SectionModulus, 1109.3, 0.05);
    EXPECT_NEAR(fire.FireStrength, 36.0, 1e-4);
    EXPECT_FLOAT_EQ(fire.MaterialFactor, 1.0f);
    EXPECT_NEAR(fire.MomentCapacity, 3993.4, 0.5);
    // q = 100 kg/m permanent: M = 100 x 6^2 / 8 = 450 kg*m.
    EXPECT_NEAR(fire.FireMoment, 450, 1e-3);
    EXPECT_TRUE(HasLine("Огнестойкость R60: M < Mпред, 450 < 3993,4 [кг*м], обеспечена."));
    EXPECT_TRUE(fire.Passed);
}

TEST_F(FireDesignTest, FormulaNinetyFiveGives4638KgM) {
    Span(6000);
    AddDistributed(100, true, 1);
    input.Width = 150;
    input.Height = 450;
    input.Fire.Formula95 = true;
    Design();
    const TFireCalc& fire = *calc.Fire;
    EXPECT_NEAR(fire.MaterialFactor, 0.86098, 1e-4);
    EXPECT_NEAR(fire.FireStrength, 41.81, 0.01);
    EXPECT_NEAR(fire.MomentCapacity, 4638.2, 0.6);
}

// 75 x 400 on 3 m under 50 kg/m permanent: M = 56,25 kg*m. At R60 b_ef = 75 - 107,6 < 0. Its
// own rating comes from the stability on lp = 300 cm, kф 1,13: at 29 min d_ef = 29 mm, b_ef =
// 17 mm, h_ef = 371 mm, φм = 140 x 1,7^2 x 1,13 / (300 x 37,1) = 0,0411, W_ef = 390,0 cm3,
// σ = 562,5 / (0,0411 x 390,0) = 35,1 < 36 MPa; at 30 min b_ef = 15,4 mm and σ = 47,3 > 36.
TEST_F(FireDesignTest, ANarrowSectionBurnsThroughAndKeepsItsOwnRating) {
    Span(3000);
    AddDistributed(50, true, 1);
    input.Width = 75;
    input.Height = 400;
    Design();
    const TFireCalc& fire = *calc.Fire;
    EXPECT_TRUE(fire.BurnsThrough);
    EXPECT_FALSE(fire.Passed);
    EXPECT_FALSE(calc.AllChecksPassed);
    EXPECT_EQ(fire.ResistanceMinutes, 29);
    EXPECT_TRUE(HasLine("Предел огнестойкости по расчету: 29 мин"));
    bool burnsLine = false;
    for (const TResultLine& line : lines) {
        burnsLine = burnsLine || (line.Text.find("сечение выгорает") != std::string::npos &&
                                  line.Style == TResultStyle::Failed);
    }
    EXPECT_TRUE(burnsLine);
    // Nothing is left to carry the forces: the shares are infinite, the largest of all.
    EXPECT_TRUE(std::isinf(fire.MomentUtilisation));
    EXPECT_TRUE(std::isinf(fire.ShearUtilisation));
}

// Permanent 100 kg/m whole; temporary 200 kg/m with Kd 0,35 at max(0,35; 0,8 x 0,5) = 0,4, so 80;
// a temporary point load of 500 kg with Kd 0,6 at midspan at 0,6, so 300 kg. On 6 m:
// M = 180 x 36 / 8 + 300 x 6 / 4 = 810 + 450 = 1260 kg*m, Q = 180 x 3 + 150 = 690 kg.
TEST_F(FireDesignTest, TheLoadInFireIsTheLargerOfItsLongTermPartAndPsiGammaF) {
    Span(6000);
    AddDistributed(100, true, 1);
    AddDistributed(200, false, 0.35f);
    TLoad point = test::PointLoad(500, 3000, 1.2f, 0.6f);
    beam.Spans[0].Loads.push_back(point);
    ++beam.LoadCount;
    input.Width = 150;
    input.Height = 450;
    Design();
    EXPECT_NEAR(calc.Fire->FireMoment, 1260, 0.01);
    EXPECT_NEAR(calc.Fire->FireShear, 690, 0.01);
    // The ordinary check keeps its design loads.
    EXPECT_GT(calc.MaxMoment, 1260);
}

TEST_F(FireDesignTest, EditedFactorsChangeTheShortTermPart) {
    Span(6000);
    AddDistributed(200, false, 0.35f);
    input.Width = 150;
    input.Height = 450;
    input.Fire.Psi = 1.0f;
    input.Fire.GammaF = 1.0f;
    Design();
    // 200 x 1 x 36 / 8.
    EXPECT_NEAR(calc.Fire->FireMoment, 900, 0.01);
}

// Two equal spans of 4 m, all loaded (no arrangements): the support moment q L^2 / 8 with the
// fire load q = 100 + 0,4 x 200 = 180 kg/m is 360 kg*m.
TEST(FireStatics, TheContinuousBeamTakesTheFireLoadThroughTheGeneralSolution) {
    TBeam beam = test::BeamOfSpans({4000, 4000});
    for (TSpan& span : beam.Spans) {
        TLoad permanent = test::DistributedLoad(100, 4000, 1.2f, 1);
        permanent.Permanent = true;
        span.Loads.push_back(permanent);
        span.Loads.push_back(test::DistributedLoad(200, 4000, 1.2f, 0.35f));
    }
    beam.LoadCount = 4;
    beam.SchemeReady = true;
    RunStatics(beam);
    const TFireForces forces = ComputeFireForces(beam, TFireInput{});
    EXPECT_NEAR(forces.Moment, 360, 0.01);
    // Q at the middle support: 5/8 q L = 0,625 x 180 x 4 = 450 kg.
    EXPECT_NEAR(forces.Shear, 450, 0.01);
    // The beam itself keeps its design statics.
    EXPECT_NEAR(beam.MaxAbsM, (120 + 240) * 16 / 8.0, 0.01);
}

TEST_F(FireDesignTest, TheFormerRulesMakeNoFireCheck) {
    Span(6000);
    AddDistributed(100, true, 1);
    input.Norms = TDesignNorms::Former;
    input.Material = TMaterialValues{30, 3, 14000, 4.9f};
    input.Width = 150;
    input.Height = 450;
    Design();
    EXPECT_FALSE(calc.Fire.has_value());
}

} // namespace
} // namespace balka
