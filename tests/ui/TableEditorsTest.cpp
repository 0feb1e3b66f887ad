// The table editors' windows driven as a person does, for what they share: a window opened again
// has no row chosen, so "Удалить" deletes nothing the person did not choose now; a new project
// empties the boxes; a hinge that would make the beam a mechanism is refused where it is typed;
// a minimized editor chosen again comes back.
#include "ui/HingesWindow.h"
#include "ui/HolesWindow.h"
#include "ui/LoadsWindow.h"
#include "ui/ShowWindow.h"

#include "model/Numbers.h"
#include "support/RecordingMessageSink.h"
#include "support/RecordingView.h"
#include "workspace/Workspace.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include <memory>

namespace balka {

class TableEditorsTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<RecordingView> view;
    std::unique_ptr<RecordingMessageSink> messages;
    std::unique_ptr<Workspace> workspace;

    void AddSpan(const char* length) {
        NumericBox box{length, 0};
        workspace->Geometry.leSpanLengthKeyPress(box, KeyEnter);
    }

    static void ClickCell(QTableWidget* grid, int row, int column) {
        const QRect cell = grid->visualRect(grid->model()->index(row, column));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    }

    static void Type(QWidget* window, const char* box, const char* text) {
        auto* edit = window->findChild<QLineEdit*>(box);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    // A row chosen, the window closed with "ОК" and chosen again: "Удалить" finds no row chosen.
    void ReopenAndDelete(QWidget& window, int rowCount, const std::string& refusal) {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* grid = window.findChild<QTableWidget*>("Grid");
        ClickCell(grid, 0, 1);
        QVERIFY(!grid->selectedItems().isEmpty());
        QTest::mouseClick(window.findChild<QPushButton*>("bOK"), Qt::LeftButton);
        QVERIFY(!window.isVisible());
        ShowWindow(window);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(grid->selectedItems().isEmpty());
        messages->Messages.clear();
        QTest::mouseClick(window.findChild<QPushButton*>("bDelete"), Qt::LeftButton);
        QCOMPARE(messages->Messages, std::vector<std::string>{refusal});
        QCOMPARE(grid->rowCount(), rowCount);
    }

  private slots:
    void init() {
        SetDecimalSeparator(',');
        view = std::make_unique<RecordingView>();
        messages = std::make_unique<RecordingMessageSink>();
        workspace = std::make_unique<Workspace>(*view, *messages);
        AddSpan("6");
    }
    void cleanup() { workspace.reset(); }

    void theLoadsWindowOpensAgainWithNoRowChosen() {
        LoadsWindow window(*workspace);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Two factors, so that the second load is a row of its own, not added to the first.
        for (const char* yf : {"1,1", "1,2"}) {
            Type(&window, "leF", "100");
            Type(&window, "leYf", yf);
            Type(&window, "leKd", "1");
            QTest::mouseClick(window.findChild<QPushButton*>("bAdd"), Qt::LeftButton);
        }
        QCOMPARE(workspace->Beam.LoadCount, 2);
        ReopenAndDelete(window, 2, "Выберите в таблице нагрузку, которую нужно удалить.");
        QCOMPARE(workspace->Beam.LoadCount, 2);
    }

    void theHolesWindowOpensAgainWithNoRowChosen() {
        HolesWindow window(*workspace);
        for (const char* x : {"1", "3"}) {
            Type(&window, "leD", "50");
            Type(&window, "leX", x);
            Type(&window, "leY", "0,1");
            QTest::mouseClick(window.findChild<QPushButton*>("bAdd"), Qt::LeftButton);
        }
        QCOMPARE(workspace->Beam.HoleCount, 2);
        ReopenAndDelete(window, 2, "Выберите в таблице отверстие, которое нужно удалить.");
        QCOMPARE(workspace->Beam.HoleCount, 2);
    }

    void aNewProjectEmptiesTheHingePositionBox() {
        HingesWindow window(*workspace);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Type(&window, "leX", "1,5");
        workspace->NewProject();
        QCOMPARE(window.findChild<QLineEdit*>("leX")->text(), QString());
        QCOMPARE(workspace->Hinges.XText, std::string());
    }

    // One hinge inside a simply supported span lets it fold: refused, the row not added, the
    // message naming the hinge and the span and saying what to do, the box keeping the focus.
    void aHingeThatMakesAMechanismIsRefusedWhereItIsTyped() {
        HingesWindow window(*workspace);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        Type(&window, "leX", "3");
        QTest::keyClick(window.findChild<QLineEdit*>("leX"), Qt::Key_Return);
        QCOMPARE(messages->Messages,
                 std::vector<std::string>{
                     "Шарнир 1 (новый) делает пролет 1 изменяемым: балка не может нести "
                     "нагрузку. Удалите или передвиньте этот шарнир либо замените крайнюю опору "
                     "заделкой."});
        QCOMPARE(workspace->Hinges.Count, 0);
        QCOMPARE(window.findChild<QTableWidget*>("Grid")->item(0, 1)->text(), QString());
        // With a fixed left end the same hinge is sound and is added.
        workspace->Geometry.cbLeftSupportChange(1);
        messages->Messages.clear();
        Type(&window, "leX", "3");
        QTest::keyClick(window.findChild<QLineEdit*>("leX"), Qt::Key_Return);
        QVERIFY(messages->Messages.empty());
        QCOMPARE(workspace->Hinges.Count, 1);
    }

    void aMinimizedEditorChosenAgainComesBack() {
        HingesWindow window(*workspace);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.showMinimized();
        QVERIFY(window.isMinimized());
        ShowWindow(window);
        QVERIFY(!window.isMinimized());
        QVERIFY(window.isVisible());
    }
};

} // namespace balka

QTEST_MAIN(balka::TableEditorsTest)
#include "TableEditorsTest.moc"
