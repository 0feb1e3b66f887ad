// Number <-> text. Rounding to the shown digits is half away from zero on the exact binary
// value, and the forms switch to scientific notation where the compact format says.
#include "model/Numbers.h"

#include "model/ConversionError.h"
#include "model/QuotedValue.h"

#include <fast_float/fast_float.h>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <langinfo.h>
#include <locale.h>

namespace balka {

namespace {

char currentSeparator = ',';

std::string_view Trim(std::string_view text) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A positive number 0.d1d2d3... * 10^Exponent, d1 not zero.
struct DecimalDigits {
    std::string Digits;
    int Exponent = 0;
};

// The significant digits and exponent of a positive number's text as fmt writes it: "123.45",
// "0.00012", "100", "1.5e+20" or "1.5e-07".
DecimalDigits TextDigits(std::string_view text) {
    const size_t e = std::min(text.find('e'), text.size());
    const std::string_view mantissa = text.substr(0, e);
    const size_t point = std::min(mantissa.find('.'), mantissa.size());
    DecimalDigits result;
    int integerDigits = 0;
    int fractionZeros = 0;
    for (size_t i = 0; i < mantissa.size(); ++i) {
        if (i == point) {
            continue;
        }
        if (mantissa[i] == '0' && result.Digits.empty()) {
            fractionZeros += i > point ? 1 : 0;
            continue;
        }
        result.Digits += mantissa[i];
        integerDigits += i < point ? 1 : 0;
    }
    result.Exponent = integerDigits > 0 ? integerDigits : -fractionZeros;
    if (e < text.size()) {
        int exponent = 0;
        std::from_chars(text.data() + e + 2, text.data() + text.size(), exponent);
        result.Exponent += text[e + 1] == '-' ? -exponent : exponent;
    }
    while (!result.Digits.empty() && result.Digits.back() == '0') {
        result.Digits.pop_back();
    }
    return result;
}

// The first `count` significant digits of the exact binary value, correctly rounded at the last
// one (as printf's "%.*e" gives them).
DecimalDigits RoundedDigits(double value, int count) {
    char text[96];
    const auto end = fmt::format_to_n(text, sizeof text, "{:.{}e}", value, count - 1).out;
    DecimalDigits digits = TextDigits(std::string_view(text, static_cast<size_t>(end - text)));
    digits.Digits.resize(static_cast<size_t>(count), '0');
    return digits;
}

// Digits enough to round the value half up to 8 digits or fewer as its exact binary value
// rounds. 25 correctly rounded digits decide every such rounding, unless they end in a 5 within
// the first nine with zeros after it: then the exact value may lie just below that half, and 61
// digits decide. Taken once per number: every form rounds from them.
DecimalDigits ExactDigits(double value) {
    DecimalDigits digits = RoundedDigits(value, 25);
    const size_t last = digits.Digits.find_last_not_of('0');
    if (last != std::string::npos && last <= 8 && digits.Digits[last] == '5') {
        digits = RoundedDigits(value, 61);
    }
    return digits;
}

// Rounded half up to `count` digits, which must be between 1 and 8.
DecimalDigits RoundToDigits(const DecimalDigits& exact, int count) {
    DecimalDigits result{exact.Digits.substr(0, static_cast<size_t>(count)), exact.Exponent};
    std::string& kept = result.Digits;
    if (exact.Digits[static_cast<size_t>(count)] >= '5') {
        int i = count - 1;
        while (i >= 0 && kept[static_cast<size_t>(i)] == '9') {
            kept[static_cast<size_t>(i)] = '0';
            --i;
        }
        if (i < 0) {
            kept.insert(kept.begin(), '1');
            kept.pop_back();
            ++result.Exponent;
        } else {
            ++kept[static_cast<size_t>(i)];
        }
    }
    return result;
}

std::string StripTrailingZeros(std::string digits) {
    while (!digits.empty() && digits.back() == '0') {
        digits.pop_back();
    }
    return digits;
}

std::string Scientific(const DecimalDigits& d) {
    const std::string digits = StripTrailingZeros(d.Digits);
    std::string text(1, digits[0]);
    if (digits.size() > 1) {
        text += currentSeparator;
        text += digits.substr(1);
    }
    text += 'E';
    text += std::to_string(d.Exponent - 1);
    return text;
}

std::string General(const DecimalDigits& exact, int precision) {
    const DecimalDigits d = RoundToDigits(exact, precision);
    if (d.Exponent > precision || d.Exponent < -4) {
        return Scientific(d);
    }
    const std::string digits = StripTrailingZeros(d.Digits);
    if (d.Exponent <= 0) {
        return std::string("0") + currentSeparator +
               std::string(static_cast<size_t>(-d.Exponent), '0') + digits;
    }
    const auto intCount = static_cast<size_t>(d.Exponent);
    if (digits.size() <= intCount) {
        return digits + std::string(intCount - digits.size(), '0');
    }
    return digits.substr(0, intCount) + currentSeparator + digits.substr(intCount);
}

// Fixed notation without decimals, 7 significant digits at most; wider values go scientific.
std::string FixedWhole(const DecimalDigits& exact) {
    constexpr int precision = 7;
    // Wider values go scientific before their digits are rounded: a double can have more
    // integer digits than the exact form holds.
    if (exact.Exponent > precision) {
        return General(exact, precision);
    }
    const DecimalDigits whole = RoundToDigits(exact, exact.Exponent);
    if (whole.Exponent > precision) {
        return General(exact, precision);
    }
    std::string digits = whole.Digits;
    digits.resize(static_cast<size_t>(whole.Exponent), '0');
    return digits;
}

} // namespace

char DecimalSeparator() {
    return currentSeparator;
}

void SetDecimalSeparator(char separator) {
    currentSeparator = separator;
}

char DetectDecimalSeparator() {
    locale_t numeric = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (numeric == static_cast<locale_t>(nullptr)) {
        return ',';
    }
    const char separator =
        DecimalSeparatorFor(NumericLocaleName(), nl_langinfo_l(RADIXCHAR, numeric));
    freelocale(numeric);
    return separator;
}

std::string NumericLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* name = std::getenv(variable);
        if (name != nullptr && *name != '\0') {
            return name;
        }
    }
    return {};
}

