/*
 * Tests the workspace's undo history, where each user action is recorded as a named step and
 * undoing or redoing it must bring back the exact text the project file would hold. The fixture
 * gets that text by writing the collected project to a temporary file and reading it back. Step
 * runs an action and stores its expected name and the text it leaves, so a test can walk those
 * vectors backward for undo and forward for redo. Other tests cover trimming to capacity, typing
 * merged into one step, the redo being dropped, the caption star, deletes with nothing selected,
 * the unsaved-changes question and the menu text.
 */
#include "editors/EditorBench.h"
#include "model/FileAccess.h"
#include "project/ProjectCommands.h"
#include "project/ProjectFile.h"
#include "project/TempFolder.h"
#include "workspace/ProjectSnapshot.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace balka {
namespace {

class UndoHistoryTest : public EditorBench {
  protected:
    void SetUp() override {
        // The base setup runs first, and the material list is then set on top of it.
        EditorBench::SetUp();
        // As at the program's start, the material list is filled, so the chosen type is one.
        workspace.Design.Materials = {"Dravolit A"};
    }

    // The project as its file would hold it, byte for byte.
    std::string FileText() {
        // Going through a real file means the comparison also covers the file's formatting, not
        // only the data fields.
        const auto path = folder.Path() / "snapshot.lvl";
        WriteProjectFile(path, CollectProject(workspace));
        return ReadWholeFile(path).value();
    }

    // One user action, and the file text it leaves.
    void Step(const std::string& name, const std::function<void()>& action) {
        // The action runs before its text is taken, so texts[i + 1] holds the state after step
        // names[i].
        action();
        names.push_back(name);
        texts.push_back(FileText());
    }

