// The permanence of a load as the user meets it: the loads table's column "Вид" written from
// the panel's choice and changed in place from its drop-down, the merge rule, the snow load and
// the template's second load, the project file's key "Постоянная" and the rule for a file
// without it, and the choice "Невыгодное загружение": saved, read, new projects on, old files
// off, and undone as one step.
#include "editors/LoadsEditor.h"

#include "editors/EditorBench.h"
#include "model/FileAccess.h"
#include "model/TextEncoding.h"
#include "project/ProjectFile.h"
#include "project/TempFolder.h"
#include "statics/LoadArrangements.h"
#include "workspace/ProjectSnapshot.h"

#include <string>
#include <vector>

namespace balka {
namespace {

// The loads table column holding each row's mark, "врем." or "пост."; its header row 0 reads
// "Вид".
constexpr int kMark = LoadsEditor::PermanenceColumn;

// Each test starts with one material and spans of 4 and 5, so span numbers 1 and 2 are valid for
// the helpers.
class LoadPermanenceTest : public EditorBench {
  protected:
    void SetUp() override {
        EditorBench::SetUp();
        workspace.Design.Materials = {"Dravolit A"};
        AddSpans({"4", "5"});
    }

    // Choosing permanent after FillPanel replaces whatever Kd the load gave with 1 before the add.
    // Switching back to temporary afterwards makes a following AddLoad add a temporary load.
    void AddPermanent(const PanelLoad& load) {
        FillPanel(load);
        workspace.Loads.ChoosePermanence(Permanence::Permanent);
        workspace.Loads.bAddClick();
        workspace.Loads.ChoosePermanence(Permanence::Temporary);
    }

    // Double-click first and then commit, the way the user edits a cell.
    void Edit(int column, int row, const std::string& text) {
        workspace.Loads.GridDblClickCell(column, row);
        workspace.Loads.GridEditCellDone(column, row, text);
    }

    // The UTF-8 text is encoded as Windows-1251 before it is written, and any file of that name in
    // the temporary folder is replaced.
    std::filesystem::path Write(const std::string& name, const std::string& utf8Text) {
        const auto path = folder.Path() / name;
        WriteFileReplacing(path, EncodeWindows1251(utf8Text));
        return path;
    }

