// The stiffness and settlement of the supports as the user types them into "Реакции опор": each
// accepted change recalculates the beam with the section's EI, a fixed end refuses both, values
// out of range are put back, the yields follow their supports when a span goes, and a beam that
// yields is not calculated without a section. The installed material file: grade A has
// E = 14000 MPa; the default section 45 x 200 mm has I = 4,5 * 20^3 / 12 = 3000 cm4. Under the
// current rules EI takes E^II of the class and the load mode.
#include "editors/ReactionsDialog.h"

#include "model/ConversionError.h"
#include "model/Numbers.h"
#include "project/TempFolder.h"
#include "support/RecordingEditorView.h"
#include "support/RecordingMessageSink.h"
#include "support/RecordingView.h"
#include "support/TableRows.h"
#include "workspace/Workspace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace balka {
namespace {

class SupportYieldsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SetDecimalSeparator(',');
        const std::filesystem::path resource = folder.Path() / "resource";
        std::filesystem::create_directories(resource);
        std::filesystem::copy_file(std::filesystem::path(BALKA_TEST_DATA) / ".." / ".." /
                                       "resource" / "material.txt",
                                   resource / "material.txt");
        std::ofstream(resource / "sortament.txt", std::ios::binary)
            << "2(45,75)\r\n3(200,300,400)\r\n111\r\n111\r\n";
        workspace.LoadReferenceData();
        // The material file's modulus is the former rules'; the current ones have their own test.
        workspace.Design.Settings.Norms = TDesignNorms::Former;
        reactions.AttachView(&reactionsView);
    }

    // Hinged spans under a temporary whole-beam load of 100 kg/m (Kd 0,5: the modulus keeps
    // its full value, mд,2 = 1).
    void EnterBeam(const std::vector<std::string>& lengths) {
        for (const std::string& length : lengths) {
            AppendSpan(workspace, length);
        }
        AppendLoad(workspace, {"0", "1", "100", "1", "0,5", " ", " ", "врем."});
        workspace.Recalculate();
        workspace.StartHistory();
        view.Calls.clear();
    }

    void Edit(int column, int row, const std::string& text) {
        ASSERT_TRUE(reactions.GridCanEditCell(column, row));
        reactions.GridDblClickCell(column, row);
        reactions.GridEditCellDone(column, row, text);
    }

    int Recalculations() const {
        return static_cast<int>(
            std::count_if(view.Calls.begin(), view.Calls.end(),
                          [](const std::string& call) { return call == "scheme view"; }));
    }

    static constexpr int Stiffness = ReactionsDialog::StiffnessColumn;
    static constexpr int Settlement = ReactionsDialog::SettlementColumn;

    TempFolder folder;
    RecordingView view;
    RecordingMessageSink messages;
    Workspace workspace{view, messages, BuildTreeFolders(folder.Path())};
    ReactionsDialog& reactions = workspace.Reactions;
    RecordingEditorView reactionsView;
};

TEST_F(SupportYieldsTest, AStiffnessIsKeptForItsSupportAndTheBeamIsRecalculatedWithEI) {
    EnterBeam({"6", "6"});

    Edit(Stiffness, 2, "150");

    EXPECT_TRUE(messages.Messages.empty());
    EXPECT_EQ(Recalculations(), 1);
    EXPECT_EQ(reactions.Grid.Cell(Stiffness, 2), "150");
    EXPECT_EQ(reactions.Yields, (std::vector<SupportYieldText>{{}, {"150", ""}}));
    const TBeam& beam = workspace.Beam;
    ASSERT_EQ(beam.Yields.size(), 2u);
    EXPECT_FALSE(beam.Yields[0].Stiffness.has_value());
    EXPECT_EQ(beam.Yields[1].Stiffness, 150.0f);
    // EI = 14000 MPa * 3000 cm4 * 10^-3.
    EXPECT_FLOAT_EQ(beam.BendingStiffness, 42000.0f);
    EXPECT_EQ(workspace.History.UndoAction(), "изменение жесткости опоры");

    workspace.Undo();
    EXPECT_TRUE(reactions.Yields.empty());
    EXPECT_EQ(reactions.Grid.Cell(Stiffness, 2), "");
    EXPECT_TRUE(workspace.Beam.Yields.empty());
    EXPECT_EQ(workspace.Beam.BendingStiffness, 0.0f);
}

