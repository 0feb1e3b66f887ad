// The hinges editor driven through its operations: the checks in their order, a hinge over a
// support met from either span, the order along the beam, deleting and clearing, in-place
// edits, the cascade of a deleted or shortened span, and one recalculation per accepted change.
#include "editors/HingesEditor.h"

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

class HingesEditorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SetDecimalSeparator(',');
        hinges.AttachView(&editorView);
    }

    // The beam is fixed at both ends, so that the hinges these tests place leave it able to
    // carry load.
    void SetSpans(const std::vector<std::string>& lengths) {
        workspace.Geometry.LeftSupportIndex = 1;
        workspace.Geometry.RightSupportIndex = 1;
        for (const std::string& length : lengths) {
            AppendSpan(workspace, length);
        }
        workspace.Recalculate();
        hinges.RefreshSpanList();
        view.Calls.clear();
    }

    // Chooses span `span`, types the position and presses "Добавить".
    void Add(int span, const std::string& x) {
        hinges.SpanIndex = span - 1;
        hinges.XText = x;
        hinges.bAddClick();
    }

    int Recalculations() const {
        return static_cast<int>(
            std::count_if(view.Calls.begin(), view.Calls.end(),
                          [](const std::string& call) { return call == "scheme view"; }));
    }

    // "span:x" of every row, top to bottom.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (int row = 1; row <= hinges.Count; ++row) {
            EXPECT_EQ(hinges.Grid.Cell(0, row), std::to_string(row));
            rows.push_back(hinges.Grid.Cell(1, row) + ":" + hinges.Grid.Cell(2, row));
        }
        return rows;
    }

    RecordingView view;
    RecordingMessageSink messages;
    RecordingEditorView editorView;
    Workspace workspace{view, messages};
    HingesEditor& hinges = workspace.Hinges;
};

struct RefusalCase {
    const char* name;
    int span;
    const char* x;
    const char* message;
    const char* focus;
};

std::ostream& operator<<(std::ostream& out, const RefusalCase& c) {
    return out << c.name;
}

class HingeRefusalTest : public HingesEditorTest,
                         public ::testing::WithParamInterface<RefusalCase> {};

