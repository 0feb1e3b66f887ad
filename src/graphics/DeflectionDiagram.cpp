// The deflected shape is drawn as a 2-pixel curve through the samples of every span (and through
// the point where the check found the span's largest deflection), not hatched like the force
// diagrams: it is a shape to look at, not an area. With the arrangements of temporary loads both
// edges of the envelope are drawn. The written value of a span is the check's U where the check
// found it, so it reads the same as the span's result line.
#include "graphics/DeflectionDiagram.h"

#include "graphics/DrawnSpans.h"
#include "model/Numbers.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace balka {
namespace {

const std::string DeflectionCaption = "Прогибы, мм";

// Dashes of the limit line, in pixels.
constexpr int32_t DashLength = 6;
constexpr int32_t DashGap = 4;

bool Shown(float value) {
    return CompareWithTolerance(0, value) != 0;
}

struct CurvePoint {
    float H = 0;     // mm from the span's left end, horizontal
    float Value = 0; // mm, downward positive
};

bool HasUpperEdge(const TSpanCalc& spanCalc) {
    return !spanCalc.DeflectionLineMin.empty() &&
           spanCalc.DeflectionLineMin.size() == spanCalc.DeflectionLine.size();
}

// The check's point of the span: where its largest deflection lies and the value with the sign
// of the shape there (of the envelope's edge that lies farther from the axis); none when the
// check found no deflection.
std::optional<CurvePoint> CheckPoint(const TSpan& span, const TSpanCalc& spanCalc) {
    const std::vector<float>& line = spanCalc.DeflectionLine;
    if (!Shown(spanCalc.Deflection) || span.SlopeLength <= 0) {
        return std::nullopt;
    }
    const float h = std::clamp(spanCalc.MaxDeflectionX * 1000.0f * static_cast<float>(span.Length) /
                                   static_cast<float>(span.SlopeLength),
                               0.0f, static_cast<float>(span.Length));
    // The nearest sample tells the side the span bends to there.
    std::size_t nearest = 0;
    for (std::size_t k = 1; k < span.SampleX.size(); ++k) {
        if (std::fabs(static_cast<float>(span.SampleX[k]) - h) <
            std::fabs(static_cast<float>(span.SampleX[nearest]) - h)) {
            nearest = k;
        }
    }
    float there = line[nearest];
    if (HasUpperEdge(spanCalc) &&
        std::fabs(spanCalc.DeflectionLineMin[nearest]) > std::fabs(there)) {
        there = spanCalc.DeflectionLineMin[nearest];
    }
    const float sign = there < 0 ? -1.0f : 1.0f;
    return CurvePoint{h, sign * std::fabs(spanCalc.Deflection)};
}

// The curve of one line of the span: its samples, with the check's point put in its place.
std::vector<CurvePoint> SpanCurve(const TSpan& span, const std::vector<float>& line,
                                  const std::optional<CurvePoint>& check) {
    std::vector<CurvePoint> curve;
    bool placed = !check.has_value();
    for (std::size_t k = 0; k < span.SampleX.size(); ++k) {
        const float h = static_cast<float>(span.SampleX[k]);
        if (!placed && check->H < h) {
            curve.push_back(*check);
            placed = true;
        }
        curve.push_back({h, line[k]});
    }
    return curve;
}

// The point whose value is written: the largest magnitude, the check's point winning a tie.
CurvePoint Peak(const std::vector<CurvePoint>& curve, const std::optional<CurvePoint>& check) {
    CurvePoint peak = check.value_or(CurvePoint{});
    for (const CurvePoint& point : curve) {
        if (std::fabs(point.Value) > std::fabs(peak.Value)) {
            peak = point;
        }
    }
    return peak;
}

template <class ToX, class ToY>
void DrawCurve(Canvas& target, const std::vector<CurvePoint>& curve, const ToX& x, const ToY& y,
               Rgb color) {
    for (std::size_t k = 0; k + 1 < curve.size(); ++k) {
        target.Line({x(curve[k].H), y(curve[k].Value)}, {x(curve[k + 1].H), y(curve[k + 1].Value)},
                    color, 2);
    }
}

void DashedLine(Canvas& target, int32_t from, int32_t to, int32_t y, Rgb color) {
    for (int32_t x = from; x < to; x += DashLength + DashGap) {
        target.Line({x, y}, {std::min(x + DashLength, to), y}, color, 1);
    }
}

} // namespace

