// The model of the "Реакции опор" window: one row per support that carries load, left to right,
// with its position (horizontal mm from the beam's left end), its reactions from the design,
// normative and long-term normative loads (kg, upward positive), at a fixed end the fixing
// moment from the design loads (kg*m, signed as the moment diagram), and the three cells the
// user edits: the seat's bearing length l_оп (whole mm along the beam), the spring stiffness
// (kg/mm, empty for a rigid support) and the settlement (mm, downward positive, empty for none).
// The workspace brings the reactions up to date after every recalculation; the window only shows
// them and copies them as text. The bearing lengths and the yields are part of the project: they
// belong to the support nodes (0 at the beam's left end), so a cantilever end that comes and goes
// moves nothing to another support; a node that no longer carries load keeps them unseen until
// it does again. A fixed end never yields: its two cells stay empty and refuse a value.
#pragma once

#include "editors/TableEditor.h"
#include "model/Beam.h"
#include "model/SupportYieldTexts.h"
#include "model/TextTable.h"
#include "statics/SupportReactions.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace balka {

class WindowModels;

class ReactionsDialog : public TableEditor {
  public:
    static constexpr const char* Caption = "Реакции опор";

    explicit ReactionsDialog(WindowModels& models);

    int DataRowCount() const override { return SupportCount; }

    // The reactions the table shows.
    TSupportReactions Result;
    // Grid: header and one row per support; one blank row when there are none.
    int SupportCount = 0;
    // What the numbers are, for the line under the table.
    std::string Note;
    // Why there are no reactions, or that the design reactions do not add up to the loads;
    // empty when all is well.
    std::string Warning;
    // l_оп per node (mm), 0 where none is given, without trailing zeros.
    std::vector<int32_t> BearingLengths;
    // The stiffness and settlement texts per node, without trailing empty nodes.
    std::vector<SupportYieldText> Yields;

    // The columns the user edits, the last three.
    static constexpr int BearingColumnIndex = 8;
    static constexpr int StiffnessColumn = 9;
    static constexpr int SettlementColumn = 10;
    int BearingColumn() const { return BearingColumnIndex; }

    // After a recalculation: the reactions of the beam as it now is.
    void Update(const TBeam& beam);
    // Before a recalculation, so that one a cell ends shows no reactions of the previous beam.
    // The bearing lengths stay.
    void Clear();
    // The caption, the table and the lines under it, cells separated by tabs, lines by '\n'.
    std::string CopyText() const;

    // The bearing lengths of an opened project or an undo step; no recalculation.
    void SetBearingLengths(std::vector<int32_t> lengths);
    // "Очистить" and a new project: no lengths at all.
    void ClearBearingLengths();
    // A span was deleted: the length of the node at its right end goes with it, the later ones
    // move one node left. `span` counts from 1.
    void DeleteSpanBearing(int span);
    // The yields of an opened project or an undo step; no recalculation.
    void SetYields(std::vector<SupportYieldText> yields);
    // "Очистить" and a new project: every support rigid, none settles.
    void ClearYields();
    // A span was deleted: the yield of the node at its right end goes with it, as its length.
    void DeleteSpanYields(int span);
    // l_оп of every support the beam now has, left to right, as the design takes them.
    std::vector<std::optional<int32_t>> SupportBearingLengths(const TBeam& beam) const;

    // In-place editing of the bearing-length cells: digits only, whole millimetres; an empty
    // cell means the length is not given. An accepted change is one undo step and marks the
    // project modified; nothing is recalculated. The stiffness (digits and a separator) and the
    // settlement (a minus too: a support may be lifted) change the forces: an accepted change
    // of either is recalculated.
    bool GridCanEditCell(int column, int row) const override;
    bool GridKeyPress(char32_t key) const override;
    void GridEditCellDone(int column, int row, const std::string& text) override;

  private:
    void CellEditBegins(int column, int row) override;
    void FillBearingColumn();
    void FillYieldColumns();
    void EditBearingLength(int row, const std::string& text);
    void EditYield(int column, int row, const std::string& text);
    // Node of each row's support, row 1 first, and whether it is a fixed end.
    std::vector<int32_t> nodes_;
    std::vector<bool> fixedEnds_;
    // The column whose cell is being edited: the keys it takes depend on it.
    int editedColumn_ = BearingColumnIndex;
};

} // namespace balka
