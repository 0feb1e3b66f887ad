// Reduced versions of the scheme's symbols for the small named pictures.
#include "graphics/PictureElements.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace balka {
namespace {

// Distance in pixels between load arrows, before the count is evened out over the band.
constexpr int32_t ArrowSpacing = 10;

// A filled triangle 6 pixels wide whose point rests on row tip.
void DrawArrowHead(Canvas& target, int32_t x, int32_t tip) {
    target.Polygon({{x - 3, tip - 5}, {x + 3, tip - 5}, {x, tip}}, PictureInk, PictureInk);
}

} // namespace

void DrawPictureBeam(Canvas& target, int32_t x1, int32_t x2, int32_t y) {
    for (int32_t row = y; row < y + 3; ++row) {
        target.Line({x1, row}, {x2 + 1, row}, PictureInk, 1);
    }
}

void DrawPictureSupport(Canvas& target, int32_t x, int32_t y) {
    target.Polygon({{x, y}, {x - 6, y + 10}, {x + 6, y + 10}}, PictureInk, PicturePaper);
    target.Line({x - 9, y + 11}, {x + 10, y + 11}, PictureInk, 1);
    for (int32_t hatch = x - 8; hatch <= x + 8; hatch += 4) {
        target.Line({hatch, y + 14}, {hatch + 3, y + 11}, PictureInk, 1);
    }
}

void DrawPictureLoadBand(Canvas& target, int32_t x1, int32_t x2, int32_t top, int32_t bottom) {
    target.Rectangle({x1, top, x2 + 1, top + 4}, PictureInk, PictureLoadFill);
    // Number of intervals, at least one so a narrow band still has arrows at both ends and the
    // division below never meets zero: from 66 to 136 gives 7 intervals and 8 arrows.
    const int32_t count = std::max((x2 - x1) / ArrowSpacing, 1);
    for (int32_t k = 0; k <= count; ++k) {
        // Integer interpolation puts the first arrow on x1 and the last on x2 exactly.
        const int32_t x = x1 + (x2 - x1) * k / count;
        target.Line({x, top + 4}, {x, bottom - 4}, PictureInk, 1);
        DrawArrowHead(target, x, bottom);
    }
}

void DrawPictureVaryingBand(Canvas& target, int32_t x1, int32_t x2, int32_t topStart,
                            int32_t topEnd, int32_t bottom) {
    target.Polygon({{x1, topStart}, {x2, topEnd}, {x2, topEnd + 4}, {x1, topStart + 4}}, PictureInk,
                   PictureLoadFill);
    const int32_t count = std::max((x2 - x1) / ArrowSpacing, 1);
    for (int32_t k = 0; k <= count; ++k) {
        const int32_t x = x1 + (x2 - x1) * k / count;
        // Each shaft starts at the sloping upper edge, interpolated the same way as its column.
        const int32_t top = topStart + (topEnd - topStart) * k / count;
        target.Line({x, top + 4}, {x, bottom - 4}, PictureInk, 1);
        DrawArrowHead(target, x, bottom);
    }
}

void DrawPictureLoadArrow(Canvas& target, int32_t x, int32_t top, int32_t tip) {
    // A shaft 3 pixels wide stopping 4 rows above the tip, under a head 8 rows deep.
    target.Rectangle({x - 1, top, x + 2, tip - 4}, PictureInk, PictureInk);
    target.Polygon({{x - 4, tip - 8}, {x + 4, tip - 8}, {x, tip}}, PictureInk, PictureInk);
}

void DrawTurningArrow(Canvas& target, PixelPoint centre, int32_t radius, bool clockwise,
                      Rgb color) {
    // Twelve chords from the left end over the top to the right end.
    constexpr int32_t chords = 12;
    std::vector<PixelPoint> arc;
    for (int32_t k = 0; k <= chords; ++k) {
        // Angles run from 0 to pi; subtracting the cosine starts the arc at the left end and
        // subtracting the sine keeps it above the centre.
        const double angle = std::numbers::pi * k / chords;
        arc.push_back({centre.X - static_cast<int32_t>(std::lround(radius * std::cos(angle))),
                       centre.Y - static_cast<int32_t>(std::lround(radius * std::sin(angle)))});
    }
    for (size_t k = 0; k + 1 < arc.size(); ++k) {
        target.Line(arc[k], arc[k + 1], color, 1);
    }
    // The head sits at the arc's right end when clockwise and at its left end otherwise, pointing
    // down from the centre row.
    const int32_t headX = clockwise ? centre.X + radius : centre.X - radius;
    target.Polygon({{headX - 3, centre.Y - 1}, {headX + 3, centre.Y - 1}, {headX, centre.Y + 4}},
                   color, color);
}

void DrawPictureDimension(Canvas& target, int32_t x1, int32_t x2, int32_t y, int32_t from,
                          const std::string& text) {
    // Extension lines run from row from to 4 rows below the dimension line, which overshoots both
    // of them.
    target.Line({x1, from}, {x1, y + 4}, PictureInk, 1);
    target.Line({x2, from}, {x2, y + 4}, PictureInk, 1);
    target.Line({x1 - 3, y}, {x2 + 4, y}, PictureInk, 1);
    for (const int32_t x : {x1, x2}) {
        target.Line({x - 2, y + 2}, {x + 3, y - 3}, PictureInk, 1);
    }
    const TextExtent extent = target.MeasureText(text);
    // The text is centred on the dimension's midpoint with its bottom on the line.
    target.Text({x1 + (x2 - x1) / 2 - extent.Width / 2, y - extent.Height}, text, PictureInk,
                PicturePaper);
}

} // namespace balka
