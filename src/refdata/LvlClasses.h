// The strength classes of LVL from unidirectional veneer under СП 64.13330.2017: their names
// as the design dialog lists them and their normative values (MPa) from its table 7 and table
// В.2а, built into the program and never edited. Bending is edgewise ("в плоскости листа"),
// bearing is that at the supports (row 4). Of the two along-grain shear rows, which the rules
// do not assign to an edgewise beam, the smaller one is taken, to the safe side.
#pragma once

#include "refdata/MaterialValues.h"

#include <array>
#include <cstdint>

namespace balka {

struct TLvlClass {
    const char* Name; // "LVL 1/К45"
    TMaterialValues Values;
};

constexpr int32_t LvlClassCount = 3;

const std::array<TLvlClass, LvlClassCount>& LvlClasses();

// The class of list index `index`, the first one for an index outside the list.
const TLvlClass& LvlClassAt(int32_t index);

} // namespace balka
