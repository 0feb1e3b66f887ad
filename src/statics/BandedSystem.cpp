// Banded elimination. Row r is kept as the columns r - kl ... r + kl + ku (kl, ku the widths
// below and above the diagonal of the system as given); the pivot search looks kl rows down, so
// a row swapped into place is copied into the window of its new position. At step k every row
// still to be eliminated holds only columns k ... k + kl + ku, which both windows contain.
#include "statics/BandedSystem.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace balka {
namespace {

using Index = std::ptrdiff_t;

struct BandRows {
    Index Size = 0;
    Index Below = 0; // kl
    Index Above = 0; // ku
    std::vector<std::vector<float>> Rows;

    Index Width() const { return 2 * Below + Above + 1; }
    // Whether column c lies in the window of the row at position r.
    bool Holds(Index r, Index c) const { return c >= r - Below && c < r - Below + Width(); }
    float& At(Index r, Index c) {
        return Rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c - (r - Below))];
    }
    float Get(Index r, Index c) const {
        if (!Holds(r, c)) {
            return 0;
        }
        return Rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c - (r - Below))];
    }
    // The last column an active row can hold at step k.
    Index LastColumn(Index k) const { return std::min(Size - 1, k + Below + Above); }

    // Exchanges the rows at positions k and p (p > k) at step k.
    void Swap(Index k, Index p) {
        std::vector<float> toK(static_cast<std::size_t>(Width()), 0.0f);
        std::vector<float> toP(static_cast<std::size_t>(Width()), 0.0f);
        for (Index c = k; c <= LastColumn(k); ++c) {
            toK[static_cast<std::size_t>(c - (k - Below))] = Get(p, c);
            toP[static_cast<std::size_t>(c - (p - Below))] = Get(k, c);
        }
        Rows[static_cast<std::size_t>(k)] = std::move(toK);
        Rows[static_cast<std::size_t>(p)] = std::move(toP);
    }
};

bool Usable(float pivot) {
    return pivot != 0 && std::isfinite(pivot);
}

} // namespace

TBandedSystem::TBandedSystem(std::size_t size) : size_(size), right_(size, 0.0f) {}

void TBandedSystem::Add(std::size_t row, std::size_t column, float value) {
    entries_.push_back({row, column, value});
}

void TBandedSystem::AddRight(std::size_t row, float value) {
    right_.at(row) += value;
}

std::optional<std::vector<float>> TBandedSystem::Solve() const {
    BandRows band;
    band.Size = static_cast<Index>(size_);
    for (const Entry& entry : entries_) {
        const Index r = static_cast<Index>(entry.Row);
        const Index c = static_cast<Index>(entry.Column);
        band.Below = std::max(band.Below, r - c);
        band.Above = std::max(band.Above, c - r);
    }
    band.Rows.assign(size_, std::vector<float>(static_cast<std::size_t>(band.Width()), 0.0f));
    for (const Entry& entry : entries_) {
        band.At(static_cast<Index>(entry.Row), static_cast<Index>(entry.Column)) += entry.Value;
    }
    std::vector<float> right = right_;

    for (Index r = 0; r < band.Size; ++r) {
        float largest = 0;
        for (const float value : band.Rows[static_cast<std::size_t>(r)]) {
            largest = std::max(largest, std::fabs(value));
        }
        if (!Usable(largest)) {
            return std::nullopt;
        }
        for (float& value : band.Rows[static_cast<std::size_t>(r)]) {
            value /= largest;
        }
        right[static_cast<std::size_t>(r)] /= largest;
    }

    for (Index k = 0; k < band.Size; ++k) {
        const Index lastRow = std::min(band.Size - 1, k + band.Below);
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
    for (Index r = band.Size; r-- > 0;) {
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
