// "Добавить" that merges the new load into an equal row says so: the merged row is selected and a
// line under the table gives the row and its value before and after. Enter in a box of the panel
// adds the load as "Добавить" does.
#include "ui/LoadsWindow.h"

#include "support/WindowBench.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

namespace balka {

// Uses WindowBench for the window, workspace, message sink and AddSpan. init opens a fresh window
// with one span and types Yf and Kd once; every add in a case reuses those values.
class LoadsMergeNoteTest : public QObject, public WindowBench<LoadsWindow> {
    Q_OBJECT

  private:
    // selectAll makes the typed value replace the box's text instead of extending it: after "120",
    // typing "30" gives "30", not "12030".
    void TypeAndAdd(const char* f) {
        auto* box = window->findChild<QLineEdit*>("leF");
        box->selectAll();
        QTest::keyClicks(box, f);
        QTest::mouseClick(window->findChild<QPushButton*>("bAdd"), Qt::LeftButton);
    }

    // The visible label that carries `text`, or none.
    QLabel* VisibleLabel(const QString& text) const {
        for (QLabel* label : window->findChildren<QLabel*>()) {
            if (label->isVisible() && label->text() == text) {
                return label;
            }
        }
        return nullptr;
    }

  private slots:
    void init() {
        Open();
        window->show();
        AddSpan("4");
        QTest::keyClicks(window->findChild<QLineEdit*>("leYf"), "1,2");
        QTest::keyClicks(window->findChild<QLineEdit*>("leKd"), "1");
    }

    void cleanup() { Close(); }

    // Worked example: 120 goes in as row 1 and 30, of the whole-span kind, as row 2. Switching
    // back to the first row's kind and adding 50 merges into row 1 (120 + 50 = 170), so the count
    // stays at 2.
    void MergeIsToldAndTheRowSelected() {
        TypeAndAdd("120");
        workspace->Loads.ChooseKind(LoadWholeSpan);
        TypeAndAdd("30");
        workspace->Loads.ChooseKind(LoadWholeBeam);
        auto* grid = window->findChild<QTableWidget*>("Grid");
        // The current cell is put on row 2 first, so the single selected item found later shows
        // that the add moved the selection to the merged row.
        grid->setCurrentCell(1, 3);

        TypeAndAdd("50");

        QCOMPARE(workspace->Beam.LoadCount, 2);
        QVERIFY(VisibleLabel(QStringLiteral("Нагрузка добавлена к строке 1: 120 → 170 кг/мп")) !=
                nullptr);
        const QList<QTableWidgetItem*> selected = grid->selectedItems();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.front()->row(), 0);
    }

    void EnterInABoxAddsTheLoad() {
        auto* f = window->findChild<QLineEdit*>("leF");
        QTest::keyClicks(f, "120");
        QTest::keyClick(f, Qt::Key_Return);
        QCOMPARE(workspace->Beam.LoadCount, 1);
        // Keypad Enter in the Kd box repeats the add with the same values, which merges into row
        // 1: 120 + 120 = 240, and the count stays at 1. Model row 1 is the grid's first row.
        QTest::keyClick(window->findChild<QLineEdit*>("leKd"), Qt::Key_Enter);
        QCOMPARE(workspace->Beam.LoadCount, 1);
        QCOMPARE(QString::fromStdString(workspace->Loads.Grid.Cell(LoadsEditor::FColumn, 1)),
                 QStringLiteral("240"));
        QVERIFY(messages->Messages.empty());
    }

    void ANewRowSaysNothingOfAMerge() {
        TypeAndAdd("120");
        TypeAndAdd("50");
        QVERIFY(VisibleLabel(QStringLiteral("Нагрузка добавлена к строке 1: 120 → 170 кг/мп")) !=
                nullptr);
        workspace->Loads.ChooseKind(LoadWholeSpan);
        TypeAndAdd("10");
        QCOMPARE(workspace->Beam.LoadCount, 2);
        // This checks every label, visible or not: once an add creates a new row, no label may
        // still carry the merge note's prefix.
        for (QLabel* label : window->findChildren<QLabel*>()) {
            QVERIFY(!label->text().startsWith(QStringLiteral("Нагрузка добавлена")));
        }
    }
};

} // namespace balka

QTEST_MAIN(balka::LoadsMergeNoteTest)
#include "LoadsMergeNoteTest.moc"
