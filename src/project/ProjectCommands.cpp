// The project commands. The file is read whole before the editors are touched, so a file that
// cannot be read changes nothing; it is written through a sibling renamed over it, so a failed
// save leaves the old file and the project's name as they were.
#include "project/ProjectCommands.h"

#include "model/ConversionError.h"
#include "model/FileAccess.h"
#include "model/Numbers.h"
#include "project/ProjectFile.h"
#include "workspace/ProjectSnapshot.h"
#include "workspace/Workspace.h"

#include <algorithm>

namespace balka {

namespace {

// A project just read: its history starts here, and it is the saved one.
void ShowOpened(Workspace& workspace) {
    workspace.Beam.FileName = FileNameOfPath(workspace.Beam.FilePath);
    workspace.StartHistory();
}

// The first items of a list, "; " between them.
std::string ListedItems(const std::vector<std::string>& items) {
    constexpr size_t kListed = 10;
    std::string text;
    for (size_t i = 0; i < items.size() && i < kListed; ++i) {
        text += (i == 0 ? "" : "; ") + items[i];
    }
    if (items.size() > kListed) {
        text += " и еще " + std::to_string(items.size() - kListed);
    }
    return text;
}

// "В файле ... отсутствует: ... Неверное значение: ..." with the first items of each kind; an
// item of a wrong value holds " = " (ProjectFileContents::Missing).
std::string GapsText(const std::string& fileName, const std::vector<std::string>& items) {
    std::vector<std::string> absent;
    std::vector<std::string> wrong;
    for (const std::string& item : items) {
        (item.find(" = ") == std::string::npos ? absent : wrong).push_back(item);
    }
    std::string text = "В файле " + fileName;
    if (!absent.empty()) {
        text += " отсутствует: " + ListedItems(absent) + ".";
    }
    if (!wrong.empty()) {
        text += (absent.empty() ? " неверное значение: " : " Неверное значение: ") +
                ListedItems(wrong) + ".";
    }
    return text;
}

// One warning for everything a complete project has and the file lacked or held wrong, and for
// what the file holds and the project does not use. The window says what the defaults mean for
// the user; a batch gets here only with values its calculation does not take.
void WarnAboutGaps(Workspace& workspace, const ProjectFileContents& contents,
                   AbsentRows absentRows) {
    const std::string& name = workspace.Beam.FileName;
    std::string text;
    if (!contents.Missing.empty()) {
        text = GapsText(name, contents.Missing) +
               (absentRows == AbsentRows::Warn
                    ? " Вместо них использованы значения по умолчанию: проверьте их, прежде чем "
                      "нажать «Расчет»."
                    : " Расчет этих значений не использует.");
    }
    if (!contents.Unused.empty()) {
        text += text.empty() ? "В файле " + name + " не используются: "
                             : std::string(" Не используются: ");
        text += ListedItems(contents.Unused) + ".";
    }
    if (!text.empty()) {
        workspace.Messages.ShowMessage(text);
    }
}

// Loads `path` as the project's file; a file that cannot be read leaves the old name in place.
void LoadProjectFrom(Workspace& workspace, const std::string& path) {
    TBeam& beam = workspace.Beam;
    const std::string oldPath = beam.FilePath;
    const std::string oldName = beam.FileName;
    beam.FilePath = path;
    beam.FileName = FileNameOfPath(path);
    try {
        LoadProject(workspace);
    } catch (const FileError&) {
        beam.FilePath = oldPath;
        beam.FileName = oldName;
        throw;
    }
}

} // namespace

std::string FileNameOfPath(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

SaveResult SaveProject(Workspace& workspace) {
    if (workspace.Beam.FilePath.empty()) {
        return SaveResult::NameNeeded;
    }
    WriteProjectFile(workspace.Beam.FilePath, CollectProject(workspace));
    workspace.MarkSaved();
    return SaveResult::Saved;
}

void SaveProjectAs(Workspace& workspace, const std::string& path) {
    WriteProjectFile(path, CollectProject(workspace));
    workspace.Beam.FilePath = path;
    workspace.Beam.FileName = FileNameOfPath(path);
    workspace.MarkSaved();
}

std::string ProjectName(const Workspace& workspace) {
    const std::string& name = workspace.Beam.FileName;
    return name.empty() ? std::string(UntitledProjectName) : name;
}

std::string UnsavedQuestionText(const Workspace& workspace) {
    return "Сохранить изменения в проекте «" + ProjectName(workspace) + "»?";
}

std::string ProposedProjectFileName(const Workspace& workspace) {
    return workspace.Beam.FileName.empty() ? std::string(UntitledProjectName) + ".lvl"
                                           : workspace.Beam.FileName;
}

bool MayDropProject(Workspace& workspace, const UnsavedQuestion& question) {
    if (!workspace.IsModified()) {
        return true;
    }
    switch (question.Ask(UnsavedQuestionText(workspace))) {
    case UnsavedAnswer::DontSave:
        return true;
    case UnsavedAnswer::Cancel:
        return false;
    case UnsavedAnswer::Save:
        break;
    }
    if (SaveProject(workspace) == SaveResult::Saved) {
        return true;
    }
    const std::string path = question.AskPath();
    if (path.empty()) {
        return false;
    }
    SaveProjectAs(workspace, path);
    return true;
}

OpenResult OpenProject(Workspace& workspace, const std::string& path) {
    const std::string name = FileNameOfPath(path);
    std::string folded = name;
    // Only Latin letters can make up ".lvl", so folding them is enough.
    std::transform(folded.begin(), folded.end(), folded.begin(), [](char c) {
        return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    });
    if (folded.find(".lvl") == std::string::npos) {
        workspace.Messages.ShowMessage("Ошибка! Файл " + name +
                                       " не является файлом расчета балок из ЛВЛ.");
        return OpenResult::Refused;
    }
    LoadProjectFrom(workspace, path);
    return OpenResult::Opened;
}

RecalcOutcome LoadProject(Workspace& workspace, AbsentRows absentRows) {
    TBeam& beam = workspace.Beam;
    const ProjectFileContents contents = ReadProjectFile(beam.FilePath);
    const ProjectData& data = contents.Data;
    // A batch never calculates a value the file does not hold, however the window fills it in.
    if (!contents.Refused.empty() && absentRows == AbsentRows::Refuse) {
        throw FileError(GapsText(FileNameOfPath(beam.FilePath), contents.Refused) +
                        (contents.RowsAbsent
                             ? " Расчет не выполнен: в файле меньше разделов, чем объявляют "
                               "количества пролетов, нагрузок, отверстий или шарниров."
                             : " Расчет не выполнен."));
    }

    ApplyProject(workspace, data);
    // A list without a chosen item keeps the beam's support; a file that names none must not
    // inherit the previous project's: it gets the list's first item, a hinge.
    if (data.LeftSupportIndex == kNoSupportChosen) {
        beam.LeftSupport = SupportHinge;
    }
    if (data.RightSupportIndex == kNoSupportChosen) {
        beam.RightSupport = SupportHinge;
    }

    RecalcOutcome outcome = RecalcOutcome::Finished;
    try {
        outcome = workspace.Recalculate();
    } catch (...) {
        // The editors hold the file's texts: the caption names the file, and the error goes on
        // to the application's handler.
        ShowOpened(workspace);
        WarnAboutGaps(workspace, contents, absentRows);
        throw;
    }
    ShowOpened(workspace);
    WarnAboutGaps(workspace, contents, absentRows);
    return outcome;
}

void OpenProjectAtStart(Workspace& workspace, const std::string& path) {
    try {
        LoadProjectFrom(workspace, path);
    } catch (const FileError& error) {
        workspace.Messages.ShowMessage(error.what());
    } catch (const ConversionError& error) {
        workspace.Messages.ShowMessage(error.what());
    }
}

} // namespace balka
