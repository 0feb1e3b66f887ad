// Each diagram is drawn as ordinates at the sample points joined by the curve, every interval
// closed down to the zero line, with a pen that remembers where it stands so that the path
// reads as the diagram is traced. Vertical scale: the largest absolute value reaches b/2 - 14
// pixels from the zero line, b being the band's height.
#include "graphics/DiagramDrawing.h"

#include "graphics/DeflectionDiagram.h"
#include "graphics/DiagramParts.h"
#include "graphics/DrawnSpans.h"
#include "graphics/EnvelopeDrawing.h"
#include "model/Numbers.h"
#include "statics/LoadArrangements.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace balka {
namespace {

const std::string MomentCaption = "Эпюра М, кг*м."; // Cyrillic М
const std::string ShearCaption = "Эпюра Q, кг.";    // Latin Q

// Returns the shortest of the parallel series of a span, so the loops below never index past any
// of them. For example, 11 samples with 10 moments give 10 points.
size_t CommonLength(std::initializer_list<size_t> sizes) {
    return std::min(sizes);
}

} // namespace

// Takes the upper half of the area below DiagramTop and leaves 15 pixels for the caption above the
// curve area. For example, with pictureHeight 400 and DiagramTop 100: Height is 300/2 - 15 = 135,
// CaptionY is 101, ZeroY is 100 + 15 + 67 = 182 and Reach is 67 - 14 = 53.
DiagramBand MomentBand(const DrawingStyle& style, int32_t pictureHeight) {
    const int32_t top = style.DiagramTop;
    DiagramBand band;
    band.Height = (pictureHeight - top) / 2 - 15;
    band.CaptionY = top + 1;
    band.ZeroY = top + 15 + band.Height / 2;
    band.Reach = band.Height / 2 - 14;
    return band;
}

// Lies just below the moment band. With the same 400 and 100: Height is (400 - 102)/2 - 15 = 134,
// CaptionY is 100 + 134 + 16 = 250, ZeroY is 100 + 134 + 67 + 30 = 331 and Reach is 53.
DiagramBand ShearBand(const DrawingStyle& style, int32_t pictureHeight) {
    const int32_t top = style.DiagramTop;
    DiagramBand band;
    band.Height = (pictureHeight - (top + 2)) / 2 - 15;
    band.CaptionY = top + band.Height + 16;
    band.ZeroY = top + band.Height + band.Height / 2 + 30;
    band.Reach = band.Height / 2 - 14;
    return band;
}

// For example, with 400 and 100 this gives 100 + 300*2/3 = 300, so the moment and shear bands are
// laid out as on a 300-pixel picture.
int32_t ForceBandsHeight(const DrawingStyle& style, int32_t pictureHeight) {
    return style.DiagramTop + (pictureHeight - style.DiagramTop) * 2 / 3;
}

// Starts where the force bands end. With 400 and 100: top is 300, Height is 85, CaptionY is 301,
// ZeroY is 357 and Reach is 28. On a low picture Reach can drop to zero or below, and the
// deflection drawing then stops after its frame.
DiagramBand DeflectionBand(const DrawingStyle& style, int32_t pictureHeight) {
    const int32_t top = ForceBandsHeight(style, pictureHeight);
    DiagramBand band;
    band.Height = pictureHeight - top - 15;
    band.CaptionY = top + 1;
    band.ZeroY = top + 15 + band.Height / 2;
    band.Reach = band.Height / 2 - 14;
    return band;
}

void DrawDiagrams(const TBeam& beam, const DrawingStyle& style, Canvas& target) {
    // Beams with arrangements of temporary loads get the envelopes in place of the single
    // diagrams. The return keeps the single diagrams from being drawn over them.
    if (UsesArrangements(beam)) {
        DrawMomentEnvelope(beam, style, target);
        DrawShearEnvelope(beam, style, target);
        return;
    }
    DrawMomentDiagram(beam, style, target);
    DrawShearDiagram(beam, style, target);
}

