// What the report says about the arrangements of the temporary loads: the paragraph under
// "Нагрузки", the arrangement named at each check, the largest and smallest reactions with the
// uplift call-out; and nothing of it with the choice off.
#include "report/ComposeReport.h"

#include "design/DesignCalculation.h"
#include "model/Numbers.h"
#include "support/RecordingMessageSink.h"
#include "support/RecordingView.h"
#include "support/TableRows.h"
#include "workspace/Workspace.h"

#include <gtest/gtest.h>

#include <string>

namespace balka {
namespace {

class ReportArrangementsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SetDecimalSeparator(',');
        // A floor beam of three spans, 2, 6 and 6 m: its own weight permanent, the floor's use
        // temporary; the short end span lifts when only its neighbour is loaded.
        AppendSpan(workspace, "2");
        AppendSpan(workspace, "6");
        AppendSpan(workspace, "6");
        AppendLoad(workspace, {"0", "1", "20", "1,1", "1", " ", " ", "пост."});
        AppendLoad(workspace, {"0", "1", "300", "1,2", "0,35", " ", " ", "врем."});
    }

    std::string Report(bool patterning) {
        workspace.Design.Settings.Patterning = patterning;
        EXPECT_EQ(workspace.Recalculate(), RecalcOutcome::Finished);
        TDesignInput input;
        input.MaterialName = "A";
        input.Material = {32, 3, 14000};
        input.Width = 100;
        input.Height = 400;
        TBeamCalc calc;
        const TDesignOutcome outcome = RunDesignCalculation(workspace.Beam, calc, input);
        EXPECT_EQ(outcome.Status, TDesignStatus::Done) << outcome.Message;
        return ComposeReport(TReportInput{workspace.Beam, calc, input, workspace.Loads.Grid});
    }

    RecordingView view;
    RecordingMessageSink messages;
    Workspace workspace{view, messages};
};

TEST_F(ReportArrangementsTest, SaysHowTheArrangementsWereTakenAndNamesThem) {
    const std::string html = Report(true);
    EXPECT_NE(html.find("<b>Загружение пролетов.</b> Постоянные нагрузки (строка 1 таблицы) "
                        "действуют на всех пролетах. Временные нагрузки (строка 2 таблицы) "
                        "учитываются в самом невыгодном загружении пролетов"),
              std::string::npos);
    // The paragraph stands under the loads table, before the input data.
    EXPECT_LT(html.find("Загружение пролетов."), html.find("Исходные данные"));
    EXPECT_GT(html.find("Загружение пролетов."), html.find("Нагрузки"));
    // The largest moment is over support 3, spans 2 and 3 loaded.
    EXPECT_NE(html.find("кг&middot;м (временная нагрузка на пролетах 2, 3).<br>"),
              std::string::npos);
    EXPECT_NE(html.find("Максимальная поперечная сила из статического расчета балки, Q = "),
              std::string::npos);
    EXPECT_NE(html.find("расчетная наибольшая"), std::string::npos);
    EXPECT_NE(html.find("<b>Опора 1: отрыв балки от опоры: опора должна воспринимать "
                        "отрицательную реакцию "),
              std::string::npos);
    EXPECT_NE(html.find("(временная нагрузка на пролете 2).</b>"), std::string::npos);
}

TEST_F(ReportArrangementsTest, OffTheReportIsTheAllLoadedOne) {
    const std::string html = Report(false);
    EXPECT_EQ(html.find("Загружение пролетов."), std::string::npos);
    EXPECT_EQ(html.find("временная нагрузка на"), std::string::npos);
    EXPECT_EQ(html.find("расчетная наибольшая"), std::string::npos);
}

} // namespace
} // namespace balka
