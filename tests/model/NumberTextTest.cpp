// The decimal reading and the value of a float's shortest text, by cases a reader checks by hand.
#include "model/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

namespace balka {
namespace {

// One reading case; the name serves as the test's suffix and as its printout, and an empty
// expected means the text must be refused.
struct ReadCase {
    const char* name;
    const char* text;
    std::optional<double> expected;
};

// Printing only the name makes a failing case show as, say, "Fraction" rather than as the struct's
// bytes.
void PrintTo(const ReadCase& c, std::ostream* out) {
    *out << c.name;
}

class ReadDecimalTest : public ::testing::TestWithParam<ReadCase> {};

// The presence check is an ASSERT, so a missing value stops the case before it is dereferenced.
// Since == holds -0.0 and 0.0 equal, the sign is compared apart, which the NegativeZero case
// needs.
TEST_P(ReadDecimalTest, ReadsTheNearestDouble) {
    const ReadCase& c = GetParam();
    const std::optional<double> value = ReadDecimal(c.text);
    ASSERT_EQ(value.has_value(), c.expected.has_value());
    if (value) {
        EXPECT_EQ(*value, *c.expected);
        EXPECT_EQ(std::signbit(*value), std::signbit(*c.expected));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadDecimalTest,
    ::testing::Values(
        ReadCase{"Fraction", "1.5", 1.5}, ReadCase{"NoWholePart", ".5", 0.5},
        ReadCase{"NoFraction", "5.", 5.0}, ReadCase{"Exponent", "12e-1", 1.2},
        ReadCase{"CapitalExponentWithSign", "1E+3", 1000.0},
        ReadCase{"NegativeZero", "-0", -0.0}, ReadCase{"ZeroWithHugeExponent", "0e-400", 0.0},
        // 2^53 + 1 lies halfway between two doubles and goes to the even one; 2^53 + 3 too.
        ReadCase{"HalfwayToEvenBelow", "9007199254740993", 9007199254740992.0},
        ReadCase{"HalfwayToEvenAbove", "9007199254740995", 9007199254740996.0},
        ReadCase{"JustAboveHalfway", "9007199254740993.000000000000000000001",
                 9007199254740994.0},
        ReadCase{"SmallestSubnormal", "5e-324", std::numeric_limits<double>::denorm_min()},
        ReadCase{"Largest", "1.7976931348623157e308", std::numeric_limits<double>::max()},
        ReadCase{"TooLarge", "1e309", std::nullopt},
        ReadCase{"TooSmall", "1e-400", std::nullopt},
        ReadCase{"PlusSign", "+1", std::nullopt}, ReadCase{"Blank", " 1", std::nullopt},
        ReadCase{"ExponentWithoutDigits", "1e", std::nullopt},
        ReadCase{"Comma", "1,5", std::nullopt}, ReadCase{"Infinity", "inf", std::nullopt},
        ReadCase{"Empty", "", std::nullopt}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

// One float and the double that its shortest text reads back as, with the sign included.
struct ShortestCase {
    const char* name;
    float value;
    double expected;
};

void PrintTo(const ShortestCase& c, std::ostream* out) {
    *out << c.name;
}

class ShortestTextValueTest : public ::testing::TestWithParam<ShortestCase> {};

// As in ReadDecimalTest, signbit tells -0.0 from 0.0, which == does not.
TEST_P(ShortestTextValueTest, IsTheValueOfTheShortestText) {
    const ShortestCase& c = GetParam();
    const double value = ShortestTextValue(c.value);
    EXPECT_EQ(value, c.expected);
    EXPECT_EQ(std::signbit(value), std::signbit(c.expected));
}

// The expected values are double literals, not widened floats: 0.1f widened is
// 0.100000001490116..., so the Tenth case passes only if the result is the value of the text
// "0.1".
INSTANTIATE_TEST_SUITE_P(
    Cases, ShortestTextValueTest,
    ::testing::Values(
        // The float nearest 0.1 is 0.100000001490116...; "0.1" reads back as it.
        ShortestCase{"Tenth", 0.1f, 0.1}, ShortestCase{"Negative", -0.3f, -0.3},
        ShortestCase{"NegativeZero", -0.0f, -0.0},
        // "1.2345679e+08" is longer than "123456792", which is written exactly.
        ShortestCase{"WholeNumberWrittenExactly", 123456789.0f, 123456792.0},
        // The float nearest 3e10 is 30000001024, but "3e+10" is shorter.
        ShortestCase{"ScientificWhenShorter", 3e10f, 3e10},
        ShortestCase{"Smallest", std::numeric_limits<float>::denorm_min(), 1e-45},
        ShortestCase{"Largest", std::numeric_limits<float>::max(), 3.4028235e38}),
    [](const ::testing::TestParamInfo<ShortestCase>& info) { return info.param.name; });

} // namespace
} // namespace balka
