// The loads editor's input panel and its table operations: add with the merge rule, delete,
// clear, renumber and the span list. In-place editing lives in LoadsInPlaceEdit.cpp.
#include "editors/LoadsEditor.h"

#include "editors/SpanList.h"
#include "editors/WindowModels.h"
#include "model/LoadPermanence.h"
#include "model/Numbers.h"
#include "model/Ranges.h"

namespace balka {

namespace {

// What the kind choice does to the panel, apart from the permanence.
LoadPanel KindPanel(LoadKind kind) {
    // Each brace list fills LoadPanel in field order: picture name, span list, F caption, x box, s
    // box, Kd box and F2 box. The five-item lists end at KdEnabled and leave F2Enabled false, so
    // only the trapezoid's list, which names all seven fields, enables F2. KdEnabled is set true
    // here and is then decided by Panel() from the permanence.
    const char* const perMetre = " Нагрузка, F, кг/мп";
    switch (kind) {
    case LoadWholeSpan:
        return {"GLL", true, perMetre, false, false, true};
    case LoadPartSpan:
        return {"PLL", true, perMetre, true, true, true};
    case LoadPoint:
        return {"DL", true, " Нагрузка, F, кг", true, false, true};
    case LoadTrapezoid:
        return {"TLL", true, " Нагрузка в начале, F, кг/мп", true, true, true, true};
    case LoadCouple:
        return {"CL", true, " Момент, F, кг·м (по часовой +)", true, false, true};
    case LoadWholeBeam:
        // A whole-beam load falls through to the return below. So does any value outside the
        // listed kinds.
        break;
    }
    // The whole-beam layout has no span list, because the load acts on every span. It also has no
    // x or s box.
    return {"GLL", false, perMetre, false, false, true};
}

// These are the kinds with an x. The same test decides whether ReadPosition runs, whether the x
// cell is written and whether x takes part in matching.
bool UsesPosition(LoadKind kind) {
    return kind == LoadPartSpan || kind == LoadPoint || kind == LoadTrapezoid ||
           kind == LoadCouple;
}

// Stands at one point: its position lies inside the span, never at a support.
bool AtPoint(LoadKind kind) {
    return kind == LoadPoint || kind == LoadCouple;
}

// These are the kinds with an s, that is, a start x plus a length. Unlike the point kinds, they
// may start at the support (x = 0).
bool UsesLength(LoadKind kind) {
    return kind == LoadPartSpan || kind == LoadTrapezoid;
}

} // namespace

LoadsEditor::LoadsEditor(WindowModels& models)
    : TableEditor(models,
                  TextTable({"№", "Пр.", "Тип", "F", "γf", "Kd", "x, м", "s, м", "Вид", "F2"})) {}

// AppendRow, DeleteLoad and ClearLoads keep LoadCount in step with the grid's data rows.
int LoadsEditor::DataRowCount() const {
    return models_.Beam.LoadCount;
}

std::string LoadsEditor::ChooseRowToDeleteText() const {
    return "Выберите в таблице нагрузку, которую нужно удалить.";
}

// The refresh comes before Refuse, so the view shows the current box texts before the message
// appears. Returning false lets each check end in one statement, as `return RefuseBox(...)`.
bool LoadsEditor::RefuseBox(const std::string& message, const std::string& field) {
    RequestRefresh();
    Refuse(message, field);
    return false;
}

// Reads the geometry table's cell (1, span) as a number.
float LoadsEditor::SpanLength(int span) const {
    return TextToFloat(models_.Geometry.Grid.Cell(1, span));
}

// The kind decides the layout. The Kd box is enabled only for a temporary load, because a
// permanent load's factor is fixed at 1.
LoadPanel LoadsEditor::Panel() const {
    LoadPanel panel = KindPanel(Kind);
    panel.KdEnabled = Duration == Permanence::Temporary;
    return panel;
}

// SpanIndex and the span list are left as they are; only the kind, permanence, box texts and note
// return to their start values.
void LoadsEditor::ClearInputs() {
    Kind = LoadWholeBeam;
    Duration = Permanence::Temporary;
    for (std::string* text : {&FText, &YfText, &KdText, &XText, &SText, &F2Text}) {
        text->clear();
    }
    MergeNote.clear();
    RequestRefresh();
}

// No box is cleared on a kind change. Texts left in boxes the new kind hides are simply not read,
// since every Read* function branches on Kind.
void LoadsEditor::ChooseKind(LoadKind kind) {
    Kind = kind;
    RequestRefresh();
}

// Choosing temporary again leaves the "1" in the Kd box for the user to change.
void LoadsEditor::ChoosePermanence(Permanence permanence) {
    Duration = permanence;
    // A permanent load acts for its whole life: its duration factor is 1. (Assigned from a
    // std::string: GCC 12 warns falsely, -Wrestrict, on the plain literal in this file.)
    if (permanence == Permanence::Permanent) {
        KdText = std::string("1");
    }
    RequestRefresh();
}

bool LoadsEditor::KeyPress(LoadBox box, NumericBox& text, char32_t key) {
    // A moment turning anticlockwise is negative.
    const MinusSign minus =
        box == LoadBox::F && Kind == LoadCouple ? MinusSign::Allowed : MinusSign::Refused;
    // The filter runs first and may rewrite text.Text, for example by inserting a separator. The
    // text is then copied into the matching field, so an Enter below already sees the latest
    // contents.
    const bool passes = FilterNumericKey(text, key, minus, NumberKind::Real);
    switch (box) {
    case LoadBox::F:
        FText = text.Text;
        break;
    case LoadBox::Yf:
        YfText = text.Text;
        break;
    case LoadBox::Kd:
        KdText = text.Text;
        break;
    case LoadBox::X:
        XText = text.Text;
        break;
    case LoadBox::S:
        SText = text.Text;
        break;
    case LoadBox::F2:
        F2Text = text.Text;
        break;
    }
    // Enter in any box adds the load, as Enter adds a span in the geometry editor.
    if (key == KeyEnter) {
        bAddClick();
        // Returning false keeps the Enter key itself out of the box.
        return false;
    }
    return passes;
}

// F is checked first and then F2. Each is refused when empty, when it is not a number, when it is
// below zero or when it is above its highest value, and the first failure focuses its own box.
// Example: F = 0 and F2 = 0 is refused on leF, while F = 0 and F2 = 200 is accepted.
bool LoadsEditor::ReadTrapezoidValues(PanelValues& values) {
    if (FText.empty()) {
        return RefuseBox("Укажите значение нагрузки.", "leF");
    }
    const auto f = TryTextToFloat(FText);
    if (!f) {
        return RefuseBox("Значение в поле ''Нагрузка'' не является числом.", "leF");
    }
    // As this file uses it, -1 means the value lies below the first argument beyond the tolerance.
    // A value within the tolerance of zero therefore counts as zero and passes here.
    if (CompareWithTolerance(0, *f) == -1) {
        return RefuseBox("Значение нагрузки не может быть отрицательным.", "leF");
    }
    if (IsAboveHighest(Quantity::TrapezoidValue, *f)) {
        return RefuseBox(TooLargeMessage(Quantity::TrapezoidValue), "leF");
    }
    if (F2Text.empty()) {
        return RefuseBox("Укажите значение нагрузки в конце.", "leF2");
    }
    const auto f2 = TryTextToFloat(F2Text);
    if (!f2) {
        return RefuseBox("Значение в поле ''Нагрузка в конце'' не является числом.", "leF2");
    }
    if (CompareWithTolerance(0, *f2) == -1) {
        return RefuseBox("Значение нагрузки в конце не может быть отрицательным.", "leF2");
    }
    if (IsAboveHighest(Quantity::TrapezoidValue, *f2)) {
        return RefuseBox(TooLargeMessage(Quantity::TrapezoidValue), "leF2");
    }
    if (CompareWithTolerance(0, *f) == 0 && CompareWithTolerance(0, *f2) == 0) {
        return RefuseBox("Нагрузка в начале и в конце не может быть равна нулю одновременно.", "leF");
    }
    values.F = *f;
    values.F2 = *f2;
    return true;
}

// A moment may be negative, so the check uses IsWithin, which tests the range itself, rather than
// only the highest value.
bool LoadsEditor::ReadCoupleValue(PanelValues& values) {
    if (FText.empty()) {
        return RefuseBox("Укажите значение момента.", "leF");
    }
    const auto f = TryTextToFloat(FText);
    if (!f) {
        return RefuseBox("Значение в поле ''Момент'' не является числом.", "leF");
    }
    if (CompareWithTolerance(0, *f) == 0) {
        return RefuseBox("Значение момента не может быть равно нулю.", "leF");
    }
    if (!IsWithin(Quantity::CoupleValue, *f)) {
        return RefuseBox(OutOfRangeMessage(Quantity::CoupleValue), "leF");
    }
    values.F = *f;
    return true;
}

// The value box or boxes are read first, then γf, then Kd. The first refusal stops the reading,
// and values is filled only as far as the reading got.
bool LoadsEditor::ReadCommonBoxes(PanelValues& values) {
    if (Kind == LoadTrapezoid) {
        if (!ReadTrapezoidValues(values)) {
            return false;
        }
    } else if (Kind == LoadCouple) {
        if (!ReadCoupleValue(values)) {
            return false;
        }
    } else {
        if (FText.empty()) {
            return RefuseBox("Укажите значение нагрузки.", "leF");
        }
        const auto f = TryTextToFloat(FText);
        if (!f) {
            return RefuseBox("Значение в поле ''Нагрузка'' не является числом.", "leF");
        }
        // For the remaining kinds F must be strictly positive: a value within the tolerance of
        // zero is refused.
        if (CompareWithTolerance(0, *f) != 1) {
            return RefuseBox("Значение нагрузки должно быть больше нуля.", "leF");
        }
        if (IsAboveHighest(Quantity::LoadValue, *f)) {
            return RefuseBox(TooLargeMessage(Quantity::LoadValue), "leF");
        }
        values.F = *f;
    }
    if (YfText.empty()) {
        return RefuseBox("Укажите значение коэффициента надежности по нагрузке.", "leYf");
    }
    const auto yf = TryTextToFloat(YfText);
    if (!yf) {
        return RefuseBox("Значение в поле ''Коэффициент надежности'' не является числом.", "leYf");
    }
    if (CompareWithTolerance(0, *yf) == -1) {
        return RefuseBox("Значение коэффициента надежности по нагрузке не может быть отрицательным.",
                      "leYf");
    }
    if (IsAboveHighest(Quantity::LoadFactor, *yf)) {
        return RefuseBox(TooLargeMessage(Quantity::LoadFactor), "leYf");
    }
    if (KdText.empty()) {
        return RefuseBox("Укажите значение коэффициента длительности.", "leKd");
    }
    const auto kd = TryTextToFloat(KdText);
    if (!kd) {
        return RefuseBox("Значение в поле ''Коэффициент длительности'' не является числом.", "leKd");
    }
    if (CompareWithTolerance(0, *kd) == -1) {
        return RefuseBox("Значение коэффициента длительности не может быть отрицательным.", "leKd");
    }
    // Kd is accepted from 0 to 1 inclusive, each bound with the tolerance.
    if (CompareWithTolerance(1, *kd) == 1) {
        return RefuseBox("Значение коэффициента длительности не может быть больше единицы.", "leKd");
    }
    values.Yf = *yf;
    // A permanent load's duration factor is 1 whatever the disabled box may hold.
    values.Kd = Duration == Permanence::Permanent ? 1.0f : *kd;
    return true;
}

// Precondition: values.Span is already set, which AddLoad does before calling this. Point kinds
// need x > 0 inside the span and read no s. Part kinds need x >= 0, s > 0 and the whole stretch
// from x to x + s inside the span.
bool LoadsEditor::ReadPosition(PanelValues& values) {
    const float length = SpanLength(values.Span);
    if (XText.empty()) {
        return RefuseBox("Укажите величину привязки.", "leX");
    }
    const auto x = TryTextToFloat(XText);
    if (!x) {
        return RefuseBox("Значение в поле ''Привязка'' не является числом.", "leX");
    }
    if (UsesLength(Kind) && CompareWithTolerance(0, *x) == -1) {
        return RefuseBox("Величина привязки не может быть отрицательной.", "leX");
    }
    if (AtPoint(Kind) && CompareWithTolerance(0, *x) != 1) {
        return RefuseBox("Величина привязки должна быть больше нуля.", "leX");
    }
    // x is stored before the span test, but on a refusal AddLoad discards values anyway.
    values.X = *x;
    if (AtPoint(Kind)) {
        if (!PointLoadInsideSpan(length, *x)) {
            return RefuseBox(Kind == LoadCouple
                              ? "Привязка сосредоточенного момента должна быть меньше длины "
                                "пролета."
                              : "Привязка сосредоточенной нагрузки должна быть меньше длины "
                                "пролета.",
                          "leX");
        }
        return true;
    }
    if (SText.empty()) {
        return RefuseBox("Укажите длину нагрузки.", "leS");
    }
    const auto s = TryTextToFloat(SText);
    if (!s) {
        return RefuseBox("Значение в поле ''Длина нагрузки'' не является числом.", "leS");
    }
    if (CompareWithTolerance(0, *s) != 1) {
        return RefuseBox("Длина нагрузки должна быть больше нуля.", "leS");
    }
    values.S = *s;
    if (!PartLoadFitsSpan(length, *x, *s)) {
        return RefuseBox("Нагрузка выходит за пределы пролета. Проверьте правильность задания "
                      "привязки и длины нагрузки.",
                      "leX");
    }
    return true;
}

// Returns every row that equals the new load in span, kind code, permanence, γf and Kd, and also
// in x and s where the kind has them. F is ignored. A row whose span, kind or permanence cell does
// not parse never matches.
std::vector<int> LoadsEditor::MatchingRows(const PanelValues& values) const {
    const auto same = [](const std::string& cell, float value) {
        return CompareWithTolerance(TextToFloat(cell), value) == 0;
    };
    std::vector<int> rows;
    // For these two kinds the list is empty, so AddLoad always appends a new row.
    if (Kind == LoadTrapezoid || Kind == LoadCouple) {
        return rows;
    }
    for (int row = 1; row <= models_.Beam.LoadCount; ++row) {
        const auto span = TryTextToInt(Grid.Cell(SpanColumn, row));
        const auto kind = TryTextToInt(Grid.Cell(KindColumn, row));
        const std::optional<bool> permanent =
            ReadPermanence(Grid.Cell(PermanenceColumn, row), Grid.Cell(KdColumn, row));
        // For a whole-beam load, values.Span stays 0 because AddLoad sets it only for the other
        // kinds. It therefore equals the "0" such rows hold, and all whole-beam rows with the same
        // factors match. values.Kd is already 1 for a permanent load.
        if (!span || !kind || *span != values.Span || *kind != Kind || !permanent ||
            *permanent != (Duration == Permanence::Permanent) ||
            !same(Grid.Cell(YfColumn, row), values.Yf) ||
            !same(Grid.Cell(KdColumn, row), values.Kd)) {
            continue;
        }
        if (UsesPosition(Kind) && !same(Grid.Cell(XColumn, row), values.X)) {
            continue;
        }
        if (Kind == LoadPartSpan && !same(Grid.Cell(SColumn, row), values.S)) {
            continue;
        }
        rows.push_back(row);
    }
    return rows;
}

// The caller keeps LoadCount below kMaxLoadCount when a new row is needed. The "№" cell is left
// for RenumberLoads to write.
void LoadsEditor::AppendRow(const PanelValues& values) {
    const int row = models_.Beam.LoadCount + 1;
    // The first load takes the blank row an empty table keeps.
    Grid.SetDataRowCount(row);
    Grid.SetCell(SpanColumn, row, std::to_string(values.Span));
    Grid.SetCell(KindColumn, row, std::to_string(static_cast<int>(Kind)));
    Grid.SetCell(FColumn, row, FormatCompact(values.F));
    Grid.SetCell(YfColumn, row, FormatCompact(values.Yf));
    Grid.SetCell(KdColumn, row, FormatCompact(values.Kd));
    // A single blank marks a column the kind does not use, as the loads table's columns require.
    Grid.SetCell(XColumn, row, UsesPosition(Kind) ? FormatMetres(values.X) : " ");
    Grid.SetCell(SColumn, row, UsesLength(Kind) ? FormatMetres(values.S) : " ");
    Grid.SetCell(PermanenceColumn, row, PermanenceText(Duration == Permanence::Permanent));
    Grid.SetCell(F2Column, row, Kind == LoadTrapezoid ? FormatCompact(values.F2) : " ");
    // LoadCount is raised only after every cell is written, so DataRowCount never counts a
    // half-filled row.
    models_.Beam.LoadCount = row;
}

// Every refusal comes before the first write. A refused load therefore leaves the table, the
// selection and MergeNote unchanged.
bool LoadsEditor::AddLoad() {
    const int spanCount = models_.Beam.SpanCount;
    if (spanCount == 0) {
        return RefuseBox("Для добавления нагрузок у балки должен быть хотя бы один пролет.", "");
    }
    PanelValues values;
    if (!ReadCommonBoxes(values)) {
        return false;
    }
    if (Kind != LoadWholeBeam) {
        // An empty list gives SpanIndex -1, so Span 0, and this is refused below.
        values.Span = SpanIndex + 1;
        // The list always has a choice while there are spans; a row naming no span would be
        // dropped silently by the recalculation, so it is never written.
        if (values.Span < 1 || values.Span > spanCount) {
            return RefuseBox("Выберите пролет, к которому приложена нагрузка.", "cbSpan");
        }
    }
    if (UsesPosition(Kind) && !ReadPosition(values)) {
        return false;
    }
    const std::vector<int> matches = MatchingRows(values);
    // All sums are checked before any row changes. Example: a matching row of 120 plus a new F of
    // 50 is tested as 170 against the highest allowed load value.
    for (const int row : matches) {
        if (IsAboveHighest(Quantity::LoadValue, TextToFloat(Grid.Cell(FColumn, row)) + values.F)) {
            return RefuseBox("Сумма нагрузок строки " + std::to_string(row) +
                              " и добавляемой "
                              "нагрузки превышает допустимую. " +
                              TooLargeMessage(Quantity::LoadValue),
                          "leF");
        }
    }
    // The capacity limit applies only when a row must be appended. A full table still accepts a
    // load that merges into an existing row.
    if (matches.empty() && models_.Beam.LoadCount >= kMaxLoadCount) {
        return RefuseBox("Нельзя задать больше " + std::to_string(kMaxLoadCount) + " нагрузок.", "");
    }
    // A matching row keeps its own factors and position; only its value grows, and the line
    // under the table says so, since no new row appears.
    MergeNote.clear();
    // Only these kinds can reach the merge loop: a point load is in kg, and whole-beam and
    // part-span loads are in kg/m.
    const char* const unit = Kind == LoadPoint ? " кг" : " кг/мп";
    // Every matching row gets F added and its own entry in the note. Example: "Нагрузка добавлена
    // к строке 1: 120 → 170 кг/мп; к строке 3: …". The "before" part shows the cell's text as it
    // stood.
    for (const int row : matches) {
        const std::string before = Grid.Cell(FColumn, row);
        Grid.SetCell(FColumn, row, FormatCompact(TextToFloat(before) + values.F));
        MergeNote += (MergeNote.empty() ? "Нагрузка добавлена к строке " : "; к строке ") +
                     std::to_string(row) + ": " + before + " → " + Grid.Cell(FColumn, row) + unit;
    }
    if (matches.empty()) {
        AppendRow(values);
        // The selection moves to the new row, or to the first row the load merged into.
        SelectedRow = models_.Beam.LoadCount;
    } else {
        SelectedRow = matches.front();
    }
    // This also writes the new row's "№" cell, which AppendRow left unwritten.
    RenumberLoads();
    RequestRefresh();
    return true;
}

// A refused load triggers no recalculation; an accepted one triggers exactly one.
void LoadsEditor::bAddClick() {
    if (AddLoad()) {
        models_.Recalculate();
    }
}

// Only the span precondition is checked here; the table is not touched.
bool LoadsEditor::bAddSnowClick() {
    if (models_.Beam.SpanCount == 0) {
        return RefuseBox("Для добавления нагрузок у балки должен быть хотя бы один пролет.", "");
    }
    return true;
}

// The change is named before it is made. The recalculation runs even when the table was already
// empty.
void LoadsEditor::bClearClick() {
    models_.NameNextChange("очистка нагрузок");
    ClearLoads();
    models_.Recalculate();
}

// MergeNote is cleared even when the row number is out of range and nothing is deleted.
void LoadsEditor::DeleteLoad(int row) {
    MergeNote.clear();
    int& count = models_.Beam.LoadCount;
    if (count == 0 || row < 1 || row > count) {
        return;
    }
    if (count == 1) {
        // Deleting the last load clears the grid instead of deleting its row, which leaves the
        // blank row an empty table keeps.
        Grid.Clear();
    } else {
        Grid.DeleteRow(row);
    }
    --count;
    // The choice stays with the load the user chose; a deleted load leaves none, so the next
    // "Удалить" cannot take a row the user never picked.
    if (SelectedRow == row) {
        SelectedRow = 0;
    } else if (SelectedRow > row) {
        // Rows below the deleted one move up by one. Example: with row 4 selected, deleting row 2
        // leaves row 3 selected, which is the same load.
        --SelectedRow;
    }
    RenumberLoads();
    RequestRefresh();
}

void LoadsEditor::ClearLoads() {
    MergeNote.clear();
    // The selection and note are reset even when the table is already empty. The early return then
    // skips the refresh.
    SelectedRow = 0;
    if (models_.Beam.LoadCount == 0) {
        return;
    }
    Grid.Clear();
    models_.Beam.LoadCount = 0;
    RequestRefresh();
}

void LoadsEditor::RenumberLoads() {
    for (int row = 1; row <= models_.Beam.LoadCount; ++row) {
        // Column 0 is "№". Rewriting it for every row keeps the numbers 1..LoadCount after a
        // deletion or an append.
        Grid.SetCell(0, row, std::to_string(row));
    }
    // Project loading and the template fill the table and then renumber it: show their work.
    RequestRefresh();
}

// Call this after the spans change. AddLoad relies on SpanIndex + 1 naming an existing span, and
// refuses the load otherwise.
void LoadsEditor::RefreshSpanList() {
    SpanItems = SpanListItems(models_.Beam.SpanCount);
    SpanIndex = KeptSpanIndex(SpanIndex, static_cast<int>(SpanItems.size()));
    RequestRefresh();
}

} // namespace balka
