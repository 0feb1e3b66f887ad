/*
 * Draws every hole of the drawn spans as a circle with its diameter written beside it, placed
 * along the beam by the running span start plus the hole's offset. With a section height, the
 * hole's height above the lower face is mapped onto a fixed strip below the beam and marked by two
 * face lines; without one, the circle sits mid-strip with a cross. The result depends on BeamY and
 * Scale, so it has to run after the scheme drawing has set them.
 */
#include "graphics/HoleMarks.h"

#include "graphics/DrawnSpans.h"

#include <algorithm>
#include <string>

namespace balka {

void DrawHoles(const TBeam& beam, const DrawingStyle& style, int32_t sectionHeight,
               Canvas& target) {
    const int32_t top = style.BeamY + HoleStripTop;
    const int32_t bottom = top + HoleStripHeight;
    const int32_t section = sectionHeight;
    // Millimetres of the section per pixel of the strip.
    const float perPixel = static_cast<float>(section) / static_cast<float>(HoleStripHeight);
    int32_t spanStart = 0;
    for (const TSpan& span : DrawnSpans(beam)) {
        for (const TWeak& hole : span.Weaks) {
            const int32_t x = BeamPixelX(style, static_cast<float>(spanStart + hole.OffsetX));
            const std::string label = "⌀" + std::to_string(hole.Diameter);
            // The beam's own scale along its length: a larger hole is drawn larger.
            const int32_t alongBeam =
                std::max(PixelFloor(static_cast<float>(hole.Diameter) * 0.5f / style.Scale + 0.5f),
                         HoleMinRadius);
            int32_t right = x + alongBeam + 1;
            if (section > 0) {
                const int32_t radius = std::max(
                    PixelFloor(static_cast<float>(hole.Diameter) * 0.5f / perPixel + 0.5f),
                    alongBeam);
                // A hole outside the section is drawn just beyond the face it passes.
                const int32_t centre = std::clamp(
                    bottom - PixelFloor(static_cast<float>(hole.OffsetY) / perPixel + 0.5f),
                    top - radius, bottom + radius);
                const int32_t reach = radius + 4;
                target.Line({x - reach, top}, {x + reach + 1, top}, style.DimensionColor, 1);
                target.Line({x - reach, bottom}, {x + reach + 1, bottom}, style.DimensionColor,
                            1);
                target.Ellipse({x - radius, centre - radius, x + radius + 1, centre + radius + 1},
                               style.SchemeColor, style.BackColor);
                // The label starts just past the face lines.
                right = x + reach + 2;
            } else {
                const int32_t middle = (top + bottom) / 2;
                const int32_t r = alongBeam;
                target.Ellipse({x - r, middle - r, x + r + 1, middle + r + 1}, style.SchemeColor,
                               style.BackColor);
                target.Line({x - r - 2, middle}, {x + r + 3, middle}, style.SchemeColor, 1);
                target.Line({x, middle - r - 2}, {x, middle + r + 3}, style.SchemeColor, 1);
            }
            const TextExtent extent = target.MeasureText(label);
            target.Text({right, top + (HoleStripHeight - extent.Height) / 2}, label,
                        style.DimensionColor, style.BackColor);
        }
        spanStart += span.Length;
    }
}

} // namespace balka
