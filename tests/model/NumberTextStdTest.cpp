// The decimal reading (fast_float) and the shortest float text (fmt) against the standard
// library's floating-point std::to_chars and std::from_chars, which the WebAssembly build's
// standard library lacks; the native build holds the two to them. The tables cover every binary exponent, the edges of each range, the halfway
// points between neighbouring doubles and many random bit patterns (a fixed seed, so a failure
// repeats).
#include "model/Numbers.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace balka {
namespace {

constexpr size_t kShownMismatches = 10;

// The first few inputs whose results differ, for the failure message.
class Mismatches {
  public:
    void Add(const std::string& text) {
        ++count_;
        if (shown_.size() < kShownMismatches) {
            shown_ += "\n  " + text;
        }
    }
    size_t Count() const { return count_; }
    const std::string& Shown() const { return shown_; }

  private:
    size_t count_ = 0;
    std::string shown_;
};

uint64_t DoubleBits(double value) {
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

double DoubleFromBits(uint64_t bits) {
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

float FloatFromBits(uint32_t bits) {
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// The positive finite doubles to convert: every binary exponent with its smallest, largest,
// middle and a random mantissa, the powers of ten and their neighbours, and random bits.
std::vector<double> TableOfDoubles() {
    std::mt19937_64 random(20241213);
    std::vector<double> values;
    for (uint64_t exponent = 0; exponent < 2047; ++exponent) {
        for (const uint64_t mantissa :
             {uint64_t{0}, uint64_t{1}, (uint64_t{1} << 52) - 1, uint64_t{1} << 51,
              random() & ((uint64_t{1} << 52) - 1)}) {
            const double value = DoubleFromBits((exponent << 52) | mantissa);
            if (value != 0) {
                values.push_back(value);
            }
        }
    }
    for (int power = -323; power <= 308; ++power) {
        const double value = std::pow(10.0, power);
        values.push_back(value);
        values.push_back(std::nextafter(value, 0.0));
        values.push_back(std::nextafter(value, 2 * value));
    }
    while (values.size() < 40000) {
        const double value = DoubleFromBits(random() & 0x7fffffffffffffffULL);
        if (std::isfinite(value) && value != 0) {
            values.push_back(value);
        }
    }
    return values;
}

// The finite floats, both signs: every binary exponent with chosen mantissas, the whole numbers
// around the powers of two where floats stop being whole, the powers of ten and their
// neighbours, random numbers of the sizes a beam has, and random bits.
std::vector<float> TableOfFloats() {
    std::mt19937 random(20241213);
    const auto randomMantissa = [&random] {
        return static_cast<uint32_t>(random()) & ((1u << 23) - 1);
    };
    std::vector<float> values = {0.0f, -0.0f, std::numeric_limits<float>::max(),
                                 std::numeric_limits<float>::min(),
                                 std::numeric_limits<float>::denorm_min(), 123456789.0f, 0.3f};
    for (uint32_t exponent = 0; exponent < 255; ++exponent) {
        for (const uint32_t mantissa :
             {0u, 1u, 2u, 3u, (1u << 23) - 1, (1u << 23) - 2, 1u << 22, randomMantissa(),
              randomMantissa(), randomMantissa()}) {
            values.push_back(FloatFromBits((exponent << 23) | mantissa));
        }
    }
    for (int bit = 20; bit <= 40; ++bit) {
        const float power = std::ldexp(1.0f, bit);
        for (int step = -40; step <= 40; ++step) {
            values.push_back(power + static_cast<float>(step) * std::ldexp(1.0f, bit - 23));
        }
    }
    for (int power = -45; power <= 38; ++power) {
        const float value = std::pow(10.0f, static_cast<float>(power));
        for (const float near : {value, std::nextafter(value, 0.0f),
                                 std::nextafter(value, std::numeric_limits<float>::max())}) {
            values.push_back(near);
        }
    }
    // Beams' numbers: random mantissas between 2^-30 and 2^40.
    for (int i = 0; i < 100000; ++i) {
        const uint32_t exponent = 127 - 30 + static_cast<uint32_t>(random() % 70);
        values.push_back(FloatFromBits((exponent << 23) | randomMantissa()));
    }
    while (values.size() < 300000) {
        const float value = FloatFromBits(static_cast<uint32_t>(random()));
        if (std::isfinite(value)) {
            values.push_back(value);
        }
    }
    const size_t positive = values.size();
    for (size_t i = 0; i < positive; i += 7) {
        values.push_back(-values[i]);
    }
    return values;
}

// std::from_chars as the program's readers use it: the whole text, a finite value, no error.
std::optional<double> StandardRead(const std::string& text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

bool SameResult(const std::optional<double>& a, const std::optional<double>& b) {
    return a.has_value() == b.has_value() && (!a || DoubleBits(*a) == DoubleBits(*b));
}

std::string Shown(const std::optional<double>& value) {
    if (!value) {
        return "nothing";
    }
    char text[40];
    const auto written = std::to_chars(text, text + sizeof text, *value);
    return std::string(text, written.ptr);
}

std::string ScientificText(double value, int decimals) {
    char text[1100];
    const auto written =
        std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, decimals);
    return std::string(text, written.ptr);
}

// The same digits written as std::to_chars writes them in scientific notation.
TEST(NumberTextStdTest, ShortestTextValueIsThatOfToCharsReadBack) {
    Mismatches mismatches;
    const std::vector<float> values = TableOfFloats();
    for (const float value : values) {
        char text[40];
        const auto written = std::to_chars(text, text + sizeof text, value);
        double expected = 0;
        std::from_chars(text, written.ptr, expected);
        const double actual = ShortestTextValue(value);
        if (DoubleBits(actual) != DoubleBits(expected)) {
            mismatches.Add(std::string(text, written.ptr) + ": " + Shown(actual) + " instead of " +
                           Shown(expected));
        }
    }
    EXPECT_EQ(mismatches.Count(), 0u) << "of " << values.size() << ":" << mismatches.Shown();
}

// Texts at the edges of the syntax and of the doubles' range.
const std::vector<std::string> kEdgeTexts = {
    "0", "-0", "0.0", "000", "00012", "0012.50", ".5", "5.", "-.5", "1e5", "1E5", "1e+5", "1e-5",
    "1e05", "12e-1", "", "-", ".", "-.", "e5", ".e5", "1e", "1e+", "1e-", "+1", " 1", "1 ",
    "1,5", "1.2.3", "1e2e3", "1e2.5", "0x10", "0x1p3", "inf", "-inf", "infinity", "nan",
    "nan(1)", "--1", "1-", "١", "0e999999999999999999999", "1e999999999999999999999",
    "1e-999999999999999999999", "-1e-999999999999999999999", "1e308", "1e309", "-1e309",
    "1.7976931348623157e308", "1.7976931348623158e308", "1.797693134862315807e308",
    "1.7976931348623159e308", "2.2250738585072011e-308", "2.2250738585072014e-308",
    "4.9406564584124654e-324", "2.4703282292062327e-324", "2.4703282292062328e-324",
    "2.4703282292062327208828439643411068618252990130716238221279284125033775363510437593264991818"
    "0e-324",
    "1e-324", "3e-324", "1e-330", "1e-400", "1e-320", "9007199254740993", "9007199254740992.5",
    "9007199254740993.0000000000000000000000000000000001", "0.1", "0.2", "0.3", "2.5", "1.3",
    "3.4028234663852886e38", "3.4028235677973366e38", "123456789012345678901234567890",
    "0.000000000000000000000000000000000000000000000000000000000000000000000000000001",
    "1" + std::string(900, '0'), "1" + std::string(310, '0'), "1" + std::string(308, '0'),
    "0." + std::string(1000, '0') + "1", "1." + std::string(1000, '0') + "1",
    std::string(1000, '9'), "0." + std::string(400, '0') + std::string(500, '7') + "e400",
    "9007199254740993" + std::string(900, '0') + "1e-900",
    "9007199254740993" + std::string(900, '0') + "e-900"};

TEST(NumberTextStdTest, ReadDecimalReadsTheEdgesAsFromChars) {
    for (const std::string& text : kEdgeTexts) {
        const std::optional<double> expected = StandardRead(text);
        const std::optional<double> actual = ReadDecimal(text);
        EXPECT_TRUE(SameResult(actual, expected))
            << "\"" << text.substr(0, 80) << "\": " << Shown(actual) << " instead of "
            << Shown(expected);
    }
}

// Texts of random doubles with as many digits as it takes and more, and texts just below, at
// and just above the points halfway between neighbouring doubles (exact in a long double), where
// correct rounding decides.
std::vector<std::string> TableOfTexts() {
    std::vector<std::string> texts;
    const std::vector<double> values = TableOfDoubles();
    for (size_t i = 0; i < values.size(); ++i) {
        const double value = values[i];
        texts.push_back(ScientificText(value, static_cast<int>(i % 25)));
        char text[40];
        const auto written = std::to_chars(text, text + sizeof text, value);
        texts.emplace_back(text, written.ptr);
        const double next = std::nextafter(value, 2 * value);
        if (i % 4 == 0 && std::isfinite(next)) {
            const long double halfway = (static_cast<long double>(value) + next) / 2;
            char exact[1200];
            const auto end = std::to_chars(exact, exact + sizeof exact, halfway,
                                           std::chars_format::scientific, 800);
            const std::string middle(exact, end.ptr);
            const size_t e = middle.find('e');
            const std::string mantissa = middle.substr(0, e);
            const std::string exponent = middle.substr(e);
            texts.push_back(middle);
            texts.push_back(mantissa + "1" + exponent);
            // One unit less in the last decimal: the last non-zero digit down, nines after it.
            std::string below = mantissa;
            const size_t last = below.find_last_not_of("0.");
            below[last] = static_cast<char>(below[last] - 1);
            for (size_t k = last + 1; k < below.size(); ++k) {
                below[k] = below[k] == '.' ? '.' : '9';
            }
            texts.push_back(below + exponent);
        }
    }
    std::mt19937_64 random(7);
    for (int i = 0; i < 40000; ++i) {
        std::string text = (random() % 2 != 0) ? "-" : "";
        const uint64_t digits = 1 + random() % 30;
        for (uint64_t d = 0; d < digits; ++d) {
            text += static_cast<char>('0' + random() % 10);
        }
        text += "e" + std::to_string(static_cast<int>(random() % 760) - 380);
        texts.push_back(text);
    }
    return texts;
}

TEST(NumberTextStdTest, ReadDecimalReadsEveryTextAsFromChars) {
    Mismatches mismatches;
    const std::vector<std::string> texts = TableOfTexts();
    for (const std::string& text : texts) {
        const std::optional<double> expected = StandardRead(text);
        const std::optional<double> actual = ReadDecimal(text);
        if (!SameResult(actual, expected)) {
            mismatches.Add(text.substr(0, 80) + ": " + Shown(actual) + " instead of " +
                           Shown(expected));
        }
    }
    EXPECT_EQ(mismatches.Count(), 0u) << "of " << texts.size() << ":" << mismatches.Shown();
}

} // namespace
} // namespace balka
