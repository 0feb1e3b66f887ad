// The holes editor driven through its operations: the checks in their order, the 200 mm
// clearance within a span and across a support (shrunk by the slope's cosine), the ordering by
// span, deleting and clearing, in-place edits, and one recalculation per accepted change.
#include "editors/HolesEditor.h"

#include "model/Numbers.h"
#include "support/RecordingEditorView.h"
#include "support/RecordingMessageSink.h"
#include "support/RecordingView.h"
#include "support/TableRows.h"
#include "workspace/Workspace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

namespace balka {
namespace {

// Each test starts from a workspace with no spans. SetSpans builds the beam, and the helpers drive
// the holes editor through its boxes and buttons.
class HolesEditorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SetDecimalSeparator(',');
        // Focus moves and cell put-backs of the holes editor land in editorView, which the refusal
        // tests read.
        holes.AttachView(&editorView);
    }

    // Fills the spans table as the geometry editor does and reads it once, so that the slope
    // is the one of the last recalculation.
    void SetSpans(const std::vector<std::string>& lengths, const std::string& angle = "0") {
        // Clearing the table and the span count first makes each call replace the beam's spans
        // rather than add to them, so a test can shrink the beam by calling it again.
        workspace.Geometry.Grid.Clear();
        workspace.Beam.SpanCount = 0;
        for (const std::string& length : lengths) {
            AppendSpan(workspace, length);
        }
        workspace.Geometry.AngleText = angle;
        workspace.Recalculate();
        // The span list is refreshed after the recalculation so that it matches the new span
        // count.
        holes.RefreshSpanList();
        // Setting up the spans recalculates, so the record is emptied and each test counts only
        // its own recalculations.
        view.Calls.clear();
    }

    // Chooses span `span` and the three boxes, then presses "Добавить".
    void Add(int span, const std::string& d, const std::string& x, const std::string& y = "0,1") {
        // Span is 1-based, so span 2 selects index 1.
        holes.SpanIndex = span - 1;
        holes.DText = d;
        holes.XText = x;
        holes.YText = y;
        holes.bAddClick();
    }

    int Recalculations() const {
        return static_cast<int>(
            std::count_if(view.Calls.begin(), view.Calls.end(),
                          [](const std::string& call) { return call == "scheme view"; }));
    }

    // Rows run from 1 to the beam's hole count, so the blank row an empty table keeps is never
    // read.
    std::vector<std::string> Column(int column) const {
        std::vector<std::string> cells;
        for (int row = 1; row <= workspace.Beam.HoleCount; ++row) {
            cells.push_back(holes.Grid.Cell(column, row));
        }
        return cells;
    }

    RecordingView view;
    RecordingMessageSink messages;
    RecordingEditorView editorView;
    // Declared after view and messages so that both exist when the workspace is built. holes is
    // bound to the workspace's editor only after the workspace itself is constructed.
    Workspace workspace{view, messages};
    HolesEditor& holes = workspace.Holes;
};

// kPutBack begins with a blank because it is appended to a check's own message when a cell edit is
// refused.
const char* const kTooClose = "Расстояние между краями отверстий должно быть не менее 200 мм.";
const char* const kBeyond = "Привязка отверстия не может быть больше длины пролета.";
const char* const kPutBack = " Возвращено предыдущее значение.";

// d, x and y are typed into the boxes as given. message is the only text the sink should hold, and
// focus names the box that should receive focus.
struct RefusalCase {
    const char* name;
    const char* d;
    const char* x;
    const char* y;
    const char* message;
    const char* focus;
};

// Makes googletest print the case's name in failure output instead of the raw bytes of the struct.
void PrintTo(const RefusalCase& c, std::ostream* out) {
    *out << c.name;
}

class HoleRefusalTest : public HolesEditorTest,
                        public ::testing::WithParamInterface<RefusalCase> {};

