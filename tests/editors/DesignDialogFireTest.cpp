// The design dialog's panel "Огнестойкость": the ratings it lists, its fields taking part only
// under the current rules and with a rating chosen, the factors' refusals opening the panel, the
// lines a calculation adds, and the project file keeping the fields and a file without them
// keeping its bytes.
#include "editors/DesignDialog.h"

#include "EditorBench.h"
#include "design/DesignSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace balka {
namespace {

// Tests the fire-resistance part of the design dialog through EditorBench's workspace. Choosing a
// rating stores it in minutes and enables the factor fields, while switching to the former rules
// disables the panel and shows a note. OnCalculate either adds the fire lines to the results and
// the report, or refuses with one message and opens the panel. The last test works on
// DesignSettings alone, writing it to a Profile and reading it back.
class DesignDialogFireTest : public EditorBench {
  protected:
    // One 6 m span under 100 kg/m (permanent) and a 150 x 450 section under СП 64.
    void EnterBeam() {
        AddSpans({"6"});
        AddLoad(Whole("100", "1,2", "1"));
        dialog.Settings.Width = "150";
        dialog.Settings.Height = "450";
    }

    // rfind(start, 0) == 0 compares only the start of each line, so any text after the expected
    // start is not compared.
    bool HasLineStarting(const std::string& start) const {
        for (const TResultLine& line : dialog.ResultLines) {
            if (line.Text.rfind(start, 0) == 0) {
                return true;
            }
        }
        return false;
    }

    DesignDialog& dialog = workspace.Design;
};

TEST_F(DesignDialogFireTest, ListsTheRatingsWithNoneFirst) {
    EXPECT_EQ(DesignDialog::FireRatingItems(),
              (std::vector<std::string>{"нет", "R15", "R30", "R45", "R60", "R90", "R120"}));
    // Index 4 of the list is R60, stored as 60; FireRatingIndex maps the stored value back to
    // index 4.
    dialog.cbFireRatingChange(4);
    EXPECT_EQ(dialog.Settings.FireRating, 60);
    EXPECT_EQ(dialog.FireRatingIndex(), 4);
}

TEST_F(DesignDialogFireTest, TheFieldsTakePartOnlyWithARatingUnderTheCurrentRules) {
    EXPECT_TRUE(dialog.FireEnabled());
    EXPECT_FALSE(dialog.FireFactorsEnabled());
    EXPECT_EQ(dialog.FireNote(), "");
    dialog.cbFireRatingChange(2);
    EXPECT_TRUE(dialog.FireFactorsEnabled());
    dialog.Materials = {"A"};
    // Index 1 of the rules list is the former rules. Under them neither the panel nor its factors
    // take part, and the note names СП 64.13330.2017.
    dialog.cbNormsChange(1);
    EXPECT_FALSE(dialog.FireEnabled());
    EXPECT_FALSE(dialog.FireFactorsEnabled());
    EXPECT_NE(dialog.FireNote().find("СП 64.13330.2017"), std::string::npos);
}

TEST_F(DesignDialogFireTest, ACalculationAtR60AddsTheFireLines) {
    EnterBeam();
    dialog.cbFireRatingChange(4);
    dialog.OnCalculate();
    ASSERT_TRUE(messages.Messages.empty()) << messages.Messages.front();
    EXPECT_TRUE(HasLineStarting("Огнестойкость R60: M < Mпред, 450 < 3993,4 [кг*м], обеспечена."));
    EXPECT_TRUE(HasLineStarting("Предел огнестойкости по расчету: "));
    EXPECT_NE(workspace.BeamCalc.Report.find("Огнестойкость"), std::string::npos);
}

TEST_F(DesignDialogFireTest, AFactorOutOfRangeOpensThePanelAndNamesTheField) {
    EnterBeam();
    dialog.cbFireRatingChange(4);
    // 1,5 is refused for this factor. The message names the field, and the fire panel is opened
    // instead of switching to the results.
    dialog.edFireGammaFChange("1,5");
    dialog.OnCalculate();
    ASSERT_EQ(messages.Messages.size(), 1u);
    EXPECT_NE(messages.Messages.front().find("γf кратковременных при пожаре"), std::string::npos)
        << messages.Messages.front();
    EXPECT_TRUE(dialog.IsExpanded(DesignDialog::Panel::Fire));
    EXPECT_NE(dialog.ShownPanel, DesignDialog::ResultPanel::Results);
}

TEST_F(DesignDialogFireTest, WithoutARatingTheFactorsAreNotRead) {
    EnterBeam();
    // Text that is not a number in a factor field goes unread when no rating is chosen: there is
    // no message and no fire result.
    dialog.edFirePsiChange("много");
    dialog.OnCalculate();
    EXPECT_TRUE(messages.Messages.empty());
    EXPECT_FALSE(workspace.BeamCalc.Fire.has_value());
}

TEST(DesignSettingsFire, TheKeysRoundTripAndAFileWithoutThemKeepsItsBytes) {
    SetDecimalSeparator(',');
    DesignSettings settings;
    Profile plain;
    // Default settings write none of the fire keys, so a profile saved without fire data gains
    // nothing.
    WriteDesignSettings(plain, settings);
    for (const std::string_view key : {"Предел огнестойкости", "Обогрев сечения", "Огнезащита",
                                       "Тип LVL", "Пожар: коэффициент сочетаний"}) {
        EXPECT_FALSE(plain.FindValue(kDesignSection, key).has_value()) << key;
    }
    settings.FireRating = 90;
    settings.FireFacesIndex = 1;
    settings.FireProtectionIndex = 2;
    settings.LvlTypeIndex = 1;
    settings.Formula95 = true;
    settings.FirePsi = "0,9";
    settings.FireGammaF = "0,6";
    Profile profile;
    WriteDesignSettings(profile, settings);
    // With every fire field set, reading back gives equal settings, and FireSettingsGaps reports
    // nothing missing.
    EXPECT_EQ(ReadDesignSettings(profile), settings);
    EXPECT_TRUE(FireSettingsGaps(profile).empty());
}

} // namespace
} // namespace balka
