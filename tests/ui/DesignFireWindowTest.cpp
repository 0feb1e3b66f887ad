// The design dialog's panel "Огнестойкость" as a person meets it: opened by its header, the
// rating chosen from the keyboard, the factor boxes enabled only then and taking keys through
// the dialog's filter, and "Расчет" showing the fire lines beside the others.
#include "ui/DesignWindow.h"
#include "DesignWindowBench.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace balka {

class DesignFireWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void init() { QVERIFY(bench_.Open()); }

    void cleanup() { bench_.Close(); }

    void TheRatingFromTheKeyboardEnablesTheFactors() {
        QTest::mouseClick(bench_.Window->PanelHeader(DesignDialog::Panel::Fire), Qt::LeftButton);
        auto* rating = static_cast<QComboBox*>(bench_.Window->Control("cbFireRating"));
        QVERIFY(rating->isVisible());
        QCOMPARE(rating->currentText(), QStringLiteral("нет"));
        auto* psi = static_cast<QLineEdit*>(bench_.Window->Control("edFirePsi"));
        QVERIFY(!psi->isEnabled());
        rating->setFocus();
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(rating, Qt::Key_Down);
        }
        QCOMPARE(bench_.Space->Design.Settings.FireRating, 60);
        QVERIFY(psi->isEnabled());
        psi->selectAll();
        QTest::keyClicks(psi, "0x,9");
        QCOMPARE(bench_.Space->Design.Settings.FirePsi, std::string("0,9"));
    }

    void CalculationShowsTheFireLines() {
        bench_.EnterBeam();
        bench_.Space->Design.cbFireRatingChange(2);
        QTest::mouseClick(bench_.Window->CalculateButton(), Qt::LeftButton);
        QVERIFY(bench_.Window->ResultsPanel()->isVisible());
        bool fireLine = false;
        for (const TResultLine& line : bench_.Space->Design.ResultLines) {
            fireLine = fireLine || line.Text.rfind("Огнестойкость R30", 0) == 0;
        }
        QVERIFY(fireLine);
    }

  private:
    DesignWindowBench bench_;
};

} // namespace balka

QTEST_MAIN(balka::DesignFireWindowTest)
#include "DesignFireWindowTest.moc"
