// The habits of a Linux desktop program in the main window and the editors: the keys of the
// commands, "Правка" naming the step it takes back, the list of last projects, Esc in an editor,
// and a message box that belongs to the window the user works in.
#include "model/Numbers.h"
#include "support/RecordingMessageSink.h"
#include "ui/GeometryWindow.h"
#include "ui/MainWindow.h"
#include "ui/ProjectFileDialogs.h"
#include "ui/QtMessageSink.h"
#include "project/TempFolder.h"
#include "workspace/Workspace.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>

using namespace balka;

class EditCommandsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        // The span lengths typed below are written with a comma, so the separator is set once,
        // before any test reads them.
        SetDecimalSeparator(',');
        // The settings of the last projects go to a test folder, never the user's.
        QStandardPaths::setTestModeEnabled(true);
        // A default QSettings takes its place from the organization and application names, so with
        // test mode on, the recent-projects list written and removed below is kept apart from the
        // user's own.
        QCoreApplication::setOrganizationName(QStringLiteral("dravolit-balka-test"));
    }

    void commandsAnswerTheKeysOfADesktopProgram() {
        MainWindow window;
        // Each command is paired with its shortcuts in the order its action reports them. Redo has
        // two, so the order is checked as well as the set.
        const std::vector<std::pair<Command, QStringList>> keys = {
            {Command::NewProject, {"Ctrl+N"}},
            {Command::Open, {"Ctrl+O"}},
            {Command::Save, {"Ctrl+S"}},
            {Command::SaveAs, {"Ctrl+Shift+S"}},
            {Command::Print, {"Ctrl+P"}},
            {Command::Exit, {"Ctrl+Q"}},
            {Command::Help, {"F1"}},
            {Command::Undo, {"Ctrl+Z"}},
            {Command::Redo, {"Ctrl+Shift+Z", "Ctrl+Y"}}};
        for (const auto& [command, sequences] : keys) {
            QStringList shown;
            // toString gives the portable text form, such as "Ctrl+Shift+Z", which is what the
            // list above is written in.
            for (const QKeySequence& key : window.CommandAction(command)->shortcuts()) {
                shown << key.toString();
            }
            QCOMPARE(shown, sequences);
        }
    }

    void editMenuNamesTheStepAndTakesItBack() {
        MainWindow window;
        RecordingMessageSink messages;
        Workspace workspace(window, messages);
        window.AttachWorkspace(workspace);
        QAction* undo = window.CommandAction(Command::Undo);
        QAction* redo = window.CommandAction(Command::Redo);
        // On a fresh workspace there is no step yet, so Undo is off and carries only its bare
        // name.
        QVERIFY(!undo->isEnabled());
        QCOMPARE(undo->text(), QStringLiteral("Отменить"));

        // Trace: two adds make SpanCount 2, the delete makes it 1, Ctrl+Z brings it back to 2, and
        // Redo takes it to 1 again.
        workspace.Geometry.SpanLengthText = "4,2";
        workspace.Geometry.bAddClick();
        workspace.Geometry.SpanLengthText = "3,6";
        workspace.Geometry.bAddClick();
        workspace.Geometry.SelectedRow = 1;
        workspace.Geometry.bDeleteClick();
        QVERIFY(undo->isEnabled());
        QCOMPARE(undo->text(), QStringLiteral("Отменить удаление пролета"));

        // A key click reaches the window's shortcuts only once the window is shown and active, so
        // the test waits for that before pressing Ctrl+Z.
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(workspace.Beam.SpanCount, 2);
        QCOMPARE(redo->text(), QStringLiteral("Повторить удаление пролета"));
        // Redo is triggered on its action directly rather than by one of its two keys.
        redo->trigger();
        QCOMPARE(workspace.Beam.SpanCount, 1);
    }

    void fileMenuListsTheLastProjects() {
        // The list is written before the window and its file commands are built, so the submenu
        // has both paths to show.
        QSettings().setValue(QStringLiteral("recentProjects"),
                             QStringList{"/home/user/Перекрытие.lvl", "/home/user/Стропило.lvl"});
        MainWindow window;
        RecordingMessageSink messages;
        Workspace workspace(window, messages);
        window.AttachWorkspace(workspace);
        ConnectProjectFileCommands(window, workspace);
        QMenu* recent = window.RecentMenu();
        QCOMPARE(recent->title(), QStringLiteral("Последние проекты"));
        QStringList shown;
        for (QAction* action : recent->actions()) {
            shown << action->text();
        }
        QCOMPARE(shown, (QStringList{"/home/user/Перекрытие.lvl", "/home/user/Стропило.lvl"}));
        // The entry is removed so that later tests start with no last projects.
        QSettings().remove(QStringLiteral("recentProjects"));
    }

    // A fresh user folder: no last projects, the submenu disabled. After the first save the
    // menu that holds it, opened, offers the project.
    void theFirstSaveInAFreshUserFolderIsOfferedAtOnce() {
        // With no list stored, the submenu starts disabled, which the check below relies on.
        QSettings().remove(QStringLiteral("recentProjects"));
        TempFolder folder;
        MainWindow window;
        RecordingMessageSink messages;
        Workspace workspace(window, messages);
        window.AttachWorkspace(workspace);
        ConnectProjectFileCommands(window, workspace);
        QMenu* recent = window.RecentMenu();
        QVERIFY(!recent->isEnabled());
        workspace.Geometry.SpanLengthText = "4";
        workspace.Geometry.bAddClick();
        const std::string path = (folder.Path() / "Балка.lvl").string();
        workspace.Beam.FilePath = path;
        window.CommandAction(Command::Save)->trigger();
        QVERIFY(messages.Messages.empty());
        // The recent submenu's parent is the menu that holds it. Emitting that menu's aboutToShow
        // does what opening it does, and the test expects the list to be refreshed at that moment.
        auto* holder = qobject_cast<QMenu*>(recent->parent());
        QVERIFY(holder != nullptr);
        emit holder->aboutToShow();
        QVERIFY(recent->isEnabled());
        QCOMPARE(recent->actions().size(), qsizetype{1});
        QCOMPARE(recent->actions().front()->text(), QString::fromStdString(path));
        QSettings().remove(QStringLiteral("recentProjects"));
    }

    void escapeClosesAnEditor() {
        MainWindow window;
        RecordingMessageSink messages;
        Workspace workspace(window, messages);
        // The editor is given the main window as its parent, as it would have in the program.
        GeometryWindow geometry(workspace, &window);
        geometry.show();
        QVERIFY(QTest::qWaitForWindowExposed(&geometry));
        QTest::keyClick(&geometry, Qt::Key_Escape);
        QVERIFY(!geometry.isVisible());
    }

    // The box of a refusal in the geometry editor is the editor's own, carries the warning
    // icon, and after OK the editor is in front with the focus in the box the message names.
    void messageBoxBelongsToTheEditorThatCausedIt() {
        MainWindow window;
        QtMessageSink messages(&window);
        Workspace workspace(window, messages);
        window.AttachWorkspace(workspace);
        GeometryWindow geometry(workspace, &window);
        window.show();
        geometry.show();
        geometry.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&geometry));

        QWidget* owner = nullptr;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        // A zero-delay timer fires only when the event loop runs, which happens inside the modal
        // box that bAddClick opens. The lambda then reads the box's parent and icon and accepts
        // it, so that bAddClick can return.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            owner = box->parentWidget();
            icon = box->icon();
            box->accept();
        });
        // A span length of 0 is refused, and the refusal opens the warning box.
        workspace.Geometry.SpanLengthText = "0";
        workspace.Geometry.bAddClick();
        QCOMPARE(owner, static_cast<QWidget*>(&geometry));
        QCOMPARE(icon, QMessageBox::Warning);
        // After OK the editor must be active again before the focus check means anything.
        QVERIFY(QTest::qWaitForWindowActive(&geometry));
        QCOMPARE(QApplication::focusWidget(),
                 geometry.findChild<QLineEdit*>(QStringLiteral("leSpanLength")));
    }
};

// QTEST_MAIN makes the QApplication and runs every private slot. The moc include is needed because
// Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(EditCommandsTest)
#include "EditCommandsTest.moc"
