/*
 * Keeps a row-major grid of Rgb pixels that starts all white, on which lines, boxes, ellipses,
 * polygons and flood fills are painted. Plot and FillRect clip to the picture, and At answers
 * Rgb{} outside it, so the shapes can run past the edges. The shapes are built from these two
 * calls. Boxes are half-open: Right and Bottom are not painted. FloodFill leaves the search to
 * SpanFill, gives it a test for the border colour, and paints and collects each run SpanFill
 * reports.
 */
#include "web/PixelRaster.h"

#include "graphics/SpanFill.h"

#include <algorithm>
#include <cmath>

namespace balka {

// Sizes below 1 are raised to 1, so a request for 0 by 5 gives a 1 by 5 picture and the pixel
// vector is never empty.
PixelRaster::PixelRaster(int32_t width, int32_t height)
    : width_(std::max(width, 1)), height_(std::max(height, 1)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), Rgb{255, 255, 255}) {}

bool PixelRaster::Inside(PixelPoint at) const {
    return at.X >= 0 && at.Y >= 0 && at.X < width_ && at.Y < height_;
}

// Row-major: in a picture 10 wide, (3, 2) is element 23. There is no bounds check, so callers test
// Inside first or clip.
size_t PixelRaster::Index(PixelPoint at) const {
    return static_cast<size_t>(at.Y) * static_cast<size_t>(width_) + static_cast<size_t>(at.X);
}

Rgb PixelRaster::At(PixelPoint at) const {
    return Inside(at) ? pixels_[Index(at)] : Rgb{};
}

void PixelRaster::Plot(PixelPoint at, Rgb colour) {
    if (Inside(at)) {
        pixels_[Index(at)] = colour;
    }
}

// Bresenham's line without its end point; a wide pen is a square centred on the path.
void PixelRaster::Line(PixelPoint from, PixelPoint to, Rgb colour, int32_t penWidth) {
    // The pen is a square of width pixels with before of them left of and above the path. Width 3
    // covers offsets -1..1; width 4 covers -1..2, one more to the right and below.
    const int32_t width = std::max(penWidth, 1);
    const int32_t before = (width - 1) / 2;
    const int32_t dx = std::abs(to.X - from.X);
    const int32_t dy = -std::abs(to.Y - from.Y);
    const int32_t stepX = from.X < to.X ? 1 : -1;
    const int32_t stepY = from.Y < to.Y ? 1 : -1;
    // The error term mixes the x step (dx) and the negative y step (dy). When both tests below
    // pass in one pass, the point moves diagonally.
    int32_t error = dx + dy;
    PixelPoint at = from;
    // The loop stops on reaching to before plotting it, so the end point is left out. A line from
    // a point to itself draws nothing.
    while (at != to) {
        for (int32_t oy = -before; oy < width - before; ++oy) {
            for (int32_t ox = -before; ox < width - before; ++ox) {
                Plot({at.X + ox, at.Y + oy}, colour);
            }
        }
        const int32_t doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            at.X += stepX;
        }
        if (doubled <= dx) {
            error += dx;
            at.Y += stepY;
        }
    }
}

// Clips to the picture. An empty or inverted box leaves the loops with nothing to do.
void PixelRaster::FillRect(PixelRect box, Rgb fill) {
    const int32_t left = std::max(box.Left, 0);
    const int32_t right = std::min(box.Right, width_);
    const int32_t top = std::max(box.Top, 0);
    const int32_t bottom = std::min(box.Bottom, height_);
    for (int32_t y = top; y < bottom; ++y) {
        for (int32_t x = left; x < right; ++x) {
            pixels_[Index({x, y})] = fill;
        }
    }
}

// The border is the box's outermost ring of one pixel, and the fill is the box shrunk by one on
// each side. A box 2 pixels wide therefore has an empty inner box and is all border.
void PixelRaster::Rectangle(PixelRect box, Rgb border, Rgb fill) {
    if (box.Right <= box.Left || box.Bottom <= box.Top) {
        return;
    }
    FillRect(box, border);
    FillRect({box.Left + 1, box.Top + 1, box.Right - 1, box.Bottom - 1}, fill);
}

