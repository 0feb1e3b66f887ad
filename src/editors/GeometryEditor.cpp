// The geometry editor's operations: adding, deleting and clearing spans with the cascade to the
// loads, holes and hinges tables and the supports' yields, the in-place length edit, the slope
// angle and the end supports.
#include "editors/GeometryEditor.h"

#include "editors/CellKeyFilter.h"
#include "editors/WindowModels.h"
#include "model/Numbers.h"
#include "model/Ranges.h"

namespace balka {

namespace {

// The support lists' item "Заделка".
constexpr int kFixedSupportItem = 1;
// Column of the loads table and of the holes table holding the span number.
constexpr int kSpanColumn = 1;
// Loads-table columns holding the load kind, x and s, which DropLoadsBeyond reads. kHoleXColumn is
// the holes table's x column.
constexpr int kLoadKindColumn = 2;
constexpr int kLoadXColumn = 6;
constexpr int kLoadSColumn = 7;
constexpr int kHoleXColumn = 3;

// Added to every cell refusal, because RefuseCell puts PrevCellText back into the cell.
const char* const kRestored = " Возвращено предыдущее значение.";

} // namespace

// Only a reference to the models is kept, so they must outlive the editor.
GeometryEditor::GeometryEditor(WindowModels& models) : models_(models) {}

// The message is shown even without a view; only the focusing needs one.
void GeometryEditor::Refuse(const std::string& message, const std::string& focusField) {
    models_.Messages.ShowMessage(message);
    if (view_ != nullptr) {
        view_->FocusField(focusField);
    }
}

// Restores the text saved by GridDblClickCell in the length column, then refreshes the view and
// reselects the cell so the user can retype.
void GeometryEditor::RefuseCell(const std::string& message, int row) {
    models_.Messages.ShowMessage(message + kRestored);
    Grid.SetCell(1, row, PrevCellText);
    if (view_ != nullptr) {
        view_->Refresh();
        view_->SelectCell(1, row);
    }
}

// Called after the span count changes, so that the loads, holes and hinges windows offer the
// current span numbers.
void GeometryEditor::RefreshSpanLists() {
    models_.Loads.RefreshSpanList();
    models_.Holes.RefreshSpanList();
    models_.Hinges.RefreshSpanList();
}

// Rewrites column 0 as 1..SpanCount, which keeps the numbers consecutive after a row is deleted.
void GeometryEditor::RenumberSpans() {
    for (int row = 1; row <= models_.Beam.SpanCount; ++row) {
        Grid.SetCell(0, row, std::to_string(row));
    }
    // Project loading and the template fill the table and then renumber it: show their work.
    if (view_ != nullptr) {
        view_->Refresh();
    }
}

// Resets the count and selection but does not recalculate; bClearClick recalculates after clearing
// the dependent tables.
void GeometryEditor::ClearSpans() {
    Grid.Clear();
    models_.Beam.SpanCount = 0;
    SelectedRow = 0;
    RefreshSpanLists();
    if (view_ != nullptr) {
        view_->Refresh();
    }
}

void GeometryEditor::ClearInputs() {
    SpanLengthText.clear();
    if (view_ != nullptr) {
        view_->Refresh();
    }
}

// The value is checked first: empty text, non-numeric text, not above zero (with tolerance, so "0"
// is refused) and above the span-length range. The count limit is checked last. On success it
// returns true so that bAddClick recalculates.
bool GeometryEditor::AddSpan() {
    if (SpanLengthText.empty()) {
        Refuse("Укажите длину добавляемого пролета.", "leSpanLength");
        return false;
    }
    const auto length = TryTextToFloat(SpanLengthText);
    if (!length) {
        Refuse("Значение длины пролета не является числом.", "leSpanLength");
        return false;
    }
    if (CompareWithTolerance(0, *length) != 1) {
        Refuse("Значение длины пролета должно быть больше нуля.", "leSpanLength");
        return false;
    }
    if (IsAboveHighest(Quantity::SpanLength, *length)) {
        Refuse(TooLargeMessage(Quantity::SpanLength), "leSpanLength");
        return false;
    }
    // Writing through this reference changes Beam.SpanCount itself, which the grid's data row
    // count then follows.
    int& count = models_.Beam.SpanCount;
    if (count >= kMaxSpanCount) {
        Refuse("У балки не может быть больше " + std::to_string(kMaxSpanCount) + " пролетов.",
               "leSpanLength");
        return false;
    }
    ++count;
    // The first span takes the blank row an empty table keeps.
    Grid.SetDataRowCount(count);
    Grid.SetCell(1, count, FormatMetres(*length));
    SelectedRow = count;
    RenumberSpans();
    RefreshSpanLists();
    if (view_ != nullptr) {
        view_->Refresh();
        view_->SelectCell(1, count);
        // The view selects the box's whole text, so the next length is typed over it.
        view_->FocusField("leSpanLength");
    }
    return true;
}

void GeometryEditor::bAddClick() {
    if (AddSpan()) {
        models_.Recalculate();
    }
}

// Decrements the count before the cascade runs, so the following deletions see the new count. The
// selection is clamped: with 3 spans and row 3 selected, deleting leaves row 2 selected.
void GeometryEditor::DeleteSpan(int row) {
    int& count = models_.Beam.SpanCount;
    if (count == 0) {
        return;
    }
    --count;
    Grid.DeleteRow(row);
    if (SelectedRow > count) {
        SelectedRow = count > 0 ? count : 0;
    }
    RenumberSpans();
    RefreshSpanLists();
}

// Runs after DeleteSpan, so a count of 0 means the last span is gone and every load goes. Loads of
// the deleted span are removed, and those of later spans shift down by one: deleting span 2 turns
// span 3's loads into span 2's.
void GeometryEditor::DeleteSpanLoads(int row) {
    LoadsEditor& loads = models_.Loads;
    if (models_.Beam.SpanCount == 0) {
        loads.ClearLoads();
        return;
    }
    int load = 1;
    while (load <= models_.Beam.LoadCount) {
        const int span = TextToInt(loads.Grid.Cell(kSpanColumn, load));
        if (span == row) {
            // The next load moves up into this position and is examined next.
            loads.DeleteLoad(load);
            continue;
        }
        if (span > row) {
            loads.Grid.SetCell(kSpanColumn, load, std::to_string(span - 1));
        }
        ++load;
    }
}

// Deletes first and renumbers second, so the span numbers are compared against the original row
// while the editor reorders rows.
void GeometryEditor::DeleteSpanHoles(int row) {
    HolesEditor& holes = models_.Holes;
    if (models_.Beam.SpanCount == 0) {
        holes.ClearHoles();
        return;
    }
    // The holes editor keeps its rows sorted by span and may reorder them on a deletion, so the
    // holes of the deleted span go first, from the top each time, and the renumbering follows.
    for (int hole = 1; hole <= models_.Beam.HoleCount;) {
        if (TextToInt(holes.Grid.Cell(kSpanColumn, hole)) == row) {
            holes.DeleteHole(hole);
            hole = 1;
        } else {
            ++hole;
        }
    }
    for (int hole = 1; hole <= models_.Beam.HoleCount; ++hole) {
        const int span = TextToInt(holes.Grid.Cell(kSpanColumn, hole));
        if (span > row) {
            holes.Grid.SetCell(kSpanColumn, hole, std::to_string(span - 1));
        }
    }
}

// When no span exists it returns silently. The span row goes first, then loads, holes, hinges,
// bearing lengths and yields, so each step sees the reduced count.
void GeometryEditor::bDeleteClick() {
    const int count = models_.Beam.SpanCount;
    if (SelectedRow < 1 || SelectedRow > count) {
        if (count > 0) {
            models_.Messages.ShowMessage("Выберите в таблице пролет, который нужно удалить.");
        }
        return;
    }
    const int row = SelectedRow;
    DeleteSpan(row);
    DeleteSpanLoads(row);
    DeleteSpanHoles(row);
    models_.Hinges.DeleteSpanHinges(row);
    models_.Reactions.DeleteSpanBearing(row);
    models_.Reactions.DeleteSpanYields(row);
    // The cascade renumbered span cells in the other tables: their windows show them anew.
    RefreshSpanLists();
    if (view_ != nullptr) {
        view_->Refresh();
    }
    models_.Recalculate();
}

// The change is named before the clearing begins, and recalculation follows only after every
// dependent table has been cleared.
void GeometryEditor::bClearClick() {
    models_.NameNextChange("очистка геометрии");
    ClearSpans();
    models_.Loads.ClearLoads();
    models_.Holes.ClearHoles();
    models_.Hinges.ClearHinges();
    models_.Reactions.ClearBearingLengths();
    models_.Reactions.ClearYields();
    models_.Recalculate();
}

// Only the length column of an existing span row can be edited; column 0 holds the generated
// numbers.
bool GeometryEditor::GridCanEditCell(int column, int row) const {
    return models_.Beam.SpanCount > 0 && column == 1 && row >= 1 && row <= models_.Beam.SpanCount;
}

// Saves the text that RefuseCell restores and that GridEditCellDone compares with to detect an
// unchanged edit.
void GeometryEditor::GridDblClickCell(int column, int row) {
    if (GridCanEditCell(column, row)) {
        PrevCellText = Grid.Cell(column, row);
    }
}

bool GeometryEditor::GridKeyPress(char32_t key) const {
    return CellEditKeyPasses(key);
}

// Only part-span and trapezoid loads (tested by x and s) and point loads and couples (tested by x)
// of this span can be dropped; any other kind stays. After a deletion the same index is examined
// again.
void GeometryEditor::DropLoadsBeyond(int row, float length) {
    LoadsEditor& loads = models_.Loads;
    int load = 1;
    while (load <= models_.Beam.LoadCount) {
        bool beyond = false;
        if (TextToInt(loads.Grid.Cell(kSpanColumn, load)) == row) {
            const int kind = TextToInt(loads.Grid.Cell(kLoadKindColumn, load));
            if (kind == LoadPartSpan || kind == LoadTrapezoid) {
                const float x = TextToFloat(loads.Grid.Cell(kLoadXColumn, load));
                const float s = TextToFloat(loads.Grid.Cell(kLoadSColumn, load));
                beyond = !PartLoadFitsSpan(length, x, s);
            } else if (kind == LoadPoint || kind == LoadCouple) {
                const float x = TextToFloat(loads.Grid.Cell(kLoadXColumn, load));
                beyond = !PointLoadInsideSpan(length, x);
            }
        }
        if (beyond) {
            loads.DeleteLoad(load);
        } else {
            ++load;
        }
    }
}

void GeometryEditor::DropHolesBeyond(int row, float length) {
    HolesEditor& holes = models_.Holes;
    // From the top after each deletion, since deleting may reorder the holes of one span.
    for (int hole = 1; hole <= models_.Beam.HoleCount;) {
        if (TextToInt(holes.Grid.Cell(kSpanColumn, hole)) == row &&
            !WithinSpan(length, TextToFloat(holes.Grid.Cell(kHoleXColumn, hole)))) {
            holes.DeleteHole(hole);
            hole = 1;
        } else {
            ++hole;
        }
    }
}

// The typed text is written first so the cell shows it. Unchanged text ends without recalculating.
// An accepted length is rewritten in metre format, and out-of-span items are dropped after any
// change, not only after shortening.
void GeometryEditor::GridEditCellDone(int column, int row, const std::string& text) {
    if (!GridCanEditCell(column, row)) {
        return;
    }
    Grid.SetCell(column, row, text);
    if (text == PrevCellText) {
        return;
    }
    if (text.empty()) {
        RefuseCell("Ячейка не может быть пустой.", row);
        return;
    }
    const auto length = TryTextToFloat(text);
    if (!length) {
        RefuseCell("Введенное значение не является числом.", row);
        return;
    }
    if (CompareWithTolerance(0, *length) != 1) {
        RefuseCell("Значение длины должно быть больше нуля.", row);
        return;
    }
    if (IsAboveHighest(Quantity::SpanLength, *length)) {
        RefuseCell(TooLargeMessage(Quantity::SpanLength), row);
        return;
    }
    Grid.SetCell(column, row, FormatMetres(*length));
    // Loads and holes that no longer fit the shorter span go without a message.
    DropLoadsBeyond(row, *length);
    DropHolesBeyond(row, *length);
    models_.Hinges.DropHingesBeyond(row, *length);
    if (view_ != nullptr) {
        view_->Refresh();
    }
    models_.Recalculate();
}

// SpanLengthText mirrors the box after filtering. Enter triggers an add and returns false so the
// key is not passed on.
bool GeometryEditor::leSpanLengthKeyPress(NumericBox& box, char32_t key) {
    const bool passes = FilterNumericKey(box, key, MinusSign::Refused, NumberKind::Real);
    SpanLengthText = box.Text;
    if (key == KeyEnter) {
        bAddClick();
        return false;
    }
    return passes;
}

// Zero is accepted and only a negative angle is refused, unlike span lengths, which must be above
// zero.
bool GeometryEditor::ReadAngle(const std::string& text) {
    if (text.empty()) {
        Refuse("Укажите угол наклона балки.", "leAngle");
        return false;
    }
    const auto angle = TryTextToFloat(text);
    if (!angle) {
        Refuse("Значение угла наклона не является числом.", "leAngle");
        return false;
    }
    if (CompareWithTolerance(0, *angle) == -1) {
        Refuse("Значение угла не может быть отрицательным.", "leAngle");
        return false;
    }
    if (IsAboveHighest(Quantity::SlopeAngle, *angle)) {
        Refuse(TooLargeMessage(Quantity::SlopeAngle), "leAngle");
        return false;
    }
    return true;
}

// The typed text is recorded only when it differs from the text the box currently shows, so a key
// that changes nothing leaves no pending angle.
bool GeometryEditor::leAngleKeyPress(NumericBox& box, char32_t key) {
    const bool passes = FilterNumericKey(box, key, MinusSign::Refused, NumberKind::Real);
    if (box.Text != AngleBoxText()) {
        leAngleChange(box.Text);
    }
    if (key == KeyEnter) {
        ApplyAngle();
        return false;
    }
    return passes;
}

// While an angle is pending, the status shows "Угол - ..." until ApplyAngle settles it.
void GeometryEditor::leAngleChange(const std::string& text) {
    typedAngle_ = text;
    models_.View.SetStatusText(PanelAngle, "Угол - ...");
}

// Shows the pending text while one exists, otherwise the applied angle.
const std::string& GeometryEditor::AngleBoxText() const {
    return typedAngle_ ? *typedAngle_ : AngleText;
}

void GeometryEditor::ShowAppliedAngle() {
    models_.View.SetStatusText(PanelAngle,
                               "Угол - " + FormatCompact(models_.Beam.SlopeAngle) + "°");
}

// With nothing pending it succeeds at once. A pending text equal to the applied one only restores
// the status. A refused angle leaves AngleText unchanged and shows the previous angle.
bool GeometryEditor::ApplyAngle() {
    if (!typedAngle_) {
        return true;
    }
    const std::string typed = *typedAngle_;
    // The box shows the applied angle again before any message: leaving the box for the
    // message box then finds nothing left to apply.
    typedAngle_.reset();
    if (typed == AngleText) {
        ShowAppliedAngle();
        return true;
    }
    if (view_ != nullptr) {
        view_->Refresh();
    }
    if (!ReadAngle(typed)) {
        ShowAppliedAngle();
        return false;
    }
    AngleText = typed;
    if (view_ != nullptr) {
        view_->Refresh();
    }
    models_.Recalculate();
    return true;
}

// Discards any pending text so the box shows exactly the given angle.
void GeometryEditor::SetAngleText(const std::string& text) {
    typedAngle_.reset();
    AngleText = text;
    if (view_ != nullptr) {
        view_->Refresh();
    }
}

// Returns false only when a pending angle is refused.
bool GeometryEditor::bOKClick() {
    return ApplyAngle();
}

// Only choosing item 1 (the fixed support) is checked, against the yields entry at the node. The
// left end is node 0 and the right end is node SpanCount. A missing or empty entry allows the
// choice. On refusal the index is not stored, and the refresh shows the previous choice.
bool GeometryEditor::MayFixEnd(int index, int32_t node, const char* end) {
    const std::vector<SupportYieldText>& yields = models_.Reactions.Yields;
    const auto at = static_cast<size_t>(node);
    if (index != kFixedSupportItem || at >= yields.size() || yields[at].Empty()) {
        return true;
    }
    models_.Messages.ShowMessage(
        std::string("Заделка не может быть упругой опорой и не может иметь осадку. У ") + end +
        " опоры заданы жесткость или осадка: удалите их в окне «Реакции опор», затем выберите "
        "заделку.");
    if (view_ != nullptr) {
        view_->Refresh();
    }
    return false;
}

void GeometryEditor::cbLeftSupportChange(int index) {
    if (!MayFixEnd(index, 0, "левой")) {
        return;
    }
    LeftSupportIndex = index;
    models_.Recalculate();
}

void GeometryEditor::cbRightSupportChange(int index) {
    if (!MayFixEnd(index, models_.Beam.SpanCount, "правой")) {
        return;
    }
    RightSupportIndex = index;
    models_.Recalculate();
}

} // namespace balka
