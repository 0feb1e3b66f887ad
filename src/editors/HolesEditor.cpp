// The holes editor's checks and table operations. The clearance test works in horizontal metres
// as 32-bit floats: a hole of diameter d at x has the half-width w = d x 0.001 x 0.5 and protects
// the zone from x - 0.2 cos(a) - w to x + 0.2 cos(a) + w, a being the slope read by the last
// recalculation; only the 200 mm clearance shrinks with the slope, never the hole itself.
#include "editors/HolesEditor.h"

#include "editors/SpanList.h"
#include "editors/WindowModels.h"
#include "model/Numbers.h"
#include "model/Ranges.h"
#include "model/TableRows.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace balka {

namespace {

// The refusal texts shared by adding and cell editing; the others are written at their checks.
const char* const kNoSpans = "Для добавления отверстий у балки должен быть хотя бы один пролет.";
const char* const kNoSpanChosen = "Выберите пролет, в котором находится отверстие.";
const char* const kBeyondSpan = "Привязка отверстия не может быть больше длины пролета.";
const char* const kTooClose = "Расстояние между краями отверстий должно быть не менее 200 мм.";
const char* const kCellEmpty = "Ячейка не может быть пустой.";
const char* const kCellNotNumber = "Введенное значение не является числом.";

// Each caption starts with a space, which NotNumberMessage puts after "поле".
const char* const kCaptionD = " Диаметр отверстия, d, мм";
const char* const kCaptionX = " Привязка к опоре, х, м";
const char* const kCaptionY = " Привязка по высоте, у, м";

// For kCaptionX the text is "Значение в поле  Привязка к опоре, х, м не является числом.", with
// two spaces from the caption's own.
std::string NotNumberMessage(const char* caption) {
    return std::string("Значение в поле ") + caption + " не является числом.";
}

// Millimetres to metres, halved: a diameter of 100 mm gives 0.05 m.
float HalfWidth(int diameterMm) {
    return static_cast<float>(diameterMm) * 0.001f * 0.5f;
}

} // namespace

HolesEditor::HolesEditor(WindowModels& models)
    : TableEditor(models, TextTable({"№", "Пр.", "d, мм", "х, м", "у, м"})) {}

// The hole count lives in the beam model, not in the editor, so every change of the table's rows
// also updates Beam.HoleCount.
int HolesEditor::DataRowCount() const {
    return models_.Beam.HoleCount;
}

std::string HolesEditor::ChooseRowToDeleteText() const {
    return "Выберите в таблице отверстие, которое нужно удалить.";
}

// Only an accepted hole is recalculated; a refusal leaves the table, the count and the boxes as
// they were.
void HolesEditor::bAddClick() {
    if (!AddHole()) {
        return;
    }
    models_.Recalculate();
}

void HolesEditor::bClearClick() {
    models_.NameNextChange("очистка отверстий");
    ClearHoles();
    models_.Recalculate();
}

bool HolesEditor::GridCanEditCell(int column, int row) const {
    const int count = models_.Beam.HoleCount;
    return count > 0 && row >= 1 && row <= count && column >= ColSpan && column <= ColY;
}

HolesEditor::CellEditor HolesEditor::GridCellEditor(int column, int row) const {
    if (!GridCanEditCell(column, row)) {
        return CellEditor::None;
    }
    return column == ColSpan ? CellEditor::SpanList : CellEditor::Text;
}

std::vector<std::string> HolesEditor::GridListItems(int column, int row) const {
    return GridCellEditor(column, row) == CellEditor::SpanList ? SpanNumberChoices()
                                                               : std::vector<std::string>{};
}

// The text goes into the grid before ApplyHoleCellEdit reads it back; the recalculation runs
// whether the edit was kept or refused.
void HolesEditor::GridEditCellDone(int column, int row, const std::string& text) {
    if (!GridCanEditCell(column, row)) {
        return;
    }
    Grid.SetCell(column, row, text);
    ApplyHoleCellEdit(column, row);
    RequestRefresh();
    models_.Recalculate();
}

