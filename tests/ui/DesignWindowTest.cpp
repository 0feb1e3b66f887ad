// The wiring of the design dialog's window: lists and indicator from the model, edits and key
// filters forwarded, panels opened one at a time, and both commands showing their panel at the
// model's width; every choice's caption fits the input area.
#include "ui/DesignWindow.h"
#include "DesignWindowBench.h"
#include "ui/UtilisationColumn.h"

#include "design/BearingCheck.h"
#include "model/Numbers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>

namespace balka {

// Each slot starts with a newly opened design window and ends with it closed, through the bench's
// Open and Close.
class DesignWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void init() { QVERIFY(bench_.Open()); }

    void cleanup() { bench_.Close(); }

    void ShowsTheListsAndTheIndicator() {
        auto* width = static_cast<QComboBox*>(bench_.Window->Control("cbWidth"));
        auto* height = static_cast<QComboBox*>(bench_.Window->Control("cbHeight"));
        // The bench's window offers two widths and opens with height 200.
        QCOMPARE(width->count(), 2);
        QCOMPARE(height->currentText(), QStringLiteral("200"));
        QVERIFY(bench_.Window->IndicatorOk()->isVisible());

        width->lineEdit()->selectAll();
        // "7a5" is typed over the selected width text. Settings.Width comes out "75", so the
        // letter never reaches the model.
        QTest::keyClicks(width->lineEdit(), "7a5");
        height->lineEdit()->selectAll();
        QTest::keyClicks(height->lineEdit(), "400");
        QCOMPARE(bench_.Space->Design.Settings.Width, std::string("75"));
        QCOMPARE(bench_.Space->Design.Settings.Height, std::string("400"));
        // Once the sizes change, the ok indicator hides and the warning shows in its place.
        QVERIFY(!bench_.Window->IndicatorOk()->isVisible());
        QVERIFY(bench_.Window->IndicatorWarning()->isVisible());
    }

    void OpensOnePanelAtATime() {
        // Opening Temperature shows edTemp, but the field stays disabled.
        QTest::mouseClick(bench_.Window->PanelHeader(DesignDialog::Panel::Temperature),
                          Qt::LeftButton);
        QVERIFY(bench_.Space->Design.IsExpanded(DesignDialog::Panel::Temperature));
        QVERIFY(bench_.Window->Control("edTemp")->isVisible());
        QVERIFY(!bench_.Window->Control("edTemp")->isEnabled());
        // Opening Stability must close Temperature, so edTemp is hidden again.
        QTest::mouseClick(bench_.Window->PanelHeader(DesignDialog::Panel::Stability),
                          Qt::LeftButton);
        QVERIFY(!bench_.Space->Design.IsExpanded(DesignDialog::Panel::Temperature));
        QVERIFY(!bench_.Window->Control("edTemp")->isVisible());
        auto* lp = static_cast<QLineEdit*>(bench_.Window->Control("edLP"));
        // The value is typed with a point. The model stores "0,3", with a comma in its place.
        QTest::keyClicks(lp, "0.3");
        QCOMPARE(bench_.Space->Design.Settings.LP, std::string("0,3"));
    }

    void CalculationAndSelectionShowTheirPanels() {
        bench_.EnterBeam();
        // "Расчет" must widen the window to 790, show a non-empty report and set the status text's
        // opening words.
        QTest::mouseClick(bench_.Window->CalculateButton(), Qt::LeftButton);
        QVERIFY(bench_.Messages.Messages.empty());
        QCOMPARE(bench_.Window->width(), 790);
        QVERIFY(bench_.Window->ResultsPanel()->isVisible());
        QVERIFY(!bench_.Window->ResultsBox()->toPlainText().isEmpty());
        QVERIFY(QString::fromStdString(bench_.View.Status[PanelStatus])
                    .startsWith(QStringLiteral("Статус - готов отчет, наибольшее использование ")));
        // Every verdict line has its figure beside it, the headings none.
        const QStringList figures = bench_.Window->Shares()->Figures();
        QCOMPARE(figures.size(), static_cast<int>(bench_.Space->Design.ResultLines.size()));
        for (size_t i = 0; i < bench_.Space->Design.ResultLines.size(); ++i) {
            const TResultLine& line = bench_.Space->Design.ResultLines[i];
            QCOMPARE(figures[static_cast<int>(i)].isEmpty(), !line.Utilisation.has_value());
            if (line.Utilisation) {
                QVERIFY(figures[static_cast<int>(i)].endsWith(QStringLiteral(" %")));
            }
        }
        QVERIFY(bench_.Window->Shares()->isVisible());

        // "Подбор" switches to a width of 838, hides the results and shows the chart drawn 500
        // pixels wide.
        QTest::mouseClick(bench_.Window->SelectButton(), Qt::LeftButton);
        QCOMPARE(bench_.Window->width(), 838);
        QVERIFY(!bench_.Window->ResultsPanel()->isVisible());
        QVERIFY(bench_.Window->SelectionChart()->isVisible());
        QCOMPARE(bench_.Window->SelectionChart()->pixmap().width(), 500);

        // Recalculate brings the width back to 330, the width RefusalFocusesTheField expects after
        // a refused calculation.
        bench_.Space->Recalculate();
        QCOMPARE(bench_.Window->width(), 330);
    }

