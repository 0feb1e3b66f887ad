// The project's file dialogs remember the folder last used and the last projects; both are
// kept between runs in the program's settings.
#include "ui/ProjectFileDialogs.h"

#include "project/ProjectCommands.h"
#include "project/RecentProjects.h"
#include "ui/GuardedAction.h"
#include "ui/MainWindow.h"
#include "workspace/Workspace.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>

namespace balka {

namespace {

// The two filter entries are separated by ";;", so the dialogs show .lvl files first and offer
// every file as the second choice.
const QString kFilter = QStringLiteral("LVL файлы (*.lvl);;Все файлы (*)");
// The keys under which QSettings keeps the last folder as a string and the last projects as a
// string list; only Remember writes them.
const QString kFolderKey = QStringLiteral("lastFolder");
const QString kRecentKey = QStringLiteral("recentProjects");

// The empty path is rejected first because QDir("") refers to the current directory, which always
// exists.
bool IsFolder(const QString& folder) {
    return !folder.isEmpty() && QDir(folder).exists();
}

// The list is read from the settings on every call; a missing key gives an empty list, so a first
// run has no recent projects.
std::vector<std::string> RecentProjects() {
    std::vector<std::string> recent;
    for (const QString& path : QSettings().value(kRecentKey).toStringList()) {
        recent.push_back(path.toStdString());
    }
    return recent;
}

// A project opened or saved under `path`: its folder is the next dialogs' start, and it heads
// the list of last projects.
void Remember(const std::string& path) {
    // Whatever order and length AddRecentProject returns is stored unchanged.
    QStringList recent;
    for (const std::string& item : AddRecentProject(RecentProjects(), path)) {
        recent << QString::fromStdString(item);
    }
    QSettings settings;
    settings.setValue(kRecentKey, recent);
    // The folder always follows the latest path, even when the list already held it.
    settings.setValue(kFolderKey, QString::fromStdString(FolderOfPath(path)));
}

// The save dialog proposes the project's name, or for a new one the name the question about
// unsaved changes gave it; empty when cancelled.
std::string AskSavePath(MainWindow& window, const Workspace& workspace) {
    // StartFolder is asked when the dialog opens, so a project saved a moment ago decides where
    // the dialog starts.
    QFileDialog dialog(&window, QStringLiteral("Сохранить как"), StartFolder(workspace), kFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A typed name without a suffix gets ".lvl", so "beam" is saved as "beam.lvl".
    dialog.setDefaultSuffix(QStringLiteral("lvl"));
    dialog.selectFile(QString::fromStdString(ProposedProjectFileName(workspace)));
    // A rejected dialog, or one accepted with no file, gives the empty string, which every caller
    // treats as cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst().toStdString();
}

void AskAndSaveAs(MainWindow& window, Workspace& workspace) {
    const std::string path = AskSavePath(window, workspace);
    if (!path.empty()) {
        // If SaveProjectAs throws, Remember is skipped and the path is not recorded.
        SaveProjectAs(workspace, path);
        Remember(path);
    }
}

// The buttons are added with roles rather than as standard buttons so that they carry their own
// captions; any click other than save or discard, including closing the box, counts as Cancel.
UnsavedAnswer AskUnsaved(MainWindow& window, const std::string& question) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Драволит-Балка"),
                    QString::fromStdString(question), QMessageBox::NoButton, &window);
    QPushButton* save = box.addButton(QStringLiteral("Сохранить"), QMessageBox::AcceptRole);
    QPushButton* discard =
        box.addButton(QStringLiteral("Не сохранять"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save) {
        return UnsavedAnswer::Save;
    }
    return box.clickedButton() == discard ? UnsavedAnswer::DontSave : UnsavedAnswer::Cancel;
}

// The caller has asked about unsaved changes already.
void Open(Workspace& workspace, const QString& path) {
    // getOpenFileName returns the empty string when cancelled, and then nothing happens.
    if (path.isEmpty()) {
        return;
    }
    RunGuarded(workspace.Messages, [&] {
        // Only a successful open is remembered; any other OpenResult leaves the settings
        // untouched.
        if (OpenProject(workspace, path.toStdString()) == OpenResult::Opened) {
            Remember(path.toStdString());
        }
    });
}

void ShowRecentProjects(MainWindow& window, Workspace& workspace) {
    QMenu* menu = window.RecentMenu();
    // The menu is rebuilt from the settings each time, so the old actions are removed first.
    menu->clear();
    for (const std::string& path : RecentProjects()) {
        const QString shown = QString::fromStdString(path);
        // The path is copied into the lambda because the loop's string is gone when the action
        // fires; the connection's context is the window, so the connection ends with it.
        QObject::connect(menu->addAction(shown), &QAction::triggered, &window,
                         [&window, &workspace, shown] {
                             // Choosing a recent project first asks about unsaved changes, as the
                             // Open command does.
                             if (window.MayDropProject()) {
                                 Open(workspace, shown);
                             }
                         });
    }
    // An empty list leaves the submenu disabled.
    menu->setEnabled(!menu->isEmpty());
}

} // namespace

QString StartFolder(const Workspace& workspace) {
    const std::string& project = workspace.Beam.FilePath;
    const QString candidates[] = {
        project.empty() ? QString() : QString::fromStdString(FolderOfPath(project)),
        QSettings().value(kFolderKey).toString(),
        QString::fromStdString(ExamplesFolder(workspace.Folders).string()),
    };
    // A candidate counts only if it is non-empty and exists on disk. For example, with no project
    // open and a stored folder that has since been deleted, the examples folder is used if it
    // exists, else the home folder.
    for (const QString& folder : candidates) {
        if (IsFolder(folder)) {
            return folder;
        }
    }
    return QDir::homePath();
}

void ConnectProjectFileCommands(MainWindow& window, Workspace& workspace) {
    window.MayDropProject = [&window, &workspace] {
        bool may = false;
        // A name chosen for the save joins the last projects only once the save has succeeded.
        std::string chosen;
        // may stays false if anything in the guarded block throws, so a failed question or save
        // keeps the current project.
        RunGuarded(workspace.Messages, [&] {
            may = MayDropProject(
                workspace,
                UnsavedQuestion{
                    [&window](const std::string& question) { return AskUnsaved(window, question); },
                    [&window, &workspace, &chosen] {
                        // The path goes back to MayDropProject and is also kept in chosen, because
                        // Remember must wait until MayDropProject reports success.
                        chosen = AskSavePath(window, workspace);
                        return chosen;
                    }});
            // An empty chosen means no save dialog was shown or it was cancelled.
            if (may && !chosen.empty()) {
                Remember(chosen);
            }
        });
        return may;
    };
    QObject::connect(window.CommandAction(Command::Open), &QAction::triggered, &window,
                     [&window, &workspace] {
                         if (!window.MayDropProject()) {
                             return;
                         }
                         const QString path = QFileDialog::getOpenFileName(
                             &window, QStringLiteral("Загрузить"), StartFolder(workspace),
                             kFilter);
                         Open(workspace, path);
                     });
    QObject::connect(window.CommandAction(Command::Save), &QAction::triggered, &window,
                     [&window, &workspace] {
                         RunGuarded(workspace.Messages, [&] {
                             // NameNeeded sends the user to the save-as dialog; any other result
                             // remembers the current FilePath, moving it to the head of the list
                             // even on a plain save.
                             if (SaveProject(workspace) == SaveResult::NameNeeded) {
                                 AskAndSaveAs(window, workspace);
                             } else {
                                 Remember(workspace.Beam.FilePath);
                             }
                         });
                     });
    QObject::connect(window.CommandAction(Command::SaveAs), &QAction::triggered, &window,
                     [&window, &workspace] {
                         RunGuarded(workspace.Messages, [&] { AskAndSaveAs(window, workspace); });
                     });
    // A disabled submenu never opens: the list is brought up to date whenever the menu that
    // holds it opens, so the first project saved in a fresh user folder is offered at once.
    QMenu* recent = window.RecentMenu();
    // qobject_cast yields null when the submenu's parent is not a QMenu, so that parent is
    // skipped.
    for (QMenu* menu : {recent, qobject_cast<QMenu*>(recent->parent())}) {
        if (menu != nullptr) {
            QObject::connect(menu, &QMenu::aboutToShow, &window,
                             [&window, &workspace] { ShowRecentProjects(window, workspace); });
        }
    }
    // The list is filled once at start so that the submenu's enabled state is right before any
    // menu opens.
    ShowRecentProjects(window, workspace);
}

} // namespace balka
