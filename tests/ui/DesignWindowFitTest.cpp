// The design dialog shows all it has and answers the keys a person uses: no caption is cut, the
// dialog grows after "Расчет" without leaving the screen, Enter in a box runs "Расчет", and a
// click on a cell of the selection chart calculates that size.
#include "DesignWindowBench.h"
#include "ui/DesignWindow.h"

#include "graphics/SelectionChart.h"
#include "model/Numbers.h"

#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

namespace balka {

// Each slot runs between init, which opens a fresh design window through the bench, and cleanup,
// which closes it, so no slot sees widgets or model state left by another.
class DesignWindowFitTest : public QObject {
    Q_OBJECT
  private slots:
    // A failed Open stops the slot here, before any widget of the window is looked up.
    void init() { QVERIFY(bench_.Open()); }

    void cleanup() { bench_.Close(); }

    // Every wrapped caption is as tall as its lines need at the width it was given.
    void WrappedCaptionsAreNotCut() {
        QTest::mouseClick(bench_.Window->PanelHeader(DesignDialog::Panel::Additional),
                          Qt::LeftButton);
        // Additional, Stability and Fire are opened in turn, and the labels are measured after
        // each header click.
        for (DesignDialog::Panel panel :
             {DesignDialog::Panel::Additional, DesignDialog::Panel::Stability,
              DesignDialog::Panel::Fire}) {
            QTest::mouseClick(bench_.Window->PanelHeader(panel), Qt::LeftButton);
            // findChildren returns every QLabel in the window, hidden ones included, so only
            // labels that wrap and are visible are measured.
            for (const QLabel* label : bench_.Window->findChildren<QLabel*>()) {
                if (label->wordWrap() && label->isVisible()) {
                    // heightForWidth gives the height the wrapped text needs at the label's
                    // present width, so a shorter label would clip its last lines. The label's
                    // text is the failure message, so the cut caption is named.
                    QVERIFY2(label->height() >= label->heightForWidth(label->width()),
                             qPrintable(label->text()));
                }
            }
        }
    }

    // A one-line caption is as wide as its text in every panel, under both rules (the fire
    // panel's rating list once stood so wide that "Предел огнестойкости" lost its last letter).
    void OneLineCaptionsAreNotCut() {
        // The norms value is switched through the same handler the norms list calls, 1 first and 0
        // second, and every panel is measured under each.
        for (const int32_t norms : {1, 0}) {
            bench_.Space->Design.cbNormsChange(norms);
            // Panels are walked by index from 0 to PanelCount - 1 and cast to the enum, which
            // relies on the enum's values running from 0 without gaps.
            for (size_t panel = 0; panel < DesignDialog::PanelCount; ++panel) {
                QTest::mouseClick(
                    bench_.Window->PanelHeader(static_cast<DesignDialog::Panel>(panel)),
                    Qt::LeftButton);
                for (const QLabel* label : bench_.Window->findChildren<QLabel*>()) {
                    // Empty labels and labels holding a picture are skipped, because their
                    // sizeHint does not measure caption text. Wrapped labels are left to the test
                    // above.
                    if (!label->wordWrap() && label->isVisible() && !label->text().isEmpty() &&
                        label->pixmap().isNull()) {
                        // The failure message reads "caption: actual width < needed width", so the
                        // shortfall in pixels shows in the log.
                        QVERIFY2(label->width() >= label->sizeHint().width(),
                                 qPrintable(label->text() + QStringLiteral(": ") +
                                            QString::number(label->width()) +
                                            QStringLiteral(" < ") +
                                            QString::number(label->sizeHint().width())));
                    }
                }
            }
        }
    }