// The shared filter of the three boxes: no minus, `kind` decides whether a decimal point passes;
// `text` takes the filtered text and Enter adds the hole instead of being inserted.
bool HolesEditor::BoxKeyPress(NumericBox& box, char32_t key, NumberKind kind,
                              std::string& text) {
    const bool passes = FilterNumericKey(box, key, MinusSign::Refused, kind);
    text = box.Text;
    if (key == KeyEnter) {
        bAddClick();
        return false;
    }
    return passes;
}

// The diameter is whole millimetres.
bool HolesEditor::leDKeyPress(NumericBox& box, char32_t key) {
    return BoxKeyPress(box, key, NumberKind::Integer, DText);
}

bool HolesEditor::leXKeyPress(NumericBox& box, char32_t key) {
    return BoxKeyPress(box, key, NumberKind::Real, XText);
}

bool HolesEditor::leYKeyPress(NumericBox& box, char32_t key) {
    return BoxKeyPress(box, key, NumberKind::Real, YText);
}

// Boxes are checked in order d, x, y, then the span, the placement and the limit; the first
// failure refuses with its box focused.
bool HolesEditor::AddHole() {
    const int spanCount = models_.Beam.SpanCount;
    if (spanCount == 0) {
        models_.Messages.ShowMessage(kNoSpans);
        return false;
    }

    if (DText.empty()) {
        Refuse("Укажите значение диаметра отверстия.", "leD");
        return false;
    }
    const std::optional<int32_t> d = TryTextToInt(DText);
    if (!d) {
        Refuse(NotNumberMessage(kCaptionD), "leD");
        return false;
    }
    // Any result but 1 refuses, so a zero diameter is refused along with a negative one.
    if (CompareWithTolerance(0, static_cast<float>(*d)) != 1) {
        Refuse("Значение диаметра отверстия должно быть больше нуля.", "leD");
        return false;
    }
    if (IsAboveHighest(Quantity::HoleDiameter, static_cast<float>(*d))) {
        Refuse(TooLargeMessage(Quantity::HoleDiameter), "leD");
        return false;
    }
    if (XText.empty()) {
        Refuse("Укажите значение привязки отверстия к опоре.", "leX");
        return false;
    }
    const std::optional<float> x = TryTextToFloat(XText);
    if (!x) {
        Refuse(NotNumberMessage(kCaptionX), "leX");
        return false;
    }
    if (CompareWithTolerance(0, *x) == -1) {
        Refuse("Значение привязки к опоре не может быть отрицательным.", "leX");
        return false;
    }
    if (YText.empty()) {
        Refuse("Укажите значение привязки отверстия по высоте.", "leY");
        return false;
    }
    const std::optional<float> y = TryTextToFloat(YText);
    if (!y) {
        Refuse(NotNumberMessage(kCaptionY), "leY");
        return false;
    }
    if (CompareWithTolerance(0, *y) == -1) {
        Refuse("Значение привязки по высоте не может быть отрицательным.", "leY");
        return false;
    }
    if (IsAboveHighest(Quantity::HoleHeight, *y)) {
        Refuse(TooLargeMessage(Quantity::HoleHeight), "leY");
        return false;
    }

    // The list may lag behind the spans only if a caller forgot RefreshSpanList.
    const int span = SpanIndex + 1;
    // SpanIndex -1 gives span 0, refused here.
    if (span < 1 || span > spanCount) {
        Refuse(kNoSpanChosen, "cbSpan");
        return false;
    }
    // OwnRow 0 matches no data row, so every hole is compared.
    switch (CheckPlacement(HolePlace{span, *d, *x, 0})) {
    case Placement::BeyondSpan:
        Refuse(kBeyondSpan, "leX");
        return false;
    case Placement::TooClose:
        Refuse(kTooClose, "leX");
        return false;
    case Placement::Fits:
        break;
    }

    // A reference into the beam: assigning `row` below raises the count only after the cells are
    // written.
    int& count = models_.Beam.HoleCount;
    if (count >= kMaxHoleCount) {
        models_.Messages.ShowMessage("Нельзя задать больше " + std::to_string(kMaxHoleCount) +
                                     " отверстий.");
        return false;
    }
    // An empty table keeps one blank row, which the first hole fills; with 2 holes a row 3 is
    // appended.
    if (count > 0) {
        Grid.AppendRow();
    }
    const int row = count + 1;
    Grid.SetCell(ColSpan, row, std::to_string(span));
    // The diameter is stored as typed; x and y are rewritten by FormatMetres.
    Grid.SetCell(ColDiameter, row, DText);
    Grid.SetCell(ColX, row, FormatMetres(*x));
    Grid.SetCell(ColY, row, FormatMetres(*y));
    count = row;
    // The new hole moves among the holes of its span by span number only, after those already
    // entered.
    SortBySpan();
    RenumberHoles();
    RequestRefresh();
    return true;
}

