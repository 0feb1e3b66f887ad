// How the supports yield, as the reactions window and the project file keep it: per node (0 at
// the beam's left end), the spring stiffness (kg/mm) and the settlement (mm, downward positive)
// exactly as typed, an empty text where none is given (a rigid support, no settlement). The
// recalculation reads the numbers and checks their ranges; a fixed end never yields, so what
// its node may hold is neither shown, written nor calculated.
#pragma once

#include <string>
#include <vector>

namespace balka {

struct SupportYieldText {
    std::string Stiffness;
    std::string Settlement;

    bool Empty() const { return Stiffness.empty() && Settlement.empty(); }
    friend bool operator==(const SupportYieldText&, const SupportYieldText&) = default;
};

// The trailing nodes that give nothing are dropped, so that two equal sets of yields are equal
// lists.
void TrimSupportYields(std::vector<SupportYieldText>& yields);

} // namespace balka
