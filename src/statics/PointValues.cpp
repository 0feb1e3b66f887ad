// Read-out arithmetic in 32-bit floats. A free end carries no shear, whatever rounding left in
// the series, as the shear diagram and its envelope draw it.
#include "statics/PointValues.h"

#include "model/Numbers.h"
#include "statics/SlopeConversion.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace balka {
namespace {

bool HasStatics(const TSpan& span) {
    const std::size_t n = span.SampleX.size();
    return n > 0 && span.M.size() == n && span.QLeft.size() == n && span.QRight.size() == n;
}

// The span's shear series as drawn: zero at the beam's free ends.
struct SpanShear {
    const TSpan& Span;
    bool FreeLeft = false;
    bool FreeRight = false;
    float Left(std::size_t k) const {
        return (FreeLeft && k == 0) || (FreeRight && k + 1 == Span.QLeft.size()) ? 0.0f
                                                                                 : Span.QLeft[k];
    }
    float Right(std::size_t k) const {
        return (FreeLeft && k == 0) || (FreeRight && k + 1 == Span.QRight.size()) ? 0.0f
                                                                                  : Span.QRight[k];
    }
};

bool HasEnvelope(const TSpan& span) {
    const TSpanEnvelope& e = span.Envelope;
    const std::size_t n = span.SampleX.size();
    return e.MMax.size() == n && e.MMin.size() == n && e.QMax.size() == n && e.QMin.size() == n;
}

float Between(const std::vector<float>& values, std::size_t k, float t) {
    if (t == 0 || k + 1 >= values.size()) {
        return values[k];
    }
    return values[k] + (values[k + 1] - values[k]) * t;
}

std::optional<float> LineValue(const TBeamCalc* calc, std::size_t span, const TSpan& beamSpan,
                               std::size_t k, float t) {
    if (calc == nullptr || span >= calc->SpanCalcs.size()) {
        return std::nullopt;
    }
    const std::vector<float>& line = calc->SpanCalcs[span].DeflectionLine;
    if (line.size() != beamSpan.SampleX.size()) {
        return std::nullopt;
    }
    return Between(line, k, t);
}

// The envelopes at sample k, or t of the way to the next sample.
void ReadEnvelopes(TPointValues& values, const TBeamCalc* calc, std::size_t span,
                   const TSpan& beamSpan, std::size_t k, float t) {
    if (!HasEnvelope(beamSpan)) {
        return;
    }
    const TSpanEnvelope& e = beamSpan.Envelope;
    values.MRange = TValueRange{Between(e.MMax, k, t), Between(e.MMin, k, t)};
    values.QRange = TValueRange{Between(e.QMax, k, t), Between(e.QMin, k, t)};
    if (calc == nullptr || span >= calc->SpanCalcs.size()) {
        return;
    }
    const TSpanCalc& spanCalc = calc->SpanCalcs[span];
    const std::size_t n = beamSpan.SampleX.size();
    if (spanCalc.DeflectionLine.size() == n && spanCalc.DeflectionLineMin.size() == n) {
        values.DeflectionRange = TValueRange{Between(spanCalc.DeflectionLine, k, t),
                                             Between(spanCalc.DeflectionLineMin, k, t)};
    }
}

// Values within the comparison tolerance of zero read as zero, not as rounding noise.
std::string Shown(float value) {
    return FormatCompact(CompareWithTolerance(0, value) == 0 ? 0.0f : value);
}

} // namespace