void DrawDiagrams(const TBeam& beam, const TBeamCalc& calc, const DrawingStyle& style,
                  Canvas& target) {
    // Without a full deflected shape, the force diagrams keep the whole picture.
    if (!HasDeflectionLine(beam, calc)) {
        DrawDiagrams(beam, style, target);
        return;
    }
    const int32_t height = ForceBandsHeight(style, target.Height());
    if (UsesArrangements(beam)) {
        DrawMomentEnvelope(beam, style, target, height);
        DrawShearEnvelope(beam, style, target, height);
    } else {
        DrawMomentDiagram(beam, style, target, height);
        DrawShearDiagram(beam, style, target, height);
    }
    // The deflection band is measured on the real picture height, not on the shrunken one, so it
    // fills the third left below the force bands.
    DrawDeflectionDiagram(beam, calc, style, target, DeflectionBand(style, target.Height()));
}

void DrawMomentDiagram(const TBeam& beam, const DrawingStyle& style, Canvas& target,
                       int32_t bandsHeight) {
    const DiagramBand band = MomentBand(style, bandsHeight > 0 ? bandsHeight : target.Height());
    const float totalLength = static_cast<float>(beam.TotalLength);
    // Draws the caption and zero line in any case. It returns false when MaxAbsM is zero within
    // tolerance or the band has no reach, and then only the frame is drawn.
    if (!DrawFrame(style, target, band, MomentCaption, style.MomentColor, beam.MaxAbsM,
                   totalLength)) {
        return;
    }
    // The largest |M| lands exactly Reach pixels from the zero line. For example, MaxAbsM 530 with
    // Reach 53 gives 10 kg*m per pixel, so M = 200 is drawn 20 pixels below ZeroY.
    const ValueAxis axis{band.ZeroY, beam.MaxAbsM / static_cast<float>(band.Reach), 1};
    const auto writeMoment = [&](PixelPoint point, float value) {
        if (Shown(value)) {
            WriteValue(target, style, {point.X + 2, value < 0 ? point.Y - 13 : point.Y + 2}, value);
        }
    };
    const int32_t y0 = band.ZeroY;
    Pen pen(target, style.MomentColor);
    const size_t spans = DrawnSpans(beam).size();
    int32_t c = 0;
    // c adds up the lengths of the spans already drawn, so sample positions, which count from
    // their own span's left end, become positions along the whole beam.
    for (size_t i = 0; i < spans; ++i) {
        const TSpan& span = beam.Spans[i];
        const size_t n = CommonLength({span.SampleX.size(), span.M.size()});
        const auto point = [&](int32_t x, float value) {
            return PixelPoint{BeamPixelX(style, static_cast<float>(c + x)), axis.At(value)};
        };
        if (n > 0) {
            writeMoment(point(span.SampleX[0], span.M[0]), span.M[0]);
        }
        // Each interval starts with a vertical from the zero line up to its left ordinate, then
        // the curve runs on to the next ordinate. The last interval also closes down at its right
        // end, so the diagram reads as hatched strips.
        for (size_t k = 0; k + 1 < n; ++k) {
            const PixelPoint pk = point(span.SampleX[k], span.M[k]);
            pen.MoveTo({pk.X, y0});
            pen.LineTo(pk);
            // The span's extreme is drawn through only in the half-open interval that holds XMax.
            // The path then drops a vertical and writes the value there, and the pen returns to
            // the extreme so the curve continues from it.
            if (span.XMax >= span.SampleX[k] && span.XMax < span.SampleX[k + 1] &&
                Shown(span.MMax)) {
                const PixelPoint pm = point(span.XMax, span.MMax);
                pen.LineTo(pm);
                pen.LineTo({pm.X, y0});
                writeMoment(pm, span.MMax);
                pen.MoveTo(pm);
            }
            const PixelPoint next = point(span.SampleX[k + 1], span.M[k + 1]);
            pen.LineTo(next);
            if (k + 2 == n) {
                pen.LineTo({next.X, y0});
            }
        }
        for (const TCoupleSide& side : span.CoupleSides) {
            WriteCoupleSides(target, style, axis,
                             BeamPixelX(style, static_cast<float>(c + side.X)), side);
        }
        c += span.Length;
    }
    // The label at the right end is the last ordinate drawn, the design loads' moment: after a
    // design MB holds the deflection loads' value.
    if (spans > 0 && !beam.Spans[spans - 1].M.empty()) {
        // This runs only when the last drawn span has moment samples.
        WriteRightEndMoment(target, style, axis, totalLength, beam.Spans[spans - 1].M.back());
    }
}

