// A project without a file goes by one name: the question about unsaved changes asks about
// «Без имени», and "Сохранить как" proposes "Без имени.lvl".
#include "project/ProjectCommands.h"

#include "support/RecordingMessageSink.h"
#include "support/RecordingView.h"
#include "workspace/Workspace.h"

#include <gtest/gtest.h>

namespace balka {
namespace {

TEST(UntitledNameTest, QuestionAndSaveDialogUseOneName) {
    RecordingView view;
    RecordingMessageSink messages;
    Workspace workspace(view, messages);

    EXPECT_EQ(UnsavedQuestionText(workspace), "Сохранить изменения в проекте «Без имени»?");
    EXPECT_EQ(ProposedProjectFileName(workspace), "Без имени.lvl");

    workspace.Beam.FilePath = "/home/user/Перекрытие.lvl";
    workspace.Beam.FileName = "Перекрытие.lvl";
    EXPECT_EQ(UnsavedQuestionText(workspace), "Сохранить изменения в проекте «Перекрытие.lvl»?");
    EXPECT_EQ(ProposedProjectFileName(workspace), "Перекрытие.lvl");
}

} // namespace
} // namespace balka
