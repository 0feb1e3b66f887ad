// The support moments of the continuous beam: one equation per intermediate support (the moment
// just left of it equals the moment just right of it) in the rotations of the intermediate
// supports, assembled from the node terms, solved by elimination without pivoting, and turned
// back into the end moments MA and MB of every span (kg*m, sagging positive). A beam with hinges
// or yielding supports is solved by the general solution instead (JointedSolution), which also
// writes the spans' shifts and kinks; without them those stay 0 and empty.
#pragma once

#include "model/Beam.h"

#include <vector>

namespace balka {

// Reads Nodes (after ComputeSpanTerms for every span) and writes MA and MB of every span.
void SolveSupportMoments(TBeam& beam);

// The equations factored once for many sets of load moments (the arrangements of temporary
// loads solve one per span): the stiffness coefficients do not depend on the loads, so neither
// do the elimination's factors, its row scalings and the eliminated matrix, and each set then
// costs one sweep over the supports. The steps are SolveSupportMoments' own taken only where its
// tridiagonal matrix has entries (elsewhere they add and multiply zeros), so a set gives the
// same end moments to the last bit.
struct TSupportSystem {
    std::vector<TNode> Nodes;  // the stiffness coefficients, one node per support point
    std::vector<float> Factor; // f of elimination step j, which scales row j + 1
    std::vector<int> Exponent; // the power of two row j was divided by; 0 when it was not
    std::vector<float> Pivot;  // A[j][j] after the elimination
    std::vector<float> Upper;  // A[j][j + 1] after the elimination
    // Spans with shear flexibility: eliminated by dividing by the pivots, Factor scaling row j,
    // and never rescaled.
    bool ByPivots = false;
};

// The end moments of every span for one set of load moments.
struct TEndMoments {
    std::vector<float> MA;
    std::vector<float> MB;
};

// Reads the stiffness coefficients of Nodes (after ComputeSpanTerms for every span); a beam
// whose nodes are not built gives a system without spans.
TSupportSystem FactorSupportSystem(const TBeam& beam);

// left[i] and right[i] are the load moments of span i's loads at its left and right end (what
// ComputeSpanTerms writes into MLeft0 of node i and MRight0 of node i + 1); one per span.
TEndMoments SolveEndMoments(const TSupportSystem& system, const std::vector<float>& left,
                            const std::vector<float>& right);

} // namespace balka
