// An independent solution of a continuous beam for the statics tests, in double precision and by
// another method than the program's: the finite element method with Hermite beam elements (E I =
// 1), every span cut at every load's ends and position and each stretch between cuts into its
// share of many elements, linearly varying loads turned into their consistent nodal loads. For
// such elements the nodal displacements are exact, the support reactions follow exactly from
// them, and the shear and moment anywhere follow by equilibrium from the left end. It reads the
// beam as the recalculation built it: lengths and positions along the slope, loads across the axis
// (NormalValue, and NormalEndValue of a trapezoidal load).
#pragma once

#include "model/Beam.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace balka::statics_test {

struct ReferenceLoad {
    bool Point = false;
    double S = 0;  // start (or position), m from the span's left end
    double E = 0;  // end, m
    double W1 = 0; // kg/m at S (kg for a point load)
    double W2 = 0; // kg/m at E
    double At(double x) const { return E > S ? W1 + (W2 - W1) * (x - S) / (E - S) : W1; }
};

class ReferenceBeam {
  public:
    explicit ReferenceBeam(const TBeam& beam, int elementsPerSpan = 120) {
        double start = 0;
        for (const TSpan& span : beam.Spans) {
            const double L = span.SlopeLength * 0.001;
            spanStart_.push_back(start);
            std::vector<double> cuts{0.0, L};
            for (const TLoad& load : span.Loads) {
                ReferenceLoad ref;
                ref.S = load.SlopeStart * 0.001;
                if (load.Type == LoadPoint) {
                    ref.Point = true;
                    ref.E = ref.S;
                    ref.W1 = load.NormalValue;
                } else {
                    ref.E = ref.S + load.SlopeLength * 0.001;
                    ref.W1 = load.NormalValue;
                    ref.W2 = load.Type == LoadTrapezoid ? load.NormalEndValue : load.NormalValue;
                }
                cuts.push_back(ref.S);
                cuts.push_back(ref.E);
                ref.S += start;
                ref.E += start;
                loads_.push_back(ref);
            }
            // Every stretch between two cuts gets its share of the elements, at least one, so
            // that no element is much shorter than the nearest two cuts are apart.
            std::sort(cuts.begin(), cuts.end());
            cuts.erase(std::unique(cuts.begin(), cuts.end(),
                                   [](double a, double b) { return b - a < 1e-9; }),
                       cuts.end());
            if (nodes_.empty()) {
                nodes_.push_back(start);
            }
            for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
                const double from = cuts[k];
                const double to = cuts[k + 1];
                const int pieces =
                    std::max(1, static_cast<int>(std::ceil((to - from) / L * elementsPerSpan)));
                for (int piece = 1; piece <= pieces; ++piece) {
                    nodes_.push_back(start +
                                     (piece == pieces ? to : from + (to - from) * piece / pieces));
                }
            }
            start += L;
        }
        spanStart_.push_back(start);
        Constrain(beam);
        Solve();
    }

    // Vertical displacement (E I = 1, upward positive) at x.
    // Between nodes the element's cubic from both ends' deflections and rotations: the load
    // within one element adds far below the tests' tolerance.
    double Deflection(double x) const {
        const auto above = std::upper_bound(nodes_.begin(), nodes_.end(), x);
        if (above == nodes_.begin() || above == nodes_.end()) {
            return u_[2 * NearestNode(x)];
        }
        const std::size_t e = static_cast<std::size_t>(above - nodes_.begin()) - 1;
        const double h = nodes_[e + 1] - nodes_[e];
        const double t = (x - nodes_[e]) / h;
        const double t2 = t * t;
        const double t3 = t2 * t;
        return (1 - 3 * t2 + 2 * t3) * u_[2 * e] + h * (t - 2 * t2 + t3) * u_[2 * e + 1] +
               (3 * t2 - 2 * t3) * u_[2 * e + 2] + h * (t3 - t2) * u_[2 * e + 3];
    }

    // The largest |deflection| over the nodes of span i.
    double LargestDeflection(std::size_t i) const {
        double best = 0;
        for (std::size_t n = 0; n < nodes_.size(); ++n) {
            if (nodes_[n] >= spanStart_[i] - 1e-9 && nodes_[n] <= spanStart_[i + 1] + 1e-9) {
                best = std::max(best, std::fabs(u_[2 * n]));
            }
        }
        return best;
    }

    // Sagging-positive moment at x (beam coordinate along the slope, m); loads at x excluded.
    double Moment(double x) const {
        // The couple of a fixed left end is the hogging moment there.
        double m = -couple_[0];
        for (std::size_t n = 0; n < nodes_.size(); ++n) {
            if (nodes_[n] < x) {
                m += reaction_[n] * (x - nodes_[n]);
            }
        }
        for (const ReferenceLoad& load : loads_) {
            m -= MomentAbout(load, x);
        }
        return m;
    }

    // Shear just left (loads strictly before x) or just right (loads at x included).
    double Shear(double x, bool rightOfX) const {
        double q = 0;
        for (std::size_t n = 0; n < nodes_.size(); ++n) {
            if (nodes_[n] < x - 1e-9 || (rightOfX && nodes_[n] <= x + 1e-9)) {
                q += reaction_[n];
            }
        }
        for (const ReferenceLoad& load : loads_) {
            if (load.Point) {
                if (load.S < x - 1e-9 || (rightOfX && load.S <= x + 1e-9)) {
                    q -= load.W1;
                }
            } else if (load.S < x) {
                const double to = std::min(load.E, x);
                q -= (load.W1 + load.At(to)) / 2 * (to - load.S);
            }
        }
        return q;
    }

    // The reaction across the axis at the support at x (kg, upward positive).
    double Reaction(double x) const { return reaction_[NearestNode(x)]; }

    double SpanStart(std::size_t i) const { return spanStart_[i]; }

  private:
    static double MomentAbout(const ReferenceLoad& load, double x) {
        if (load.Point) {
            return load.S < x ? load.W1 * (x - load.S) : 0.0;
        }
        if (load.S >= x) {
            return 0.0;
        }
        // The part up to x is a trapezoid: resultant and lever arm about x in closed form.
        const double to = std::min(load.E, x);
        const double a = load.W1;
        const double b = load.At(to);
        const double c = to - load.S;
        // Moment about the load's end `to`, plus the resultant times the distance beyond it.
        const double aboutEnd = c * c * (2 * a + b) / 6;
        return aboutEnd + (a + b) / 2 * c * (x - to);
    }

    std::size_t NearestNode(double x) const {
        std::size_t best = 0;
        for (std::size_t n = 1; n < nodes_.size(); ++n) {
            if (std::fabs(nodes_[n] - x) < std::fabs(nodes_[best] - x)) {
                best = n;
            }
        }
        return best;
    }

    void Constrain(const TBeam& beam) {
        fixed_.assign(2 * nodes_.size(), false);
        for (std::size_t i = 0; i < spanStart_.size(); ++i) {
            const std::size_t node = NearestNode(spanStart_[i]);
            const bool leftEnd = i == 0;
            const bool rightEnd = i + 1 == spanStart_.size();
            const int32_t code =
                leftEnd ? beam.LeftSupport : (rightEnd ? beam.RightSupport : SupportInner);
            if (code == SupportFree) {
                continue;
            }
            fixed_[2 * node] = true;
            if (code == SupportFixed) {
                fixed_[2 * node + 1] = true;
            }
        }
    }

    void Solve() {
        const std::size_t n = 2 * nodes_.size();
        const std::size_t band = 4;
        std::vector<std::vector<double>> K(n, std::vector<double>(n, 0.0));
        std::vector<double> f(n, 0.0);
        for (std::size_t e = 0; e + 1 < nodes_.size(); ++e) {
            const double a = nodes_[e];
            const double b = nodes_[e + 1];
            const double h = b - a;
            const double k[4][4] = {
                {12 / (h * h * h), 6 / (h * h), -12 / (h * h * h), 6 / (h * h)},
                {6 / (h * h), 4 / h, -6 / (h * h), 2 / h},
                {-12 / (h * h * h), -6 / (h * h), 12 / (h * h * h), -6 / (h * h)},
                {6 / (h * h), 2 / h, -6 / (h * h), 4 / h}};
            for (int r = 0; r < 4; ++r) {
                for (int c = 0; c < 4; ++c) {
                    K[2 * e + r][2 * e + c] += k[r][c];
                }
            }
            const double middle = (a + b) / 2;
            for (const ReferenceLoad& load : loads_) {
                if (load.Point || middle < load.S || middle > load.E) {
                    continue;
                }
                const double q1 = load.At(a);
                const double q2 = load.At(b);
                f[2 * e] -= h * (7 * q1 + 3 * q2) / 20;
                f[2 * e + 1] -= h * h * (3 * q1 + 2 * q2) / 60;
                f[2 * e + 2] -= h * (3 * q1 + 7 * q2) / 20;
                f[2 * e + 3] += h * h * (2 * q1 + 3 * q2) / 60;
            }
        }
        for (const ReferenceLoad& load : loads_) {
            if (load.Point) {
                f[2 * NearestNode(load.S)] -= load.W1;
            }
        }
        std::vector<std::vector<double>> A = K;
        std::vector<double> r = f;
        for (std::size_t i = 0; i < n; ++i) {
            if (fixed_[i]) {
                for (std::size_t j = 0; j < n; ++j) {
                    A[i][j] = 0;
                    A[j][i] = 0;
                }
                A[i][i] = 1;
                r[i] = 0;
            }
        }
        // Banded elimination: the matrix is symmetric positive definite once constrained.
        for (std::size_t i = 0; i < n; ++i) {
            for (std::size_t j = i + 1; j < std::min(n, i + band); ++j) {
                const double factor = A[j][i] / A[i][i];
                if (factor == 0) {
                    continue;
                }
                for (std::size_t c = i; c < std::min(n, i + band); ++c) {
                    A[j][c] -= factor * A[i][c];
                }
                r[j] -= factor * r[i];
            }
        }
        u_.assign(n, 0.0);
        for (std::size_t i = n; i-- > 0;) {
            double s = r[i];
            for (std::size_t c = i + 1; c < std::min(n, i + band); ++c) {
                s -= A[i][c] * u_[c];
            }
            u_[i] = s / A[i][i];
        }
        reaction_.assign(nodes_.size(), 0.0);
        couple_.assign(nodes_.size(), 0.0);
        for (std::size_t i = 0; i < n; ++i) {
            if (!fixed_[i]) {
                continue;
            }
            double s = -f[i];
            for (std::size_t c = 0; c < n; ++c) {
                s += K[i][c] * u_[c];
            }
            if (i % 2 == 0) {
                reaction_[i / 2] = s;
            } else {
                couple_[i / 2] = s;
            }
        }
    }

    std::vector<double> nodes_;
    std::vector<double> spanStart_;
    std::vector<ReferenceLoad> loads_;
    std::vector<bool> fixed_;
    std::vector<double> u_;
    std::vector<double> reaction_;
    std::vector<double> couple_;
};

} // namespace balka::statics_test
