/*
 * Tests the number helpers: compact band formatting, reading floats and integers with the current
 * decimal separator, comparison within a tolerance, metres to whole millimetres, metre texts that
 * read back to the same millimetres, NaN in limit checks and maxima, and choosing the separator
 * from a locale. The separator set by SetDecimalSeparator carries over from test to test. So each
 * suite that formats or reads sets it first, per case or in SetUp, and passes in any order. The
 * locale test changes the process environment and puts it back at the end.
 */
#include "model/Numbers.h"

#include "model/ConversionError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace balka {
namespace {

// The value is a double, so the float literals in the Bands suite are widened and the case sees
// the float's exact binary value.
struct FormatCase {
    const char* name;
    double value;
    char separator;
    const char* expected;
};

void PrintTo(const FormatCase& c, std::ostream* out) {
    *out << c.name;
}

// Both FormatCompactTest suites share this namer, so names must be unique within a suite.
std::string CaseName(const ::testing::TestParamInfo<FormatCase>& info) {
    return info.param.name;
}

class FormatCompactTest : public ::testing::TestWithParam<FormatCase> {};

// The separator is set per case because an earlier case or test may have left the other one.
TEST_P(FormatCompactTest, WritesTheBandForm) {
    const FormatCase& c = GetParam();
    SetDecimalSeparator(c.separator);
    EXPECT_EQ(FormatCompact(c.value), c.expected);
}

// Values are 32-bit floats, as everywhere in the program.
INSTANTIATE_TEST_SUITE_P(
    Bands, FormatCompactTest,
    ::testing::Values(FormatCase{"Zero", 0.0f, ',', "0"},
                      FormatCase{"TwoAndHalf", 2.50f, ',', "2,5"},
                      FormatCase{"Three", 3.0f, ',', "3"},
                      FormatCase{"FiveDigitsFrom1000", 1234.56f, ',', "1234,6"},
                      FormatCase{"ThreeDigitsBelowOne", 0.12345f, ',', "0,123"},
                      FormatCase{"FourDigitsFromOne", 3.14159f, ',', "3,142"},
                      FormatCase{"FourDigitsHundreds", 123.456f, ',', "123,5"},
                      FormatCase{"BelowOneRoundsToOne", 0.99995f, ',', "1"},
                      FormatCase{"JustBelowOne", 0.9994f, ',', "0,999"},
                      FormatCase{"BelowTenThousandRoundsUp", 9999.95f, ',', "10000"},
                      FormatCase{"TenThousandFixed", 10000.0f, ',', "10000"},
                      FormatCase{"FixedRoundsHalfUp", 12344.5f, ',', "12345"},
                      FormatCase{"FixedRoundsDown", 12345.4f, ',', "12345"},
                      FormatCase{"LargestFixed", 9999999.0f, ',', "9999999"},
                      FormatCase{"TenMillionScientific", 1e7f, ',', "1E7"},
                      FormatCase{"ScientificDigits", 12345678.0f, ',', "1,234568E7"},
                      FormatCase{"SmallFixed", 0.0001f, ',', "0,0001"},
                      FormatCase{"TenMicro", 0.00002f, ',', "0,00002"},
                      FormatCase{"BelowTenMicroScientific", 0.0000012345f, ',', "1,23E-6"},
                      FormatCase{"NegativeGeneral", -2.5f, ',', "-2,5"},
                      FormatCase{"NegativeFixed", -12345.6f, ',', "-12346"},
                      FormatCase{"NegativeSmall", -0.0004f, ',', "-0,0004"},
                      FormatCase{"HalfMetre", 0.5f, ',', "0,5"},
                      FormatCase{"PointSeparator", 2.5f, '.', "2.5"},
                      FormatCase{"PointSeparatorScientific", 0.0000012345f, '.', "1.23E-6"}),
    CaseName);

// Rounding is decided on the exact binary value of a double, across its whole range.
INSTANTIATE_TEST_SUITE_P(
    ExactBinaryValue, FormatCompactTest,
    ::testing::Values(
        FormatCase{"JustBelowHalfRoundsDown", 1.0005, ',', "1"},
        FormatCase{"ExactHalfRoundsUp", 1234.25, ',', "1234,3"},
        FormatCase{"FiveTenThousandthsKeepTheirDigit", 0.0005, ',', "0,0005"},
        FormatCase{"JustBelowTenThousand", 9999.95, ',', "10000"},
        FormatCase{"FixedHalfUp", 99999.5, ',', "100000"},
        FormatCase{"LargestDouble", std::numeric_limits<double>::max(), ',', "1,797693E308"},
        FormatCase{"SmallestNormal", std::numeric_limits<double>::min(), ',', "2,23E-308"},
        FormatCase{"SmallestSubnormal", std::numeric_limits<double>::denorm_min(), ',',
                   "4,94E-324"}),
    CaseName);

// SetUp restores the comma, because ReadsNumbersWithTheCurrentSeparator ends with '.' set.
class ParsingTest : public ::testing::Test {
  protected:
    void SetUp() override { SetDecimalSeparator(','); }
};

// Blanks around the text, a missing whole part and a capital E are all accepted. Only the current
// separator is taken, so "2.5" is refused under a comma, and the reverse.
TEST_F(ParsingTest, ReadsNumbersWithTheCurrentSeparator) {
    EXPECT_FLOAT_EQ(TextToFloat("2,5"), 2.5f);
    EXPECT_FLOAT_EQ(TextToFloat(" -0,25 "), -0.25f);
    EXPECT_FLOAT_EQ(TextToFloat(",5"), 0.5f);
    EXPECT_FLOAT_EQ(TextToFloat("1,5E3"), 1500.0f);
    EXPECT_FALSE(TryTextToFloat("2.5"));
    SetDecimalSeparator('.');
    EXPECT_FLOAT_EQ(TextToFloat("2.5"), 2.5f);
    EXPECT_FALSE(TryTextToFloat("2,5"));
}

// "1e400" is refused rather than read as an infinity, and "2,5x" shows that trailing text is
// refused too.
TEST_F(ParsingTest, RefusesWhatIsNotANumber) {
    for (const char* text : {"", " ", "abc", "1,2,3", "1e", "-", "2,5x", "1e400"}) {
        EXPECT_FALSE(TryTextToFloat(text)) << text;
    }
    EXPECT_THROW(TextToFloat("abc"), ConversionError);
    // This call is repeated to check the message, which quotes the text. If nothing is thrown
    // here, the EXPECT_THROW above has already failed.
    try {
        TextToFloat("abc");
    } catch (const ConversionError& error) {
        EXPECT_STREQ(error.what(), "значение \"abc\" не является числом.");
    }
}

// 2147483647 is the largest 32-bit int and is accepted; 2147483648, one past it, is refused. "1,5"
// is refused even though the comma is the separator.
TEST_F(ParsingTest, ReadsIntegers) {
    EXPECT_EQ(TextToInt("42"), 42);
    EXPECT_EQ(TextToInt(" -7 "), -7);
    EXPECT_EQ(TextToInt("2147483647"), 2147483647);
    for (const char* text : {"", "1,5", "x", "2147483648", "99999999999"}) {
        EXPECT_FALSE(TryTextToInt(text)) << text;
    }
    EXPECT_THROW(TextToInt("1,5"), ConversionError);
}

// Differences under 0.001 give 0. Otherwise the result is the sign of the second minus the first:
// (0, 0.002) gives 1 and (5, 3) gives -1.
TEST(CompareWithToleranceTest, CountsDifferencesBelowOneThousandthAsEqual) {
    EXPECT_EQ(CompareWithTolerance(0, 0.0004f), 0);
    EXPECT_EQ(CompareWithTolerance(1.0f, 1.0009f), 0);
    EXPECT_EQ(CompareWithTolerance(0, 0.002f), 1);
    EXPECT_EQ(CompareWithTolerance(0, -0.002f), -1);
    EXPECT_EQ(CompareWithTolerance(5, 3), -1);
}

// Traced: 2.4996 m is 2499.6 mm, which gives 2500; 1.0004 gives 1000.4, so 1000; and the double
// 1.0006 gives 1000.6, so 1001.
TEST(MetresToMmTest, RoundsToTheNearestMillimetreHalfUp) {
    EXPECT_EQ(MetresToMm(2.4f), 2400);
    EXPECT_EQ(MetresToMm(2.4996f), 2500);
    EXPECT_EQ(MetresToMm(0.0f), 0);
    EXPECT_EQ(MetresToMm(1.0004f), 1000);
    EXPECT_EQ(MetresToMm(1.0006), 1001);
}

// 2147483 m is 2147483000 mm, which still fits under 2147483647; 1e10 m does not. NaN and infinity
// throw as well, rather than giving some count.
TEST(MetresToMmTest, RefusesWhatNoMillimetreCountHolds) {
    EXPECT_EQ(MetresToMm(2147483.0), 2147483000);
    EXPECT_THROW(MetresToMm(1e10f), ConversionError);
    EXPECT_THROW(MetresToMm(-1e10), ConversionError);
    EXPECT_THROW(MetresToMm(std::numeric_limits<float>::quiet_NaN()), ConversionError);
    EXPECT_THROW(MetresToMm(std::numeric_limits<double>::infinity()), ConversionError);
}

// One metre length and the text FormatMetres must write for it under a comma.
struct MetresCase {
    const char* Name;
    float Metres;
    const char* Text;
};

void PrintTo(const MetresCase& c, std::ostream* out) {
    *out << c.Name;
}

// The expected texts use a comma, so each case sets it first.
class FormatMetresTest : public ::testing::TestWithParam<MetresCase> {
  protected:
    void SetUp() override { SetDecimalSeparator(','); }
};

// Only the round trip, not the exact text, proves that no millimetre is lost.
TEST_P(FormatMetresTest, KeepsEveryMillimetre) {
    const MetresCase& c = GetParam();
    EXPECT_EQ(FormatMetres(c.Metres), c.Text);
    // Read back, the text gives the same millimetres.
    EXPECT_EQ(MetresToMm(TextToFloat(c.Text)), MetresToMm(c.Metres));
}

// 2.4996 is written "2,5" because it rounds to 2500 mm before formatting, not to its float digits.
INSTANTIATE_TEST_SUITE_P(
    Lengths, FormatMetresTest,
    ::testing::Values(
        MetresCase{"Whole", 3.0f, "3"}, MetresCase{"TrailingZeroDropped", 2.5f, "2,5"},
        MetresCase{"TwelveMetresAndMillimetres", 12.345f, "12,345"},
        MetresCase{"PointLoadBeforeTheSupport", 11.997f, "11,997"},
        MetresCase{"FiftyMetres", 49.999f, "49,999"}, MetresCase{"BelowOneMetre", 0.05f, "0,05"},
        MetresCase{"NearestMillimetre", 2.4996f, "2,5"}, MetresCase{"Zero", 0.0f, "0"}),
    [](const ::testing::TestParamInfo<MetresCase>& info) { return info.param.Name; });

// A value equal to the limit does not exceed it. A NaN on either side counts as exceeding, and so
// does an infinity.
TEST(VerdictComparisonTest, ANaNNeverPasses) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(ExceedsLimit(5.0f, 5.0f));
    EXPECT_TRUE(ExceedsLimit(5.1f, 5.0f));
    EXPECT_TRUE(ExceedsLimit(nan, 5.0f));
    EXPECT_TRUE(ExceedsLimit(0.0f, nan));
    EXPECT_TRUE(ExceedsLimit(std::numeric_limits<float>::infinity(), 1e30f));
}

