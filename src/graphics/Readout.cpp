// Pixel columns map to horizontal millimetres by the Scale the last scheme drawing left, the
// inverse of BeamPixelX.
#include "graphics/Readout.h"

#include "statics/PointValues.h"

#include <cmath>
#include <cstddef>

namespace balka {
namespace {

// Supports, hinges and the ends of every load, mm from the beam's left end.
std::vector<int32_t> MarkedPoints(const TBeam& beam) {
    std::vector<int32_t> points{0};
    int32_t start = 0;
    for (size_t i = 0; i < beam.Spans.size(); ++i) {
        const TSpan& span = beam.Spans[i];
        for (const THinge& hinge : beam.Hinges) {
            if (hinge.Span == static_cast<int32_t>(i)) {
                points.push_back(start + hinge.X);
            }
        }
        for (const TLoad& load : span.Loads) {
            const bool partial = load.Type == LoadPartSpan || load.Type == LoadTrapezoid;
            if (load.Type == LoadPoint || load.Type == LoadCouple || partial) {
                points.push_back(start + load.Start);
            }
            if (partial) {
                points.push_back(start + load.Start + load.Length);
            }
        }
        start += span.Length;
        points.push_back(start);
    }
    return points;
}

} // namespace

std::optional<TReadout> ReadoutAt(const TBeam& beam, const TBeamCalc* calc,
                                  const DrawingStyle& style, int32_t pixelX) {
    if (!(style.Scale > 0)) {
        return std::nullopt;
    }
    float h = static_cast<float>(pixelX - (style.LeftMargin + 1)) * style.Scale;
    int32_t nearest = ReadoutSnapPixels + 1;
    for (const int32_t point : MarkedPoints(beam)) {
        const int32_t distance = std::abs(BeamPixelX(style, static_cast<float>(point)) - pixelX);
        if (distance < nearest) {
            nearest = distance;
            h = static_cast<float>(point);
        }
    }
    const std::optional<TPointValues> values = ValuesAt(beam, calc, h);
    if (!values) {
        return std::nullopt;
    }
    return TReadout{BeamPixelX(style, h), PointValueLines(*values)};
}

} // namespace balka
