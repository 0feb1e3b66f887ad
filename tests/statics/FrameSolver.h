// A small general beam solver for the tests, in double precision and by another method than the
// program's: the stiffness method with Hermite beam elements of the beam's E I (its
// BendingStiffness, kg*m2), every span cut at its supports, hinges and loads and each stretch
// between cuts into many elements. A hinge gives the elements on its two sides their own
// rotations; a spring adds its stiffness at its support and a settlement moves the support (or
// the spring's foot); a couple is a nodal moment, on the part right of a hinge that it stands on.
// For such elements the nodal values are exact, the reactions follow from them, and the moment
// and shear anywhere follow by equilibrium from the left end. It reads the beam as the statics
// sees it: lengths along the slope, hinges at their horizontal X over the cosine, loads across the
// axis (NormalValue), springs and settlements across the axis as the statics takes them.
// With a shear flexibility s2 = E I / (k G A) (m2) the elements are Timoshenko elements of
// interdependent interpolation, phi = 12 s2 / h^2, exact at the nodes for loads at the nodes; the
// rotations are then those of the cross-sections, which a hinge lets jump and a fixed end holds.
#pragma once

#include "model/Beam.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

namespace balka::statics_test {

class FrameSolver {
  public:
    explicit FrameSolver(const TBeam& beam, int elementsPerSpan = 120,
                         double shearFlexibility = 0)
        : s2_(shearFlexibility) {
        const double cosine = std::cos(static_cast<double>(beam.SlopeAngle) * 3.14159265358979323846 / 180);
        EI_ = beam.BendingStiffness;
        double start = 0;
        const std::size_t n = beam.Spans.size();
        std::vector<double> cuts;
        for (std::size_t i = 0; i < n; ++i) {
            const TSpan& span = beam.Spans[i];
            const double L = span.SlopeLength * 0.001;
            spanStart_.push_back(start);
            std::vector<double> local{0.0, L};
            for (const TLoad& load : span.Loads) {
                Load ref;
                ref.S = load.SlopeStart * 0.001;
                ref.Type = load.Type == LoadPoint    ? Kind::Point
                           : load.Type == LoadCouple ? Kind::Couple
                                                     : Kind::Spread;
                ref.E = ref.Type == Kind::Spread ? ref.S + load.SlopeLength * 0.001 : ref.S;
                ref.W1 = load.NormalValue;
                ref.W2 = load.Type == LoadTrapezoid ? load.NormalEndValue : load.NormalValue;
                local.push_back(ref.S);
                local.push_back(ref.E);
                ref.S += start;
                ref.E += start;
                loads_.push_back(ref);
            }
            for (const THinge& hinge : beam.Hinges) {
                if (hinge.Span == static_cast<int32_t>(i)) {
                    const double x = std::clamp(hinge.X * 0.001 / cosine, 0.0, L);
                    local.push_back(x);
                    hinges_.push_back(start + x);
                }
            }
            std::sort(local.begin(), local.end());
            local.erase(std::unique(local.begin(), local.end(),
                                    [](double a, double b) { return b - a < 1e-9; }),
                        local.end());
            for (std::size_t k = 0; k + 1 < local.size(); ++k) {
                const double from = local[k];
                const double to = local[k + 1];
                const int pieces =
                    std::max(1, static_cast<int>(std::ceil((to - from) / L * elementsPerSpan)));
                for (int piece = 0; piece < pieces; ++piece) {
                    cuts.push_back(start + from + (to - from) * piece / pieces);
                }
            }
            start += L;
        }
        cuts.push_back(start);
        spanStart_.push_back(start);
        nodes_ = cuts;
        Number();
        solved_ = Solve(beam, cosine);
    }

    // False when the stiffness matrix is singular: the beam is a mechanism.
    bool Solved() const { return solved_; }

