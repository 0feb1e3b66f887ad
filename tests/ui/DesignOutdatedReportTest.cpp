// The main window and the design dialog as a person uses them: «Расчет», «Отчет», then a box
// of the dialog changed. The report on show goes, print is off, the results stay greyed under a
// note, «Отчет» refuses the old inputs' report, and the next «Расчет» gives the report of what
// the boxes now hold.
#include "ui/DesignWindow.h"
#include "ui/DesignWindowBench.h"
#include "ui/MainWindow.h"
#include "ui/QtCanvas.h"

#include "model/Numbers.h"
#include "project/TempFolder.h"
#include "support/RecordingMessageSink.h"
#include "support/TableRows.h"
#include "workspace/Workspace.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>

#include <filesystem>
#include <memory>

namespace balka {

class DesignOutdatedReportTest : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        SetDecimalSeparator(',');
        folder_ = std::make_unique<TempFolder>();
        WriteDesignReferenceData(*folder_);
        main_ = std::make_unique<MainWindow>();
        main_->show();
        space_ = std::make_unique<Workspace>(*main_, messages_, BuildTreeFolders(folder_->Path()));
        main_->AttachWorkspace(*space_);
        space_->LoadReferenceData();
        space_->Design.MakeReportPicture = [](int32_t width, int32_t height) {
            return std::make_unique<QtCanvas>(width, height);
        };
        space_->Design.ShowReport = [this] { main_->ShowReport(); };
        design_ = std::make_unique<DesignWindow>(space_->Design, main_.get());
        // One 6 m span under 200 kg/m, 75 x 400.
        AppendSpan(*space_, "6");
        AppendLoad(*space_, {"1", "2", "200", "1", "1", " ", " "});
        space_->Recalculate();
        OpenDialog();
        TypeInto("cbWidth", "75");
        TypeInto("cbHeight", "400");
    }

    void cleanup() {
        design_.reset();
        space_.reset();
        main_.reset();
        folder_.reset();
    }

    // The page walk on the desktop: 75 x 400 reported, 45 typed without «Расчет».
    void AWidthTypedAfterTheReportTakesTheReportAway() {
        CalculateAndReport();
        QVERIFY(ReportText().contains(QStringLiteral("Ширина сечения: 75 мм")));

        OpenDialog();
        TypeInto("cbWidth", "45");

        QVERIFY(!main_->ReportShown());
        QVERIFY(!main_->CommandAction(Command::Print)->isEnabled());
        QVERIFY(!main_->CommandAction(Command::Preview)->isEnabled());
        QCOMPARE(main_->StatusText(PanelStatus), QStringLiteral("Статус - готов к расчету"));
        // The old results stay in sight for comparison, under the note, in grey.
        QVERIFY(design_->ResultsPanel()->isVisible());
        QVERIFY(Basis().startsWith(QString::fromUtf8(DesignDialog::OutdatedResultsNote())));
        QCOMPARE(design_->ResultsPanel()->palette().color(QPalette::Window),
                 QColor(192, 192, 192));

        QTest::mouseClick(design_->ReportButton(), Qt::LeftButton);
        QVERIFY(!main_->ReportShown());
        QCOMPARE(messages_.Messages.size(), size_t{1});
        QVERIFY(QString::fromStdString(messages_.Messages.front())
                    .startsWith(QStringLiteral("Отчет не может быть сформирован")));
        main_->CommandAction(Command::Report)->trigger();
        QVERIFY(!main_->ReportShown());
        messages_.Messages.clear();

        OpenDialog();
        CalculateAndReport();
        QVERIFY(ReportText().contains(QStringLiteral("Ширина сечения: 45 мм")));
        QVERIFY(!ReportText().contains(QStringLiteral("Ширина сечения: 75 мм")));
    }

    // The desktop walk: R60 chosen in «Огнестойкость» after «Расчет».
    void AFireRatingChosenAfterTheCalculationRefusesTheReportWithoutFire() {
        QTest::mouseClick(design_->CalculateButton(), Qt::LeftButton);
        QVERIFY(messages_.Messages.empty());
        QVERIFY(main_->StatusText(PanelStatus).startsWith(QStringLiteral("Статус - готов отчет")));

        QTest::mouseClick(design_->PanelHeader(DesignDialog::Panel::Fire), Qt::LeftButton);
        auto* rating = static_cast<QComboBox*>(design_->Control("cbFireRating"));
        rating->setFocus();
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(rating, Qt::Key_Down);
        }
        QCOMPARE(rating->currentText(), QStringLiteral("R60"));

        QCOMPARE(main_->StatusText(PanelStatus), QStringLiteral("Статус - готов к расчету"));
        QTest::mouseClick(design_->ReportButton(), Qt::LeftButton);
        QVERIFY(!main_->ReportShown());
        QCOMPARE(messages_.Messages.size(), size_t{1});
        messages_.Messages.clear();

        OpenDialog();
        CalculateAndReport();
        QVERIFY(ReportText().contains(QStringLiteral("Огнестойкость")));
    }

    // «Расчет» again while the report is on show: the report of the calculation before goes.
    void ANewCalculationLeavesTheReportOfTheOneBefore() {
        CalculateAndReport();
        OpenDialog();
        QTest::mouseClick(design_->CalculateButton(), Qt::LeftButton);
        QVERIFY(!main_->ReportShown());
        QVERIFY(!main_->CommandAction(Command::Print)->isEnabled());
        QVERIFY(main_->StatusText(PanelStatus).startsWith(QStringLiteral("Статус - готов отчет")));
        QVERIFY(!Basis().startsWith(QString::fromUtf8(DesignDialog::OutdatedResultsNote())));
    }

  private:
    void OpenDialog() {
        design_->show();
        QVERIFY(QTest::qWaitForWindowExposed(design_.get()));
    }

    // Selects the box's text, types over it and leaves the box with Tab.
    void TypeInto(const char* name, const char* text) {
        auto* box = static_cast<QComboBox*>(design_->Control(name));
        box->setFocus();
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), text);
        QTest::keyClick(box->lineEdit(), Qt::Key_Tab);
    }

    void CalculateAndReport() {
        QTest::mouseClick(design_->CalculateButton(), Qt::LeftButton);
        QVERIFY(messages_.Messages.empty());
        QVERIFY(design_->ResultsPanel()->isVisible());
        QTest::mouseClick(design_->ReportButton(), Qt::LeftButton);
        QVERIFY(messages_.Messages.empty());
        QVERIFY(main_->ReportShown());
        QVERIFY(main_->CommandAction(Command::Print)->isEnabled());
    }

    QString ReportText() const { return main_->ReportDocument().toPlainText(); }

    QString Basis() const {
        return design_->ResultsPanel()->findChild<QLabel*>(QStringLiteral("lbBasis"))->text();
    }

    std::unique_ptr<TempFolder> folder_;
    RecordingMessageSink messages_;
    std::unique_ptr<MainWindow> main_;
    std::unique_ptr<Workspace> space_;
    std::unique_ptr<DesignWindow> design_;
};

} // namespace balka

QTEST_MAIN(balka::DesignOutdatedReportTest)
#include "DesignOutdatedReportTest.moc"
