// The geometry editor's model ("Геометрия"): the spans table, the slope-angle text, the two
// end-support choices and the box of the next span's length. Lengths are horizontal metres as
// text written by FormatCompact; the spans table's data rows are rows 1..Beam.SpanCount.
// The editor keeps the loads, holes and hinges tables consistent with the spans: deleting or
// shortening a span deletes or renumbers what belonged to it. Every accepted change ends in
// exactly one Recalculate; a refusal shows its message and changes nothing.
#pragma once

#include "editors/TableEditor.h"
#include "model/NumericKeyFilter.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace balka {

class WindowModels;

class GeometryEditor : public TableEditor {
  public:
    static constexpr const char* Caption = "Геометрия";
    // The items of both support lists; their index is what the recalculation reads.
    static constexpr std::array<const char*, 3> SupportNames = {"Шарнир", "Заделка", "Консоль"};

    explicit GeometryEditor(WindowModels& models);

    int DataRowCount() const override;

    // The applied slope angle: what the recalculation reads and the project saves. A text typed
    // into leAngle reaches it only through ApplyAngle, so no run ever reads a half-typed angle.
    std::string AngleText = "0";
    // Index into SupportNames; -1 when nothing is chosen.
    int LeftSupportIndex = 0;
    int RightSupportIndex = 0;
    // The text of leSpanLength, the next span's length.
    std::string SpanLengthText;

    // "Добавить" or Enter in leSpanLength: checks the length, appends the span, recalculates.
    void bAddClick();
    // "Очистить": spans, loads, holes and hinges all go, and the supports' yields.
    void bClearClick();

    bool GridCanEditCell(int column, int row) const override;
    // The in-place edit of a length ended with `text` in cell (column, row).
    void GridEditCellDone(int column, int row, const std::string& text) override;

    // Keys typed into leSpanLength and leAngle. The box carries the view's text and caret in
    // and the filtered ones out; true when the view inserts the key itself. Enter confirms.
    bool leSpanLengthKeyPress(NumericBox& box, char32_t key);
    bool leAngleKeyPress(NumericBox& box, char32_t key);
    // Any change of the angle text: the status bar shows the angle as pending.
    void leAngleChange(const std::string& text);
    // What leAngle shows: the text being typed, else the applied angle.
    const std::string& AngleBoxText() const;
    // Enter in leAngle, leaving it, "ОК" and closing the window: a typed angle is checked and,
    // when it differs from the applied one, applied and recalculated (an undo step of its own).
    // A refused text goes back to the applied angle; false then.
    bool ApplyAngle();
    // Writes the applied angle from outside (template, project); a typed text is dropped.
    void SetAngleText(const std::string& text);
    // "ОК" and closing the window: true when the window may hide (the typed angle was applied).
    bool bOKClick();
    // An end that has a stiffness or a settlement in the reactions window does not become
    // "Заделка": the choice is refused with its message and the list shows the old item.
    void cbLeftSupportChange(int index);
    void cbRightSupportChange(int index);

    // Back to no spans; loads and holes are the caller's business.
    void ClearSpans();
    // The length box empty, as at start.
    void ClearInputs() override;
    void RenumberSpans();

  protected:
    std::string FirstBox() const override { return "leSpanLength"; }

  private:
    std::string ChooseRowToDeleteText() const override;
    // "Удалить": the chosen span goes with its loads, holes and hinges; the later ones are
    // renumbered.
    void DeleteChosenRow(int row) override;
    // True unless `index` is "Заделка" and the support at `node` yields ("левой", "правой").
    bool MayFixEnd(int index, int32_t node, const char* end);
    bool AddSpan();
    void DeleteSpan(int row);
    // The loads and holes after span `row` has been deleted.
    void DeleteSpanLoads(int row);
    void DeleteSpanHoles(int row);
    // The loads and holes of span `row` that no longer fit its new length.
    void DropLoadsBeyond(int row, float length);
    void DropHolesBeyond(int row, float length);
    bool ReadAngle(const std::string& text);
    void ShowAppliedAngle();
    void RefreshSpanLists();
    // The text typed into leAngle and not yet applied.
    std::optional<std::string> typedAngle_;
};

} // namespace balka
