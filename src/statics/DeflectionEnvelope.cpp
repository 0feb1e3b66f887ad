// Each span's temporary part is the line of its temporary loads alone; a settlement is
// permanent, in the permanent loads' line only. The copies that compute
// the lines hold only the loads that act: a load left out adds nothing to any line, and the
// long beams' whole-beam loads on every span would otherwise be summed at every sample of
// every copy.
#include "statics/DeflectionEnvelope.h"

#include "statics/BeamJoints.h"
#include "statics/DeflectionLine.h"
#include "statics/LoadArrangements.h"

#include <algorithm>
#include <cstddef>

namespace balka {
namespace {

template <class Keep> TBeam WithLoads(const TBeam& beam, Keep keep) {
    TBeam part = beam;
    part.TemporaryResponses.clear();
    for (std::size_t i = 0; i < part.Spans.size(); ++i) {
        std::vector<TLoad>& loads = part.Spans[i].Loads;
        loads.erase(std::remove_if(loads.begin(), loads.end(),
                                   [&](const TLoad& load) { return !keep(i, load); }),
                    loads.end());
    }
    return part;
}

} // namespace

TDeflectionEnvelope BendingDeflectionEnvelope(const TBeam& beam, TDeflectionLoads loads,
                                              const TDeflectionRun& run) {
    const std::vector<std::vector<float>> permanent = BendingDeflectionLines(
        WithLoads(beam, [](std::size_t, const TLoad& load) { return load.Permanent; }), loads, run);
    TDeflectionEnvelope envelope{permanent, permanent};
    const TArrangement full = FullArrangement(beam);
    for (std::size_t j = 0; j < full.Loaded.size(); ++j) {
        if (!full.Loaded[j]) {
            continue;
        }
        TBeam temporary = WithLoads(
            beam, [j](std::size_t i, const TLoad& load) { return i == j && !load.Permanent; });
        ClearSettlements(temporary);
        const std::vector<std::vector<float>> lines =
            BendingDeflectionLines(temporary, loads, run);
        for (std::size_t i = 0; i < lines.size() && i < permanent.size(); ++i) {
            if (lines[i].size() != permanent[i].size()) {
                continue;
            }
            for (std::size_t k = 0; k < lines[i].size(); ++k) {
                const float part = lines[i][k];
                (part < 0 ? envelope.Lowest : envelope.Highest)[i][k] += part;
            }
        }
    }
    return envelope;
}

} // namespace balka
