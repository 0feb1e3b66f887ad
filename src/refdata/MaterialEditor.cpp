/*
 * Keeps the material rows in a grid: the names are in column 0 and the four values run across.
 * LoadMaterials fills the grid from pairs of file lines, a name line and then a value line split
 * by semicolons. An accepted cell edit rewrites the whole file, and the values are read back out
 * as floats. A read that stops at a fault keeps the rows it has already set, and loadedWhole_
 * records whether the last read had no fault.
 */
#include "refdata/MaterialEditor.h"

#include "model/ConversionError.h"
#include "model/FileAccess.h"
#include "model/Numbers.h"
#include "model/NumericKeyFilter.h"
#include "model/QuotedValue.h"
#include "model/Ranges.h"
#include "model/TextEncoding.h"
#include "refdata/ParseDecimal.h"
#include "refdata/TextLines.h"

#include <stdexcept>
#include <string_view>

namespace balka {

namespace {

// The values every line must have; the bearing strength after them may be left out.
constexpr int RequiredValueCount = 3;

// Splits off the text before the next semicolon; the last field may also be the whole rest.
bool TakeField(std::string_view& rest, bool lastField, std::string_view& field) {
    // "39;3.2;…" gives the field "39" and leaves the rest as "3.2;…". With no semicolon left, only
    // a field allowed to be last takes the whole rest.
    const size_t semicolon = rest.find(';');
    if (semicolon == std::string_view::npos) {
        if (!lastField) {
            return false;
        }
        field = rest;
        rest = {};
        return true;
    }
    field = rest.substr(0, semicolon);
    rest.remove_prefix(semicolon + 1);
    return true;
}

} // namespace

MaterialEditor::MaterialEditor(std::filesystem::path file, MessageSink& messages)
    : file_(std::move(file)), messages_(messages), table_({"", "Rиз, МПа", "Rск, МПа", "Е, МПа", "Rсм90, МПа"}) {
    // The value cells start empty, so TryValues gives nothing until a read or an edit fills them.
    table_.SetDataRowCount(MaterialCount);
    const char* names[MaterialCount] = {"A", "B", "C", "Custom"};
    for (int row = 1; row <= MaterialCount; ++row) {
        table_.SetCell(0, row, names[row - 1]);
    }
}

void MaterialEditor::LoadMaterials() {
    const std::string fault = ReadFile();
    loadedWhole_ = fault.empty();
    if (!fault.empty()) {
        messages_.ShowMessage("Возникли ошибки при загрузке данных из файла \"material.txt\". "
                              "Файл \"" +
                              file_.string() + "\", " + fault + ".");
    }
    if (view_ != nullptr) {
        view_->Refresh();
    }
}

std::string MaterialEditor::ReadFile() {
    const auto bytes = ReadWholeFile(file_);
    if (!bytes) {
        return "файл не удалось прочитать";
    }
    const std::vector<std::string> lines = SplitLines(DecodeFileText(*bytes));
    // A material needs two lines, so a short file is refused before any row is set. The message
    // names the first line that is missing, which is lines.size() + 1.
    if (lines.size() < 2 * MaterialCount) {
        return "строка " + std::to_string(lines.size() + 1) + ": строки нет (нужно " +
               std::to_string(2 * MaterialCount) + " строк)";
    }
    for (int row = 1; row <= MaterialCount; ++row) {
        table_.SetCell(0, row, lines[static_cast<size_t>(2 * row - 2)]);
        const std::string line = "строка " + std::to_string(2 * row) + ": ";
        std::string_view rest = lines[static_cast<size_t>(2 * row - 1)];
        for (int column = 1; column <= ValueCount; ++column) {
            std::string_view field;
            const bool required = column <= RequiredValueCount;
            // From the third value on, a field may end the line. For "39;3.2;12000" the third
            // field is "12000", the rest becomes empty, and the bearing field reads as empty.
            if (!TakeField(rest, column >= RequiredValueCount, field)) {
                return line + "меньше трех значений через точку с запятой";
            }
            if (!required && field.empty()) {
                // A file of three values a line: the row's own default bearing strength.
                table_.SetCell(column, row, FormatCompact(DefaultBearingStrengths[row - 1]));
                continue;
            }
            const auto value = ParseDecimal(field);
            if (!value) {
                return line + "значение " + QuotedValue(field) + " не является числом";
            }
            // The design divides by these values and multiplies them into its capacities.
            if (!IsWithin(Quantity::MaterialValue, *value)) {
                return line + "значение " + ShownValue(field) +
                       " недопустимо: " + RangeRequirement(Quantity::MaterialValue);
            }
            // The cell keeps the compact form of the parsed value, not the text from the file.
            table_.SetCell(column, row, FormatCompact(*value));
        }
    }
    return {};
}

void MaterialEditor::SaveMaterials() {
    std::vector<std::string> lines;
    for (int row = 1; row <= MaterialCount; ++row) {
        lines.push_back(table_.Cell(0, row));
        // Each material is written as a name line followed by its values joined by semicolons, the
        // shape that ReadFile reads. A failed write only shows its message, and the grid keeps the
        // edit.
        lines.push_back(table_.Cell(1, row) + ";" + table_.Cell(2, row) + ";" +
                        table_.Cell(3, row) + ";" + table_.Cell(4, row));
    }
    try {
        WriteFileReplacing(file_, EncodeWindows1251(JoinLinesCrLf(lines)));
    } catch (const FileError& error) {
        messages_.ShowMessage(error.what());
    }
}

bool MaterialEditor::IsCellEditable(int column, int row) {
    // The name column 0 is never editable.
    return column >= 1 && column <= ValueCount && row >= 1 && row <= MaterialCount;
}

bool MaterialEditor::AcceptsCellKey(char32_t key) {
    // No minus sign passes, so a negative value cannot be typed.
    return (key >= U'0' && key <= U'9') || key == U',' || key == U'.' || key == KeyBackspace ||
           key == KeyEnter;
}

MaterialEditor::EditResult MaterialEditor::GridEditCellDone(int column, int row,
                                                            const std::string& text) {
    // The same text or an uneditable cell returns at once, and nothing is written.
    if (!IsCellEditable(column, row) || text == table_.Cell(column, row)) {
        return EditResult::Unchanged;
    }
    std::string refusal;
    const auto value = TryTextToFloat(text);
    // An empty text is checked before the number test, so it gets its own message.
    if (text.empty()) {
        refusal = "Ячейка не может быть пустой.";
    } else if (!value) {
        refusal = "Введенное значение не является числом.";
    } else if (CompareWithTolerance(0.0f, *value) <= 0) {
        refusal = "Значение должно быть больше нуля.";
    } else if (IsAboveHighest(Quantity::MaterialValue, *value)) {
        refusal = TooLargeMessage(Quantity::MaterialValue);
    }
    if (!refusal.empty()) {
        refusal += " Возвращено предыдущее значение.";
        messages_.ShowMessage(refusal);
        // The refused text never reaches table_, so the cell keeps its old value and the view
        // selects it again.
        if (view_ != nullptr) {
            view_->SelectCell(column, row);
        }
        return EditResult::Refused;
    }
    // The accepted text is stored as typed, without reformatting, and then the whole file is
    // rewritten.
    table_.SetCell(column, row, text);
    SaveMaterials();
    if (view_ != nullptr) {
        view_->Refresh();
    }
    return EditResult::Accepted;
}

const std::string& MaterialEditor::Name(int index) const {
    // Index 0 is grid row 1.
    return table_.Cell(0, index + 1);
}

std::optional<TMaterialValues> MaterialEditor::TryValues(int index) const {
    if (index < 0 || index >= MaterialCount) {
        throw std::out_of_range("нет типа материала с таким номером");
    }
    // Columns 1 to 4 are bending, shear, modulus and bearing, in that order. Any cell that does
    // not parse as a float makes the whole result empty.
    const auto bending = TryTextToFloat(table_.Cell(1, index + 1));
    const auto shear = TryTextToFloat(table_.Cell(2, index + 1));
    const auto modulus = TryTextToFloat(table_.Cell(3, index + 1));
    const auto bearing = TryTextToFloat(table_.Cell(4, index + 1));
    if (!bending || !shear || !modulus || !bearing) {
        return std::nullopt;
    }
    return TMaterialValues{*bending, *shear, *modulus, *bearing};
}

TMaterialValues MaterialEditor::Values(int index) const {
    const std::optional<TMaterialValues> values = TryValues(index);
    // An empty result becomes a ConversionError that names the material, so the calculation stops
    // with the message.
    if (!values) {
        throw ConversionError("Для типа материала " + QuotedValue(Name(index)) +
                              " нет характеристик: файл \"material.txt\" не был прочитан. "
                              "Исправьте файл или введите значения в окне \"Характеристики "
                              "материала\".");
    }
    return *values;
}

} // namespace balka
