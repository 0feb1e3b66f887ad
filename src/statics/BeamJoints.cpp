// Hinges and yields read off the beam model. Positions are the hinges' horizontal millimetres;
// the span's own SlopeX rides along for the deflection lines.
#include "statics/BeamJoints.h"

#include <algorithm>
#include <cstddef>

namespace balka {

bool Yields(const TSupportYield& yield) {
    return yield.Stiffness.has_value() || yield.Settlement != 0;
}

TJointLayout JointLayout(const TBeam& beam, std::size_t hingeCount) {
    const std::size_t n = beam.Spans.size();
    TJointLayout layout;
    layout.Released.assign(n + 1, false);
    layout.Inner.assign(n, {});
    layout.Yields.assign(n + 1, TSupportYield{});
    const auto endCode = [&](std::size_t node) {
        if (node == 0) {
            return beam.LeftSupport;
        }
        return node == n ? beam.RightSupport : static_cast<int32_t>(SupportInner);
    };
    for (std::size_t h = 0; h < hingeCount && h < beam.Hinges.size(); ++h) {
        const THinge& hinge = beam.Hinges[h];
        if (hinge.Span < 0 || static_cast<std::size_t>(hinge.Span) >= n) {
            continue;
        }
        const auto i = static_cast<std::size_t>(hinge.Span);
        const TSpan& span = beam.Spans[i];
        if (hinge.X > 0 && hinge.X < span.Length) {
            std::vector<THinge>& inner = layout.Inner[i];
            // Hinges at the same X within one span count once; the first one seen is kept.
            const auto same = [&hinge](const THinge& other) { return other.X == hinge.X; };
            if (std::none_of(inner.begin(), inner.end(), same)) {
                inner.push_back(hinge);
            }
            continue;
        }
        // A hinge at or before the span's start (X <= 0) stands over node i; one at or past its
        // end stands over node i + 1. For example, a hinge on span 2 at X = Length marks node 3.
        const std::size_t node = hinge.X <= 0 ? i : i + 1;
        const int32_t code = endCode(node);
        // Pinned and free ends are left unmarked, since their moment is already 0. A fixed end or
        // an inner node is released.
        if (code == SupportInner || code == SupportFixed) {
            layout.Released[node] = true;
        }
    }
    // Sorting happens after deduplication, so each Inner list runs along the span whatever order
    // beam.Hinges gives.
    for (std::vector<THinge>& inner : layout.Inner) {
        std::sort(inner.begin(), inner.end(),
                  [](const THinge& a, const THinge& b) { return a.X < b.X; });
    }
    // Nodes past beam.Yields keep the default, rigid and level, yield. Yields are copied only at
    // hinge-coded and inner nodes, so fixed and free ends never yield.
    for (std::size_t node = 0; node <= n && node < beam.Yields.size(); ++node) {
        const int32_t code = endCode(node);
        if (code == SupportHinge || code == SupportInner) {
            layout.Yields[node] = beam.Yields[node];
        }
    }
    return layout;
}

TJointLayout JointLayout(const TBeam& beam) {
    return JointLayout(beam, beam.Hinges.size());
}

bool HasJoints(const TJointLayout& layout) {
    return std::find(layout.Released.begin(), layout.Released.end(), true) !=
               layout.Released.end() ||
           std::any_of(layout.Inner.begin(), layout.Inner.end(),
                       [](const std::vector<THinge>& inner) { return !inner.empty(); });
}

bool HasYields(const TJointLayout& layout) {
    return std::any_of(layout.Yields.begin(), layout.Yields.end(),
                       [](const TSupportYield& yield) { return Yields(yield); });
}

// The early exit skips building the layout when nothing could matter. Otherwise the layout
// decides, because a hinge over a pinned end or a yield at a fixed end changes nothing.
bool HasJointsOrYields(const TBeam& beam) {
    if (beam.Hinges.empty() &&
        std::none_of(beam.Yields.begin(), beam.Yields.end(),
                     [](const TSupportYield& yield) { return Yields(yield); })) {
        return false;
    }
    const TJointLayout layout = JointLayout(beam);
    return HasJoints(layout) || HasYields(layout);
}

void ClearSettlements(TBeam& beam) {
    for (TSupportYield& yield : beam.Yields) {
        // Only settlements are cleared; spring stiffnesses are kept.
        yield.Settlement = 0;
    }
}

} // namespace balka
