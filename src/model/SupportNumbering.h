// How the supports that carry load are numbered: "Опора 1, 2, ..." left to right over every
// inner node and each end that is not a free cantilever end, as the reactions window, the
// project file's "Опора i" sections and the bearing check count them. Nodes are the span ends
// 0..spanCount, node 0 at the beam's left end; end-support codes are those of SupportCode.
// Bearing lengths are stored per node, so they follow a support whatever its number.
#pragma once

#include <cstdint>
#include <vector>

namespace balka {

// The nodes of supports 1, 2, ... in order; none for a beam without spans. An end whose code
// is not SupportFree carries load (an end with no support chosen too, as the beam keeps its
// previous support then).
std::vector<int32_t> CarryingSupportNodes(int32_t spanCount, int32_t leftSupport,
                                          int32_t rightSupport);

// Bearing lengths are kept per node in whole mm with 0 for "not given"; the trailing zeros are
// dropped so that two equal sets of lengths are equal lists.
void TrimBearingLengths(std::vector<int32_t>& lengths);

} // namespace balka