    // Pushes the window against the right edge of the screen before it widens. With the screen's
    // right edge at 1919 and a frame 350 wide, x = 1919 - 350 + 1 = 1570, so the frame covers
    // 1570..1919. Clicking "Расчет" must then move the window left rather than spill it past the
    // screen.
    void GrowsWithinTheScreen() {
        bench_.EnterBeam();
        const QRect screen = bench_.Window->screen()->availableGeometry();
        bench_.Window->move(screen.right() - bench_.Window->frameGeometry().width() + 1,
                            screen.top() + 20);
        QTest::mouseClick(bench_.Window->CalculateButton(), Qt::LeftButton);

        // 790 is the width expected with the results panel shown. DesignWindowTest checks the same
        // figure.
        QCOMPARE(bench_.Window->width(), 790);
        // Both edges are checked, so the window may neither run off the right edge nor be pushed
        // past the left one.
        QVERIFY(bench_.Window->frameGeometry().right() <= screen.right());
        QVERIFY(bench_.Window->frameGeometry().left() >= screen.left());
    }

    void EnterInABoxRunsTheCalculation() {
        bench_.EnterBeam();
        // Control finds a widget by its object name. The cast assumes edWidthCount is a QLineEdit.
        auto* count = static_cast<QLineEdit*>(bench_.Window->Control("edWidthCount"));
        count->setFocus();
        // selectAll comes first so that "2" replaces the count instead of being added to it.
        count->selectAll();
        QTest::keyClicks(count, "2");
        // Return in a plain line edit must start the calculation. The empty message list shows the
        // input was accepted, and the results panel and the Calculated flag show the calculation
        // ran.
        QTest::keyClick(count, Qt::Key_Return);

        QVERIFY(bench_.Messages.Messages.empty());
        QVERIFY(bench_.Window->ResultsPanel()->isVisible());
        QVERIFY(bench_.Space->Beam.Calculated);

        auto* width = static_cast<QComboBox*>(bench_.Window->Control("cbWidth"));
        // Recalculate runs before the second key. That key is the keypad Enter, sent to the width
        // list's inner line, where the first check used Return.
        bench_.Space->Recalculate();
        QTest::keyClick(width->lineEdit(), Qt::Key_Enter);
        QVERIFY(bench_.Space->Beam.Calculated);
    }

    // A person clicks into the size box and presses Enter: the key reaches the window through
    // the focused list, not through its inner line.
    void EnterInASizeBoxRunsTheCalculation() {
        // Both size lists go through the same steps. EnterBeam at the top of each pass must leave
        // the beam uncalculated, as the next line asserts.
        for (const char* name : {"cbWidth", "cbHeight"}) {
            bench_.EnterBeam();
            QVERIFY(!bench_.Space->Beam.Calculated);
            auto* box = static_cast<QComboBox*>(bench_.Window->Control(name));
            // The key goes to QApplication::focusWidget() rather than to the line edit, so it
            // follows wherever the click really put the focus.
            QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
            QWidget* focused = QApplication::focusWidget();
            // A null focus widget would send the key nowhere, so the test fails here first.
            QVERIFY(focused != nullptr);
            QTest::keyClick(focused, Qt::Key_Return);
            QVERIFY2(bench_.Space->Beam.Calculated, name);
            QVERIFY(bench_.Window->ResultsPanel()->isVisible());
            // The typed keys go through the same way, digits only.
            QTest::keyClicks(QApplication::focusWidget(), "x");
            // currentText is read from the list itself, so the check holds whether the focused
            // widget is the list or its inner line.
            QVERIFY2(!box->currentText().contains(QLatin1Char('x')), name);
        }
        // Messages are checked once, after both passes, so neither pass may raise any message.
        QVERIFY(bench_.Messages.Messages.empty());
    }

