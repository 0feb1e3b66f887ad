/*
 * Tests editing the loads table in place. It covers which cells each row kind lets the user edit
 * and with which editor, and how refused edits restore the row yet still recalculate. It also
 * covers how accepted text is kept as typed and how a row edited to equal another merges into it.
 * The fixture starts with spans of 5 and 3,5. Its Edit helper reads the recalculation count
 * between the double-click and the commit, so each test measures only what the commit caused.
 */
#include "editors/LoadsEditor.h"

#include "editors/EditorBench.h"

#include <ostream>

namespace balka {
namespace {

class LoadsInPlaceEditTest : public EditorBench {
  protected:
    void SetUp() override {
        EditorBench::SetUp();
        AddSpans({"5", "3,5"});
    }

    // Double-click, type, confirm: as the user edits a cell.
    void Edit(int column, int row, const std::string& text) {
        workspace.Loads.GridDblClickCell(column, row);
        // Read after the double-click, so only the commit's recalculations are counted.
        recalculationsBefore = Recalculations();
        workspace.Loads.GridEditCellDone(column, row, text);
    }

    int recalculationsBefore = 0;
};

TEST_F(LoadsInPlaceEditTest, EditableCellsFollowTheKindOfTheRow) {
    LoadsEditor& loads = workspace.Loads;
    // Before any load, row 1 is the blank row and none of its cells is editable.
    EXPECT_FALSE(loads.GridCanEditCell(3, 1));

    AddLoad(Whole("100"));
    AddLoad(OnSpan(1, "10"));
    AddLoad(Part(1, "10", "1", "1"));
    AddLoad(Point(1, "10", "1"));

    // The permanence column lies outside this 8-column grid and is not checked here.
    const std::vector<std::vector<bool>> expected = {
        // "№", "Пр.", "Тип", "F", "γf", "Kd", "x, м", "s, м"
        {false, false, false, true, true, true, false, false},
        {false, true, false, true, true, true, false, false},
        {false, true, false, true, true, true, true, true},
        {false, true, false, true, true, true, true, false},
    };
    for (int row = 1; row <= 4; ++row) {
        for (int column = 0; column < 8; ++column) {
            EXPECT_EQ(loads.GridCanEditCell(column, row),
                      expected[static_cast<size_t>(row - 1)][static_cast<size_t>(column)])
                << "column " << column << ", row " << row;
        }
    }
    // The header and the row after the last load cannot be edited.
    EXPECT_FALSE(loads.GridCanEditCell(3, 0));
    EXPECT_FALSE(loads.GridCanEditCell(3, 5));
    EXPECT_EQ(loads.GridGetEditorType(1, 2), LoadsEditor::CellEditor::SpanList);
    EXPECT_EQ(loads.GridGetEditorType(3, 1), LoadsEditor::CellEditor::Text);
    // Span choices hold only the real span numbers 1 and 2, with no 0 for the whole beam.
    EXPECT_EQ(loads.SpanNumberChoices(), (std::vector<std::string>{"1", "2"}));
    EXPECT_TRUE(loads.GridKeyPress(U','));
    EXPECT_FALSE(loads.GridKeyPress(U'-'));
}

// A column, the text committed into it, and the message expected before the shared suffix.
struct CellRefusalCase {
    const char* Name;
    int Column;
    const char* Text;
    const char* Message;
};

void PrintTo(const CellRefusalCase& c, std::ostream* os) {
    *os << c.Name;
}

class LoadCellRefusal : public LoadsInPlaceEditTest,
                        public ::testing::WithParamInterface<CellRefusalCase> {};

// The row is a part load on span 1 (5 m) at x 1 with s 2. A refusal must add " Возвращено
// предыдущее значение." to its message and restore every cell. The last cell reported to the view
// must be the edited one, and there must still be one recalculation.
TEST_P(LoadCellRefusal, PutsThePreviousTextBackAndStillRecalculates) {
    AddLoad(Part(1, "10", "1", "2"));
    const std::vector<std::string> before = Row(workspace.Loads.Grid, 1);

    Edit(GetParam().Column, 1, GetParam().Text);

    EXPECT_EQ(messages.Messages, std::vector<std::string>{std::string(GetParam().Message) +
                                                          " Возвращено предыдущее значение."});
    EXPECT_EQ(Row(workspace.Loads.Grid, 1), before);
    EXPECT_EQ(loadsView.Cells.back(), std::make_pair(GetParam().Column, 1));
    EXPECT_EQ(Recalculations(), recalculationsBefore + 1);
}

// Worked limits: s 0,0001 lies within tolerance of zero. s 4,1 from x 1 ends at 5,1, past the 5 m
// span. Kd 1,5 exceeds one. A part load's x of 0 is refused in the table.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadCellRefusal,
    ::testing::Values(
        CellRefusalCase{"FEmpty", 3, "", "Ячейка не может быть пустой."},
        CellRefusalCase{"FLetters", 3, "x", "Введенное значение не является числом."},
        CellRefusalCase{"FZero", 3, "0", "Значение нагрузки должно быть больше нуля."},
        CellRefusalCase{
            "YfNegative", 4, "-1",
            "Значение коэффициента надежности по нагрузке не может быть отрицательным."},
        CellRefusalCase{"KdNegative", 5, "-0,1",
                        "Значение коэффициента длительности не может быть отрицательным."},
        CellRefusalCase{"KdAboveOne", 5, "1,5",
                        "Значение коэффициента длительности не может быть больше единицы."},
        CellRefusalCase{"PartXZero", 6, "0", "Величина привязки должна быть больше нуля."},
        CellRefusalCase{"SZero", 7, "0,0001", "Длина нагрузки должна быть больше нуля."},
        CellRefusalCase{"SBeyondSpan", 7, "4,1", "Нагрузка выходит за пределы пролета."}),
    [](const ::testing::TestParamInfo<CellRefusalCase>& info) { return info.param.Name; });

// x 3 with s 1 fits span 1 (5 m). On span 2 (3,5 m) it would end at 4, so the span cell goes back
// to "1".
TEST_F(LoadsInPlaceEditTest, MovingAPartialLoadToAShorterSpanIsRefused) {
    AddLoad(Part(1, "10", "3", "1"));

    Edit(1, 1, "2");

    EXPECT_EQ(messages.Messages, std::vector<std::string>{"Нагрузка выходит за пределы пролета. "
                                                          "Возвращено предыдущее значение."});
    EXPECT_EQ(workspace.Loads.Grid.Cell(1, 1), "1");
    EXPECT_EQ(Recalculations(), recalculationsBefore + 1);
}

// On span 2, x 3,5 equals the span length and is refused.
TEST_F(LoadsInPlaceEditTest, MovingAPointLoadOntoTheSpanEndIsRefused) {
    AddLoad(Point(2, "10", "1"));

    Edit(6, 1, "3,5");

    EXPECT_EQ(messages.Messages,
              std::vector<std::string>{"Привязка сосредоточенной нагрузки должна быть меньше "
                                       "длины пролета. Возвращено предыдущее значение."});
    EXPECT_EQ(workspace.Loads.Grid.Cell(6, 1), "1");
}

// "12,50" stays as typed, unlike a panel add, which writes "5,50" as "5,5".
TEST_F(LoadsInPlaceEditTest, AcceptedValueStaysAsTyped) {
    AddLoad(OnSpan(1, "10"));

    Edit(3, 1, "12,50");

    EXPECT_TRUE(messages.Messages.empty());
    EXPECT_EQ(workspace.Loads.Grid.Cell(3, 1), "12,50");
    EXPECT_EQ(Recalculations(), recalculationsBefore + 1);
}

// Committing the same value still recalculates once and keeps the single row.
TEST_F(LoadsInPlaceEditTest, ConfirmingAnUnchangedCellStillRecalculates) {
    AddLoad(OnSpan(1, "10"));

    Edit(3, 1, "10");

    EXPECT_TRUE(messages.Messages.empty());
    EXPECT_EQ(workspace.Beam.LoadCount, 1);
    EXPECT_EQ(Recalculations(), recalculationsBefore + 1);
}

// Setting row 3's γf to 1,2 makes it equal to row 1 (span 1, F 100). The two merge into row 1 as
// 150, row 2 with 7 stays, the rows are renumbered, and the view is pointed at row 1's γf cell.
TEST_F(LoadsInPlaceEditTest, RowThatBecomesEqualToAnEarlierOneMergesIntoIt) {
    AddLoad(OnSpan(1, "100", "1,2"));
    AddLoad(OnSpan(2, "7", "1,2"));
    AddLoad(OnSpan(1, "50", "1,3"));

    Edit(4, 3, "1,2");

    ASSERT_EQ(workspace.Beam.LoadCount, 2);
    EXPECT_EQ(Column(workspace.Loads.Grid, 3, 2), (std::vector<std::string>{"150", "7"}));
    EXPECT_EQ(Column(workspace.Loads.Grid, 0, 2), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(loadsView.Cells.back(), std::make_pair(4, 1));
    EXPECT_EQ(Recalculations(), recalculationsBefore + 1);
}

// Moving row 1's x to 1 matches nothing yet. Moving it to span 2 makes it equal to row 3 (span 2,
// x 1). Row 3 takes 9 + 5 = 14 and moves up to row 2 once row 1 goes. The view is pointed at that
// row's span cell.
TEST_F(LoadsInPlaceEditTest, RowThatBecomesEqualToALaterOneMergesIntoItAndItMovesUp) {
    AddLoad(Point(1, "5", "2"));
    AddLoad(Point(2, "7", "2"));
    AddLoad(Point(2, "9", "1"));

    Edit(6, 1, "1");
    Edit(1, 1, "2");

    ASSERT_EQ(workspace.Beam.LoadCount, 2);
    EXPECT_EQ(Column(workspace.Loads.Grid, 3, 2), (std::vector<std::string>{"7", "14"}));
    EXPECT_EQ(loadsView.Cells.back(), std::make_pair(1, 2));
}

// A whole-beam load acts on every span: its "0" is not offered as a span choice, and a span
// number cannot reach its row, which the calculation would ignore.
TEST_F(LoadsInPlaceEditTest, WholeBeamRowOffersNoSpanChoice) {
    AddLoad(Whole("100"));
    const int before = Recalculations();

    EXPECT_FALSE(workspace.Loads.GridCanEditCell(1, 1));
    workspace.Loads.GridDblClickCell(1, 1);
    // The commit is ignored: unlike a refused edit, it gives no message, no change and no
    // recalculation.
    workspace.Loads.GridEditCellDone(1, 1, "2");

    EXPECT_TRUE(messages.Messages.empty());
    EXPECT_EQ(Row(workspace.Loads.Grid, 1),
              (std::vector<std::string>{"1", "0", "1", "100", "1,2", "1", " ", " ", "врем.", " "}));
    EXPECT_EQ(Recalculations(), before);
}

} // namespace
} // namespace balka