char DecimalSeparatorFor(std::string_view localeName, const char* radix) {
    if (localeName.empty() || localeName == "C" || localeName == "POSIX" ||
        localeName.substr(0, 2) == "C.") {
        return ',';
    }
    return (radix != nullptr && radix[0] == '.') ? '.' : ',';
}

std::optional<double> ReadDecimal(std::string_view text) {
    // fast_float also reads "inf" and "nan", which are no numbers here.
    const size_t first = !text.empty() && text[0] == '-' ? 1 : 0;
    if (first == text.size() || !(IsDigit(text[first]) || text[first] == '.')) {
        return std::nullopt;
    }
    double value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = fast_float::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    // A number too small to be other than zero is refused as one too large is.
    if (value == 0) {
        const std::string_view mantissa = text.substr(0, text.find_first_of("eE"));
        if (mantissa.find_first_of("123456789") != std::string_view::npos) {
            return std::nullopt;
        }
    }
    return value;
}

double ShortestTextValue(float value) {
    if (value == 0 || !std::isfinite(value)) {
        return value;
    }
    // The digits {fmt} writes for the float, as an integer and the exponent of its last digit
    // (Dragonbox, without the text).
    const auto decimal = fmt::detail::dragonbox::to_decimal(std::fabs(value));
    uint32_t digits = decimal.significand;
    int lastDigit = decimal.exponent;
    while (digits % 10 == 0) {
        digits /= 10;
        ++lastDigit;
    }
    int length = 1;
    for (uint32_t rest = digits / 10; rest != 0; rest /= 10) {
        ++length;
    }
    // The text is fixed or scientific, whichever is shorter (fixed on a tie), and a float's
    // scientific exponent has two digits; a whole number in fixed form is the float itself.
    const int exponent = lastDigit + length;
    const int fixedLength = lastDigit >= 0 ? length + lastDigit
                            : exponent > 0 ? length + 1
                                           : 2 - exponent + length;
    const int scientificLength = length + (length > 1 ? 1 : 0) + 4;
    if (fixedLength <= scientificLength && lastDigit >= 0) {
        return value;
    }
    // Nine digits and a power of ten up to 10^22 are exact doubles, so one IEEE multiplication
    // or division rounds the text's value correctly; beyond, fast_float reads the digits.
    static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                         1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    double shown = 0;
    if (lastDigit >= -22 && lastDigit <= 22) {
        shown = lastDigit < 0 ? double(digits) / kPowers[-lastDigit]
                              : double(digits) * kPowers[lastDigit];
    } else {
        char text[24];
        const auto end = fmt::format_to_n(text, sizeof text, "{}e{}", digits, lastDigit).out;
        fast_float::from_chars(text, end, shown);
    }
    return value < 0 ? -shown : shown;
}