// Uses one 3 m span and no holes. A refused add must leave the table at its blank row and cause no
// recalculation.
TEST_P(HoleRefusalTest, RefusedAddShowsItsMessageFocusesTheBoxAndChangesNothing) {
    const RefusalCase& c = GetParam();
    SetSpans({"3"});
    Add(1, c.d, c.x, c.y);
    EXPECT_EQ(messages.Messages, std::vector<std::string>{c.message});
    EXPECT_EQ(editorView.Focus, std::vector<std::string>{c.focus});
    EXPECT_EQ(workspace.Beam.HoleCount, 0);
    // An empty table still has two grid rows, and its data row is blank.
    EXPECT_EQ(holes.Grid.RowCount(), 2);
    EXPECT_EQ(holes.Grid.Cell(1, 1), "");
    EXPECT_EQ(Recalculations(), 0);
}

// The boxes are read in the order d, x, y; the first failing check of the first failing box
// speaks. Two blanks follow "поле" because the captions begin with one.
INSTANTIATE_TEST_SUITE_P(
    Boxes, HoleRefusalTest,
    ::testing::Values(
        RefusalCase{"EmptyDiameterFirst", "", "", "", "Укажите значение диаметра отверстия.",
                    "leD"},
        RefusalCase{"DiameterNotNumber", "5a", "1", "0,1",
                    "Значение в поле  Диаметр отверстия, d, мм не является числом.", "leD"},
        RefusalCase{"DiameterNotWhole", "12,5", "1", "0,1",
                    "Значение в поле  Диаметр отверстия, d, мм не является числом.", "leD"},
        RefusalCase{"ZeroDiameter", "0", "1", "0,1",
                    "Значение диаметра отверстия должно быть больше нуля.", "leD"},
        RefusalCase{"LargestWholeDiameter", "2147483647", "1", "0,1",
                    "Значение диаметра отверстия должно быть не больше 1000 мм.", "leD"},
        RefusalCase{"EmptyX", "50", "", "", "Укажите значение привязки отверстия к опоре.", "leX"},
        RefusalCase{"XNotNumber", "50", "1.5", "0,1",
                    "Значение в поле  Привязка к опоре, х, м не является числом.", "leX"},
        RefusalCase{"NegativeX", "50", "-0,002", "0,1",
                    "Значение привязки к опоре не может быть отрицательным.", "leX"},
        RefusalCase{"EmptyY", "50", "1", "", "Укажите значение привязки отверстия по высоте.",
                    "leY"},
        RefusalCase{"YNotNumber", "50", "1", "y",
                    "Значение в поле  Привязка по высоте, у, м не является числом.", "leY"},
        RefusalCase{"NegativeY", "50", "1", "-0,01",
                    "Значение привязки по высоте не может быть отрицательным.", "leY"},
        RefusalCase{"YAboveTwoMetres", "50", "1", "2,5",
                    "Значение привязки отверстия по высоте должно быть не больше 2 м.", "leY"},
        RefusalCase{"BeyondTheSpan", "50", "3,01", "0,1", kBeyond, "leX"}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

// Add still sets SpanIndex to 0 here, so the refusal comes from the beam having no spans, not from
// the index.
TEST_F(HolesEditorTest, AddingToABeamWithoutSpansIsRefused) {
    holes.RefreshSpanList();
    EXPECT_TRUE(holes.SpanItems.empty());
    EXPECT_EQ(holes.SpanIndex, -1);
    Add(1, "50", "1");
    EXPECT_EQ(messages.Messages,
              std::vector<std::string>{
                  "Для добавления отверстий у балки должен быть хотя бы один пролет."});
    EXPECT_EQ(workspace.Beam.HoleCount, 0);
    EXPECT_EQ(Recalculations(), 0);
}

// The diameter cell keeps the leading zero of "041", while x and y lose their trailing zeros. The
// beam gets 41 mm, and 1,50 m becomes 1500 mm in span index 1.
TEST_F(HolesEditorTest, AcceptedHoleIsWrittenAsTypedAndRecalculatedOnce) {
    SetSpans({"3", "4"});
    Add(2, "041", "1,50", "0,20");
    EXPECT_TRUE(messages.Messages.empty());
    ASSERT_EQ(workspace.Beam.HoleCount, 1);
    EXPECT_EQ(holes.Grid.Cell(0, 1), "1");
    EXPECT_EQ(holes.Grid.Cell(1, 1), "2");
    EXPECT_EQ(holes.Grid.Cell(2, 1), "041");
    EXPECT_EQ(holes.Grid.Cell(3, 1), "1,5");
    EXPECT_EQ(holes.Grid.Cell(4, 1), "0,2");
    EXPECT_EQ(Recalculations(), 1);
    // ASSERT stops the test before Weaks[0] is indexed if no hole reached span 2.
    ASSERT_EQ(workspace.Beam.Spans[1].Weaks.size(), 1u);
    EXPECT_EQ(workspace.Beam.Spans[1].Weaks[0].Diameter, 41);
    EXPECT_EQ(workspace.Beam.Spans[1].Weaks[0].OffsetX, 1500);
}

// The bound is inclusive: x equal to the 3 m span is accepted, but 3,01 is refused.
TEST_F(HolesEditorTest, HoleExactlyAtTheSpanEndIsAccepted) {
    SetSpans({"3"});
    Add(1, "50", "3");
    Add(1, "50", "3,01");
    EXPECT_EQ(workspace.Beam.HoleCount, 1);
    EXPECT_EQ(messages.Messages, std::vector<std::string>{kBeyond});
}

// angle goes to the geometry's slope box, x is the second hole's position, and accepted says
// whether that hole should be added.
struct ClearanceCase {
    const char* name;
    const char* angle;
    const char* x;
    bool accepted;
};

void PrintTo(const ClearanceCase& c, std::ostream* out) {
    *out << c.name;
}

class ClearanceTest : public HolesEditorTest,
                      public ::testing::WithParamInterface<ClearanceCase> {};

// Against a hole of 100 mm at x = 1 (edges 0,95 and 1,05): the second hole of 100 mm needs its
// edge 0,2 m away on a level beam, 0,2 x cos 60° = 0,1 m on a beam sloped at 60°.
TEST_P(ClearanceTest, SecondHoleInTheSameSpanKeepsTheGap) {
    const ClearanceCase& c = GetParam();
    SetSpans({"4"}, c.angle);
    Add(1, "100", "1");
    Add(1, "100", c.x);
    EXPECT_EQ(workspace.Beam.HoleCount, c.accepted ? 2 : 1);
    EXPECT_EQ(messages.Messages,
              c.accepted ? std::vector<std::string>{} : std::vector<std::string>{kTooClose});
}

// Traced for LevelRightGap15cm: the second hole at 1,25 spans 1,20 to 1,30, leaving 1,20 − 1,05 =
// 0,15 m, which is under 0,2 and refused. At 1,31 its left edge 1,26 leaves 0,21 m. For
// Slope60Gap9cm, the hole at 1,19 has its left edge at 1,14, leaving 0,09 m, which is under 0,1.
INSTANTIATE_TEST_SUITE_P(Gaps, ClearanceTest,
                         ::testing::Values(ClearanceCase{"LevelRightGap15cm", "0", "1,25", false},
                                           ClearanceCase{"LevelRightGap21cm", "0", "1,31", true},
                                           ClearanceCase{"LevelLeftGap10cm", "0", "0,8", false},
                                           ClearanceCase{"LevelLeftGap21cm", "0", "0,69", true},
                                           ClearanceCase{"LevelSamePlace", "0", "1", false},
                                           ClearanceCase{"Slope60Gap9cm", "60", "1,19", false},
                                           ClearanceCase{"Slope60Gap11cm", "60", "1,21", true},
                                           ClearanceCase{"Slope60LeftGap9cm", "60", "0,81", false},
                                           ClearanceCase{"Slope60LeftGap11cm", "60", "0,79", true}),
                         [](const ::testing::TestParamInfo<ClearanceCase>& info) {
                             // Test names come from the case names, which googletest requires to
                             // consist of letters, digits and underscores.
                             return info.param.name;
                         });

// spans holds the lengths in metres. The two holes go into firstSpan and then secondSpan, both
// counted from 1.
struct SupportCase {
    const char* name;
    std::vector<std::string> spans;
    int firstSpan;
    const char* firstX;
    int secondSpan;
    const char* secondX;
};

void PrintTo(const SupportCase& c, std::ostream* out) {
    *out << c.name;
}

class AcrossSupportTest : public HolesEditorTest,
                          public ::testing::WithParamInterface<SupportCase> {};

// Span 1 is 3 m: holes of 50 mm at 2,95 in span 1 and at 0,05 in span 2 are 0,05 m apart
// across the support, whichever comes first and however many spans follow.
TEST_P(AcrossSupportTest, HolesOnBothSidesOfASupportKeepTheGap) {
    const SupportCase& c = GetParam();
    SetSpans(c.spans);
    Add(c.firstSpan, "50", c.firstX);
    Add(c.secondSpan, "50", c.secondX);
    EXPECT_EQ(workspace.Beam.HoleCount, 1);
    EXPECT_EQ(messages.Messages, std::vector<std::string>{kTooClose});
}

// For SecondSupportRightFirst, the 50 mm hole at 0,1 in span 3 starts 0,075 m past the second
// support. In the 5 m span 2, the hole at 4,9 ends at 4,925, which is 0,075 m before that support.
// The gap of 0,15 m is refused.
INSTANTIATE_TEST_SUITE_P(
    Supports, AcrossSupportTest,
    ::testing::Values(SupportCase{"LeftFirstTwoSpans", {"3", "3"}, 1, "2,95", 2, "0,05"},
                      SupportCase{"RightFirstTwoSpans", {"3", "3"}, 2, "0,05", 1, "2,95"},
                      SupportCase{"LeftFirstThreeSpans", {"3", "5", "2"}, 1, "2,95", 2, "0,05"},
                      SupportCase{"RightFirstThreeSpans", {"3", "5", "2"}, 2, "0,05", 1, "2,95"},
                      SupportCase{"SecondSupportRightFirst", {"3", "5", "2"}, 3, "0,1", 2, "4,9"}),
    [](const ::testing::TestParamInfo<SupportCase>& info) { return info.param.name; });

TEST_F(HolesEditorTest, HolesFarEnoughAcrossASupportAreBothAccepted) {
    // Holes of 50 mm at 2,9 in span 1 (3 m) and at x in span 2 leave a gap of x + 0,05 m.
    SetSpans({"3", "3"});
    Add(1, "50", "2,9");
    // At 0,12 the gap is 0,17 m and the hole is refused. At 0,18 below, the gap is 0,23 m and it
    // is accepted.
    Add(2, "50", "0,12");
    EXPECT_EQ(messages.Messages, std::vector<std::string>{kTooClose});
    Add(2, "50", "0,18");
    EXPECT_EQ(workspace.Beam.HoleCount, 2);
    // Only the message from the refused add stands.
    EXPECT_EQ(messages.Messages.size(), 1u);
}

TEST_F(HolesEditorTest, RowsAreKeptInSpanOrderAndNumbered) {
    SetSpans({"3", "3", "3"});
    // Holes are entered in span order 3, 1, 2, 1. The table sorts them to 1, 1, 2, 3 and numbers
    // the rows 1 to 4.
    Add(3, "50", "1");
    Add(1, "50", "1");
    Add(2, "50", "1");
    Add(1, "30", "2");
    EXPECT_EQ(Column(0), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(Column(1), (std::vector<std::string>{"1", "1", "2", "3"}));
    // Holes of one span keep the order in which they were entered.
    EXPECT_EQ(Column(2), (std::vector<std::string>{"50", "30", "50", "50"}));
    EXPECT_EQ(Recalculations(), 4);
}

TEST_F(HolesEditorTest, DeletingAndClearing) {
    SetSpans({"3", "3"});
    Add(1, "50", "1");
    // Row 1 is the only hole. Deleting it leaves the blank row with all five cells empty and the
    // count at zero.
    holes.SelectRow(1);
    holes.bDeleteClick();
    EXPECT_EQ(workspace.Beam.HoleCount, 0);
    EXPECT_EQ(holes.Grid.RowCount(), 2);
    for (int column = 0; column < 5; ++column) {
        EXPECT_EQ(holes.Grid.Cell(column, 1), "");
    }

    Add(1, "50", "1");
    Add(2, "40", "1");
    Add(2, "30", "2");
    // DeleteHole takes the 1-based row. Row 2 is the 40 mm hole, so 50 and 30 remain and are
    // renumbered 1 and 2.
    holes.DeleteHole(2);
    EXPECT_EQ(Column(0), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(Column(2), (std::vector<std::string>{"50", "30"}));
    holes.DeleteHole(7); // no such row: nothing happens
    EXPECT_EQ(workspace.Beam.HoleCount, 2);

    // Cleared so that the count below is that of the clear alone.
    view.Calls.clear();
    holes.bClearClick();
    EXPECT_EQ(workspace.Beam.HoleCount, 0);
    EXPECT_EQ(holes.Grid.RowCount(), 2);
    EXPECT_EQ(Recalculations(), 1);
}

TEST_F(HolesEditorTest, RenumberingAFilledTableShowsIt) {
    // As project loading fills the table.
    holes.Grid.SetDataRowCount(2);
    holes.Grid.SetCell(1, 1, "1");
    holes.Grid.SetCell(1, 2, "2");
    workspace.Beam.HoleCount = 2;
    // Compared with the count taken before the call, so only growth is checked.
    const int refreshes = editorView.Refreshes;
    holes.RenumberHoles();
    EXPECT_EQ(Column(0), (std::vector<std::string>{"1", "2"}));
    EXPECT_GT(editorView.Refreshes, refreshes);
}

TEST_F(HolesEditorTest, SpanListFollowsTheSpansAndKeepsTheChoice) {
    SetSpans({"3", "3", "3"});
    EXPECT_EQ(holes.SpanItems, (std::vector<std::string>{"Пролет 1", "Пролет 2", "Пролет 3"}));
    EXPECT_EQ(holes.SpanIndex, 0);
    // A choice that still exists survives a refresh.
    holes.SpanIndex = 2;
    holes.RefreshSpanList();
    EXPECT_EQ(holes.SpanIndex, 2);
    // With two spans, the chosen index 2 goes back to 0 rather than to the last span. With no
    // spans it becomes -1, and no span numbers are offered.
    SetSpans({"3", "3"});
    EXPECT_EQ(holes.SpanIndex, 0);
    SetSpans({});
    EXPECT_EQ(holes.SpanIndex, -1);
    EXPECT_EQ(holes.SpanNumberChoices(), std::vector<std::string>{});
}

class HoleCellEditTest : public HolesEditorTest {
  protected:
    // Both spans are 4 m. Row 1 is the hole at 1 m and row 2 the hole at 3,9 m of span 1, and row
    // 3 is at 1 m of span 2. The record is then cleared so each test counts only its own
    // recalculations.
    void SetUp() override {
        HolesEditorTest::SetUp();
        SetSpans({"4", "4"});
        Add(1, "50", "1");
        Add(1, "50", "3,9");
        Add(2, "50", "1");
        view.Calls.clear();
    }

    void Edit(int column, int row, const std::string& text) {
        // Asserted first so a test fails plainly on a cell that cannot be edited. The double-click
        // and the finished edit then follow in that order.
        ASSERT_TRUE(holes.GridCanEditCell(column, row));
        holes.GridDblClickCell(column, row);
        holes.GridEditCellDone(column, row, text);
    }
};

TEST_F(HoleCellEditTest, OnlyDataCellsAfterTheNumberAreEditable) {
    // Column 0 holds the row numbers, row 0 is not a hole, and row 4 lies past the three holes.
    // After clearing, row 1 is only the blank row and cannot be edited either.
    EXPECT_FALSE(holes.GridCanEditCell(0, 1));
    EXPECT_FALSE(holes.GridCanEditCell(1, 0));
    EXPECT_FALSE(holes.GridCanEditCell(1, 4));
    EXPECT_EQ(holes.GridCellEditor(1, 1), HolesEditor::CellEditor::SpanList);
    EXPECT_EQ(holes.GridCellEditor(3, 1), HolesEditor::CellEditor::Text);
    EXPECT_EQ(holes.SpanNumberChoices(), (std::vector<std::string>{"1", "2"}));
    holes.ClearHoles();
    EXPECT_FALSE(holes.GridCanEditCell(1, 1));
}

TEST_F(HoleCellEditTest, NewDiameterIsNotCheckedAgainstOtherHoles) {
    // 500 lies within 1 to 1000 mm, so it is written as typed, with one recalculation.
    Edit(2, 1, "500");
    EXPECT_TRUE(messages.Messages.empty());
    EXPECT_EQ(holes.Grid.Cell(2, 1), "500");
    EXPECT_EQ(Recalculations(), 1);
}

TEST_F(HoleCellEditTest, AcceptedPositionStaysAsTyped) {
    // The add path shows 1,50 as 1,5, but an edited cell keeps its trailing zero.
    Edit(3, 2, "2,50");
    EXPECT_TRUE(messages.Messages.empty());
    EXPECT_EQ(holes.Grid.Cell(3, 2), "2,50");
}

// row is a 1-based table row, and message is the full text the sink should hold.
struct CellRefusalCase {
    const char* name;
    int column;
    int row;
    const char* text;
    std::string message;
};

void PrintTo(const CellRefusalCase& c, std::ostream* out) {
    *out << c.name;
}

class HoleCellRefusalTest : public HoleCellEditTest,
                            public ::testing::WithParamInterface<CellRefusalCase> {};

// A refused edit restores the old text, reports exactly that one cell to the view and still
// recalculates once.
TEST_P(HoleCellRefusalTest, RefusedEditPutsThePreviousTextBackAndStillRecalculates) {
    const CellRefusalCase& c = GetParam();
    const std::string before = holes.Grid.Cell(c.column, c.row);
    Edit(c.column, c.row, c.text);
    EXPECT_EQ(messages.Messages, std::vector<std::string>{c.message});
    EXPECT_EQ(holes.Grid.Cell(c.column, c.row), before);
    EXPECT_EQ(editorView.Cells, (std::vector<std::pair<int, int>>{{c.column, c.row}}));
    EXPECT_EQ(Recalculations(), 1);
}

// For XTooCloseToTheOtherHole, row 1 moved to 3,8 spans 3,775 to 3,825, while row 2 starts at
// 3,875, a gap of 0,05 m. For XTooCloseAcrossTheSupport, row 3 at 0,1 starts 0,075 m into span 2
// and row 2 ends 0,075 m before the support, a gap of 0,15 m. SpanThatDoesNotExist asks for span 3
// of a two-span beam and gets the not-a-number message.
INSTANTIATE_TEST_SUITE_P(
    Cells, HoleCellRefusalTest,
    ::testing::Values(
        CellRefusalCase{"EmptyDiameter", 2, 1, "",
                        "Ячейка не может быть пустой. Возвращено предыдущее значение."},
        CellRefusalCase{"DiameterNotWhole", 2, 1, "50,5",
                        "Введенное значение не является числом. Возвращено предыдущее значение."},
        CellRefusalCase{
            "ZeroDiameter", 2, 1, "0",
            "Значение диаметра отверстия должно быть больше нуля. Возвращено предыдущее значение."},
        CellRefusalCase{"DiameterOfTwoMetres", 2, 1, "2000",
                        "Значение диаметра отверстия должно быть не больше 1000 мм. Возвращено "
                        "предыдущее значение."},
        CellRefusalCase{"XWithFullStop", 3, 1, "1.5",
                        "Введенное значение не является числом. Возвращено предыдущее значение."},
        CellRefusalCase{"NegativeX", 3, 1, "-1",
                        "Значение привязки отверстия к опоре не может быть меньше нуля. Возвращено "
                        "предыдущее значение."},
        CellRefusalCase{
            "NegativeY", 4, 1, "-0,1",
            "Значение привязки отверстия по высоте не может быть меньше нуля. Возвращено "
            "предыдущее значение."},
        // Every refused cell says that its text was put back, as in the other tables.
        CellRefusalCase{"XBeyondSpan", 3, 1, "4,01", std::string(kBeyond) + kPutBack},
        CellRefusalCase{"XTooCloseToTheOtherHole", 3, 1, "3,8", std::string(kTooClose) + kPutBack},
        CellRefusalCase{"XTooCloseAcrossTheSupport", 3, 3, "0,1",
                        std::string(kTooClose) + kPutBack},
        CellRefusalCase{"SpanThatDoesNotExist", 1, 1, "3",
                        "Введенное значение не является числом. Возвращено предыдущее значение."}),
    [](const ::testing::TestParamInfo<CellRefusalCase>& info) { return info.param.name; });

TEST_F(HoleCellEditTest, MovingAHoleAlongItsSpanSkipsItself) {
    // 3,8 is within 0,2 m of the hole's own old place at 3,9, but far from the others.
    Edit(3, 2, "3,8");
    EXPECT_TRUE(messages.Messages.empty());
    EXPECT_EQ(holes.Grid.Cell(3, 2), "3,8");
}

TEST_F(HoleCellEditTest, NewSpanNumberResortsTheRows) {
    // Row 1 moves to span 2 and sorts after the 3,9 m hole of span 1, and the rows are renumbered
    // 1 to 3.
    Edit(1, 1, "2");
    EXPECT_TRUE(messages.Messages.empty());
    EXPECT_EQ(Column(1), (std::vector<std::string>{"1", "2", "2"}));
    EXPECT_EQ(Column(3), (std::vector<std::string>{"3,9", "1", "1"}));
    EXPECT_EQ(Column(0), (std::vector<std::string>{"1", "2", "3"}));
}

// Enter in any of the three boxes adds the hole, as it adds a load or a hinge; the box's text
// is the one the key filter saw.
TEST_F(HolesEditorTest, EnterInABoxAddsTheHole) {
    SetSpans({"3", "4"});
    holes.SpanIndex = 1;
    holes.DText = "40";
    holes.XText = "1,5";
    NumericBox y{"0,2", 3};
    // Enter adds the hole with the box's "0,2" although YText was never set, and the key press
    // returns false.
    EXPECT_FALSE(holes.leYKeyPress(y, KeyEnter));
    EXPECT_TRUE(messages.Messages.empty());
    ASSERT_EQ(workspace.Beam.HoleCount, 1);
    EXPECT_EQ(holes.Grid.Cell(4, 1), "0,2");
    EXPECT_EQ(Recalculations(), 1);

    NumericBox d{"", 0};
    // An empty diameter box refuses the add even though DText still holds "40", so that box's own
    // text is the one checked.
    EXPECT_FALSE(holes.leDKeyPress(d, KeyEnter));
    EXPECT_EQ(workspace.Beam.HoleCount, 1);
    EXPECT_FALSE(messages.Messages.empty());
}

TEST_F(HolesEditorTest, KeysOfTheBoxesAndTheCells) {
    NumericBox d{"12", 2};
    // The diameter box takes digits but no comma, since diameters are whole millimetres. The
    // refused comma leaves the text "12".
    EXPECT_TRUE(holes.leDKeyPress(d, U'5'));
    EXPECT_FALSE(holes.leDKeyPress(d, U','));
    EXPECT_EQ(d.Text, "12");
    NumericBox x{"", 0};
    // A full stop in an empty position box becomes "0,": the filter writes the separator with a
    // leading zero itself and returns false.
    EXPECT_FALSE(holes.leXKeyPress(x, U'.'));
    EXPECT_EQ(x.Text, "0,");
    // The height box takes no minus.
    EXPECT_FALSE(holes.leYKeyPress(x, U'-'));
    // In the cells, a full stop and Backspace are let through, while a letter and a minus are not.
    EXPECT_TRUE(holes.GridKeyPress(U'.'));
    EXPECT_TRUE(holes.GridKeyPress(KeyBackspace));
    EXPECT_FALSE(holes.GridKeyPress(U'a'));
    EXPECT_FALSE(holes.GridKeyPress(U'-'));
}

} // namespace
} // namespace balka
