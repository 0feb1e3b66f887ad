// The trapezoidal load in the loads editor: its panel, the checks of F and F2, its row with the
// end value in "F2", the rule that trapezoids never merge, and in-place editing of both values.
#include "editors/LoadsEditor.h"

#include "editors/EditorBench.h"

#include <ostream>

namespace balka {
namespace {

class TrapezoidEditorTest : public EditorBench {
  protected:
    void SetUp() override {
        EditorBench::SetUp();
        // Spans of 4 and 5 m are added, and the recalculation count is taken afterwards so each
        // test counts only its own.
        AddSpans({"4", "5"});
        recalculationsBefore = Recalculations();
    }

    void AddTrapezoid(int span, const std::string& f, const std::string& f2, const std::string& x,
                      const std::string& s, const std::string& yf = "1,2") {
        // The panel fill does not cover the end value, so F2Text is set directly before bAddClick;
        // "1" fills the slot after Yf.
        FillPanel({LoadTrapezoid, span, f, yf, "1", x, s});
        workspace.Loads.F2Text = f2;
        workspace.Loads.bAddClick();
    }

    // Double-click, type, confirm: as the user edits a cell.
    void Edit(int column, int row, const std::string& text) {
        // The count is retaken after the double-click so that only confirming the edit is counted.
        workspace.Loads.GridDblClickCell(column, row);
        recalculationsBefore = Recalculations();
        workspace.Loads.GridEditCellDone(column, row, text);
    }

