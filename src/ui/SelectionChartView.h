// The design dialog's selection panel: the chart of the last selection drawn at the panel's
// size. A cell's tooltip says which size it is and its verdict; a click on a cell hands that
// cell to the dialog, which calculates the size.
#pragma once

#include "graphics/SelectionChart.h"
#include "graphics/SelectionChartCell.h"

#include <QLabel>

#include <functional>
#include <optional>

namespace balka {

class SelectionChartView : public QLabel {
  public:
    explicit SelectionChartView(QWidget* parent);

    void Show(const SelectionChartData& chart, int width, int height);
    // The cell under a point of the picture; none off the grid.
    std::optional<SelectionChartCell> CellAt(QPoint at) const;

    std::function<void(SelectionChartCell)> CellClicked;

  protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    SelectionChartData chart_;
};

} // namespace balka
