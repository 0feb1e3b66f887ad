/*
 * Checks the sanity ranges kept per Quantity. IsWithin is tried at and beyond each bound,
 * including NaN and infinity. The editors' texts from TooLargeMessage and IsAboveHighest are
 * checked, along with the file-reading wording of RangeRequirement. The span relations
 * PartLoadFitsSpan, PointLoadInsideSpan and WithinSpan are tested where a value lies within the
 * editors' 0.001 tolerance or a whole millimetre past the span end.
 */
#include "model/Ranges.h"

#include "model/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

namespace balka {
namespace {

struct RangeCase {
    const char* Name;
    Quantity Which;
    float Value;
    // Whether IsWithin must accept Value for Which.
    bool Within;
};

void PrintTo(const RangeCase& c, std::ostream* out) {
    *out << c.Name;
}

class RangeTest : public ::testing::TestWithParam<RangeCase> {};

TEST_P(RangeTest, DecidesWhetherTheValueIsSane) {
    const RangeCase& c = GetParam();
    EXPECT_EQ(IsWithin(c.Which, c.Value), c.Within);
}

// NaN fails every ordered comparison, so the cases expect IsWithin and the span relations to
// reject it rather than let it pass the bound checks.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Values, RangeTest,
    ::testing::Values(
        // The lower bounds keep the editors' tolerance of 0.001.
        RangeCase{"SpanOfZero", Quantity::SpanLength, 0.0f, false},
        RangeCase{"SpanBelowTheTolerance", Quantity::SpanLength, 0.0005f, false},
        RangeCase{"SpanOfTwoMillimetres", Quantity::SpanLength, 0.002f, true},
        RangeCase{"SpanOfFiftyMetres", Quantity::SpanLength, 50.0f, true},
        RangeCase{"SpanLongerThanFiftyMetres", Quantity::SpanLength, 50.01f, false},
        // The highest lengths compare in the whole millimetres the model keeps.
        RangeCase{"SpanOfFiftyMetresToTheMillimetre", Quantity::SpanLength, 50.0004f, true},
        RangeCase{"SpanAMillimetreBeyondFiftyMetres", Quantity::SpanLength, 50.001f, false},
        RangeCase{"SlopeAMillimetreBeyondTwentyKilometres", Quantity::SpanSlopeLength, 20000.002f,
                  false},
        RangeCase{"LoadStartingAMillimetreBeyondFiftyMetres", Quantity::LoadStart, 50.001f, false},
        RangeCase{"PointAMillimetreBeyondFiftyMetres", Quantity::PointPosition, 50.001f, false},
        RangeCase{"LoadAMillimetreLongerThanFiftyMetres", Quantity::LoadLength, 50.001f, false},
        RangeCase{"HoleAMillimetreBeyondFiftyMetres", Quantity::HolePosition, 50.001f, false},
        RangeCase{"HoleAMillimetreAboveTwoMetres", Quantity::HoleHeight, 2.001f, false},
        RangeCase{"HoleTwoMetresUp", Quantity::HoleHeight, 2.0f, true},
        RangeCase{"LpOfAHundredMetres", Quantity::Lp, 100.0f, true},
        RangeCase{"LpAMillimetreBeyondAHundredMetres", Quantity::Lp, 100.001f, false},
        RangeCase{"StripAMillimetreBeyondAHundredMetres", Quantity::StripWidth, 100.001f, false},
        RangeCase{"BeamsTenMetresApart", Quantity::BeamStep, 10.0f, true},
        RangeCase{"BeamsAMillimetreBeyondTenMetresApart", Quantity::BeamStep, 10.001f, false},
        RangeCase{"SpanOfTenMillionKilometres", Quantity::SpanLength, 1e10f, false},
        RangeCase{"SpanNotANumber", Quantity::SpanLength, kNaN, false},
        RangeCase{"SpanInfinite", Quantity::SpanLength, kInfinity, false},
        RangeCase{"SlopeOfTwentyKilometres", Quantity::SpanSlopeLength, 20000.0f, true},
        RangeCase{"SlopeBeyondTwentyKilometres", Quantity::SpanSlopeLength, 20001.0f, false},
        RangeCase{"LevelBeam", Quantity::SlopeAngle, 0.0f, true},
        RangeCase{"AngleJustBelowZero", Quantity::SlopeAngle, -0.0005f, true},
        RangeCase{"NegativeAngle", Quantity::SlopeAngle, -1.0f, false},
        RangeCase{"AngleOf89_99", Quantity::SlopeAngle, 89.99f, true},
        RangeCase{"AngleOf89_999", Quantity::SlopeAngle, 89.999f, false},
        RangeCase{"AngleOf90", Quantity::SlopeAngle, 90.0f, false},
        RangeCase{"AngleOf95", Quantity::SlopeAngle, 95.0f, false},
        RangeCase{"LoadOfAMillion", Quantity::LoadValue, 1e6f, true},
        RangeCase{"LoadOf1e38", Quantity::LoadValue, 1e38f, false},
        RangeCase{"ZeroLoad", Quantity::LoadValue, 0.0f, false},
        RangeCase{"ZeroSafetyFactor", Quantity::LoadFactor, 0.0f, true},
        RangeCase{"SafetyFactorOfEleven", Quantity::LoadFactor, 11.0f, false},
        RangeCase{"DurationFactorOfOne", Quantity::DurationFactor, 1.0f, true},
        RangeCase{"DurationFactorAboveOne", Quantity::DurationFactor, 1.01f, false},
        RangeCase{"PartLoadAtTheSupport", Quantity::LoadStart, 0.0f, true},
        RangeCase{"PointLoadAtTheSupport", Quantity::PointPosition, 0.0f, false},
        RangeCase{"HoleOf2147483647Millimetres", Quantity::HoleDiameter, 2147483647.0f, false},
        RangeCase{"HoleOfAMetre", Quantity::HoleDiameter, 1000.0f, true},
        RangeCase{"HoleAtTheSupport", Quantity::HolePosition, 0.0f, true},
        RangeCase{"HoleAt1e10Metres", Quantity::HolePosition, 1e10f, false},
        RangeCase{"HoleThreeMetresUp", Quantity::HoleHeight, 3.0f, false},
        RangeCase{"HoleBelowTheFace", Quantity::HoleHeight, -0.05f, true},
        RangeCase{"HoleThreeMetresDown", Quantity::HoleHeight, -3.0f, false},
        RangeCase{"WidthOfAMetre", Quantity::SectionWidth, 1000.0f, true},
        RangeCase{"HeightOfThreeMetres", Quantity::SectionHeight, 3000.0f, false},
        RangeCase{"HundredElements", Quantity::ElementCount, 100.0f, true},
        RangeCase{"ThousandElements", Quantity::ElementCount, 1000.0f, false},
        RangeCase{"ZeroLp", Quantity::Lp, 0.0f, false},
        RangeCase{"MaterialOfZero", Quantity::MaterialValue, 0.0f, false},
        RangeCase{"ModulusOf14000", Quantity::MaterialValue, 14000.0f, true},
        RangeCase{"NoSnowStrip", Quantity::StripWidth, 0.0f, true},
        RangeCase{"BeamsElevenMetresApart", Quantity::BeamStep, 11.0f, false},
        RangeCase{"AreaLoadOfAHundredThousand", Quantity::AreaLoad, 100000.0f, true}),
    [](const ::testing::TestParamInfo<RangeCase>& info) { return info.param.Name; });

// Fixes the decimal separator, which is global state set by SetDecimalSeparator, before each test,
// so the expected texts do not depend on another test's setting.
class RangeTextTest : public ::testing::Test {
  protected:
    void SetUp() override { SetDecimalSeparator(','); }
};

TEST_F(RangeTextTest, TellsTheEditorsWhatIsTooLarge) {
    EXPECT_EQ(TooLargeMessage(Quantity::SpanLength),
              "Значение длины пролета должно быть не больше 50 м.");
    // The load limit carries no unit, unlike the lengths in metres.
    EXPECT_EQ(TooLargeMessage(Quantity::LoadValue),
              "Значение нагрузки должно быть не больше 1000000.");
    EXPECT_EQ(TooLargeMessage(Quantity::HoleHeight),
              "Значение привязки отверстия по высоте должно быть не больше 2 м.");
    // The angle keeps the editors' own words.
    EXPECT_EQ(TooLargeMessage(Quantity::SlopeAngle), "Значение угла должно быть меньше 90.");
    // For the angle, 90 itself counts as above the highest, matching the exclusive "меньше 90". A
    // span of 0 is not above the highest, because this check ignores the lower bound.
    EXPECT_TRUE(IsAboveHighest(Quantity::SlopeAngle, 90.0f));
    EXPECT_FALSE(IsAboveHighest(Quantity::SpanLength, 0.0f));
}

TEST_F(RangeTextTest, SaysWhatAValueFromAFileMustBe) {
    // Unlike TooLargeMessage, these texts start in lower case, end without a full stop and state
    // both bounds. Their wording shows which side is open: "больше 0" against "от 0".
    EXPECT_EQ(RangeRequirement(Quantity::SpanLength),
              "длина пролета должна быть больше 0 и не больше 50 м");
    EXPECT_EQ(RangeRequirement(Quantity::SlopeAngle),
              "угол наклона должен быть не меньше 0 и меньше 90°");
    EXPECT_EQ(RangeRequirement(Quantity::DurationFactor),
              "коэффициент длительности должен быть от 0 до 1");
    EXPECT_EQ(RangeRequirement(Quantity::HoleHeight),
              "привязка отверстия по высоте должна быть от -2 до 2 м");
    EXPECT_EQ(RangeRequirement(Quantity::ElementCount),
              "количество досок в сечении должно быть больше 0 и не больше 100");
}

// A part load that ends, or a position that lies, a whole millimetre beyond its span is outside
// it: 3 + 3,001 on a 6 m span is 6001 mm.
TEST(SpanRelationTest, AWholeMillimetreBeyondTheSpanIsOutside) {
    EXPECT_FALSE(PartLoadFitsSpan(6.0f, 3.0f, 3.001f));
    // 3 + 3.0004 m is 6000.4 mm, which rounds to 6000 mm and fits. WithinSpan applies the same
    // rounding to 6.0004 against 6.001.
    EXPECT_TRUE(PartLoadFitsSpan(6.0f, 3.0f, 3.0004f));
    EXPECT_FALSE(WithinSpan(6.0f, 6.001f));
    EXPECT_TRUE(WithinSpan(6.0f, 6.0004f));
    EXPECT_FALSE(WithinSpan(6.0f, kInfinity));
}

TEST(SpanRelationTest, KeepsTheEditorsTolerance) {
    // The load ends exactly at the span end, 3 + 1 = 4, and fits. At 3 + 1.01 = 4.01 it passes the
    // tolerance and is rejected.
    EXPECT_TRUE(PartLoadFitsSpan(4.0f, 3.0f, 1.0f));
    EXPECT_FALSE(PartLoadFitsSpan(4.0f, 3.0f, 1.01f));
    EXPECT_TRUE(PointLoadInsideSpan(4.0f, 3.99f));
    // 3.9995 lies within 0.001 of the support at 4, so a point load there is not inside. A point
    // at 3.99 still is.
    EXPECT_FALSE(PointLoadInsideSpan(4.0f, 3.9995f));
    EXPECT_TRUE(WithinSpan(4.0f, 4.0f));
    EXPECT_FALSE(WithinSpan(4.0f, 4.01f));
    // A NaN start or position is rejected rather than passing the comparisons.
    EXPECT_FALSE(PartLoadFitsSpan(4.0f, kNaN, 1.0f));
    EXPECT_FALSE(PointLoadInsideSpan(4.0f, kNaN));
}

} // namespace
} // namespace balka
