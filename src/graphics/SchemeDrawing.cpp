// The scheme's three steps. Loads stack in bands 20 pixels high above LoadBaseY: whole-beam
// loads lowest, then whole-span loads, then part-span loads, then trapezoidal loads (their band
// twice as high: the outline, and above it the two values); point-load bars reach above the
// bands present; a concentrated moment is a curved arrow round its point on the beam. Equal
// loads at one place are merged into one label "sum (count)" (moments by their signed sum);
// trapezoids are drawn one by one, each with its own shape. Hinges, springs and settlements are
// drawn last, over the rest (SchemeJoints). When the tallest stack would reach above the
// picture, the whole scheme and the diagrams under it move down until its labels fit.
#include "graphics/SchemeDrawing.h"

#include "graphics/DrawnSpans.h"
#include "graphics/MeasuringCanvas.h"
#include "graphics/SchemeJoints.h"
#include "graphics/SchemePrimitives.h"
#include "model/Numbers.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>
#include <vector>

namespace balka {
namespace {

// BandHeight is the rows taken by each stacked load band. ShortestBar is a point-load bar's length
// when no whole-span, part-span or trapezoid band is present.
constexpr int32_t BandHeight = 20;
constexpr int32_t ShortestBar = 33;
constexpr int32_t NearestInnerPoint = 10; // mm from a span end for a segment dimension
constexpr int32_t TopRoom = 2;            // free rows kept above the highest load label

// A single load shows the formatted value alone; merged loads add their count, e.g. three loads
// give the value followed by " (3)".
std::string LoadLabel(float sum, int32_t count) {
    std::string text = FormatCompact(sum);
    if (count > 1) {
        text += " (" + std::to_string(count) + ")";
    }
    return text;
}

// Where an extension line starts at the beam's end: below the symbol of its support.
int32_t EndExtensionTop(const DrawingStyle& style, int32_t support) {
    switch (support) {
    case SupportFixed:
        return style.BeamY + 15;
    case SupportFree:
        return style.BeamY + 5;
    default:
        return style.BeamY + 30;
    }
}

// Lengths are kept in millimetres and labels show metres, e.g. 4500 gives 4.5.
float Metres(int32_t millimetres) {
    return static_cast<float>(millimetres) * 0.001f;
}

// True when a later load of the same list belongs in the label of `first`.
bool SamePlace(const TLoad& first, const TLoad& later) {
    if (later.Type != first.Type || !later.ToDraw) {
        return false;
    }
    switch (first.Type) {
    case LoadPartSpan:
        return later.Start == first.Start && later.Length == first.Length;
    case LoadPoint:
    case LoadCouple:
        return later.Start == first.Start;
    case LoadTrapezoid:
        return false;
    default:
        return true;
    }
}

// The row each kind of band stands on, where a smaller y lies higher, and the length of point-load
// bars.
struct BandLevels {
    int32_t WholeBeam = 0;
    int32_t WholeSpan = 0;
    int32_t PartSpan = 0;
    int32_t Trapezoid = 0;
    int32_t BarLength = 0;
};

// A band takes room only when some span has a load of its kind. The range check keeps the index
// inside hasKind. E.g. with only whole-beam and part-span loads: WholeBeam = LoadBaseY, WholeSpan
// = PartSpan = LoadBaseY - 20, Trapezoid = LoadBaseY - 40, and BarLength = 33 + 20 = 53.
BandLevels StackBands(std::span<const TSpan> spans, const DrawingStyle& style) {
    bool hasKind[LoadTrapezoid + 1] = {};
    for (const TSpan& span : spans) {
        for (const TLoad& load : span.Loads) {
            if (load.Type >= LoadWholeBeam && load.Type <= LoadTrapezoid) {
                hasKind[load.Type] = true;
            }
        }
    }
    BandLevels levels;
    levels.WholeBeam = style.LoadBaseY;
    levels.WholeSpan = levels.WholeBeam - (hasKind[LoadWholeBeam] ? BandHeight : 0);
    levels.PartSpan = levels.WholeSpan - (hasKind[LoadWholeSpan] ? BandHeight : 0);
    levels.Trapezoid = levels.PartSpan - (hasKind[LoadPartSpan] ? BandHeight : 0);
    levels.BarLength = ShortestBar + (hasKind[LoadWholeSpan] ? BandHeight : 0) +
                       (hasKind[LoadPartSpan] ? BandHeight : 0) +
                       (hasKind[LoadTrapezoid] ? 2 * BandHeight : 0);
    return levels;
}

// A picture narrower than its margins still gets a positive scale.
void FitScale(const TBeam& beam, DrawingStyle& style, const Canvas& target) {
    // Scale is millimetres per pixel, e.g. 6000 mm over 500 drawable pixels gives 12.
    const int32_t drawable = std::max(target.Width() - style.LeftMargin - style.RightMargin, 1);
    style.Scale = static_cast<float>(beam.TotalLength) / static_cast<float>(drawable);
}

} // namespace

// The rows are reset to the defaults first, so drops from earlier calls do not add up. The scale
// is fitted before the trial because load positions depend on it. The loads are then drawn onto a
// MeasuringCanvas made from the target, and the scheme moves down far enough to keep TopRoom rows
// free above the highest one touched. E.g. a topmost row of -5 gives a drop of 7; a topmost row of
// 10, or nothing drawn, gives none.
void PlaceScheme(TBeam& beam, DrawingStyle& style, const Canvas& target) {
    const DrawingStyle classic; // the record's defaults are the rows of a scheme with room
    style.BeamY = classic.BeamY;
    style.LoadBaseY = classic.LoadBaseY;
    style.DiagramTop = classic.DiagramTop;
    FitScale(beam, style, target);
    MeasuringCanvas trial(target);
    DrawLoads(beam, style, trial);
    const int32_t drop = trial.Top() ? std::max(TopRoom - *trial.Top(), 0) : 0;
    style.BeamY += drop;
    style.LoadBaseY += drop;
    style.DiagramTop += drop;
}

SchemeResult DrawScheme(TBeam& beam, DrawingStyle& style, Canvas& target) {
    // The background is cleared even for an empty beam, so a Stop result still leaves a blank
    // picture.
    target.FillRect({0, 0, target.Width(), target.Height()}, style.BackColor);
    if (beam.SpanCount <= 0 || beam.Spans.empty()) {
        return SchemeResult::Stop;
    }
    // Placement comes before every drawing step, since they all read BeamY, LoadBaseY and Scale
    // from the style.
    PlaceScheme(beam, style, target);
    DrawBeamAndSupports(beam, style, target);
    DrawLoads(beam, style, target);
    DrawSpanDimensions(beam, style, target);
    DrawHinges(beam, style, target);
    DrawSupportYields(beam, style, target);
    // Stop tells the caller to skip the diagrams, as DrawReportPicture does.
    return CannotCarryLoad(beam) ? SchemeResult::Stop : SchemeResult::Continue;
}

void DrawBeamAndSupports(const TBeam& beam, DrawingStyle& style, Canvas& target) {
    // Fitting the scale here makes it match the target even when this is called on its own.
    FitScale(beam, style, target);
    const int32_t x0 = style.LeftMargin + 1;
    const int32_t xe = BeamPixelX(style, static_cast<float>(beam.TotalLength));
    for (int32_t y = style.BeamY; y <= style.BeamY + 2; ++y) {
        target.Line({x0, y}, {xe + 1, y}, style.SchemeColor, 1);
    }

    const std::span<const TSpan> spans = DrawnSpans(beam);
    const int32_t supportY = style.BeamY + 3;
    int32_t sum = 0;
    // Each span's right end gets the symbol of the support there. An inner support marked as a
    // spring gets a spring. The first span's end gets a pinned support when the left end is free
    // and there is more than one span. Other inner supports get rollers. The last span's end draws
    // nothing here and is left to the end-support code below; support index i + 1 counts supports
    // from 0 at the left end.
    for (size_t i = 0; i < spans.size(); ++i) {
        sum += spans[i].Length;
        const int32_t x = BeamPixelX(style, static_cast<float>(sum));
        const bool inner = i + 1 < spans.size();
        if (inner && IsSpringSupport(beam, i + 1)) {
            DrawSpringSupport(target, style, x, supportY);
        } else if (i == 0 && beam.LeftSupport == SupportFree && spans.size() > 1) {
            DrawPinnedSupport(target, style, x, supportY);
        } else if (inner) {
            DrawRollerSupport(target, style, x, supportY);
        }
    }

    // A fixed end gets the clamp symbol beside the beam. A hinged end gets a spring when that
    // support is one, otherwise a pinned support on the left and a roller on the right. A free end
    // draws nothing.
    if (beam.LeftSupport == SupportFixed) {
        DrawFixedSupport(target, style, x0, style.BeamY + 1, SupportSide::Left);
    } else if (beam.LeftSupport == SupportHinge && IsSpringSupport(beam, 0)) {
        DrawSpringSupport(target, style, x0, supportY);
    } else if (beam.LeftSupport == SupportHinge) {
        DrawPinnedSupport(target, style, x0, supportY);
    }
    if (beam.RightSupport == SupportFixed) {
        DrawFixedSupport(target, style, xe, style.BeamY + 1, SupportSide::Right);
    } else if (beam.RightSupport == SupportHinge && IsSpringSupport(beam, spans.size())) {
        DrawSpringSupport(target, style, xe, supportY);
    } else if (beam.RightSupport == SupportHinge) {
        DrawRollerSupport(target, style, xe, supportY);
    }
}

void DrawLoads(TBeam& beam, const DrawingStyle& style, Canvas& target) {
    const std::span<TSpan> spans = DrawnSpans(beam);
    const BandLevels levels = StackBands(spans, style);
    for (TSpan& span : spans) {
        for (TLoad& load : span.Loads) {
            load.ToDraw = true;
        }
    }
    if (spans.empty()) {
        return;
    }

    // A whole-beam load has one record in every span; the first span's records stand for them.
    float wholeBeamSum = 0;
    int32_t wholeBeamCount = 0;
    for (const TLoad& load : spans.front().Loads) {
        if (load.Type == LoadWholeBeam) {
            wholeBeamSum += load.DesignValue;
            ++wholeBeamCount;
        }
    }
    // The whole-beam band runs from the beam's left end to its right end on the lowest level.
    if (wholeBeamCount > 0) {
        DrawDistributedLoad(target, style, style.LeftMargin + 1,
                            BeamPixelX(style, static_cast<float>(beam.TotalLength)),
                            LoadLabel(wholeBeamSum, wholeBeamCount), levels.WholeBeam);
    }

    int32_t spanStart = 0;
    // Where the last trapezoid drawn ends, and its end text.
    int32_t joinX = -1;
    std::string joinText;
    for (TSpan& span : spans) {
        std::vector<TLoad>& loads = span.Loads;
        for (size_t j = 0; j < loads.size(); ++j) {
            const TLoad& load = loads[j];
            // Whole-beam loads, already drawn above, and loads merged into an earlier label are
            // skipped. The test takes LoadWholeSpan..LoadCouple as a range of the type's values.
            if (!load.ToDraw || load.Type < LoadWholeSpan || load.Type > LoadCouple) {
                continue;
            }
            float sum = load.DesignValue;
            int32_t count = 1;
            // Only later loads are scanned and marked, so each group is labelled by its first
            // member and drawn once. E.g. point loads of 10 and 5 at one start give one arrow
            // labelled with 15 and " (2)".
            for (size_t k = j + 1; k < loads.size(); ++k) {
                if (SamePlace(load, loads[k])) {
                    sum += loads[k].DesignValue;
                    ++count;
                    loads[k].ToDraw = false;
                }
            }
            const auto at = [&](int32_t h) {
                return BeamPixelX(style, static_cast<float>(spanStart + h));
            };
            // sum >= 0 selects clockwise, so moments that cancel to zero draw clockwise.
            if (load.Type == LoadCouple) {
                // The arrow shows which way the moments turn together; the label their size.
                DrawCouple(target, style, at(load.Start), style.BeamY + 1, sum >= 0,
                           LoadLabel(std::fabs(sum), count));
                continue;
            }
            const std::string label = LoadLabel(sum, count);
            if (load.Type == LoadWholeSpan) {
                DrawDistributedLoad(target, style, at(0), at(span.Length), label, levels.WholeSpan);
            } else if (load.Type == LoadPartSpan) {
                DrawDistributedLoad(target, style, at(load.Start), at(load.Start + load.Length),
                                    label, levels.PartSpan);
            } else if (load.Type == LoadTrapezoid) {
                const int32_t x1 = at(load.Start);
                // When this trapezoid starts on the column where the previous one ended,
                // JoinedText carries that one's end text for the shared edge. joinX starts at -1,
                // so the first trapezoid never joins. joinX carries across spans, so a trapezoid
                // ending on a support joins one that starts there in the next span.
                TrapezoidBand band{.X1 = x1,
                                   .X2 = at(load.Start + load.Length),
                                   .Start = load.DesignValue,
                                   .End = load.DesignEndValue,
                                   .StartText = FormatCompact(load.DesignValue),
                                   .EndText = FormatCompact(load.DesignEndValue),
                                   .Y = levels.Trapezoid,
                                   .JoinedText = x1 == joinX ? std::optional<std::string>(joinText)
                                                             : std::nullopt};
                DrawTrapezoidLoad(target, style, band);
                joinX = band.X2;
                joinText = band.EndText;
            } else {
                // Point loads stand on LoadBaseY with bars long enough to reach above every band
                // present.
                DrawPointLoad(target, style, at(load.Start), style.LoadBaseY, label,
                              levels.BarLength);
            }
        }
        spanStart += span.Length;
    }
}

// Each span gets an overall dimension 63 rows below the beam's top row. When a load end or hinge
// lies far enough inside the span, it also gets a chain of segment dimensions 43 rows below.
void DrawSpanDimensions(const TBeam& beam, const DrawingStyle& style, Canvas& target) {
    const std::span<const TSpan> spans = DrawnSpans(beam);
    const int32_t underSupport = style.BeamY + 30;
    const int32_t underBeam = style.BeamY + 5;
    int32_t spanStart = 0;
    for (size_t i = 0; i < spans.size(); ++i) {
        const TSpan& span = spans[i];
        const auto at = [&](int32_t h) {
            return BeamPixelX(style, static_cast<float>(spanStart + h));
        };
        const bool first = i == 0;
        const bool last = i + 1 == spans.size();
        const int32_t leftTop = first ? EndExtensionTop(style, beam.LeftSupport) : underSupport;
        const int32_t rightTop = last ? EndExtensionTop(style, beam.RightSupport) : underSupport;
        DrawDimension(target, style,
                      {.X1 = at(0),
                       .Y1 = leftTop,
                       .Text = FormatCompact(Metres(span.Length)),
                       .Yd = style.BeamY + 63,
                       .Y2 = rightTop,
                       .X2 = at(span.Length)});

        std::vector<int32_t> points;
        const auto addInner = [&](int32_t position) {
            // Points nearer than NearestInnerPoint mm to either end are dropped, so no near-zero
            // segment is drawn. E.g. in a 3000 mm span a load at 5 mm is ignored, while one at
            // 1200 mm counts.
            if (position >= NearestInnerPoint && position <= span.Length - NearestInnerPoint) {
                points.push_back(position);
            }
        };
        for (const TLoad& load : span.Loads) {
            if (load.Type == LoadPartSpan || load.Type == LoadTrapezoid) {
                addInner(load.Start);
                addInner(load.Start + load.Length);
            } else if (load.Type == LoadPoint || load.Type == LoadCouple) {
                addInner(load.Start);
            }
        }
        for (const THinge& hinge : beam.Hinges) {
            if (hinge.Span == static_cast<int32_t>(i)) {
                addInner(hinge.X);
            }
        }
        // The span's right end closes the chain, and sorting and removing duplicates let
        // coinciding points make one boundary. E.g. points 1200 and 2000 in a 3000 mm span give
        // segments of 1.2, 0.8 and 1.0 m.
        if (!points.empty()) {
            points.push_back(span.Length);
            std::sort(points.begin(), points.end());
            points.erase(std::unique(points.begin(), points.end()), points.end());
            int32_t previous = 0;
            for (size_t k = 0; k < points.size(); ++k) {
                // Only the chain's outer ends use the extension tops that clear the supports;
                // inner boundaries start just under the beam.
                DrawDimension(target, style,
                              {.X1 = at(previous),
                               .Y1 = k == 0 ? leftTop : underBeam,
                               .Text = FormatCompact(Metres(points[k] - previous)),
                               .Yd = style.BeamY + 43,
                               .Y2 = k + 1 == points.size() ? rightTop : underBeam,
                               .X2 = at(points[k])});
                previous = points[k];
            }
        }
        spanStart += span.Length;
    }
}

} // namespace balka
