// Support symbols, dimension lines and load pictograms of the scheme. Sizes are pixels and
// chosen so that the symbols fit between the beam line and the dimension rows below it.
#include "graphics/SchemePrimitives.h"

#include "graphics/PictureElements.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace balka {
namespace {

// Three ground rows at y+21 to y+23, 25 pixels wide; the pinned, roller and spring symbols end
// their lower strokes on the row y+21.
void DrawGround(Canvas& target, const DrawingStyle& style, int32_t x, int32_t y) {
    for (int32_t k = 21; k <= 23; ++k) {
        target.Line({x - 12, y + k}, {x + 12, y + k}, style.SchemeColor, 1);
    }
}

void DrawHinge(Canvas& target, const DrawingStyle& style, int32_t x, int32_t y) {
    // The circle's box runs from y to y+9, so y is its top. The BackColor fill hides whatever was
    // drawn under it, so each support draws its hinge last.
    target.Ellipse({x - 4, y, x + 5, y + 9}, style.SchemeColor, style.BackColor);
}

} // namespace

void DrawPinnedSupport(Canvas& target, const DrawingStyle& style, int32_t x, int32_t y) {
    DrawGround(target, style, x, y);
    // The legs rise from the ground to y+2, inside the circle; the hinge drawn next covers the
    // apex.
    target.Line({x - 7, y + 21}, {x, y + 2}, style.SchemeColor, 1);
    target.Line({x, y + 2}, {x + 7, y + 21}, style.SchemeColor, 1);
    DrawHinge(target, style, x, y);
}

void DrawRollerSupport(Canvas& target, const DrawingStyle& style, int32_t x, int32_t y) {
    DrawGround(target, style, x, y);
    // The link runs from the upper circle's top to the ground. The two circles drawn after it
    // (y..y+9 and y+12..y+21) leave it visible only in the gap between them.
    target.Line({x, y}, {x, y + 21}, style.SchemeColor, 1);
    DrawHinge(target, style, x, y);
    DrawHinge(target, style, x, y + 12);
}

void DrawSpringSupport(Canvas& target, const DrawingStyle& style, int32_t x, int32_t y) {
    DrawGround(target, style, x, y);
    // The spring starts at y+9, the bottom of the hinge circle, swings ±4 pixels every 2 rows and
    // ends on the ground at y+21.
    const PixelPoint zigzag[] = {{x, y + 9},      {x + 4, y + 11}, {x - 4, y + 13}, {x + 4, y + 15},
                                 {x - 4, y + 17}, {x + 4, y + 19}, {x, y + 21}};
    // Seven points give six segments; k + 1 stops before the last point.
    for (size_t k = 0; k + 1 < std::size(zigzag); ++k) {
        target.Line(zigzag[k], zigzag[k + 1], style.SchemeColor, 1);
    }
    DrawHinge(target, style, x, y);
}

void DrawFixedSupport(Canvas& target, const DrawingStyle& style, int32_t x, int32_t y,
                      SupportSide side) {
    // Left puts the block at x-9..x, Right at x..x+9, so the block stands on the named side of the
    // beam's end column.
    const int32_t left = side == SupportSide::Left ? x - 9 : x;
    target.Rectangle({left, y - 12, left + 9, y + 12}, style.SchemeColor, style.SchemeColor);
}

void DrawDimension(Canvas& target, const DrawingStyle& style, const Dimension& dimension) {
    const Rgb color = style.DimensionColor;
    const int32_t yd = dimension.Yd;
    // Extension lines go 5 pixels past the dimension line, and the line itself overshoots each of
    // them by 5.
    target.Line({dimension.X1, dimension.Y1}, {dimension.X1, yd + 5}, color, 1);
    target.Line({dimension.X2, dimension.Y2}, {dimension.X2, yd + 5}, color, 1);
    target.Line({dimension.X1 - 5, yd}, {dimension.X2 + 5, yd}, color, 1);
    for (const int32_t x : {dimension.X1, dimension.X2}) {
        // Each tick runs from lower left to upper right through the crossing at (x, yd).
        target.Line({x - 3, yd + 3}, {x + 4, yd - 4}, color, 1);
    }
    const TextExtent extent = target.MeasureText(dimension.Text);
    // Example: X1 = 100, X2 = 300 and a text 40 wide give 100 + 100 - 20 = 180, centred over the
    // span.
    const int32_t textX = dimension.X1 + (dimension.X2 - dimension.X1) / 2 - extent.Width / 2;
    target.Text({textX, yd - 14}, dimension.Text, color, style.BackColor);
}

