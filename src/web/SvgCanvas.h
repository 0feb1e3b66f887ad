// The page's Canvas: every call becomes an SVG element, so the scheme, the diagrams and the
// selection chart are drawn by the same graphics code as on the desktop and stay sharp at any
// zoom. Coordinates are the desktop's pixels (the SVG's view box); lines and outlines lie on the
// pixels' centres with crisp edges, so the picture matches the desktop's pixel for pixel at
// its own size. The same calls also paint a PixelRaster, which answers Pixel and bounds
// FloodFill; a flood fill becomes the rows it painted. Texts are measured by MeasurePageText.
#pragma once

#include "graphics/Canvas.h"
#include "web/PixelRaster.h"

#include <string>

namespace balka {

class SvgCanvas final : public Canvas {
  public:
    SvgCanvas(int32_t width, int32_t height);

    int32_t Width() const override { return raster_.Width(); }
    int32_t Height() const override { return raster_.Height(); }

    void Line(PixelPoint from, PixelPoint to, Rgb color, int32_t penWidth) override;
    void FillRect(PixelRect box, Rgb fill) override;
    void Rectangle(PixelRect box, Rgb border, Rgb fill) override;
    void Ellipse(PixelRect box, Rgb border, Rgb fill) override;
    void Polygon(const std::vector<PixelPoint>& corners, Rgb border, Rgb fill) override;
    TextExtent MeasureText(const std::string& text) const override;
    void Text(PixelPoint topLeft, const std::string& text, Rgb color, Rgb background) override;
    void FloodFill(PixelPoint seed, Rgb border, Rgb fill) override;
    Rgb Pixel(PixelPoint at) const override;

    // The whole picture as an SVG document.
    std::string Document() const;

  private:
    void EndPath();

    PixelRaster raster_;
    std::string body_;
    // The open path of consecutive lines of one colour and width (a diagram's hatching is one
    // element); a line that starts where the last one ended continues its subpath.
    std::string path_;
    Rgb pathColour_;
    int32_t pathWidth_ = 0;
    PixelPoint pathEnd_;
};

} // namespace balka
