// An unsigned integer of any size, with just the operations the exact decimal conversions of
// model/DecimalConversion need: building from digits and powers, shifts, comparison,
// subtraction and the decimal digits. Limbs of 32 bits, least significant first, with no zero
// limb at the top, so that zero has no limbs and equal numbers have equal limbs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace balka {

class BigUnsigned {
  public:
    explicit BigUnsigned(uint64_t value = 0);

    // *this = *this * factor + addend.
    void MultiplyAdd(uint32_t factor, uint32_t addend);
    void MultiplyByPowerOfFive(int64_t exponent);
    void MultiplyByPowerOfTen(int64_t exponent);
    void ShiftLeft(int64_t bits);
    // *this -= other; other must not exceed *this.
    void Subtract(const BigUnsigned& other);

    bool IsZero() const { return limbs_.empty(); }
    // The position of the highest set bit plus one; 0 for zero.
    int64_t BitLength() const;
    // The decimal digits without leading zeros; "0" for zero.
    std::string DecimalText() const;

    // Negative, zero or positive as a is less than, equal to or greater than b.
    friend int Compare(const BigUnsigned& a, const BigUnsigned& b);

  private:
    // *this /= divisor; returns the remainder.
    uint32_t DivideBy(uint32_t divisor);
    void Trim();

    std::vector<uint32_t> limbs_;
};

} // namespace balka
