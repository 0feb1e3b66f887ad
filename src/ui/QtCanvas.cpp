// Lines are traced pixel by pixel (Bresenham) so that they stop just before their end point,
// as the drawing code expects; boxes, ellipses, polygons and text go through QPainter with
// smoothing off. A box's Right and Bottom lie outside it, so QPainter's outline rectangle is one
// pixel smaller than the box.
#include "ui/QtCanvas.h"

#include "graphics/SpanFill.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <cstdlib>
#include <vector>

namespace balka {
namespace {

// Only the three channels are passed, so the colour is always opaque.
QColor ToQColor(Rgb color) {
    return QColor(color.R, color.G, color.B);
}

// A painter for one call: no smoothing of shapes or glyphs.
class Painter : public QPainter {
  public:
    // A Painter is made for each call and ends painting when it is destroyed, so the image is not
    // being painted while Plot writes scan lines directly.
    Painter(QImage* image, const QFont& font) : QPainter(image) {
        setRenderHint(QPainter::Antialiasing, false);
        setRenderHint(QPainter::TextAntialiasing, false);
        setFont(font);
    }
};

} // namespace

// The size is at least 1 x 1, so a zero or negative size still gives a valid image. Format_RGB32
// stores each pixel as one QRgb, which Plot and FloodFill rely on.
QtCanvas::QtCanvas(int32_t width, int32_t height, int32_t textScale)
    : image_(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32) {
    image_.fill(Qt::white);
    font_.setStyleStrategy(QFont::NoAntialias);
    // pointSizeF is -1 for a font sized in pixels, and then no scaling is done. A 9-point default
    // font with textScale 4 becomes 36 points.
    if (textScale > 1 && font_.pointSizeF() > 0) {
        font_.setPointSizeF(font_.pointSizeF() * textScale);
    }
}

int32_t QtCanvas::Width() const {
    return image_.width();
}

int32_t QtCanvas::Height() const {
    return image_.height();
}

bool QtCanvas::Inside(int32_t x, int32_t y) const {
    return x >= 0 && y >= 0 && x < image_.width() && y < image_.height();
}

void QtCanvas::Plot(int32_t x, int32_t y, QRgb color) {
    if (Inside(x, y)) {
        // Each row of an RGB32 image is an array of QRgb, so x indexes it directly.
        reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = color;
    }
}

void QtCanvas::Line(PixelPoint from, PixelPoint to, Rgb color, int32_t penWidth) {
    const QRgb value = qRgb(color.R, color.G, color.B);
    const int32_t width = std::max(penWidth, 1);
    // For width 3, before is 1 and the square spans -1..+1; for width 4 it spans -1..+2, so the
    // extra pixel falls right and down.
    const int32_t before = (width - 1) / 2; // a wide pen is centred on the traced path
    const int32_t dx = std::abs(to.X - from.X);
    // dy is kept negative as this form of Bresenham needs, and the error starts at dx + dy.
    const int32_t dy = -std::abs(to.Y - from.Y);
    const int32_t stepX = from.X < to.X ? 1 : -1;
    const int32_t stepY = from.Y < to.Y ? 1 : -1;
    int32_t error = dx + dy;
    PixelPoint at = from;
    // The loop ends on reaching to without plotting it, and from == to draws nothing. For (0,0) to
    // (3,1): dx 3, dy -1, error 2; the pixels plotted are (0,0), (1,0) and (2,1), and the loop
    // stops at (3,1).
    while (at != to) {
        for (int32_t oy = -before; oy < width - before; ++oy) {
            for (int32_t ox = -before; ox < width - before; ++ox) {
                Plot(at.X + ox, at.Y + oy, value);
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

void QtCanvas::FillRect(PixelRect box, Rgb fill) {
    // A box that is empty or inverted draws nothing.
    if (box.Right <= box.Left || box.Bottom <= box.Top) {
        return;
    }
    Painter painter(&image_, font_);
    // fillRect draws no outline, so the width Right - Left covers the box exactly.
    painter.fillRect(QRect(box.Left, box.Top, box.Right - box.Left, box.Bottom - box.Top),
                     ToQColor(fill));
}

void QtCanvas::Rectangle(PixelRect box, Rgb border, Rgb fill) {
    if (box.Right <= box.Left || box.Bottom <= box.Top) {
        return;
    }
    Painter painter(&image_, font_);
    painter.setPen(ToQColor(border));
    painter.setBrush(ToQColor(fill));
    // A QPainter outline covers one pixel more than the QRect's width and height. A box from 0 to
    // 10 gives a width of 9, and the border covers x 0 to 9.
    painter.drawRect(QRect(box.Left, box.Top, box.Right - box.Left - 1, box.Bottom - box.Top - 1));
}

void QtCanvas::Ellipse(PixelRect box, Rgb border, Rgb fill) {
    if (box.Right <= box.Left || box.Bottom <= box.Top) {
        return;
    }
    Painter painter(&image_, font_);
    painter.setPen(ToQColor(border));
    painter.setBrush(ToQColor(fill));
    painter.drawEllipse(
        QRect(box.Left, box.Top, box.Right - box.Left - 1, box.Bottom - box.Top - 1));
}

void QtCanvas::Polygon(const std::vector<PixelPoint>& corners, Rgb border, Rgb fill) {
    if (corners.empty()) {
        return;
    }
    QPolygon polygon;
    for (const PixelPoint& corner : corners) {
        polygon << QPoint(corner.X, corner.Y);
    }
    Painter painter(&image_, font_);
    painter.setPen(ToQColor(border));
    painter.setBrush(ToQColor(fill));
    painter.drawPolygon(polygon);
}

TextExtent QtCanvas::MeasureText(const std::string& text) const {
    // The metrics are taken with the image as paint device, so they match the image's resolution.
    const QFontMetrics metrics(font_, &image_);
    return {metrics.horizontalAdvance(QString::fromStdString(text)), metrics.height()};
}

void QtCanvas::Text(PixelPoint topLeft, const std::string& text, Rgb color, Rgb background) {
    const QString shown = QString::fromStdString(text);
    // The text is measured first so that the background covers its full advance and the font's
    // full height.
    const TextExtent extent = MeasureText(text);
    Painter painter(&image_, font_);
    painter.fillRect(QRect(topLeft.X, topLeft.Y, extent.Width, extent.Height),
                     ToQColor(background));
    painter.setPen(ToQColor(color));
    // drawText places the text on its baseline, so the ascent is added to put the top of the text
    // at topLeft.
    painter.drawText(QPoint(topLeft.X, topLeft.Y + painter.fontMetrics().ascent()), shown);
}

void QtCanvas::FloodFill(PixelPoint seed, Rgb border, Rgb fill) {
    const QRgb stop = qRgb(border.R, border.G, border.B);
    const QRgb paint = qRgb(fill.R, fill.G, fill.B);
    SpanFill(
        image_.width(), image_.height(), seed,
        [&](int32_t x, int32_t y) {
            // The alpha bits are forced on so that the comparison matches qRgb's opaque value;
            // only pixels of exactly the border colour stop the fill.
            return (reinterpret_cast<const QRgb*>(image_.constScanLine(y))[x] | 0xff000000u) ==
                   stop;
        },
        [&](int32_t left, int32_t right, int32_t y) {
            // Both ends of the span are included, and Plot drops any pixel outside the image.
            for (int32_t x = left; x <= right; ++x) {
                Plot(x, y, paint);
            }
        });
}

Rgb QtCanvas::Pixel(PixelPoint at) const {
    if (!Inside(at.X, at.Y)) {
        // A point outside the picture reads as the default Rgb.
        return Rgb{};
    }
    const QRgb value = image_.pixel(at.X, at.Y);
    return {static_cast<uint8_t>(qRed(value)), static_cast<uint8_t>(qGreen(value)),
            static_cast<uint8_t>(qBlue(value))};
}

} // namespace balka