void HolesEditor::ApplyHoleCellEdit(int column, int row) {
    if (!GridCanEditCell(column, row)) {
        return;
    }
    const std::string text = Grid.Cell(column, row);
    if (column == ColSpan) {
        // A span cell is checked by RefuseSpanCell, with kCellNotNumber as its message.
        if (RefuseSpanCell(column, row, kCellNotNumber)) {
            return;
        }
    } else {
        if (text.empty()) {
            RefuseCell(kCellEmpty, column, row);
            return;
        }
        if (column == ColDiameter) {
            // Whole millimetres only, as the box admits and the recalculation reads.
            const std::optional<int32_t> d = TryTextToInt(text);
            if (!d) {
                RefuseCell(kCellNotNumber, column, row);
                return;
            }
            if (CompareWithTolerance(0, static_cast<float>(*d)) != 1) {
                RefuseCell("Значение диаметра отверстия должно быть больше нуля.", column, row);
                return;
            }
            if (IsAboveHighest(Quantity::HoleDiameter, static_cast<float>(*d))) {
                RefuseCell(TooLargeMessage(Quantity::HoleDiameter), column, row);
                return;
            }
        } else {
            const std::optional<float> value = TryTextToFloat(text);
            if (!value) {
                RefuseCell(kCellNotNumber, column, row);
                return;
            }
            if (CompareWithTolerance(0, *value) == -1) {
                // Position and height are both refused below zero, each with its own text; only
                // the height has an upper bound.
                const char* const message =
                    column == ColX
                        ? "Значение привязки отверстия к опоре не может быть меньше нуля."
                        : "Значение привязки отверстия по высоте не может быть меньше "
                          "нуля.";
                RefuseCell(std::string(message), column, row);
                return;
            }
            if (column == ColY && IsAboveHighest(Quantity::HoleHeight, *value)) {
                RefuseCell(TooLargeMessage(Quantity::HoleHeight), column, row);
                return;
            }
        }
    }

    // Placement is checked only when the position column was edited; the hole's own row is left
    // out of the comparison.
    if (column == ColX) {
        const HolePlace hole{RowSpan(row), TextToInt(Grid.Cell(ColDiameter, row)),
                             TextToFloat(text), row};
        switch (CheckPlacement(hole)) {
        case Placement::BeyondSpan:
            RefuseCell(kBeyondSpan, column, row);
            return;
        case Placement::TooClose:
            RefuseCell(kTooClose, column, row);
            return;
        case Placement::Fits:
            break;
        }
    }
    // A changed span can move the row, so the table is sorted and renumbered again.
    SortBySpan();
    RenumberHoles();
}

// The sort keeps the remaining rows in order; renumbering then closes the gap in column 0.
void HolesEditor::DeleteHole(int row) {
    int& count = models_.Beam.HoleCount;
    if (count == 0 || row < 1 || row > count) {
        return;
    }
    Grid.DeleteRow(row);
    --count;
    SortBySpan();
    RenumberHoles();
    RequestRefresh();
}

// An empty table is left as it is; otherwise the grid and Beam.HoleCount are emptied together.
void HolesEditor::ClearHoles() {
    if (models_.Beam.HoleCount == 0) {
        return;
    }
    Grid.Clear();
    models_.Beam.HoleCount = 0;
    RequestRefresh();
}

void HolesEditor::ClearInputs() {
    DText.clear();
    XText.clear();
    YText.clear();
    RequestRefresh();
}

