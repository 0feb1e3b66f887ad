// The project commands on the workspace: save, save as, open, the load shared by opening and the
// program's start, and the open at start. The file dialogs are the view's business: it passes
// the chosen path. Paths are Linux paths; a project's FileName is the part after the last '/'.
//
// Errors: a refusal (a name that is not a project file's) is a message through
// Workspace::Messages. A failure (a file that cannot be read or written, FileError; a cell that
// does not convert, ConversionError) ends the command with its exception for the application's
// one error handler, which shows the exception's Russian text. A failed save or a failed read
// leaves FilePath, FileName, the caption and the editors as they were; a cell that does not
// convert leaves the editors holding the file's texts and the caption naming the file.
#pragma once

#include "statics/Recalculate.h"
#include "workspace/ProjectData.h"

#include <functional>
#include <string>

namespace balka {

class Workspace;

enum class SaveResult {
    Saved,
    // The project has no file yet: the view asks for a name and calls SaveProjectAs.
    NameNeeded,
};

enum class OpenResult {
    // The file was read into the editors and recalculated (the recalculation may have stopped
    // early because the supports cannot carry load).
    Opened,
    // The name is not a project file's; the message was shown and nothing changed.
    Refused,
};

// The answers to "Сохранить изменения в проекте «имя»?".
enum class UnsavedAnswer { Save, DontSave, Cancel };

// What the view does for the question about unsaved changes.
struct UnsavedQuestion {
    // Shows the question with Сохранить / Не сохранять / Отмена.
    std::function<UnsavedAnswer(const std::string& question)> Ask;
    // The "Сохранить как" dialog for a project without a file: the chosen path, or empty.
    std::function<std::string()> AskPath;
};

// Before the project is dropped (closing the program, "Новый проект", opening another): true
// when it may go, because nothing is unsaved, the user saved it or chose not to. Cancel, a
// cancelled save dialog and a save that throws keep it.
bool MayDropProject(Workspace& workspace, const UnsavedQuestion& question);

// What a project without a file is called, in the question and in the save dialog.
inline constexpr const char* UntitledProjectName = "Без имени";

// The project's file name, or UntitledProjectName for one without a file.
std::string ProjectName(const Workspace& workspace);

// The question's text for the project as it is named now.
std::string UnsavedQuestionText(const Workspace& workspace);

// The file name "Сохранить как" proposes: the project's own, or "Без имени.lvl", the name the
// question about unsaved changes uses.
std::string ProposedProjectFileName(const Workspace& workspace);

// The part of a path after its last '/'; the whole path when it has none.
std::string FileNameOfPath(const std::string& path);

// Writes the project under FilePath and drops the "*" from the caption; with no FilePath
// writes nothing and says a name is needed.
SaveResult SaveProject(Workspace& workspace);
// Writes the project to `path`, which then becomes the project's file.
void SaveProjectAs(Workspace& workspace, const std::string& path);

// The open command for the path the open dialog returned: refuses, with its message, a name
// whose small-letter form does not contain ".lvl"; otherwise loads the file.
OpenResult OpenProject(Workspace& workspace, const std::string& path);

// What opening does with a file that lacks a value or holds a wrong one (a count, a row's
// section or a key of it, the angle, a support, a design setting, a bearing length, a fixed
// end's stiffness or settlement: ProjectFileContents::Missing).
enum class AbsentRows {
    // The window: the file opens with the defaults in their place, and the one warning names
    // each as missing ("отсутствует") or wrong ("неверное значение"); the design's verdict
    // waits for the user's own "Расчет" on the fields shown.
    Warn,
    // A batch, which must never calculate a value it invented: each value its calculation would
    // take (ProjectFileContents::Refused) is named in a FileError before anything changes.
    Refuse,
};

// Reads the file at FilePath into the editors (through their own clear operations) and the
// design settings, recalculates and sets the caption to the file's name without "*". The
// caller sets FilePath first. A file that cannot be read, or is no project file, throws
// FileError before anything changes; a cell that does not convert or holds a value out of its
// range throws ConversionError after the caption is set. A file that lacks part of a complete
// project, or holds parts the project does not use, opens with one warning through
// Workspace::Messages that lists what was missing and what is not used.
RecalcOutcome LoadProject(Workspace& workspace, AbsentRows absentRows = AbsentRows::Warn);

// The project named on the command line, opened once when the program starts, with no name
// check. Called outside any user action, so it has no error handler around it: a failure's text
// is shown through Workspace::Messages instead. A file that cannot be read leaves the new,
// unnamed project as it was.
void OpenProjectAtStart(Workspace& workspace, const std::string& path);

} // namespace balka
