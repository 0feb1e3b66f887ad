// Support moments by the displacement method. The matrix is tridiagonal but stored densely
// (m x m, m = intermediate supports); a span between two intermediate supports is always fully
// restrained, so the sub-diagonal divisor 2/L is never zero and the pivots stay positive for
// every beam that can carry load. All entries and running sums are 32-bit floats, summed in
// ascending index order.
//
// The elimination multiplies each row by the pivot above it, so the rows grow by at least 2 per
// span (about 3.7 for equal spans) and a long beam would overflow a float. A row whose pivot
// passes kLargestPivot is therefore scaled by a power of two: that is exact in binary floating
// point, every later product and quotient comes out as the same power of two times today's, and
// the rotations, a quotient of two values of one row, are the same to the last bit.
//
// A beam whose spans carry a shear flexibility (the Timoshenko spans of a deflection) has the
// far coefficient (2 - phi) / ((1 + phi) L), which is zero at phi = 2 and negative beyond: the
// division by it is not available. Its matrix stays strictly diagonally dominant (|2 - phi| is
// below 4 + phi), so it is eliminated by dividing by the pivots instead, without pivoting.
#include "statics/SupportMoments.h"

#include "statics/BeamJoints.h"
#include "statics/JointedSolution.h"

#include <cmath>
#include <cstddef>
#include <vector>