// Column 0 gets 1..HoleCount in grid order.
void HolesEditor::RenumberHoles() {
    for (int row = 1; row <= models_.Beam.HoleCount; ++row) {
        Grid.SetCell(ColNumber, row, std::to_string(row));
    }
    // Project loading fills the table and then renumbers it: show its work.
    RequestRefresh();
}

// The items follow Beam.SpanCount, and the chosen index passes through KeptSpanIndex with the new
// item count.
void HolesEditor::RefreshSpanList() {
    SpanItems = SpanListItems(models_.Beam.SpanCount);
    SpanIndex = KeptSpanIndex(SpanIndex, static_cast<int>(SpanItems.size()));
    RequestRefresh();
}

// Walked from the last row so deletions never shift a row still to be visited; a hole goes when
// its span no longer exists or its position lies beyond the span.
void HolesEditor::DropHolesOutsideSpans() {
    const int spanCount = models_.Beam.SpanCount;
    for (int row = models_.Beam.HoleCount; row >= 1; --row) {
        const int span = RowSpan(row);
        const bool fits = span >= 1 && span <= spanCount &&
                          WithinSpan(SpanLength(span), TextToFloat(Grid.Cell(ColX, row)));
        if (!fits) {
            DeleteHole(row);
        }
    }
}

// Example at slope 0: c = 1, a 100 mm hole at x 1.0 protects 0.75..1.25; another 100 mm hole of
// the span at 1.2 spans 1.15..1.25, its left edge falls inside, so TooClose.
HolesEditor::Placement HolesEditor::CheckPlacement(const HolePlace& hole) const {
    const float length = SpanLength(hole.Span);
    if (!WithinSpan(length, hole.X)) {
        return Placement::BeyondSpan;
    }
    // The slope is in degrees; at 60° c is 0.5 and the clearance shrinks to 0.1 m.
    const auto c = static_cast<float>(
        std::cos(static_cast<double>(models_.Beam.SlopeAngle) * std::numbers::pi / 180.0));
    const float w = HalfWidth(hole.Diameter);
    const float lo = hole.X - 0.2f * c - w;
    const float hi = hole.X + 0.2f * c + w;

    for (int row = 1; row <= models_.Beam.HoleCount; ++row) {
        if (row == hole.OwnRow) {
            continue;
        }
        const int span = RowSpan(row);
        const float x = TextToFloat(Grid.Cell(ColX, row));
        const float halfWidth = HalfWidth(TextToInt(Grid.Cell(ColDiameter, row)));
        const float left = x - halfWidth;
        const float right = x + halfWidth;
        if (span == hole.Span) {
            // Too close when the other hole's left edge lies strictly inside the zone, or the
            // zone's left end lies strictly inside the other hole; touching edges pass.
            if ((lo < left && hi > left) || (lo > left && lo < right)) {
                return Placement::TooClose;
            }
        } else if (span == hole.Span - 1) {
            // Measured from the shared support: the other hole's right edge lies right - Lp
            // beyond it (a negative distance, inside its own span).
            if (right - SpanLength(span) > lo) {
                return Placement::TooClose;
            }
        } else if (span == hole.Span + 1 && hole.Span < models_.Beam.SpanCount) {
            // Example: span length 6, new 100 mm hole at 5.9 at slope 0: hi - 6 = 0.15 exceeds the
            // next span's hole at 0.1, left edge 0.05, so TooClose.
            if (hi - length > left) {
                return Placement::TooClose;
            }
        }
    }
    return Placement::Fits;
}

// The length is column 1 of the geometry table's row `span`, the text written there.
float HolesEditor::SpanLength(int span) const {
    return TextToFloat(models_.Geometry.Grid.Cell(1, span));
}

int HolesEditor::RowSpan(int row) const {
    return TextToInt(Grid.Cell(ColSpan, row));
}

// Only the span number orders rows; positions within a span are not compared.
void HolesEditor::SortBySpan() {
    // Holes of one span keep the order in which they were entered.
    StableSortRows(Grid, models_.Beam.HoleCount, [](const TableRow& a, const TableRow& b) {
        return TextToInt(a[ColSpan]) < TextToInt(b[ColSpan]);
    });
}

} // namespace balka
