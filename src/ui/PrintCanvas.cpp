// Every call is handed to a picture Scale times finer. A picture pixel (x, y) is the block of
// fine pixels from (x, y) x Scale; lines run through the centres of such blocks with a pen
// Scale times wider, so they cover the blocks the picture's own line would colour.
#include "ui/PrintCanvas.h"

#include <algorithm>

namespace balka {

PrintCanvas::PrintCanvas(int32_t width, int32_t height, int32_t scale)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), scale_(std::max(scale, 1)),
      fine_(width_ * scale_, height_ * scale_, scale_) {}

PixelPoint PrintCanvas::Fine(PixelPoint at) const {
    return {at.X * scale_, at.Y * scale_};
}

// A wide pen is centred on its path with (width - 1) / 2 pixels before it: this fine pixel puts
// a pen Scale wide exactly over the block of the picture pixel.
PixelPoint PrintCanvas::Centre(PixelPoint at) const {
    return {at.X * scale_ + (scale_ - 1) / 2, at.Y * scale_ + (scale_ - 1) / 2};
}

PixelRect PrintCanvas::Fine(PixelRect box) const {
    return {box.Left * scale_, box.Top * scale_, box.Right * scale_, box.Bottom * scale_};
}

void PrintCanvas::Line(PixelPoint from, PixelPoint to, Rgb color, int32_t penWidth) {
    // The picture's line stops before the block of its end point; so does the fine one.
    const auto towards = [](int32_t a, int32_t b) { return b > a ? 1 : (b < a ? -1 : 0); };
    PixelPoint end = Centre(to);
    end.X -= (scale_ - 1) * towards(from.X, to.X);
    end.Y -= (scale_ - 1) * towards(from.Y, to.Y);
    fine_.Line(Centre(from), end, color, std::max(penWidth, 1) * scale_);
}

void PrintCanvas::FillRect(PixelRect box, Rgb fill) {
    fine_.FillRect(Fine(box), fill);
}

void PrintCanvas::Rectangle(PixelRect box, Rgb border, Rgb fill) {
    if (box.Right <= box.Left || box.Bottom <= box.Top) {
        return;
    }
    // A border one picture pixel wide, as the picture has it.
    fine_.FillRect(Fine(box), border);
    fine_.FillRect(Fine(PixelRect{box.Left + 1, box.Top + 1, box.Right - 1, box.Bottom - 1}),
                   fill);
}

void PrintCanvas::Ellipse(PixelRect box, Rgb border, Rgb fill) {
    if (box.Right <= box.Left || box.Bottom <= box.Top) {
        return;
    }
    // The outline one picture pixel wide: the fill drawn inside the whole ellipse.
    const PixelRect outer = Fine(box);
    fine_.Ellipse(outer, border, border);
    const PixelRect inner{outer.Left + scale_, outer.Top + scale_, outer.Right - scale_,
                          outer.Bottom - scale_};
    fine_.Ellipse(inner, fill, fill);
}

void PrintCanvas::Polygon(const std::vector<PixelPoint>& corners, Rgb border, Rgb fill) {
    if (corners.empty()) {
        return;
    }
    std::vector<PixelPoint> fine;
    fine.reserve(corners.size());
    for (const PixelPoint& corner : corners) {
        fine.push_back(Centre(corner));
    }
    fine_.Polygon(fine, fill, fill);
    for (size_t i = 0; i < corners.size(); ++i) {
        const PixelPoint next = corners[(i + 1) % corners.size()];
        fine_.Line(Centre(corners[i]), Centre(next), border, scale_);
    }
}

TextExtent PrintCanvas::MeasureText(const std::string& text) const {
    return measure_.MeasureText(text);
}

void PrintCanvas::Text(PixelPoint topLeft, const std::string& text, Rgb color, Rgb background) {
    const TextExtent extent = MeasureText(text);
    fine_.FillRect(Fine(PixelRect{topLeft.X, topLeft.Y, topLeft.X + extent.Width,
                                  topLeft.Y + extent.Height}),
                   background);
    fine_.Text(Fine(topLeft), text, color, background);
}

void PrintCanvas::FloodFill(PixelPoint seed, Rgb border, Rgb fill) {
    fine_.FloodFill(Centre(seed), border, fill);
}

Rgb PrintCanvas::Pixel(PixelPoint at) const {
    if (at.X < 0 || at.Y < 0 || at.X >= width_ || at.Y >= height_) {
        return Rgb{};
    }
    return fine_.Pixel(Centre(at));
}

} // namespace balka