bool HasDeflectionLine(const TBeam& beam, const TBeamCalc& calc) {
    if (beam.Spans.empty() || calc.SpanCalcs.size() != beam.Spans.size()) {
        return false;
    }
    for (std::size_t i = 0; i < beam.Spans.size(); ++i) {
        const std::vector<float>& line = calc.SpanCalcs[i].DeflectionLine;
        if (line.empty() || line.size() != beam.Spans[i].SampleX.size()) {
            return false;
        }
    }
    return true;
}

void DrawDeflectionDiagram(const TBeam& beam, const TBeamCalc& calc, const DrawingStyle& style,
                           Canvas& target, const DiagramBand& band) {
    const int32_t x0 = style.LeftMargin + 1;
    target.Text({x0, band.CaptionY}, DeflectionCaption, style.DeflectionColor, style.BackColor);
    const float totalLength = static_cast<float>(beam.TotalLength);
    const int32_t xEnd = PixelFloor(static_cast<float>(x0 + 1) + totalLength / style.Scale);
    target.Line({x0, band.ZeroY}, {xEnd, band.ZeroY}, style.DeflectionColor, 3);
    if (!HasDeflectionLine(beam, calc) || band.Reach <= 0) {
        return;
    }
    const std::size_t spans = DrawnSpans(beam).size();
    float maxAbs = 0;
    for (std::size_t i = 0; i < spans; ++i) {
        const TSpanCalc& spanCalc = calc.SpanCalcs[i];
        RaiseMaximum(maxAbs, std::fabs(spanCalc.Deflection));
        RaiseMaximum(maxAbs, std::fabs(spanCalc.DeflectionLimit));
        for (const float value : spanCalc.DeflectionLine) {
            RaiseMaximum(maxAbs, std::fabs(value));
        }
        for (const float value : spanCalc.DeflectionLineMin) {
            RaiseMaximum(maxAbs, std::fabs(value));
        }
    }
    if (!Shown(maxAbs) || !std::isfinite(maxAbs)) {
        return;
    }
    const float perPixel = maxAbs / static_cast<float>(band.Reach);
    const auto y = [&](float value) {
        return PixelFloor(static_cast<float>(band.ZeroY) + value / perPixel);
    };
    int32_t c = 0;
    for (std::size_t i = 0; i < spans; ++i) {
        const TSpan& span = beam.Spans[i];
        const TSpanCalc& spanCalc = calc.SpanCalcs[i];
        const auto x = [&](float h) { return BeamPixelX(style, static_cast<float>(c) + h); };
        const std::optional<CurvePoint> check = CheckPoint(span, spanCalc);
        // The check's point lies on the lower edge when it sags, on the upper one when it lifts.
        const bool lifts = HasUpperEdge(spanCalc) && check && check->Value < 0;
        std::vector<CurvePoint> curve =
            SpanCurve(span, spanCalc.DeflectionLine, lifts ? std::nullopt : check);
        DrawCurve(target, curve, x, y, style.DeflectionColor);
        if (HasUpperEdge(spanCalc)) {
            const std::vector<CurvePoint> upper =
                SpanCurve(span, spanCalc.DeflectionLineMin, lifts ? check : std::nullopt);
            DrawCurve(target, upper, x, y, style.DeflectionColor);
            curve.insert(curve.end(), upper.begin(), upper.end());
        }
        const CurvePoint peak = Peak(curve, check);
        const float side = peak.Value < 0 ? -1.0f : 1.0f;
        DashedLine(target, x(0), x(static_cast<float>(span.Length)),
                   y(side * spanCalc.DeflectionLimit), style.DeflectionColor);
        if (Shown(peak.Value)) {
            const std::string text = FormatCompact(peak.Value);
            const int32_t w = target.MeasureText(text).Width;
            const PixelPoint at{x(peak.H), y(peak.Value)};
            const int32_t textX =
                at.X + 2 + w < target.Width() ? at.X + 2 : std::max(0, at.X - 2 - w);
            target.Text({textX, peak.Value < 0 ? at.Y - 13 : at.Y + 2}, text, BlackColor,
                        style.BackColor);
        }
        c += span.Length;
    }
}

} // namespace balka