    // Each cell's tooltip names its size and verdict.
    void ChartCellsSayWhatTheyAre() {
        bench_.EnterBeam();
        // After "Подбор" the chart label's pixmap holds the drawn chart. The layout is computed
        // again from Design.Chart at that pixmap's size, so each cell centre falls where the cell
        // was drawn.
        QTest::mouseClick(bench_.Window->SelectButton(), Qt::LeftButton);
        QLabel* chart = bench_.Window->SelectionChart();
        const SelectionChartData& data = bench_.Space->Design.Chart;
        const SelectionChartLayout layout =
            LayOutSelectionChart(data, chart->pixmap().width(), chart->pixmap().height());
        QStringList tips;
        // Only rows 0..1 and columns 0..2 are visited, so the bench's beam must give a chart at
        // least that large. Rows index Widths and columns index Heights.
        for (int32_t row = 0; row < 2; ++row) {
            for (int32_t column = 0; column < 3; ++column) {
                const PixelPoint at = SelectionCellCentre(layout, row, column);
                // A ToolTip help event is sent at the cell centre, carrying both the local and the
                // global position. The test expects the chart to answer by setting its toolTip
                // text, which the next line reads.
                QHelpEvent hover(QEvent::ToolTip, QPoint(at.X, at.Y),
                                 chart->mapToGlobal(QPoint(at.X, at.Y)));
                QApplication::sendEvent(chart, &hover);
                const QString tip = chart->toolTip();
                // Builds the text width×height. For row 1, column 2 this is "75×400", the cell the
                // click test below uses.
                const QString size = QString::number(data.Widths[static_cast<size_t>(row)]) +
                                     QStringLiteral("×") +
                                     QString::number(data.Heights[static_cast<size_t>(column)]);
                QVERIFY2(tip.contains(size), qPrintable(tip));
                const int32_t code =
                    data.Codes[static_cast<size_t>(row)][static_cast<size_t>(column)];
                QVERIFY2(tip.contains(QString::fromUtf8(SelectionVerdictText(code))),
                         qPrintable(tip));
                // Comparing two booleans means the strength phrase fails the test both when it is
                // missing on a strength failure and when it shows on any other verdict.
                QCOMPARE(tip.contains(QStringLiteral("не проходит по прочности")),
                         code == SelectionFailsStrength);
                tips << tip;
            }
        }
        // Six tips must stay distinct, one for each cell of the 2 by 3 grid. Two cells with the
        // same tip would leave five.
        tips.removeDuplicates();
        QCOMPARE(tips.size(), 6);
    }

    void ClickOnAChartCellCalculatesThatSize() {
        bench_.EnterBeam();
        QTest::mouseClick(bench_.Window->SelectButton(), Qt::LeftButton);
        QLabel* chart = bench_.Window->SelectionChart();
        QVERIFY(chart->isVisible());
        const SelectionChartLayout layout = LayOutSelectionChart(
            bench_.Space->Design.Chart, chart->pixmap().width(), chart->pixmap().height());
        // Row 2, column 3: width 75, height 400.
        const PixelPoint cell = SelectionCellCentre(layout, 1, 2);
        // The cell centre is used directly as a position inside the label, which takes the pixmap
        // to start at the label's top-left corner.
        QTest::mouseClick(chart, Qt::LeftButton, Qt::NoModifier, QPoint(cell.X, cell.Y));

        // Settings keep the sizes as text, so they are compared with the strings "75" and "400".
        QCOMPARE(bench_.Space->Design.Settings.Width, std::string("75"));
        QCOMPARE(bench_.Space->Design.Settings.Height, std::string("400"));
        // The height list must show the clicked height too, not only the model.
        QCOMPARE(static_cast<QComboBox*>(bench_.Window->Control("cbHeight"))->currentText(),
                 QStringLiteral("400"));
        QVERIFY(bench_.Window->ResultsPanel()->isVisible());
        QVERIFY(bench_.Space->Beam.Calculated);
    }

  private:
    // The bench lives as long as the test object. init and cleanup open and close its window
    // around each slot.
    DesignWindowBench bench_;
};

} // namespace balka

QTEST_MAIN(balka::DesignWindowFitTest)
#include "DesignWindowFitTest.moc"
