/*
 * Paints the canvas image first, then the read-outs over it. The hover and kept positions are
 * stored only as optional pixel columns, and their values are fetched from ReadoutAt at each
 * paint. The kept read-out is drawn in dark blue before the grey hover one, so the hover stays on
 * top.
 */
#include "ui/DrawingArea.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>

namespace balka {
namespace {

// The box's lines are set in the widget's font, 4 pixels in from its border.
constexpr int kBoxPadding = 4;

// Draws a dashed line over the widget's full height at the read-out's column, then the filled box.
// The first baseline is 3 pixels below the box top plus the font ascent, and each further line
// moves down one font height.
void PaintReadout(QPainter& painter, const TReadout& readout, const QRect& box, int height,
                  const QColor& lineColour) {
    painter.setPen(QPen(lineColour, 1, Qt::DashLine));
    painter.drawLine(readout.PixelX, 0, readout.PixelX, height);
    painter.setPen(QPen(lineColour, 1));
    painter.setBrush(QColor(255, 255, 225));
    painter.drawRect(box);
    painter.setPen(Qt::black);
    const QFontMetrics metrics = painter.fontMetrics();
    int y = box.top() + 3 + metrics.ascent();
    for (const std::string& line : readout.Lines) {
        painter.drawText(box.left() + kBoxPadding, y, QString::fromStdString(line));
        y += metrics.height();
    }
}

} // namespace

DrawingArea::DrawingArea(QWidget* parent)
    : QWidget(parent), canvas_(std::make_unique<QtCanvas>(594, 400)) {
    setMouseTracking(true);
    // A click gives the drawing the keyboard, so Esc reaches the kept line.
    setFocusPolicy(Qt::ClickFocus);
}

std::optional<TReadout> DrawingArea::ReadAt(const std::optional<int32_t>& pixelX) const {
    // With no column, or no ReadoutAt set, there is no read-out.
    if (!pixelX || !ReadoutAt) {
        return std::nullopt;
    }
    return ReadoutAt(*pixelX);
}

// Right or left of the line, at the height where it hides nothing drawn.
QRect DrawingArea::ReadoutBox(const TReadout& readout) const {
    const QFontMetrics metrics = fontMetrics();
    int width = 0;
    for (const std::string& line : readout.Lines) {
        width = std::max(width, metrics.horizontalAdvance(QString::fromStdString(line)));
    }
    const TextExtent size{width + 2 * kBoxPadding,
                          static_cast<int>(readout.Lines.size()) * metrics.height() + 6};
    const PixelRect box = PlaceReadoutBox(*canvas_, Background, readout.PixelX, size);
    // PixelRect gives right and bottom edges, which are turned into Qt's width and height.
    return {box.Left, box.Top, box.Right - box.Left, box.Bottom - box.Top};
}

std::optional<TReadout> DrawingArea::HoverReadout() const {
    return ReadAt(hoverX_);
}

std::optional<TReadout> DrawingArea::KeptReadout() const {
    return ReadAt(keptX_);
}

void DrawingArea::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, canvas_->Image());
    const std::optional<TReadout> kept = KeptReadout();
    if (kept) {
        PaintReadout(painter, *kept, ReadoutBox(*kept), height(), QColor(0, 0, 128));
    }
    const std::optional<TReadout> hover = HoverReadout();
    // A hover at the kept column is not drawn twice.
    if (hover && (!kept || hover->PixelX != kept->PixelX)) {
        PaintReadout(painter, *hover, ReadoutBox(*hover), height(), QColor(96, 96, 96));
    }
}

void DrawingArea::resizeEvent(QResizeEvent* event) {
    const QSize size = event->size();
    // Zero sizes and an unchanged size keep the current picture. Otherwise the picture is replaced
    // and OnResized lets its owner draw into the new one.
    if (size.width() <= 0 || size.height() <= 0 ||
        (size.width() == canvas_->Width() && size.height() == canvas_->Height())) {
        return;
    }
    canvas_ = std::make_unique<QtCanvas>(size.width(), size.height());
    if (OnResized) {
        OnResized();
    }
    update();
}

void DrawingArea::mouseMoveEvent(QMouseEvent* event) {
    hoverX_ = event->position().toPoint().x();
    update();
}

void DrawingArea::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // Only the left button keeps a line, and the base handler still gets every press.
        keptX_ = event->position().toPoint().x();
        update();
    }
    QWidget::mousePressEvent(event);
}

void DrawingArea::leaveEvent(QEvent* event) {
    hoverX_.reset();
    update();
    QWidget::leaveEvent(event);
}

void DrawingArea::keyPressEvent(QKeyEvent* event) {
    // Esc is consumed only when there is a kept line to remove; otherwise it passes to the base
    // handler and on up to the parents.
    if (event->key() == Qt::Key_Escape && keptX_) {
        keptX_.reset();
        update();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace balka