// A pixel belongs to the ellipse when its centre does; the outline is its pixels with a
// 4-neighbour outside.
void PixelRaster::Ellipse(PixelRect box, Rgb border, Rgb fill) {
    if (box.Right <= box.Left || box.Bottom <= box.Top) {
        return;
    }
    // Centre and radii come from the half-open box. For a box from 0 to 4 across, cx = 2 and rx =
    // 2, so pixel 0 (centre 0.5) has u = -0.75 and lies inside.
    const double cx = (box.Left + box.Right) / 2.0;
    const double cy = (box.Top + box.Bottom) / 2.0;
    const double rx = (box.Right - box.Left) / 2.0;
    const double ry = (box.Bottom - box.Top) / 2.0;
    const auto inside = [&](int32_t x, int32_t y) {
        const double u = (x + 0.5 - cx) / rx;
        const double v = (y + 0.5 - cy) / ry;
        return u * u + v * v <= 1.0;
    };
    for (int32_t y = box.Top; y < box.Bottom; ++y) {
        for (int32_t x = box.Left; x < box.Right; ++x) {
            if (!inside(x, y)) {
                continue;
            }
            // The neighbours are tested with the same ellipse test even outside the box, so a
            // pixel on the box's edge counts as outline.
            const bool edge =
                !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
            Plot({x, y}, edge ? border : fill);
        }
    }
}

// Even-odd filling at the pixels' centres, then the outline through every corner.
void PixelRaster::Polygon(const std::vector<PixelPoint>& corners, Rgb border, Rgb fill) {
    if (corners.empty()) {
        return;
    }
    int32_t top = corners.front().Y;
    int32_t bottom = corners.front().Y;
    for (const PixelPoint& corner : corners) {
        top = std::min(top, corner.Y);
        bottom = std::max(bottom, corner.Y);
    }
    std::vector<double> crossings;
    // Only scanlines inside the picture are scanned, and the polygon's topmost and bottommost
    // corner rows are included.
    for (int32_t y = std::max(top, 0); y <= std::min(bottom, height_ - 1); ++y) {
        const double centre = y + 0.5;
        crossings.clear();
        for (size_t i = 0; i < corners.size(); ++i) {
            const PixelPoint a = corners[i];
            const PixelPoint b = corners[(i + 1) % corners.size()];
            // An edge crosses a scanline only when its ends lie on opposite sides of the row
            // centre. So a shared corner counts once, and a horizontal edge never crosses, which
            // keeps its zero b.Y - a.Y out of the division.
            if ((a.Y <= centre) != (b.Y <= centre)) {
                crossings.push_back(a.X + (centre - a.Y) * (b.X - a.X) / (b.Y - a.Y));
            }
        }
        std::sort(crossings.begin(), crossings.end());
        // Crossings are paired in sorted order, which gives even-odd filling; an odd last crossing
        // stays unpaired.
        for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
            // A pixel is filled when its centre x + 0.5 lies between a pair. Crossings 2.3 and 5.7
            // give left = ceil(1.8) = 2 and right = ceil(5.2) = 6, so pixels 2..5 are filled.
            const auto left = static_cast<int32_t>(std::ceil(crossings[i] - 0.5));
            const auto right = static_cast<int32_t>(std::ceil(crossings[i + 1] - 0.5));
            FillRect({left, y, right, y + 1}, fill);
        }
    }
    // The outline is drawn after the fill so that it stays on top. Each edge leaves out its end
    // point, but that point is the start of the next edge, and the last edge closes back to the
    // first corner, so every corner is drawn.
    for (size_t i = 0; i < corners.size(); ++i) {
        Line(corners[i], corners[(i + 1) % corners.size()], border, 1);
    }
}

std::vector<PixelRect> PixelRaster::FloodFill(PixelPoint seed, Rgb border, Rgb fill) {
    std::vector<PixelRect> runs;
    SpanFill(
        width_, height_, seed,
        [&](int32_t x, int32_t y) {
            return pixels_[Index({x, y})] == border;
        },
        [&](int32_t left, int32_t right, int32_t y) {
            // SpanFill's right end is inclusive; adding one makes the run half-open like every
            // other box here.
            const PixelRect run{left, y, right + 1, y + 1};
            FillRect(run, fill);
            runs.push_back(run);
        });
    return runs;
}

} // namespace balka
