// The hinges window driven as a person does: the caption and the span list, the position typed
// and confirmed with Enter or "Добавить", a refusal, a cell changed in place (a drop-down for
// the span, Tab out of the text), a row selected and deleted, "Очистить" and "ОК".
#include "ui/HingesWindow.h"

#include "model/Numbers.h"
#include "support/RecordingMessageSink.h"
#include "support/RecordingView.h"
#include "support/WindowBench.h"
#include "workspace/Workspace.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

namespace balka {

class HingesWindowTest : public QObject, public WindowBench<HingesWindow> {
    Q_OBJECT

  private:
    QTableWidget* Grid() const { return window->findChild<QTableWidget*>("Grid"); }
    QLineEdit* X() const { return window->findChild<QLineEdit*>("leX"); }

    void ChooseSpan(int index) {
        auto* span = window->findChild<QComboBox*>("cbSpan");
        span->setCurrentIndex(index);
        emit span->activated(index);
    }

    void Click(int row, int column) {
        const QRect cell = Grid()->visualRect(Grid()->model()->index(row, column));
        QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    }

    void DoubleClick(int row, int column) {
        const QRect cell = Grid()->visualRect(Grid()->model()->index(row, column));
        QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        QTest::mouseDClick(Grid()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    }

    // The editor open on the grid. Tab out of a cell opens the next one's editor, which a double
    // click replaces; the replaced one lingers hidden until the event loop deletes it.
    QLineEdit* OpenTextEditor() const {
        for (auto* editor : Grid()->viewport()->findChildren<QLineEdit*>()) {
            if (editor->isVisible()) {
                return editor;
            }
        }
        return nullptr;
    }

    // Both ends fixed: the hinges a test places leave the beam able to carry load, so no
    // message but the one looked for comes up.
    void FixBothEnds() {
        workspace->Geometry.LeftSupportIndex = 1;
        workspace->Geometry.RightSupportIndex = 1;
    }

  private slots:
    void init() {
        Open();
        AddSpan("4");
        AddSpan("3");
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanup() { Close(); }

    void showsCaptionSpansAndAnEmptyTable() {
        QCOMPARE(window->windowTitle(), QStringLiteral("Шарниры"));
        auto* span = window->findChild<QComboBox*>("cbSpan");
        QCOMPARE(span->count(), 2);
        QCOMPARE(span->itemText(1), QStringLiteral("Пролет 2"));
        QCOMPARE(Grid()->columnCount(), 3);
        QCOMPARE(Grid()->horizontalHeaderItem(1)->text(), QStringLiteral("Пролет"));
        QCOMPARE(Grid()->horizontalHeaderItem(2)->text(), QStringLiteral("Привязка, м"));
        QCOMPARE(Grid()->rowCount(), 1);
        QVERIFY(Grid()->selectedItems().isEmpty());
        QVERIFY(!window->findChild<QLabel*>("imPicture")->pixmap().isNull());
    }

    void typedPositionsAreAddedInOrderAlongTheBeam() {
        FixBothEnds();
        ChooseSpan(1);
        QTest::keyClicks(X(), "1.5-a");
        QCOMPARE(X()->text(), QStringLiteral("1,5"));
        QTest::keyClick(X(), Qt::Key_Return);
        QCOMPARE(workspace->Hinges.Count, 1);

        ChooseSpan(0);
        X()->selectAll();
        QTest::keyClicks(X(), "4");
        QTest::mouseClick(window->findChild<QPushButton*>("bAdd"), Qt::LeftButton);

        QCOMPARE(workspace->Hinges.Count, 2);
        QCOMPARE(Grid()->rowCount(), 2);
        QCOMPARE(Grid()->item(0, 1)->text(), QStringLiteral("1"));
        QCOMPARE(Grid()->item(0, 2)->text(), QStringLiteral("4"));
        QCOMPARE(Grid()->item(1, 1)->text(), QStringLiteral("2"));
        QCOMPARE(Grid()->item(1, 2)->text(), QStringLiteral("1,5"));
        QVERIFY(messages->Messages.empty());
        QCOMPARE(workspace->Beam.Hinges.size(), size_t{2});

        // Over the same support from the other span: refused, nothing added.
        ChooseSpan(1);
        X()->selectAll();
        QTest::keyClicks(X(), "0");
        QTest::keyClick(X(), Qt::Key_Return);
        QCOMPARE(messages->Messages,
                 std::vector<std::string>{"В этой точке балки шарнир уже задан."});
        QCOMPARE(workspace->Hinges.Count, 2);
    }

    void cellsAreEditedInPlace() {
        FixBothEnds();
        ChooseSpan(0);
        QTest::keyClicks(X(), "1");
        QTest::keyClick(X(), Qt::Key_Return);
        QCOMPARE(workspace->Hinges.Count, 1);

        // The span from its drop-down list.
        DoubleClick(0, 1);
        auto* list = Grid()->viewport()->findChild<QComboBox*>();
        QVERIFY(list != nullptr);
        QCOMPARE(list->count(), 2);
        list->setCurrentIndex(1);
        QTest::keyClick(list, Qt::Key_Tab);
        QTRY_COMPARE(workspace->Hinges.Grid.Cell(1, 1), std::string("2"));
        QCOMPARE(Grid()->item(0, 1)->text(), QStringLiteral("2"));

        // The position as text: a letter does not get in, a position beyond the span comes back.
        DoubleClick(0, 2);
        QLineEdit* editor = OpenTextEditor();
        QVERIFY(editor != nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, "3x,5");
        QCOMPARE(editor->text(), QStringLiteral("3,5"));
        QTest::keyClick(editor, Qt::Key_Tab);
        QTRY_COMPARE(messages->Messages.size(), size_t{1});
        QCOMPARE(messages->Messages.front(),
                 std::string("Привязка шарнира не может быть больше длины пролета. Возвращено "
                             "предыдущее значение."));
        QCOMPARE(Grid()->item(0, 2)->text(), QStringLiteral("1"));
    }

    // Both ends fixed, so that three hinges leave the beam able to carry load; the selected row
    // goes, the later ones are renumbered, and "Очистить" empties the table.
    void aSelectedRowIsDeletedAndClearEmptiesTheTable() {
        FixBothEnds();
        for (const auto& [span, x] : {std::pair{0, "1"}, std::pair{1, "1"}, std::pair{1, "2"}}) {
            ChooseSpan(span);
            X()->selectAll();
            QTest::keyClicks(X(), x);
            QTest::keyClick(X(), Qt::Key_Return);
        }
        QCOMPARE(workspace->Hinges.Count, 3);
        QVERIFY(messages->Messages.empty());
        Click(1, 2);
        QTest::mouseClick(window->findChild<QPushButton*>("bDelete"), Qt::LeftButton);
        QCOMPARE(workspace->Hinges.Count, 2);
        QCOMPARE(Grid()->item(1, 1)->text(), QStringLiteral("2"));
        QCOMPARE(Grid()->item(1, 2)->text(), QStringLiteral("2"));
        QCOMPARE(Grid()->item(1, 0)->text(), QStringLiteral("2"));
        QVERIFY(messages->Messages.empty());

        QTest::mouseClick(window->findChild<QPushButton*>("bClear"), Qt::LeftButton);
        QCOMPARE(workspace->Hinges.Count, 0);
        QCOMPARE(Grid()->rowCount(), 1);
        QCOMPARE(Grid()->item(0, 1)->text(), QString());
        // Nothing left to delete: the button does nothing.
        QTest::mouseClick(window->findChild<QPushButton*>("bDelete"), Qt::LeftButton);
        QVERIFY(messages->Messages.empty());
    }

    void okOnlyHides() {
        QTest::mouseClick(window->findChild<QPushButton*>("bOK"), Qt::LeftButton);
        QVERIFY(!window->isVisible());
    }
};

} // namespace balka

QTEST_MAIN(balka::HingesWindowTest)
#include "HingesWindowTest.moc"
