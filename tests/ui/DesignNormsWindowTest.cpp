// The design dialog's choice of the rules as a person meets it: "Нормы" first, the current rules
// with their LVL classes, load mode and service life for a new project; the former rules' lists
// after the choice is changed from the keyboard; the rules, mode and factors above the verdicts.
#include "ui/DesignWindow.h"
#include "DesignWindowBench.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace balka {

// Drives the design dialog from a DesignWindowBench, which opens a fresh dialog over a new
// workspace in init and tears it down in cleanup, so no slot sees another's settings. Controls are
// found by object name through Control and cast to the widget type they are known to be. Each
// check reads back what the widgets wrote into Design.Settings or History. One Down key on
// "cbNorms" switches to the former rules, which changes the "cbType" list and which class boxes
// the "Additional" panel shows. "Расчет" fills the results panel, whose "lbBasis" label names the
// rules, type and load mode.
class DesignNormsWindowTest : public QObject {
    Q_OBJECT
  private slots:
    // Open fails the slot here if the window never becomes exposed, so no test runs against a
    // dialog that is not on screen.
    void init() { QVERIFY(bench_.Open()); }

    // Close drops the window before the workspace whose Design it was built over, and the
    // temporary folder last.
    void cleanup() { bench_.Close(); }

    void NewProjectShowsTheCurrentRules() {
        auto* norms = static_cast<QComboBox*>(bench_.Window->Control("cbNorms"));
        auto* type = static_cast<QComboBox*>(bench_.Window->Control("cbType"));
        QCOMPARE(norms->currentText(), QStringLiteral("СП 64.13330.2017"));
        QCOMPARE(type->count(), 3);
        QCOMPARE(type->itemText(0), QStringLiteral("LVL 1/К45"));
        // The visibility checks below come only after a click on the panel's header has opened it.
        QTest::mouseClick(bench_.Window->PanelHeader(DesignDialog::Panel::Additional),
                          Qt::LeftButton);
        QVERIFY(bench_.Window->Control("cbUseClass")->isVisible());
        QVERIFY(bench_.Window->Control("cbLoadMode")->isVisible());
        QVERIFY(bench_.Window->Control("edServiceLife")->isVisible());
        QVERIFY(!bench_.Window->Control("cbClassExp")->isVisible());
        auto* resp = static_cast<QComboBox*>(bench_.Window->Control("cbClassResp"));
        QCOMPARE(resp->currentText(), QStringLiteral("КС-2 (нормальный)"));
        auto* useClass = static_cast<QComboBox*>(bench_.Window->Control("cbUseClass"));
        QCOMPARE(useClass->currentText(), QStringLiteral("2"));
        auto* life = static_cast<QLineEdit*>(bench_.Window->Control("edServiceLife"));
        life->selectAll();
        // Typed over the selected text, "7x5" leaves "75" in the setting, so the box drops the
        // letter while keeping both digits.
        QTest::keyClicks(life, "7x5");
        QCOMPARE(bench_.Space->Design.Settings.ServiceLife, std::string("75"));
        QTest::mouseClick(bench_.Window->PanelHeader(DesignDialog::Panel::Deflection),
                          Qt::LeftButton);
        auto* limit = static_cast<QComboBox*>(bench_.Window->Control("cbDeflection"));
        QCOMPARE(limit->currentText(), QStringLiteral("по СП 20 (табл. Д.1)"));
        QVERIFY(bench_.Window->Control("cbTallRoom")->isEnabled());
    }

    void TheFormerRulesComeFromTheKeyboard() {
        bench_.EnterBeam();
        auto* norms = static_cast<QComboBox*>(bench_.Window->Control("cbNorms"));
        norms->setFocus();
        // From "СП 64.13330.2017" one Down moves to the former rules, and the setting changes at
        // once, without Enter or leaving the box.
        QTest::keyClick(norms, Qt::Key_Down);
        QCOMPARE(bench_.Space->Design.Settings.Norms, TDesignNorms::Former);
        auto* type = static_cast<QComboBox*>(bench_.Window->Control("cbType"));
        // The former rules list four types beginning with "A", where the current ones list three
        // beginning with "LVL 1/К45".
        QCOMPARE(type->count(), 4);
        QCOMPARE(type->itemText(0), QStringLiteral("A"));
        QTest::mouseClick(bench_.Window->PanelHeader(DesignDialog::Panel::Additional),
                          Qt::LeftButton);
        QVERIFY(bench_.Window->Control("cbClassExp")->isVisible());
        QVERIFY(!bench_.Window->Control("cbUseClass")->isVisible());
        QCOMPARE(static_cast<QComboBox*>(bench_.Window->Control("cbClassResp"))->currentText(),
                 QStringLiteral("2"));
        // The switch is recorded as one undoable step under this name.
        QCOMPARE(bench_.Space->History.UndoAction(), std::string("изменение норм расчета"));
    }

    void ResultsShowTheRulesAndFactors() {
        bench_.EnterBeam();
        QTest::mouseClick(bench_.Window->CalculateButton(), Qt::LeftButton);
        QVERIFY(bench_.Window->ResultsPanel()->isVisible());
        auto* basis = bench_.Window->ResultsPanel()->findChild<QLabel*>("lbBasis");
        QVERIFY(basis != nullptr);
        // A new project's defaults give the current rules, the first type and load mode Б.
        QVERIFY(basis->text().startsWith(QStringLiteral("Нормы: СП 64.13330.2017, LVL 1/К45")));
        QVERIFY(basis->text().contains(QStringLiteral("Режим нагружения Б")));
    }

    // "Нормы" switched while results are shown: they are calculated anew under the other rules.
    void SwitchingTheRulesRecalculatesTheShownResults() {
        bench_.EnterBeam();
        QTest::mouseClick(bench_.Window->CalculateButton(), Qt::LeftButton);
        QVERIFY(bench_.Window->ResultsPanel()->isVisible());
        auto* norms = static_cast<QComboBox*>(bench_.Window->Control("cbNorms"));
        norms->setFocus();
        QTest::keyClick(norms, Qt::Key_Down);
        QCOMPARE(bench_.Space->Design.Settings.Norms, TDesignNorms::Former);
        QVERIFY(bench_.Window->ResultsPanel()->isVisible());
        auto* basis = bench_.Window->ResultsPanel()->findChild<QLabel*>("lbBasis");
        // Results stay shown with lines in them, yet the basis no longer names the current rules,
        // so they were recalculated under the former ones.
        QVERIFY(!basis->text().startsWith(QStringLiteral("Нормы: СП 64.13330.2017")));
        QVERIFY(!bench_.Space->Design.ResultLines.empty());
    }

  private:
    DesignWindowBench bench_;
};

} // namespace balka

// QTEST_MAIN creates the application and runs each private slot between init and cleanup.
QTEST_MAIN(balka::DesignNormsWindowTest)
#include "DesignNormsWindowTest.moc"
