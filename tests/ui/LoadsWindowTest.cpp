// The wiring of the loads window: kind and permanence choices set the panel, typed keys reach
// the model's filter, "Добавить" adds a row, "Добавить снег" asks for the snow dialog, and the
// "Пр." cell is edited with the list of spans; every column is in sight.
#include "ui/LoadsWindow.h"

#include "support/WindowBench.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

namespace balka {

// Each case opens a fresh loads window with two equal spans, so the span list and span combo hold
// two entries. cleanup closes the window after every case.
class LoadsWindowTest : public QObject, public WindowBench<LoadsWindow> {
    Q_OBJECT

  private slots:
    void init() {
        Open();
        window->show();
        AddSpan("4");
        AddSpan("4");
    }

    void cleanup() { Close(); }

    void KindAndPermanenceSetThePanel() {
        QCOMPARE(window->windowTitle(), QStringLiteral("Нагрузки"));
        QCOMPARE(window->findChild<QLabel*>("imPicture")->pixmap().size(), QSize(193, 65));
        // On opening, the span choice and the X box are disabled, and the point-load choice
        // enables both.
        QVERIFY(!window->findChild<QComboBox*>("cbSpan")->isEnabled());
        QVERIFY(!window->findChild<QLineEdit*>("leX")->isEnabled());

        QTest::mouseClick(window->findChild<QRadioButton*>("rbPointLoad"), Qt::LeftButton);
        QCOMPARE(workspace->Loads.Kind, LoadPoint);
        QVERIFY(window->findChild<QComboBox*>("cbSpan")->isEnabled());
        QVERIFY(window->findChild<QLineEdit*>("leX")->isEnabled());
        QVERIFY(!window->findChild<QLineEdit*>("leS")->isEnabled());
        QCOMPARE(window->findChild<QLabel*>("leFCaption")->text(),
                 QStringLiteral(" Нагрузка, F, кг"));
        QCOMPARE(window->findChild<QComboBox*>("cbSpan")->itemText(1), QStringLiteral("Пролет 2"));

        // Choosing the permanent radio button disables Kd and sets it to "1".
        QTest::mouseClick(window->findChild<QRadioButton*>("rbPost"), Qt::LeftButton);
        auto* kd = window->findChild<QLineEdit*>("leKd");
        QVERIFY(!kd->isEnabled());
        QCOMPARE(kd->text(), QStringLiteral("1"));
    }

    void TypedLoadIsAddedAsARow() {
        QTest::keyClicks(window->findChild<QLineEdit*>("leF"), "100");
        QTest::keyClicks(window->findChild<QLineEdit*>("leYf"), "1.2");
        QTest::keyClicks(window->findChild<QLineEdit*>("leKd"), "0.7");
        // The dot typed in "1.2" is shown as the comma separator.
        QCOMPARE(window->findChild<QLineEdit*>("leYf")->text(), QStringLiteral("1,2"));
        QTest::mouseClick(window->findChild<QPushButton*>("bAdd"), Qt::LeftButton);

        QVERIFY(messages->Messages.empty());
        QCOMPARE(workspace->Beam.LoadCount, 1);
        auto* grid = window->findChild<QTableWidget*>("Grid");
        QCOMPARE(grid->columnCount(), 10);
        // Column 3 holds F. Column 5 holds Kd and column 8 the permanence, as the permanence case
        // below shows through KdColumn and the model cells. "врем." appears because the permanent
        // button was not chosen.
        QCOMPARE(grid->item(0, 3)->text(), QStringLiteral("100"));
        QCOMPARE(grid->item(0, 5)->text(), QStringLiteral("0,7"));
        QCOMPARE(grid->item(0, 8)->text(), QStringLiteral("врем."));
    }

    // The window opens with the focus in the load's box: what the person types at once is the
    // load, not lost on the kind's radio buttons.
    void OpensWithTheFocusInTheLoadBox() {
        // The window must be active before it can hold the focus. The typed text then lands in
        // FText, not on a radio button.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QTRY_VERIFY(window->findChild<QLineEdit*>("leF")->hasFocus());
        QTest::keyClicks(QApplication::focusWidget(), "200");
        QCOMPARE(workspace->Loads.FText, std::string("200"));
    }