std::optional<TPointValues> ValuesAt(const TBeam& beam, const TBeamCalc* calc, float h) {
    if (beam.Spans.empty() || !std::all_of(beam.Spans.begin(), beam.Spans.end(), HasStatics) ||
        !(h >= 0) || h > static_cast<float>(beam.TotalLength)) {
        return std::nullopt;
    }
    const std::size_t n = beam.Spans.size();
    std::size_t i = 0;
    int32_t start = 0;
    while (i + 1 < n && h > static_cast<float>(start + beam.Spans[i].Length)) {
        start += beam.Spans[i].Length;
        ++i;
    }
    const TSpan& span = beam.Spans[i];
    const SpanShear shear{span, i == 0 && beam.LeftSupport == SupportFree,
                          i + 1 == n && beam.RightSupport == SupportFree};
    const float local = std::min(h - static_cast<float>(start), static_cast<float>(span.Length));
    const std::vector<int32_t>& xs = span.SampleX;
    // The last sample at or before the point.
    const auto after = std::upper_bound(
        xs.begin(), xs.end(), local, [](float v, int32_t x) { return v < static_cast<float>(x); });
    const std::size_t k =
        after == xs.begin() ? 0 : static_cast<std::size_t>(after - xs.begin()) - 1;

    TPointValues values;
    values.X = h * 0.001f;
    if (local == static_cast<float>(xs[k]) || k + 1 == xs.size()) {
        // k is the last of the samples there: the right side of a couple standing there.
        const bool couple = k > 0 && xs[k - 1] == xs[k];
        values.M = couple ? span.M[k - 1] : span.M[k];
        values.MRight = span.M[k];
        values.QLeft = shear.Left(k);
        values.QRight = shear.Right(k);
        if (k + 1 == xs.size()) {
            // At a support between spans the shear right of it is the next span's, and so is
            // the moment beyond a couple standing at the next span's start.
            values.QRight = i + 1 < n ? beam.Spans[i + 1].QRight.front() : values.QLeft;
            if (i + 1 < n) {
                const TSpan& next = beam.Spans[i + 1];
                if (next.SampleX.size() > 1 && next.SampleX[0] == next.SampleX[1]) {
                    values.MRight = next.M[1];
                }
            }
        }
        values.Deflection = LineValue(calc, i, span, k, 0);
        ReadEnvelopes(values, calc, i, span, k, 0);
        if (values.QRange && k + 1 == xs.size() && i + 1 < n && HasEnvelope(beam.Spans[i + 1])) {
            // At a support between spans the shear envelope takes both sides, as Q does.
            const TSpanEnvelope& next = beam.Spans[i + 1].Envelope;
            values.QRange->Max = std::max(values.QRange->Max, next.QMax.front());
            values.QRange->Min = std::min(values.QRange->Min, next.QMin.front());
        }
        if (values.QRange &&
            ((shear.FreeLeft && k == 0) || (shear.FreeRight && k + 1 == xs.size()))) {
            values.QRange = TValueRange{};
        }
        return values;
    }
    const float cosine = SlopeCosine(beam.SlopeAngle);
    const int32_t width = xs[k + 1] - xs[k];
    const float t = (local - static_cast<float>(xs[k])) / static_cast<float>(width);
    const float d = HorizontalToSlopeMetres(width, cosine);
    const float qa = shear.Right(k);
    const float qb = shear.Left(k + 1);
    values.QLeft = qa + (qb - qa) * t;
    values.QRight = values.QLeft;
    values.M = span.M[k] + (span.M[k + 1] - span.M[k]) * t + (qa - qb) * d * t * (1 - t) / 2;
    values.MRight = values.M;
    values.Deflection = LineValue(calc, i, span, k, t);
    ReadEnvelopes(values, calc, i, span, k, t);
    return values;
}

std::vector<std::string> PointValueLines(const TPointValues& values) {
    std::vector<std::string> lines;
    // To the millimetre, as positions are entered, so "x = 12,345 м" names the very point read.
    lines.push_back("x = " + FormatMetres(values.X) + " м");
    const auto range = [&lines](const std::string& name, const TValueRange& r,
                                const std::string& unit) {
        lines.push_back(name + "max = " + Shown(r.Max) + " " + unit);
        lines.push_back(name + "min = " + Shown(r.Min) + " " + unit);
    };
    if (values.MRange) {
        range("M", *values.MRange, "кг*м");
    } else {
        const std::string left = Shown(values.M);
        const std::string right = Shown(values.MRight);
        lines.push_back("M = " + left + (right == left ? "" : " / " + right) + " кг*м");
    }
    if (values.QRange) {
        range("Q", *values.QRange, "кг");
    } else {
        const std::string left = Shown(values.QLeft);
        const std::string right = Shown(values.QRight);
        lines.push_back("Q = " + left + (right == left ? "" : " / " + right) + " кг");
    }
    if (values.DeflectionRange) {
        range("U", *values.DeflectionRange, "мм");
    } else if (values.Deflection) {
        lines.push_back("U = " + Shown(*values.Deflection) + " мм");
    }
    return lines;
}

} // namespace balka