    // Holds the project files these tests write and read back.
    TempFolder folder;
};

// Row 1 comes from AddLoad and row 2 from AddPermanent. The permanent row shows Kd 1 although none
// was given, and each span's model load carries the same Permanent flag as its row.
TEST_F(LoadPermanenceTest, TheTableShowsThePanelsChoice) {
    EXPECT_EQ(workspace.Loads.Grid.Cell(kMark, 0), "Вид");
    AddLoad(OnSpan(1, "100", "1,2", "0,5"));
    AddPermanent(OnSpan(2, "80", "1,1"));

    ASSERT_EQ(workspace.Beam.LoadCount, 2);
    EXPECT_EQ(workspace.Loads.Grid.Cell(kMark, 1), "врем.");
    EXPECT_EQ(workspace.Loads.Grid.Cell(kMark, 2), "пост.");
    EXPECT_EQ(workspace.Loads.Grid.Cell(LoadsEditor::KdColumn, 2), "1");
    EXPECT_FALSE(workspace.Beam.Spans[0].Loads[0].Permanent);
    EXPECT_TRUE(workspace.Beam.Spans[1].Loads[0].Permanent);
}

// 100 temporary and 50 permanent stay two rows although otherwise equal. A second permanent 30
// merges only with the permanent row: 50 + 30 = 80 in row 2, while row 1 keeps 100.
TEST_F(LoadPermanenceTest, EqualLoadsMergeOnlyWithTheSamePermanence) {
    AddLoad(Whole("100", "1,2", "1"));
    AddPermanent(Whole("50", "1,2", "1"));
    ASSERT_EQ(workspace.Beam.LoadCount, 2);
    AddPermanent(Whole("30", "1,2", "1"));
    ASSERT_EQ(workspace.Beam.LoadCount, 2);
    EXPECT_EQ(workspace.Loads.Grid.Cell(LoadsEditor::FColumn, 1), "100");
    EXPECT_EQ(workspace.Loads.Grid.Cell(LoadsEditor::FColumn, 2), "80");
}

// The mark cell is edited through a list of exactly two items. Marking a row permanent sets the
// model flag and shows Kd 1.
TEST_F(LoadPermanenceTest, ThePermanenceIsChangedInPlaceFromItsList) {
    AddLoad(OnSpan(1, "100", "1,2", "0,6"));
    LoadsEditor& loads = workspace.Loads;
    EXPECT_TRUE(loads.GridCanEditCell(kMark, 1));
    EXPECT_EQ(loads.GridGetEditorType(kMark, 1), LoadsEditor::CellEditor::PermanenceList);
    EXPECT_EQ(loads.GridGetEditorItems(kMark), (std::vector<std::string>{"врем.", "пост."}));

    Edit(kMark, 1, "пост.");
    EXPECT_EQ(loads.Grid.Cell(kMark, 1), "пост.");
    EXPECT_EQ(loads.Grid.Cell(LoadsEditor::KdColumn, 1), "1");
    EXPECT_TRUE(workspace.Beam.Spans[0].Loads[0].Permanent);

    // A permanent load keeps its duration factor 1.
    Edit(LoadsEditor::KdColumn, 1, "0,5");
    // The Kd edit on a permanent row is refused with one message, and the cell returns to 1.
    ASSERT_EQ(messages.Messages.size(), 1u);
    EXPECT_EQ(messages.Messages[0], "Коэффициент длительности постоянной нагрузки равен "
                                    "единице. Возвращено предыдущее значение.");
    EXPECT_EQ(loads.Grid.Cell(LoadsEditor::KdColumn, 1), "1");

    // Once the row is temporary again, the same Kd of 0,5 is accepted.
    Edit(kMark, 1, "врем.");
    EXPECT_FALSE(workspace.Beam.Spans[0].Loads[0].Permanent);
    Edit(LoadsEditor::KdColumn, 1, "0,5");
    EXPECT_EQ(loads.Grid.Cell(LoadsEditor::KdColumn, 1), "0,5");
}

// Row 2 is given Kd 1 so that, once marked permanent, it equals row 1 on span 1. The two then
// merge: 100 + 40 = 140 in one row.
TEST_F(LoadPermanenceTest, ChangingThePermanenceMergesIntoAnEqualRow) {
    AddPermanent(OnSpan(1, "100", "1,2"));
    AddLoad(OnSpan(1, "40", "1,2", "1"));
    ASSERT_EQ(workspace.Beam.LoadCount, 2);
    Edit(kMark, 2, "пост.");
    ASSERT_EQ(workspace.Beam.LoadCount, 1);
    EXPECT_EQ(workspace.Loads.Grid.Cell(LoadsEditor::FColumn, 1), "140");
}

// The panel's permanent choice is set before the snow dialog adds its load, and the snow row still
// reads temporary.
TEST_F(LoadPermanenceTest, SnowIsTemporaryWhateverThePanelSays) {
    workspace.Loads.ChoosePermanence(Permanence::Permanent);
    workspace.Snow.RegionIndex = 2;
    workspace.Snow.WidthText = "1";
    workspace.Snow.bAddClick();
    ASSERT_EQ(workspace.Beam.LoadCount, 1);
    EXPECT_EQ(workspace.Loads.Grid.Cell(kMark, 1), "врем.");
}

// The template has two spans of 4, step 0,6 and load 100. Its first apply writes one permanent
// whole-beam row with F = 100 × 0,6 = 60, γf 1,1 and Kd 1.
TEST_F(LoadPermanenceTest, TheTemplateWritesThePermanentAndTheTemporaryLoad) {
    TemplateDialog& t = workspace.Template;
    t.cbSpansChange(2);
    t.TextChanged(TemplateDialog::Box::L1, "4");
    t.TextChanged(TemplateDialog::Box::L2, "4");
    t.TextChanged(TemplateDialog::Box::Angle, "0");
    t.StepText = "0,6";
    t.LoadText = "100";
    t.YfText = "1,1";
    ASSERT_TRUE(t.ApplyTemplate());
    ASSERT_EQ(workspace.Beam.LoadCount, 1);
    using Cells = std::vector<std::string>;
    EXPECT_EQ(Row(workspace.Loads.Grid, 1),
              (Cells{"1", "0", "1", "60", "1,1", "1", " ", " ", "пост.", ""}));

    // A live load without its γf is refused with its own message.
    t.LiveLoadText = "150";
    t.LiveYfText = "";
    EXPECT_FALSE(t.ApplyTemplate());
    EXPECT_EQ(messages.Messages.back(),
              "Укажите значение коэффициента надежности временной нагрузки.");
    t.LiveYfText = "1,2";
    t.LiveKdText = "1,5";
    // Kd 1,5 is refused by the same rule as the panel's Kd box.
    EXPECT_FALSE(t.ApplyTemplate());
    EXPECT_EQ(messages.Messages.back(),
              "Значение коэффициента длительности не может быть больше единицы.");
    t.LiveKdText = "0,35";
    // The live load becomes a temporary row of 150 × 0,6 = 90 with γf 1,2 and Kd 0,35. With a
    // temporary load on the beam, the load arrangements are used.
    ASSERT_TRUE(t.ApplyTemplate());
    ASSERT_EQ(workspace.Beam.LoadCount, 2);
    EXPECT_EQ(Row(workspace.Loads.Grid, 2),
              (Cells{"2", "0", "1", "90", "1,2", "0,35", " ", " ", "врем.", ""}));
    EXPECT_TRUE(UsesArrangements(workspace.Beam));
}

TEST_F(LoadPermanenceTest, TheFileKeepsThePermanenceAndTheChoice) {
    AddLoad(OnSpan(1, "100", "1,2", "1"));
    AddPermanent(OnSpan(2, "80", "1,1"));
    // Turns the choice off, so the file stores 0 rather than the default on.
    workspace.Design.cbPatterningClick(false);
    const auto path = folder.Path() / "both.lvl";
    WriteProjectFile(path, CollectProject(workspace));
    const std::string text = DecodeFileText(ReadWholeFile(path).value());
    // Each row's key closes its own section.
    const auto first = text.find("[Нагрузка 1]");
    const auto second = text.find("[Нагрузка 2]");
    const auto holes = text.find("[Отверстия]");
    ASSERT_NE(second, std::string::npos) << text;
    // Each key is searched with its CRLF ending, so the match is a whole line.
    const auto temporary = text.find("Постоянная=0\r\n");
    const auto permanent = text.find("Постоянная=1\r\n");
    EXPECT_TRUE(first < temporary && temporary < second) << text;
    EXPECT_TRUE(second < permanent && permanent < holes) << text;
    EXPECT_NE(text.find("Невыгодное загружение=0"), std::string::npos);

    // Reading the file back restores both marks and the choice, and reports no key missing.
    const ProjectFileContents read = ReadProjectFile(path);
    EXPECT_EQ(read.Data.Loads.Cell(kMark, 1), "врем.");
    EXPECT_EQ(read.Data.Loads.Cell(kMark, 2), "пост.");
    EXPECT_FALSE(read.Data.Design.Patterning);
    EXPECT_TRUE(read.Missing.empty());
}

// A file written before the mark and the choice existed: Kd = 1 is permanent, any other
// temporary; the arrangements are off, so the numbers stay those it was made with; nothing is
// reported missing.
TEST_F(LoadPermanenceTest, AFileWithoutTheKeysReadsByTheDurationFactor) {
    // Load 1 has Kd = 1 and load 2 has Kd = 0,7. The lines end in "\n" alone.
    const auto path = Write("old.lvl", "[Нагрузки]\nКоличество нагрузок=2\n"
                                       "[Нагрузка 1]\nПролет=0\nТип=1\nЗначение=50\n"
                                       "Коэффициент надежности=1,1\nКоэффициент длительности=1\n"
                                       "Привязка= \nДлина= \n"
                                       "[Нагрузка 2]\nПролет=1\nТип=2\nЗначение=200\n"
                                       "Коэффициент надежности=1,2\nКоэффициент длительности=0,7\n"
                                       "Привязка= \nДлина= \n");
    const ProjectFileContents read = ReadProjectFile(path);
    EXPECT_EQ(read.Data.Loads.Cell(kMark, 1), "пост.");
    EXPECT_EQ(read.Data.Loads.Cell(kMark, 2), "врем.");
    EXPECT_FALSE(read.Data.Design.Patterning);
    // This short file may lack other keys, and only the two newer keys must appear in no Missing
    // entry.
    for (const std::string& missing : read.Missing) {
        EXPECT_EQ(missing.find("Постоянная"), std::string::npos) << missing;
        EXPECT_EQ(missing.find("Невыгодное"), std::string::npos) << missing;
    }
}

// The choice defaults to on, and turning it off in one project does not carry over into
// NewProject.
TEST_F(LoadPermanenceTest, NewProjectsTakeTheArrangements) {
    EXPECT_TRUE(workspace.Design.Settings.Patterning);
    workspace.Design.cbPatterningClick(false);
    workspace.NewProject();
    EXPECT_TRUE(workspace.Design.Settings.Patterning);
}

// The single load is temporary with Kd 0,5, so the arrangements are used. Turning the choice off
// recalculates exactly once and records one undo step. Undo restores both the setting and the
// arrangements, and Redo turns them off again.
TEST_F(LoadPermanenceTest, TheChoiceRecalculatesAndIsUndoneAsOneStep) {
    AddLoad(Whole("100", "1,2", "0,5"));
    ASSERT_TRUE(UsesArrangements(workspace.Beam));
    const int before = Recalculations();
    workspace.Design.cbPatterningClick(false);
    EXPECT_EQ(Recalculations(), before + 1);
    EXPECT_FALSE(UsesArrangements(workspace.Beam));
    EXPECT_EQ(workspace.History.UndoAction(), "изменение загружения пролетов");

    workspace.Undo();
    EXPECT_TRUE(workspace.Design.Settings.Patterning);
    EXPECT_TRUE(UsesArrangements(workspace.Beam));
    workspace.Redo();
    EXPECT_FALSE(workspace.Design.Settings.Patterning);

    // The permanence edited in place is a step of its own.
    workspace.Design.cbPatterningClick(true);
    Edit(kMark, 1, "пост.");
    EXPECT_FALSE(UsesArrangements(workspace.Beam));
    workspace.Undo();
    EXPECT_EQ(workspace.Loads.Grid.Cell(kMark, 1), "врем.");
    EXPECT_EQ(workspace.Loads.Grid.Cell(LoadsEditor::KdColumn, 1), "0,5");
    EXPECT_TRUE(UsesArrangements(workspace.Beam));
}

} // namespace
} // namespace balka
