// In-place editing of the loads table: which cells may be edited, the check of the edited value,
// the check that the edited load stays within its span, and the merge of an edited row into the
// first other row that now equals it in all but F. An accepted value stays as typed; a refused
// one gets the cell's previous text back. Every edit ends in one Recalculate, refused or not.
#include "editors/CellKeyFilter.h"
#include "editors/LoadsEditor.h"
#include "editors/WindowModels.h"
#include "model/LoadPermanence.h"
#include "model/Numbers.h"
#include "model/Ranges.h"

namespace balka {

namespace {

// F or F2 of a trapezoid (`what` names it in the genitive): not negative, within its range, and
// not zero together with the row's other end value.
std::string TrapezoidValueRefusal(float value, const std::string& otherEnd, const char* what) {
    if (CompareWithTolerance(0, value) == -1) {
        return "Значение " + std::string(what) + " не может быть отрицательным.";
    }
    if (IsAboveHighest(Quantity::TrapezoidValue, value)) {
        return TooLargeMessage(Quantity::TrapezoidValue);
    }
    const auto other = TryTextToFloat(otherEnd);
    if (CompareWithTolerance(0, value) == 0 && other && CompareWithTolerance(0, *other) == 0) {
        return "Нагрузка в начале и в конце не может быть равна нулю одновременно.";
    }
    return {};
}

} // namespace

bool LoadsEditor::GridCanEditCell(int column, int row) const {
    const int count = models_.Beam.LoadCount;
    if (count == 0 || row < 1 || row > count) {
        return false;
    }
    const auto kind = TryTextToInt(Grid.Cell(KindColumn, row));
    if (!kind || *kind < LoadWholeBeam || *kind > LoadCouple) {
        return false;
    }
    switch (column) {
    case SpanColumn:
        // A whole-beam load acts on every span: its "0" is no span to choose.
        return *kind != LoadWholeBeam;
    case FColumn:
    case YfColumn:
    case KdColumn:
    case PermanenceColumn:
        return true;
    case XColumn:
        return *kind == LoadPartSpan || *kind == LoadPoint || *kind == LoadTrapezoid ||
               *kind == LoadCouple;
    case SColumn:
        return *kind == LoadPartSpan || *kind == LoadTrapezoid;
    case F2Column:
        return *kind == LoadTrapezoid;
    default:
        return false;
    }
}

LoadsEditor::CellEditor LoadsEditor::GridGetEditorType(int column, int /*row*/) const {
    if (column == PermanenceColumn) {
        return CellEditor::PermanenceList;
    }
    return column == SpanColumn ? CellEditor::SpanList : CellEditor::Text;
}

std::vector<std::string> LoadsEditor::GridGetEditorItems(int column) const {
    if (column == PermanenceColumn) {
        return {kTemporaryText, kPermanentText};
    }
    return SpanNumberChoices();
}

std::vector<std::string> LoadsEditor::GridListItems(int column, int row) const {
    return GridGetEditorType(column, row) == CellEditor::Text ? std::vector<std::string>{}
                                                              : GridGetEditorItems(column);
}

void LoadsEditor::CellEditBegins(int column, int row) {
    editingCouple_ = column == FColumn && Grid.Cell(KindColumn, row) == "6";
}

bool LoadsEditor::GridKeyPress(char32_t key) const {
    return CellEditKeyPasses(key) || (editingCouple_ && key == U'-');
}

void LoadsEditor::GridEditCellDone(int column, int row, const std::string& text) {
    if (!GridCanEditCell(column, row)) {
        return;
    }
    MergeNote.clear();
    Grid.SetCell(column, row, text);
    ApplyLoadCellEdit(column, row);
    models_.Recalculate();
}

bool LoadsEditor::CheckEditedCell(int column, int row) {
    const std::string& text = Grid.Cell(column, row);
    if (column == SpanColumn) {
        // The value comes from the list of spans; anything else cannot be a span number.
        const auto span = TryTextToInt(text);
        if (!span || *span < 1 || *span > models_.Beam.SpanCount) {
            RefuseCell("", column, row);
            return false;
        }
        return true;
    }
    if (column == PermanenceColumn) {
        // The value comes from the list "врем." / "пост."; a permanent load acts for its whole
        // life, so its duration factor becomes 1.
        if (text != kTemporaryText && text != kPermanentText) {
            RefuseCell("", column, row);
            return false;
        }
        if (text == kPermanentText) {
            Grid.SetCell(KdColumn, row, "1");
        }
        return true;
    }
    if (text.empty()) {
        RefuseCell("Ячейка не может быть пустой.", column, row);
        return false;
    }
    const auto value = TryTextToFloat(text);
    if (!value) {
        RefuseCell("Введенное значение не является числом.", column, row);
        return false;
    }
    std::string refusal;
    const bool trapezoid = Grid.Cell(KindColumn, row) == "5";
    const bool couple = Grid.Cell(KindColumn, row) == "6";
    switch (column) {
    case FColumn:
        if (trapezoid) {
            refusal = TrapezoidValueRefusal(*value, Grid.Cell(F2Column, row), "нагрузки");
        } else if (couple) {
            if (CompareWithTolerance(0, *value) == 0) {
                refusal = "Значение момента не может быть равно нулю.";
            } else if (!IsWithin(Quantity::CoupleValue, *value)) {
                refusal = OutOfRangeMessage(Quantity::CoupleValue);
            }
        } else if (CompareWithTolerance(0, *value) != 1) {
            refusal = "Значение нагрузки должно быть больше нуля.";
        } else if (IsAboveHighest(Quantity::LoadValue, *value)) {
            refusal = TooLargeMessage(Quantity::LoadValue);
        }
        break;
    case YfColumn:
        if (CompareWithTolerance(0, *value) == -1) {
            refusal = "Значение коэффициента надежности по нагрузке не может быть отрицательным.";
        } else if (IsAboveHighest(Quantity::LoadFactor, *value)) {
            refusal = TooLargeMessage(Quantity::LoadFactor);
        }
        break;
    case KdColumn:
        if (CompareWithTolerance(0, *value) == -1) {
            refusal = "Значение коэффициента длительности не может быть отрицательным.";
        } else if (CompareWithTolerance(1, *value) == 1) {
            refusal = "Значение коэффициента длительности не может быть больше единицы.";
        } else if (Grid.Cell(PermanenceColumn, row) == kPermanentText &&
                   CompareWithTolerance(1, *value) != 0) {
            refusal = "Коэффициент длительности постоянной нагрузки равен единице.";
        }
        break;
    case XColumn:
        // In the table a partial load cannot start at the support either.
        if (CompareWithTolerance(0, *value) != 1) {
            refusal = "Величина привязки должна быть больше нуля.";
        }
        break;
    case SColumn:
        if (CompareWithTolerance(0, *value) != 1) {
            refusal = "Длина нагрузки должна быть больше нуля.";
        }
        break;
    case F2Column:
        refusal = TrapezoidValueRefusal(*value, Grid.Cell(FColumn, row), "нагрузки в конце");
        break;
    default:
        break;
    }
    if (!refusal.empty()) {
        RefuseCell(refusal, column, row);
        return false;
    }
    return true;
}

bool LoadsEditor::CheckEditedRange(int column, int row) {
    const auto span = TryTextToInt(Grid.Cell(SpanColumn, row));
    const auto kind = TryTextToInt(Grid.Cell(KindColumn, row));
    if (!span || *span < 1 || *span > models_.Beam.SpanCount || !kind) {
        return true;
    }
    if (*kind == LoadPartSpan || *kind == LoadTrapezoid) {
        const float x = TextToFloat(Grid.Cell(XColumn, row));
        const float s = TextToFloat(Grid.Cell(SColumn, row));
        if (!PartLoadFitsSpan(SpanLength(*span), x, s)) {
            RefuseCell("Нагрузка выходит за пределы пролета.", column, row);
            return false;
        }
    } else if (*kind == LoadPoint || *kind == LoadCouple) {
        const float x = TextToFloat(Grid.Cell(XColumn, row));
        if (!PointLoadInsideSpan(SpanLength(*span), x)) {
            RefuseCell(*kind == LoadCouple
                           ? "Привязка сосредоточенного момента должна быть меньше длины пролета."
                           : "Привязка сосредоточенной нагрузки должна быть меньше длины пролета.",
                       column, row);
            return false;
        }
    }
    return true;
}

void LoadsEditor::MergeEditedRow(int column, int row) {
    const auto same = [this](int column, int rowA, int rowB) {
        return CompareWithTolerance(TextToFloat(Grid.Cell(column, rowA)),
                                    TextToFloat(Grid.Cell(column, rowB))) == 0;
    };
    const auto samePermanence = [this](int rowA, int rowB) {
        const auto a = ReadPermanence(Grid.Cell(PermanenceColumn, rowA), Grid.Cell(KdColumn, rowA));
        const auto b = ReadPermanence(Grid.Cell(PermanenceColumn, rowB), Grid.Cell(KdColumn, rowB));
        return a && b && *a == *b;
    };
    const std::string kind = Grid.Cell(KindColumn, row);
    // Adding two trapezoids would change their shape, two moments might cancel: an edited row of
    // either stays a row of its own.
    if (kind == "5" || kind == "6") {
        RenumberLoads();
        RequestRefresh();
        return;
    }
    for (int other = 1; other <= models_.Beam.LoadCount; ++other) {
        if (other == row || Grid.Cell(SpanColumn, other) != Grid.Cell(SpanColumn, row) ||
            Grid.Cell(KindColumn, other) != kind || !same(YfColumn, other, row) ||
            !same(KdColumn, other, row) || !samePermanence(other, row)) {
            continue;
        }
        const bool hasX = kind == "3" || kind == "4";
        if ((hasX && !same(XColumn, other, row)) || (kind == "3" && !same(SColumn, other, row))) {
            continue;
        }
        const float sum =
            TextToFloat(Grid.Cell(FColumn, other)) + TextToFloat(Grid.Cell(FColumn, row));
        if (IsAboveHighest(Quantity::LoadValue, sum)) {
            RefuseCell("Сумма нагрузок строк " + std::to_string(other) + " и " +
                           std::to_string(row) + " превышает допустимую. " +
                           TooLargeMessage(Quantity::LoadValue),
                       column, row);
            return;
        }
        Grid.SetCell(FColumn, other, FormatCompact(sum));
        DeleteLoad(row);
        // A row below the deleted one has moved up by one.
        const int merged = other < row ? other : other - 1;
        SelectedRow = merged;
        if (view_ != nullptr) {
            view_->SelectCell(column, merged);
        }
        return;
    }
    RenumberLoads();
    RequestRefresh();
}

void LoadsEditor::ApplyLoadCellEdit(int column, int row) {
    if (CheckEditedCell(column, row) && CheckEditedRange(column, row)) {
        MergeEditedRow(column, row);
    }
}

} // namespace balka
