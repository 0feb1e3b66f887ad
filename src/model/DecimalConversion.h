// Exact conversions between binary floating point and decimal digits, written out here so that
// every build of the program, whatever its standard library offers, gives the same digits:
// the exact decimal digits of a double, the double a decimal text stands for (correctly
// rounded, ties to even) and the value a float's shortest text stands for. They give what
// std::to_chars and std::from_chars give for floating point; a test holds them to it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace balka {

// A positive number 0.d1d2d3... * 10^Exponent, d1 not zero.
struct DecimalDigits {
    std::string Digits;
    int Exponent = 0;
};

// Every decimal digit of a positive finite double (a binary fraction has a finite decimal
// expansion), without trailing zeros.
DecimalDigits ExactDecimalDigits(double value);

// Exactly `count` significant digits (count >= 1), rounded half to even and padded with zeros,
// as std::to_chars writes them in scientific notation with count - 1 decimals.
DecimalDigits RoundDigitsHalfEven(const DecimalDigits& exact, size_t count);

// The double of a whole text in the general form std::from_chars reads: an optional "-", digits
// with an optional ".", an optional exponent "e" or "E" with an optional sign. Nothing when the
// text is no such number, is infinite or NaN, or lies beyond the doubles (too large, or not zero
// and too small to be other than zero).
std::optional<double> ReadDecimal(std::string_view text);

// The double that std::to_chars's shortest text of a finite float reads as: the shortest digits
// that read back as the float (the nearest of them, ties to even), except a whole number
// written without exponent, which the text gives exactly.
double ShortestTextValue(float value);

} // namespace balka
