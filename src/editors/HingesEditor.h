// The hinges editor's model ("Шарниры"): the joints of a spliced beam, each in a span at a
// horizontal distance in metres from the span's left support; at 0 or at the span's length the
// joint stands over that support. The table's data rows are rows 1..Count, kept in order along
// the beam (by span, then by position), so hinge j of the messages is row j. Two joints never
// share a point, also not across a support (the end of one span is the start of the next).
// Every accepted change ends in one recalculation; refusals go to the workspace's message sink.
#pragma once

#include "editors/TableEditor.h"
#include "model/NumericKeyFilter.h"

#include <string>
#include <vector>

namespace balka {

class WindowModels;

class HingesEditor : public TableEditor {
  public:
    static constexpr const char* Caption = "Шарниры";

    explicit HingesEditor(WindowModels& models);

    enum Column { ColNumber = 0, ColSpan = 1, ColX = 2 };
    // How a data cell is edited in place.
    enum class CellEditor { None, SpanList, Text };

    // Data rows of the table; 0 leaves the one blank row an empty table keeps.
    int Count = 0;
    // cbSpan: "Пролет 1", "Пролет 2", ...; SpanIndex is the chosen item, -1 when none.
    std::vector<std::string> SpanItems;
    int SpanIndex = -1;
    // leX as the user typed it.
    std::string XText;

    int DataRowCount() const override { return Count; }
    // The position box empty, as at start.
    void ClearInputs() override;

    // User actions. An accepted one ends in one recalculation.
    void bAddClick();
    void bClearClick();
    // Keys typed into leX: positions in metres, no minus; Enter adds the hinge.
    bool leXKeyPress(NumericBox& box, char32_t key);
    bool GridCanEditCell(int column, int row) const override;
    CellEditor GridCellEditor(int column, int row) const;
    // The "Пролет" cell offers the span numbers.
    std::vector<std::string> GridListItems(int column, int row) const override;
    // Writes the edited text into the cell, checks it, then recalculates, kept or refused.
    void GridEditCellDone(int column, int row, const std::string& text) override;

    // Operations of other windows; none of them recalculates. AddHinge is false when refused.
    bool AddHinge();
    void ApplyHingeCellEdit(int column, int row);
    // Row 1..Count; anything else is ignored.
    void DeleteHinge(int row);
    void ClearHinges();
    void RenumberHinges();
    void RefreshSpanList();
    // Span `span` (from 1) was deleted: its hinges go, those of the later spans move one span
    // to the left.
    void DeleteSpanHinges(int span);
    // Span `span` became `length` metres long: the hinges beyond it go.
    void DropHingesBeyond(int span, float length);
    // After the spans were rebuilt: the hinges whose span no longer exists or lies beyond it go.
    void DropHingesOutsideSpans();

  protected:
    std::string FirstBox() const override { return "leX"; }

  private:
    void DeleteChosenRow(int row) override { DeleteHinge(row); }
    enum class Placement { Fits, BeyondSpan, Taken };

    // A hinge at x metres in span `span` (from 1), against every row but `ownRow`.
    Placement CheckPlacement(int span, float x, int ownRow) const;
    float SpanLength(int span) const;
    int RowSpan(int row) const;
    void SortAlongBeam();
    static void SortAlongBeam(TextTable& table, int count);
    // The refusal when the hinges of `table` (rows 1..count) would make the beam a mechanism,
    // row `changed` named with `note`; empty when they would not.
    std::string MechanismRefusal(const TextTable& table, int count, int changed,
                                 const char* note) const;
};

} // namespace balka
