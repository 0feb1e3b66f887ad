// Worst arrangements for the deflections. Each response is one re-run of the span terms and
// support moments on a copy of the beam with the other loads at 0, read at the same points as
// the all-loaded run; the search only chooses, the reported deflection is always the usual exact
// computation of the chosen arrangement.
#include "statics/DeflectionArrangements.h"

#include "statics/CantileverDeflections.h"
#include "statics/DeflectionLine.h"
#include "statics/Deflections.h"
#include "statics/LoadArrangements.h"
#include "statics/SlopeConversion.h"
#include "statics/SpanDeflection.h"
#include "statics/SpanTerms.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace balka {
namespace {

using PointDeflections = std::vector<std::vector<float>>; // per span, per point

// V (E I times the deflection, upward positive) at the points of every span, for the loads the
// copy holds now.
PointDeflections DeflectionsAtPoints(TBeam& copy) {
    RerunStaticsForDeflection(copy);
    const std::size_t n = copy.Spans.size();
    const float cosine = SlopeCosine(copy.SlopeAngle);
    const std::vector<float> startSlopes = SpanStartSlopes(copy);
    PointDeflections values(n);
    for (std::size_t i = 0; i < n; ++i) {
        const TSpan& span = copy.Spans[i];
        if (IsBetweenSupports(span)) {
            const float L = static_cast<float>(span.SlopeLength) * 0.001f;
            for (const int32_t h : span.SampleX) {
                const float x = std::min(HorizontalToSlopeMetres(h, cosine), L);
                values[i].push_back(DeflectionAt(span, startSlopes[i], x));
            }
        } else if (i == 0 && n > 1) {
            values[i].push_back(LeftOverhangTip(copy, startSlopes[1]));
        } else if (i + 1 == n && n > 1) {
            values[i].push_back(RightOverhangTip(copy, startSlopes[n - 2]));
        }
    }
    return values;
}

} // namespace

std::vector<TArrangement> WorstDeflectionArrangements(const TBeam& beam, TDeflectionLoads loads) {
    const std::size_t n = beam.Spans.size();
    const TArrangement full = FullArrangement(beam);
    std::vector<TArrangement> worst(n, full);
    if (n < 2 || beam.Nodes.size() != n + 1 ||
        !std::all_of(beam.Spans.begin(), beam.Spans.end(), HasSpanType)) {
        return worst;
    }
    TBeam copy = beam;
    PrepareDeflectionLoads(copy, loads);
    const TBeam prepared = copy;
    const PointDeflections all = DeflectionsAtPoints(copy);

    std::vector<std::size_t> loadedSpans;
    std::vector<PointDeflections> responses;
    for (std::size_t j = 0; j < n; ++j) {
        if (!full.Loaded[j]) {
            continue;
        }
        for (std::size_t i = 0; i < n; ++i) {
            for (std::size_t l = 0; l < copy.Spans[i].Loads.size(); ++l) {
                const TLoad& source = prepared.Spans[i].Loads[l];
                copy.Spans[i].Loads[l].NormalValue =
                    (i == j && !source.Permanent) ? source.NormalValue : 0.0f;
                copy.Spans[i].Loads[l].NormalEndValue =
                    (i == j && !source.Permanent) ? source.NormalEndValue : 0.0f;
            }
        }
        loadedSpans.push_back(j);
        responses.push_back(DeflectionsAtPoints(copy));
    }

    for (std::size_t i = 0; i < n; ++i) {
        float largest = -1;
        for (std::size_t p = 0; p < all[i].size(); ++p) {
            float down = all[i][p];
            float up = all[i][p];
            for (const PointDeflections& r : responses) {
                const float v = r[i][p];
                down -= v > 0 ? v : 0.0f;
                up -= v < 0 ? v : 0.0f;
            }
            const bool downward = std::fabs(down) >= std::fabs(up);
            const float value = downward ? std::fabs(down) : std::fabs(up);
            if (value <= largest) {
                continue;
            }
            largest = value;
            TArrangement arrangement;
            arrangement.Loaded.assign(n, false);
            for (std::size_t r = 0; r < responses.size(); ++r) {
                const float v = responses[r][i][p];
                arrangement.Loaded[loadedSpans[r]] = downward ? v < 0 : v > 0;
            }
            worst[i] = arrangement;
        }
    }
    return worst;
}

void ApplyDeflectionArrangements(const TBeam& beam, TBeamCalc& calc, TDeflectionLoads loads,
                                 const TDeflectionRun& run) {
    if (!UsesArrangements(beam) || calc.SpanCalcs.size() != beam.Spans.size()) {
        return;
    }
    const std::vector<TArrangement> worst = WorstDeflectionArrangements(beam, loads);
    const TArrangement full = FullArrangement(beam);
    std::vector<TArrangement> done;
    for (std::size_t i = 0; i < worst.size(); ++i) {
        calc.SpanCalcs[i].DeflectionArrangement = worst[i];
        if (worst[i] == full || std::find(done.begin(), done.end(), worst[i]) != done.end()) {
            continue;
        }
        done.push_back(worst[i]);
        TBeam copy = beam;
        PrepareDeflectionLoads(copy, loads);
        ApplyArrangement(copy, worst[i]);
        RerunStaticsForDeflection(copy);
        TBeamCalc arranged = calc;
        ComputeSpanDeflections(copy, arranged, run);
        for (std::size_t s = i; s < worst.size(); ++s) {
            if (worst[s] == worst[i]) {
                const TSpanCalc& from = arranged.SpanCalcs[s];
                TSpanCalc& to = calc.SpanCalcs[s];
                to.BreakPoints = from.BreakPoints;
                to.StartSlope = from.StartSlope;
                to.MaxDeflectionX = from.MaxDeflectionX;
                to.BendingDeflection = from.BendingDeflection;
                to.DeflectionNumerator = from.DeflectionNumerator;
                to.ShearShare = from.ShearShare;
            }
        }
    }
}

} // namespace balka
