/*
 * Drops trailing yields whose two texts are both empty; an empty yield before a given one keeps
 * its node's place.
 */
#include "model/SupportYieldTexts.h"

namespace balka {

void TrimSupportYields(std::vector<SupportYieldText>& yields) {
    while (!yields.empty() && yields.back().Empty()) {
        yields.pop_back();
    }
}

} // namespace balka
