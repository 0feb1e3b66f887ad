// Assembly of the general solution. E I times the end rotations of a span between supports are
// those of the simple span under its loads (alpha at the left, beta at the right) plus
//   at the left:  -L MA / 3 - L MB / 6 + (DB - DA) / L - sum of phi (L - a) / L
//   at the right:  L MA / 6 + L MB / 3 + (DB - DA) / L + sum of phi a / L
// for the end moments MA, MB, the supports' displacements DA, DB and the kinks phi at a (metres
// along the slope). The simple span's rotations come from the deflection line's own formulas, so
// the lines drawn afterwards meet at the supports with the slopes solved here.
#include "statics/JointedSolution.h"

#include "statics/BandedSystem.h"
#include "statics/DeflectionLine.h"
#include "statics/ShearDeflection.h"
#include "statics/SlopeConversion.h"
#include "statics/SpanDeflection.h"
#include "statics/SpanExtremes.h"
#include "statics/SpanTerms.h"

#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

namespace balka {
namespace {

float Metres(int32_t mm) {
    return static_cast<float>(mm) * 0.001f;
}

// A value the solution either knows or solves for (Index into the unknowns).
struct Quantity {
    int Index = -1;
    float Value = 0;
};

Quantity Unknown(int& count) {
    return Quantity{count++, 0};
}

Quantity Known(float value) {
    return Quantity{-1, value};
}

// One equation of the system being written: a known quantity goes to the right-hand side.
struct Row {
    TBandedSystem& System;
    std::size_t Index;

