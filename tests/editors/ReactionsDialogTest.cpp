// The reactions window's model as the user meets it: every recalculation fills its table from
// the beam the editors describe, a sloped beam says its forces are vertical, end supports that
// cannot carry load leave it empty with the reason, and the copied text holds what is shown.
#include "editors/ReactionsDialog.h"

#include "editors/EditorBench.h"
#include "model/ConversionError.h"

#include <optional>
#include <utility>
#include <vector>

namespace balka {
namespace {

class ReactionsDialogTest : public EditorBench {
  protected:
    void SetUp() override {
        EditorBench::SetUp();
        workspace.Reactions.AttachView(&reactionsView);
    }

    RecordingEditorView reactionsView;
};

TEST_F(ReactionsDialogTest, EveryRecalculationFillsOneRowPerSupport) {
    // Every load on every span: the largest and smallest reactions are the design ones.
    workspace.Design.Settings.Patterning = false;
    AddSpans({"6", "6"});
    const int refreshes = reactionsView.Refreshes;
    AddLoad(Whole("100", "1,2", "0,5"));

    const ReactionsDialog& reactions = workspace.Reactions;
    EXPECT_GT(reactionsView.Refreshes, refreshes);
    ASSERT_EQ(reactions.SupportCount, 3);
    EXPECT_EQ(Row(reactions.Grid, 0),
              (std::vector<std::string>{"№", "x, мм", "Расчетная, кг", "Наибольшая, кг",
                                        "Наименьшая, кг", "Нормативная, кг", "Длительная, кг",
                                        "Момент, кг·м", "Длина опирания, мм", "Жесткость, кг/мм",
                                        "Осадка, мм"}));
    // 3wL/8, 10wL/8, 3wL/8 of 120, 100 and 50 kg/m over 6 m; no bearing length, stiffness or
    // settlement given.
    EXPECT_EQ(Row(reactions.Grid, 1), (std::vector<std::string>{"1", "0", "270", "270", "270",
                                                                "225", "112,5", "", "", "", ""}));
    EXPECT_EQ(Row(reactions.Grid, 2), (std::vector<std::string>{"2", "6000", "900", "900", "900",
                                                                "750", "375", "", "", "", ""}));
    EXPECT_EQ(Row(reactions.Grid, 3), (std::vector<std::string>{"3", "12000", "270", "270", "270",
                                                                "225", "112,5", "", "", "", ""}));
    EXPECT_EQ(reactions.Note.find("наклонная"), std::string::npos);
    EXPECT_EQ(reactions.Warning, "");
}

// The same temporary load with its arrangements taken: 7wL/16 with span 1 alone, -wL/16 with
// span 2 alone at the ends, 10wL/8 and 0 at the middle support; the ends are called out.
TEST_F(ReactionsDialogTest, ArrangementsGiveTheLargestAndSmallestAndCallOutTheUplift) {
    AddSpans({"6", "6"});
    AddLoad(Whole("100", "1,2", "0,5"));

    const ReactionsDialog& reactions = workspace.Reactions;
    ASSERT_EQ(reactions.SupportCount, 3);
    EXPECT_EQ(Row(reactions.Grid, 1), (std::vector<std::string>{"1", "0", "270", "315", "-45",
                                                                "225", "112,5", "", "", "", ""}));
    EXPECT_EQ(Row(reactions.Grid, 2), (std::vector<std::string>{"2", "6000", "900", "900", "0",
                                                                "750", "375", "", "", "", ""}));
    EXPECT_EQ(reactions.Warning,
              "Опора 1: отрыв балки от опоры: опора должна воспринимать отрицательную реакцию 45 "
              "кг (временная нагрузка на пролете 2).\n"
              "Опора 3: отрыв балки от опоры: опора должна воспринимать отрицательную реакцию 45 "
              "кг (временная нагрузка на пролете 1).");
    EXPECT_NE(reactions.Note.find("по самому невыгодному загружению"), std::string::npos);
}

TEST_F(ReactionsDialogTest, FixedEndShowsItsMomentAndASlopedBeamItsVerticalForces) {
    // Typed into "Угол, град" and confirmed with Enter: only an applied angle is calculated.
    NumericBox angle{"30", 2};
    workspace.Geometry.leAngleKeyPress(angle, KeyEnter);
    workspace.Geometry.cbLeftSupportChange(1);
    AddSpans({"6"});
    AddLoad(Whole("100", "1", "1"));

    const ReactionsDialog& reactions = workspace.Reactions;
    ASSERT_EQ(reactions.SupportCount, 2);
    // 5wL/8 and -wL^2/8 on the horizontal 6 m; the right hinge 3wL/8. The load is temporary:
    // without it the smallest reaction is 0.
    EXPECT_EQ(Row(reactions.Grid, 1), (std::vector<std::string>{"1", "0", "375", "375", "0", "375",
                                                                "375", "-450", "", "", ""}));
    EXPECT_EQ(reactions.Grid.Cell(2, 2), "225");
    EXPECT_NE(reactions.Note.find("Балка наклонная: реакции - вертикальные силы."),
              std::string::npos);
}

TEST_F(ReactionsDialogTest, EndsThatCannotCarryLoadLeaveNoRowsAndSayWhy) {
    AddSpans({"6"});
    AddLoad(Whole("100"));
    ASSERT_EQ(workspace.Reactions.SupportCount, 2);

    workspace.Geometry.cbRightSupportChange(2);

    const ReactionsDialog& reactions = workspace.Reactions;
    EXPECT_EQ(reactions.SupportCount, 0);
    EXPECT_EQ(Row(reactions.Grid, 1), std::vector<std::string>(11, ""));
    EXPECT_EQ(reactions.Warning, "При таких крайних опорах балка не может нести нагрузку.");
    EXPECT_EQ(reactions.Note, "");
}

TEST_F(ReactionsDialogTest, RecalculationThatACellEndsShowsNoOldReactions) {
    AddSpans({"6"});
    AddLoad(Whole("100"));
    ASSERT_EQ(workspace.Reactions.SupportCount, 2);
    workspace.Geometry.Grid.SetCell(1, 1, "шесть");

    EXPECT_THROW(workspace.Recalculate(), ConversionError);

    EXPECT_EQ(workspace.Reactions.SupportCount, 0);
    EXPECT_TRUE(workspace.Reactions.Result.Supports.empty());
}

TEST_F(ReactionsDialogTest, CopiedTextHoldsTheCaptionTheTableAndTheNote) {
    workspace.Geometry.cbRightSupportChange(1);
    AddSpans({"4"});
    // 5P/16 and 11P/16 of 1200 kg at mid-span, -3PL/16 at the fixed end; the load is temporary,
    // so the smallest reactions are 0.
    AddLoad(Point(1, "1000", "2"));

    const ReactionsDialog& reactions = workspace.Reactions;
    EXPECT_EQ(reactions.CopyText(),
              "Реакции опор\n"
              "№\tx, мм\tРасчетная, кг\tНаибольшая, кг\tНаименьшая, кг\tНормативная, "
              "кг\tДлительная, кг\tМомент, кг·м\tДлина опирания, мм\tЖесткость, "
              "кг/мм\tОсадка, мм\n"
              "1\t0\t375\t375\t0\t312,5\t312,5\t\t\t\t\n"
              "2\t4000\t825\t825\t0\t687,5\t687,5\t-900\t\t\t\n" +
                  reactions.Note + "\n");
}

// The bearing length is the one cell the user edits, as any in-place cell: a double-click, the
// text, the end of the edit.
class BearingLengthTest : public ReactionsDialogTest {
  protected:
    void Edit(int row, const std::string& text) {
        ReactionsDialog& reactions = workspace.Reactions;
        ASSERT_TRUE(reactions.GridCanEditCell(reactions.BearingColumn(), row));
        reactions.GridDblClickCell(reactions.BearingColumn(), row);
        reactions.GridEditCellDone(reactions.BearingColumn(), row, text);
    }
    std::string Shown(int row) const {
        return workspace.Reactions.Grid.Cell(workspace.Reactions.BearingColumn(), row);
    }
};

TEST_F(BearingLengthTest, OnlyTheBearingColumnOfARealSupportIsEdited) {
    AddSpans({"6", "6"});
    AddLoad(Whole("100"));
    const ReactionsDialog& reactions = workspace.Reactions;
    EXPECT_EQ(reactions.BearingColumn(), 8);
    EXPECT_FALSE(reactions.GridCanEditCell(2, 1));
    EXPECT_FALSE(reactions.GridCanEditCell(8, 0));
    EXPECT_FALSE(reactions.GridCanEditCell(8, 4));
    EXPECT_TRUE(reactions.GridCanEditCell(8, 3));
    EXPECT_TRUE(reactions.GridKeyPress(U'7'));
    EXPECT_FALSE(reactions.GridKeyPress(U','));
    EXPECT_FALSE(reactions.GridKeyPress(U'-'));
}

TEST_F(BearingLengthTest, AnAcceptedLengthIsOneUndoStepAndRecalculatesNothing) {
    AddSpans({"6", "6"});
    AddLoad(Whole("100"));
    const int recalculations = Recalculations();

    Edit(2, "120");
    EXPECT_TRUE(messages.Messages.empty());
    EXPECT_EQ(Shown(2), "120");
    EXPECT_EQ(workspace.Reactions.BearingLengths, (std::vector<int32_t>{0, 120}));
    EXPECT_EQ(Recalculations(), recalculations);
    EXPECT_TRUE(workspace.IsModified());
    ASSERT_TRUE(workspace.History.CanUndo());
    EXPECT_EQ(workspace.History.UndoAction(), "изменение длины опирания");
    // The design takes it for support 2 only.
    const auto lengths = workspace.Reactions.SupportBearingLengths(workspace.Beam);
    EXPECT_EQ(lengths, (std::vector<std::optional<int32_t>>{std::nullopt, 120, std::nullopt}));

    workspace.Undo();
    EXPECT_EQ(Shown(2), "");
    EXPECT_TRUE(workspace.Reactions.BearingLengths.empty());
    workspace.Redo();
    EXPECT_EQ(Shown(2), "120");

    // Emptying the cell takes the length back: not given again.
    Edit(2, "");
    EXPECT_EQ(Shown(2), "");
    EXPECT_TRUE(workspace.Reactions.BearingLengths.empty());
}

TEST_F(BearingLengthTest, RefusedLengthsPutThePreviousTextBack) {
    AddSpans({"6"});
    AddLoad(Whole("100"));
    Edit(1, "90");
    const std::string restored = " Возвращено предыдущее значение.";
    for (const auto& [typed, message] : std::vector<std::pair<std::string, std::string>>{
             {"0", "Значение длины опирания должно быть больше нуля."},
             {"2001", "Значение длины опирания должно быть не больше 2000 мм."},
             {"9,5", "Значение длины опирания должно быть целым числом миллиметров."}}) {
        messages.Messages.clear();
        Edit(1, typed);
        EXPECT_EQ(messages.Messages, std::vector<std::string>{message + restored}) << typed;
        EXPECT_EQ(Shown(1), "90") << typed;
        EXPECT_EQ(workspace.Reactions.BearingLengths, (std::vector<int32_t>{90})) << typed;
    }
    EXPECT_EQ(reactionsView.Cells.back(), (std::pair<int, int>{8, 1}));
}

TEST_F(BearingLengthTest, LengthsStayWithTheirSupportsWhenAnEndBecomesFree) {
    AddSpans({"6", "2"});
    AddLoad(Whole("100"));
    Edit(2, "140");
    Edit(3, "80");
    // A free right end: support 3 goes, supports 1 and 2 keep their lengths.
    workspace.Geometry.cbRightSupportChange(2);
    ASSERT_EQ(workspace.Reactions.SupportCount, 2);
    EXPECT_EQ(Shown(2), "140");
    // The hinge again: the right end's length is back.
    workspace.Geometry.cbRightSupportChange(0);
    EXPECT_EQ(Shown(3), "80");
    // A free left end: "Опора 1" is now the inner support, still 140 mm.
    workspace.Geometry.cbLeftSupportChange(2);
    ASSERT_EQ(workspace.Reactions.SupportCount, 2);
    EXPECT_EQ(Shown(1), "140");
    EXPECT_EQ(Shown(2), "80");
}

TEST_F(BearingLengthTest, DeletingASpanTakesTheLengthAtItsRightEnd) {
    AddSpans({"6", "5", "4"});
    AddLoad(Whole("100"));
    Edit(1, "100");
    Edit(2, "200");
    Edit(3, "300");
    Edit(4, "400");
    workspace.Geometry.SelectedRow = 2;
    workspace.Geometry.bDeleteClick();
    EXPECT_EQ(workspace.Reactions.BearingLengths, (std::vector<int32_t>{100, 200, 400}));
    workspace.Geometry.bClearClick();
    EXPECT_TRUE(workspace.Reactions.BearingLengths.empty());
}

} // namespace
} // namespace balka
