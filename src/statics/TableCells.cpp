// The cell readers of the recalculation; every refusal carries the cell's place in the tables.
#include "statics/TableCells.h"

#include "model/ConversionError.h"
#include "model/Numbers.h"
#include "model/QuotedValue.h"

namespace balka {

namespace {

// Row 0 of the table holds the column captions, so the place reads as table name, row number and
// the caption of the cell's column.
std::string Place(const TableCell& cell) {
    return std::string(cell.TableName) + ", строка " + std::to_string(cell.Row) + ", столбец \"" +
           cell.Table.Cell(cell.Column, 0) + "\"";
}

// Only a ConversionError is caught: it is rethrown with the place in front of the converter's own
// message. Any other exception passes through unchanged.
template <typename Convert> auto Read(const TableCell& cell, Convert convert) {
    try {
        return convert(cell.Table.Cell(cell.Column, cell.Row));
    } catch (const ConversionError& error) {
        throw ConversionError(Place(cell) + ": " + error.what());
    }
}

} // namespace

float CellFloat(const TableCell& cell) {
    return Read(cell, [](const std::string& t) { return TextToFloat(t); });
}

double CellDouble(const TableCell& cell) {
    return Read(cell, [](const std::string& t) { return TextToDouble(t); });
}

int32_t CellInt(const TableCell& cell) {
    return Read(cell, [](const std::string& t) { return TextToInt(t); });
}

// A text that is not a number is already refused by CellFloat; a number outside the quantity's
// range is refused here by RefuseCell.
float CellWithin(const TableCell& cell, Quantity quantity) {
    const float value = CellFloat(cell);
    if (!IsWithin(quantity, value)) {
        RefuseCell(cell, RangeRequirement(quantity));
    }
    return value;
}

// Always throws. The message quotes the cell's raw text, not a converted value.
void RefuseCell(const TableCell& cell, const std::string& reason) {
    throw ConversionError(Place(cell) + ": значение " +
                          QuotedValue(cell.Table.Cell(cell.Column, cell.Row)) +
                          " недопустимо: " + reason + ".");
}

} // namespace balka
