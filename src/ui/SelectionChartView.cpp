// The tooltip is written when it is asked for, from the cell under the pointer, so each cell
// says its own size and verdict.
#include "ui/SelectionChartView.h"

#include "ui/QtCanvas.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPixmap>

namespace balka {

namespace {

// The tooltip shown away from any cell: set in the constructor and put back by event whenever the
// pointer is off the grid.
const char* const kClickHint = "Щелчок по клетке: рассчитать это сечение.";

} // namespace

SelectionChartView::SelectionChartView(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("imChart"));
    setCursor(Qt::PointingHandCursor);
    setToolTip(QString::fromUtf8(kClickHint));
}

// The chart is kept because tooltips and clicks later look cells up in it, and the pixmap's size
// set here is what CellAt lays the chart out against, so hits match the drawn picture.
void SelectionChartView::Show(const SelectionChartData& chart, int width, int height) {
    chart_ = chart;
    QtCanvas picture(width, height);
    DrawSelectionChart(chart_, picture);
    setPixmap(QPixmap::fromImage(picture.Image()));
    resize(width, height);
}

std::optional<SelectionChartCell> SelectionChartView::CellAt(QPoint at) const {
    // The layout is worked out again from the pixmap's size on each call rather than stored, so it
    // always matches the picture Show drew last.
    const SelectionChartLayout layout =
        LayOutSelectionChart(chart_, pixmap().width(), pixmap().height());
    return SelectionCellAt(chart_, layout, PixelPoint{at.x(), at.y()});
}

bool SelectionChartView::event(QEvent* event) {
    // The tooltip is rewritten on every ToolTip event before QLabel handles it, so the text shown
    // is the one for the cell under the pointer now.
    if (event->type() == QEvent::ToolTip) {
        const std::optional<SelectionChartCell> cell =
            CellAt(static_cast<QHelpEvent*>(event)->pos());
        setToolTip(cell ? QString::fromStdString(SelectionCellText(chart_, *cell))
                        : QString::fromUtf8(kClickHint));
    }
    return QLabel::event(event);
}

void SelectionChartView::mousePressEvent(QMouseEvent* event) {
    const std::optional<SelectionChartCell> cell = CellAt(event->position().toPoint());
    // A click off the grid, or with no CellClicked handler set, does nothing.
    if (cell && CellClicked) {
        CellClicked(*cell);
    }
}

} // namespace balka
