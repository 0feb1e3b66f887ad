// The main window's drawing: a picture the size of the area, drawn through a Canvas and shown
// as it is. Resizing makes a new picture and asks for a redraw. Over the picture, never in it,
// lies the read-out: a vertical line under the cursor with the values there written in a box
// beside it, where the box hides no label; a click keeps a line where it was made, Esc removes
// the kept line. The values come from ReadoutAt, which reads the results already computed, so a
// mouse move only repaints.
#pragma once

#include "graphics/DrawingStyle.h"
#include "graphics/Readout.h"
#include "ui/QtCanvas.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

namespace balka {

class DrawingArea : public QWidget {
    Q_OBJECT
  public:
    explicit DrawingArea(QWidget* parent = nullptr);

    QtCanvas& Picture() { return *canvas_; }
    const QtCanvas& Picture() const { return *canvas_; }
    // Called after the picture was remade at a new size.
    std::function<void()> OnResized;
    // The read-out at a pixel column; none where the drawing shows no beam to read.
    std::function<std::optional<TReadout>(int32_t pixelX)> ReadoutAt;

    // The colour of the picture where nothing is drawn: the read-out's box goes where it
    // covers only this.
    Rgb Background = DefaultButtonFace;

    // What the read-out shows now: under the cursor, and the kept line.
    std::optional<TReadout> HoverReadout() const;
    std::optional<TReadout> KeptReadout() const;
    // Where the box of a read-out's values is drawn.
    QRect ReadoutBox(const TReadout& readout) const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    std::optional<TReadout> ReadAt(const std::optional<int32_t>& pixelX) const;

    std::unique_ptr<QtCanvas> canvas_;
    std::optional<int32_t> hoverX_;
    std::optional<int32_t> keptX_;
};

} // namespace balka
