/*
 * Tests the snow load dialog as the user drives it: a region and a width give a label with the
 * normative load, and adding passes that load to the loads editor as one temporary whole-beam row.
 * Each test starts from a single 6 m span, since loads need at least one span. A kept load closes
 * the dialog and recalculates once. A refused load keeps it open and changes neither the beam nor
 * the recalculation count. Refusals by the dialog itself leave the loads panel's F text untouched,
 * while those by the loads editor come after the panel is filled.
 */
#include "editors/SnowDialog.h"

#include "editors/EditorBench.h"

#include <ostream>

namespace balka {
namespace {

class SnowDialogTest : public EditorBench {
  protected:
    void SetUp() override {
        EditorBench::SetUp();
        AddSpans({"6"});
    }

    // Region IV (168 kg/m2), as the user picks it from the list.
    void ChooseRegionFourAndWidth(const std::string& width) {
        workspace.Snow.cbSnowChange(3);
        workspace.Snow.leBChange(width);
    }
};

// The load is 168 kg/m2 times 3 m, which is 504 kg/m. The dialog closes after exactly one
// recalculation, and the panel keeps 504 as its F text.
TEST_F(SnowDialogTest, RegionFourOverThreeMetresIsAWholeBeamLoadOf504) {
    ChooseRegionFourAndWidth("3");
    EXPECT_EQ(workspace.Snow.LoadLabel, "Нормативная нагрузка - 504 кг/м.п.");
    const int before = Recalculations();

    EXPECT_EQ(workspace.Snow.bAddClick(), DialogAfterAdd::Close);

    EXPECT_TRUE(messages.Messages.empty());
    ASSERT_EQ(workspace.Beam.LoadCount, 1);
    EXPECT_EQ(Row(workspace.Loads.Grid, 1),
              (std::vector<std::string>{"1", "0", "1", "504", "1,4", "0,7", " ", " ", "врем.", " "}));
    EXPECT_EQ(Recalculations(), before + 1);
    EXPECT_EQ(workspace.Loads.FText, "504");
}

// Column 5 held 0,7 in the default case; a mild January turns it to 0 while the row is still
// added.
TEST_F(SnowDialogTest, MildJanuaryGivesNoLongTermShare) {
    ChooseRegionFourAndWidth("3");
    workspace.Snow.ChooseTemperature(JanuaryTemperature::AboveMinus5);

    workspace.Snow.bAddClick();

    EXPECT_EQ(workspace.Loads.Grid.Cell(5, 1), "0");
}

// The second identical add merges into the existing row rather than adding one: 2 x 504 = 1008.
TEST_F(SnowDialogTest, SameSnowTwiceIsOneRowWithTwiceTheLoad) {
    ChooseRegionFourAndWidth("3");
    workspace.Snow.bAddClick();
    workspace.Snow.bAddClick();

    ASSERT_EQ(workspace.Beam.LoadCount, 1);
    EXPECT_EQ(workspace.Loads.Grid.Cell(3, 1), "1008");
}

// A width of 0 passes the dialog's own checks, so the panel is filled with F 0 and Yf 1,4 before
// the loads editor refuses the load.
TEST_F(SnowDialogTest, ZeroWidthIsRefusedByTheLoadsEditorAndTheDialogStaysOpen) {
    ChooseRegionFourAndWidth("0");
    const int before = Recalculations();

    EXPECT_EQ(workspace.Snow.bAddClick(), DialogAfterAdd::KeepOpen);

    EXPECT_EQ(messages.Messages,
              std::vector<std::string>{"Значение нагрузки должно быть больше нуля."});
    EXPECT_EQ(workspace.Beam.LoadCount, 0);
    EXPECT_EQ(workspace.Loads.FText, "0");
    EXPECT_EQ(workspace.Loads.YfText, "1,4");
    EXPECT_EQ(Recalculations(), before);
}

// The panel's earlier point and permanent choices do not survive an add from the snow dialog.
TEST_F(SnowDialogTest, SnowSwitchesTheLoadsPanelToATemporaryWholeBeamLoad) {
    workspace.Loads.ChooseKind(LoadPoint);
    workspace.Loads.ChoosePermanence(Permanence::Permanent);
    ChooseRegionFourAndWidth("1");

    workspace.Snow.bAddClick();

    EXPECT_EQ(workspace.Loads.Kind, LoadWholeBeam);
    EXPECT_EQ(workspace.Loads.Duration, Permanence::Temporary);
    EXPECT_EQ(workspace.Loads.Grid.Cell(5, 1), "0,7");
}

// The label is recomputed on every change and does not refuse negatives: a lone comma reads as 0,
// and -1 m gives -1 x 168 = -168.
TEST_F(SnowDialogTest, LabelWaitsForANumber) {
    ChooseRegionFourAndWidth("");
    EXPECT_EQ(workspace.Snow.LoadLabel, "Нормативная нагрузка - ...");
    NumericBox box{"", 0};
    workspace.Snow.leBKeyPress(box, U',');
    EXPECT_EQ(workspace.Snow.WidthText, "0,");
    EXPECT_EQ(workspace.Snow.LoadLabel, "Нормативная нагрузка - 0 кг/м.п.");
    workspace.Snow.leBChange("-1");
    EXPECT_EQ(workspace.Snow.LoadLabel, "Нормативная нагрузка - -168 кг/м.п.");
}

struct WidthRefusalCase {
    const char* Name;
    const char* Text;
    const char* Message;
};

void PrintTo(const WidthRefusalCase& c, std::ostream* os) {
    *os << c.Name;
}

class WidthRefusal : public SnowDialogTest,
                     public ::testing::WithParamInterface<WidthRefusalCase> {};

// These texts fail the dialog's own width check, so the panel's F text stays empty and focus goes
// back to the width box leB.
TEST_P(WidthRefusal, ShowsItsMessageAndChangesNothing) {
    ChooseRegionFourAndWidth(GetParam().Text);
    const int before = Recalculations();

    EXPECT_EQ(workspace.Snow.bAddClick(), DialogAfterAdd::KeepOpen);

    EXPECT_EQ(messages.Messages, std::vector<std::string>{GetParam().Message});
    EXPECT_EQ(snowView.Focus, std::vector<std::string>{"leB"});
    EXPECT_EQ(workspace.Loads.FText, "");
    EXPECT_EQ(Recalculations(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WidthRefusal,
    ::testing::Values(
        WidthRefusalCase{"Empty", "", "Укажите значение ширины грузовой площади."},
        WidthRefusalCase{"Letters", "x",
                         "Значение в поле ''Ширина грузовой площади'' не является числом."},
        WidthRefusalCase{"Negative", "-0,5",
                         "Значение ширины грузовой площади не может быть отрицательным."}),
    [](const ::testing::TestParamInfo<WidthRefusalCase>& info) { return info.param.Name; });

// Spans cleared after the width was chosen still refuse the add, with the one-span message.
TEST_F(SnowDialogTest, SpansDeletedWhileTheDialogIsOpenRefuseTheLoad) {
    ChooseRegionFourAndWidth("3");
    workspace.Geometry.bClearClick();

    EXPECT_EQ(workspace.Snow.bAddClick(), DialogAfterAdd::KeepOpen);

    EXPECT_EQ(messages.Messages,
              std::vector<std::string>{"Для добавления нагрузок у балки должен быть хотя бы один "
                                       "пролет."});
    EXPECT_EQ(workspace.Beam.LoadCount, 0);
}

} // namespace
} // namespace balka
