/*
 * Holds the three built-in LVL classes in one static table, built on the first call, and gives a
 * lookup that falls back to the first class.
 */
#include "refdata/LvlClasses.h"

namespace balka {

const std::array<TLvlClass, LvlClassCount>& LvlClasses() {
    // R_и, R_ск, E_ср, R_см.90, G_ср.
    static const std::array<TLvlClass, LvlClassCount> classes{{
        {"LVL 1/К45", {39.0f, 3.2f, 12000.0f, 7.5f, 700.0f}},
        {"LVL 2/К40", {34.0f, 3.0f, 11000.0f, 7.4f, 600.0f}},
        {"LVL 3/К35", {30.0f, 2.9f, 10000.0f, 7.25f, 500.0f}},
    }};
    return classes;
}

const TLvlClass& LvlClassAt(int32_t index) {
    const bool inList = index >= 0 && index < LvlClassCount;
    // An index of -1 or 3 gives "LVL 1/К45".
    return LvlClasses()[static_cast<std::size_t>(inList ? index : 0)];
}

} // namespace balka