    // Upward displacement (m) at x, beam coordinate along the slope (m).
    double Deflection(double x) const {
        const auto above = std::upper_bound(nodes_.begin(), nodes_.end(), x);
        if (above == nodes_.begin() || above == nodes_.end()) {
            return u_[v_[Nearest(x)]];
        }
        const std::size_t e = static_cast<std::size_t>(above - nodes_.begin()) - 1;
        const double h = nodes_[e + 1] - nodes_[e];
        const double t = (x - nodes_[e]) / h;
        const double t2 = t * t;
        const double t3 = t2 * t;
        const double phi = 12 * s2_ / (h * h);
        const double mu = 1 / (1 + phi);
        return mu * ((1 - 3 * t2 + 2 * t3 + phi * (1 - t)) * u_[v_[e]] +
                     h * (t - 2 * t2 + t3 + phi / 2 * (t - t2)) * u_[right_[e]] +
                     (3 * t2 - 2 * t3 + phi * t) * u_[v_[e + 1]] +
                     h * (t3 - t2 - phi / 2 * (t - t2)) * u_[left_[e + 1]]);
    }

    // Sagging-positive moment at x; loads and couples at x excluded, or included with rightOfX.
    double Moment(double x, bool rightOfX = false) const {
        double m = -leftEndCouple_;
        for (std::size_t k = 0; k < nodes_.size(); ++k) {
            if (nodes_[k] < x) {
                m += reaction_[k] * (x - nodes_[k]);
            }
        }
        for (const Load& load : loads_) {
            if (load.Type == Kind::Couple) {
                if (load.S < x - 1e-9 || (rightOfX && load.S <= x + 1e-9)) {
                    m += load.W1;
                }
            } else {
                m -= MomentAbout(load, x);
            }
        }
        return m;
    }

    // Shear just left (loads strictly before x) or just right (loads at x included).
    double Shear(double x, bool rightOfX) const {
        double q = 0;
        for (std::size_t k = 0; k < nodes_.size(); ++k) {
            if (nodes_[k] < x - 1e-9 || (rightOfX && nodes_[k] <= x + 1e-9)) {
                q += reaction_[k];
            }
        }
        for (const Load& load : loads_) {
            if (load.Type == Kind::Point) {
                if (load.S < x - 1e-9 || (rightOfX && load.S <= x + 1e-9)) {
                    q -= load.W1;
                }
            } else if (load.Type == Kind::Spread && load.S < x) {
                const double to = std::min(load.E, x);
                q -= (load.W1 + load.At(to)) / 2 * (to - load.S);
            }
        }
        return q;
    }

    // The reaction across the axis at the support at x (kg, upward positive).
    double Reaction(double x) const { return reaction_[Nearest(x)]; }

    double SpanStart(std::size_t i) const { return spanStart_[i]; }

  private:
    enum class Kind { Spread, Point, Couple };
    struct Load {
        Kind Type = Kind::Spread;
        double S = 0;
        double E = 0;
        double W1 = 0;
        double W2 = 0;
        double At(double x) const { return E > S ? W1 + (W2 - W1) * (x - S) / (E - S) : W1; }
    };

    static double MomentAbout(const Load& load, double x) {
        if (load.Type == Kind::Point) {
            return load.S < x ? load.W1 * (x - load.S) : 0.0;
        }
        if (load.S >= x) {
            return 0.0;
        }
        const double to = std::min(load.E, x);
        const double a = load.W1;
        const double b = load.At(to);
        const double c = to - load.S;
        return c * c * (2 * a + b) / 6 + (a + b) / 2 * c * (x - to);
    }

    std::size_t Nearest(double x) const {
        const auto above = std::lower_bound(nodes_.begin(), nodes_.end(), x);
        std::size_t best = above == nodes_.end() ? nodes_.size() - 1
                                                 : static_cast<std::size_t>(above - nodes_.begin());
        if (best > 0 && std::fabs(nodes_[best - 1] - x) < std::fabs(nodes_[best] - x)) {
            --best;
        }
        return best;
    }

    bool IsHinge(double x) const {
        return std::any_of(hinges_.begin(), hinges_.end(),
                           [x](double h) { return std::fabs(h - x) < 1e-9; });
    }

