// The read-out under the cursor: which point of the beam a pixel column of the drawing stands
// for, and the lines written beside the vertical line there. A column within a few pixels of a
// support or of a load's start or end reads that point itself, so the values at loads are the
// statics' own. Works on the results already computed (PointValues); a mouse move never
// recomputes the statics.
#pragma once

#include "graphics/Canvas.h"
#include "graphics/DrawingStyle.h"
#include "model/Beam.h"
#include "model/BeamCalc.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace balka {

struct TReadout {
    int32_t PixelX = 0;             // the column of the point read (after snapping)
    std::vector<std::string> Lines; // x, M, Q and, with a current calculation, U
};

// Columns this close to a support or a load's end snap to it.
inline constexpr int32_t ReadoutSnapPixels = 3;

// None off the beam, or when the beam has no statics to read. calc is null when no current
// calculation holds a deflected shape. The point read is a whole millimetre, the one the x line
// names, so the values are those the command line's --at gives for that x.
std::optional<TReadout> ReadoutAt(const TBeam& beam, const TBeamCalc* calc,
                                  const DrawingStyle& style, int32_t pixelX);

// Where the box of a read-out's values, `size` pixels large, stands beside the line at column
// lineX: right of the line where it fits, else left of it, at the first height from the top
// down where it covers nothing drawn on the picture (only `background`), so no label of the
// scheme or the diagrams hides under it; where every place covers something, the place that
// covers least.
PixelRect PlaceReadoutBox(const Canvas& picture, Rgb background, int32_t lineX, TextExtent size);

} // namespace balka
