// Deflections over the arrangements in 32-bit floats. A load case is the permanent loads of
// every span or the temporary loads of one span alone; a span that carries none of a case's
// loads is bent by the case's end moments only, V = theta0 x + MA x^2 / 2 + (MB - MA) x^3 / (6L),
// and the cases on either side of it are summed by sign first (SumBySign), so a span costs its
// own loads and four such cubics a sample. The
// exact computation of a worst arrangement takes, for every span, the all-loaded load moments
// when its temporary loads are present and its permanent ones' otherwise: the node terms a
// statics run of that arrangement writes, so its end moments are those of such a run to the
// last bit. A beam with hinges or yielding supports solves every case and every worst
// arrangement by the general solution.
#include "statics/DeflectionArrangements.h"

#include "statics/BeamJoints.h"
#include "statics/CantileverDeflections.h"
#include "statics/DeflectionLine.h"
#include "statics/JointedCases.h"
#include "statics/Deflections.h"
#include "statics/LoadArrangements.h"
#include "statics/LoadParts.h"
#include "statics/SpanDeflection.h"
#include "statics/SpanTerms.h"
#include "statics/SupportMoments.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace balka {
namespace {

float Metres(int32_t mm) {
    return static_cast<float>(mm) * 0.001f;
}

// The permanent loads of every span (Span -1), or the temporary loads of span Span alone.
struct LoadCase {
    int Span = -1;
    TEndMoments Moments;
};

float StartSlopeOf(const TSpan& span) {
    TSpanCalc scratch;
    ComputeStartSlope(span, scratch);
    return scratch.StartSlope;
}

// Span i as the case sees it: the case's loads there, if it has any, with their simple
// reactions, and the case's end moments.
TSpan CaseSpan(const TBeam& beam, const TLoadParts& parts, const LoadCase& c, std::size_t i) {
    TSpan span;
    if (c.Span < 0) {
        span = parts.Permanent.Spans[i];
    } else if (static_cast<std::size_t>(c.Span) == i) {
        span = parts.Temporary.Spans[i];
    } else {
        const TSpan& bare = beam.Spans[i];
        span.Type = bare.Type;
        span.Length = bare.Length;
        span.SlopeLength = bare.SlopeLength;
        span.SampleX = bare.SampleX;
        span.ShearFlexibility = bare.ShearFlexibility;
    }
    span.MA = c.Moments.MA[i];
    span.MB = c.Moments.MB[i];
    return span;
}

bool CarriesLoadsOf(const LoadCase& c, std::size_t i) {
    return c.Span < 0 || static_cast<std::size_t>(c.Span) == i;
}

// A span between supports bent by its end moments alone: DeflectionAt with no loads and RA0 0.
struct MomentsOnly {
    float Theta = 0;
    float MA = 0;
    float Rise = 0; // (MB - MA) / (6L)

    MomentsOnly(float ma, float mb, float L)
        : Theta(-(L * L * (mb - ma) / 6 + L * L * ma / 2) / L), MA(ma), Rise((mb - ma) / (6 * L)) {}

    float At(float x) const { return Theta * x + MA * x * x / 2 + Rise * x * x * x; }
};

// The span's own loads of the case, or its end moments alone, at the positions xs.
struct CaseLine {
    const TSpan* Loaded = nullptr; // the case's span when it carries the case's loads
    float StartSlope = 0;
    MomentsOnly Moments{0, 0, 1};

