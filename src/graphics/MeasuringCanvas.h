// A canvas that paints nothing: it measures texts as the picture it stands for does and keeps
// the topmost row that anything drawn on it reaches, so that a drawing can be tried out before
// it is placed on the picture.
#pragma once

#include "graphics/Canvas.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace balka {

class MeasuringCanvas : public Canvas {
  public:
    explicit MeasuringCanvas(const Canvas& picture) : picture_(picture) {}

    int32_t Width() const override { return picture_.Width(); }
    int32_t Height() const override { return picture_.Height(); }
    void Line(PixelPoint from, PixelPoint to, Rgb color, int32_t penWidth) override;
    void FillRect(PixelRect box, Rgb fill) override;
    void Rectangle(PixelRect box, Rgb border, Rgb fill) override;
    void Ellipse(PixelRect box, Rgb border, Rgb fill) override;
    void Polygon(const std::vector<PixelPoint>& corners, Rgb border, Rgb fill) override;
    TextExtent MeasureText(const std::string& text) const override;
    void Text(PixelPoint topLeft, const std::string& text, Rgb color, Rgb background) override;
    // A flood fill stays inside what was drawn before it: it reaches no new row.
    void FloodFill(PixelPoint seed, Rgb border, Rgb fill) override;
    Rgb Pixel(PixelPoint at) const override;

    // The topmost row drawn on, none while nothing has been drawn.
    std::optional<int32_t> Top() const { return top_; }

  private:
    void Reach(int32_t row);

    const Canvas& picture_;
    std::optional<int32_t> top_;
};

} // namespace balka