    // Degrees of freedom: the displacement of every node and the rotation of the element ends
    // on each side of it, one rotation unless a hinge stands there (a hinge at a pinned or free
    // end changes nothing; at a fixed end it frees the end's rotation, see Solve).
    void Number() {
        std::size_t count = 0;
        for (std::size_t k = 0; k < nodes_.size(); ++k) {
            v_.push_back(count++);
            left_.push_back(count++);
            const bool inner = k > 0 && k + 1 < nodes_.size();
            right_.push_back(inner && IsHinge(nodes_[k]) ? count++ : left_.back());
        }
        size_ = count;
    }

    int32_t Code(const TBeam& beam, std::size_t support) const {
        if (support == 0) {
            return beam.LeftSupport;
        }
        return support + 1 == spanStart_.size() ? beam.RightSupport
                                                : static_cast<int32_t>(SupportInner);
    }

    // A symmetric matrix kept within its band: no two degrees of freedom of one element lie
    // more than four apart.
    class Band {
      public:
        static constexpr std::size_t Reach = 6;
        explicit Band(std::size_t n) : n_(n), data_(n * (2 * Reach + 1), 0.0) {}
        double& At(std::size_t i, std::size_t j) { return data_[i * (2 * Reach + 1) + j + Reach - i]; }
        double Get(std::size_t i, std::size_t j) const {
            if (j + Reach < i || j > i + Reach || j >= n_) {
                return 0.0;
            }
            return data_[i * (2 * Reach + 1) + j + Reach - i];
        }
        std::size_t First(std::size_t i) const { return i > Reach ? i - Reach : 0; }
        std::size_t Last(std::size_t i) const { return std::min(n_ - 1, i + Reach); }

      private:
        std::size_t n_;
        std::vector<double> data_;
    };