    // A seat too short says how long it must be, as the report does.
    void AFailingBearingLineGivesTheRequiredLength() {
        bench_.EnterBeam();
        // Gives the bearing a length of 5 so that the first support's check fails.
        bench_.Space->Reactions.SetBearingLengths({5});
        QTest::mouseClick(bench_.Window->CalculateButton(), Qt::LeftButton);
        QVERIFY(bench_.Messages.Messages.empty());
        const std::vector<TBearingCalc>& bearings = bench_.Space->BeamCalc.Bearings;
        QVERIFY(!bearings.empty());
        QCOMPARE(bearings.front().Verdict, TBearingVerdict::Failed);
        const QString line = QStringLiteral("Опора 1: N > Nпред, ");
        // The expected ending is built from the first bearing's Required value through
        // RequiredLengthMm and FormatCompact, so it follows whatever number the calculation gives.
        const QString required =
            QStringLiteral("проверка на смятие не выполняется, требуется не менее ") +
            QString::fromStdString(FormatCompact(RequiredLengthMm(bearings.front().Required))) +
            QStringLiteral(" мм.");
        // The report is split into lines, and the failing support's line is found by its prefix.
        // Only its ending is compared.
        const QStringList shown = bench_.Window->ResultsBox()->toPlainText().split('\n');
        const auto failing = std::find_if(
            shown.begin(), shown.end(), [&](const QString& text) { return text.startsWith(line); });
        QVERIFY(failing != shown.end());
        QVERIFY2(failing->endsWith(required), qPrintable(*failing));
    }

    void RefusalFocusesTheField() {
        bench_.EnterBeam();
        auto* count = static_cast<QLineEdit*>(bench_.Window->Control("edWidthCount"));
        // With the count emptied, "Расчет" must refuse with exactly one message, put the focus on
        // that field and leave the width at 330.
        count->clear();
        QTest::mouseClick(bench_.Window->CalculateButton(), Qt::LeftButton);
        QCOMPARE(bench_.Messages.Messages.size(), size_t{1});
        QCOMPARE(bench_.Messages.Messages[0], std::string("Укажите количество досок в сечении."));
        QCOMPARE(bench_.Window->focusWidget(), count);
        QCOMPARE(bench_.Window->width(), 330);
    }

    // No caption of a choice runs past the input area's scrolling group.
    void ChoiceCaptionsFitTheInputArea() {
        // The room is the width of the scroll area's inner widget. Each radio button's and check
        // box's size hint must stay under room - 20, so with room 300 a hint of 280 already fails.
        const int room = bench_.Window->findChild<QScrollArea*>()->widget()->width();
        // QAbstractButton also matches push and tool buttons, so the radio and check boxes are
        // picked out with qobject_cast.
        for (QAbstractButton* button : bench_.Window->findChildren<QAbstractButton*>()) {
            if (qobject_cast<QRadioButton*>(button) != nullptr ||
                qobject_cast<QCheckBox*>(button) != nullptr) {
                QVERIFY2(button->sizeHint().width() < room - 20, qPrintable(button->text()));
            }
        }
    }

    void ImpregnationCaptionIsSpelledRight() {
        QStringList captions;
        for (const QLabel* label : bench_.Window->findChildren<QLabel*>()) {
            // Every label whose text holds "пропитке" is collected. The list must equal exactly
            // one caption, so a misspelled copy or a second such label both fail.
            if (label->text().contains(QStringLiteral("пропитке"))) {
                captions << label->text();
            }
        }
        QCOMPARE(captions, QStringList{QStringLiteral(
                               "элемент подвергнут глубокой пропитке антипиренами под давлением")});
    }

    // The panel "Загружение": a click on the box recalculates, a second click is undone.
    void PatterningBoxRecalculatesAndIsUndone() {
        bench_.EnterBeam();
        // The Arrangement panel is opened first, so the box is visible before it is clicked.
        QTest::mouseClick(bench_.Window->PanelHeader(DesignDialog::Panel::Arrangement),
                          Qt::LeftButton);
        auto* box = bench_.Window->findChild<QCheckBox*>("cbPatterning");
        QVERIFY(box != nullptr);
        QVERIFY(box->isVisible());
        QVERIFY(box->isChecked());
        // One click must clear Patterning both in Settings and on the beam. Undo must restore both
        // and check the box again, so the widget follows the model back.
        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(!bench_.Space->Design.Settings.Patterning);
        QVERIFY(!bench_.Space->Beam.Patterning);
        bench_.Space->Undo();
        QVERIFY(bench_.Space->Design.Settings.Patterning);
        QVERIFY(bench_.Space->Beam.Patterning);
        QVERIFY(box->isChecked());
    }

  private:
    // The bench lives for the whole object. init and cleanup reopen and close its window around
    // each slot.
    DesignWindowBench bench_;
};

} // namespace balka

QTEST_MAIN(balka::DesignWindowTest)
#include "DesignWindowTest.moc"