std::optional<double> TryTextToDouble(std::string_view text) {
    text = Trim(text);
    std::string normal;
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') {
            normal += '-';
        }
        ++i;
    }
    size_t mantissaDigits = 0;
    while (i < text.size() && IsDigit(text[i])) {
        normal += text[i++];
        ++mantissaDigits;
    }
    if (i < text.size() && text[i] == currentSeparator) {
        normal += '.';
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            normal += text[i++];
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0) {
        return std::nullopt;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        normal += 'e';
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            normal += text[i++];
        }
        size_t exponentDigits = 0;
        while (i < text.size() && IsDigit(text[i])) {
            normal += text[i++];
            ++exponentDigits;
        }
        if (exponentDigits == 0) {
            return std::nullopt;
        }
    }
    if (i != text.size()) {
        return std::nullopt;
    }
    // Read without the C library, whose locale the toolkit may have changed.
    return ReadDecimal(normal);
}

std::optional<float> TryTextToFloat(std::string_view text) {
    const auto value = TryTextToDouble(text);
    if (!value || std::fabs(*value) > 3.4028234663852886e38) {
        return std::nullopt;
    }
    return static_cast<float>(*value);
}

std::optional<int32_t> TryTextToInt(std::string_view text) {
    text = Trim(text);
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i++] == '-';
    }
    if (i == text.size()) {
        return std::nullopt;
    }
    int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (!IsDigit(text[i])) {
            return std::nullopt;
        }
        value = value * 10 + (text[i] - '0');
        if (value > 2147483648LL) {
            return std::nullopt;
        }
    }
    value = negative ? -value : value;
    if (value > 2147483647LL) {
        return std::nullopt;
    }
    return static_cast<int32_t>(value);
}

double TextToDouble(std::string_view text) {
    const auto value = TryTextToDouble(text);
    if (!value) {
        throw ConversionError("значение " + QuotedValue(text) + " не является числом.");
    }
    return *value;
}

float TextToFloat(std::string_view text) {
    const auto value = TryTextToFloat(text);
    if (!value) {
        throw ConversionError("значение " + QuotedValue(text) + " не является числом.");
    }
    return *value;
}

int32_t TextToInt(std::string_view text) {
    const auto value = TryTextToInt(text);
    if (!value) {
        throw ConversionError("значение " + QuotedValue(text) + " не является целым числом.");
    }
    return *value;
}

std::string FormatCompact(double value) {
    if (value == 0 || !std::isfinite(value)) {
        return value == 0 ? "0" : (std::isnan(value) ? "NAN" : (value > 0 ? "INF" : "-INF"));
    }
    const double magnitude = std::fabs(value);
    const DecimalDigits exact = ExactDigits(magnitude);
    std::string text;
    if (magnitude >= 10000) {
        text = FixedWhole(exact);
    } else if (magnitude >= 1000) {
        text = General(exact, 5);
    } else if (magnitude >= 1) {
        text = General(exact, 4);
    } else {
        text = General(exact, 3);
    }
    return value < 0 ? "-" + text : text;
}

int CompareWithTolerance(float a, float b) {
    const float difference = b - a;
    if (std::fabs(difference) < 0.001f) {
        return 0;
    }
    return b > a ? 1 : -1;
}

bool ExceedsLimit(float value, float limit) {
    return !(value <= limit);
}

void RaiseMaximum(float& maximum, float value) {
    if (!std::isnan(maximum) && (std::isnan(value) || value > maximum)) {
        maximum = value;
    }
}

namespace {

// Truncation toward zero is defined only for values that int32 can hold.
int32_t WholeMillimetres(double millimetres, double metres) {
    if (!(std::fabs(millimetres) < 2147483647.0)) {
        throw ConversionError("значение " + FormatCompact(metres) + " м вне допустимых пределов.");
    }
    return static_cast<int32_t>(millimetres);
}

} // namespace

int32_t MetresToMm(float metres) {
    const float millimetres = (metres + 0.0005f) * 1000.0f;
    return WholeMillimetres(millimetres, metres);
}

int32_t MetresToMm(double metres) {
    return WholeMillimetres((metres + 0.0005) * 1000.0, metres);
}

std::string FormatMetres(float metres) {
    return FormatMillimetresInMetres(MetresToMm(metres));
}

std::string FormatMillimetresInMetres(int32_t millimetres) {
    const int64_t magnitude = millimetres < 0 ? -int64_t{millimetres} : int64_t{millimetres};
    std::string text = (millimetres < 0 ? "-" : "") + std::to_string(magnitude / 1000);
    std::string fraction = std::to_string(magnitude % 1000);
    fraction.insert(0, 3 - fraction.size(), '0');
    while (!fraction.empty() && fraction.back() == '0') {
        fraction.pop_back();
    }
    if (!fraction.empty()) {
        text += currentSeparator;
        text += fraction;
    }
    return text;
}

} // namespace balka