    int recalculationsBefore = 0;
};

TEST_F(TrapezoidEditorTest, ItsKindOpensTheEndValueBoxAndTheOthersCloseIt) {
    LoadsEditor& loads = workspace.Loads;
    loads.ChooseKind(LoadTrapezoid);
    const LoadPanel panel = loads.Panel();
    EXPECT_EQ(panel.PictureName, "TLL");
    EXPECT_TRUE(panel.SpanListEnabled);
    EXPECT_EQ(panel.FCaption, " Нагрузка в начале, F, кг/мп");
    EXPECT_TRUE(panel.XEnabled);
    EXPECT_TRUE(panel.SEnabled);
    EXPECT_TRUE(panel.F2Enabled);
    // Of the five kinds, only the trapezoid enables the F2 box.
    for (const LoadKind kind : {LoadWholeBeam, LoadWholeSpan, LoadPartSpan, LoadPoint}) {
        loads.ChooseKind(kind);
        EXPECT_FALSE(loads.Panel().F2Enabled) << "kind " << kind;
    }
}

TEST_F(TrapezoidEditorTest, EndValueBoxFiltersItsKeys) {
    NumericBox box{"", 0};
    // The end value box filters keys the same way the template boxes do: '.' turns an empty text
    // into "0,", and a minus is refused.
    EXPECT_FALSE(workspace.Loads.KeyPress(LoadBox::F2, box, U'.'));
    EXPECT_EQ(workspace.Loads.F2Text, "0,");
    EXPECT_FALSE(workspace.Loads.KeyPress(LoadBox::F2, box, U'-'));
    EXPECT_TRUE(workspace.Loads.KeyPress(LoadBox::F2, box, U'5'));
}

TEST_F(TrapezoidEditorTest, TrapezoidIsWrittenWithItsEndValue) {
    AddTrapezoid(2, "100", "300", "0,5", "2");
    // Rows keep the order of adding, not of span: the span 2 trapezoid is row 1 and the span 1
    // load is row 2.
    AddLoad(Part(1, "10", "3", "1"));

    EXPECT_TRUE(messages.Messages.empty());
    ASSERT_EQ(workspace.Beam.LoadCount, 2);
    using Cells = std::vector<std::string>;
    EXPECT_EQ(Row(workspace.Loads.Grid, 1),
              (Cells{"1", "2", "5", "100", "1,2", "1", "0,5", "2", "врем.", "300"}));
    // Every other kind leaves "F2" a single blank.
    EXPECT_EQ(Row(workspace.Loads.Grid, 2),
              (Cells{"2", "1", "3", "10", "1,2", "1", "3", "1", "врем.", " "}));
    // Each added load causes one recalculation.
    EXPECT_EQ(Recalculations(), recalculationsBefore + 2);
    // The recalculation built it into the beam: design values F x Yf at both ends.
    const TLoad& load = workspace.Beam.Spans[1].Loads.at(0);
    EXPECT_EQ(load.Type, LoadTrapezoid);
    // F 100 × Yf 1,2 = 120 at the start and 300 × 1,2 = 360 at the end.
    EXPECT_FLOAT_EQ(load.DesignValue, 120);
    EXPECT_FLOAT_EQ(load.DesignEndValue, 360);
    // Lengths reach the beam multiplied by 1000: 0,5 becomes 500 and 2 becomes 2000.
    EXPECT_EQ(load.Start, 500);
    EXPECT_EQ(load.Length, 2000);
}

TEST_F(TrapezoidEditorTest, APermanentTrapezoidIsMarkedAndReachesTheBeamAsPermanent) {
    FillPanel({LoadTrapezoid, 1, "100", "1,1", "0,5", "0", "4"});
    workspace.Loads.F2Text = "200";
    workspace.Loads.ChoosePermanence(Permanence::Permanent);
    workspace.Loads.bAddClick();
    EXPECT_TRUE(messages.Messages.empty());
    EXPECT_EQ(workspace.Loads.Grid.Cell(LoadsEditor::PermanenceColumn, 1), "пост.");
    // "0,5" was filled into the slot after Yf, yet the Kd cell reads "1" once the load is
    // permanent.
    EXPECT_EQ(workspace.Loads.Grid.Cell(LoadsEditor::KdColumn, 1), "1");
    EXPECT_EQ(workspace.Loads.Grid.Cell(LoadsEditor::F2Column, 1), "200");
    EXPECT_TRUE(workspace.Beam.Spans[0].Loads.at(0).Permanent);
}

TEST_F(TrapezoidEditorTest, ATriangleMayStartOrEndAtZero) {
    // A zero at one end alone is accepted, because the both-zero check refuses only when both ends
    // are zero.
    AddTrapezoid(1, "0", "250", "0", "4");
    AddTrapezoid(1, "250", "0", "0", "4");
    EXPECT_TRUE(messages.Messages.empty());
    EXPECT_EQ(workspace.Beam.LoadCount, 2);
}

TEST_F(TrapezoidEditorTest, EqualTrapezoidsStayTwoRows) {
    AddTrapezoid(1, "100", "200", "1", "2");
    AddTrapezoid(1, "100", "200", "1", "2");
    // Identical trapezoids are not merged into one row, so two rows remain.
    EXPECT_EQ(workspace.Beam.LoadCount, 2);
    EXPECT_EQ(workspace.Loads.Grid.Cell(3, 1), "100");
    EXPECT_EQ(workspace.Loads.Grid.Cell(3, 2), "100");
}

struct TrapezoidRefusalCase {
    const char* Name;
    const char* F;
    const char* F2;
    const char* X;
    const char* S;
    const char* Message;
    const char* Focus;
};

void PrintTo(const TrapezoidRefusalCase& c, std::ostream* os) {
    *os << c.Name;
}

class TrapezoidRefusal : public TrapezoidEditorTest,
                         public ::testing::WithParamInterface<TrapezoidRefusalCase> {};

TEST_P(TrapezoidRefusal, ShowsItsMessageFocusesTheBoxAndChangesNothing) {
    const TrapezoidRefusalCase& c = GetParam();
    // Earlier focus requests from the bench are cleared so only this refusal's request is
    // compared.
    loadsView.Focus.clear();
    AddTrapezoid(1, c.F, c.F2, c.X, c.S);
    EXPECT_EQ(messages.Messages, std::vector<std::string>{c.Message});
    EXPECT_EQ(loadsView.Focus, std::vector<std::string>{c.Focus});
    EXPECT_EQ(workspace.Beam.LoadCount, 0);
    EXPECT_EQ(Recalculations(), recalculationsBefore);
    // The end value text survives a refusal, so the user can correct it in place.
    EXPECT_EQ(workspace.Loads.F2Text, c.F2);
}

// The cases follow the check order: F, then F2, then both-zero, then X and S, and finally the span
// bound.
INSTANTIATE_TEST_SUITE_P(
    InOrder, TrapezoidRefusal,
    ::testing::Values(
        TrapezoidRefusalCase{"FEmpty", "", "100", "0", "1", "Укажите значение нагрузки.", "leF"},
        TrapezoidRefusalCase{"FLetters", "сто", "100", "0", "1",
                             "Значение в поле ''Нагрузка'' не является числом.", "leF"},
        TrapezoidRefusalCase{"FNegative", "-1", "100", "0", "1",
                             "Значение нагрузки не может быть отрицательным.", "leF"},
        TrapezoidRefusalCase{"FOf1e38", "1E38", "100", "0", "1",
                             "Значение нагрузки должно быть не больше 1000000.", "leF"},
        TrapezoidRefusalCase{"F2Empty", "100", "", "0", "1", "Укажите значение нагрузки в конце.",
                             "leF2"},
        TrapezoidRefusalCase{"F2Letters", "100", "x", "0", "1",
                             "Значение в поле ''Нагрузка в конце'' не является числом.", "leF2"},
        TrapezoidRefusalCase{"F2Negative", "100", "-0,5", "0", "1",
                             "Значение нагрузки в конце не может быть отрицательным.", "leF2"},
        TrapezoidRefusalCase{"F2Of1e38", "100", "1E38", "0", "1",
                             "Значение нагрузки должно быть не больше 1000000.", "leF2"},
        TrapezoidRefusalCase{"BothZeroWithinTolerance", "0", "0,0009", "0", "1",
                             "Нагрузка в начале и в конце не может быть равна нулю одновременно.",
                             "leF"},
        TrapezoidRefusalCase{"XNegative", "100", "200", "-1", "1",
                             "Величина привязки не может быть отрицательной.", "leX"},
        TrapezoidRefusalCase{"SEmpty", "100", "200", "0", "", "Укажите длину нагрузки.", "leS"},
        TrapezoidRefusalCase{"BeyondSpan", "100", "200", "3", "1,01",
                             "Нагрузка выходит за пределы пролета. Проверьте правильность задания "
                             "привязки и длины нагрузки.",
                             "leX"}),
    [](const ::testing::TestParamInfo<TrapezoidRefusalCase>& info) { return info.param.Name; });

TEST_F(TrapezoidEditorTest, OnlyATrapezoidRowHasAnEditableEndValue) {
    AddTrapezoid(1, "100", "200", "1", "2");
    AddLoad(Part(1, "10", "1", "1"));
    LoadsEditor& loads = workspace.Loads;
    // On a trapezoid row every listed column is editable, including F2; column 2 is not.
    for (const int column : {1, 3, 4, 5, 6, 7, LoadsEditor::F2Column}) {
        EXPECT_TRUE(loads.GridCanEditCell(column, 1)) << "column " << column;
    }
    EXPECT_FALSE(loads.GridCanEditCell(2, 1));
    // A part load row cannot edit F2, because it has no end value.
    EXPECT_FALSE(loads.GridCanEditCell(LoadsEditor::F2Column, 2));
}

TEST_F(TrapezoidEditorTest, EndValueEditedInPlaceReachesTheBeam) {
    AddTrapezoid(1, "100", "200", "1", "2", "1");
    // An end value of 0 is accepted because F is 100, and with Yf 1 the design end value becomes
    // 0.
    Edit(LoadsEditor::F2Column, 1, "0");
    EXPECT_TRUE(messages.Messages.empty());
    EXPECT_EQ(workspace.Loads.Grid.Cell(LoadsEditor::F2Column, 1), "0");
    EXPECT_EQ(Recalculations(), recalculationsBefore + 1);
    EXPECT_FLOAT_EQ(workspace.Beam.Spans[0].Loads.at(0).DesignEndValue, 0);
    // F of a trapezoid may be 0 too, while its end value is not.
    Edit(LoadsEditor::F2Column, 1, "150");
    Edit(LoadsEditor::FColumn, 1, "0");
    EXPECT_TRUE(messages.Messages.empty());
    EXPECT_FLOAT_EQ(workspace.Beam.Spans[0].Loads.at(0).DesignValue, 0);
    EXPECT_FLOAT_EQ(workspace.Beam.Spans[0].Loads.at(0).DesignEndValue, 150);
}

struct EndCellRefusalCase {
    const char* Name;
    int Column;
    const char* Text;
    const char* Message;
};

void PrintTo(const EndCellRefusalCase& c, std::ostream* os) {
    *os << c.Name;
}

class TrapezoidCellRefusal : public TrapezoidEditorTest,
                             public ::testing::WithParamInterface<EndCellRefusalCase> {};

TEST_P(TrapezoidCellRefusal, PutsThePreviousTextBackAndStillRecalculates) {
    // The start value is 0, so an end value of 0 triggers the both-zero refusal.
    AddTrapezoid(1, "0", "200", "1", "2");
    const std::vector<std::string> before = Row(workspace.Loads.Grid, 1);
    Edit(GetParam().Column, 1, GetParam().Text);
    EXPECT_EQ(messages.Messages, std::vector<std::string>{std::string(GetParam().Message) +
                                                          " Возвращено предыдущее значение."});
    EXPECT_EQ(Row(workspace.Loads.Grid, 1), before);
    // The refused cell is redrawn, and a recalculation still follows.
    EXPECT_EQ(loadsView.Cells.back(), std::make_pair(GetParam().Column, 1));
    EXPECT_EQ(Recalculations(), recalculationsBefore + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TrapezoidCellRefusal,
    ::testing::Values(
        EndCellRefusalCase{"F2Empty", LoadsEditor::F2Column, "", "Ячейка не может быть пустой."},
        EndCellRefusalCase{"F2Letters", LoadsEditor::F2Column, "x", "Введенное значение не является числом."},
        EndCellRefusalCase{"F2Negative", LoadsEditor::F2Column, "-1",
                           "Значение нагрузки в конце не может быть отрицательным."},
        EndCellRefusalCase{"F2ZeroBesideAZeroStart", LoadsEditor::F2Column, "0",
                           "Нагрузка в начале и в конце не может быть равна нулю одновременно."},
        EndCellRefusalCase{"FNegative", 3, "-5", "Значение нагрузки не может быть отрицательным."},
        EndCellRefusalCase{"SBeyondSpan", 7, "3,01", "Нагрузка выходит за пределы пролета."}),
    [](const ::testing::TestParamInfo<EndCellRefusalCase>& info) { return info.param.Name; });

TEST_F(TrapezoidEditorTest, EditedTrapezoidNeverMergesIntoAnEqualOne) {
    AddTrapezoid(1, "100", "200", "1", "2");
    // The second trapezoid differs only in Yf; editing it to 1,2 makes it equal to the first, yet
    // both rows remain.
    AddTrapezoid(1, "100", "200", "1", "2", "1,3");
    Edit(LoadsEditor::YfColumn, 2, "1,2");
    EXPECT_TRUE(messages.Messages.empty());
    EXPECT_EQ(workspace.Beam.LoadCount, 2);
    EXPECT_EQ(workspace.Loads.Grid.Cell(LoadsEditor::FColumn, 1), "100");
}

} // namespace
} // namespace balka