    float At(float x) const {
        return Loaded != nullptr ? DeflectionAt(*Loaded, StartSlope, x) : Moments.At(x);
    }
};

struct Cases {
    TLoadParts Parts;
    LoadCase Permanent;
    std::vector<LoadCase> Temporary; // one per span carrying temporary loads, left to right
};

Cases SolveCases(const TBeam& beam) {
    Cases cases;
    cases.Parts = SplitLoads(beam);
    const TSupportSystem system = FactorSupportSystem(beam);
    cases.Permanent.Moments =
        SolveEndMoments(system, cases.Parts.Permanent.Left, cases.Parts.Permanent.Right);
    const std::size_t n = beam.Spans.size();
    for (std::size_t j = 0; j < n; ++j) {
        if (cases.Parts.Temporary.Spans[j].Loads.empty()) {
            continue;
        }
        std::vector<float> left(n, 0.0f);
        std::vector<float> right(n, 0.0f);
        left[j] = cases.Parts.Temporary.Left[j];
        right[j] = cases.Parts.Temporary.Right[j];
        cases.Temporary.push_back({static_cast<int>(j), SolveEndMoments(system, left, right)});
    }
    return cases;
}

// The positions of BendingDeflectionLine along the slope: the samples' share of the span.
std::vector<float> SamplePositions(const TSpan& span) {
    const float L = Metres(span.SlopeLength);
    std::vector<float> xs;
    for (const int32_t h : span.SampleX) {
        xs.push_back(std::min(L, L * static_cast<float>(h) / static_cast<float>(span.Length)));
    }
    return xs;
}

// The lines of a span that is not between supports, one per case (the permanent case first),
// through BendingDeflectionLine on the span and the one it hangs from; empty when the span has
// no line.
std::vector<std::vector<float>> FreeEndLines(const TBeam& beam, const Cases& cases, std::size_t i) {
    const std::size_t n = beam.Spans.size();
    TDeflectionRun numerators;
    numerators.Mode = TDeflectionMode::Selection;
    std::vector<std::vector<float>> lines;
    const auto add = [&](const LoadCase& c) {
        TBeam pair;
        std::vector<float> slopes;
        std::size_t index = 0;
        if (n == 1) {
            pair.Spans.push_back(CaseSpan(beam, cases.Parts, c, 0));
            slopes = {0};
        } else if (i == 0) {
            pair.Spans.push_back(CaseSpan(beam, cases.Parts, c, 0));
            pair.Spans.push_back(CaseSpan(beam, cases.Parts, c, 1));
            slopes = {0, StartSlopeOf(pair.Spans[1])};
        } else {
            pair.Spans.push_back(CaseSpan(beam, cases.Parts, c, i - 1));
            pair.Spans.push_back(CaseSpan(beam, cases.Parts, c, i));
            slopes = {StartSlopeOf(pair.Spans[0]), 0};
            index = 1;
        }
        lines.push_back(BendingDeflectionLine(pair, slopes, index, numerators));
    };
    add(cases.Permanent);
    for (const LoadCase& c : cases.Temporary) {
        add(c);
    }
    return lines;
}

struct SpanLines {
    std::vector<float> Lowest;
    std::vector<float> Highest;
    TArrangement Worst;
    std::optional<TArrangement> Opposite;
    std::vector<float> LowestDrop;
    std::vector<float> HighestDrop;
};

// The worst arrangement at the sample where Lowest or Highest is largest in magnitude, from the
// cases' values there; the first such sample wins a tie. Without a sample, the full one.
template <class CaseValue>
TArrangement WorstAt(const SpanLines& lines, const std::vector<std::size_t>& samples,
                     const std::vector<int>& caseSpans, const TArrangement& full,
                     CaseValue value) {
    float largest = -1;
    std::size_t at = 0;
    bool downward = true;
    for (const std::size_t k : samples) {
        const float down = std::fabs(lines.Lowest[k]);
        const float up = std::fabs(lines.Highest[k]);
        const float magnitude = std::max(down, up);
        if (magnitude > largest) {
            largest = magnitude;
            at = k;
            downward = down >= up;
        }
    }
    if (largest < 0) {
        return full;
    }
    TArrangement arrangement;
    arrangement.Loaded.assign(full.Loaded.size(), false);
    for (std::size_t c = 0; c < caseSpans.size(); ++c) {
        const float v = value(c, at);
        arrangement.Loaded[static_cast<std::size_t>(caseSpans[c])] = downward ? v < 0 : v > 0;
    }
    return arrangement;
}

std::vector<int> CaseSpans(const Cases& cases) {
    std::vector<int> spans;
    for (const LoadCase& c : cases.Temporary) {
        spans.push_back(c.Span);
    }
    return spans;
}

SpanLines BetweenSupportsLines(const TBeam& beam, const Cases& cases, std::size_t i) {
    const TSpan& span = beam.Spans[i];
    const float L = Metres(span.SlopeLength);
    const std::vector<float> xs = SamplePositions(span);
    const std::size_t count = xs.size();

    const TSpan permanent = CaseSpan(beam, cases.Parts, cases.Permanent, i);
    const float permanentSlope = StartSlopeOf(permanent);
    SpanLines lines;
    for (const float x : xs) {
        lines.Lowest.push_back(DeflectionAt(permanent, permanentSlope, x));
    }
    lines.Highest = lines.Lowest;

    // The span's own temporary loads, when it has any, and every other case's end moments; one
    // case at most carries loads here. The others are summed by side and sign (SumBySign).
    TSpan own;
    std::vector<CaseLine> caseLines;
    std::vector<TEndMomentPair> left;
    std::vector<TEndMomentPair> right;
    for (const LoadCase& c : cases.Temporary) {
        CaseLine line;
        if (CarriesLoadsOf(c, i)) {
            own = CaseSpan(beam, cases.Parts, c, i);
            line.Loaded = &own;
            line.StartSlope = StartSlopeOf(own);
            for (std::size_t k = 0; k < count; ++k) {
                const float v = line.At(xs[k]);
                lines.Lowest[k] += std::min(v, 0.0f);
                lines.Highest[k] += std::max(v, 0.0f);
            }
        } else {
            line.Moments = MomentsOnly(c.Moments.MA[i], c.Moments.MB[i], L);
            (static_cast<std::size_t>(c.Span) < i ? left : right)
                .push_back({c.Moments.MA[i], c.Moments.MB[i]});
        }
        caseLines.push_back(line);
    }
    for (const std::vector<TEndMomentPair>& side : {left, right}) {
        for (const TEndMomentPair& sum : SumBySign(side)) {
            const MomentsOnly bent(sum.MA, sum.MB, L);
            for (std::size_t k = 0; k < count; ++k) {
                const float v = bent.At(xs[k]);
                lines.Lowest[k] += std::min(v, 0.0f);
                lines.Highest[k] += std::max(v, 0.0f);
            }
        }
    }
    std::vector<std::size_t> samples(count);
    for (std::size_t k = 0; k < count; ++k) {
        samples[k] = k;
    }
    lines.Worst = WorstAt(lines, samples, CaseSpans(cases), FullArrangement(beam),
                          [&](std::size_t c, std::size_t k) { return caseLines[c].At(xs[k]); });
    return lines;
}

SpanLines FreeEndSpanLines(const TBeam& beam, const Cases& cases, std::size_t i) {
    const std::vector<std::vector<float>> lines = FreeEndLines(beam, cases, i);
    SpanLines result;
    result.Lowest = lines.front();
    result.Highest = lines.front();
    for (std::size_t c = 1; c < lines.size(); ++c) {
        for (std::size_t k = 0; k < lines[c].size() && k < result.Lowest.size(); ++k) {
            result.Lowest[k] += std::min(lines[c][k], 0.0f);
            result.Highest[k] += std::max(lines[c][k], 0.0f);
        }
    }
    const std::size_t n = beam.Spans.size();
    const TArrangement full = FullArrangement(beam);
    result.Worst = full;
    if (result.Lowest.empty()) {
        return result;
    }
    const auto caseValue = [&lines](std::size_t c, std::size_t k) {
        return lines[c + 1].size() > k ? lines[c + 1][k] : 0.0f;
    };
    // The span's own shear deflection comes from its own loads alone: the permanent ones always,
    // its temporary ones along the edge that takes them.
    const std::vector<float> xs = SamplePositions(beam.Spans[i]);
    const TSpan permanent = CaseSpan(beam, cases.Parts, cases.Permanent, i);
    for (const float x : xs) {
        result.LowestDrop.push_back(FreeEndMomentDrop(permanent, x));
    }
    result.HighestDrop = result.LowestDrop;
    for (std::size_t c = 0; c < cases.Temporary.size(); ++c) {
        if (!CarriesLoadsOf(cases.Temporary[c], i)) {
            continue;
        }
        const TSpan own = CaseSpan(beam, cases.Parts, cases.Temporary[c], i);
        for (std::size_t k = 0; k < xs.size(); ++k) {
            const float drop = FreeEndMomentDrop(own, xs[k]);
            const float v = caseValue(c, k);
            result.LowestDrop[k] += v < 0 ? drop : 0.0f;
            result.HighestDrop[k] += v > 0 ? drop : 0.0f;
        }
    }
    if (n == 1) {
        return result;
    }
    // The check takes the free end: the first sample of a left overhang, the last of a right.
    const std::size_t tip = i == 0 ? 0 : result.Lowest.size() - 1;
    result.Worst = WorstAt(result, {tip}, CaseSpans(cases), full, caseValue);
    // The other way at the free end: its own shear deflection may make it the larger.
    TArrangement opposite;
    opposite.Loaded.assign(full.Loaded.size(), false);
    const bool downward = std::fabs(result.Lowest[tip]) >= std::fabs(result.Highest[tip]);
    for (std::size_t c = 0; c < cases.Temporary.size(); ++c) {
        const float v = caseValue(c, tip);
        opposite.Loaded[static_cast<std::size_t>(cases.Temporary[c].Span)] =
            downward ? v > 0 : v < 0;
    }
    result.Opposite = std::move(opposite);
    return result;
}

// Span i under the arrangement: its temporary loads at 0 when they are absent, the given end
// moments, and the simple reactions of what is left.
TSpan ArrangedSpan(const TBeam& beam, std::size_t i, const TArrangement& arrangement,
                   const TEndMoments& moments) {
    TSpan span = beam.Spans[i];
    if (!arrangement.Loaded[i]) {
        for (TLoad& load : span.Loads) {
            if (!load.Permanent) {
                load.NormalValue = 0;
                load.NormalEndValue = 0;
            }
        }
    }
    span.MA = moments.MA[i];
    span.MB = moments.MB[i];
    ComputeSpanSimpleReactions(span);
    return span;
}

// A beam with hinges or yielding supports: every case solved by the general solution and its
// whole line taken, shifts and kinks included, less the run's share of the supports' line. The
// samples that name the worst arrangement are those of the beam without joints.
TDeflectionArrangements JointedDeflectionArrangements(const TBeam& beam,
                                                      const std::vector<float>& chordShares) {
    TDeflectionArrangements result;
    const std::size_t n = beam.Spans.size();
    const TLoadParts parts = SplitLoads(beam);
    TDeflectionRun numerators;
    numerators.Mode = TDeflectionMode::Selection;
    numerators.ChordShares = chordShares;
    const auto caseLines = [&](const TBeam& solved) {
        const std::vector<float> slopes = SpanStartSlopes(solved);
        std::vector<std::vector<float>> lines;
        for (std::size_t i = 0; i < n; ++i) {
            lines.push_back(BendingDeflectionLine(solved, slopes, i, numerators));
        }
        return lines;
    };
    const std::vector<std::vector<float>> permanent = caseLines(JointedCaseBeam(beam, parts, -1));
    std::vector<int> caseSpans;
    std::vector<std::vector<std::vector<float>>> temporary;
    for (std::size_t j = 0; j < n; ++j) {
        if (!parts.Temporary.Spans[j].Loads.empty()) {
            caseSpans.push_back(static_cast<int>(j));
            temporary.push_back(caseLines(JointedCaseBeam(beam, parts, static_cast<int>(j))));
        }
    }
    const TArrangement full = FullArrangement(beam);
    for (std::size_t i = 0; i < n; ++i) {
        SpanLines lines;
        lines.Lowest = permanent[i];
        lines.Highest = permanent[i];
        for (const std::vector<std::vector<float>>& c : temporary) {
            for (std::size_t k = 0; k < c[i].size() && k < lines.Lowest.size(); ++k) {
                lines.Lowest[k] += std::min(c[i][k], 0.0f);
                lines.Highest[k] += std::max(c[i][k], 0.0f);
            }
        }
        std::vector<std::size_t> samples;
        if (IsBetweenSupports(beam.Spans[i])) {
            for (std::size_t k = 0; k < lines.Lowest.size(); ++k) {
                samples.push_back(k);
            }
        } else if (!lines.Lowest.empty()) {
            samples.push_back(i == 0 ? 0 : lines.Lowest.size() - 1);
        }
        lines.Worst = n == 1 ? full
                             : WorstAt(lines, samples, caseSpans, full,
                                       [&](std::size_t c, std::size_t k) {
                                           return k < temporary[c][i].size() ? temporary[c][i][k]
                                                                             : 0.0f;
                                       });
        result.Lowest.push_back(std::move(lines.Lowest));
        result.Highest.push_back(std::move(lines.Highest));
        result.Worst.push_back(std::move(lines.Worst));
    }
    result.PermanentLeft = parts.Permanent.Left;
    result.PermanentRight = parts.Permanent.Right;
    return result;
}

// Every span's deflection under its worst arrangement for a beam with hinges or yielding
// supports: each arrangement solved once by the general solution, the full one being the beam.
void JointedArrangedSpanDeflections(const TBeam& beam, const TDeflectionArrangements& arrangements,
                                    TBeamCalc& calc, const TDeflectionRun& run) {
    const std::size_t n = beam.Spans.size();
    const TArrangement full = FullArrangement(beam);
    std::vector<std::pair<TArrangement, TBeam>> solved;
    const auto arranged = [&](const TArrangement& arrangement) -> const TBeam& {
        if (arrangement == full) {
            return beam;
        }
        for (const auto& [known, copy] : solved) {
            if (known == arrangement) {
                return copy;
            }
        }
        solved.emplace_back(arrangement, JointedArrangedBeam(beam, arrangement));
        return solved.back().second;
    };
    for (std::size_t i = 0; i < n; ++i) {
        TSpanCalc& spanCalc = calc.SpanCalcs[i];
        const TBeam& copy = arranged(arrangements.Worst[i]);
        if (IsBetweenSupports(beam.Spans[i])) {
            const TSpan& span = copy.Spans[i];
            SpanDeflection(span, static_cast<int>(i), spanCalc, run);
            if (span.ShearFlexibility > 0) {
                spanCalc.ShearShare =
                    SpanShearShare(span, spanCalc.StartSlope, spanCalc.MaxDeflectionX);
            }
            continue;
        }
        const bool leftOverhang =
            i == 0 && beam.LeftSupport == SupportFree && IsBetweenSupports(beam.Spans[1]);
        const bool rightOverhang =
            i + 1 == n && beam.RightSupport == SupportFree && IsBetweenSupports(beam.Spans[n - 2]);
        if (!leftOverhang && !rightOverhang) {
            continue;
        }
        TBeamCalc scratch;
        scratch.SpanCalcs.assign(n, TSpanCalc{});
        const std::size_t held = leftOverhang ? 1 : n - 2;
        ComputeStartSlope(copy.Spans[held], scratch.SpanCalcs[held]);
        if (leftOverhang) {
            LeftCantileverDeflection(copy, scratch, run);
        } else {
            RightCantileverDeflection(copy, scratch, run);
        }
        DeflectionMaximum(spanCalc, run) = DeflectionMaximum(scratch.SpanCalcs[i], run);
        spanCalc.MaxDeflectionX = scratch.SpanCalcs[i].MaxDeflectionX;
        spanCalc.BendsUpward = scratch.SpanCalcs[i].BendsUpward;
        spanCalc.ShearMoment = scratch.SpanCalcs[i].ShearMoment;
        if (copy.Spans[i].ShearFlexibility > 0) {
            RecordOverhangShearShare(copy, scratch, i);
            spanCalc.ShearShare = scratch.SpanCalcs[i].ShearShare;
        }
    }
}

} // namespace