    TempFolder folder;
    std::vector<std::string> names;
    std::vector<std::string> texts;
};

TEST_F(UndoHistoryTest, MixedEditsGoBackAndForthToTheExactFileTextOfEveryStep) {
    // The starting text is stored before any step, so texts always has one more entry than names.
    texts.push_back(FileText());
    Step("добавление пролета", [&] { AddSpans({"4,2"}); });
    Step("добавление пролета", [&] { AddSpans({"3,6"}); });
    Step("добавление нагрузки", [&] { AddLoad(Whole("150")); });
    Step("добавление нагрузки", [&] { AddLoad(Point(2, "500", "1,5")); });
    Step("изменение опор", [&] { workspace.Geometry.cbLeftSupportChange(1); });
    Step("изменение параметров расчета", [&] { workspace.Design.cbClassExpChange(2); });
    Step("изменение параметров расчета", [&] { workspace.Design.cbAntipirenClick(true); });
    Step("удаление нагрузки", [&] {
        workspace.Loads.SelectedRow = 1;
        workspace.Loads.bDeleteClick();
    });
    Step("удаление пролета", [&] {
        workspace.Geometry.SelectedRow = 1;
        workspace.Geometry.bDeleteClick();
    });

    // Undoing step k (counted from 1) must offer names[k - 1] and leave texts[k - 1], the text
    // from before that step. With nine steps, the first undo offers "удаление пролета" and must
    // match texts[8].
    for (size_t step = names.size(); step > 0; --step) {
        ASSERT_TRUE(workspace.History.CanUndo());
        EXPECT_EQ(workspace.History.UndoAction(), names[step - 1]);
        workspace.Undo();
        EXPECT_EQ(FileText(), texts[step - 1]) << "after undoing step " << step;
    }
    EXPECT_FALSE(workspace.History.CanUndo());
    // Redoing the step at index s must leave texts[s + 1], which ends back at the text after the
    // last step.
    for (size_t step = 0; step < names.size(); ++step) {
        ASSERT_TRUE(workspace.History.CanRedo());
        EXPECT_EQ(workspace.History.RedoAction(), names[step]);
        workspace.Redo();
        EXPECT_EQ(FileText(), texts[step + 1]) << "after redoing step " << step + 1;
    }
    EXPECT_FALSE(workspace.History.CanRedo());
}

TEST_F(UndoHistoryTest, UndoRestoresTheEditorsTablesAndRecalculates) {
    AddSpans({"4,2", "3,6"});
    AddLoad(Whole("150"));
    // Copies of both grids are taken before the delete so they can be compared row by row after
    // the undo.
    const TextTable spans = workspace.Geometry.Grid;
    const TextTable loads = workspace.Loads.Grid;
    workspace.Geometry.SelectedRow = 2;
    workspace.Geometry.bDeleteClick();
    ASSERT_EQ(workspace.Beam.SpanCount, 1);

    const int before = Recalculations();
    workspace.Undo();
    EXPECT_EQ(workspace.Beam.SpanCount, 2);
    EXPECT_TRUE(SameRows(workspace.Geometry.Grid, spans, 2));
    EXPECT_TRUE(SameRows(workspace.Loads.Grid, loads, 1));
    // One undo causes exactly one recalculation.
    EXPECT_EQ(Recalculations(), before + 1);
    // The spans 4,2 and 3,6 m give 4200 + 3600 = 7800.
    EXPECT_EQ(workspace.Beam.TotalLength, 7800);
}

TEST_F(UndoHistoryTest, NewChangeAfterUndoDropsTheRedo) {
    AddSpans({"4,2", "3,6"});
    workspace.Undo();
    ASSERT_TRUE(workspace.History.CanRedo());
    AddSpans({"5"});
    EXPECT_FALSE(workspace.History.CanRedo());
    EXPECT_EQ(workspace.History.UndoAction(), "добавление пролета");
}

TEST_F(UndoHistoryTest, LettersTypedIntoOneBoxAreOneStep) {
    // The two edits to the temperature box merge into one step, while the edit to the other box
    // becomes a step of its own. The first undo reverts only that box and leaves "45". The second
    // undo reverts both letters and restores "40".
    workspace.Design.edTempChange("4");
    workspace.Design.edTempChange("45");
    workspace.Design.edKfChange("1");
    workspace.Undo();
    EXPECT_EQ(workspace.Design.Settings.Temp, "45");
    workspace.Undo();
    EXPECT_EQ(workspace.Design.Settings.Temp, "40");
    EXPECT_FALSE(workspace.History.CanUndo());
}

TEST_F(UndoHistoryTest, NewProjectStartsAFreshHistory) {
    AddSpans({"4,2"});
    workspace.NewProject();
    EXPECT_FALSE(workspace.History.CanUndo());
    EXPECT_FALSE(workspace.IsModified());
}

// Step i records angle i as its before state. Keeping only the newest Capacity steps makes the
// oldest kept before state 250 - Capacity, so the expected "50" together with the undo count means
// a capacity of 200.
TEST(UndoHistoryCapacityTest, KeepsTheNewestStepsUpToItsCapacity) {
    UndoHistory history;
    for (int i = 0; i < 250; ++i) {
        ProjectData before;
        ProjectData after;
        before.Angle = std::to_string(i);
        after.Angle = std::to_string(i + 1);
        history.Record(UndoStep{"изменение угла наклона", {}, before, after});
    }
    int undone = 0;
    std::string oldest;
    while (history.CanUndo()) {
        // Undo returns the before state of the step it reverts.
        oldest = history.Undo().Angle;
        ++undone;
    }
    EXPECT_EQ(undone, static_cast<int>(UndoHistory::Capacity));
    EXPECT_EQ(oldest, "50");
}

TEST_F(UndoHistoryTest, CaptionStarFollowsTheDifferenceFromTheSavedFile) {
    AddSpans({"4,2"});
    SaveProjectAs(workspace, (folder.Path() / "Балка.lvl").string());
    EXPECT_EQ(view.Caption, "Драволит-Балка - Балка.lvl");
    // The star appears once the project differs from the saved file, and it goes away when the
    // undo restores the saved state.
    workspace.Design.cbClassRespChange(0);
    EXPECT_EQ(view.Caption, "Драволит-Балка - Балка.lvl*");
    workspace.Undo();
    EXPECT_EQ(view.Caption, "Драволит-Балка - Балка.lvl");
    EXPECT_FALSE(workspace.IsModified());
}

TEST_F(UndoHistoryTest, DeleteWithNoRowSelectedDeletesNothing) {
    AddSpans({"4,2", "3,6"});
    AddLoad(Whole("150"));
    // Row 0 stands for no selection in each of the three editors.
    workspace.Geometry.SelectedRow = 0;
    workspace.Loads.SelectedRow = 0;
    const int before = Recalculations();
    workspace.Geometry.bDeleteClick();
    workspace.Loads.bDeleteClick();
    workspace.Holes.SelectRow(0);
    workspace.Holes.bDeleteClick();
    EXPECT_EQ(workspace.Beam.SpanCount, 2);
    EXPECT_EQ(workspace.Beam.LoadCount, 1);
    // No recalculation and no new step is recorded, so the last undo action is still the load
    // addition.
    EXPECT_EQ(Recalculations(), before);
    EXPECT_EQ(workspace.History.UndoAction(), "добавление нагрузки");
}

// The question about unsaved changes, answered each way.
class UnsavedQuestionTest : public UndoHistoryTest {
  protected:
    // The first callback records each question and returns the fixed answer. The second counts how
    // often a save path is asked for and returns the given path, which is empty by default.
    UnsavedQuestion Answer(UnsavedAnswer answer, std::string path = {}) {
        return UnsavedQuestion{[this, answer](const std::string& question) {
                                   questions.push_back(question);
                                   return answer;
                               },
                               [this, path] {
                                   ++pathsAsked;
                                   return path;
                               }};
    }

