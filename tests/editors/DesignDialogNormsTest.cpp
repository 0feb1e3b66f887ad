// The design dialog's choice of the rules: what a new project takes, what the lists offer under
// each, the switch as one undo step, the load mode in force shown beside its choice, the
// service life's checks, and the calculation reading the built-in LVL classes.
#include "editors/DesignDialog.h"

#include "EditorBench.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace balka {
namespace {

// Tests how the design dialog follows the chosen rules through EditorBench's workspace. A new
// project resets to СП 64 with the table deflection limit, and the type and responsibility lists
// change with the rules. A switch of rules is one undo step, and the load mode in force is worked
// out from the loads entered. ReadInput checks the service life only under СП 64. EnterFloorBeam
// gives the common beam; the tests that calculate read workspace.BeamCalc and the dialog's lines
// afterwards.
class DesignDialogNormsTest : public EditorBench {
  protected:
    // One 6 m span under 200 kg/m (temporary, Kd 0,35) and a 75 x 400 section.
    void EnterFloorBeam() {
        AddSpans({"6"});
        AddLoad(Whole("200", "1,2", "0,35"));
        dialog.Settings.Width = "75";
        dialog.Settings.Height = "400";
    }

    DesignDialog& dialog = workspace.Design;
};

TEST_F(DesignDialogNormsTest, NewProjectTakesTheCurrentRulesAndTheTableLimit) {
    // Former rules and another deflection item are chosen first, to show that NewProject
    // overwrites them rather than keeping the last choice.
    dialog.Settings.Norms = TDesignNorms::Former;
    dialog.Settings.DeflectionIndex = 2;
    workspace.NewProject();
    EXPECT_EQ(dialog.Settings.Norms, TDesignNorms::Sp64);
    EXPECT_EQ(DesignDialog::DeflectionItems()[static_cast<size_t>(dialog.Settings.DeflectionIndex)],
              "по СП 20 (табл. Д.1)");
    EXPECT_EQ(dialog.TypeItems(),
              (std::vector<std::string>{"LVL 1/К45", "LVL 2/К40", "LVL 3/К35"}));
    EXPECT_EQ(dialog.ResponsibilityItems(),
              (std::vector<std::string>{"КС-3 (повышенный)", "КС-2 (нормальный)",
                                        "КС-1 (пониженный)"}));
    EXPECT_EQ(DesignDialog::NormsItems(),
              (std::vector<std::string>{"СП 64.13330.2017", "прежние (версия 2.0)"}));
}

TEST_F(DesignDialogNormsTest, FormerRulesListTheMaterialTableAndTheClassNumbers) {
    // Under the former rules the type list holds the material table's names, and the
    // responsibility classes are plain numbers.
    dialog.Materials = {"A", "B"};
    dialog.cbNormsChange(1);
    EXPECT_EQ(dialog.Settings.Norms, TDesignNorms::Former);
    EXPECT_EQ(dialog.TypeItems(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(dialog.ResponsibilityItems(), (std::vector<std::string>{"1", "2", "3"}));
}

TEST_F(DesignDialogNormsTest, SwitchingTheRulesIsOneUndoStepAndCollapsesTheResults) {
    EnterFloorBeam();
    dialog.OnCalculate();
    ASSERT_EQ(dialog.ShownPanel, DesignDialog::ResultPanel::Results);
    const int before = Recalculations();
    // The switch causes exactly one recalculation and hides the results panel that was shown.
    dialog.cbNormsChange(1);
    EXPECT_EQ(Recalculations(), before + 1);
    EXPECT_EQ(dialog.ShownPanel, DesignDialog::ResultPanel::None);
    EXPECT_EQ(workspace.History.UndoAction(), "изменение норм расчета");
    workspace.Undo();
    EXPECT_EQ(dialog.Settings.Norms, TDesignNorms::Sp64);
    workspace.Redo();
    EXPECT_EQ(dialog.Settings.Norms, TDesignNorms::Former);
}

TEST_F(DesignDialogNormsTest, CalculationTakesTheChosenClassAndShowsTheFactors) {
    EnterFloorBeam();
    dialog.cbTypeChange(1); // LVL 2/К40: 34 x 0,66
    dialog.OnCalculate();
    ASSERT_TRUE(messages.Messages.empty());
    const TBeamCalc& calc = workspace.BeamCalc;
    EXPECT_EQ(calc.Norms, TDesignNorms::Sp64);
    // The mode taken here is floors; BasisLines[1] names it as mode В, with the long-term share of
    // 35 %.
    EXPECT_EQ(calc.LoadMode, TLoadMode::Floors);
    EXPECT_FLOAT_EQ(calc.BendingStrength, 34 * 0.66f);
    ASSERT_EQ(dialog.BasisLines.size(), 4u);
    EXPECT_EQ(dialog.BasisLines[0], "Нормы: СП 64.13330.2017, LVL 2/К40");
    EXPECT_EQ(dialog.BasisLines[1], "Режим нагружения В (длительные 35 %)");
}

TEST_F(DesignDialogNormsTest, ModeInForceFollowsTheLoads) {
    AddSpans({"6"});
    AddLoad(Whole("200", "1,2", "0,35"));
    EXPECT_EQ(dialog.ModeInForceText(), "Действует режим В");
    // Choosing a mode by hand changes the mode shown from В to Г.
    dialog.cbLoadModeChange(1);
    EXPECT_EQ(dialog.ModeInForceText(), "Действует режим Г");
    workspace.Loads.ChoosePermanence(Permanence::Permanent);
    // This permanent load lifts the long-term share past 80 %, and the mode shown becomes Б
    // despite Г being chosen.
    AddLoad(Whole("1000", "1,1", "1"));
    // (1100 + 84) / (1100 + 240) = 88,4 % of the design load is long-term.
    EXPECT_EQ(dialog.ModeInForceText(), "Действует режим Б (длительные 88,36 % > 80 %)");
}

struct LifeCase {
    const char* name;
    const char* text;
    const char* message;
};

class ServiceLifeTest : public DesignDialogNormsTest,
                        public ::testing::WithParamInterface<LifeCase> {};

// Each refused service life gives exactly one message and opens the Additional panel that holds
// the field.
TEST_P(ServiceLifeTest, IsRefusedOutsideItsRange) {
    EnterFloorBeam();
    dialog.Settings.ServiceLife = GetParam().text;
    dialog.OnCalculate();
    EXPECT_EQ(messages.Messages, (std::vector<std::string>{GetParam().message}));
    EXPECT_TRUE(dialog.IsExpanded(DesignDialog::Panel::Additional));
}

// 9 and 151 lie just outside the accepted range of 10 to 150 years.
INSTANTIATE_TEST_SUITE_P(
    Texts, ServiceLifeTest,
    ::testing::Values(LifeCase{"Empty", "", "Укажите срок службы конструкции."},
                      LifeCase{"NotANumber", "5o",
                               "Значение в поле ''Срок службы, лет'' не является числом."},
                      LifeCase{"Short", "9", "Срок службы должен быть в пределах 10-150 лет."},
                      LifeCase{"Long", "151", "Срок службы должен быть в пределах 10-150 лет."}),
    [](const ::testing::TestParamInfo<LifeCase>& info) { return info.param.name; });

TEST_F(DesignDialogNormsTest, FormerRulesDoNotReadTheServiceLife) {
    EnterFloorBeam();
    dialog.Materials = {"A"};
    // The former rules read row A of the material table, typed in as the user would.
    for (const auto& [column, value] :
         {std::pair{1, "30"}, std::pair{2, "3"}, std::pair{3, "14000"}, std::pair{4, "4,9"}}) {
        workspace.Material.GridEditCellDone(column, 1, value);
    }
    dialog.Settings.Norms = TDesignNorms::Former;
    dialog.Settings.ServiceLife = "";
    // An empty service life is refused under СП 64 (see the Empty case above), but under the
    // former rules ReadInput still succeeds.
    const auto input = dialog.ReadInput();
    ASSERT_TRUE(input.has_value());
    EXPECT_EQ(input->Norms, TDesignNorms::Former);
}

TEST_F(DesignDialogNormsTest, TallRoomBoxGoesWithTheTableLimit) {
    // The tall-room box is enabled only while the deflection limit is the table's item, so
    // choosing item 2 disables it.
    EXPECT_TRUE(dialog.TallRoomEnabled());
    dialog.cbDeflectionChange(2);
    EXPECT_FALSE(dialog.TallRoomEnabled());
    dialog.cbDeflectionChange(DesignDialog::TableDeflectionIndex);
    dialog.cbTallRoomClick(true);
    EnterFloorBeam();
    const auto input = dialog.ReadInput();
    ASSERT_TRUE(input.has_value());
    EXPECT_TRUE(input->DeflectionByTable);
    EXPECT_TRUE(input->TallRoom);
    // The table's item is past the fractions' list: the input keeps its own n.
    EXPECT_EQ(input->DeflectionDivisor, TDesignInput{}.DeflectionDivisor);

    dialog.cbDeflectionChange(2);
    const auto fraction = dialog.ReadInput();
    ASSERT_TRUE(fraction.has_value());
    EXPECT_FALSE(fraction->DeflectionByTable);
    // Item 2 of the fractions' list is read as the divisor 200.
    EXPECT_EQ(fraction->DeflectionDivisor, 200);
}

} // namespace
} // namespace balka