    void SnowButtonAsksForTheDialog() {
        // The snow button only emits SnowDialogRequested; the spy counts exactly one emission and
        // no dialog is opened here.
        QSignalSpy spy(window.get(), &LoadsWindow::SnowDialogRequested);
        QTest::mouseClick(window->findChild<QPushButton*>("bAddSnow"), Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
    }

    void SpanCellIsEditedWithTheListOfSpans() {
        workspace->Loads.ChooseKind(LoadWholeSpan);
        workspace->Loads.FText = "10";
        workspace->Loads.YfText = "1";
        workspace->Loads.KdText = "1";
        workspace->Loads.bAddClick();
        auto* grid = window->findChild<QTableWidget*>("Grid");
        // Editing column 1 opens a combo box with one entry per span. Choosing index 1 and
        // pressing Return stores the 1-based span number "2" in model cell (1, 1).
        grid->editItem(grid->item(0, 1));
        auto* list = grid->viewport()->findChild<QComboBox*>();
        QVERIFY(list != nullptr);
        QCOMPARE(list->count(), 2);
        list->setCurrentIndex(1);
        QTest::keyClick(list, Qt::Key_Return);

        QTRY_COMPARE(QString::fromStdString(workspace->Loads.Grid.Cell(1, 1)), QStringLiteral("2"));
    }

    // The "Вид" cell offers "врем." and "пост."; "пост." sets Kd to 1.
    void PermanenceCellIsEditedWithItsList() {
        workspace->Loads.ChooseKind(LoadWholeSpan);
        workspace->Loads.FText = "10";
        workspace->Loads.YfText = "1";
        // Kd starts as "0,4" so the later check can show that choosing "пост." replaces it with
        // "1" both in the model's column 5 and in the shown KdColumn.
        workspace->Loads.KdText = "0,4";
        workspace->Loads.bAddClick();
        auto* grid = window->findChild<QTableWidget*>("Grid");
        QCOMPARE(grid->item(0, LoadsEditor::PermanenceColumn)->text(), QStringLiteral("врем."));
        grid->editItem(grid->item(0, LoadsEditor::PermanenceColumn));
        auto* list = grid->viewport()->findChild<QComboBox*>();
        QVERIFY(list != nullptr);
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->itemText(1), QStringLiteral("пост."));
        list->setCurrentIndex(1);
        QTest::keyClick(list, Qt::Key_Return);

        QTRY_COMPARE(QString::fromStdString(workspace->Loads.Grid.Cell(8, 1)),
                     QStringLiteral("пост."));
        QCOMPARE(QString::fromStdString(workspace->Loads.Grid.Cell(5, 1)), QStringLiteral("1"));
        QCOMPARE(grid->item(0, LoadsEditor::KdColumn)->text(), QStringLiteral("1"));
    }

    // All ten columns are in sight at the window's opening size, without scrolling sideways.
    void EveryColumnIsInSight() {
        auto* grid = window->findChild<QTableWidget*>("Grid");
        QCOMPARE(grid->columnCount(), 10);
        QHeaderView* header = grid->horizontalHeader();
        // logicalIndex of the last visual position finds the rightmost column even when sections
        // are moved, as F2 is; that column's right edge must lie within the viewport.
        const int last = header->logicalIndex(grid->columnCount() - 1);
        const int lastRight = grid->columnViewportPosition(last) + grid->columnWidth(last);
        QVERIFY(lastRight <= grid->viewport()->width());
    }

    // The fifth kind opens the end value's box, the others close it; the typed trapezoid gets
    // its end value in "F2", shown beside "F" and edited in place like it.
    void TrapezoidTakesItsEndValue() {
        auto* f2 = window->findChild<QLineEdit*>("leF2");
        QVERIFY(!f2->isEnabled());
        QCOMPARE(window->findChild<QLabel*>("leF2Caption")->text(),
                 QStringLiteral(" Нагрузка в конце, F2, кг/мп"));
        QTest::mouseClick(window->findChild<QRadioButton*>("rbTrapezoidLoad"), Qt::LeftButton);
        QCOMPARE(workspace->Loads.Kind, LoadTrapezoid);
        // The trapezoid kind enables both F2 and the S box and renames F as the start value.
        QVERIFY(f2->isEnabled());
        QVERIFY(window->findChild<QLineEdit*>("leS")->isEnabled());
        QCOMPARE(window->findChild<QLabel*>("leFCaption")->text(),
                 QStringLiteral(" Нагрузка в начале, F, кг/мп"));

        QTest::keyClicks(window->findChild<QLineEdit*>("leF"), "0");
        QTest::keyClicks(f2, "250.5");
        QCOMPARE(f2->text(), QStringLiteral("250,5"));
        QTest::keyClicks(window->findChild<QLineEdit*>("leYf"), "1.2");
        QTest::keyClicks(window->findChild<QLineEdit*>("leKd"), "1");
        QTest::keyClicks(window->findChild<QLineEdit*>("leX"), "0.5");
        QTest::keyClicks(window->findChild<QLineEdit*>("leS"), "3");
        QTest::mouseClick(window->findChild<QPushButton*>("bAdd"), Qt::LeftButton);
        QVERIFY(messages->Messages.empty());
        QCOMPARE(workspace->Beam.LoadCount, 1);

        auto* grid = window->findChild<QTableWidget*>("Grid");
        QCOMPARE(grid->horizontalHeaderItem(LoadsEditor::F2Column)->text(), QStringLiteral("F2"));
        // F2's header section sits visually right after F, whatever F2's logical column number is.
        QCOMPARE(grid->horizontalHeader()->visualIndex(LoadsEditor::F2Column),
                 LoadsEditor::FColumn + 1);
        QCOMPARE(grid->item(0, LoadsEditor::F2Column)->text(), QStringLiteral("250,5"));

        grid->editItem(grid->item(0, LoadsEditor::F2Column));
        auto* editor = grid->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor != nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, "300");
        // Tab commits the edit; QTRY_COMPARE waits for the committed value to reach the model.
        QTest::keyClick(editor, Qt::Key_Tab);
        QTRY_COMPARE(QString::fromStdString(workspace->Loads.Grid.Cell(LoadsEditor::F2Column, 1)),
                     QStringLiteral("300"));
        // Worked example: the edited end value 300 times the Yf of 1,2 typed above gives the
        // design end value 360.
        QCOMPARE(workspace->Beam.Spans[0].Loads.at(0).DesignEndValue, 360.0f);

        QTest::mouseClick(window->findChild<QRadioButton*>("rbPartSpanLoad"), Qt::LeftButton);
        // Switching to the part-span kind disables F2 again.
        QVERIFY(!f2->isEnabled());
    }
};

} // namespace balka

QTEST_MAIN(balka::LoadsWindowTest)
#include "LoadsWindowTest.moc"
