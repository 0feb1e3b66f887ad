// The read-out under the cursor in the main window: a mouse move shows the values at the point
// under it, a click keeps a line there, Esc removes the kept line; a column near a load reads
// the load's point itself, and after a calculation the deflection is read too.
#include "design/DesignCalculation.h"
#include "graphics/DrawingStyle.h"
#include "model/Numbers.h"
#include "support/RecordingMessageSink.h"
#include "support/TableRows.h"
#include "ui/DrawingArea.h"
#include "ui/MainWindow.h"
#include "workspace/Workspace.h"

#include <QtTest>

using namespace balka;

namespace {

QStringList Lines(const std::optional<TReadout>& readout) {
    QStringList lines;
    if (readout) {
        for (const std::string& line : readout->Lines) {
            lines << QString::fromStdString(line);
        }
    }
    return lines;
}

} // namespace

class ReadoutTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { SetDecimalSeparator(','); }

    void init() {
        window_ = std::make_unique<MainWindow>();
        window_->resize(700, 560);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        ws_ = std::make_unique<Workspace>(*window_, messages_);
        window_->AttachWorkspace(*ws_);
        // One 4 m span on hinges with 1000 kg at 2 m.
        AppendSpan(*ws_, "4");
        AppendLoad(*ws_, {"1", "4", "1000", "1", "1", "2", " "});
        ws_->Recalculate();
        area_ = window_->findChild<DrawingArea*>();
        QVERIFY(area_ != nullptr);
    }

    void cleanup() {
        ws_.reset();
        window_.reset();
    }

    void movingShowsTheValuesAndNeverKeepsThem() {
        const int loadX = BeamPixelX(ws_->Style, 2000);
        QTest::mouseMove(area_, QPoint(loadX + 1, 200));
        QCOMPARE(Lines(area_->HoverReadout()),
                 (QStringList{"x = 2 м", "M = 1000 кг*м", "Q = 500 / -500 кг"}));
        QCOMPARE(area_->HoverReadout()->PixelX, loadX);
        QVERIFY(!area_->KeptReadout());
        // A quarter of the way: M = 500 x, Q = 500.
        QTest::mouseMove(area_, QPoint(BeamPixelX(ws_->Style, 1000), 200));
        const QStringList quarter = Lines(area_->HoverReadout());
        QCOMPARE(quarter.size(), 3);
        QCOMPARE(quarter[2], QStringLiteral("Q = 500 кг"));
        // Off the beam nothing is read.
        QTest::mouseMove(area_, QPoint(2, 200));
        QVERIFY(!area_->HoverReadout());
    }

    void aClickKeepsTheLineAndEscRemovesIt() {
        const int loadX = BeamPixelX(ws_->Style, 2000);
        QTest::mouseClick(area_, Qt::LeftButton, {}, QPoint(loadX, 200));
        QCOMPARE(Lines(area_->KeptReadout()).value(0), QStringLiteral("x = 2 м"));
        // The kept line stays where it was while the cursor moves on.
        QTest::mouseMove(area_, QPoint(BeamPixelX(ws_->Style, 500), 200));
        QCOMPARE(Lines(area_->KeptReadout()).value(0), QStringLiteral("x = 2 м"));
        QTest::keyClick(area_, Qt::Key_Escape);
        QVERIFY(!area_->KeptReadout());
        QVERIFY(area_->HoverReadout().has_value());
    }

    void afterACalculationTheDeflectionIsReadUntilTheBeamChanges() {
        TDesignInput input;
        input.Width = 100;
        input.Height = 300;
        input.Material = TMaterialValues{30, 3, 14000};
        const TDesignOutcome outcome = RunDesignCalculation(ws_->Beam, ws_->BeamCalc, input);
        QCOMPARE(outcome.Status, TDesignStatus::Done);
        ws_->Beam.Calculated = true;
        window_->CalculationChanged();
        const int loadX = BeamPixelX(ws_->Style, 2000);
        QTest::mouseClick(area_, Qt::LeftButton, {}, QPoint(loadX, 200));
        const QStringList kept = Lines(area_->KeptReadout());
        QCOMPARE(kept.size(), 4);
        QCOMPARE(kept[3], QStringLiteral("U = ") +
                              QString::fromStdString(
                                  FormatCompact(ws_->BeamCalc.SpanCalcs[0].Deflection)) +
                              QStringLiteral(" мм"));
        // An edit makes the calculation stale: the deflection goes, the kept line stays.
        ws_->Recalculate();
        QCOMPARE(Lines(area_->KeptReadout()).size(), 3);
    }

  private:
    std::unique_ptr<MainWindow> window_;
    RecordingMessageSink messages_;
    std::unique_ptr<Workspace> ws_;
    DrawingArea* area_ = nullptr;
};

QTEST_MAIN(ReadoutTest)
#include "ReadoutTest.moc"
