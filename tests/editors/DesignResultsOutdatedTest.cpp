// The design dialog's results after «Расчет» once a field changes: they stay in sight but are
// set aside (grey, under a note), the status no longer offers a report, the report of the old
// inputs is refused and a report on show is left; the next «Расчет» makes them current again
// and its report is of the new inputs.
#include "editors/DesignDialog.h"

#include "EditorBench.h"
#include "design/Utilisation.h"
#include "report/ReportDisplay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace balka {
namespace {

class DesignResultsOutdatedTest : public EditorBench {
  protected:
    // One 6 m span under 100 kg/m (permanent), 150 x 450 under СП 64, calculated.
    void Calculate() {
        AddSpans({"6"});
        AddLoad(Whole("100", "1,2", "1"));
        dialog.Settings.Width = "150";
        dialog.Settings.Height = "450";
        dialog.OnCalculate();
        ASSERT_TRUE(messages.Messages.empty()) << messages.Messages.front();
        ASSERT_TRUE(workspace.Beam.Calculated);
        view.Calls.clear();
    }

    int Calls(const std::string& call) const {
        return static_cast<int>(std::count(view.Calls.begin(), view.Calls.end(), call));
    }

    // What "Отчет" decides, in the main window and on the page alike.
    bool ReportOffered() {
        return WriteCurrentReport(workspace.Beam, workspace.BeamCalc.Report,
                                  workspace.ReportFolder(), messages)
            .has_value();
    }