    void Add(const Quantity& q, float coefficient) const {
        if (q.Index >= 0) {
            System.Add(Index, static_cast<std::size_t>(q.Index), coefficient);
        } else {
            System.AddRight(Index, -coefficient * q.Value);
        }
    }
    void AddConstant(float value) const { System.AddRight(Index, -value); }
};

struct SpanData {
    float L = 0;
    TSimpleReactions Simple;
    bool BetweenSupports = false;
    float Alpha = 0; // E I times the simple span's rotations, kg*m2
    float Beta = 0;
    // The span's shear flexibility E I / (k G A), m2, 0 for the classical beam.
    float Flexibility = 0;
    float Couples = 0; // the sum of the span's couples, kg*m
    std::vector<Quantity> Kinks;
};

struct Unknowns {
    std::vector<Quantity> M; // per node, kg*m
    std::vector<Quantity> D; // per node, kg*m3
    std::vector<SpanData> Spans;
    int Count = 0;
};

int32_t NodeCode(const TBeam& beam, std::size_t node) {
    if (node == 0) {
        return beam.LeftSupport;
    }
    return node == beam.Spans.size() ? beam.RightSupport : static_cast<int32_t>(SupportInner);
}

// E I of the beam, none when no section was given.
float Stiffness(const TBeam& beam) {
    const float EI = beam.BendingStiffness;
    return EI > 0 && std::isfinite(EI) ? EI : 0.0f;
}

bool IsSpring(const TSupportYield& yield, float EI) {
    return EI > 0 && yield.Stiffness && *yield.Stiffness > 0 && std::isfinite(*yield.Stiffness);
}

Quantity NodeMoment(const TBeam& beam, const TJointLayout& layout, std::size_t j, int& count) {
    const std::size_t n = beam.Spans.size();
    const int32_t code = NodeCode(beam, j);
    if (code == SupportHinge || code == SupportFree) {
        return Known(0);
    }
    // Beside an overhang the moment is the overhang's own.
    if (j > 0 && beam.Spans[j - 1].Type == SpanOverhangLeft) {
        return Known(beam.Nodes[j].MRight0);
    }
    if (j < n && beam.Spans[j].Type == SpanOverhangRight) {
        return Known(beam.Nodes[j].MLeft0);
    }
    if (layout.Released[j]) {
        return Known(0);
    }
    return Unknown(count);
}

Quantity NodeDisplacement(const TBeam& beam, const TJointLayout& layout, std::size_t j, float EI,
                          int& count) {
    const int32_t code = NodeCode(beam, j);
    if (code == SupportFixed || code == SupportFree) {
        return Known(0);
    }
    const TSupportYield& yield = layout.Yields[j];
    if (IsSpring(yield, EI)) {
        return Unknown(count);
    }
    return Known(-EI * 0.001f * SlopeCosine(beam.SlopeAngle) * yield.Settlement);
}

Unknowns NumberUnknowns(const TBeam& beam, const TJointLayout& layout) {
    const std::size_t n = beam.Spans.size();
    const float EI = Stiffness(beam);
    Unknowns u;
    u.Spans.resize(n);
    for (std::size_t j = 0; j <= n; ++j) {
        u.M.push_back(NodeMoment(beam, layout, j, u.Count));
        u.D.push_back(NodeDisplacement(beam, layout, j, EI, u.Count));
        if (j < n) {
            for (std::size_t h = 0; h < layout.Inner[j].size(); ++h) {
                u.Spans[j].Kinks.push_back(Unknown(u.Count));
            }
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        const TSpan& span = beam.Spans[i];
        SpanData& data = u.Spans[i];
        data.L = Metres(span.SlopeLength);
        data.Simple = SimpleReactionsOf(span);
        data.BetweenSupports = IsBetweenSupports(span);
        data.Flexibility = span.ShearFlexibility > 0 ? span.ShearFlexibility : 0.0f;
        data.Couples = SpanCoupleSum(span);
        if (data.BetweenSupports) {
            data.Alpha = LevelStartSlope(span, 0, 0, data.Simple.RA0);
            data.Beta = LevelEndSlope(span, data.Alpha, 0, 0, data.Simple.RA0);
        }
    }
    return u;
}

// A Timoshenko span's cross-sections turn from its bending line by s2 times the mean shear, the
// same at both ends: s2 (MB - MA - sum of the couples) / L. It is the cross-sections whose slope
// goes on unbroken over a support.
void AddSectionTurn(const Row& row, float sign, const Unknowns& u, std::size_t i) {
    const SpanData& s = u.Spans[i];
    if (s.Flexibility > 0) {
        row.Add(u.M[i + 1], sign * s.Flexibility / s.L);
        row.Add(u.M[i], sign * -s.Flexibility / s.L);
        if (s.Couples != 0) {
            row.AddConstant(sign * -s.Flexibility * s.Couples / s.L);
        }
    }
}

// sign times E I times the rotation at the left end of span i, into the row.
void AddStartRotation(const Row& row, float sign, const Unknowns& u, const TJointLayout& layout,
                      std::size_t i) {
    const SpanData& s = u.Spans[i];
    row.AddConstant(sign * s.Alpha);
    row.Add(u.M[i], sign * -s.L / 3);
    row.Add(u.M[i + 1], sign * -s.L / 6);
    row.Add(u.D[i + 1], sign / s.L);
    row.Add(u.D[i], sign * -1 / s.L);
    AddSectionTurn(row, sign, u, i);
    for (std::size_t h = 0; h < s.Kinks.size(); ++h) {
        const float a = Metres(layout.Inner[i][h].SlopeX);
        row.Add(s.Kinks[h], sign * -(s.L - a) / s.L);
    }
}

// The same at the right end.
void AddEndRotation(const Row& row, float sign, const Unknowns& u, const TJointLayout& layout,
                    std::size_t i) {
    const SpanData& s = u.Spans[i];
    row.AddConstant(sign * s.Beta);
    row.Add(u.M[i], sign * s.L / 6);
    row.Add(u.M[i + 1], sign * s.L / 3);
    row.Add(u.D[i + 1], sign / s.L);
    row.Add(u.D[i], sign * -1 / s.L);
    AddSectionTurn(row, sign, u, i);
    for (std::size_t h = 0; h < s.Kinks.size(); ++h) {
        const float a = Metres(layout.Inner[i][h].SlopeX);
        row.Add(s.Kinks[h], sign * a / s.L);
    }
}

// The slope over support j goes on unbroken: the right end's rotation of the span before it less
// the left end's of the span after it is 0 (a fixed end has only one of the two).
void PutSlopeEquation(const Row& row, const Unknowns& u, const TJointLayout& layout,
                      std::size_t j) {
    if (j > 0 && u.Spans[j - 1].BetweenSupports) {
        AddEndRotation(row, 1, u, layout, j - 1);
    }
    if (j < u.Spans.size() && u.Spans[j].BetweenSupports) {
        AddStartRotation(row, -1, u, layout, j);
    }
}

// The spring at node j: D + E I / (1000 k) R + E I cos delta / 1000 = 0, R the reaction across
// the axis from the end shears of the spans beside it (kg), k in kg/mm, delta in mm.
void PutSpringEquation(const Row& row, const TBeam& beam, const Unknowns& u,
                       const TJointLayout& layout, std::size_t j) {
    const float EI = Stiffness(beam);
    const TSupportYield& yield = layout.Yields[j];
    const float f = EI * 0.001f / *yield.Stiffness;
    row.Add(u.D[j], 1);
    if (j > 0) {
        const SpanData& s = u.Spans[j - 1];
        row.AddConstant(f * s.Simple.RB0);
        row.Add(u.M[j - 1], f / s.L);
        row.Add(u.M[j], -f / s.L);
    }
    if (j < u.Spans.size()) {
        const SpanData& s = u.Spans[j];
        row.AddConstant(f * s.Simple.RA0);
        row.Add(u.M[j + 1], f / s.L);
        row.Add(u.M[j], -f / s.L);
    }
    row.AddConstant(EI * 0.001f * SlopeCosine(beam.SlopeAngle) * yield.Settlement);
}

// The moment at a hinge inside span i is 0: the simple span's there plus the straight line of
// the end moments, at the hinge's place as the forces along the span reckon it.
void PutHingeEquation(const Row& row, const TBeam& beam, const Unknowns& u, const THinge& hinge,
                      std::size_t i) {
    const TSpan& span = beam.Spans[i];
    const SpanData& s = u.Spans[i];
    const float cosine = SlopeCosine(beam.SlopeAngle);
    const float x = HorizontalToSlopeMetres(hinge.X, cosine);
    row.AddConstant(SimpleSpanMoment(span, s.Simple.RA0, hinge.X, cosine));
    row.Add(u.M[i], 1 - x / s.L);
    row.Add(u.M[i + 1], x / s.L);
}

float ValueOf(const Quantity& q, const std::vector<float>& x) {
    return q.Index >= 0 ? x[static_cast<std::size_t>(q.Index)] : q.Value;
}

void WriteZeros(TBeam& beam) {
    for (TSpan& span : beam.Spans) {
        span.MA = 0;
        span.MB = 0;
        span.ShiftA = 0;
        span.ShiftB = 0;
        span.Kinks.clear();
    }
}

} // namespace

bool SolveJointedBeam(TBeam& beam, const TJointLayout& layout) {
    const std::size_t n = beam.Spans.size();
    if (n == 0 || beam.Nodes.size() != n + 1 || layout.Released.size() != n + 1 ||
        layout.Inner.size() != n || layout.Yields.size() != n + 1) {
        WriteZeros(beam);
        return false;
    }
    const Unknowns u = NumberUnknowns(beam, layout);
    TBandedSystem system(static_cast<std::size_t>(u.Count));
    const auto row = [&system](const Quantity& q) {
        return Row{system, static_cast<std::size_t>(q.Index)};
    };
    for (std::size_t j = 0; j <= n; ++j) {
        if (u.M[j].Index >= 0) {
            PutSlopeEquation(row(u.M[j]), u, layout, j);
        }
        if (u.D[j].Index >= 0) {
            PutSpringEquation(row(u.D[j]), beam, u, layout, j);
        }
        if (j < n) {
            for (std::size_t h = 0; h < layout.Inner[j].size(); ++h) {
                PutHingeEquation(row(u.Spans[j].Kinks[h]), beam, u, layout.Inner[j][h], j);
            }
        }
    }
    const std::optional<std::vector<float>> solution = system.Solve();
    if (!solution) {
        WriteZeros(beam);
        return false;
    }
    const std::vector<float>& x = *solution;
    for (std::size_t i = 0; i < n; ++i) {
        TSpan& span = beam.Spans[i];
        span.MA = ValueOf(u.M[i], x);
        span.MB = ValueOf(u.M[i + 1], x);
        span.ShiftA = ValueOf(u.D[i], x);
        span.ShiftB = ValueOf(u.D[i + 1], x);
        span.Kinks.clear();
        for (std::size_t h = 0; h < layout.Inner[i].size(); ++h) {
            span.Kinks.push_back({layout.Inner[i][h].SlopeX, ValueOf(u.Spans[i].Kinks[h], x)});
        }
    }
    return true;
}

} // namespace balka