void DrawDistributedLoad(Canvas& target, const DrawingStyle& style, int32_t x1, int32_t x2,
                         const std::string& text, int32_t y) {
    target.Rectangle({x1, y - 19, x2 + 1, y}, BlackColor, style.LoadFillColor);
    // The padding spaces widen the label's LoadFillColor background so the text stands clear of
    // the band's outline.
    const std::string label = " " + text + " ";
    const TextExtent extent = target.MeasureText(label);
    // The label starts 2 pixels inside the band, centred on the band's middle row y-9.
    target.Text({KeptInside(target, x1 + 2, extent.Width), y - 9 - extent.Height / 2 - 1}, label,
                BlackColor, style.LoadFillColor);
}

void DrawTrapezoidLoad(Canvas& target, const DrawingStyle& style, const TrapezoidBand& band) {
    // Heights scale to the larger absolute value. Start 2 and End 4 give 10 and 19 pixels. When
    // both are zero, both heights are 0 and nothing is divided by zero.
    const float larger = std::max(std::fabs(band.Start), std::fabs(band.End));
    const auto height = [larger](float value) {
        return larger > 0 ? static_cast<int32_t>(19.0f * std::fabs(value) / larger + 0.5f) : 0;
    };
    const int32_t y = band.Y;
    target.Polygon({{band.X1, y},
                    {band.X1, y - height(band.Start)},
                    {band.X2 + 1, y - height(band.End)},
                    {band.X2 + 1, y}},
                   BlackColor, style.LoadFillColor);
    const TextExtent first = target.MeasureText(band.StartText);
    const TextExtent second = target.MeasureText(band.EndText);
    const int32_t textY = y - 20 - 9 - first.Height / 2 - 1;
    // With no JoinedText the comparison is always true, so the start text is shown.
    const bool startShown = band.JoinedText != band.StartText;
    // When a neighbouring trapezoid's text is joined, the start text moves 4 pixels right of x1.
    // If it is not shown, this column still marks where the second text may begin.
    const int32_t firstX = KeptInside(target, band.X1 + (band.JoinedText ? 4 : 0), first.Width);
    if (startShown) {
        target.Text({firstX, textY}, band.StartText, BlackColor, style.BackColor);
    }
    // A short load keeps the two texts apart: the second follows the first.
    const int32_t secondX = KeptInside(
        target, std::max(band.X2 + 1 - second.Width, firstX + (startShown ? first.Width + 4 : 0)),
        second.Width);
    target.Text({secondX, textY}, band.EndText, BlackColor, style.BackColor);
}

void DrawPointLoad(Canvas& target, const DrawingStyle& style, int32_t x, int32_t y,
                   const std::string& text, int32_t length) {
    // The bar is 3 columns wide (x-1..x+2), from y-length to the base line.
    target.Rectangle({x - 1, y - length, x + 2, y}, style.PointLoadColor, style.PointLoadColor);
    // Where the label would leave the picture it stands left of the bar.
    const int32_t width = target.MeasureText(text).Width;
    // The label goes right of the bar, 4 pixels off, unless it would pass the picture's width.
    // Then it goes 3 pixels left of the bar.
    const int32_t textX =
        x + 4 + width <= target.Width() ? x + 4 : KeptInside(target, x - 3 - width, width);
    target.Text({textX, y - length - 2}, text, BlackColor, style.BackColor);
}

void DrawCouple(Canvas& target, const DrawingStyle& style, int32_t x, int32_t y, bool clockwise,
                const std::string& text) {
    DrawTurningArrow(target, {x, y}, CoupleRadius, clockwise, style.PointLoadColor);
    const TextExtent extent = target.MeasureText(text);
    const int32_t right = x + CoupleRadius + 2;
    // Same rule as a point load's label, measured from the arrow's radius plus 2.
    const int32_t textX =
        right + extent.Width <= target.Width()
            ? right
            : KeptInside(target, x - CoupleRadius - 2 - extent.Width, extent.Width);
    target.Text({textX, y - CoupleRadius - extent.Height + 2}, text, BlackColor, style.BackColor);
}

void DrawBeamHinge(Canvas& target, const DrawingStyle& style, int32_t x, int32_t y) {
    // The circle is centred on (x, y). Its BackColor fill interrupts the beam line at the joint.
    target.Ellipse({x - 3, y - 3, x + 4, y + 4}, style.SchemeColor, style.BackColor);
}

void DrawSettlementArrow(Canvas& target, const DrawingStyle& style, int32_t x, int32_t y,
                         bool down) {
    constexpr int32_t length = 13;
    target.Line({x, y}, {x, y + length}, style.SchemeColor, 1);
    // The shaft always runs from y to y+13. Only the 4-pixel head moves: down puts its tip at the
    // bottom, a lift puts it at the top.
    if (down) {
        target.Polygon({{x - 2, y + length - 4}, {x + 2, y + length - 4}, {x, y + length}},
                       style.SchemeColor, style.SchemeColor);
    } else {
        target.Polygon({{x - 2, y + 4}, {x + 2, y + 4}, {x, y}}, style.SchemeColor,
                       style.SchemeColor);
    }
}

} // namespace balka
