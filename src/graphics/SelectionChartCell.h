// Which cell of the selection chart lies under a pixel of its picture: a click on the chart
// names a size by its row (a catalogue width) and column (a catalogue height).
#pragma once

#include "graphics/SelectionChart.h"

#include <cstdint>
#include <optional>
#include <string>

namespace balka {

struct SelectionChartCell {
    int32_t Row = 0;    // index into Widths
    int32_t Column = 0; // index into Heights
};

// The cell under `at`, or none outside the grid.
std::optional<SelectionChartCell> SelectionCellAt(const SelectionChartData& chart,
                                                 const SelectionChartLayout& layout,
                                                 PixelPoint at);

// What the cell stands for, as its tooltip says it: the size, its verdict in the legend's words
// and what a click does, e.g. "Сечение 45×300 мм: сечение проходит по всем проверкам. Щелчок:
// рассчитать это сечение.".
std::string SelectionCellText(const SelectionChartData& chart, SelectionChartCell cell);

} // namespace balka
