// Data rows of a TextTable moved as whole rows.
#pragma once

#include "model/TextTable.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace balka {

using TableRow = std::vector<std::string>;

// Data rows 1..count put in the order `before(a, b)` gives; rows it does not order keep the
// order they had (a stable sort), so rows entered one after another stay so.
template <class Before>
void StableSortRows(TextTable& table, int count, Before before) {
    std::vector<TableRow> rows;
    for (int row = 1; row <= count; ++row) {
        TableRow cells;
        for (int column = 0; column < table.ColumnCount(); ++column) {
            cells.push_back(table.Cell(column, row));
        }
        rows.push_back(std::move(cells));
    }
    std::stable_sort(rows.begin(), rows.end(), before);
    for (int row = 1; row <= count; ++row) {
        for (int column = 0; column < table.ColumnCount(); ++column) {
            table.SetCell(column, row,
                          rows[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column)]);
        }
    }
}

} // namespace balka
