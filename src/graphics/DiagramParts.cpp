// The shared parts of the diagrams; texts are black on the background colour.
#include "graphics/DiagramParts.h"

#include "graphics/DiagramDrawing.h"
#include "model/Numbers.h"

#include <cmath>
#include <string>

namespace balka {

// CompareWithTolerance returns nonzero only when the value differs from zero beyond the tolerance.
// Near-zero values therefore get no label, and DrawFrame treats a near-zero maximum as an empty
// diagram.
bool Shown(float value) {
    return CompareWithTolerance(0, value) != 0;
}

void WriteValue(Canvas& target, const DrawingStyle& style, PixelPoint at, float value) {
    const std::string text = FormatCompact(value);
    // The text is measured first, so the shift uses its real width.
    const int32_t x = KeptInside(target, at.X, target.MeasureText(text).Width);
    target.Text({x, at.Y}, text, BlackColor, style.BackColor);
}

void WriteCoupleSides(Canvas& target, const DrawingStyle& style, const ValueAxis& axis, int32_t x,
                      const TCoupleSide& side) {
    // Nothing is written when both sides are zero within tolerance. Otherwise both values are
    // written, even if one of them is zero.
    if (!Shown(side.MLeft) && !Shown(side.MRight)) {
        return;
    }
    // Equal magnitudes pick MLeft. For example, -250 / 250 is placed at the ordinate of -250, 13
    // pixels above it.
    const float far = std::fabs(side.MLeft) >= std::fabs(side.MRight) ? side.MLeft : side.MRight;
    const int32_t y = axis.At(far);
    const std::string text = FormatCompact(side.MLeft) + " / " + FormatCompact(side.MRight);
    target.Text(
        {KeptInside(target, x + 2, target.MeasureText(text).Width), far < 0 ? y - 13 : y + 2}, text,
        BlackColor, style.BackColor);
}

void WriteRightEndMoment(Canvas& target, const DrawingStyle& style, const ValueAxis& axis,
                         float totalLength, float value) {
    if (!Shown(value)) {
        return;
    }
    const int32_t w = target.MeasureText(FormatCompact(value)).Width;
    const int32_t x = PixelFloor(static_cast<float>(style.LeftMargin + 1) +
                                 totalLength / style.Scale - 4.0f - static_cast<float>(w));
    const int32_t y = axis.At(value);
    WriteValue(target, style, {x, value < 0 ? y - 13 : y + 2}, value);
}

bool DrawFrame(const DrawingStyle& style, Canvas& target, const DiagramBand& band,
               const std::string& caption, Rgb color, float maxAbs, float totalLength) {
    // The caption and the 3-pixel zero line are drawn even when the function returns false, so an
    // empty diagram still shows its frame.
    const int32_t x0 = style.LeftMargin + 1;
    target.Text({x0, band.CaptionY}, caption, color, style.BackColor);
    const int32_t xEnd = PixelFloor(static_cast<float>(x0 + 1) + totalLength / style.Scale);
    target.Line({x0, band.ZeroY}, {xEnd, band.ZeroY}, color, 3);
    // A band too low to hold any ordinate draws no values.
    return Shown(maxAbs) && band.Reach > 0;
}

} // namespace balka