// The maximum starts at 0 and only rises. Once a NaN has been met, a later 7 does not replace it.
TEST(RaiseMaximumTest, KeepsANaNItHasMet) {
    float maximum = 0;
    RaiseMaximum(maximum, 3.0f);
    RaiseMaximum(maximum, 2.0f);
    EXPECT_EQ(maximum, 3.0f);
    RaiseMaximum(maximum, std::numeric_limits<float>::quiet_NaN());
    RaiseMaximum(maximum, 7.0f);
    EXPECT_TRUE(std::isnan(maximum));
}

// The radix may be null or empty, standing for a locale that reports none.
struct SeparatorCase {
    const char* name;
    const char* localeName;
    const char* radix;
    char expected;
};

void PrintTo(const SeparatorCase& c, std::ostream* out) {
    *out << c.name;
}

class DecimalSeparatorForTest : public ::testing::TestWithParam<SeparatorCase> {};

// The cases show '.' only for a named locale other than C, POSIX or C.UTF-8 whose radix is "."; an
// unset, null, empty or other radix gives ','.
TEST_P(DecimalSeparatorForTest, TakesThePointOnlyFromANamedLocale) {
    const SeparatorCase& c = GetParam();
    EXPECT_EQ(DecimalSeparatorFor(c.localeName, c.radix), c.expected);
}

