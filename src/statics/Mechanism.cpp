// The beam's kinematics. Cut at its hinges the beam is a chain of rigid bars, each of which can
// move by a shift and a turn, joined bar to bar at one point; a support fixes its point, a fixed
// end also the turn of its bar. Going from the left end to the right, what the bars so far can
// still do is one of two: nothing (Fixed), or move only with the joint to the next bar (Free, one
// freedom: how far that joint goes). Any freedom that does not move the next joint can never be
// stopped further right, so the beam is a mechanism; at the right end every freedom must be gone.
// Only whether points coincide decides, so the whole millimetres answer exactly.
#include "statics/Mechanism.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace balka {
namespace {

enum class Chain { Fixed, Free, Mechanism };

struct Bar {
    int64_t From = 0;
    int64_t To = 0;
    std::vector<int64_t> Supports; // positions of the supports on the bar, ends included
    bool HeldTurn = false;         // a fixed end of the beam holds the bar's turn
    bool Last = false;
};

// What the chain can do after this bar, from what it could do before it.
Chain Next(Chain before, const Bar& bar) {
    if (before == Chain::Free) {
        // Freedoms: the joint's shift and the bar's turn; each distinct support point takes one,
        // a held turn one more.
        const std::size_t taken =
            std::min<std::size_t>(2, bar.Supports.size() + (bar.HeldTurn ? 1 : 0));
        if (taken == 2) {
            return Chain::Fixed;
        }
        // One support left the bar turning about it; that moves the next joint unless the
        // support stands right there.
        if (taken == 1 && !bar.Last && !bar.Supports.empty() && bar.Supports.front() != bar.To) {
            return Chain::Free;
        }
        return Chain::Mechanism;
    }
    // The joint to the left stays: only the bar's turn about it is left, taken by a support
    // elsewhere on the bar or a held turn.
    const bool turnTaken =
        bar.HeldTurn || std::any_of(bar.Supports.begin(), bar.Supports.end(),
                                    [&bar](int64_t at) { return at != bar.From; });
    if (turnTaken) {
        return Chain::Fixed;
    }
    return bar.Last ? Chain::Mechanism : Chain::Free;
}

} // namespace

bool IsMechanism(const TBeam& beam, const TJointLayout& layout) {
    const std::size_t n = beam.Spans.size();
    if (n == 0 || layout.Released.size() != n + 1 || layout.Inner.size() != n) {
        return false;
    }
    std::vector<int64_t> nodeAt(n + 1, 0);
    for (std::size_t i = 0; i < n; ++i) {
        nodeAt[i + 1] = nodeAt[i] + beam.Spans[i].Length;
    }
    std::vector<int64_t> cuts;
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && layout.Released[i]) {
            cuts.push_back(nodeAt[i]);
        }
        for (const THinge& hinge : layout.Inner[i]) {
            cuts.push_back(nodeAt[i] + hinge.X);
        }
    }
    std::sort(cuts.begin(), cuts.end());
    std::vector<int64_t> supports;
    for (std::size_t node = 0; node <= n; ++node) {
        const int32_t code = node == 0 ? beam.LeftSupport
                                       : (node == n ? beam.RightSupport : SupportInner);
        if (code != SupportFree) {
            supports.push_back(nodeAt[node]);
        }
    }
    const bool heldLeft = beam.LeftSupport == SupportFixed && !layout.Released[0];
    const bool heldRight = beam.RightSupport == SupportFixed && !layout.Released[n];

    std::vector<int64_t> edges{0};
    edges.insert(edges.end(), cuts.begin(), cuts.end());
    edges.push_back(nodeAt[n]);
    Chain chain = Chain::Free;
    for (std::size_t b = 0; b + 1 < edges.size(); ++b) {
        Bar bar;
        bar.From = edges[b];
        bar.To = edges[b + 1];
        bar.Last = b + 2 == edges.size();
        bar.HeldTurn = (b == 0 && heldLeft) || (bar.Last && heldRight);
        for (const int64_t at : supports) {
            if (at >= bar.From && at <= bar.To) {
                bar.Supports.push_back(at);
            }
        }
        chain = Next(chain, bar);
        if (chain == Chain::Mechanism) {
            return true;
        }
    }
    return false;
}

std::optional<int32_t> FirstMechanismHinge(const TBeam& beam) {
    if (beam.Hinges.empty() || IsMechanism(beam, JointLayout(beam, 0))) {
        return std::nullopt;
    }
    for (std::size_t count = 1; count <= beam.Hinges.size(); ++count) {
        if (IsMechanism(beam, JointLayout(beam, count))) {
            return static_cast<int32_t>(count);
        }
    }
    return std::nullopt;
}

std::string MechanismMessage(int32_t hingeNumber) {
    return "Шарнир " + std::to_string(hingeNumber) + " делает балку изменяемой";
}

} // namespace balka
