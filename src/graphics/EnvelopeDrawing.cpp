// Envelope diagrams. Each span is drawn from its own samples: ordinates first, then the outline
// of the largest values and that of the smallest, so the two outlines stay visible over the
// hatching. Moments: the support values (the smallest over the arrangements where they hang
// above the line) and each span's largest and smallest are written. Shear: both values at each
// end of a span. A free end carries no shear.
#include "graphics/EnvelopeDrawing.h"

#include "graphics/DiagramDrawing.h"
#include "graphics/DiagramParts.h"
#include "graphics/DrawnSpans.h"
#include "model/Numbers.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

namespace balka {
namespace {

const std::string MomentCaption = "Эпюра М, кг*м. (огибающая)"; // Cyrillic М
const std::string ShearCaption = "Эпюра Q, кг. (огибающая)";    // Latin Q

// True only with at least two samples and all four envelope arrays holding one value per sample;
// every function here skips spans that fail it, so DrawBand and the index searches below always
// get equal, non-empty vectors.
bool HasEnvelope(const TSpan& span) {
    const std::size_t n = span.SampleX.size();
    const TSpanEnvelope& e = span.Envelope;
    return n > 1 && e.MMax.size() == n && e.MMin.size() == n && e.QMax.size() == n &&
           e.QMin.size() == n;
}

// Ordinates from the smaller to the larger value through the zero line, then both outlines.
void DrawBand(Pen& pen, const std::vector<int32_t>& xs, const std::vector<int32_t>& yMax,
              const std::vector<int32_t>& yMin, int32_t y0) {
    // Each stroke runs between the smallest and largest of the two values and the zero row, so the
    // hatching reaches the zero line even when both values share a sign: yMax 40, yMin 60, y0 100
    // gives a stroke from row 40 to row 100.
    for (std::size_t k = 0; k < xs.size(); ++k) {
        pen.MoveTo({xs[k], std::min({yMax[k], yMin[k], y0})});
        pen.LineTo({xs[k], std::max({yMax[k], yMin[k], y0})});
    }
    // The outlines are drawn after every ordinate so they lie on top; xs[0] is always there
    // because HasEnvelope demands two samples.
    for (const std::vector<int32_t>* outline : {&yMax, &yMin}) {
        pen.MoveTo({xs[0], (*outline)[0]});
        for (std::size_t k = 1; k < xs.size(); ++k) {
            pen.LineTo({xs[k], (*outline)[k]});
        }
    }
}

// On ties max_element returns the first such index, so the first of equal peaks is the one
// labelled.
std::size_t IndexOfLargest(const std::vector<float>& values) {
    return static_cast<std::size_t>(std::max_element(values.begin(), values.end()) -
                                    values.begin());
}

std::size_t IndexOfSmallest(const std::vector<float>& values) {
    return static_cast<std::size_t>(std::min_element(values.begin(), values.end()) -
                                    values.begin());
}

} // namespace

// Scaled by the envelope's stored extremes rather than by the sampled arrays; returns 0 when no
// drawn span has a complete envelope.
float EnvelopeMaxAbsM(const TBeam& beam) {
    float largest = 0;
    for (const TSpan& span : DrawnSpans(beam)) {
        if (HasEnvelope(span)) {
            largest = std::max({largest, std::fabs(span.Envelope.ExtremeMax),
                                std::fabs(span.Envelope.ExtremeMin)});
        }
    }
    return largest;
}

// Scans every shear sample, including end values that DrawShearEnvelope replaces with zero at a
// free end, so such a value can still set the scale.
float EnvelopeMaxAbsQ(const TBeam& beam) {
    float largest = 0;
    for (const TSpan& span : DrawnSpans(beam)) {
        if (HasEnvelope(span)) {
            for (std::size_t k = 0; k < span.SampleX.size(); ++k) {
                largest = std::max(
                    {largest, std::fabs(span.Envelope.QMax[k]), std::fabs(span.Envelope.QMin[k])});
            }
        }
    }
    return largest;
}

void DrawMomentEnvelope(const TBeam& beam, const DrawingStyle& style, Canvas& target,
                        int32_t bandsHeight) {
    // A bandsHeight of 0 or less lays the bands out over the full target height.
    const DiagramBand band = MomentBand(style, bandsHeight > 0 ? bandsHeight : target.Height());
    const float totalLength = static_cast<float>(beam.TotalLength);
    const float maxAbs = EnvelopeMaxAbsM(beam);
    // Nothing else is drawn when DrawFrame returns false.
    if (!DrawFrame(style, target, band, MomentCaption, style.MomentColor, maxAbs, totalLength)) {
        return;
    }
    // maxAbs is spread over band.Reach pixels, so the largest value reaches the band's edge: 1200
    // kg*m over a Reach of 60 gives 20 kg*m per pixel; the third field is 1 here and -1 on the
    // shear axis.
    const ValueAxis axis{band.ZeroY, maxAbs / static_cast<float>(band.Reach), 1};
    const auto write = [&](int32_t x, float value) {
        if (Shown(value)) {
            const int32_t y = axis.At(value);
            // Negative values are labelled 13 pixels above their point, the others 2 below, each 2
            // pixels right of the ordinate.
            WriteValue(target, style, {x + 2, value < 0 ? y - 13 : y + 2}, value);
        }
    };
    // The value written at a support: the hogging extreme where there is one.
    const auto supportValue = [](float largest, float smallest) {
        // Largest 120 with smallest 0 writes 120; largest 0 with smallest -350 writes -350.
        return Shown(smallest) && smallest < 0 ? smallest : largest;
    };
    Pen pen(target, style.MomentColor);
    // Running left end of the current span in millimetres; spans without an envelope still advance
    // it so later spans stay in place.
    int32_t c = 0;
    for (const TSpan& span : DrawnSpans(beam)) {
        if (!HasEnvelope(span)) {
            c += span.Length;
            continue;
        }
        const TSpanEnvelope& e = span.Envelope;
        std::vector<int32_t> xs;
        std::vector<int32_t> yMax;
        std::vector<int32_t> yMin;
        for (std::size_t k = 0; k < span.SampleX.size(); ++k) {
            xs.push_back(BeamPixelX(style, static_cast<float>(c + span.SampleX[k])));
            yMax.push_back(axis.At(e.MMax[k]));
            yMin.push_back(axis.At(e.MMin[k]));
        }
        DrawBand(pen, xs, yMax, yMin, band.ZeroY);
        // Only each span's left end is written here: an inner support is labelled as the next
        // span's left end, and the beam's right end after the loop.
        write(xs.front(), supportValue(e.MMax.front(), e.MMin.front()));
        const std::size_t top = IndexOfLargest(e.MMax);
        // Only an interior, positive maximum is written; one at the first or last sample would sit
        // on a support value already written.
        if (top > 0 && top + 1 < xs.size() && e.MMax[top] > 0) {
            write(xs[top], e.MMax[top]);
        }
        const std::size_t bottom = IndexOfSmallest(e.MMin);
        if (bottom > 0 && bottom + 1 < xs.size() && e.MMin[bottom] < 0) {
            write(xs[bottom], e.MMin[bottom]);
        }
        c += span.Length;
    }
    // The last drawn span's right-end values give the moment written at the beam's right end.
    const auto spans = DrawnSpans(beam);
    if (!spans.empty() && HasEnvelope(spans.back())) {
        const TSpanEnvelope& e = spans.back().Envelope;
        WriteRightEndMoment(target, style, axis, totalLength,
                            supportValue(e.MMax.back(), e.MMin.back()));
    }
}

void DrawShearEnvelope(const TBeam& beam, const DrawingStyle& style, Canvas& target,
                       int32_t bandsHeight) {
    const DiagramBand band = ShearBand(style, bandsHeight > 0 ? bandsHeight : target.Height());
    const float totalLength = static_cast<float>(beam.TotalLength);
    const float maxAbs = EnvelopeMaxAbsQ(beam);
    if (!DrawFrame(style, target, band, ShearCaption, style.ShearColor, maxAbs, totalLength)) {
        return;
    }
    const ValueAxis axis{band.ZeroY, maxAbs / static_cast<float>(band.Reach), -1};
    const auto write = [&](int32_t x, float value) {
        if (Shown(value)) {
            const int32_t y = axis.At(value);
            // Shear labels go the other way: negative values 2 pixels below their point, the
            // others 14 above.
            WriteValue(target, style, {x, value < 0 ? y + 2 : y - 14}, value);
        }
    };
    Pen pen(target, style.ShearColor);
    const auto spans = DrawnSpans(beam);
    int32_t c = 0;
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const TSpan& span = spans[i];
        if (!HasEnvelope(span)) {
            c += span.Length;
            continue;
        }
        const TSpanEnvelope& e = span.Envelope;
        const std::size_t n = span.SampleX.size();
        // Only the first or last drawn span can have a free end.
        const bool freeLeft = i == 0 && beam.LeftSupport == SupportFree;
        const bool freeRight = i + 1 == spans.size() && beam.RightSupport == SupportFree;
        std::vector<int32_t> xs;
        std::vector<int32_t> yMax;
        std::vector<int32_t> yMin;
        // Copies, so zeroing a free end changes only the picture, not the beam's stored envelope.
        std::vector<float> qMax = e.QMax;
        std::vector<float> qMin = e.QMin;
        if (freeLeft) {
            qMax.front() = 0;
            qMin.front() = 0;
        }
        if (freeRight) {
            qMax.back() = 0;
            qMin.back() = 0;
        }
        for (std::size_t k = 0; k < n; ++k) {
            xs.push_back(BeamPixelX(style, static_cast<float>(c + span.SampleX[k])));
            yMax.push_back(axis.At(qMax[k]));
            yMin.push_back(axis.At(qMin[k]));
        }
        DrawBand(pen, xs, yMax, yMin, band.ZeroY);
        // Both values at each end of the span; one when they agree.
        const auto writeEnd = [&](float value) {
            const std::string text = FormatCompact(value);
            const int32_t w = target.MeasureText(text).Width;
            // Right-aligns the text 2 pixels left of the span's end column: LeftMargin 20, end at
            // 3000 mm, Scale 10, text width 30 gives 21 + 300 - 2 - 30 = 289.
            const int32_t endX = PixelFloor(static_cast<float>(style.LeftMargin + 1) +
                                            static_cast<float>(c + span.Length) / style.Scale -
                                            2.0f - static_cast<float>(w));
            write(endX, value);
        };
        // The largest value goes at each end; the smallest follows only when its difference from
        // the largest is itself large enough to be shown.
        write(xs.front() + 2, qMax.front());
        writeEnd(qMax.back());
        if (Shown(qMin.front() - qMax.front())) {
            write(xs.front() + 2, qMin.front());
        }
        if (Shown(qMin.back() - qMax.back())) {
            writeEnd(qMin.back());
        }
        c += span.Length;
    }
}

} // namespace balka
