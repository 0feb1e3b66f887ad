// The pixels behind the page's vector drawing: the SVG canvas paints every call here as well,
// with the desktop canvas's raster rules, so that flood fill (the selection chart's cells) and
// the pixel read-back (where the read-out's box hides no label) behave as on the desktop.
// Text is a filled box with one line of the text's colour through it, not glyphs.
#pragma once

#include "graphics/Canvas.h"

#include <cstdint>
#include <vector>

namespace balka {

class PixelRaster {
  public:
    PixelRaster(int32_t width, int32_t height);

    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    bool Inside(PixelPoint at) const;
    // Black outside the picture, as Canvas::Pixel.
    Rgb At(PixelPoint at) const;
    void Plot(PixelPoint at, Rgb colour);

    void Line(PixelPoint from, PixelPoint to, Rgb colour, int32_t penWidth);
    void FillRect(PixelRect box, Rgb fill);
    void Rectangle(PixelRect box, Rgb border, Rgb fill);
    void Ellipse(PixelRect box, Rgb border, Rgb fill);
    void Polygon(const std::vector<PixelPoint>& corners, Rgb border, Rgb fill);
    // The runs painted, each one row high: [Left, Right) x [Top, Top + 1).
    std::vector<PixelRect> FloodFill(PixelPoint seed, Rgb border, Rgb fill);

  private:
    size_t Index(PixelPoint at) const;

    int32_t width_;
    int32_t height_;
    std::vector<Rgb> pixels_;
};

} // namespace balka
