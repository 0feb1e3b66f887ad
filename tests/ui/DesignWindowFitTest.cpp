// The design dialog shows all it has and answers the keys a person uses: no caption is cut, the
// dialog grows after "Расчет" without leaving the screen, Enter in a box runs "Расчет", and a
// click on a cell of the selection chart calculates that size.
#include "ui/DesignWindow.h"

#include "graphics/SelectionChart.h"
#include "model/Numbers.h"
#include "project/TempFolder.h"
#include "support/RecordingMessageSink.h"
#include "support/RecordingView.h"
#include "workspace/Workspace.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <filesystem>
#include <fstream>

namespace balka {

class DesignWindowFitTest : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        SetDecimalSeparator(',');
        folder_ = std::make_unique<TempFolder>();
        const std::filesystem::path resource = folder_->Path() / "resource";
        std::filesystem::create_directories(resource);
        std::filesystem::copy_file(std::filesystem::path(BALKA_TEST_DATA) / ".." / ".." /
                                       "resource" / "material.txt",
                                   resource / "material.txt");
        std::ofstream(resource / "sortament.txt", std::ios::binary)
            << "2(45,75)\r\n3(200,300,400)\r\n111\r\n112\r\n";
        workspace_ =
            std::make_unique<Workspace>(view_, messages_, BuildTreeFolders(folder_->Path()));
        workspace_->LoadReferenceData();
        window_ = std::make_unique<DesignWindow>(workspace_->Design);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }

    void cleanup() {
        window_.reset();
        workspace_.reset();
        folder_.reset();
    }

    // Every wrapped caption is as tall as its lines need at the width it was given.
    void WrappedCaptionsAreNotCut() {
        QTest::mouseClick(window_->PanelHeader(DesignDialog::Panel::Additional), Qt::LeftButton);
        for (DesignDialog::Panel panel :
             {DesignDialog::Panel::Additional, DesignDialog::Panel::Stability}) {
            QTest::mouseClick(window_->PanelHeader(panel), Qt::LeftButton);
            for (const QLabel* label : window_->findChildren<QLabel*>()) {
                if (label->wordWrap() && label->isVisible()) {
                    QVERIFY2(label->height() >= label->heightForWidth(label->width()),
                             qPrintable(label->text()));
                }
            }
        }
    }

    void GrowsWithinTheScreen() {
        EnterBeam();
        const QRect screen = window_->screen()->availableGeometry();
        window_->move(screen.right() - window_->frameGeometry().width() + 1, screen.top() + 20);
        QTest::mouseClick(window_->CalculateButton(), Qt::LeftButton);

        QCOMPARE(window_->width(), 790);
        QVERIFY(window_->frameGeometry().right() <= screen.right());
        QVERIFY(window_->frameGeometry().left() >= screen.left());
    }

    void EnterInABoxRunsTheCalculation() {
        EnterBeam();
        auto* count = static_cast<QLineEdit*>(window_->Control("edWidthCount"));
        count->setFocus();
        count->selectAll();
        QTest::keyClicks(count, "2");
        QTest::keyClick(count, Qt::Key_Return);

        QVERIFY(messages_.Messages.empty());
        QVERIFY(window_->ResultsPanel()->isVisible());
        QVERIFY(workspace_->Beam.Calculated);

        auto* width = static_cast<QComboBox*>(window_->Control("cbWidth"));
        workspace_->Recalculate();
        QTest::keyClick(width->lineEdit(), Qt::Key_Enter);
        QVERIFY(workspace_->Beam.Calculated);
    }

    void ClickOnAChartCellCalculatesThatSize() {
        EnterBeam();
        QTest::mouseClick(window_->SelectButton(), Qt::LeftButton);
        QLabel* chart = window_->SelectionChart();
        QVERIFY(chart->isVisible());
        const SelectionChartLayout layout = LayOutSelectionChart(
            workspace_->Design.Chart, chart->pixmap().width(), chart->pixmap().height());
        // Row 2, column 3: width 75, height 400.
        const PixelPoint cell = SelectionCellCentre(layout, 1, 2);
        QTest::mouseClick(chart, Qt::LeftButton, Qt::NoModifier, QPoint(cell.X, cell.Y));

        QCOMPARE(workspace_->Design.Settings.Width, std::string("75"));
        QCOMPARE(workspace_->Design.Settings.Height, std::string("400"));
        QCOMPARE(static_cast<QComboBox*>(window_->Control("cbHeight"))->currentText(),
                 QStringLiteral("400"));
        QVERIFY(window_->ResultsPanel()->isVisible());
        QVERIFY(workspace_->Beam.Calculated);
    }

  private:
    void EnterBeam() {
        TextTable& spans = workspace_->Geometry.Grid;
        spans.SetCell(0, 1, "1");
        spans.SetCell(1, 1, "6");
        workspace_->Beam.SpanCount = 1;
        TextTable& loads = workspace_->Loads.Grid;
        const char* cells[] = {"1", "1", "2", "200", "1", "1", " ", " "};
        for (int column = 0; column < 8; ++column) {
            loads.SetCell(column, 1, cells[column]);
        }
        workspace_->Beam.LoadCount = 1;
        workspace_->Recalculate();
    }

    RecordingView view_;
    RecordingMessageSink messages_;
    std::unique_ptr<TempFolder> folder_;
    std::unique_ptr<Workspace> workspace_;
    std::unique_ptr<DesignWindow> window_;
};

} // namespace balka

QTEST_MAIN(balka::DesignWindowFitTest)
#include "DesignWindowFitTest.moc"
