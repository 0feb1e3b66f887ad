// Decimal <-> binary through exact integers: a double is mantissa * 2^exponent, a decimal text
// is digits * 10^exponent, and each conversion compares or divides the two exactly, rounding
// once at the end. The doubles are IEEE binary64 and the floats binary32, as everywhere this
// program runs.
#include "model/DecimalConversion.h"

#include "model/BigUnsigned.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace balka {

namespace {

constexpr int kMantissaBits = 53;
// Exponents of the last mantissa bit: of the smallest subnormal double and of the largest
// double, (2^53 - 1) * 2^971.
constexpr int64_t kMinBinaryExponent = -1074;
constexpr int64_t kMaxBinaryExponent = 971;
// A double, and a point halfway between two doubles, has at most 768 significant digits, so
// digits cut after the 800th and marked by a final 1 lie between the same doubles and halfway
// points as the whole text.
constexpr size_t kKeptDigits = 800;
// An exponent beyond this makes every non-zero number of a text overflow or underflow anyway.
constexpr int64_t kExponentCap = 100000000;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// digits * 10^Exponent, digits a whole number.
struct DecimalText {
    bool Negative = false;
    std::string Digits;
    int64_t Exponent = 0;
};

std::optional<DecimalText> ParseText(std::string_view text) {
    DecimalText number;
    size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        number.Negative = true;
        ++i;
    }
    int64_t fractionDigits = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        number.Digits += text[i];
    }
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && IsDigit(text[i]); ++i) {
            number.Digits += text[i];
            ++fractionDigits;
        }
    }
    if (number.Digits.empty()) {
        return std::nullopt;
    }
    int64_t exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i++] == '-';
        }
        const size_t firstDigit = i;
        for (; i < text.size() && IsDigit(text[i]); ++i) {
            exponent = std::min(exponent * 10 + (text[i] - '0'), kExponentCap);
        }
        if (i == firstDigit) {
            return std::nullopt;
        }
        exponent = negativeExponent ? -exponent : exponent;
    }
    if (i != text.size()) {
        return std::nullopt;
    }
    number.Exponent = exponent - fractionDigits;
    return number;
}

// floor(numerator * 2^shift / denominator), which must lie below 2^55, and whether a remainder
// is left.
struct Quotient {
    uint64_t Whole = 0;
    bool Inexact = false;
};

Quotient Divide(BigUnsigned numerator, BigUnsigned denominator, int64_t shift) {
    numerator.ShiftLeft(shift);
    denominator.ShiftLeft(-shift);
    Quotient quotient;
    for (int bit = kMantissaBits + 1; bit >= 0; --bit) {
        BigUnsigned part = denominator;
        part.ShiftLeft(bit);
        if (Compare(numerator, part) >= 0) {
            numerator.Subtract(part);
            quotient.Whole |= uint64_t{1} << bit;
        }
    }
    quotient.Inexact = !numerator.IsZero();
    return quotient;
}

// Clinger's fast path: when the digits and the power of ten are both doubles exactly, one IEEE
// multiplication or division rounds the exact value correctly. Nothing for other numbers.
std::optional<double> QuickNearestDouble(std::string_view digits, int64_t exponent) {
    if (digits.size() > 15 || exponent < -22 || exponent > 22) {
        return std::nullopt;
    }
    double whole = 0;
    for (const char c : digits) {
        whole = whole * 10 + (c - '0');
    }
    double power = 1;
    for (int64_t i = 0; i < (exponent < 0 ? -exponent : exponent); ++i) {
        power *= 10;
    }
    return exponent < 0 ? whole / power : whole * power;
}

