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
#include <optional>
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

std::optional<MechanismCause> FindMechanism(const TBeam& beam) {
    const std::optional<int32_t> first = FirstMechanismHinge(beam);
    if (!first) {
        return std::nullopt;
    }
    // The first `first` hinges make a mechanism; each earlier one that is not needed for it goes.
    std::vector<std::size_t> kept;
    for (std::size_t h = 0; h < static_cast<std::size_t>(*first); ++h) {
        kept.push_back(h);
    }
    TBeam trial = beam;
    for (std::size_t i = 0; i + 1 < kept.size();) {
        trial.Hinges.clear();
        for (std::size_t j = 0; j < kept.size(); ++j) {
            if (j != i) {
                trial.Hinges.push_back(beam.Hinges[kept[j]]);
            }
        }
        if (IsMechanism(trial, JointLayout(trial))) {
            kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    MechanismCause cause;
    for (const std::size_t h : kept) {
        cause.Hinges.push_back(static_cast<int32_t>(h + 1));
        const int32_t span = beam.Hinges[h].Span + 1;
        if (std::find(cause.Spans.begin(), cause.Spans.end(), span) == cause.Spans.end()) {
            cause.Spans.push_back(span);
        }
    }
    std::sort(cause.Spans.begin(), cause.Spans.end());
    return cause;
}

namespace {

// "1", "1 и 2", "1, 2 и 3".
std::string ListOf(const std::vector<std::string>& items) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) {
            text += i + 1 == items.size() ? " и " : ", ";
        }
        text += items[i];
    }
    return text;
}

} // namespace

std::string MechanismMessage(const std::vector<std::string>& names,
                             const std::vector<int32_t>& spans) {
    std::vector<std::string> spanNames;
    for (const int32_t span : spans) {
        spanNames.push_back(std::to_string(span));
    }
    const bool oneHinge = names.size() == 1;
    const bool oneSpan = spanNames.size() == 1;
    return (oneHinge ? "Шарнир " + ListOf(names) + " делает "
                     : "Шарниры " + ListOf(names) + " вместе делают ") +
           (oneSpan ? "пролет " + ListOf(spanNames) + " изменяемым"
                    : "пролеты " + ListOf(spanNames) + " изменяемыми") +
           ": балка не может нести нагрузку. " +
           (oneHinge ? "Удалите или передвиньте этот шарнир"
                     : "Удалите или передвиньте один из них") +
           " либо замените крайнюю опору заделкой.";
}

std::string MechanismMessage(const MechanismCause& cause) {
    std::vector<std::string> names;
    for (const int32_t hinge : cause.Hinges) {
        names.push_back(std::to_string(hinge));
    }
    return MechanismMessage(names, cause.Spans);
}

} // namespace balka
