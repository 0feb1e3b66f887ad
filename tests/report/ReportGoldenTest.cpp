// The whole report of two beams, built the way the program builds it (editor tables,
// recalculation, design calculation, composition, report file), against report.html files
// checked by hand against the report's wording.
#include "report/ComposeReport.h"

#include "design/DesignCalculation.h"
#include "model/FileAccess.h"
#include "model/Numbers.h"
#include "workspace/Workspace.h"
#include "project/TempFolder.h"
#include "report/ReportFile.h"
#include "support/RecordingMessageSink.h"
#include "support/RecordingView.h"
#include "support/TableRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace balka {
namespace {

class ReportGoldenTest : public ::testing::Test {
  protected:
    // SetUp runs before each test; the editor cells below ("4,5", "1,2") and the golden files use
    // a comma as the decimal separator.
    void SetUp() override { SetDecimalSeparator(','); }

    // Recalculates, designs the section and writes the report as the report command does.
    void ExpectReportMatches(const TDesignInput& input, const std::string& goldenName) {
        // An ASSERT inside a void helper returns only from this helper. The test body has nothing
        // after the call, so a failed recalculation ends the test here.
        ASSERT_EQ(workspace.Recalculate(), RecalcOutcome::Finished);
        TBeamCalc calc;
        // RunDesignCalculation fills calc from the recalculated beam. If the status is not Done,
        // the message it returned is printed with the failure.
        const TDesignOutcome outcome = RunDesignCalculation(workspace.Beam, calc, input);
        ASSERT_EQ(outcome.Status, TDesignStatus::Done) << outcome.Message;
        // The report is stored in calc.Report and written by WriteReportFile, as the report
        // command does. It is then read back, so the comparison sees the bytes that actually
        // reached the disk.
        calc.Report =
            ComposeReport(TReportInput{workspace.Beam, calc, input, workspace.Loads.Grid});
        TempFolder folder;
        const std::string written =
            ReadWholeFile(WriteReportFile(folder.Path(), calc.Report)).value();
        const std::filesystem::path golden =
            std::filesystem::path(BALKA_TEST_DATA) / "report" / goldenName;
        // A golden file that cannot be read counts as empty. The test then still fails, unless the
        // report is empty too, and still saves this run's output.
        const std::string expected = ReadWholeFile(golden).value_or("");
        if (written != expected) {
            // The four-iterator std::mismatch also handles one text being a prefix of the other.
            // For written "abc" against expected "abd", the first differing position is 2. For
            // "ab" against "abc", it is 2, the end of the shorter text.
            const auto mismatch =
                std::mismatch(written.begin(), written.end(), expected.begin(), expected.end());
            // The report is saved under the same name in the test framework's temporary folder, so
            // it can be compared with the golden file or put in its place.
            const std::filesystem::path actual =
                std::filesystem::path(::testing::TempDir()) / goldenName;
            WriteFileReplacing(actual, written);
            ADD_FAILURE() << goldenName << " differs from byte "
                          << (mismatch.first - written.begin()) << "; this run wrote " << actual;
        }
    }

    // The view and message sink are declared before workspace because members are built in
    // declaration order, and workspace is constructed from them.
    RecordingView view;
    RecordingMessageSink messages;
    Workspace workspace{view, messages};
};

// Cells are editor text, with commas for decimals and " " for a blank cell. The loads and holes
// are given as for the span of the first cell.
TEST_F(ReportGoldenTest, TwoSpansWithHoles) {
    AppendSpan(workspace, "6");
    AppendSpan(workspace, "4,5");
    AppendLoad(workspace, {"0", "1", "150", "1,2", "0,9", " ", " "});
    AppendLoad(workspace, {"1", "3", "80", "1,3", "0,5", "1,5", "2"});
    AppendLoad(workspace, {"2", "4", "500", "1,2", "1", "2,25", " "});
    AppendHole(workspace, {"1", "50", "1,5", "0,2"});
    AppendHole(workspace, {"2", "40", "1", "0,45"});
    AppendHole(workspace, {"2", "300", "2", "0,2"});
    AppendHole(workspace, {"2", "60", "3", "0,15"});

    TDesignInput input;
    input.MaterialName = "A";
    input.Material = {32, 3, 14000, 4.9f};
    // Support 1 on a long seat, support 2 on one too short for its 1718 kg, support 3 without a
    // length.
    input.BearingLengths = {100, 30};
    input.Width = 45;
    input.Height = 400;
    input.Count = 3;
    input.ServiceClass = 2;
    input.TemperatureMode = TTemperatureMode::From35To50;
    input.Temperature = 41;
    input.DeflectionDivisor = 250;
    input.RestraintCount = 2;
    ExpectReportMatches(input, "two-spans-with-holes.html");
}

TEST_F(ReportGoldenTest, SingleCantilever) {
    workspace.Geometry.LeftSupportIndex = 1;  // "Заделка"
    workspace.Geometry.RightSupportIndex = 2; // "Консоль"
    AppendSpan(workspace, "2,5");
    AppendLoad(workspace, {"1", "2", "200", "1,2", "1", " ", " "});
    AppendLoad(workspace, {"1", "4", "100", "1,2", "0,35", "2,5", " "});

    TDesignInput input;
    input.MaterialName = "B";
    input.Material = {28, 2.5f, 12000, 4.8f};
    input.BearingLengths = {80};
    input.Width = 100;
    input.Height = 300;
    input.ResponsibilityClass = 1;
    input.Impregnated = true;
    input.LongTermDeflection = true;
    ExpectReportMatches(input, "single-cantilever.html");
}

} // namespace
} // namespace balka
