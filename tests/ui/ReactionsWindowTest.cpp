// The wiring of the reactions window: it follows every recalculation of the workspace without
// being asked, shows the model's rows, notes and warning, and copies its text to the clipboard.
#include "ui/ReactionsWindow.h"

#include "support/TableRows.h"
#include "support/WindowBench.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QtTest>

namespace balka {

class ReactionsWindowTest : public QObject, public WindowBench<ReactionsWindow> {
    Q_OBJECT

  private slots:
    void init() {
        Open();
        window->show();
    }

    void cleanup() { Close(); }

    void FollowsEveryRecalculation() {
        QCOMPARE(window->windowTitle(), QStringLiteral("Реакции опор"));
        auto* grid = window->findChild<QTableWidget*>("Grid");
        QCOMPARE(grid->horizontalHeaderItem(2)->text(), QStringLiteral("Расчетная, кг"));
        AddSpan("6");
        AddSpan("6");
        AppendLoad(*workspace, {"0", "1", "100", "1,2", "1", " ", " "});
        workspace->Recalculate();

        QCOMPARE(grid->rowCount(), 3);
        QCOMPARE(grid->item(1, 1)->text(), QStringLiteral("6000"));
        QCOMPARE(grid->item(1, 2)->text(), QStringLiteral("900"));
        // The load has Kd 1 and no mark: permanent, so the extremes are the design value.
        QCOMPARE(grid->item(2, 3)->text(), QStringLiteral("270"));
        QCOMPARE(grid->item(2, 4)->text(), QStringLiteral("270"));
        QCOMPARE(grid->item(2, 5)->text(), QStringLiteral("225"));
        QVERIFY(!window->findChild<QLabel*>("lNote")->text().isEmpty());
        QVERIFY(window->findChild<QLabel*>("lWarning")->isHidden());

        workspace->Geometry.cbRightSupportChange(2);
        QCOMPARE(grid->rowCount(), 2);
        QCOMPARE(grid->item(1, 1)->text(), QStringLiteral("6000"));
        QCOMPARE(grid->item(0, 2)->text(), QStringLiteral("0"));
        QCOMPARE(grid->item(1, 2)->text(), QStringLiteral("1440"));
    }

    // As it opens, the window shows every column, the stiffness and the settlement at its right
    // end among them, without scrolling sideways.
    void ShowsEveryColumnWithoutScrolling() {
        AddSpan("6");
        AddSpan("6");
        AppendLoad(*workspace, {"0", "1", "100", "1,2", "1", " ", " "});
        workspace->Recalculate();
        auto* grid = window->findChild<QTableWidget*>("Grid");
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCOMPARE(grid->columnCount(), 11);
        QTRY_COMPARE(grid->horizontalScrollBar()->maximum(), 0);
    }

    void ShowsWhyThereAreNoReactions() {
        AddSpan("6");
        workspace->Geometry.cbRightSupportChange(2);
        auto* warning = window->findChild<QLabel*>("lWarning");
        QVERIFY(!warning->isHidden());
        QCOMPARE(warning->text(),
                 QStringLiteral("При таких крайних опорах балка не может нести нагрузку."));
        QCOMPARE(window->findChild<QTableWidget*>("Grid")->item(0, 2)->text(), QString());
    }

    void CopyPutsTheTableOnTheClipboard() {
        AddSpan("4");
        AppendLoad(*workspace, {"0", "1", "100", "1", "1", " ", " "});
        workspace->Recalculate();
        QApplication::clipboard()->clear();

        QTest::mouseClick(window->findChild<QPushButton*>("bCopy"), Qt::LeftButton);

        const QString text = QApplication::clipboard()->text();
        QCOMPARE(text, QString::fromStdString(workspace->Reactions.CopyText()));
        QVERIFY(text.startsWith(QStringLiteral("Реакции опор\n№\tx, мм\t")));
        QVERIFY(text.contains(QStringLiteral("\n2\t4000\t200\t200\t200\t200\t200\t\t\t\t\n")));
    }

    // A bearing length typed in place: letters and separators do not get in, Tab ends the edit,
    // and the model takes the length for its support without recalculating.
    void BearingLengthIsTypedInPlace() {
        AddSpan("4");
        AppendLoad(*workspace, {"0", "1", "100", "1", "1", " ", " "});
        workspace->Recalculate();
        auto* grid = window->findChild<QTableWidget*>("Grid");
        QCOMPARE(grid->horizontalHeaderItem(8)->text(), QStringLiteral("Длина опирания, мм"));
        grid->setCurrentCell(1, 8);
        grid->editItem(grid->item(1, 8));
        auto* editor = grid->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor != nullptr);
        QTest::keyClicks(editor, "1a2,0");
        QCOMPARE(editor->text(), QStringLiteral("120"));
        QTest::keyClick(editor, Qt::Key_Tab);

        QTRY_COMPARE(grid->item(1, 8)->text(), QStringLiteral("120"));
        QCOMPARE(workspace->Reactions.BearingLengths, (std::vector<int32_t>{0, 120}));
        QVERIFY(messages->Messages.empty());
        QCOMPARE(QString::fromStdString(workspace->History.UndoAction()),
                 QStringLiteral("изменение длины опирания"));
    }

    // A settlement typed in place takes a minus, a stiffness does not; the beam then needs the
    // section's stiffness, and without a section the message says so (the workspace of this
    // bench has no material table).
    void SettlementIsTypedInPlaceAndNeedsASection() {
        AddSpan("4");
        AppendLoad(*workspace, {"0", "1", "100", "1", "1", " ", " "});
        workspace->Recalculate();
        auto* grid = window->findChild<QTableWidget*>("Grid");
        QCOMPARE(grid->horizontalHeaderItem(9)->text(), QStringLiteral("Жесткость, кг/мм"));
        QCOMPARE(grid->horizontalHeaderItem(10)->text(), QStringLiteral("Осадка, мм"));

        grid->setCurrentCell(1, 9);
        grid->editItem(grid->item(1, 9));
        auto* stiffness = grid->viewport()->findChild<QLineEdit*>();
        QVERIFY(stiffness != nullptr);
        QTest::keyClicks(stiffness, "-1,5");
        QCOMPARE(stiffness->text(), QStringLiteral("1,5"));
        // Escape gives the editor up; it is gone once the event loop has deleted it, and only
        // then is the next cell's editor the one found.
        QTest::keyClick(stiffness, Qt::Key_Escape);
        QTRY_VERIFY(grid->viewport()->findChild<QLineEdit*>() == nullptr);

        grid->setCurrentCell(1, 10);
        grid->editItem(grid->item(1, 10));
        auto* settlement = grid->viewport()->findChild<QLineEdit*>();
        QVERIFY(settlement != nullptr);
        QTest::keyClicks(settlement, "-5");
        QCOMPARE(settlement->text(), QStringLiteral("-5"));
        QTest::keyClick(settlement, Qt::Key_Tab);

        QTRY_COMPARE(messages->Messages.size(), size_t{1});
        QVERIFY(messages->Messages.front().starts_with(
            "Расчет невозможен: у балки есть упругие опоры или осадки опор"));
        QCOMPARE(workspace->Reactions.Yields,
                 (std::vector<SupportYieldText>{{}, {"", "-5"}}));
        QCOMPARE(view->Status[PanelStatus], std::string("Статус - не задано сечение"));
    }
};

} // namespace balka

QTEST_MAIN(balka::ReactionsWindowTest)
#include "ReactionsWindowTest.moc"
