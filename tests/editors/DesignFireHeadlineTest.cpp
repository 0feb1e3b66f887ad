// The fire check's share of its limit takes part in the headline like every other check: the
// largest share in the status bar, the share beside its result line, the "Использование, %"
// column of the report's summary table and the line's share in the JSON. A section that burns
// through has nothing left to carry: its share is infinite ("∞"), the largest of all.
#include "editors/DesignDialog.h"

#include "EditorBench.h"
#include "design/Utilisation.h"
#include "project/DesignJson.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <string>
#include <vector>

namespace balka {
namespace {

struct FireHeadlineCase {
    const char* Name;
    std::vector<std::string> Spans;
    std::string Load; // kg/m, permanent, over the whole beam
    std::string Width;
    std::string Height;
    std::string Figure; // the share as written
    std::string Check;
    bool Failed;
};

class DesignFireHeadlineTest : public EditorBench,
                               public ::testing::WithParamInterface<FireHeadlineCase> {
  protected:
    // СП 64, LVL 1/К45, R60 from three sides, the defaults of every other field.
    void Calculate() {
        const FireHeadlineCase& c = GetParam();
        AddSpans(c.Spans);
        AddLoad(Whole(c.Load, "1,2", "1"));
        dialog.Settings.Width = c.Width;
        dialog.Settings.Height = c.Height;
        dialog.cbFireRatingChange(4);
        dialog.OnCalculate();
        ASSERT_TRUE(messages.Messages.empty()) << messages.Messages.front();
    }

    std::size_t Count(const std::string& text, const std::string& part) const {
        std::size_t count = 0;
        for (std::size_t at = text.find(part); at != std::string::npos;
             at = text.find(part, at + part.size())) {
            ++count;
        }
        return count;
    }

    DesignDialog& dialog = workspace.Design;
};

TEST_P(DesignFireHeadlineTest, TheFireShareLeadsTheStatusLinesReportAndJson) {
    Calculate();
    const FireHeadlineCase& c = GetParam();

    EXPECT_EQ(view.Status[PanelStatus], "Статус - готов отчет, наибольшее использование " +
                                            c.Figure + " % (" + c.Check + ")");

    const TResultLine* fireLine = nullptr;
    for (const TResultLine& line : dialog.ResultLines) {
        if (line.Check == c.Check && fireLine == nullptr) {
            fireLine = &line;
        }
    }
    ASSERT_NE(fireLine, nullptr);
    ASSERT_TRUE(fireLine->Utilisation.has_value());
    EXPECT_EQ(fireLine->Style == TResultStyle::Failed, c.Failed) << fireLine->Text;
    EXPECT_EQ(FormatUtilisation(*fireLine->Utilisation, c.Failed), c.Figure);

    // One row per span in the summary table, each led by the fire check.
    const std::string report = workspace.BeamCalc.Report;
    const std::string figure = c.Figure == "∞" ? "&infin;" : c.Figure;
    EXPECT_EQ(Count(report, "<td>" + figure + " (" + c.Check + ")</td>"), c.Spans.size())
        << report.substr(report.find("Итоговая сводная таблица"), 3000);

    const nlohmann::json json = nlohmann::json::parse(
        DesignToJson(workspace.BeamCalc, workspace.Beam, dialog.ResultLines));
    bool inJson = false;
    for (const nlohmann::json& line : json["Lines"]) {
        if (line.contains("Check") && line["Check"] == c.Check) {
            inJson = true;
            // JSON has no infinity: an infinite share is null beside its check's name.
            if (std::isinf(*fireLine->Utilisation)) {
                EXPECT_TRUE(line["Utilisation"].is_null());
            } else {
                EXPECT_NEAR(line["Utilisation"].get<double>(), *fireLine->Utilisation, 1e-3);
            }
        }
    }
    EXPECT_TRUE(inJson);
}

// 75 x 400 at R60 from three sides: b_ef = 75 - 2 x 53,8 < 0, nothing is left, on both spans.
// 150 x 450 on 6 m under 100 kg/m: at R60 b_ef = 42,4 mm, h_ef = 396,2 mm, lp = 600 cm, kф 1,13,
// φм = 140 x 4,24^2 x 1,13 / (600 x 39,62) = 0,1197, W_ef = 1109,3 cm3, σ = 10 x 450 / (0,1197 x
// 1109,3) = 33,9 MPa of 36: 94 %, above every ordinary check of so strong a section.
INSTANTIATE_TEST_SUITE_P(
    Cases, DesignFireHeadlineTest,
    ::testing::Values(FireHeadlineCase{"BurntThroughOnTwoSpans", {"3", "3"}, "50", "75", "400",
                                       "∞", "огнестойкость, сечение выгорает", true},
                      FireHeadlineCase{"StabilityInFireGoverns", {"6"}, "100", "150", "450", "94",
                                       "огнестойкость, устойчивость", false}),
    [](const ::testing::TestParamInfo<FireHeadlineCase>& info) { return info.param.Name; });

} // namespace
} // namespace balka