namespace balka {

namespace {

// Far below the float's 3.4e38: the next row multiplies this row by at most the ratio of two
// span lengths (2 * 20 km / 1 mm) and the right-hand side by that again.
constexpr float kLargestPivot = 4294967296.0f; // 2^32

// The power of two that brings a pivot grown past kLargestPivot into [1, 2); 0 for any other.
int ScalingExponent(float pivot) {
    return std::fabs(pivot) > kLargestPivot ? std::ilogb(pivot) : 0;
}

// Brings the row's pivot into [1, 2) when it has grown past kLargestPivot.
void ScaleLargeRow(std::vector<float>& row, float& rightHandSide, float pivot) {
    const int exponent = ScalingExponent(pivot);
    if (exponent == 0) {
        return;
    }
    for (float& entry : row) {
        entry = std::ldexp(entry, -exponent);
    }
    rightHandSide = std::ldexp(rightHandSide, -exponent);
}

bool HasShearFlexibility(const TBeam& beam) {
    for (const TSpan& span : beam.Spans) {
        if (span.ShearFlexibility > 0) {
            return true;
        }
    }
    return false;
}

} // namespace

void SolveSupportMoments(TBeam& beam) {
    using Row = std::vector<float>;
    using Matrix = std::vector<Row>;
    const std::size_t n = beam.Spans.size();
    if (n == 0 || beam.Nodes.size() != n + 1) {
        return; // the nodes of this beam have not been built
    }
    if (HasJointsOrYields(beam)) {
        SolveJointedBeam(beam, JointLayout(beam));
        return;
    }
    for (TSpan& span : beam.Spans) {
        span.ShiftA = 0;
        span.ShiftB = 0;
        span.Kinks.clear();
    }
    const std::size_t m = n - 1;

    // Left-end and right-end moment of every span per unit rotation of each unknown; unknown j is
    // the rotation of node j + 1.
    Matrix lrow(n, Row(m, 0.0f));
    Matrix rrow(n, Row(m, 0.0f));
    for (std::size_t i = 0; i < n; ++i) {
        const TNode& node = beam.Nodes[i];
        for (std::size_t j = 0; j < m; ++j) {
            if (j == i) {
                lrow[i][j] = node.KLR;
                rrow[i][j] = node.KRR;
            } else if (i == j + 1) {
                lrow[i][j] = node.KLL;
                rrow[i][j] = node.KRL;
            }
        }
    }

    Matrix A(m, Row(m, 0.0f));
    Row r(m, 0.0f);
    for (std::size_t j = 0; j < m; ++j) {
        for (std::size_t k = 0; k < m; ++k) {
            A[j][k] = lrow[j + 1][k] - rrow[j][k];
        }
        r[j] = beam.Nodes[j + 1].MRight0 - beam.Nodes[j + 1].MLeft0;
    }

    if (HasShearFlexibility(beam)) {
        // Forward elimination by the pivots: f times row j is subtracted from row j + 1.
        for (std::size_t j = 0; j + 1 < m; ++j) {
            const float f = A[j + 1][j] / A[j][j];
            for (std::size_t k = 0; k < m; ++k) {
                A[j + 1][k] = A[j + 1][k] - f * A[j][k];
            }
            r[j + 1] = r[j + 1] - f * r[j];
        }
    } else {
        // Forward elimination: row j + 1 is scaled by f before row j is subtracted from it.
        for (std::size_t j = 0; j + 1 < m; ++j) {
            const float f = A[j][j] / A[j + 1][j];
            for (std::size_t k = 0; k < m; ++k) {
                A[j + 1][k] = f * A[j + 1][k] - A[j][k];
            }
            r[j + 1] = f * r[j + 1] - r[j];
            ScaleLargeRow(A[j + 1], r[j + 1], A[j + 1][j + 1]);
        }
    }

    Row theta(m, 0.0f);
    for (std::size_t j = m; j-- > 0;) {
        float s = 0;
        for (std::size_t k = m; k-- > j + 1;) {
            s = theta[k] * A[j][k] + s;
        }
        theta[j] = (r[j] - s) / A[j][j];
    }

    for (std::size_t i = 0; i < n; ++i) {
        float MA = beam.Nodes[i].MLeft0;
        float MB = beam.Nodes[i + 1].MRight0;
        for (std::size_t k = 0; k < m; ++k) {
            MA += theta[k] * lrow[i][k];
            MB += theta[k] * rrow[i][k];
        }
        beam.Spans[i].MA = MA;
        beam.Spans[i].MB = MB;
    }
}

TSupportSystem FactorSupportSystem(const TBeam& beam) {
    TSupportSystem system;
    const std::size_t n = beam.Spans.size();
    if (n == 0 || beam.Nodes.size() != n + 1) {
        return system;
    }
    system.Nodes = beam.Nodes;
    const std::vector<TNode>& node = system.Nodes;
    const std::size_t m = n - 1;
    // Row j holds -KRL of node j left of the diagonal, KLL of node j + 1 less KRR of node j on
    // it and KLR of node j + 1 right of it: lrow[j + 1] - rrow[j] where they are not zero.
    system.Pivot.resize(m);
    system.Upper.assign(m, 0.0f);
    system.Factor.assign(m, 0.0f);
    system.Exponent.assign(m, 0);
    for (std::size_t j = 0; j < m; ++j) {
        system.Pivot[j] = node[j + 1].KLL - node[j].KRR;
        if (j + 1 < m) {
            system.Upper[j] = node[j + 1].KLR - 0.0f;
        }
    }
    system.ByPivots = HasShearFlexibility(beam);
    for (std::size_t j = 0; j + 1 < m; ++j) {
        const float below = 0.0f - node[j + 1].KRL;
        if (system.ByPivots) {
            // As SolveSupportMoments with shear flexibility: f times row j off row j + 1.
            const float f = below / system.Pivot[j];
            system.Factor[j] = f;
            system.Pivot[j + 1] = system.Pivot[j + 1] - f * system.Upper[j];
            continue;
        }
        const float f = system.Pivot[j] / below;
        system.Factor[j] = f;
        float& pivot = system.Pivot[j + 1];
        pivot = f * pivot - system.Upper[j];
        if (j + 2 < m) {
            system.Upper[j + 1] = f * system.Upper[j + 1] - 0.0f;
        }
        const int exponent = ScalingExponent(pivot);
        system.Exponent[j + 1] = exponent;
        pivot = std::ldexp(pivot, -exponent);
        system.Upper[j + 1] = std::ldexp(system.Upper[j + 1], -exponent);
    }
    return system;
}

TEndMoments SolveEndMoments(const TSupportSystem& system, const std::vector<float>& left,
                            const std::vector<float>& right) {
    TEndMoments moments;
    if (system.Nodes.empty()) {
        return moments;
    }
    const std::vector<TNode>& node = system.Nodes;
    const std::size_t n = node.size() - 1;
    const std::size_t m = n - 1;
    std::vector<float> r(m);
    for (std::size_t j = 0; j < m; ++j) {
        r[j] = right[j] - left[j + 1];
    }
    for (std::size_t j = 0; j + 1 < m; ++j) {
        if (system.ByPivots) {
            r[j + 1] = r[j + 1] - system.Factor[j] * r[j];
        } else {
            r[j + 1] = std::ldexp(system.Factor[j] * r[j + 1] - r[j], -system.Exponent[j + 1]);
        }
    }
    std::vector<float> theta(m, 0.0f);
    for (std::size_t j = m; j-- > 0;) {
        const float s = j + 1 < m ? theta[j + 1] * system.Upper[j] + 0.0f : 0.0f;
        theta[j] = (r[j] - s) / system.Pivot[j];
    }
    moments.MA.resize(n);
    moments.MB.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        float MA = left[i];
        float MB = right[i];
        if (i >= 1) {
            MA += theta[i - 1] * node[i].KLL;
            MB += theta[i - 1] * node[i].KRL;
        }
        if (i < m) {
            MA += theta[i] * node[i].KLR;
            MB += theta[i] * node[i].KRR;
        }
        moments.MA[i] = MA;
        moments.MB[i] = MB;
    }
    return moments;
}

} // namespace balka