// The double nearest to digits * 10^exponent (ties to even); digits have no leading or trailing
// zero. Nothing when it overflows, or rounds to zero.
std::optional<double> NearestDouble(std::string digits, int64_t exponent) {
    const auto count = static_cast<int64_t>(digits.size());
    if (const std::optional<double> quick = QuickNearestDouble(digits, exponent)) {
        return quick;
    }
    // At least 10^310, or below 10^-330, which is less than half the smallest subnormal.
    if (count + exponent > 310 || count + exponent < -330) {
        return std::nullopt;
    }
    if (digits.size() > kKeptDigits) {
        exponent += count - static_cast<int64_t>(kKeptDigits + 1);
        digits.resize(kKeptDigits);
        digits += '1';
    }
    BigUnsigned numerator;
    for (const char c : digits) {
        numerator.MultiplyAdd(10, static_cast<uint32_t>(c - '0'));
    }
    BigUnsigned denominator(1);
    if (exponent >= 0) {
        numerator.MultiplyByPowerOfTen(exponent);
    } else {
        denominator.MultiplyByPowerOfTen(-exponent);
    }
    // The value times 2^shift lies in (2^53, 2^55); one step down brings it below 2^54, so its
    // whole part is the 53-bit mantissa and one rounding bit.
    int64_t shift = kMantissaBits + 1 - (numerator.BitLength() - denominator.BitLength());
    Quotient quotient = Divide(numerator, denominator, shift);
    if (quotient.Whole >> (kMantissaBits + 1) != 0) {
        --shift;
        quotient = Divide(numerator, denominator, shift);
    }
    int64_t binaryExponent = 1 - shift;
    if (binaryExponent < kMinBinaryExponent) {
        // Subnormal: fewer mantissa bits, the last one worth 2^-1074.
        binaryExponent = kMinBinaryExponent;
        quotient = Divide(numerator, denominator, 1 - kMinBinaryExponent);
    }
    uint64_t mantissa = quotient.Whole >> 1;
    if ((quotient.Whole & 1) != 0 && (quotient.Inexact || (mantissa & 1) != 0)) {
        ++mantissa;
    }
    if (mantissa == uint64_t{1} << kMantissaBits) {
        mantissa >>= 1;
        ++binaryExponent;
    }
    if (mantissa == 0 || binaryExponent > kMaxBinaryExponent) {
        return std::nullopt;
    }
    return std::ldexp(static_cast<double>(mantissa), static_cast<int>(binaryExponent));
}

void StripTrailingZeros(DecimalDigits& number) {
    while (number.Digits.size() > 1 && number.Digits.back() == '0') {
        number.Digits.pop_back();
    }
}

// One unit more in the last digit kept; 99 becomes 10 with the exponent one higher.
void IncrementLastDigit(DecimalDigits& number) {
    std::string& digits = number.Digits;
    size_t i = digits.size();
    while (i > 0 && digits[i - 1] == '9') {
        digits[--i] = '0';
    }
    if (i == 0) {
        digits.insert(digits.begin(), '1');
        digits.pop_back();
        ++number.Exponent;
    } else {
        ++digits[i - 1];
    }
}

