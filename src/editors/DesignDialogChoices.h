// The design dialog's list choices that both its rules and its reading of the fields need.
#pragma once

#include "editors/DesignDialog.h"

#include <cstddef>
#include <cstdint>

namespace balka::design_dialog {

constexpr int32_t kDeflectionDivisors[] = {120, 150, 200, 250, 300, 350, 400, 500, 600};
constexpr int32_t kDefaultDeflection = DesignDialog::TableDeflectionIndex;
// Table 1's class 2, of the current rules' list 1а, 1б, 2, 3, 4а, 4б.
constexpr int32_t kDefaultUseClass = 2;
constexpr TLoadMode kLoadModes[] = {TLoadMode::Floors, TLoadMode::Snow, TLoadMode::WindAssembly};

inline bool IndexIn(int32_t index, std::size_t count) {
    return index >= 0 && static_cast<std::size_t>(index) < count;
}

} // namespace balka::design_dialog