void DrawShearDiagram(const TBeam& beam, const DrawingStyle& style, Canvas& target,
                      int32_t bandsHeight) {
    const DiagramBand band = ShearBand(style, bandsHeight > 0 ? bandsHeight : target.Height());
    const float totalLength = static_cast<float>(beam.TotalLength);
    if (!DrawFrame(style, target, band, ShearCaption, style.ShearColor, beam.MaxAbsQ,
                   totalLength)) {
        return;
    }
    // Direction -1 puts positive shear above the zero line. The same scale rule as for moments
    // applies, with MaxAbsQ.
    const ValueAxis axis{band.ZeroY, beam.MaxAbsQ / static_cast<float>(band.Reach), -1};
    // Positive values are written 14 pixels above their ordinate and negative ones 2 pixels below.
    // Callers supply the x.
    const auto writeShear = [&](PixelPoint point, float value) {
        if (Shown(value)) {
            WriteValue(target, style, {point.X, value < 0 ? point.Y + 2 : point.Y - 14}, value);
        }
    };
    const int32_t y0 = band.ZeroY;
    Pen pen(target, style.ShearColor);
    const size_t spans = DrawnSpans(beam).size();
    int32_t c = 0;
    for (size_t i = 0; i < spans; ++i) {
        const TSpan& span = beam.Spans[i];
        const size_t n = CommonLength(
            {span.SampleX.size(), span.QLeft.size(), span.QRight.size(), span.QSeries.size()});
        // A free end carries no shear, whatever rounding left in the series.
        const bool freeLeft = i == 0 && beam.LeftSupport == SupportFree;
        const bool freeRight = i + 1 == spans && beam.RightSupport == SupportFree;
        const auto x = [&](size_t k) {
            return BeamPixelX(style, static_cast<float>(c + span.SampleX[k]));
        };
        if (n > 0) {
            const float first = freeLeft ? 0.0f : span.QSeries[0];
            writeShear({x(0) + 2, axis.At(first)}, first);
        }
        float lastDrawn = 0;
        // Each interval is a quadrilateral: up at sample k to QRight[k], across to QLeft[k+1], and
        // down at k+1. A jump at a sample therefore shows as the step between the QLeft and QRight
        // of that sample.
        for (size_t k = 0; k + 1 < n; ++k) {
            const float right = freeLeft && k == 0 ? 0.0f : span.QRight[k];
            const float left = freeRight && k + 2 == n ? 0.0f : span.QLeft[k + 1];
            pen.MoveTo({x(k), y0});
            pen.LineTo({x(k), axis.At(right)});
            pen.LineTo({x(k + 1), axis.At(left)});
            pen.LineTo({x(k + 1), y0});
            // The left value of the last interval is kept for the label at the span's right end.
            lastDrawn = left;
        }
        // Needs at least one interval. The label is right-aligned 2 pixels before the span's right
        // end. For example, LeftMargin 20, c + Length 6000, Scale 20 and a 30-pixel text give x =
        // 21 + 300 - 2 - 30 = 289.
        if (n > 1 && Shown(lastDrawn)) {
            const std::string text = FormatCompact(lastDrawn);
            const int32_t w = target.MeasureText(text).Width;
            const int32_t endX = PixelFloor(static_cast<float>(style.LeftMargin + 1) +
                                            static_cast<float>(c + span.Length) / style.Scale -
                                            2.0f - static_cast<float>(w));
            writeShear({endX, axis.At(lastDrawn)}, lastDrawn);
        }
        c += span.Length;
    }
}

void DrawCannotCarryNotice(const DrawingStyle& style, Canvas& target) {
    const int32_t x0 = style.LeftMargin + 1;
    // Uses the moment band of the whole picture. The second line goes 16 pixels below the first.
    const int32_t top = MomentBand(style, target.Height()).CaptionY;
    target.Text({x0, top}, "Балка с такими концевыми опорами не может нести нагрузку.", BlackColor,
                style.BackColor);
    target.Text({x0, top + 16}, "Эпюры не построены: измените опоры балки.", BlackColor,
                style.BackColor);
}

} // namespace balka
