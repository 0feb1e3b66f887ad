// Pixel columns map to horizontal millimetres by the Scale the last scheme drawing left, the
// inverse of BeamPixelX.
#include "graphics/Readout.h"

#include "statics/PointValues.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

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

// Between the line and its box, and between the box and the picture's edges, in pixels.
constexpr int32_t kLineGap = 6;
constexpr int32_t kEdgeGap = 4;
// The heights tried lie this many pixels apart.
constexpr int32_t kHeightStep = 4;

// The drawn pixels under `box`, counted up to `enough` (no need to count further).
int32_t CoveredPixels(const Canvas& picture, Rgb background, const PixelRect& box, int32_t enough) {
    int32_t covered = 0;
    for (int32_t y = box.Top; y < box.Bottom; ++y) {
        for (int32_t x = box.Left; x < box.Right; ++x) {
            if (!(picture.Pixel({x, y}) == background) && ++covered >= enough) {
                return covered;
            }
        }
    }
    return covered;
}

} // namespace

PixelRect PlaceReadoutBox(const Canvas& picture, Rgb background, int32_t lineX, TextExtent size) {
    const int32_t right = lineX + kLineGap;
    const int32_t left = lineX - kLineGap - size.Width;
    std::vector<int32_t> sides;
    if (right + size.Width <= picture.Width()) {
        sides.push_back(right);
    }
    if (left >= 0) {
        sides.push_back(left);
    }
    // A picture too narrow for the box on either side keeps it right of the line.
    if (sides.empty()) {
        sides.push_back(right);
    }
    PixelRect best{sides.front(), kEdgeGap, sides.front() + size.Width, kEdgeGap + size.Height};
    int32_t fewest = std::numeric_limits<int32_t>::max();
    for (int32_t top = kEdgeGap; top + size.Height + kEdgeGap <= picture.Height();
         top += kHeightStep) {
        for (const int32_t side : sides) {
            const PixelRect box{side, top, side + size.Width, top + size.Height};
            const PixelRect inside{std::max(box.Left, 0), box.Top,
                                   std::min(box.Right, picture.Width()), box.Bottom};
            const int32_t covered = CoveredPixels(picture, background, inside, fewest);
            if (covered < fewest) {
                fewest = covered;
                best = box;
                if (covered == 0) {
                    return best;
                }
            }
        }
    }
    return best;
}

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
    // The point read is the whole millimetre the x line shows.
    h = std::round(h);
    const std::optional<TPointValues> values = ValuesAt(beam, calc, h);
    if (!values) {
        return std::nullopt;
    }
    return TReadout{BeamPixelX(style, h), PointValueLines(*values)};
}

} // namespace balka
