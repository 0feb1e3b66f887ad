// Schoolbook arithmetic on 32-bit limbs with 64-bit intermediates; the numbers met here have at
// most a few thousand bits, so nothing cleverer pays.
#include "model/BigUnsigned.h"

namespace balka {

namespace {

// 5^13, the largest power of five that fits a limb.
constexpr uint32_t kFivePow13 = 1220703125;
// The limb width, used both to split values into limbs and as the shift that moves carries between
// them.
constexpr int64_t kLimbBits = 32;

} // namespace

BigUnsigned::BigUnsigned(uint64_t value) {
    // Takes the low 32 bits at each step, so 0 leaves no limbs and 2^32 gives the limbs {0, 1}.
    while (value != 0) {
        limbs_.push_back(static_cast<uint32_t>(value));
        value >>= kLimbBits;
    }
}

void BigUnsigned::MultiplyAdd(uint32_t factor, uint32_t addend) {
    // Seeding the carry with the addend adds it in the same pass. The product is at most
    // (2^32-1)^2 + 2^32-1 = 2^64 - 2^32, so it fits in 64 bits.
    uint64_t carry = addend;
    for (uint32_t& limb : limbs_) {
        const uint64_t product = uint64_t{limb} * factor + carry;
        limb = static_cast<uint32_t>(product);
        carry = product >> kLimbBits;
    }
    if (carry != 0) {
        limbs_.push_back(static_cast<uint32_t>(carry));
    }
    // Needed when factor is 0: the upper limbs become zero and must go to keep the no-top-zero
    // rule.
    Trim();
}

void BigUnsigned::MultiplyByPowerOfFive(int64_t exponent) {
    // Each step multiplies by 5^13, which fits in one limb. For example, exponent 30 takes two
    // steps and then 5^4 = 625. A zero or negative exponent ends up multiplying by 1.
    for (; exponent >= 13; exponent -= 13) {
        MultiplyAdd(kFivePow13, 0);
    }
    uint32_t rest = 1;
    for (; exponent > 0; --exponent) {
        rest *= 5;
    }
    MultiplyAdd(rest, 0);
}

void BigUnsigned::MultiplyByPowerOfTen(int64_t exponent) {
    MultiplyByPowerOfFive(exponent);
    // 10^e = 5^e · 2^e: the five part is done by multiplication and the two part as a shift.
    ShiftLeft(exponent);
}

void BigUnsigned::ShiftLeft(int64_t bits) {
    if (IsZero() || bits <= 0) {
        return;
    }
    const auto wholeLimbs = static_cast<size_t>(bits / kLimbBits);
    const auto partBits = static_cast<uint32_t>(bits % kLimbBits);
    // The guard avoids shifting a 32-bit limb by 32 when partBits is 0. For a 40-bit shift, each
    // limb moves up 8 bits with carries, and then one zero limb goes in at the bottom.
    if (partBits != 0) {
        uint32_t carry = 0;
        for (uint32_t& limb : limbs_) {
            const uint32_t next = limb >> (kLimbBits - partBits);
            limb = (limb << partBits) | carry;
            carry = next;
        }
        if (carry != 0) {
            limbs_.push_back(carry);
        }
    }
    limbs_.insert(limbs_.begin(), wholeLimbs, 0);
}

void BigUnsigned::Subtract(const BigUnsigned& other) {
    int64_t borrow = 0;
    for (size_t i = 0; i < limbs_.size(); ++i) {
        // A negative difference takes a borrow and gets 2^32 back. For example, 0 - 1 gives
        // 0xFFFFFFFF with borrow 1, which the limbs above other's length still pay.
        int64_t difference = int64_t{limbs_[i]} - borrow;
        if (i < other.limbs_.size()) {
            difference -= other.limbs_[i];
        }
        borrow = difference < 0 ? 1 : 0;
        limbs_[i] = static_cast<uint32_t>(difference + (borrow << kLimbBits));
    }
    Trim();
}

int64_t BigUnsigned::BitLength() const {
    if (IsZero()) {
        return 0;
    }
    int64_t top = 0;
    // The top limb is nonzero by the trim rule. For example, the limbs {0, 5} give 32 + 3 = 35.
    for (uint32_t limb = limbs_.back(); limb != 0; limb >>= 1) {
        ++top;
    }
    return static_cast<int64_t>(limbs_.size() - 1) * kLimbBits + top;
}

std::string BigUnsigned::DecimalText() const {
    if (IsZero()) {
        return "0";
    }
    // Nine digits at a time, least significant group first.
    BigUnsigned rest = *this;
    std::string reversed;
    while (!rest.IsZero()) {
        uint32_t group = rest.DivideBy(1000000000);
        // Every group is written as nine digits so that zeros inside survive. For example, 10^9
        // gives groups 0 and 1, and stripping the top group's padding leaves "1000000000".
        for (int i = 0; i < 9; ++i) {
            reversed += static_cast<char>('0' + group % 10);
            group /= 10;
        }
    }
    while (reversed.size() > 1 && reversed.back() == '0') {
        reversed.pop_back();
    }
    return {reversed.rbegin(), reversed.rend()};
}

int Compare(const BigUnsigned& a, const BigUnsigned& b) {
    // Comparing limb counts first is valid only because trimmed numbers carry no zero top limb.
    if (a.limbs_.size() != b.limbs_.size()) {
        return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
    }
    for (size_t i = a.limbs_.size(); i-- > 0;) {
        if (a.limbs_[i] != b.limbs_[i]) {
            return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
        }
    }
    return 0;
}

uint32_t BigUnsigned::DivideBy(uint32_t divisor) {
    uint64_t remainder = 0;
    for (size_t i = limbs_.size(); i-- > 0;) {
        // The remainder is below the divisor, so the remainder shifted up with the next limb fits
        // in 64 bits.
        const uint64_t current = (remainder << kLimbBits) | limbs_[i];
        limbs_[i] = static_cast<uint32_t>(current / divisor);
        remainder = current % divisor;
    }
    Trim();
    return static_cast<uint32_t>(remainder);
}

void BigUnsigned::Trim() {
    // This keeps zero as an empty list, which IsZero and Compare rely on.
    while (!limbs_.empty() && limbs_.back() == 0) {
        limbs_.pop_back();
    }
}

} // namespace balka
