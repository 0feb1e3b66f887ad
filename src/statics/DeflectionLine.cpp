// Deflection lines in 32-bit floats. G(x) is E I times the deflection that the loads left of x
// add to a line that is straight without them, G'(x) its slope; both sum the loads in the order
// of the span's list, the point loads and the distributed loads apart, as the closed forms of
// the free ends do.
#include "statics/DeflectionLine.h"

#include "statics/CantileverDeflections.h"
#include "statics/Deflections.h"
#include "statics/DesignStatics.h"
#include "statics/LinearLoad.h"
#include "statics/LoadArrangements.h"
#include "statics/ShearDeflection.h"
#include "statics/SpanDeflection.h"
#include "statics/SpanTerms.h"

#include <algorithm>

namespace balka {
namespace {

float Metres(int32_t mm) {
    return static_cast<float>(mm) * 0.001f;
}

} // namespace

TLoadTerms LoadTermsAt(const TSpan& span, float x) {
    float pointG = 0;
    float spreadG = 0;
    float pointSlope = 0;
    float spreadSlope = 0;
    for (const TLoad& load : span.Loads) {
        const float w = load.NormalValue;
        const float s = Metres(load.SlopeStart);
        if (!(s < x)) {
            continue;
        }
        if (IsCoupleLoad(load)) {
            // The couple adds C (x - s) to the slope and C (x - s)^2 / 2 to the line.
            const float a = x - s;
            pointG -= w * a * a / 2;
            pointSlope -= w * a;
        } else if (IsTrapezoidLoad(load)) {
            const TLinearLoad shape = SlopeLinearLoad(load);
            const float to = std::min(shape.E, x);
            spreadG += IntegrateLoad(shape, shape.S, to,
                                     [x](float xi) { return (x - xi) * (x - xi) * (x - xi) / 6; });
            spreadSlope += IntegrateLoad(shape, shape.S, to,
                                         [x](float xi) { return (x - xi) * (x - xi) / 2; });
        } else if (IsDistributedLoad(load)) {
            const float a = x - s;
            const float b = x - std::min(s + Metres(load.SlopeLength), x);
            spreadG += w * (a * a * a * a - b * b * b * b) / 24;
            spreadSlope += w * (a * a * a - b * b * b) / 6;
        } else {
            const float a = x - s;
            pointG += w * a * a * a / 6;
            pointSlope += w * a * a / 2;
        }
    }
    return {-pointG - spreadG, -pointSlope - spreadSlope};
}

namespace {

// Moment at the held end (x = 0) and the total load of an overhang that is free at x = L.
struct HeldEnd {
    float Moment = 0; // kg*m, hogging
    float Load = 0;   // kg
};

HeldEnd HeldEndOf(const TSpan& span) {
    float pointMoment = 0;
    float spreadMoment = 0;
    float pointLoad = 0;
    float spreadLoad = 0;
    for (const TLoad& load : span.Loads) {
        const float s = Metres(load.SlopeStart);
        if (IsCoupleLoad(load)) {
            pointMoment += load.NormalValue; // -C at the held end, whatever the couple's place
        } else if (IsTrapezoidLoad(load)) {
            const TLinearLoad shape = SlopeLinearLoad(load);
            spreadLoad += IntegrateLoad(shape, shape.S, shape.E, [](float) { return 1.0f; });
            spreadMoment += IntegrateLoad(shape, shape.S, shape.E, [](float xi) { return xi; });
        } else if (IsDistributedLoad(load)) {
            const float e = s + Metres(load.SlopeLength);
            spreadLoad += load.NormalValue * (e - s);
            spreadMoment += load.NormalValue * (e - s) * (e + s) / 2;
        } else {
            pointLoad += load.NormalValue;
            pointMoment += load.NormalValue * s;
        }
    }
    return {-pointMoment - spreadMoment, pointLoad + spreadLoad};
}

// Free at x = 0, held at x = L with the rotation theta (E I times it); the held end lies where
// its support has moved it (ShiftB).
float FreeLeftAt(const TSpan& span, float theta, float x) {
    const float L = Metres(span.SlopeLength);
    const TLoadTerms atX = LoadTermsAt(span, x);
    const TLoadTerms atL = LoadTermsAt(span, L);
    const float V = atX.G - atL.G - (theta - atL.Slope) * (L - x);
    return span.ShiftB != 0 ? V + span.ShiftB : V;
}

// Held at x = 0 with the rotation theta, free at x = L.
float FreeRightAt(const TSpan& span, float theta, float x) {
    const HeldEnd held = HeldEndOf(span);
    const float V =
        theta * x + held.Moment * x * x / 2 + held.Load * x * x * x / 6 + LoadTermsAt(span, x).G;
    return span.ShiftA != 0 ? V + span.ShiftA : V;
}

// E I times the rotation at the right end of a span between supports: the slope of its line at
// L, turned by the kinks at its hinges.
float EndSlope(const TSpan& span, float startSlope) {
    float slope = LevelEndSlope(span, startSlope, span.MA, span.MB, span.RA0);
    for (const TKink& kink : span.Kinks) {
        slope += kink.Angle;
    }
    return slope;
}

} // namespace

float LevelEndSlope(const TSpan& span, float startSlope, float MA, float MB, float RA0) {
    const float L = Metres(span.SlopeLength);
    return startSlope + MA * L + (MB - MA) * L / 2 + RA0 * L * L / 2 + LoadTermsAt(span, L).Slope;
}

std::vector<float> SpanStartSlopes(const TBeam& beam) {
    std::vector<float> slopes(beam.Spans.size(), 0.0f);
    for (std::size_t i = 0; i < beam.Spans.size(); ++i) {
        if (IsBetweenSupports(beam.Spans[i]) && beam.Spans[i].SlopeLength > 0) {
            TSpanCalc scratch;
            ComputeStartSlope(beam.Spans[i], scratch);
            slopes[i] = scratch.StartSlope;
        }
    }
    return slopes;
}

float SamplePosition(const TSpan& span, int32_t h) {
    const float L = Metres(span.SlopeLength);
    return std::min(L, L * static_cast<float>(h) / static_cast<float>(span.Length));
}

float WithFreeEndShear(const TSpan& span, float x, float value, const TDeflectionRun& run) {
    if (IsBetweenSupports(span) || run.ShearStiffness <= 0) {
        return value;
    }
    // The shear deflection is downward positive; the line is upward positive.
    return value - FreeEndShearDeflection(FreeEndMomentDrop(span, x), run.ShearStiffness);
}

std::vector<float> BendingDeflectionLine(const TBeam& beam, const std::vector<float>& startSlopes,
                                         std::size_t spanIndex, const TDeflectionRun& run) {
    const std::size_t n = beam.Spans.size();
    if (spanIndex >= n || startSlopes.size() != n) {
        return {};
    }
    const TSpan& span = beam.Spans[spanIndex];
    const bool single = n == 1 && (span.Type == SpanOverhangLeft || span.Type == SpanOverhangRight);
    const bool leftOverhang = n > 1 && spanIndex == 0 && span.Type == SpanOverhangLeft &&
                              IsBetweenSupports(beam.Spans[1]);
    const bool rightOverhang = n > 1 && spanIndex + 1 == n && span.Type == SpanOverhangRight &&
                               IsBetweenSupports(beam.Spans[n - 2]);
    if (span.Length <= 0 || !(IsBetweenSupports(span) || single || leftOverhang || rightOverhang)) {
        return {};
    }
    // An overhang turns with the cross-section at its support, which a span's shear flexibility
    // turns away from the bending line.
    float theta = 0;
    if (leftOverhang) {
        theta = startSlopes[1];
    } else if (rightOverhang) {
        theta = EndSlope(beam.Spans[n - 2], startSlopes[n - 2]);
    }
    const bool shear = span.ShearFlexibility > 0;
    if (shear && (leftOverhang || rightOverhang)) {
        theta = theta + SectionRotationShift(beam.Spans[leftOverhang ? 1 : n - 2]);
    }
    const float share = ChordShare(run, spanIndex);
    std::vector<float> line;
    line.reserve(span.SampleX.size());
    for (const int32_t h : span.SampleX) {
        const float x = SamplePosition(span, h);
        float V = 0;
        if (IsBetweenSupports(span)) {
            V = CheckedDeflectionAt(span, startSlopes[spanIndex], share, x);
        } else if (span.Type == SpanOverhangLeft) {
            V = FreeLeftAt(span, theta, x);
        } else {
            V = FreeRightAt(span, theta, x);
        }
        if (shear && !IsBetweenSupports(span)) {
            V = V + ShearDeflectionAt(span, x);
        }
        line.push_back(WithFreeEndShear(span, x, ScaledDeflection(V, run), run));
    }
    return line;
}

std::vector<std::vector<float>> BendingDeflectionLines(const TBeam& beam, TDeflectionLoads loads,
                                                       const TDeflectionRun& run,
                                                       const TArrangement* arrangement) {
    const std::size_t n = beam.Spans.size();
    std::vector<std::vector<float>> lines(n);
    if (n == 0 || beam.Nodes.size() != n + 1 ||
        !std::all_of(beam.Spans.begin(), beam.Spans.end(), HasSpanType)) {
        return lines;
    }
    // The design keeps the all-loaded lines in E I times the deflection: scaled here, they are
    // what the computation below gives.
    const TDeflectionStatics* kept = KeptDeflectionStatics(beam, loads, run.ChordShares);
    if (arrangement == nullptr && kept != nullptr && kept->Lines) {
        for (std::size_t i = 0; i < n && i < kept->Lines->size(); ++i) {
            const TSpan& span = beam.Spans[i];
            const std::vector<float>& line = (*kept->Lines)[i];
            for (std::size_t k = 0; k < line.size() && k < span.SampleX.size(); ++k) {
                lines[i].push_back(WithFreeEndShear(span, SamplePosition(span, span.SampleX[k]),
                                                    ScaledDeflection(line[k], run), run));
            }
        }
        return lines;
    }
    TBeam copy = beam;
    PrepareDeflectionLoads(copy, loads);
    if (arrangement != nullptr) {
        ApplyArrangement(copy, *arrangement);
    }
    RerunStaticsForDeflection(copy);
    const std::vector<float> slopes = SpanStartSlopes(copy);
    for (std::size_t i = 0; i < n; ++i) {
        lines[i] = BendingDeflectionLine(copy, slopes, i, run);
    }
    return lines;
}

} // namespace balka
