// The report picture at print resolution: the drawing of the report picture with every
// coordinate multiplied by Scale, lines as wide as one picture pixel and texts in a font Scale
// times larger, so that the printed picture keeps its layout and is sharp at its printed size.
// Sizes and positions the drawing code asks for stay those of the picture it was written for.
#pragma once

#include "ui/QtCanvas.h"

namespace balka {

class PrintCanvas : public Canvas {
  public:
    PrintCanvas(int32_t width, int32_t height, int32_t scale);

    int32_t Width() const override { return width_; }
    int32_t Height() const override { return height_; }
    void Line(PixelPoint from, PixelPoint to, Rgb color, int32_t penWidth) override;
    void FillRect(PixelRect box, Rgb fill) override;
    void Rectangle(PixelRect box, Rgb border, Rgb fill) override;
    void Ellipse(PixelRect box, Rgb border, Rgb fill) override;
    void Polygon(const std::vector<PixelPoint>& corners, Rgb border, Rgb fill) override;
    TextExtent MeasureText(const std::string& text) const override;
    void Text(PixelPoint topLeft, const std::string& text, Rgb color, Rgb background) override;
    void FloodFill(PixelPoint seed, Rgb border, Rgb fill) override;
    Rgb Pixel(PixelPoint at) const override;

    // The picture at print resolution: Width() x Scale by Height() x Scale pixels.
    const QImage& Image() const { return fine_.Image(); }

  private:
    PixelPoint Fine(PixelPoint at) const;
    PixelPoint Centre(PixelPoint at) const;
    PixelRect Fine(PixelRect box) const;

    int32_t width_;
    int32_t height_;
    int32_t scale_;
    QtCanvas fine_;
    // Texts are measured on a picture of the drawing's own resolution.
    QtCanvas measure_{1, 1};
};

} // namespace balka
