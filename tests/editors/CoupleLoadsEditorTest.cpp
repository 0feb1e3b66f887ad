// The concentrated moment in the loads editor: its panel, a value of either sign but never 0, a
// position inside the span like a point load, its row, the rule that moments never merge, and
// in-place editing of its value with a minus.
#include "editors/LoadsEditor.h"

#include "editors/EditorBench.h"

#include <ostream>

namespace balka {
namespace {

// Tests how the loads editor handles concentrated moments through EditorBench's workspace.
// AddCouple sends a moment down the same AddLoad path as other loads, and the editor checks the
// value and position, adds a grid row, updates the beam and recalculates. The fixture starts from
// two spans of 4 and 5 m and records the recalculation count, which each test compares against. A
// refused moment is checked for its one message, the focused field and an unchanged beam.
class CoupleEditorTest : public EditorBench {
  protected:
    void SetUp() override {
        EditorBench::SetUp();
        AddSpans({"4", "5"});
        recalculationsBefore = Recalculations();
    }

    void AddCouple(int span, const std::string& f, const std::string& x,
                   const std::string& yf = "1,2") {
        AddLoad({LoadCouple, span, f, yf, "1", x, ""});
    }

    // The count is taken after the double-click and before the commit, so only the recalculations
    // the edit itself causes are measured.
    void Edit(int column, int row, const std::string& text) {
        workspace.Loads.GridDblClickCell(column, row);
        recalculationsBefore = Recalculations();
        workspace.Loads.GridEditCellDone(column, row, text);
    }