TDeflectionArrangements ComputeDeflectionArrangements(const TBeam& beam,
                                                      const std::vector<float>& chordShares) {
    TDeflectionArrangements result;
    const std::size_t n = beam.Spans.size();
    if (n == 0 || beam.Nodes.size() != n + 1 ||
        !std::all_of(beam.Spans.begin(), beam.Spans.end(), HasSpanType)) {
        return result;
    }
    if (HasJointsOrYields(beam)) {
        return JointedDeflectionArrangements(beam, chordShares);
    }
    const Cases cases = SolveCases(beam);
    for (std::size_t i = 0; i < n; ++i) {
        const TSpan& span = beam.Spans[i];
        SpanLines lines;
        if (span.Length <= 0) {
            lines.Worst = FullArrangement(beam);
        } else if (IsBetweenSupports(span)) {
            lines = BetweenSupportsLines(beam, cases, i);
        } else {
            lines = FreeEndSpanLines(beam, cases, i);
        }
        if (n == 1) {
            lines.Worst = FullArrangement(beam);
        }
        result.Lowest.push_back(std::move(lines.Lowest));
        result.Highest.push_back(std::move(lines.Highest));
        result.Worst.push_back(std::move(lines.Worst));
        result.Opposite.push_back(std::move(lines.Opposite));
        result.LowestDrop.push_back(std::move(lines.LowestDrop));
        result.HighestDrop.push_back(std::move(lines.HighestDrop));
    }
    result.PermanentLeft = cases.Parts.Permanent.Left;
    result.PermanentRight = cases.Parts.Permanent.Right;
    return result;
}

