// "Удалить" acts only on a row the user sees selected: a Ctrl+click that deselects the only row
// leaves nothing to delete in the geometry, loads and holes editors and in the catalogue; and the
// catalogue, whose file is rewritten at once and cannot be undone, asks before a deletion.
#include "ui/CatalogueWindow.h"
#include "ui/GeometryWindow.h"
#include "ui/HolesWindow.h"
#include "ui/LoadsWindow.h"
#include "ui/QtMessageSink.h"

#include "model/Numbers.h"
#include "project/ProjectCommands.h"
#include "refdata/CatalogueEditor.h"
#include "support/RecordingMessageSink.h"
#include "support/RecordingView.h"
#include "workspace/Workspace.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <filesystem>
#include <functional>

namespace balka {

class DeleteSelectedRowTest : public QObject {
    Q_OBJECT

  private:
    // Ctrl+click on the cell: a selected cell is deselected, as a person does it.
    static void CtrlClick(QTableWidget* grid, int row, int column) {
        const QRect cell = grid->visualRect(grid->model()->index(row, column));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ControlModifier, cell.center());
    }

    static void Click(QTableWidget* grid, int row, int column) {
        const QRect cell = grid->visualRect(grid->model()->index(row, column));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    }

    static void ClickButton(QWidget& window, const char* name) {
        QTest::mouseClick(window.findChild<QPushButton*>(name), Qt::LeftButton);
    }

    static void ClickButtonText(QWidget& window, const QString& text) {
        for (QPushButton* button : window.findChildren<QPushButton*>()) {
            if (button->text() == text) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        }
        QFAIL("no such button");
    }

    // Ctrl+click deselects the row: "Удалить" deletes nothing; a click selects it again and
    // "Удалить" deletes it.
    static void DeletesOnlyTheSelectedRow(QWidget& window, int column,
                                          const std::function<int32_t()>& count) {
        auto* grid = window.findChild<QTableWidget*>("Grid");
        Click(grid, 0, column);
        QCOMPARE(grid->selectedItems().size(), 1);
        const int32_t before = count();
        CtrlClick(grid, 0, column);
        QVERIFY(grid->selectedItems().isEmpty());
        ClickButton(window, "bDelete");
        QCOMPARE(count(), before);

        Click(grid, 0, column);
        ClickButton(window, "bDelete");
        QCOMPARE(count(), before - 1);
    }

    void AddSpan(Workspace& workspace, const char* length) {
        workspace.Geometry.SpanLengthText = length;
        workspace.Geometry.bAddClick();
    }

    RecordingView view;
    RecordingMessageSink messages;

  private slots:
    void init() { SetDecimalSeparator(','); }

    void geometryDeletesNoDeselectedSpan() {
        Workspace workspace(view, messages);
        GeometryWindow window(workspace);
        window.show();
        AddSpan(workspace, "4");
        // The span just added is the selected row.
        QCOMPARE(window.findChild<QTableWidget*>("Grid")->selectedItems().size(), 1);
        DeletesOnlyTheSelectedRow(window, 1, [&] { return workspace.Beam.SpanCount; });
    }

    void loadsDeletesNoDeselectedLoad() {
        Workspace workspace(view, messages);
        LoadsWindow window(workspace);
        window.show();
        AddSpan(workspace, "4");
        LoadsEditor& loads = workspace.Loads;
        loads.FText = "100";
        loads.YfText = "1,2";
        loads.KdText = "1";
        loads.bAddClick();
        DeletesOnlyTheSelectedRow(window, 3, [&] { return workspace.Beam.LoadCount; });
    }

    void holesDeletesNoDeselectedHole() {
        Workspace workspace(view, messages);
        HolesWindow window(workspace);
        window.show();
        AddSpan(workspace, "4");
        HolesEditor& holes = workspace.Holes;
        holes.SpanIndex = 0;
        holes.DText = "50";
        holes.XText = "1";
        holes.YText = "0";
        holes.bAddClick();
        QCOMPARE(workspace.Beam.HoleCount, 1);
        DeletesOnlyTheSelectedRow(window, 2, [&] { return workspace.Beam.HoleCount; });
    }

