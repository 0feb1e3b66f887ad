// The concentrated moment in the loads window, as a person enters it: its choice opens the
// position box and names the value a moment, the value box takes a minus, "Добавить" adds a row
// of kind 6 drawn as a curved arrow, and its value is changed in place with a minus too.
#include "ui/LoadsWindow.h"

#include "support/WindowBench.h"
#include "ui/LoadKindPictograms.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest>

namespace balka {

class LoadsWindowCoupleTest : public QObject, public WindowBench<LoadsWindow> {
    Q_OBJECT

  private slots:
    void init() {
        Open();
        window->show();
        AddSpan("4");
    }

    void cleanup() { Close(); }

    void AMomentIsTypedAndAdded() {
        QTest::mouseClick(window->findChild<QRadioButton*>("rbCoupleLoad"), Qt::LeftButton);
        QCOMPARE(workspace->Loads.Kind, LoadCouple);
        QCOMPARE(window->findChild<QLabel*>("leFCaption")->text(),
                 QStringLiteral(" Момент, F, кг·м (по часовой +)"));
        QVERIFY(window->findChild<QLineEdit*>("leX")->isEnabled());
        QVERIFY(!window->findChild<QLineEdit*>("leS")->isEnabled());

        auto* f = window->findChild<QLineEdit*>("leF");
        QTest::keyClicks(f, "-2-50");
        QCOMPARE(f->text(), QStringLiteral("-250"));
        QTest::keyClicks(window->findChild<QLineEdit*>("leYf"), "1");
        QTest::keyClicks(window->findChild<QLineEdit*>("leKd"), "1");
        QTest::keyClicks(window->findChild<QLineEdit*>("leX"), "1.5");
        QTest::mouseClick(window->findChild<QPushButton*>("bAdd"), Qt::LeftButton);

        QVERIFY(messages->Messages.empty());
        QCOMPARE(workspace->Beam.LoadCount, 1);
        auto* grid = window->findChild<QTableWidget*>("Grid");
        QCOMPARE(grid->item(0, LoadsEditor::KindColumn)->text(), QStringLiteral("6"));
        QCOMPARE(grid->item(0, LoadsEditor::FColumn)->text(), QStringLiteral("-250"));
        QCOMPARE(grid->item(0, LoadsEditor::XColumn)->text(), QStringLiteral("1,5"));

        // The kind column shows a pictogram, not the code: a blue arrow over a black base line.
        QImage cell(60, 24, QImage::Format_RGB32);
        cell.fill(Qt::white);
        QPainter painter(&cell);
        QVERIFY(DrawLoadPictogram(painter, QRect(0, 0, 60, 24), "6"));
        painter.end();
        bool blue = false;
        for (int y = 0; y < cell.height(); ++y) {
            for (int x = 0; x < cell.width(); ++x) {
                blue = blue || QColor(cell.pixel(x, y)) == QColor(Qt::blue);
            }
        }
        QVERIFY(blue);
        QCOMPARE(QColor(cell.pixel(30, 18)), QColor(Qt::black));

        // The value in place: a minus passes here, the new value stands.
        grid->setCurrentCell(0, LoadsEditor::FColumn);
        grid->editItem(grid->item(0, LoadsEditor::FColumn));
        auto* editor = grid->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor != nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, "-75");
        QCOMPARE(editor->text(), QStringLiteral("-75"));
        QTest::keyClick(editor, Qt::Key_Tab);
        QTRY_COMPARE(workspace->Loads.Grid.Cell(LoadsEditor::FColumn, 1), std::string("-75"));
        QVERIFY(messages->Messages.empty());
        QCOMPARE(workspace->Beam.Spans.at(0).Loads.at(0).DesignValue, -75.0f);
    }
};

} // namespace balka

QTEST_MAIN(balka::LoadsWindowCoupleTest)
#include "LoadsWindowCoupleTest.moc"
