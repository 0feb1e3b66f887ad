// One arrangement of the temporary loads over the spans: Loaded[i] tells whether the temporary
// loads of span i are present (the permanent loads always are).
#pragma once

#include <vector>

namespace balka {

struct TArrangement {
    std::vector<bool> Loaded;
    bool operator==(const TArrangement&) const = default;
};

} // namespace balka
