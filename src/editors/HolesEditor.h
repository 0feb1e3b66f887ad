// The holes editor's model: the holes table, whose data rows are rows 1..Beam.HoleCount, kept
// ordered by span number, and the input panel's span choice and three boxes. Positions are
// horizontal metres from the left support of the hole's span; diameters whole millimetres.
// Holes must lie within their span, and the edges of two holes must stay 200 mm apart along the
// beam axis (so 200 x cos(slope) horizontally), also across a support. Every accepted change
// ends in one recalculation; refusals go to the workspace's message sink.
#pragma once

#include "editors/TableEditor.h"
#include "model/NumericKeyFilter.h"

#include <string>
#include <vector>

namespace balka {

class WindowModels;

class HolesEditor : public TableEditor {
  public:
    explicit HolesEditor(WindowModels& models);

    // Columns of the holes table.
    enum Column { ColNumber = 0, ColSpan = 1, ColDiameter = 2, ColX = 3, ColY = 4 };
    // How a data cell is edited in place.
    enum class CellEditor { None, SpanList, Text };

    // cbSpan: "Пролет 1", "Пролет 2", ...; SpanIndex is the chosen item, -1 when none.
    std::vector<std::string> SpanItems;
    int SpanIndex = -1;
    // leD, leX, leY as the user typed them.
    std::string DText;
    std::string XText;
    std::string YText;

    int DataRowCount() const override;

    // User actions. Each ends in one recalculation, as the window always did.
    void bAddClick();
    void bClearClick();
    bool GridCanEditCell(int column, int row) const override;
    CellEditor GridCellEditor(int column, int row) const;
    // The "Пр." cell offers the span numbers.
    std::vector<std::string> GridListItems(int column, int row) const override;
    // Writes the edited text into the cell, checks it (ApplyHoleCellEdit), then recalculates,
    // whether the edit was kept or refused.
    void GridEditCellDone(int column, int row, const std::string& text) override;

    // Key filters: true when the key passes to the box unchanged; a separator is inserted by the
    // filter itself. The diameter box takes digits only. Enter in any box adds the hole, as it
    // adds a load or a hinge.
    bool leDKeyPress(NumericBox& box, char32_t key);
    bool leXKeyPress(NumericBox& box, char32_t key);
    bool leYKeyPress(NumericBox& box, char32_t key);

    // Operations of other windows; none of them recalculates. AddHole is false when refused.
    bool AddHole();
    void ApplyHoleCellEdit(int column, int row);
    // Row 1..HoleCount; anything else is ignored.
    void DeleteHole(int row);
    void ClearHoles();
    void RenumberHoles();
    void RefreshSpanList();
    // The three boxes empty, as at start.
    void ClearInputs() override;
    // After the spans were rebuilt: deletes the holes whose span no longer exists or whose
    // position lies beyond their span's length.
    void DropHolesOutsideSpans();

  protected:
    std::string FirstBox() const override { return "leD"; }

  private:
    bool BoxKeyPress(NumericBox& box, char32_t key, NumberKind kind, std::string& text);
    std::string ChooseRowToDeleteText() const override;
    void DeleteChosenRow(int row) override { DeleteHole(row); }
    // The new or edited hole, with the row it occupies (0 for a hole not yet in the table).
    struct HolePlace {
        int Span = 0;
        int Diameter = 0;
        float X = 0;
        int OwnRow = 0;
    };
    enum class Placement { Fits, BeyondSpan, TooClose };

    Placement CheckPlacement(const HolePlace& hole) const;
    float SpanLength(int span) const;
    int RowSpan(int row) const;
    void SortBySpan();
};

} // namespace balka
