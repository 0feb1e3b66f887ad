#include "graphics/StartHint.h"

namespace balka {

void DrawStartHint(const DrawingStyle& style, Canvas& target) {
    const TextExtent extent = target.MeasureText(StartHintText);
    target.Text({(target.Width() - extent.Width) / 2, style.BeamY}, StartHintText,
                style.SchemeColor, style.BackColor);
}

} // namespace balka