    // An opened project shows no row chosen: "Удалить" straight away deletes nothing and says
    // what to do; a row the user clicks goes, and the row that moves into its place is not
    // taken by the next click.
    void anOpenedProjectHasNoRowChosen() {
        Workspace workspace(view, messages);
        GeometryWindow geometry(workspace);
        LoadsWindow loads(workspace);
        HolesWindow holes(workspace);
        for (QWidget* window : std::initializer_list<QWidget*>{&geometry, &loads, &holes}) {
            window->show();
        }
        const std::filesystem::path example = std::filesystem::path(BALKA_TEST_DATA) / ".." / ".." /
                                              "examples" / "Балка-с-отверстиями.lvl";
        QCOMPARE(OpenProject(workspace, example.string()), OpenResult::Opened);
        QCOMPARE(workspace.Beam.LoadCount, 2);
        QCOMPARE(workspace.Beam.HoleCount, 2);

        struct Table {
            QWidget& Window;
            int Column;
            std::function<int32_t()> Count;
            const char* Refusal;
        };
        const Table tables[] = {
            {geometry, 1, [&] { return workspace.Beam.SpanCount; },
             "Выберите в таблице пролет, который нужно удалить."},
            {loads, 3, [&] { return workspace.Beam.LoadCount; },
             "Выберите в таблице нагрузку, которую нужно удалить."},
            {holes, 2, [&] { return workspace.Beam.HoleCount; },
             "Выберите в таблице отверстие, которое нужно удалить."},
        };
        for (const Table& table : tables) {
            auto* grid = table.Window.findChild<QTableWidget*>("Grid");
            QVERIFY2(grid->selectedItems().isEmpty(), table.Refusal);
            const int32_t before = table.Count();
            messages.Messages.clear();
            ClickButton(table.Window, "bDelete");
            QCOMPARE(table.Count(), before);
            QCOMPARE(messages.Messages, std::vector<std::string>{table.Refusal});
        }
        // The loads and the holes: the chosen row goes, the next one is not chosen for the user.
        for (const Table& table : {tables[1], tables[2]}) {
            auto* grid = table.Window.findChild<QTableWidget*>("Grid");
            Click(grid, 0, table.Column);
            ClickButton(table.Window, "bDelete");
            QCOMPARE(table.Count(), 1);
            QVERIFY2(grid->selectedItems().isEmpty(), table.Refusal);
            ClickButton(table.Window, "bDelete");
            QCOMPARE(table.Count(), 1);
        }
    }

    void catalogueAsksAndDeletesOnlyTheSelectedSize() {
        QTemporaryDir folder;
        const QString path = folder.filePath("sortament.txt");
        const QByteArray text = "3(40,51,63)\r\n4(200,240,300,360)\r\n1122\r\n1112\r\n1111\r\n";
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(text);
        }
        const auto fileBytes = [&path] {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        QtMessageSink sink(nullptr);
        CatalogueEditor editor(path.toStdString(), sink);
        editor.LoadCatalogue();
        CatalogueWindow window(editor);
        window.show();
        QTableWidget* grid = window.Grid();

        // Nothing selected: the current cell left by a Ctrl+click names no width.
        Click(grid, 1, 0);
        CtrlClick(grid, 1, 0);
        QVERIFY(grid->selectedItems().isEmpty());
        ClickButtonText(window, QStringLiteral("Удалить строку"));
        ClickButtonText(window, QStringLiteral("Удалить столбец"));
        QCOMPARE(fileBytes(), text);

        // The question names the width; "Нет" keeps the file as it was.
        QString asked;
        const auto answer = [&asked](QMessageBox::StandardButton button) {
            QTimer::singleShot(0, [&asked, button] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (box == nullptr) {
                    return;
                }
                asked = box->text();
                box->button(button)->click();
            });
        };
        Click(grid, 1, 0);
        answer(QMessageBox::No);
        ClickButtonText(window, QStringLiteral("Удалить строку"));
        QVERIFY(asked.contains(QStringLiteral("51")));
        QCOMPARE(fileBytes(), text);

        asked.clear();
        Click(grid, 1, 0);
        answer(QMessageBox::Yes);
        ClickButtonText(window, QStringLiteral("Удалить строку"));
        QVERIFY(!asked.isEmpty());
        QCOMPARE(fileBytes(), QByteArray("2(40,63)\r\n4(200,240,300,360)\r\n1122\r\n1111\r\n"));
    }
};

} // namespace balka

QTEST_MAIN(balka::DeleteSelectedRowTest)
#include "DeleteSelectedRowTest.moc"
