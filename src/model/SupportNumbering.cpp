/*
 * Lists the nodes of the supports that carry load and trims per-node bearing lengths. Only an end
 * whose code equals SupportFree is left out, and only trailing zero lengths are dropped.
 */
#include "model/SupportNumbering.h"

#include "model/Beam.h"

namespace balka {

std::vector<int32_t> CarryingSupportNodes(int32_t spanCount, int32_t leftSupport,
                                          int32_t rightSupport) {
    std::vector<int32_t> nodes;
    // With spanCount 0 the loop never runs. With 3 spans and a free left end it gives nodes 1, 2,
    // 3.
    for (int32_t node = 0; node <= spanCount && spanCount > 0; ++node) {
        const bool freeEnd = (node == 0 && leftSupport == SupportFree) ||
                             (node == spanCount && rightSupport == SupportFree);
        if (!freeEnd) {
            nodes.push_back(node);
        }
    }
    return nodes;
}

void TrimBearingLengths(std::vector<int32_t>& lengths) {
    while (!lengths.empty() && lengths.back() == 0) {
        lengths.pop_back();
    }
}

} // namespace balka
