/*
 * Mirrors each drawing call twice: first into a PixelRaster, which answers Pixel and limits
 * FloodFill, then as SVG text appended to body_. Consecutive lines of one colour and width build
 * up one open path. Any other element first closes that path with EndPath, so the elements keep
 * the order in which they were drawn. A fill covering the whole picture throws away the earlier
 * elements. Document wraps body_, plus any path still open, in the svg root. Strokes sit on pixel
 * centres (".5") so that they fall on the same pixels as the raster.
 */
#include "web/SvgCanvas.h"

#include "graphics/PixelSvg.h"
#include "report/ReportText.h"
#include "web/TextWidths.h"

#include <algorithm>

namespace balka {
namespace {

std::string Number(int32_t value) {
    return std::to_string(value);
}

// A pixel's centre: integer coordinates plus a half.
std::string Centre(int32_t value) {
    return std::to_string(value) + ".5";
}

// A rectangle's attributes for the pixels [Left, Right) x [Top, Bottom).
std::string Box(PixelRect box) {
    // For example {1, 2, 4, 6} gives x="1" y="2" width="3" height="4".
    return "x=\"" + Number(box.Left) + "\" y=\"" + Number(box.Top) + "\" width=\"" +
           Number(box.Right - box.Left) + "\" height=\"" + Number(box.Bottom - box.Top) + "\"";
}

bool Empty(PixelRect box) {
    return box.Right <= box.Left || box.Bottom <= box.Top;
}

} // namespace

SvgCanvas::SvgCanvas(int32_t width, int32_t height) : raster_(width, height) {
    FillRect({0, 0, Width(), Height()}, Rgb{255, 255, 255});
}

// stroke-width is written only when it is not 1, SVG's default.
void SvgCanvas::EndPath() {
    if (path_.empty()) {
        return;
    }
    body_ += "<path d=\"" + path_ + "\" stroke=\"" + HexColour(pathColour_) + "\"";
    if (pathWidth_ != 1) {
        body_ += " stroke-width=\"" + Number(pathWidth_) + "\"";
    }
    body_ += "/>";
    path_.clear();
}

// A wide pen is centred on the pixels' path as the raster's square brush is: an odd width on
// the pixels' centres, an even one half a pixel up and left.
void SvgCanvas::Line(PixelPoint from, PixelPoint to, Rgb color, int32_t penWidth) {
    // The raster is painted before the early return, although it draws nothing for a zero-length
    // line either.
    raster_.Line(from, to, color, penWidth);
    if (from == to) {
        return;
    }
    const int32_t width = std::max(penWidth, 1);
    // An odd pen sits on pixel centres ("3.5"), while an even pen sits on the integer coordinate.
    // This matches the raster's square, which reaches one pixel further right and down for even
    // widths.
    const auto at = [width](int32_t value) {
        return width % 2 == 1 ? Centre(value) : Number(value);
    };
    // A new path starts when there is none, or when the colour or width changes. The emptiness
    // test comes first because pathColour_ has no meaning before the first line.
    if (path_.empty() || !(color == pathColour_) || width != pathWidth_) {
        EndPath();
        pathColour_ = color;
        pathWidth_ = width;
    }
    // A line that continues from the last end point only adds an L. For example, (0,0)→(5,0) and
    // then (5,0)→(5,5) at width 1 give "M0.5 0.5L5.5 0.5L5.5 5.5".
    if (path_.empty() || !(from == pathEnd_)) {
        path_ += "M" + at(from.X) + " " + at(from.Y);
    }
    path_ += "L" + at(to.X) + " " + at(to.Y);
    pathEnd_ = to;
}

void SvgCanvas::FillRect(PixelRect box, Rgb fill) {
    raster_.FillRect(box, fill);
    if (Empty(box)) {
        return;
    }
    EndPath();
    // A fill over the whole picture hides everything drawn before it.
    if (box.Left <= 0 && box.Top <= 0 && box.Right >= Width() && box.Bottom >= Height()) {
        body_.clear();
    }
    body_ += "<rect " + Box(box) + " fill=\"" + HexColour(fill) + "\" stroke=\"none\"/>";
}

void SvgCanvas::Rectangle(PixelRect box, Rgb border, Rgb fill) {
    raster_.Rectangle(box, border, fill);
    if (Empty(box)) {
        return;
    }
    EndPath();
    // The stroke runs through the centres of the outer pixels. Box {0, 0, 4, 3} gives x=0.5
    // width=3, so the one-pixel outline covers pixels 0..3 as the raster's border does.
    body_ += "<rect x=\"" + Centre(box.Left) + "\" y=\"" + Centre(box.Top) + "\" width=\"" +
             Number(box.Right - box.Left - 1) + "\" height=\"" + Number(box.Bottom - box.Top - 1) +
             "\" fill=\"" + HexColour(fill) + "\" stroke=\"" + HexColour(border) + "\"/>";
}

void SvgCanvas::Ellipse(PixelRect box, Rgb border, Rgb fill) {
    raster_.Ellipse(box, border, fill);
    if (Empty(box)) {
        return;
    }
    EndPath();
    // Halves an integer as a decimal text: 7 gives "3.5" and 8 gives "4". The radii use the box
    // size minus one, so the stroke lies on the centres of the outermost pixels.
    const auto half = [](int32_t twice) {
        return std::to_string(twice / 2) + (twice % 2 != 0 ? ".5" : "");
    };
    body_ += "<ellipse cx=\"" + half(box.Left + box.Right) + "\" cy=\"" +
             half(box.Top + box.Bottom) + "\" rx=\"" + half(box.Right - box.Left - 1) + "\" ry=\"" +
             half(box.Bottom - box.Top - 1) + "\" fill=\"" + HexColour(fill) + "\" stroke=\"" +
             HexColour(border) + "\"/>";
}

void SvgCanvas::Polygon(const std::vector<PixelPoint>& corners, Rgb border, Rgb fill) {
    raster_.Polygon(corners, border, fill);
    if (corners.empty()) {
        return;
    }
    EndPath();
    body_ += "<polygon points=\"";
    for (size_t i = 0; i < corners.size(); ++i) {
        body_ += (i == 0 ? "" : " ") + Centre(corners[i].X) + "," + Centre(corners[i].Y);
    }
    body_ += "\" fill=\"" + HexColour(fill) + "\" stroke=\"" + HexColour(border) + "\"/>";
}

TextExtent SvgCanvas::MeasureText(const std::string& text) const {
    return MeasurePageText(text);
}

void SvgCanvas::Text(PixelPoint topLeft, const std::string& text, Rgb color, Rgb background) {
    const TextExtent extent = MeasureText(text);
    const PixelRect box{topLeft.X, topLeft.Y, topLeft.X + extent.Width, topLeft.Y + extent.Height};
    // The background goes through FillRect, so it also becomes an SVG rect and can clear the
    // picture. The raster instead gets a single line at mid-height in the text colour.
    FillRect(box, background);
    raster_.FillRect(
        {box.Left, box.Top + extent.Height / 2, box.Right, box.Top + extent.Height / 2 + 1}, color);
    if (extent.Width <= 0) {
        return;
    }
    // y is the baseline, the top plus PageTextAscent. textLength stretches the glyphs to the
    // measured width, so the text covers exactly the box that was filled and measured. The text is
    // escaped for the markup.
    body_ += "<text x=\"" + Number(topLeft.X) + "\" y=\"" + Number(topLeft.Y + PageTextAscent) +
             "\" textLength=\"" + Number(extent.Width) +
             "\" lengthAdjust=\"spacingAndGlyphs\" fill=\"" + HexColour(color) + "\">" +
             report::EscapeHtml(text) + "</text>";
}

void SvgCanvas::FloodFill(PixelPoint seed, Rgb border, Rgb fill) {
    const std::vector<PixelRect> runs = raster_.FloodFill(seed, border, fill);
    if (runs.empty()) {
        return;
    }
    EndPath();
    body_ += "<path fill=\"" + HexColour(fill) + "\" stroke=\"none\" d=\"";
    for (const PixelRect& run : runs) {
        // Each run becomes a closed rectangle one pixel high: run {3, 7, 8, 8} gives "M3
        // 7h5v1h-5z".
        body_ += "M" + Number(run.Left) + " " + Number(run.Top) + "h" +
                 Number(run.Right - run.Left) + "v1h-" + Number(run.Right - run.Left) + "z";
    }
    body_ += "\"/>";
}

Rgb SvgCanvas::Pixel(PixelPoint at) const {
    return raster_.At(at);
}

std::string SvgCanvas::Document() const {
    // crispEdges matches the raster's hard pixels. fill="none" on the root leaves paths unfilled
    // unless they set a fill.
    std::string document = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Number(Width()) +
                           "\" height=\"" + Number(Height()) + "\" viewBox=\"0 0 " +
                           Number(Width()) + " " + Number(Height()) +
                           "\" shape-rendering=\"crispEdges\" font-family=\"Arial, 'Liberation "
                           "Sans', Helvetica, sans-serif\" font-size=\"" +
                           Number(PageFontPixels) + "\" fill=\"none\">";
    document += body_;
    // Document is const and cannot call EndPath, so a path still open is written out here in the
    // same form.
    if (!path_.empty()) {
        document += "<path d=\"" + path_ + "\" stroke=\"" + HexColour(pathColour_) + "\"" +
                    (pathWidth_ != 1 ? " stroke-width=\"" + Number(pathWidth_) + "\"" : "") + "/>";
    }
    return document + "</svg>";
}

} // namespace balka
