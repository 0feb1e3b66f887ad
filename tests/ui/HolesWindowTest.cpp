// The holes window's wiring: caption, span list and boxes shown from the model, keys filtered by
// the model, buttons and in-place edits reaching the model, refusals going to its message sink.
#include "ui/HolesWindow.h"

#include "model/Numbers.h"
#include "workspace/Workspace.h"
#include "support/RecordingMessageSink.h"
#include "support/RecordingView.h"
#include "support/TableRows.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

namespace balka {

// A Qt Test fixture: QtTest runs each private slot as a test case, calling init before each one.
// The view and the message sink are fields, so every Workspace built in a case writes to the same
// sink and sees the same view.
class HolesWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        // The expected texts such as "0,5" and "2,5" use a comma, so the comma is made the decimal
        // separator before every case rather than left to the machine's locale.
        SetDecimalSeparator(',');
        // The sink is a field that outlives each case, so it is emptied here; otherwise a refusal
        // recorded in one case would break another case's comparison of Messages.
        messages.Messages.clear();
    }

    void showsCaptionAndSpans() {
        Workspace workspace(view, messages);
        // The two spans are added before the window is built, and the combo box below lists them
        // without any further refresh call on the window.
        SetSpans(workspace, {"3", "4"});
        HolesWindow window(workspace);
        QCOMPARE(window.windowTitle(), QStringLiteral("Отверстия"));
        auto* span = window.findChild<QComboBox*>("cbSpan");
        QVERIFY(span != nullptr);
        QCOMPARE(span->count(), 2);
        // Items are named by 1-based span number: index 1 holds "Пролет 2".
        QCOMPARE(span->itemText(1), QStringLiteral("Пролет 2"));
        auto* grid = window.findChild<QTableWidget*>("Grid");
        QCOMPARE(grid->columnCount(), 5);
        QCOMPARE(grid->horizontalHeaderItem(3)->text(), QStringLiteral("х, м"));
        // No hole has been added, yet the grid already holds one row; the clearing check in a
        // later case likewise finds row 0 with an empty cell.
        QCOMPARE(grid->rowCount(), 1);
        QVERIFY(!window.findChild<QLabel*>("imPicture")->pixmap().isNull());
    }

    void keysAreFilteredByTheModel() {
        Workspace workspace(view, messages);
        HolesWindow window(workspace);
        window.show();
        auto* d = window.findChild<QLineEdit*>("leD");
        auto* x = window.findChild<QLineEdit*>("leX");
        // Worked example: "12,5a" leaves "125". The diameter box drops both the comma and the
        // letter, and the model's DText receives the same filtered text.
        QTest::keyClicks(d, "12,5a");
        QCOMPARE(d->text(), QStringLiteral("125"));
        QCOMPARE(workspace.Holes.DText, std::string("125"));
        // Worked example: ".5." gives "0,5". The first dot becomes the comma with a zero in front,
        // and the second separator is refused.
        QTest::keyClicks(x, ".5.");
        QCOMPARE(x->text(), QStringLiteral("0,5"));
        QCOMPARE(workspace.Holes.XText, std::string("0,5"));
    }

    // The window opens with the focus in the diameter box, so a person types the hole at once,
    // and Enter in a box adds it as "Добавить" does.
    void typedAtOnceAndAddedWithEnter() {
        Workspace workspace(view, messages);
        SetSpans(workspace, {"3", "4"});
        HolesWindow window(workspace);
        window.show();
        // Focus goes only to an active window, so the case waits for activation. QTRY_VERIFY then
        // polls, because the focus may arrive only after pending events run.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto* d = window.findChild<QLineEdit*>("leD");
        QTRY_VERIFY(d->hasFocus());
        // Keys go to whichever widget holds the focus, so the values 50, 1 and 0,1 land in the
        // diameter, X and Y boxes only if Tab moves through them in that order.
        QTest::keyClicks(QApplication::focusWidget(), "50");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), "1");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), "0,1");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // An empty list shows that Enter's add took all three values; a refused add would have
        // left a message like the one in the next case.
        QCOMPARE(messages.Messages, std::vector<std::string>{});
        QCOMPARE(workspace.Beam.HoleCount, 1);
        QCOMPARE(window.findChild<QTableWidget*>("Grid")->item(0, 2)->text(), QStringLiteral("50"));
    }

    void addingShowsTheRowAndRefusalsGoToTheSink() {
        Workspace workspace(view, messages);
        SetSpans(workspace, {"3", "4"});
        HolesWindow window(workspace);
        window.show();
        auto* span = window.findChild<QComboBox*>("cbSpan");
        // setCurrentIndex does not emit activated, because Qt emits that signal only for a user's
        // choice. The case emits it by hand so the window's handler chooses the second span.
        span->setCurrentIndex(1);
        emit span->activated(1);
        QTest::keyClicks(window.findChild<QLineEdit*>("leD"), "50");
        QTest::keyClicks(window.findChild<QLineEdit*>("leX"), "1");
        auto* add = window.findChild<QPushButton*>("bAdd");
        QTest::mouseClick(add, Qt::LeftButton);
        // With Y still empty, the click is refused and exactly this one message reaches the sink.
        QCOMPARE(messages.Messages,
                 std::vector<std::string>{"Укажите значение привязки отверстия по высоте."});
        // D and X keep what was typed before, so only Y is added and the second click succeeds.
        QTest::keyClicks(window.findChild<QLineEdit*>("leY"), "0,1");
        QTest::mouseClick(add, Qt::LeftButton);
        QCOMPARE(workspace.Beam.HoleCount, 1);
        auto* grid = window.findChild<QTableWidget*>("Grid");
        // Column 1 shows the chosen span's number: index 1 plus one gives "2". Column 3 shows the
        // typed X.
        QCOMPARE(grid->item(0, 1)->text(), QStringLiteral("2"));
        QCOMPARE(grid->item(0, 3)->text(), QStringLiteral("1"));

        QTest::mouseClick(window.findChild<QPushButton*>("bClear"), Qt::LeftButton);
        QCOMPARE(workspace.Beam.HoleCount, 0);
        // Clearing removes the hole from the model, but the grid keeps row 0 with a blank cell
        // rather than having no rows.
        QCOMPARE(grid->item(0, 1)->text(), QString());
    }

    void inPlaceEditReachesTheModel() {
        Workspace workspace(view, messages);
        SetSpans(workspace, {"3"});
        // The hole is entered through the editor's text fields and bAddClick before the window
        // exists, so the window must show a hole that already stands in the model.
        HolesEditor& holes = workspace.Holes;
        holes.DText = "50";
        holes.XText = "1";
        holes.YText = "0,1";
        holes.bAddClick();
        HolesWindow window(workspace);
        window.show();
        auto* grid = window.findChild<QTableWidget*>("Grid");
        // Opening the editor on row 0, column 3 places a QLineEdit inside the grid's viewport,
        // which is where the next line finds it.
        grid->edit(grid->model()->index(0, 3));
        auto* editor = grid->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor != nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, "2.5x");
        // The in-place editor filters differently from the panel box: "2.5x" keeps the dot as
        // typed and drops only the letter. The case therefore sets "2,5" directly before
        // committing it.
        QCOMPARE(editor->text(), QStringLiteral("2.5"));
        editor->setText(QStringLiteral("2,5"));
        QTest::keyClick(editor, Qt::Key_Return);
        // Grid row 0 maps to model row 1, so the edited cell is Cell(3, 1). QTRY_COMPARE polls
        // because the commit after Return may reach the model only through the event loop.
        QTRY_COMPARE(holes.Grid.Cell(3, 1), std::string("2,5"));
        QCOMPARE(grid->item(0, 3)->text(), QStringLiteral("2,5"));
        QVERIFY(messages.Messages.empty());
    }

    void okOnlyHides() {
        Workspace workspace(view, messages);
        HolesWindow window(workspace);
        window.show();
        // After OK the window is expected to be hidden while the window object still exists until
        // the end of the function.
        QTest::mouseClick(window.findChild<QPushButton*>("bOK"), Qt::LeftButton);
        QVERIFY(!window.isVisible());
    }

  private:
    // Appends each length as a span through AppendSpan, then calls RefreshSpanList once, after the
    // last span, so the holes editor's list is rebuilt from the final set.
    static void SetSpans(Workspace& workspace, const std::vector<std::string>& lengths) {
        for (const std::string& length : lengths) {
            AppendSpan(workspace, length);
        }
        workspace.Holes.RefreshSpanList();
    }

    // Both members are handed to every Workspace a case builds; messages records the refusal texts
    // that the cases compare.
    RecordingView view;
    RecordingMessageSink messages;
};

} // namespace balka

QTEST_MAIN(balka::HolesWindowTest)
#include "HolesWindowTest.moc"
