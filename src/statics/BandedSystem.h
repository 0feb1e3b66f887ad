// A square linear system whose entries lie near the diagonal, solved by Gaussian elimination with
// partial pivoting inside the band. Each row is first divided by its largest coefficient, so that
// the pivots compare rows of unlike units (moments, displacements, kinks) on an equal footing.
// Entries and running sums are 32-bit floats; the band is found from the entries given.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace balka {

class TBandedSystem {
  public:
    explicit TBandedSystem(std::size_t size);

    // Adds value to the coefficient of unknown column in equation row, or to its right-hand side.
    void Add(std::size_t row, std::size_t column, float value);
    void AddRight(std::size_t row, float value);

    // The solution; none when a pivot or an unknown comes out zero or not finite (the system is
    // singular, or too near it for floats).
    std::optional<std::vector<float>> Solve() const;

  private:
    struct Entry {
        std::size_t Row = 0;
        std::size_t Column = 0;
        float Value = 0;
    };
    std::size_t size_;
    std::vector<Entry> entries_;
    std::vector<float> right_;
};

} // namespace balka