TEST_F(SupportYieldsTest, ASettlementMayLiftASupportAndOnlyItsColumnTakesAMinus) {
    EnterBeam({"6", "6"});
    reactions.GridDblClickCell(Settlement, 1);
    EXPECT_TRUE(reactions.GridKeyPress(U'-'));
    EXPECT_TRUE(reactions.GridKeyPress(U','));
    reactions.GridDblClickCell(Stiffness, 1);
    EXPECT_FALSE(reactions.GridKeyPress(U'-'));
    EXPECT_TRUE(reactions.GridKeyPress(U','));
    reactions.GridDblClickCell(reactions.BearingColumn(), 1);
    EXPECT_FALSE(reactions.GridKeyPress(U','));

    Edit(Settlement, 3, "-2,5");

    EXPECT_TRUE(messages.Messages.empty());
    ASSERT_EQ(workspace.Beam.Yields.size(), 3u);
    EXPECT_EQ(workspace.Beam.Yields[2].Settlement, -2.5f);
    EXPECT_EQ(workspace.History.UndoAction(), "изменение осадки опоры");
}

struct YieldRefusal {
    const char* name;
    int column;
    const char* text;
    const char* message;
};

std::ostream& operator<<(std::ostream& out, const YieldRefusal& refusal) {
    return out << refusal.name;
}

class YieldRefusalTest : public SupportYieldsTest,
                         public ::testing::WithParamInterface<YieldRefusal> {};

// Support 1 is a fixed end, support 2 the hinge at the right end; neither changes.
TEST_P(YieldRefusalTest, PutsThePreviousTextBackWithoutRecalculating) {
    workspace.Geometry.LeftSupportIndex = 1;
    EnterBeam({"6"});
    const YieldRefusal& refusal = GetParam();
    const int row = std::string(refusal.name).starts_with("FixedEnd") ? 1 : 2;

    Edit(refusal.column, row, refusal.text);

    EXPECT_EQ(messages.Messages, std::vector<std::string>{std::string(refusal.message) +
                                                          " Возвращено предыдущее значение."});
    EXPECT_EQ(reactions.Grid.Cell(refusal.column, row), "");
    EXPECT_TRUE(reactions.Yields.empty());
    EXPECT_EQ(Recalculations(), 0);
    EXPECT_EQ(reactionsView.Cells.back(), std::make_pair(refusal.column, row));
}

INSTANTIATE_TEST_SUITE_P(
    Checks, YieldRefusalTest,
    ::testing::Values(
        YieldRefusal{"FixedEndStiffness", ReactionsDialog::StiffnessColumn, "100",
                     "Заделка не может быть упругой опорой и не может иметь осадку."},
        YieldRefusal{"FixedEndSettlement", ReactionsDialog::SettlementColumn, "5",
                     "Заделка не может быть упругой опорой и не может иметь осадку."},
        YieldRefusal{"StiffnessZero", ReactionsDialog::StiffnessColumn, "0",
                     "Значение жесткости опоры должно быть больше нуля."},
        YieldRefusal{"StiffnessTooLarge", ReactionsDialog::StiffnessColumn, "2000000",
                     "Значение жесткости опоры должно быть больше 0 и не больше 1000000 кг/мм."},
        YieldRefusal{"StiffnessNotANumber", ReactionsDialog::StiffnessColumn, "1,5,",
                     "Введенное значение не является числом."},
        YieldRefusal{"SettlementTooLarge", ReactionsDialog::SettlementColumn, "-1000,5",
                     "Значение осадки опоры должно быть от -1000 до 1000 мм."}),
    [](const ::testing::TestParamInfo<YieldRefusal>& info) { return info.param.name; });

// An end that yields does not become a fixed end: the choice is refused with its reason, and
// the stiffness and settlement stay as the user sees them. Once they are deleted it may.
TEST_F(SupportYieldsTest, AnEndThatYieldsIsNotMadeFixed) {
    EnterBeam({"6"});
    Edit(Settlement, 1, "4");
    Edit(Stiffness, 2, "50");
    ASSERT_EQ(workspace.Beam.Yields.size(), 2u);
    messages.Messages.clear();
    view.Calls.clear();

    workspace.Geometry.cbLeftSupportChange(1);
    workspace.Geometry.cbRightSupportChange(1);

    const std::string reason = "Заделка не может быть упругой опорой и не может иметь осадку. ";
    const std::string remedy =
        " опоры заданы жесткость или осадка: удалите их в окне «Реакции опор», затем выберите "
        "заделку.";
    EXPECT_EQ(messages.Messages, (std::vector<std::string>{reason + "У левой" + remedy,
                                                           reason + "У правой" + remedy}));
    EXPECT_EQ(workspace.Geometry.LeftSupportIndex, 0);
    EXPECT_EQ(workspace.Geometry.RightSupportIndex, 0);
    EXPECT_EQ(Recalculations(), 0);
    EXPECT_EQ(reactions.Grid.Cell(Settlement, 1), "4");
    EXPECT_EQ(workspace.Beam.Yields.size(), 2u);

    Edit(Settlement, 1, "");
    messages.Messages.clear();
    workspace.Geometry.cbLeftSupportChange(1);
    EXPECT_TRUE(messages.Messages.empty());
    EXPECT_EQ(workspace.Beam.LeftSupport, SupportFixed);
    EXPECT_EQ(reactions.Grid.Cell(Settlement, 1), "");
}

