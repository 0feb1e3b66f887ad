// The loads editor's model ("Нагрузки"): the loads table, whose data rows are rows
// 1..Beam.LoadCount in the order they were added, and the input panel of the next load.
// Columns: "№", "Пр." (span number, "0" for a whole-beam load), "Тип" (kind code 1..6), "F"
// (kg/m, kg for a point load, kg*m for a concentrated moment, clockwise positive), "γf", "Kd",
// "x, м" and "s, м" (horizontal metres, a single blank where the kind has none), "Вид" ("пост."
// or "врем.": whether the load is permanent; a permanent row's Kd is 1) and "F2" (kg/m at x + s
// of a trapezoidal load, a single blank for the other kinds). A new load equal to a row in all
// but F, permanence included, adds its F to that row; a trapezoid never merges (adding two would
// change its shape), nor does a moment (two of opposite sense would leave a row of nothing).
// Every accepted change ends in exactly one Recalculate; so does every in-place edit.
#pragma once

#include "editors/TableEditor.h"
#include "model/Beam.h"
#include "model/NumericKeyFilter.h"

#include <string>
#include <vector>

namespace balka {

class WindowModels;

enum class Permanence { Temporary, Permanent };

// The input boxes of the panel, for the key filter.
enum class LoadBox { F, Yf, Kd, X, S, F2 };

// What the kind and permanence choices make of the panel.
struct LoadPanel {
    std::string PictureName;
    bool SpanListEnabled = false;
    std::string FCaption;
    bool XEnabled = false;
    bool SEnabled = false;
    bool KdEnabled = true;
    bool F2Enabled = false;
};

class LoadsEditor : public TableEditor {
  public:
    static constexpr const char* Caption = "Нагрузки";
    static constexpr int SpanColumn = 1;
    static constexpr int KindColumn = 2;
    static constexpr int FColumn = 3;
    static constexpr int YfColumn = 4;
    static constexpr int KdColumn = 5;
    static constexpr int XColumn = 6;
    static constexpr int SColumn = 7;
    static constexpr int PermanenceColumn = 8;
    static constexpr int F2Column = 9;

    // How a table cell is edited in place.
    enum class CellEditor { Text, SpanList, PermanenceList };

    explicit LoadsEditor(WindowModels& models);

    int DataRowCount() const override;

    // The input panel.
    LoadKind Kind = LoadWholeBeam;
    Permanence Duration = Permanence::Temporary;
    std::vector<std::string> SpanItems;
    // The chosen item of SpanItems; -1 when the list is empty.
    int SpanIndex = -1;
    std::string FText;
    std::string YfText;
    std::string KdText;
    std::string XText;
    std::string SText;
    std::string F2Text;

    // The line under the table after "Добавить" merged the load into an equal row:
    // "Нагрузка добавлена к строке 1: 120 → 170 кг/мп"; empty otherwise.
    std::string MergeNote;

    LoadPanel Panel() const;
    // The input panel as at start: "на балку", "временная", every box empty.
    void ClearInputs() override;
    // The kind choices "на балку" ... "сосредоточенная" and "временная" / "постоянная".
    void ChooseKind(LoadKind kind);
    void ChoosePermanence(Permanence permanence);
    bool KeyPress(LoadBox box, NumericBox& text, char32_t key);

    void bAddClick();
    // True when the view is to show the snow-load dialog.
    bool bAddSnowClick();
    void bClearClick();

    // Checks the panel and adds or merges the load; false, with the message shown, on a
    // refusal. The caller recalculates.
    bool AddLoad();
    void DeleteLoad(int row);
    void ClearLoads();
    void RenumberLoads();
    // Rebuilds SpanItems from the spans, keeping the chosen position where it still exists.
    void RefreshSpanList();

    // In-place editing of the table.
    bool GridCanEditCell(int column, int row) const override;
    CellEditor GridGetEditorType(int column, int row) const;
    // The items of the list editor of a column: the span numbers, or "врем." and "пост.".
    std::vector<std::string> GridGetEditorItems(int column) const;
    std::vector<std::string> GridListItems(int column, int row) const override;
    // The F of a moment takes a minus too.
    bool GridKeyPress(char32_t key) const override;
    // The in-place edit ended with `text` in cell (column, row): checks, merge, recalculation.
    void GridEditCellDone(int column, int row, const std::string& text) override;

  protected:
    std::string FirstBox() const override { return "leF"; }

  private:
    void CellEditBegins(int column, int row) override;
    std::string ChooseRowToDeleteText() const override;
    void DeleteChosenRow(int row) override { DeleteLoad(row); }
    struct PanelValues {
        int Span = 0;
        float F = 0;
        float Yf = 0;
        float Kd = 0;
        float X = 0;
        float S = 0;
        float F2 = 0;
    };

    bool ReadCommonBoxes(PanelValues& values);
    // F and F2 of a trapezoid: neither negative, not both zero.
    bool ReadTrapezoidValues(PanelValues& values);
    // F of a moment: either sign, never zero.
    bool ReadCoupleValue(PanelValues& values);
    bool ReadPosition(PanelValues& values);
    // The rows the new load merges into: equal to it in all but F.
    std::vector<int> MatchingRows(const PanelValues& values) const;
    void AppendRow(const PanelValues& values);
    void ApplyLoadCellEdit(int column, int row);
    bool CheckEditedCell(int column, int row);
    bool CheckEditedRange(int column, int row);
    void MergeEditedRow(int column, int row);
    // Refuses the panel's box `field`, showing first the texts another window wrote into the
    // boxes (the snow dialog); false.
    bool RefuseBox(const std::string& message, const std::string& field);
    float SpanLength(int span) const;
    // The cell being edited is the F of a moment: a minus passes too.
    bool editingCouple_ = false;
};

} // namespace balka
