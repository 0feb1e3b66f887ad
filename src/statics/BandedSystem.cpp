// Banded elimination. Row r is kept as the columns r - kl ... r + kl + ku (kl, ku the widths
// below and above the diagonal of the system as given), all rows in one array; the pivot search
// looks kl rows down, so a row swapped into place is copied into the window of its new
// position. At step k every row still to be eliminated holds only columns k ... k + kl + ku,
// which both windows contain.
#include "statics/BandedSystem.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace balka {
namespace {

using Index = std::ptrdiff_t;

class BandRows {
  public:
    BandRows(Index size, Index below, Index above)
        : size_(size), below_(below), above_(above), width_(2 * below + above + 1),
          values_(static_cast<std::size_t>(size * width_), 0.0f),
          scratch_(static_cast<std::size_t>(width_), 0.0f) {}

    float& At(Index r, Index c) { return values_[Place(r, c)]; }
    float Get(Index r, Index c) const {
        if (c < r - below_ || c >= r - below_ + width_) {
            return 0;
        }
        return values_[Place(r, c)];
    }
    // The last column a row still to be eliminated can hold at step k.
    Index LastColumn(Index k) const { return std::min(size_ - 1, k + below_ + above_); }
    Index Below() const { return below_; }

    // The largest magnitude of row r, 0 for a row of zeros.
    float Largest(Index r) const {
        float largest = 0;
        for (Index i = 0; i < width_; ++i) {
            largest = std::max(largest, std::fabs(values_[static_cast<std::size_t>(r * width_ + i)]));
        }
        return largest;
    }
    void Scale(Index r, float factor) {
        for (Index i = 0; i < width_; ++i) {
            values_[static_cast<std::size_t>(r * width_ + i)] *= factor;
        }
    }

    // Exchanges the rows at positions k and p (p > k) at step k.
    void Swap(Index k, Index p) {
        for (Index c = k; c <= LastColumn(k); ++c) {
            scratch_[static_cast<std::size_t>(c - k)] = Get(p, c);
        }
        for (Index c = k; c <= LastColumn(k); ++c) {
            At(p, c) = Get(k, c);
        }
        for (Index c = p - below_; c < k; ++c) {
            At(p, c) = 0;
        }
        for (Index c = LastColumn(k) + 1; c < p - below_ + width_ && c < size_; ++c) {
            At(p, c) = 0;
        }
        for (Index c = k; c <= LastColumn(k); ++c) {
            At(k, c) = scratch_[static_cast<std::size_t>(c - k)];
        }
    }

  private:
    std::size_t Place(Index r, Index c) const {
        return static_cast<std::size_t>(r * width_ + c - (r - below_));
    }

    Index size_;
    Index below_;
    Index above_;
    Index width_;
    std::vector<float> values_;
    std::vector<float> scratch_;
};

bool Usable(float pivot) {
    return pivot != 0 && std::isfinite(pivot);
}

} // namespace

TBandedSystem::TBandedSystem(std::size_t size) : size_(size), right_(size, 0.0f) {
    entries_.reserve(size * 8);
}

void TBandedSystem::Add(std::size_t row, std::size_t column, float value) {
    entries_.push_back({row, column, value});
}

void TBandedSystem::AddRight(std::size_t row, float value) {
    right_.at(row) += value;
}

std::optional<std::vector<float>> TBandedSystem::Solve() const {
    const auto n = static_cast<Index>(size_);
    Index below = 0;
    Index above = 0;
    for (const Entry& entry : entries_) {
        const auto r = static_cast<Index>(entry.Row);
        const auto c = static_cast<Index>(entry.Column);
        below = std::max(below, r - c);
        above = std::max(above, c - r);
    }
    BandRows band(n, below, above);
    for (const Entry& entry : entries_) {
        band.At(static_cast<Index>(entry.Row), static_cast<Index>(entry.Column)) += entry.Value;
    }
    std::vector<float> right = right_;

    for (Index r = 0; r < n; ++r) {
        const float largest = band.Largest(r);
        if (!Usable(largest)) {
            return std::nullopt;
        }
        band.Scale(r, 1 / largest);
        right[static_cast<std::size_t>(r)] /= largest;
    }

    for (Index k = 0; k < n; ++k) {
        const Index lastRow = std::min(n - 1, k + band.Below());
        Index pivotRow = k;
        for (Index r = k + 1; r <= lastRow; ++r) {
            if (std::fabs(band.Get(r, k)) > std::fabs(band.Get(pivotRow, k))) {
                pivotRow = r;
            }
        }
        if (!Usable(band.Get(pivotRow, k))) {
            return std::nullopt;
        }
        if (pivotRow != k) {
            band.Swap(k, pivotRow);
            std::swap(right[static_cast<std::size_t>(k)], right[static_cast<std::size_t>(pivotRow)]);
        }
        const float pivot = band.At(k, k);
        for (Index r = k + 1; r <= lastRow; ++r) {
            const float f = band.Get(r, k) / pivot;
            if (f == 0) {
                continue;
            }
            for (Index c = k; c <= band.LastColumn(k); ++c) {
                band.At(r, c) -= f * band.Get(k, c);
            }
            right[static_cast<std::size_t>(r)] -= f * right[static_cast<std::size_t>(k)];
        }
    }

    std::vector<float> x(size_, 0.0f);
    for (Index r = n; r-- > 0;) {
        float s = right[static_cast<std::size_t>(r)];
        for (Index c = r + 1; c <= band.LastColumn(r); ++c) {
            s -= band.Get(r, c) * x[static_cast<std::size_t>(c)];
        }
        x[static_cast<std::size_t>(r)] = s / band.At(r, r);
        if (!std::isfinite(x[static_cast<std::size_t>(r)])) {
            return std::nullopt;
        }
    }
    return x;
}

} // namespace balka