void ArrangedSpanDeflections(const TBeam& beam, const TDeflectionArrangements& arrangements,
                             TBeamCalc& calc, const TDeflectionRun& run) {
    const std::size_t n = beam.Spans.size();
    if (n == 0 || beam.Nodes.size() != n + 1 || calc.SpanCalcs.size() != n ||
        arrangements.Worst.size() != n) {
        return;
    }
    for (std::size_t i = 0; i < n; ++i) {
        calc.SpanCalcs[i].DeflectionArrangement = arrangements.Worst[i];
    }
    if (n == 1 && !IsBetweenSupports(beam.Spans[0])) {
        SingleCantileverDeflection(beam, calc, run);
        return;
    }
    BuildBreakPoints(beam, calc);
    if (HasJointsOrYields(beam)) {
        JointedArrangedSpanDeflections(beam, arrangements, calc, run);
        return;
    }
    const TArrangement full = FullArrangement(beam);
    const TSupportSystem system = FactorSupportSystem(beam);
    // The spans as the arrangement loads them; the all-loaded beam itself for the full one.
    const auto arranged = [&](const TArrangement& arrangement, std::vector<std::size_t> spans) {
        std::vector<TSpan> result;
        if (arrangement == full) {
            for (const std::size_t i : spans) {
                result.push_back(beam.Spans[i]);
            }
            return result;
        }
        std::vector<float> left(n);
        std::vector<float> right(n);
        for (std::size_t k = 0; k < n; ++k) {
            const bool loaded = arrangement.Loaded[k];
            left[k] = loaded ? beam.Nodes[k].MLeft0 : arrangements.PermanentLeft[k];
            right[k] = loaded ? beam.Nodes[k + 1].MRight0 : arrangements.PermanentRight[k];
        }
        const TEndMoments moments = SolveEndMoments(system, left, right);
        for (const std::size_t i : spans) {
            result.push_back(ArrangedSpan(beam, i, arrangement, moments));
        }
        return result;
    };
    for (std::size_t i = 0; i < n; ++i) {
        TSpanCalc& spanCalc = calc.SpanCalcs[i];
        const TArrangement& arrangement = arrangements.Worst[i];
        if (IsBetweenSupports(beam.Spans[i])) {
            const std::vector<TSpan> spans = arranged(arrangement, {i});
            SpanDeflection(spans[0], static_cast<int>(i), spanCalc, run);
            if (spans[0].ShearFlexibility > 0) {
                spanCalc.ShearShare =
                    SpanShearShare(spans[0], spanCalc.StartSlope, spanCalc.MaxDeflectionX);
            }
            continue;
        }
        const bool leftOverhang =
            i == 0 && beam.LeftSupport == SupportFree && IsBetweenSupports(beam.Spans[1]);
        const bool rightOverhang =
            i + 1 == n && beam.RightSupport == SupportFree && IsBetweenSupports(beam.Spans[n - 2]);
        if (!leftOverhang && !rightOverhang) {
            continue;
        }
        // The overhang and the span it hangs from, as a beam of their own, under an arrangement.
        const auto tipCalc = [&](const TArrangement& chosen) {
            TBeam pair;
            pair.Spans = arranged(chosen, leftOverhang ? std::vector<std::size_t>{0, 1}
                                                       : std::vector<std::size_t>{n - 2, n - 1});
            TBeamCalc pairCalc;
            pairCalc.SpanCalcs.assign(2, TSpanCalc{});
            const std::size_t held = leftOverhang ? 1 : 0;
            pairCalc.SpanCalcs[held].StartSlope = StartSlopeOf(pair.Spans[held]);
            if (leftOverhang) {
                LeftCantileverDeflection(pair, pairCalc, run);
            } else {
                RightCantileverDeflection(pair, pairCalc, run);
            }
            RecordShearShares(pair, pairCalc);
            return pairCalc.SpanCalcs[1 - held];
        };
        TSpanCalc tip = tipCalc(arrangement);
        DeflectionMaximum(spanCalc, run) = DeflectionMaximum(tip, run);
        spanCalc.MaxDeflectionX = tip.MaxDeflectionX;
        spanCalc.BendsUpward = tip.BendsUpward;
        spanCalc.ShearMoment = tip.ShearMoment;
        spanCalc.ShearShare = tip.ShearShare;
        spanCalc.OppositeDeflection.reset();
        // The exact deflection's envelope holds the shear deflection already: no other side.
        const bool exact = beam.Spans[i].ShearFlexibility > 0;
        if (!exact && i < arrangements.Opposite.size() && arrangements.Opposite[i]) {
            tip = tipCalc(*arrangements.Opposite[i]);
            TFreeEndCase opposite;
            opposite.Arrangement = *arrangements.Opposite[i];
            opposite.BendingDeflection = tip.BendingDeflection;
            opposite.DeflectionNumerator = tip.DeflectionNumerator;
            opposite.MaxDeflectionX = tip.MaxDeflectionX;
            opposite.BendsUpward = tip.BendsUpward;
            opposite.ShearMoment = tip.ShearMoment;
            spanCalc.OppositeDeflection = std::move(opposite);
        }
    }
}

} // namespace balka