TEST_F(SupportYieldsTest, TheYieldsFollowTheirSupportsWhenASpanGoes) {
    EnterBeam({"4", "5", "6"});
    Edit(Stiffness, 3, "80");
    Edit(Settlement, 4, "3");

    workspace.Geometry.SelectedRow = 1;
    workspace.Geometry.bDeleteClick();

    // Span 1 took its right support, node 1; the supports at nodes 2 and 3 moved to 1 and 2.
    EXPECT_EQ(reactions.Yields, (std::vector<SupportYieldText>{{}, {"80", ""}, {"", "3"}}));
    EXPECT_EQ(reactions.Grid.Cell(Stiffness, 2), "80");
    EXPECT_EQ(reactions.Grid.Cell(Settlement, 3), "3");

    workspace.Geometry.bClearClick();
    EXPECT_TRUE(reactions.Yields.empty());
}

// Without a valid section the forces of a yielding beam cannot be found: the recalculation stops
// and says so; the section typed in again brings the beam back.
TEST_F(SupportYieldsTest, AYieldingBeamWaitsForItsSection) {
    EnterBeam({"6", "6"});
    workspace.Design.cbWidthChange("");
    EXPECT_EQ(Recalculations(), 0); // the beam does not yield yet

    reactions.GridDblClickCell(Stiffness, 2);
    EXPECT_THROW(
        {
            try {
                reactions.GridEditCellDone(Stiffness, 2, "150");
            } catch (const ConversionError& error) {
                EXPECT_EQ(std::string(error.what()),
                          "Расчет невозможен: у балки есть упругие опоры или осадки опор, и "
                          "усилия в ней зависят от жесткости сечения. Задайте сечение балки "
                          "(материал, ширину, высоту и количество досок) в окне \"Расчет\".");
                throw;
            }
        },
        ConversionError);
    EXPECT_EQ(view.Status[PanelStatus], "Статус - не задано сечение");
    EXPECT_EQ(workspace.LastRecalculation, RecalcOutcome::StoppedOnInput);
    EXPECT_EQ(reactions.Yields, (std::vector<SupportYieldText>{{}, {"150", ""}}));

    view.Calls.clear();
    workspace.Design.cbWidthChange("4");
    workspace.Design.cbWidthChange("45");
    EXPECT_EQ(Recalculations(), 2);
    EXPECT_EQ(workspace.LastRecalculation, RecalcOutcome::Finished);
    EXPECT_FLOAT_EQ(workspace.Beam.BendingStiffness, 42000.0f);
    EXPECT_EQ(view.Status[PanelStatus], "Статус - готов к расчету");
}

// A new height changes EI of a yielding beam and so its forces: it is recalculated; a beam on
// rigid supports is not.
TEST_F(SupportYieldsTest, ANewSectionRecalculatesOnlyAYieldingBeam) {
    EnterBeam({"6", "6"});
    workspace.Design.cbHeightChange("300");
    EXPECT_EQ(Recalculations(), 0);

    Edit(Stiffness, 2, "150");
    view.Calls.clear();
    workspace.Design.cbHeightChange("400");

    EXPECT_EQ(Recalculations(), 1);
    // I = 4,5 * 40^3 / 12 = 24000 cm4.
    EXPECT_FLOAT_EQ(workspace.Beam.BendingStiffness, 14000.0f * 24000.0f * 0.001f);
    // The element count and the material give another EI too; the deflection limit does not.
    workspace.Design.cbDeflectionChange(3);
    EXPECT_EQ(Recalculations(), 1);
    workspace.Design.edWidthCountChange("2");
    EXPECT_EQ(Recalculations(), 2);
}

// Under the current rules EI takes E^II = E_ср mдл,E mв mт mсс: LVL 1/К45, 12000 MPa, in mode В
// 0,9, so 10800 MPa x 3000 cm4; mode Д (mдл,E = 1) gives another EI and recalculates the beam.
TEST_F(SupportYieldsTest, UnderTheCurrentRulesTheLoadModeGivesAnotherStiffness) {
    workspace.Design.Settings.Norms = TDesignNorms::Sp64;
    workspace.Design.Settings.StrengthClassIndex = 0;
    workspace.Design.Settings.LoadModeIndex = 0;
    EnterBeam({"6", "6"});
    Edit(Stiffness, 2, "150");
    EXPECT_FLOAT_EQ(workspace.Beam.BendingStiffness, 10800.0f * 3000.0f * 0.001f);

    view.Calls.clear();
    workspace.Design.cbLoadModeChange(2);
    EXPECT_EQ(Recalculations(), 1);
    EXPECT_FLOAT_EQ(workspace.Beam.BendingStiffness, 12000.0f * 3000.0f * 0.001f);
}

} // namespace
} // namespace balka