// The C locale's radix is '.', but the program's files and texts are Russian: a comma there.
INSTANTIATE_TEST_SUITE_P(
    Locales, DecimalSeparatorForTest,
    ::testing::Values(SeparatorCase{"Unset", "", ".", ','}, SeparatorCase{"C", "C", ".", ','},
                      SeparatorCase{"Posix", "POSIX", ".", ','},
                      SeparatorCase{"CUtf8", "C.UTF-8", ".", ','},
                      SeparatorCase{"Russian", "ru_RU.UTF-8", ",", ','},
                      SeparatorCase{"English", "en_US.UTF-8", ".", '.'},
                      SeparatorCase{"UnknownRadix", "en_US.UTF-8", nullptr, ','},
                      SeparatorCase{"EmptyRadix", "en_US.UTF-8", "", ','},
                      SeparatorCase{"OtherRadix", "xx_XX", "\xd9", ','}),
    [](const ::testing::TestParamInfo<SeparatorCase>& info) { return info.param.name; });

// The variables in the order the C library reads them for numbers.
TEST(NumericLocaleNameTest, PrefersLcAllThenLcNumericThenLang) {
    // An empty value records that the variable was unset, so the restore unsets it rather than
    // setting it to "".
    struct Saved {
        const char* name;
        std::optional<std::string> value;
    };
    // Each variable is saved before all three are cleared, so the test starts from none set and
    // can restore the environment it found.
    std::vector<Saved> saved;
    for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(name);
        saved.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
        unsetenv(name);
    }
    // With none of the three set, the name is empty.
    EXPECT_EQ(NumericLocaleName(), "");
    setenv("LANG", "ru_RU.UTF-8", 1);
    EXPECT_EQ(NumericLocaleName(), "ru_RU.UTF-8");
    // An empty LC_NUMERIC is passed over and LANG still decides.
    setenv("LC_NUMERIC", "", 1);
    EXPECT_EQ(NumericLocaleName(), "ru_RU.UTF-8");
    setenv("LC_NUMERIC", "en_US.UTF-8", 1);
    EXPECT_EQ(NumericLocaleName(), "en_US.UTF-8");
    // LC_ALL wins over both LC_NUMERIC and LANG.
    setenv("LC_ALL", "C", 1);
    EXPECT_EQ(NumericLocaleName(), "C");
    // EXPECT failures do not stop the test, so this restore runs even after a mismatch.
    for (const Saved& variable : saved) {
        if (variable.value) {
            setenv(variable.name, variable.value->c_str(), 1);
        } else {
            unsetenv(variable.name);
        }
    }
}

} // namespace
} // namespace balka
