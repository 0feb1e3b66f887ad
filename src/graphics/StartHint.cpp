/*
 * Measures the hint first, then writes it centred across the picture on the beam line, in the
 * scheme colour over the background.
 */
#include "graphics/StartHint.h"

namespace balka {

void DrawStartHint(const DrawingStyle& style, Canvas& target, const char* text) {
    const TextExtent extent = target.MeasureText(text);
    target.Text({(target.Width() - extent.Width) / 2, style.BeamY}, text,
                style.SchemeColor, style.BackColor);
}

} // namespace balka