// Spans of 4 and 3 m with a hinge already at 1 m of span 1 and one over the support between them
// (the end of span 1).
TEST_P(HingeRefusalTest, RefusesWithItsMessageAndChangesNothing) {
    SetSpans({"4", "3"});
    Add(1, "1");
    Add(1, "4");
    ASSERT_EQ(hinges.Count, 2);
    view.Calls.clear();
    editorView.Focus.clear();

    Add(GetParam().span, GetParam().x);

    EXPECT_EQ(messages.Messages, std::vector<std::string>{GetParam().message});
    EXPECT_EQ(editorView.Focus, std::vector<std::string>{GetParam().focus});
    EXPECT_EQ(hinges.Count, 2);
    EXPECT_EQ(Recalculations(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Checks, HingeRefusalTest,
    ::testing::Values(RefusalCase{"Empty", 1, "", "Укажите привязку шарнира.", "leX"},
                      RefusalCase{"NotANumber", 1, "1,2,",
                                  "Значение в поле ''Привязка'' не является числом.", "leX"},
                      RefusalCase{"Negative", 1, "-0,5",
                                  "Привязка шарнира не может быть отрицательной.", "leX"},
                      RefusalCase{"BeyondTheSpan", 2, "3,01",
                                  "Привязка шарнира не может быть больше длины пролета.", "leX"},
                      RefusalCase{"SamePointWithinTolerance", 1, "1,0005",
                                  "В этой точке балки шарнир уже задан.", "leX"},
                      RefusalCase{"OverTheSupportFromTheNextSpan", 2, "0",
                                  "В этой точке балки шарнир уже задан.", "leX"}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

TEST_F(HingesEditorTest, WithoutSpansTheOnlyAnswerIsAMessage) {
    Add(1, "1");
    EXPECT_EQ(messages.Messages, std::vector<std::string>{"Для добавления шарниров у балки "
                                                          "должен быть хотя бы один пролет."});
    EXPECT_EQ(hinges.Count, 0);
}

// The two hinges in span 3 leave the piece between them hanging on its neighbours, which stand
// on two supports each: the beam stays able to carry load after every add.
TEST_F(HingesEditorTest, RowsStayInOrderAlongTheBeamAndEachAddRecalculatesOnce) {
    SetSpans({"4", "3", "5", "4"});
    Add(3, "4");
    Add(1, "3,5");
    Add(2, "0");
    Add(3, "1");

    EXPECT_TRUE(messages.Messages.empty());
    EXPECT_EQ(Rows(), (std::vector<std::string>{"1:3,5", "2:0", "3:1", "3:4"}));
    EXPECT_EQ(Recalculations(), 4);
    // The beam holds them in the table's order, in millimetres from each span's left support.
    ASSERT_EQ(workspace.Beam.Hinges.size(), 4u);
    EXPECT_EQ(workspace.Beam.Hinges[0].Span, 0);
    EXPECT_EQ(workspace.Beam.Hinges[0].X, 3500);
    EXPECT_EQ(workspace.Beam.Hinges[1].Span, 1);
    EXPECT_EQ(workspace.Beam.Hinges[1].X, 0);
    EXPECT_EQ(workspace.Beam.Hinges[2].Span, 2);
    EXPECT_EQ(workspace.Beam.Hinges[2].X, 1000);
    EXPECT_EQ(workspace.Beam.Hinges[3].Span, 2);
    EXPECT_EQ(workspace.Beam.Hinges[3].X, 4000);
}

TEST_F(HingesEditorTest, EnterInThePositionBoxAdds) {
    SetSpans({"4"});
    hinges.SpanIndex = 0;
    NumericBox box{"2", 1};
    EXPECT_FALSE(hinges.leXKeyPress(box, U'.'));
    EXPECT_EQ(hinges.XText, "2,");
    box.Text += "5";
    hinges.XText = box.Text;
    EXPECT_FALSE(hinges.leXKeyPress(box, KeyEnter));
    EXPECT_EQ(Rows(), std::vector<std::string>{"1:2,5"});
    // The position box takes no minus.
    NumericBox minus{"", 0};
    EXPECT_FALSE(hinges.leXKeyPress(minus, U'-'));
    EXPECT_EQ(minus.Text, "");
}

TEST_F(HingesEditorTest, DeleteAndClear) {
    SetSpans({"6", "6"});
    Add(1, "1");
    Add(1, "2");
    Add(2, "3");
    view.Calls.clear();

    hinges.SelectRow(0);

    hinges.bDeleteClick();
    EXPECT_EQ(hinges.Count, 3);
    EXPECT_EQ(Recalculations(), 0);

    hinges.SelectRow(2);

    hinges.bDeleteClick();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"1:1", "2:3"}));
    EXPECT_EQ(Recalculations(), 1);

    hinges.bClearClick();
    EXPECT_TRUE(messages.Messages.empty());
    EXPECT_EQ(hinges.Count, 0);
    EXPECT_EQ(hinges.Grid.RowCount(), 2);
    EXPECT_EQ(hinges.Grid.Cell(1, 1), "");
    EXPECT_TRUE(workspace.Beam.Hinges.empty());
    EXPECT_EQ(workspace.History.UndoAction(), "очистка шарниров");
}

class HingeCellEditTest : public HingesEditorTest {
  protected:
    void SetUp() override {
        HingesEditorTest::SetUp();
        SetSpans({"4", "3"});
        Add(1, "3,5");
        Add(2, "0");
        view.Calls.clear();
    }

    void Edit(int column, int row, const std::string& text) {
        ASSERT_TRUE(hinges.GridCanEditCell(column, row));
        hinges.GridDblClickCell(column, row);
        hinges.GridEditCellDone(column, row, text);
    }
};

TEST_F(HingeCellEditTest, OnlyTheSpanAndThePositionOfARealRowAreEdited) {
    EXPECT_FALSE(hinges.GridCanEditCell(0, 1));
    EXPECT_FALSE(hinges.GridCanEditCell(1, 3));
    EXPECT_EQ(hinges.GridCellEditor(1, 1), HingesEditor::CellEditor::SpanList);
    EXPECT_EQ(hinges.GridCellEditor(2, 1), HingesEditor::CellEditor::Text);
    EXPECT_EQ(hinges.SpanNumberChoices(), (std::vector<std::string>{"1", "2"}));
    EXPECT_TRUE(hinges.GridKeyPress(U','));
    EXPECT_FALSE(hinges.GridKeyPress(U'-'));
}

TEST_F(HingeCellEditTest, AnAcceptedSpanReordersTheRowsAndRecalculates) {
    Edit(1, 2, "1");

    EXPECT_TRUE(messages.Messages.empty());
    EXPECT_EQ(Rows(), (std::vector<std::string>{"1:0", "1:3,5"}));
    EXPECT_EQ(Recalculations(), 1);
    EXPECT_EQ(workspace.History.UndoAction(), "изменение шарнира");
}

struct CellRefusalCase {
    const char* name;
    int column;
    const char* text;
    const char* message; // empty: put back without a message
};

std::ostream& operator<<(std::ostream& out, const CellRefusalCase& c) {
    return out << c.name;
}

class HingeCellRefusalTest : public HingeCellEditTest,
                             public ::testing::WithParamInterface<CellRefusalCase> {};

// Row 1 is the hinge at 3,5 m of the 4 m span 1; row 2 stands over the support after it.
TEST_P(HingeCellRefusalTest, PutsThePreviousTextBackAndStillRecalculates) {
    const CellRefusalCase& c = GetParam();
    const std::string before = hinges.Grid.Cell(c.column, 1);

    Edit(c.column, 1, c.text);

    const std::vector<std::string> expected = std::string(c.message).empty()
                                                  ? std::vector<std::string>{}
                                                  : std::vector<std::string>{c.message};
    EXPECT_EQ(messages.Messages, expected);
    EXPECT_EQ(hinges.Grid.Cell(c.column, 1), before);
    ASSERT_FALSE(editorView.Cells.empty());
    EXPECT_EQ(editorView.Cells.back(), std::make_pair(c.column, 1));
    EXPECT_EQ(Recalculations(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Checks, HingeCellRefusalTest,
    ::testing::Values(
        CellRefusalCase{"Empty", 2, "",
                        "Ячейка не может быть пустой. Возвращено предыдущее значение."},
        CellRefusalCase{"NotANumber", 2, "1.5.",
                        "Введенное значение не является числом. Возвращено предыдущее значение."},
        CellRefusalCase{"BeyondTheSpan", 2, "4,5",
                        "Привязка шарнира не может быть больше длины пролета. Возвращено "
                        "предыдущее значение."},
        CellRefusalCase{"OntoTheHingeOverTheSupport", 2, "4",
                        "В этой точке балки шарнир уже задан. Возвращено предыдущее значение."},
        CellRefusalCase{"ASpanShorterThanThePosition", 1, "2",
                        "Привязка шарнира не может быть больше длины пролета. Возвращено "
                        "предыдущее значение."},
        CellRefusalCase{"NoSuchSpan", 1, "7", ""}),
    [](const ::testing::TestParamInfo<CellRefusalCase>& info) { return info.param.name; });

// Deleting a span takes its hinges and moves the later ones one span left; shortening a span
// drops the hinges beyond it; clearing the geometry clears them all.
TEST_F(HingesEditorTest, TheGeometryCascadesIntoTheHinges) {
    SetSpans({"4", "3", "5"});
    Add(1, "1");
    Add(2, "1");
    Add(3, "4");
    Add(3, "1");

    workspace.Geometry.SelectedRow = 2;
    workspace.Geometry.bDeleteClick();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"1:1", "2:1", "2:4"}));
    EXPECT_EQ(hinges.SpanItems, (std::vector<std::string>{"Пролет 1", "Пролет 2"}));

    workspace.Geometry.GridDblClickCell(1, 2);
    workspace.Geometry.GridEditCellDone(1, 2, "2");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"1:1", "2:1"}));

    workspace.Geometry.bClearClick();
    EXPECT_EQ(hinges.Count, 0);
    EXPECT_TRUE(messages.Messages.empty());
}

TEST_F(HingesEditorTest, UndoBringsADeletedHingeBack) {
    SetSpans({"4"});
    Add(1, "1");
    Add(1, "2");
    hinges.SelectRow(1);
    hinges.bDeleteClick();
    EXPECT_EQ(workspace.History.UndoAction(), "удаление шарнира");

    workspace.Undo();

    EXPECT_EQ(Rows(), (std::vector<std::string>{"1:1", "1:2"}));
    EXPECT_EQ(workspace.Beam.Hinges.size(), 2u);
}

} // namespace
} // namespace balka