    int recalculationsBefore = 0;
};

TEST_F(CoupleEditorTest, ItsKindAsksForAPositionButNoLength) {
    LoadsEditor& loads = workspace.Loads;
    loads.ChooseKind(LoadCouple);
    const LoadPanel panel = loads.Panel();
    EXPECT_EQ(panel.PictureName, "CL");
    EXPECT_TRUE(panel.SpanListEnabled);
    EXPECT_EQ(panel.FCaption, " Момент, F, кг·м (по часовой +)");
    EXPECT_TRUE(panel.XEnabled);
    EXPECT_FALSE(panel.SEnabled);
    EXPECT_FALSE(panel.F2Enabled);
    EXPECT_EQ(std::string(LoadKindName(LoadCouple)), "сосредоточенный момент");
}

// A minus gets into the value box of a moment only, once.
TEST_F(CoupleEditorTest, OnlyAMomentsValueTakesAMinus) {
    LoadsEditor& loads = workspace.Loads;
    // KeyPress returns whether the key goes in. A point load's value refuses '-'. A moment's value
    // takes it into an empty box but not once one is already there. The position box never takes
    // it.
    NumericBox box{"", 0};
    loads.ChooseKind(LoadPoint);
    EXPECT_FALSE(loads.KeyPress(LoadBox::F, box, U'-'));
    loads.ChooseKind(LoadCouple);
    EXPECT_TRUE(loads.KeyPress(LoadBox::F, box, U'-'));
    box.Text = "-";
    box.Caret = 1;
    EXPECT_FALSE(loads.KeyPress(LoadBox::F, box, U'-'));
    NumericBox x{"", 0};
    EXPECT_FALSE(loads.KeyPress(LoadBox::X, x, U'-'));
}

TEST_F(CoupleEditorTest, ARowOfItsOwnForEveryMoment) {
    // Two identical moments in span 2 stay two rows instead of merging, so MergeNote stays empty
    // and each of the three adds recalculates once.
    AddCouple(2, "-250", "1,5");
    AddCouple(2, "-250", "1,5");
    AddCouple(1, "100", "2", "1");

    EXPECT_TRUE(messages.Messages.empty());
    ASSERT_EQ(workspace.Beam.LoadCount, 3);
    EXPECT_EQ(
        Row(workspace.Loads.Grid, 1),
        (std::vector<std::string>{"1", "2", "6", "-250", "1,2", "1", "1,5", " ", "врем.", " "}));
    EXPECT_EQ(workspace.Loads.Grid.Cell(3, 2), "-250");
    EXPECT_EQ(workspace.Loads.MergeNote, "");
    EXPECT_EQ(Recalculations(), recalculationsBefore + 3);
    // The beam holds the design value, clockwise positive.
    EXPECT_FLOAT_EQ(workspace.Beam.Spans[1].Loads.at(0).DesignValue, -300.0f);
    EXPECT_EQ(workspace.Beam.Spans[1].Loads.at(0).Start, 1500);
}

struct CoupleRefusal {
    const char* name;
    const char* f;
    const char* x;
    const char* message;
    const char* focus;
};

std::ostream& operator<<(std::ostream& out, const CoupleRefusal& c) {
    return out << c.name;
}

class CoupleRefusalTest : public CoupleEditorTest,
                          public ::testing::WithParamInterface<CoupleRefusal> {};

// A refused moment adds nothing: exactly one message, focus on the box it names, no load and no
// recalculation.
TEST_P(CoupleRefusalTest, AddsNothing) {
    AddCouple(1, GetParam().f, GetParam().x);
    EXPECT_EQ(messages.Messages, std::vector<std::string>{GetParam().message});
    EXPECT_EQ(loadsView.Focus.back(), GetParam().focus);
    EXPECT_EQ(workspace.Beam.LoadCount, 0);
    EXPECT_EQ(Recalculations(), recalculationsBefore);
}

// 0,0004 is refused as zero, and a position of 3,9995 in the 4 m span is refused as not less than
// the span, just as 0 and 4 would be.
INSTANTIATE_TEST_SUITE_P(
    Checks, CoupleRefusalTest,
    ::testing::Values(
        CoupleRefusal{"NoValue", "", "1", "Укажите значение момента.", "leF"},
        CoupleRefusal{"NotANumber", "-", "1", "Значение в поле ''Момент'' не является числом.",
                      "leF"},
        CoupleRefusal{"Zero", "0,0004", "1", "Значение момента не может быть равно нулю.", "leF"},
        CoupleRefusal{"TooLarge", "-1000001", "1",
                      "Значение момента должно быть от -1000000 до 1000000 кг·м.", "leF"},
        CoupleRefusal{"AtTheSupport", "10", "0", "Величина привязки должна быть больше нуля.",
                      "leX"},
        CoupleRefusal{"AtTheSpansEnd", "10", "3,9995",
                      "Привязка сосредоточенного момента должна быть меньше длины пролета.",
                      "leX"}),
    [](const ::testing::TestParamInfo<CoupleRefusal>& info) { return info.param.name; });

TEST_F(CoupleEditorTest, ItsValueIsEditedInPlaceWithEitherSign) {
    AddCouple(1, "100", "2");
    AddCouple(1, "-100", "2");

    // In the grid, '-' is accepted only in a moment row's value column, not in its yf column.
    workspace.Loads.GridDblClickCell(LoadsEditor::FColumn, 1);
    EXPECT_TRUE(workspace.Loads.GridKeyPress(U'-'));
    workspace.Loads.GridDblClickCell(LoadsEditor::YfColumn, 1);
    EXPECT_FALSE(workspace.Loads.GridKeyPress(U'-'));

    Edit(LoadsEditor::FColumn, 1, "-100");
    // Two equal rows stay two rows: moments never merge.
    EXPECT_TRUE(messages.Messages.empty());
    EXPECT_EQ(workspace.Beam.LoadCount, 2);
    EXPECT_EQ(workspace.Loads.Grid.Cell(LoadsEditor::FColumn, 1), "-100");
    EXPECT_EQ(Recalculations(), recalculationsBefore + 1);

    // A zero typed in place gets the same refusal plus a note that the old value is back, and the
    // cell shows -100 again.
    Edit(LoadsEditor::FColumn, 1, "0");
    EXPECT_EQ(messages.Messages, std::vector<std::string>{"Значение момента не может быть равно "
                                                          "нулю. Возвращено предыдущее значение."});
    EXPECT_EQ(workspace.Loads.Grid.Cell(LoadsEditor::FColumn, 1), "-100");

    messages.Messages.clear();
    // Span 1 is 4 m long, so a position of 4 is refused because it must be less than the span.
    Edit(LoadsEditor::XColumn, 2, "4");
    EXPECT_EQ(messages.Messages,
              std::vector<std::string>{"Привязка сосредоточенного момента должна быть меньше "
                                       "длины пролета. Возвращено предыдущее значение."});
}

// A span shortened under a moment drops it, as it drops a point load.
TEST_F(CoupleEditorTest, AShorterSpanDropsTheMomentsBeyondIt) {
    // The moment sits at 4,5 m in the 5 m span 2. Editing that span's length to 4 leaves it
    // outside, and the load count falls to 0.
    AddCouple(2, "50", "4,5");
    workspace.Geometry.GridDblClickCell(1, 2);
    workspace.Geometry.GridEditCellDone(1, 2, "4");
    EXPECT_EQ(workspace.Beam.LoadCount, 0);
}

} // namespace
} // namespace balka
