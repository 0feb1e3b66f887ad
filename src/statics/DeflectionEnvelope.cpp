// Each span's temporary part is its arrangement's line less the permanent line, sample by
// sample; a span whose line cannot be drawn stays empty in both edges.
#include "statics/DeflectionEnvelope.h"

#include "statics/DeflectionLine.h"
#include "statics/LoadArrangements.h"

#include <cstddef>

namespace balka {

TDeflectionEnvelope BendingDeflectionEnvelope(const TBeam& beam, TDeflectionLoads loads,
                                              const TDeflectionRun& run) {
    const TArrangement full = FullArrangement(beam);
    TArrangement none = full;
    none.Loaded.assign(full.Loaded.size(), false);
    const std::vector<std::vector<float>> permanent =
        BendingDeflectionLines(beam, loads, run, &none);
    TDeflectionEnvelope envelope{permanent, permanent};
    for (std::size_t j = 0; j < full.Loaded.size(); ++j) {
        if (!full.Loaded[j]) {
            continue;
        }
        TArrangement alone = none;
        alone.Loaded[j] = true;
        const std::vector<std::vector<float>> lines =
            BendingDeflectionLines(beam, loads, run, &alone);
        for (std::size_t i = 0; i < lines.size() && i < permanent.size(); ++i) {
            if (lines[i].size() != permanent[i].size()) {
                continue;
            }
            for (std::size_t k = 0; k < lines[i].size(); ++k) {
                const float part = lines[i][k] - permanent[i][k];
                (part < 0 ? envelope.Lowest : envelope.Highest)[i][k] += part;
            }
        }
    }
    return envelope;
}

} // namespace balka
