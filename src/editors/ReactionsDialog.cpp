// Numbers are written by FormatCompact with the program's decimal separator; positions stay
// whole millimetres, as exact as the model holds them.
#include "editors/ReactionsDialog.h"

#include "editors/WindowModels.h"
#include "model/Numbers.h"
#include "model/NumericKeyFilter.h"
#include "model/Ranges.h"
#include "model/SupportNumbering.h"
#include "statics/LoadArrangements.h"

#include <cstddef>
#include <utility>

namespace balka {

namespace {

// These texts are joined in Update: kNote and kYieldNote for any table with supports, then either
// kArrangedNote or kAllLoadedNote, then kVerticalNote only for a sloped beam. kCannotCarryLoad
// replaces the whole warning rather than adding to it.
const char* const kNote = "Реакции от расчетных (F·γf), нормативных (F) и длительных (F·Kd) "
                          "нагрузок, направленные вверх положительны; момент в заделке - от "
                          "расчетных нагрузок, знак как на эпюре моментов. Длина опирания - "
                          "длина площадки опирания балки вдоль ее оси, мм (двойной щелчок по "
                          "ячейке; пустая - не задана).";
const char* const kYieldNote = "Жесткость - упругая опора, кг/мм (пустая - опора жесткая); "
                               "осадка - смещение опоры вниз, мм (пустая - 0); заделке их не "
                               "задают.";
const char* const kArrangedNote =
    "Наибольшая и наименьшая расчетные - по самому невыгодному загружению пролетов временными "
    "нагрузками.";
const char* const kAllLoadedNote =
    "Наибольшая и наименьшая расчетные равны расчетной: все нагрузки на всех пролетах.";
const char* const kVerticalNote = "Балка наклонная: реакции - вертикальные силы.";
const char* const kCannotCarryLoad = "При таких крайних опорах балка не может нести нагрузку.";
const char* const kFixedEndYields =
    "Заделка не может быть упругой опорой и не может иметь осадку.";
const char* const kNotNumber = "Введенное значение не является числом.";

} // namespace

// The eleven headers fix the column indices 0..10 used by the SetCell calls in Update and by
// BearingColumnIndex, StiffnessColumn and SettlementColumn (8, 9, 10). Reordering them means
// changing those constants too.
ReactionsDialog::ReactionsDialog(WindowModels& models)
    : TableEditor(models, TextTable({"№", "x, мм", "Расчетная, кг", "Наибольшая, кг",
                                     "Наименьшая, кг", "Нормативная, кг", "Длительная, кг",
                                     "Момент, кг·м", "Длина опирания, мм", "Жесткость, кг/мм",
                                     "Осадка, мм"})) {}

// Only the shown reactions and the row-to-node maps are dropped. BearingLengths and Yields are
// left untouched, so the edited values survive into the next Update.
void ReactionsDialog::Clear() {
    Result = TSupportReactions{};
    Grid.Clear();
    SupportCount = 0;
    nodes_.clear();
    fixedEnds_.clear();
    Note.clear();
    Warning.clear();
    RequestRefresh();
}

// Rebuilds everything from the beam. nodes_ and fixedEnds_ are filled in parallel, one entry per
// carrying support, and row r reads Result.Supports[r-1] and nodes_[r-1].
void ReactionsDialog::Update(const TBeam& beam) {
    Result = ComputeSupportReactions(beam);
    Grid.Clear();
    SupportCount = static_cast<int>(Result.Supports.size());
    nodes_.clear();
    fixedEnds_.clear();
    // With no reactions nodes_ stays empty, so every row guard below that checks nodes_.size()
    // lets no edit or fill through.
    if (SupportCount > 0) {
        nodes_ = CarryingSupportNodes(beam.SpanCount, beam.LeftSupport, beam.RightSupport);
    }
    for (const int32_t node : nodes_) {
        // A node is a fixed end only when it is node 0 with a fixed left support, or node
        // SpanCount with a fixed right support. Every inner node is false.
        fixedEnds_.push_back((node == 0 && beam.LeftSupport == SupportFixed) ||
                             (node == beam.SpanCount && beam.RightSupport == SupportFixed));
    }
    Grid.SetDataRowCount(SupportCount);
    for (int row = 1; row <= SupportCount; ++row) {
        const TSupportReaction& support = Result.Supports[static_cast<size_t>(row - 1)];
        Grid.SetCell(0, row, std::to_string(row));
        Grid.SetCell(1, row, std::to_string(support.X));
        Grid.SetCell(2, row, FormatCompact(support.Design));
        Grid.SetCell(3, row, FormatCompact(support.DesignMax));
        Grid.SetCell(4, row, FormatCompact(support.DesignMin));
        Grid.SetCell(5, row, FormatCompact(support.Normative));
        Grid.SetCell(6, row, FormatCompact(support.LongTerm));
        // The moment is optional and exists only where the reaction carries one; every other row
        // leaves the cell empty.
        Grid.SetCell(7, row, support.Moment ? FormatCompact(*support.Moment) : "");
    }
    FillBearingColumn();
    FillYieldColumns();
    Note.clear();
    if (SupportCount > 0) {
        Note = std::string(kNote) + " " + kYieldNote;
        Note += std::string(" ") + (UsesArrangements(beam) ? kArrangedNote : kAllLoadedNote);
        if (Result.Sloped) {
            Note += std::string(" ") + kVerticalNote;
        }
    }
    // The balance message comes first. Each support's uplift text is appended on its own line,
    // numbered by row and followed by the load arrangement that gives its least reaction.
    Warning = ReactionBalanceMessage(Result);
    for (int row = 1; row <= SupportCount; ++row) {
        const TSupportReaction& support = Result.Supports[static_cast<size_t>(row - 1)];
        const std::string uplift = UpliftMessage(support);
        if (!uplift.empty()) {
            Warning += (Warning.empty() ? "" : "\n") + std::string("Опора ") + std::to_string(row) +
                       ": " + uplift + " (" + ArrangementText(support.MinArrangement) + ").";
        }
    }
    // This check runs last and overwrites whatever the balance and uplift checks produced.
    if (beam.SpanCount > 0 && CannotCarryLoad(beam)) {
        Warning = kCannotCarryLoad;
    }
    RequestRefresh();
}

void ReactionsDialog::FillBearingColumn() {
    // Rows are bounded by both SupportCount and nodes_.size(), so a mismatch between the reactions
    // and the node list cannot index past nodes_.
    for (int row = 1; row <= SupportCount && row <= static_cast<int>(nodes_.size()); ++row) {
        const auto node = static_cast<size_t>(nodes_[static_cast<size_t>(row - 1)]);
        // A node past the end of BearingLengths, or one holding 0, shows an empty cell. For
        // example, lengths {0, 250} give rows for nodes 0, 1 and 2 the cells "", "250" and "".
        const int32_t length = node < BearingLengths.size() ? BearingLengths[node] : 0;
        Grid.SetCell(BearingColumn(), row, length > 0 ? std::to_string(length) : "");
    }
}

// A fixed end's cells stay empty whatever its node may hold from when it was no fixed end.
void ReactionsDialog::FillYieldColumns() {
    for (int row = 1; row <= SupportCount && row <= static_cast<int>(nodes_.size()); ++row) {
        const auto index = static_cast<size_t>(row - 1);
        const auto node = static_cast<size_t>(nodes_[index]);
        // The default SupportYieldText supplies both empty texts, both for a node with no stored
        // yield and for a fixed end.
        const SupportYieldText yield =
            node < Yields.size() && !fixedEnds_[index] ? Yields[node] : SupportYieldText{};
        Grid.SetCell(StiffnessColumn, row, yield.Stiffness);
        Grid.SetCell(SettlementColumn, row, yield.Settlement);
    }
}

std::string ReactionsDialog::CopyText() const {
    std::string text = std::string(Caption) + "\n";
    // Row 0 is the header row, so a table without supports still copies the caption and the
    // headers.
    for (int row = 0; row <= SupportCount; ++row) {
        for (int column = 0; column < Grid.ColumnCount(); ++column) {
            text += (column == 0 ? "" : "\t") + Grid.Cell(column, row);
        }
        text += "\n";
    }
    // Note, then Warning, each only when non-empty. Warning may itself hold several lines
    // separated by '\n'.
    for (const std::string* line : {&Note, &Warning}) {
        if (!line->empty()) {
            text += *line + "\n";
        }
    }
    return text;
}

void ReactionsDialog::SetBearingLengths(std::vector<int32_t> lengths) {
    BearingLengths = std::move(lengths);
    // A length outside the allowed BearingLength range becomes 0, which means not given. Trimming
    // then drops any zeros left at the end.
    for (int32_t& length : BearingLengths) {
        if (!IsWithin(Quantity::BearingLength, static_cast<float>(length))) {
            length = 0;
        }
    }
    TrimBearingLengths(BearingLengths);
    FillBearingColumn();
    RequestRefresh();
}

void ReactionsDialog::ClearBearingLengths() {
    SetBearingLengths({});
}

// Node 0, the left end, is never erased, because span 1 erases node 1. For example, lengths {100,
// 200, 300} with span 1 become {100, 300}. A span outside the stored nodes erases nothing, but the
// vector is still trimmed.
void ReactionsDialog::DeleteSpanBearing(int span) {
    const auto node = static_cast<size_t>(span);
    if (span >= 1 && node < BearingLengths.size()) {
        BearingLengths.erase(BearingLengths.begin() + static_cast<std::ptrdiff_t>(node));
    }
    TrimBearingLengths(BearingLengths);
}

void ReactionsDialog::SetYields(std::vector<SupportYieldText> yields) {
    // Unlike the bearing lengths, the texts are stored without a range check; only trailing empty
    // nodes are trimmed.
    Yields = std::move(yields);
    TrimSupportYields(Yields);
    FillYieldColumns();
    RequestRefresh();
}

void ReactionsDialog::ClearYields() {
    SetYields({});
}

void ReactionsDialog::DeleteSpanYields(int span) {
    const auto node = static_cast<size_t>(span);
    if (span >= 1 && node < Yields.size()) {
        Yields.erase(Yields.begin() + static_cast<std::ptrdiff_t>(node));
    }
    TrimSupportYields(Yields);
}

// The nodes are derived from the beam passed in rather than from nodes_, so the result does not
// depend on the last Update. A length of 0, or none stored, yields nullopt for that support.
std::vector<std::optional<int32_t>> ReactionsDialog::SupportBearingLengths(
    const TBeam& beam) const {
    std::vector<std::optional<int32_t>> lengths;
    for (const int32_t node :
         CarryingSupportNodes(beam.SpanCount, beam.LeftSupport, beam.RightSupport)) {
        const auto index = static_cast<size_t>(node);
        if (index < BearingLengths.size() && BearingLengths[index] > 0) {
            lengths.emplace_back(BearingLengths[index]);
        } else {
            lengths.emplace_back(std::nullopt);
        }
    }
    return lengths;
}

bool ReactionsDialog::GridCanEditCell(int column, int row) const {
    // Only the last three columns of data rows that have a node are editable. The header row and
    // the blank row of an empty table are never editable.
    return column >= BearingColumnIndex && column <= SettlementColumn && row >= 1 &&
           row <= SupportCount && row <= static_cast<int>(nodes_.size());
}

// GridDblClickCell calls this after storing PrevCellText, so GridKeyPress filters keys by the
// column actually being edited.
void ReactionsDialog::CellEditBegins(int column, int /*row*/) {
    editedColumn_ = column;
}

// This replaces the base class's key filter. The bearing column takes digits only, stiffness also
// takes either decimal separator, and settlement also takes a minus sign, since a negative
// settlement lifts the support.
bool ReactionsDialog::GridKeyPress(char32_t key) const {
    const bool digit = (key >= U'0' && key <= U'9') || key == KeyBackspace || key == KeyEnter;
    switch (editedColumn_) {
    case StiffnessColumn:
        return digit || key == U',' || key == U'.';
    case SettlementColumn:
        return digit || key == U',' || key == U'.' || key == U'-';
    default:
        return digit;
    }
}

void ReactionsDialog::GridEditCellDone(int column, int row, const std::string& text) {
    // Leaving a cell with its text unchanged creates no undo step and no recalculation.
    if (!GridCanEditCell(column, row) || text == PrevCellText) {
        return;
    }
    if (column == BearingColumnIndex) {
        EditBearingLength(row, text);
    } else {
        EditYield(column, row, text);
    }
}

void ReactionsDialog::EditYield(int column, int row, const std::string& text) {
    const auto index = static_cast<size_t>(row - 1);
    // An empty text skips every check and clears the stored text, which means a rigid support or
    // no settlement. That is accepted even at a fixed end.
    if (!text.empty()) {
        if (fixedEnds_[index]) {
            RefuseCell(kFixedEndYields, column, row);
            return;
        }
        const Quantity quantity =
            column == StiffnessColumn ? Quantity::SupportStiffness : Quantity::SupportSettlement;
        const auto value = TryTextToFloat(text);
        if (!value) {
            RefuseCell(kNotNumber, column, row);
            return;
        }
        // Checked before the general range test so that zero or a negative stiffness gets its own
        // message.
        if (quantity == Quantity::SupportStiffness && CompareWithTolerance(0, *value) != 1) {
            RefuseCell("Значение жесткости опоры должно быть больше нуля.", column, row);
            return;
        }
        if (!IsWithin(quantity, *value)) {
            RefuseCell(OutOfRangeMessage(quantity), column, row);
            return;
        }
    }
    // The text as typed is stored, not the parsed number. The vector grows to reach the node and
    // is trimmed again, so clearing the last node's text shrinks it.
    const auto node = static_cast<size_t>(nodes_[index]);
    if (Yields.size() <= node) {
        Yields.resize(node + 1);
    }
    (column == StiffnessColumn ? Yields[node].Stiffness : Yields[node].Settlement) = text;
    TrimSupportYields(Yields);
    // The change is named before Recalculate so that the resulting undo step carries this name.
    models_.NameNextChange(column == StiffnessColumn ? "изменение жесткости опоры"
                                                     : "изменение осадки опоры");
    // The forces change with the support: the table is rebuilt by the recalculation.
    models_.Recalculate();
}

void ReactionsDialog::EditBearingLength(int row, const std::string& text) {
    const int column = BearingColumnIndex;
    int32_t length = 0;
    if (!text.empty()) {
        const auto value = TryTextToInt(text);
        if (!value) {
            RefuseCell("Значение длины опирания должно быть целым числом миллиметров.", column,
                       row);
            return;
        }
        // The check for zero or less stands in for the lower bound, so only the upper limit of the
        // range is tested next.
        if (CompareWithTolerance(0, static_cast<float>(*value)) != 1) {
            RefuseCell("Значение длины опирания должно быть больше нуля.", column, row);
            return;
        }
        if (IsAboveHighest(Quantity::BearingLength, static_cast<float>(*value))) {
            RefuseCell(TooLargeMessage(Quantity::BearingLength), column, row);
            return;
        }
        length = *value;
    }
    // An empty cell stores 0, which trimming removes when it is the last entry.
    const auto node = static_cast<size_t>(nodes_[static_cast<size_t>(row - 1)]);
    if (BearingLengths.size() <= node) {
        BearingLengths.resize(node + 1, 0);
    }
    BearingLengths[node] = length;
    TrimBearingLengths(BearingLengths);
    FillBearingColumn();
    RequestRefresh();
    // Bearing lengths do not change the reactions, so the project is only marked modified and is
    // not recalculated.
    models_.ProjectChanged();
}

} // namespace balka