    std::vector<std::string> questions;
    int pathsAsked = 0;
};

TEST_F(UnsavedQuestionTest, NothingUnsavedAsksNothing) {
    EXPECT_TRUE(MayDropProject(workspace, Answer(UnsavedAnswer::Cancel)));
    EXPECT_TRUE(questions.empty());
}

TEST_F(UnsavedQuestionTest, DontSaveDropsTheWork) {
    AddSpans({"4,2"});
    EXPECT_TRUE(MayDropProject(workspace, Answer(UnsavedAnswer::DontSave)));
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], "Сохранить изменения в проекте «Без имени»?");
}

TEST_F(UnsavedQuestionTest, CancelKeepsTheWork) {
    AddSpans({"4,2"});
    EXPECT_FALSE(MayDropProject(workspace, Answer(UnsavedAnswer::Cancel)));
    EXPECT_EQ(pathsAsked, 0);
}

TEST_F(UnsavedQuestionTest, SaveWritesANamedProjectUnderItsName) {
    const auto path = folder.Path() / "Перекрытие.lvl";
    AddSpans({"4,2"});
    SaveProjectAs(workspace, path.string());
    AddSpans({"3,6"});
    EXPECT_TRUE(MayDropProject(workspace, Answer(UnsavedAnswer::Save)));
    EXPECT_EQ(questions.at(0), "Сохранить изменения в проекте «Перекрытие.lvl»?");
    EXPECT_EQ(pathsAsked, 0);
    // The save writes the current two spans under the project's existing name, without asking for
    // a path.
    EXPECT_EQ(ReadProjectFile(path).Data.SpanCount, 2);
    EXPECT_FALSE(workspace.IsModified());
}

TEST_F(UnsavedQuestionTest, SaveOfAnUnnamedProjectGoesThroughSaveAs) {
    AddSpans({"4,2"});
    // An unnamed project asks for a path. When the answer is an empty path, the project may not be
    // dropped.
    EXPECT_FALSE(MayDropProject(workspace, Answer(UnsavedAnswer::Save)));
    EXPECT_EQ(pathsAsked, 1);

    const auto path = folder.Path() / "Новая.lvl";
    // Given a path, the project is saved there with its single span and takes that file name.
    EXPECT_TRUE(MayDropProject(workspace, Answer(UnsavedAnswer::Save, path.string())));
    EXPECT_EQ(ReadProjectFile(path).Data.SpanCount, 1);
    EXPECT_EQ(workspace.Beam.FileName, "Новая.lvl");
}

struct CommandTextCase {
    const char* Name;
    const char* Verb;
    const char* Step;
    const char* Text;
};

class UndoCommandTextTest : public testing::TestWithParam<CommandTextCase> {};

// The verb and the step are joined with a space, and an empty step leaves the verb alone. As the
// clearing case shows, "очистка" changes to "очистку" after the verb, while "изменение нагрузки"
// stays as it is.
TEST_P(UndoCommandTextTest, TheStepFollowsTheVerb) {
    EXPECT_EQ(UndoCommandText(GetParam().Verb, GetParam().Step), GetParam().Text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UndoCommandTextTest,
    testing::Values(CommandTextCase{"NoStep", "Отменить", "", "Отменить"},
                    CommandTextCase{"AnyStep", "Повторить", "изменение нагрузки",
                                    "Повторить изменение нагрузки"},
                    CommandTextCase{"Clearing", "Отменить", "очистка геометрии",
                                    "Отменить очистку геометрии"}),
    [](const testing::TestParamInfo<CommandTextCase>& info) { return info.param.Name; });

} // namespace
} // namespace balka