// Both without trailing zeros: a shorter digit string is the same digits followed by zeros.
int CompareDecimals(const DecimalDigits& a, const DecimalDigits& b) {
    if (a.Exponent != b.Exponent) {
        return a.Exponent < b.Exponent ? -1 : 1;
    }
    const int order = a.Digits.compare(b.Digits);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

// A double that decimals are compared with; its exact digits are taken only when the double
// nearest to a decimal cannot tell.
class DoubleBound {
  public:
    explicit DoubleBound(double value) : value_(value) {}

    // Negative, zero or positive as the decimal lies below, at or above the double.
    int CompareDecimal(const DecimalDigits& number) {
        const int64_t lastDigit = number.Exponent - static_cast<int64_t>(number.Digits.size());
        const std::optional<double> nearest = QuickNearestDouble(number.Digits, lastDigit);
        if (nearest && *nearest != value_) {
            return *nearest < value_ ? -1 : 1;
        }
        if (!digits_) {
            digits_ = ExactDecimalDigits(value_);
        }
        return CompareDecimals(number, *digits_);
    }

  private:
    double value_;
    std::optional<DecimalDigits> digits_;
};

float FloatFromBits(uint32_t bits) {
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// The shortest digits that read back as the positive finite float (the nearest of them to it,
// ties to even), found among the two neighbours of its exact value at each length.
DecimalDigits ShortestDigits(float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    const double exact = value;
    const double below = FloatFromBits(bits - 1);
    const float next = FloatFromBits(bits + 1);
    // Halfway to the neighbours, exact in a double; above the largest float, as far as below.
    DoubleBound lower((exact + below) / 2);
    DoubleBound upper(std::isinf(next) ? exact + (exact - below) / 2 : (exact + next) / 2);
    // A halfway point reads as the neighbour with the even mantissa.
    const bool boundsRead = (bits & 1) == 0;
    const DecimalDigits digits = ExactDecimalDigits(exact);
    for (size_t count = 1; count < digits.Digits.size(); ++count) {
        DecimalDigits down{digits.Digits.substr(0, count), digits.Exponent};
        DecimalDigits up = down;
        IncrementLastDigit(up);
        StripTrailingZeros(down);
        StripTrailingZeros(up);
        const int downFromLower = lower.CompareDecimal(down);
        const int upFromUpper = upper.CompareDecimal(up);
        const bool downReads = downFromLower > 0 || (boundsRead && downFromLower == 0);
        const bool upReads = upFromUpper < 0 || (boundsRead && upFromUpper == 0);
        if (!downReads && !upReads) {
            continue;
        }
        const std::string rest = digits.Digits.substr(count);
        const bool upNearer = rest[0] > '5' || (rest[0] == '5' && rest.size() > 1);
        const bool halfway = rest == "5";
        const bool downOdd = (digits.Digits[count - 1] - '0') % 2 == 1;
        const bool takeUp = upReads && (!downReads || upNearer || (halfway && downOdd));
        return takeUp ? up : down;
    }
    return digits;
}

} // namespace

DecimalDigits ExactDecimalDigits(double value) {
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    const auto biased = static_cast<int64_t>((bits >> 52) & 0x7ff);
    uint64_t mantissa = bits & ((uint64_t{1} << 52) - 1);
    int64_t exponent = kMinBinaryExponent;
    if (biased != 0) {
        mantissa |= uint64_t{1} << 52;
        exponent = biased - 1075;
    }
    // The mantissa's trailing zero bits (most of a float's) only make the numbers longer.
    while ((mantissa & 1) == 0) {
        mantissa >>= 1;
        ++exponent;
    }
    // mantissa * 2^exponent, or mantissa / 2^n = mantissa * 5^n / 10^n; in 64 bits while it
    // fits, as it does for most numbers of a beam.
    const int64_t fractionDigits = exponent < 0 ? -exponent : 0;
    uint64_t small = mantissa;
    bool fits = exponent < 64 - 53;
    for (int64_t i = 0; fits && i < fractionDigits; ++i) {
        fits = small <= UINT64_MAX / 5;
        small *= 5;
    }
    DecimalDigits exact;
    if (fits) {
        exact.Digits = std::to_string(exponent > 0 ? small << exponent : small);
    } else {
        BigUnsigned whole(mantissa);
        if (exponent >= 0) {
            whole.ShiftLeft(exponent);
        } else {
            whole.MultiplyByPowerOfFive(fractionDigits);
        }
        exact.Digits = whole.DecimalText();
    }
    exact.Exponent = static_cast<int>(static_cast<int64_t>(exact.Digits.size()) - fractionDigits);
    StripTrailingZeros(exact);
    return exact;
}

DecimalDigits RoundDigitsHalfEven(const DecimalDigits& exact, size_t count) {
    DecimalDigits rounded{exact.Digits.substr(0, count), exact.Exponent};
    if (exact.Digits.size() > count) {
        const char next = exact.Digits[count];
        const bool beyondHalf = next > '5' || (next == '5' && exact.Digits.size() > count + 1);
        const bool halfway = next == '5' && exact.Digits.size() == count + 1;
        const bool odd = (exact.Digits[count - 1] - '0') % 2 == 1;
        if (beyondHalf || (halfway && odd)) {
            IncrementLastDigit(rounded);
        }
    }
    rounded.Digits.resize(count, '0');
    return rounded;
}

std::optional<double> ReadDecimal(std::string_view text) {
    std::optional<DecimalText> number = ParseText(text);
    if (!number) {
        return std::nullopt;
    }
    std::string& digits = number->Digits;
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    while (!digits.empty() && digits.back() == '0') {
        digits.pop_back();
        ++number->Exponent;
    }
    if (digits.empty()) {
        return number->Negative ? -0.0 : 0.0;
    }
    const std::optional<double> magnitude = NearestDouble(digits, number->Exponent);
    if (!magnitude) {
        return std::nullopt;
    }
    return number->Negative ? -*magnitude : *magnitude;
}

double ShortestTextValue(float value) {
    if (value == 0) {
        return value;
    }
    const DecimalDigits shortest = ShortestDigits(std::fabs(value));
    const auto length = static_cast<int64_t>(shortest.Digits.size());
    // The exponent of the last digit; the text is fixed or scientific, whichever is shorter
    // (fixed on a tie), and a float's scientific exponent has two digits.
    const int64_t lastDigit = shortest.Exponent - length;
    const int64_t fixedLength = lastDigit >= 0 ? length + lastDigit
                                : shortest.Exponent > 0 ? length + 1
                                                        : 2 - shortest.Exponent + length;
    const int64_t scientificLength = length + (length > 1 ? 1 : 0) + 4;
    if (fixedLength <= scientificLength && lastDigit >= 0) {
        return value;
    }
    const double magnitude = *NearestDouble(shortest.Digits, lastDigit);
    return value < 0 ? -magnitude : magnitude;
}

} // namespace balka
