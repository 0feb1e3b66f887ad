// The hinges editor's checks and table operations. Positions are horizontal metres as 32-bit
// floats and compare with the editors' 0.001 tolerance: a hinge at the end of span n is the
// same point as a hinge at the start of span n + 1.
#include "editors/HingesEditor.h"

#include "editors/SpanList.h"
#include "editors/WindowModels.h"
#include "model/Numbers.h"
#include "model/Ranges.h"
#include "model/TableRows.h"
#include "statics/Mechanism.h"
#include "statics/Recalculate.h"

#include <optional>

namespace balka {

namespace {

// The refusal texts of this file; the two cell texts answer in-place edits, while the placement
// texts serve both the add box and the table cells.
const char* const kNoSpans = "Для добавления шарниров у балки должен быть хотя бы один пролет.";
const char* const kNoSpanChosen = "Выберите пролет, в котором находится шарнир.";
const char* const kNoX = "Укажите привязку шарнира.";
const char* const kXNotNumber = "Значение в поле ''Привязка'' не является числом.";
const char* const kNegative = "Привязка шарнира не может быть отрицательной.";
const char* const kBeyondSpan = "Привязка шарнира не может быть больше длины пролета.";
const char* const kTaken = "В этой точке балки шарнир уже задан.";
const char* const kCellEmpty = "Ячейка не может быть пустой.";
const char* const kCellNotNumber = "Введенное значение не является числом.";

} // namespace

// The three columns are the Column enum in order: the hinge number, its span number and its
// position in metres.
HingesEditor::HingesEditor(WindowModels& models)
    : TableEditor(models, TextTable({"№", "Пролет", "Привязка, м"})) {}

// Only an accepted hinge is recalculated; a refusal has already shown its message and left the
// table and Count as they were.
void HingesEditor::bAddClick() {
    if (AddHinge()) {
        models_.Recalculate();
    }
}

// The change is named before it is made, and the recalculation runs even when there were no
// hinges, since ClearHinges then returns at once.
void HingesEditor::bClearClick() {
    models_.NameNextChange("очистка шарниров");
    ClearHinges();
    models_.Recalculate();
}

// XText takes the filtered text on every key, Enter included, so AddHinge reads exactly what the
// box shows; Enter itself is consumed (false), and the view never inserts it.
bool HingesEditor::leXKeyPress(NumericBox& box, char32_t key) {
    const bool passes = FilterNumericKey(box, key, MinusSign::Refused, NumberKind::Real);
    XText = box.Text;
    if (key == KeyEnter) {
        bAddClick();
        return false;
    }
    return passes;
}

// With Count 0 the blank row an empty table keeps is not editable; the number column never is.
bool HingesEditor::GridCanEditCell(int column, int row) const {
    return Count > 0 && row >= 1 && row <= Count && (column == ColSpan || column == ColX);
}

HingesEditor::CellEditor HingesEditor::GridCellEditor(int column, int row) const {
    if (!GridCanEditCell(column, row)) {
        return CellEditor::None;
    }
    return column == ColSpan ? CellEditor::SpanList : CellEditor::Text;
}

// Only a span cell gets items, the span numbers; any other cell gets an empty list.
std::vector<std::string> HingesEditor::GridListItems(int column, int row) const {
    return GridCellEditor(column, row) == CellEditor::SpanList ? SpanNumberChoices()
                                                               : std::vector<std::string>{};
}

// Only the position box is emptied; the chosen span in cbSpan stays.
void HingesEditor::ClearInputs() {
    XText.clear();
    RequestRefresh();
}

// The text is written into the grid first because ApplyHingeCellEdit reads the cell from there;
// the recalculation follows whether the edit was kept or refused.
void HingesEditor::GridEditCellDone(int column, int row, const std::string& text) {
    if (!GridCanEditCell(column, row)) {
        return;
    }
    Grid.SetCell(column, row, text);
    ApplyHingeCellEdit(column, row);
    RequestRefresh();
    models_.Recalculate();
}

// Checks run in a fixed order: spans exist, position given, numeric, not negative, span chosen,
// free point, below kMaxHingeCount, no mechanism. The first failure refuses and nothing changes.
bool HingesEditor::AddHinge() {
    const int spanCount = models_.Beam.SpanCount;
    if (spanCount == 0) {
        models_.Messages.ShowMessage(kNoSpans);
        return false;
    }
    if (XText.empty()) {
        Refuse(kNoX, "leX");
        return false;
    }
    const std::optional<float> x = TryTextToFloat(XText);
    if (!x) {
        Refuse(kXNotNumber, "leX");
        return false;
    }
    // Only a result of -1 refuses; a position equal to 0 within the tolerance passes and puts the
    // hinge over the span's left support.
    if (CompareWithTolerance(0, *x) == -1) {
        Refuse(kNegative, "leX");
        return false;
    }
    // The list may lag behind the spans only if a caller forgot RefreshSpanList.
    const int span = SpanIndex + 1;
    // SpanIndex -1 (nothing chosen) gives span 0 and is refused here.
    if (span < 1 || span > spanCount) {
        Refuse(kNoSpanChosen, "cbSpan");
        return false;
    }
    // ownRow 0 matches no data row, so every existing hinge is compared.
    switch (CheckPlacement(span, *x, 0)) {
    case Placement::BeyondSpan:
        Refuse(kBeyondSpan, "leX");
        return false;
    case Placement::Taken:
        Refuse(kTaken, "leX");
        return false;
    case Placement::Fits:
        break;
    }
    if (Count >= kMaxHingeCount) {
        models_.Messages.ShowMessage("Нельзя задать больше " + std::to_string(kMaxHingeCount) +
                                     " шарниров.");
        return false;
    }
    // The first hinge takes the blank row an empty table keeps.
    TextTable table = Grid;
    // The new hinge goes into a copy: a mechanism refusal then leaves Grid and Count untouched.
    // With Count 2 the copy gets row 3.
    table.SetDataRowCount(Count + 1);
    table.SetCell(ColSpan, Count + 1, std::to_string(span));
    table.SetCell(ColX, Count + 1, FormatMetres(*x));
    // The new row is Count + 1 both as the row count and as the changed row, named "новый" in a
    // refusal.
    const std::string refusal = MechanismRefusal(table, Count + 1, Count + 1, "новый");
    if (!refusal.empty()) {
        Refuse(refusal, "leX");
        return false;
    }
    // Only now does the copy replace the grid; sorting may move the new row, and renumbering
    // rewrites column 0.
    Grid = std::move(table);
    ++Count;
    SortAlongBeam();
    RenumberHinges();
    return true;
}

// The cell already holds the new text (GridEditCellDone wrote it); a span cell is checked by
// RefuseSpanCell, a position cell for empty, numeric and negative.
void HingesEditor::ApplyHingeCellEdit(int column, int row) {
    if (!GridCanEditCell(column, row)) {
        return;
    }
    const std::string text = Grid.Cell(column, row);
    if (column == ColSpan) {
        if (RefuseSpanCell(column, row, "")) {
            return;
        }
    } else {
        if (text.empty()) {
            RefuseCell(kCellEmpty, column, row);
            return;
        }
        const std::optional<float> x = TryTextToFloat(text);
        if (!x) {
            RefuseCell(kCellNotNumber, column, row);
            return;
        }
        if (CompareWithTolerance(0, *x) == -1) {
            RefuseCell(kNegative, column, row);
            return;
        }
    }
    // A new span may be shorter than the position: either cell is checked with the other.
    switch (CheckPlacement(RowSpan(row), TextToFloat(Grid.Cell(ColX, row)), row)) {
    case Placement::BeyondSpan:
        RefuseCell(kBeyondSpan, column, row);
        return;
    case Placement::Taken:
        RefuseCell(kTaken, column, row);
        return;
    case Placement::Fits:
        break;
    }
    // The grid itself is checked here, with all Count rows, because the edit is already in it.
    const std::string refusal = MechanismRefusal(Grid, Count, row, "измененный");
    if (!refusal.empty()) {
        RefuseCell(refusal, column, row);
        return;
    }
    // A changed span or position can move the row along the beam, so it is sorted again and
    // renumbered.
    SortAlongBeam();
    RenumberHinges();
}

// Deleting a row keeps the others in order, so only the numbers are rewritten.
void HingesEditor::DeleteHinge(int row) {
    if (Count == 0 || row < 1 || row > Count) {
        return;
    }
    Grid.DeleteRow(row);
    --Count;
    RenumberHinges();
}

void HingesEditor::ClearHinges() {
    if (Count == 0) {
        return;
    }
    Grid.Clear();
    Count = 0;
    RequestRefresh();
}

// Column 0 gets 1..Count in grid order; the "*" mark of MechanismRefusal is written on a copy and
// never reaches the grid.
void HingesEditor::RenumberHinges() {
    for (int row = 1; row <= Count; ++row) {
        Grid.SetCell(ColNumber, row, std::to_string(row));
    }
    RequestRefresh();
}

// The items follow Beam.SpanCount, and the chosen index passes through KeptSpanIndex with the new
// item count.
void HingesEditor::RefreshSpanList() {
    SpanItems = SpanListItems(models_.Beam.SpanCount);
    SpanIndex = KeptSpanIndex(SpanIndex, static_cast<int>(SpanItems.size()));
    RequestRefresh();
}

// Rows are visited from the last so that deleting one never shifts a row still to be visited. With
// spans 1..3 and span 2 deleted, span 2's hinges go and span 3's become span 2; the order along
// the beam holds.
void HingesEditor::DeleteSpanHinges(int span) {
    for (int row = Count; row >= 1; --row) {
        const int rowSpan = RowSpan(row);
        if (rowSpan == span) {
            DeleteHinge(row);
        } else if (rowSpan > span) {
            Grid.SetCell(ColSpan, row, std::to_string(rowSpan - 1));
        }
    }
    RequestRefresh();
}

// Same backward walk; only hinges of `span` whose position no longer lies within `length` are
// deleted.
void HingesEditor::DropHingesBeyond(int span, float length) {
    for (int row = Count; row >= 1; --row) {
        if (RowSpan(row) == span && !WithinSpan(length, TextToFloat(Grid.Cell(ColX, row)))) {
            DeleteHinge(row);
        }
    }
}

// A hinge goes when its span number is outside 1..SpanCount or its position lies beyond that
// span's length in the geometry table.
void HingesEditor::DropHingesOutsideSpans() {
    const int spanCount = models_.Beam.SpanCount;
    for (int row = Count; row >= 1; --row) {
        const int span = RowSpan(row);
        const bool fits = span >= 1 && span <= spanCount &&
                          WithinSpan(SpanLength(span), TextToFloat(Grid.Cell(ColX, row)));
        if (!fits) {
            DeleteHinge(row);
        }
    }
}

// A point is taken by the same span at an equal position, or across a support: x 0 in span 2 meets
// a hinge of span 1 at span 1's length, and x at the length meets span + 1 at 0.
HingesEditor::Placement HingesEditor::CheckPlacement(int span, float x, int ownRow) const {
    const float length = SpanLength(span);
    if (!WithinSpan(length, x)) {
        return Placement::BeyondSpan;
    }
    const bool atStart = CompareWithTolerance(0, x) == 0;
    const bool atEnd = CompareWithTolerance(length, x) == 0;
    for (int row = 1; row <= Count; ++row) {
        if (row == ownRow) {
            continue;
        }
        const int otherSpan = RowSpan(row);
        const float otherX = TextToFloat(Grid.Cell(ColX, row));
        const bool samePoint =
            (otherSpan == span && CompareWithTolerance(otherX, x) == 0) ||
            (atStart && otherSpan == span - 1 &&
             CompareWithTolerance(SpanLength(otherSpan), otherX) == 0) ||
            (atEnd && otherSpan == span + 1 && CompareWithTolerance(0, otherX) == 0);
        if (samePoint) {
            return Placement::Taken;
        }
    }
    return Placement::Fits;
}

// The length is column 1 of the geometry table's row `span`, the text written there.
float HingesEditor::SpanLength(int span) const {
    return TextToFloat(models_.Geometry.Grid.Cell(1, span));
}

int HingesEditor::RowSpan(int row) const {
    return TextToInt(Grid.Cell(ColSpan, row));
}

std::string HingesEditor::MechanismRefusal(const TextTable& table, int count, int changed,
                                           const char* note) const {
    TBeam beam = models_.Beam;
    // Spans forgotten by a stopped recalculation: the next one judges the hinges.
    if (beam.Spans.size() != static_cast<std::size_t>(beam.SpanCount)) {
        return {};
    }
    // The supports as the geometry window now chooses them (the list's index + 1 is the code).
    const auto chosen = [](int index, int32_t previous) {
        // List items 0..2 become support codes 1..3; -1 (nothing chosen) keeps the beam's code.
        return index >= 0 && index <= 2 ? index + 1 : previous;
    };
    beam.LeftSupport = chosen(models_.Geometry.LeftSupportIndex, beam.LeftSupport);
    beam.RightSupport = chosen(models_.Geometry.RightSupportIndex, beam.RightSupport);
    // The changed row is marked, so that it can be named where the sorting puts it.
    TextTable sorted = table;
    // The changed row is marked on the copy, and only there, before sorting.
    sorted.SetCell(ColNumber, changed, "*");
    SortAlongBeam(sorted, count);
    // The statics read the hinges from the sorted copy, so the numbers in cause->Hinges are rows
    // of `sorted`.
    ReadHinges(beam, sorted, count);
    const std::optional<MechanismCause> cause = FindMechanism(beam);
    if (!cause) {
        return {};
    }
    // Each hinge of the mechanism is named by its row; with hinges 2 and 3 and row 3 marked, names
    // are "2" and "3 (новый)". A mechanism without the marked row yields no refusal.
    std::vector<std::string> names;
    bool named = false;
    for (const int32_t hinge : cause->Hinges) {
        names.push_back(std::to_string(hinge));
        if (sorted.Cell(ColNumber, hinge) == "*") {
            names.back() += std::string(" (") + note + ")";
            named = true;
        }
    }
    // Rows that were a mechanism before (an opened file) do not stop the change of another.
    return named ? MechanismMessage(names, cause->Spans) : std::string();
}

void HingesEditor::SortAlongBeam() {
    SortAlongBeam(Grid, Count);
}

// The sort is stable, by span and then by position with plain <, with no tolerance; equal keys
// keep their order.
void HingesEditor::SortAlongBeam(TextTable& table, int count) {
    StableSortRows(table, count, [](const TableRow& a, const TableRow& b) {
        const int spanA = TextToInt(a[ColSpan]);
        const int spanB = TextToInt(b[ColSpan]);
        if (spanA != spanB) {
            return spanA < spanB;
        }
        return TextToFloat(a[ColX]) < TextToFloat(b[ColX]);
    });
}

} // namespace balka