    bool Solve(const TBeam& beam, double cosine) {
        const std::size_t n = size_;
        Band K(n);
        std::vector<double> f(n, 0.0);
        for (std::size_t e = 0; e + 1 < nodes_.size(); ++e) {
            const double a = nodes_[e];
            const double b = nodes_[e + 1];
            const double h = b - a;
            const std::size_t dof[4] = {v_[e], right_[e], v_[e + 1], left_[e + 1]};
            const double phi = 12 * s2_ / (h * h);
            const double k[4][4] = {
                {12 / (h * h * h), 6 / (h * h), -12 / (h * h * h), 6 / (h * h)},
                {6 / (h * h), (4 + phi) / h, -6 / (h * h), (2 - phi) / h},
                {-12 / (h * h * h), -6 / (h * h), 12 / (h * h * h), -6 / (h * h)},
                {6 / (h * h), (2 - phi) / h, -6 / (h * h), (4 + phi) / h}};
            for (int r = 0; r < 4; ++r) {
                for (int c = 0; c < 4; ++c) {
                    K.At(dof[r], dof[c]) += EI_ * k[r][c] / (1 + phi);
                }
            }
            const double middle = (a + b) / 2;
            for (const Load& load : loads_) {
                if (load.Type != Kind::Spread || middle < load.S || middle > load.E) {
                    continue;
                }
                const double q1 = load.At(a);
                const double q2 = load.At(b);
                f[dof[0]] -= h * (7 * q1 + 3 * q2) / 20;
                f[dof[1]] -= h * h * (3 * q1 + 2 * q2) / 60;
                f[dof[2]] -= h * (3 * q1 + 7 * q2) / 20;
                f[dof[3]] += h * h * (2 * q1 + 3 * q2) / 60;
            }
        }
        for (const Load& load : loads_) {
            const std::size_t node = Nearest(load.S);
            if (load.Type == Kind::Point) {
                f[v_[node]] -= load.W1;
            } else if (load.Type == Kind::Couple) {
                // Clockwise: a negative nodal moment, on the part right of a hinge.
                f[right_[node]] -= load.W1;
            }
        }
        std::vector<bool> held(n, false);
        std::vector<double> value(n, 0.0);
        springs_.assign(nodes_.size(), {});
        for (std::size_t s = 0; s < spanStart_.size(); ++s) {
            const std::size_t node = Nearest(spanStart_[s]);
            const int32_t code = Code(beam, s);
            if (code == SupportFree) {
                continue;
            }
            TSupportYield yield;
            if (code != SupportFixed && s < beam.Yields.size()) {
                yield = beam.Yields[s];
            }
            const double foot = -cosine * yield.Settlement * 0.001;
            if (yield.Stiffness) {
                const double k = *yield.Stiffness * 1000;
                K.At(v_[node], v_[node]) += k;
                f[v_[node]] += k * foot;
                springs_[node] = Spring{true, k, foot};
            } else {
                held[v_[node]] = true;
                value[v_[node]] = foot;
            }
            if (code == SupportFixed && !IsHinge(nodes_[node])) {
                held[left_[node]] = true;
            }
        }
        // A held degree of freedom keeps a diagonal of the matrix's own size, so that only a
        // mechanism leaves a pivot far below the others.
        double largest = 0;
        for (std::size_t i = 0; i < n; ++i) {
            largest = std::max(largest, std::fabs(K.Get(i, i)));
        }
        Band A = K;
        std::vector<double> r = f;
        for (std::size_t i = 0; i < n; ++i) {
            if (!held[i]) {
                continue;
            }
            for (std::size_t j = A.First(i); j <= A.Last(i); ++j) {
                r[j] -= A.Get(j, i) * value[i];
                A.At(i, j) = 0;
                A.At(j, i) = 0;
            }
            A.At(i, i) = largest;
            r[i] = largest * value[i];
        }
        // The constrained matrix is symmetric positive definite unless the beam is a mechanism.
        for (std::size_t i = 0; i < n; ++i) {
            if (!(A.Get(i, i) > 1e-9 * largest)) {
                return false;
            }
            for (std::size_t j = i + 1; j <= A.Last(i); ++j) {
                const double factor = A.Get(j, i) / A.Get(i, i);
                if (factor == 0) {
                    continue;
                }
                for (std::size_t c = i; c <= A.Last(i); ++c) {
                    A.At(j, c) -= factor * A.Get(i, c);
                }
                r[j] -= factor * r[i];
            }
        }
        u_.assign(n, 0.0);
        for (std::size_t i = n; i-- > 0;) {
            double s = r[i];
            for (std::size_t c = i + 1; c <= A.Last(i); ++c) {
                s -= A.Get(i, c) * u_[c];
            }
            u_[i] = s / A.Get(i, i);
        }
        reaction_.assign(nodes_.size(), 0.0);
        for (std::size_t k = 0; k < nodes_.size(); ++k) {
            if (springs_[k].Present) {
                reaction_[k] = springs_[k].K * (springs_[k].Foot - u_[v_[k]]);
            } else if (held[v_[k]]) {
                reaction_[k] = Residual(K, f, v_[k]);
            }
        }
        leftEndCouple_ = held[left_[0]] ? Residual(K, f, left_[0]) : 0.0;
        return true;
    }

    double Residual(const Band& K, const std::vector<double>& f, std::size_t i) const {
        double s = -f[i];
        for (std::size_t c = K.First(i); c <= K.Last(i); ++c) {
            s += K.Get(i, c) * u_[c];
        }
        return s;
    }

    struct Spring {
        bool Present = false;
        double K = 0;    // kg/m
        double Foot = 0; // m, upward
    };

    double s2_ = 0;
    double EI_ = 0;
    std::vector<double> nodes_;
    std::vector<double> spanStart_;
    std::vector<double> hinges_;
    std::vector<Load> loads_;
    std::vector<std::size_t> v_;
    std::vector<std::size_t> left_;
    std::vector<std::size_t> right_;
    std::size_t size_ = 0;
    std::vector<Spring> springs_;
    std::vector<double> u_;
    std::vector<double> reaction_;
    double leftEndCouple_ = 0;
    bool solved_ = false;
};

} // namespace balka::statics_test