    DesignDialog& dialog = workspace.Design;
};

struct FieldEdit {
    const char* Name;
    std::function<void(DesignDialog&)> Edit;
};

class DesignFieldEditTest : public DesignResultsOutdatedTest,
                            public ::testing::WithParamInterface<FieldEdit> {};

TEST_P(DesignFieldEditTest, SetsTheResultsAsideAndRefusesTheirReport) {
    Calculate();
    const std::vector<TResultLine> lines = dialog.ResultLines;
    const std::vector<std::string> basis = dialog.BasisLines;
    ASSERT_TRUE(ReportOffered());

    GetParam().Edit(dialog);

    EXPECT_FALSE(workspace.Beam.Calculated);
    // Still in sight, for comparison, but marked: the note above the basis, the panel grey.
    EXPECT_EQ(dialog.ShownPanel, DesignDialog::ResultPanel::Results);
    EXPECT_EQ(dialog.DialogWidth, DesignDialog::ResultsWidth);
    EXPECT_TRUE(dialog.ResultsOutdated);
    EXPECT_EQ(dialog.ResultLines.size(), lines.size());
    std::vector<std::string> header{DesignDialog::OutdatedResultsNote()};
    header.insert(header.end(), basis.begin(), basis.end());
    EXPECT_EQ(dialog.ResultsHeader(), header);
    EXPECT_EQ(dialog.ResultsColour.Red, 192);
    EXPECT_EQ(dialog.ResultsColour.Green, 192);
    EXPECT_EQ(dialog.ResultsColour.Blue, 192);
    EXPECT_EQ(view.Status[PanelStatus], "Статус - готов к расчету");
    EXPECT_EQ(Calls("leave report"), 1);

    EXPECT_FALSE(ReportOffered());
    EXPECT_EQ(messages.Messages,
              std::vector<std::string>{"Отчет не может быть сформирован, пока не произведен "
                                       "расчет текущей расчетной схемы."});
}

INSTANTIATE_TEST_SUITE_P(
    EveryInput, DesignFieldEditTest,
    ::testing::Values(
        FieldEdit{"Width", [](DesignDialog& d) { d.cbWidthChange("45"); }},
        FieldEdit{"Height", [](DesignDialog& d) { d.cbHeightChange("400"); }},
        FieldEdit{"Count", [](DesignDialog& d) { d.edWidthCountChange("2"); }},
        FieldEdit{"StrengthClass", [](DesignDialog& d) { d.cbTypeChange(1); }},
        FieldEdit{"ConsequenceClass", [](DesignDialog& d) { d.cbClassRespChange(0); }},
        FieldEdit{"ServiceClass", [](DesignDialog& d) { d.cbClassExpChange(2); }},
        FieldEdit{"Impregnation", [](DesignDialog& d) { d.cbAntipirenClick(true); }},
        FieldEdit{"Temperature",
                  [](DesignDialog& d) { d.TemperatureModeClick(TTemperatureMode::From35To50); }},
        FieldEdit{"Deflection", [](DesignDialog& d) { d.cbDeflectionChange(0); }},
        FieldEdit{"DeflectionLoads",
                  [](DesignDialog& d) { d.DeflectionLoadsClick(DeflectionLoads::LongTerm); }},
        FieldEdit{"Lp", [](DesignDialog& d) { d.edLPChange("2"); }},
        FieldEdit{"Kf", [](DesignDialog& d) { d.edKfChange("1,5"); }},
        FieldEdit{"Mmax", [](DesignDialog& d) { d.edMmaxChange("300"); }},
        FieldEdit{"TensileEdge", [](DesignDialog& d) { d.cbRastClick(true); }},
        FieldEdit{"LoadMode", [](DesignDialog& d) { d.cbLoadModeChange(1); }},
        FieldEdit{"UseClass", [](DesignDialog& d) { d.cbUseClassChange(3); }},
        FieldEdit{"ServiceLife", [](DesignDialog& d) { d.edServiceLifeChange("100"); }},
        FieldEdit{"FireRating", [](DesignDialog& d) { d.cbFireRatingChange(4); }},
        FieldEdit{"FireFaces", [](DesignDialog& d) { d.cbFireFacesChange(1); }},
        FieldEdit{"FireProtection", [](DesignDialog& d) { d.cbFireProtectionChange(1); }},
        FieldEdit{"LvlType", [](DesignDialog& d) { d.cbLvlTypeChange(1); }},
        FieldEdit{"Formula95", [](DesignDialog& d) { d.cbFormula95Click(true); }},
        FieldEdit{"FirePsi", [](DesignDialog& d) { d.edFirePsiChange("0,9"); }},
        FieldEdit{"FireGammaF", [](DesignDialog& d) { d.edFireGammaFChange("0,6"); }}),
    [](const ::testing::TestParamInfo<FieldEdit>& info) { return info.param.Name; });

TEST_F(DesignResultsOutdatedTest, AnEditThatChangesNothingKeepsTheResultsCurrent) {
    Calculate();
    dialog.cbWidthChange("150");
    dialog.cbFireRatingChange(0);
    dialog.ExpandPanel(DesignDialog::Panel::Fire);
    EXPECT_TRUE(workspace.Beam.Calculated);
    EXPECT_FALSE(dialog.ResultsOutdated);
    EXPECT_EQ(Calls("leave report"), 0);
    EXPECT_EQ(view.Status[PanelStatus], CalculatedStatusText(dialog.ResultLines));
    EXPECT_TRUE(ReportOffered());
}

// Typed 45 then back to 150: the results were refused once and stay aside until «Расчет».
TEST_F(DesignResultsOutdatedTest, AFieldGivenBackItsTextKeepsTheResultsAside) {
    Calculate();
    dialog.cbWidthChange("45");
    dialog.cbWidthChange("150");
    EXPECT_FALSE(workspace.Beam.Calculated);
    EXPECT_TRUE(dialog.ResultsOutdated);
    EXPECT_EQ(Calls("leave report"), 1);
}

TEST_F(DesignResultsOutdatedTest, TheNextCalculationIsOfTheNewInputsAndLeavesTheOldReport) {
    Calculate();
    EXPECT_NE(workspace.BeamCalc.Report.find("Ширина сечения: 150 мм"), std::string::npos);
    dialog.cbWidthChange("45");
    dialog.cbHeightChange("200");
    view.Calls.clear();

    dialog.OnCalculate();

    EXPECT_TRUE(workspace.Beam.Calculated);
    EXPECT_FALSE(dialog.ResultsOutdated);
    EXPECT_EQ(dialog.ResultsHeader(), dialog.BasisLines);
    EXPECT_EQ(dialog.ResultsColour.Red, VerdictColour(workspace.BeamCalc).Red);
    EXPECT_EQ(dialog.ResultsColour.Green, VerdictColour(workspace.BeamCalc).Green);
    // A report on show was of the calculation before.
    EXPECT_EQ(Calls("leave report"), 1);
    EXPECT_EQ(view.Status[PanelStatus], CalculatedStatusText(dialog.ResultLines));
    EXPECT_TRUE(ReportOffered());
    EXPECT_NE(workspace.BeamCalc.Report.find("Ширина сечения: 45 мм"), std::string::npos);
    EXPECT_EQ(workspace.BeamCalc.Report.find("Ширина сечения: 150 мм"), std::string::npos);
}

// The case: R60 chosen after «Расчет»; the next «Расчет» brings the fire section.
TEST_F(DesignResultsOutdatedTest, AFireRatingChosenAfterTheCalculationComesWithTheNextOne) {
    Calculate();
    EXPECT_EQ(workspace.BeamCalc.Report.find("Огнестойкость"), std::string::npos);
    dialog.cbFireRatingChange(4);
    EXPECT_FALSE(ReportOffered());
    messages.Messages.clear();
    dialog.OnCalculate();
    EXPECT_TRUE(ReportOffered());
    EXPECT_NE(workspace.BeamCalc.Report.find("Огнестойкость"), std::string::npos);
}

// A recalculation of the beam takes the results away altogether, as before.
TEST_F(DesignResultsOutdatedTest, ARecalculationAfterTheEditTakesTheResultsAway) {
    Calculate();
    dialog.edLPChange("2");
    workspace.Recalculate();
    EXPECT_EQ(dialog.ShownPanel, DesignDialog::ResultPanel::None);
    EXPECT_FALSE(dialog.ResultsOutdated);
    EXPECT_EQ(dialog.ResultsHeader(), dialog.BasisLines);
}

// A catalogue change that leaves the calculated width out of the list puts its first width in
// the box (this catalogue starts empty, so 75 becomes its only width).
TEST_F(DesignResultsOutdatedTest, ACatalogueThatDropsTheCalculatedSizeSetsTheResultsAside) {
    Calculate();
    workspace.Catalogue.AddWidth("75");
    ASSERT_EQ(dialog.Settings.Width, "75");
    EXPECT_FALSE(workspace.Beam.Calculated);
    EXPECT_TRUE(dialog.ResultsOutdated);
}

} // namespace
} // namespace balka
