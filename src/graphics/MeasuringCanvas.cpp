// The rows reached by each call follow the raster conventions of Canvas: a box from its Top
// row, a wide pen half its width above its path, a text from its top-left corner.
#include "graphics/MeasuringCanvas.h"

#include <algorithm>

namespace balka {

void MeasuringCanvas::Reach(int32_t row) {
    top_ = top_ ? std::min(*top_, row) : row;
}

void MeasuringCanvas::Line(PixelPoint from, PixelPoint to, Rgb, int32_t penWidth) {
    Reach(std::min(from.Y, to.Y) - std::max(penWidth - 1, 0) / 2);
}

void MeasuringCanvas::FillRect(PixelRect box, Rgb) {
    Reach(box.Top);
}

void MeasuringCanvas::Rectangle(PixelRect box, Rgb, Rgb) {
    Reach(box.Top);
}

void MeasuringCanvas::Ellipse(PixelRect box, Rgb, Rgb) {
    Reach(box.Top);
}

void MeasuringCanvas::Polygon(const std::vector<PixelPoint>& corners, Rgb, Rgb) {
    for (const PixelPoint& corner : corners) {
        Reach(corner.Y);
    }
}

TextExtent MeasuringCanvas::MeasureText(const std::string& text) const {
    return picture_.MeasureText(text);
}

void MeasuringCanvas::Text(PixelPoint topLeft, const std::string&, Rgb, Rgb) {
    Reach(topLeft.Y);
}

void MeasuringCanvas::FloodFill(PixelPoint, Rgb, Rgb) {}

Rgb MeasuringCanvas::Pixel(PixelPoint at) const {
    return picture_.Pixel(at);
}

} // namespace balka
