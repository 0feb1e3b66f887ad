// Stability decision of the end supports, shared by the recalculation and the scheme drawing.
#include "model/Beam.h"

namespace balka {

bool CannotCarryLoad(const TBeam& beam) {
    // Both the one-span and the two-span rules reject two free ends, so that test is computed
    // once.
    const bool bothFree = beam.LeftSupport == SupportFree && beam.RightSupport == SupportFree;
    if (beam.SpanCount == 1) {
        // A hinge opposite a free end is rejected, while a fixed end opposite a free end (the
        // single cantilever) returns false.
        const bool hingeAndFree =
            (beam.LeftSupport == SupportHinge && beam.RightSupport == SupportFree) ||
            (beam.LeftSupport == SupportFree && beam.RightSupport == SupportHinge);
        return hingeAndFree || bothFree;
    }
    // With two spans only two free ends are rejected; three or more spans always return false
    // here.
    return beam.SpanCount == 2 && bothFree;
}

const char* LoadKindName(int32_t type) {
    switch (type) {
    case LoadWholeBeam:
        return "на балку";
    case LoadWholeSpan:
        return "на пролет";
    case LoadPartSpan:
        return "на часть пролета";
    case LoadPoint:
        return "сосредоточенная";
    case LoadTrapezoid:
        return "трапециевидная";
    case LoadCouple:
        return "сосредоточенный момент";
    // Any code outside 1..6, including the 0 of a default TLoad, gives the empty string.
    default:
        return "";
    }
}

} // namespace balka
