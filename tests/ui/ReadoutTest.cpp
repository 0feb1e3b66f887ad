// The read-out under the cursor in the main window: a mouse move shows the values at the point
// under it, a click keeps a line there, Esc removes the kept line; a column near a load reads
// the load's point itself, and after a calculation the deflection is read too.
#include "design/DesignCalculation.h"
#include "graphics/DrawingStyle.h"
#include "model/Numbers.h"
#include "project/PointQueries.h"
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

    // The values are those at the x the read-out shows, to the last digit: the command line's
    // --at with that x gives the same lines. A span of 12,345 m puts most columns between
    // millimetres.
    void readsAtTheXItShows() {
        ws_->Loads.ClearLoads();
        ws_->Geometry.Grid.SetCell(1, 1, "12,345");
        AppendLoad(*ws_, {"1", "2", "100", "1", "1", " ", " "});
        ws_->Recalculate();
        const int first = BeamPixelX(ws_->Style, 0);
        const int last = BeamPixelX(ws_->Style, 12345);
        int compared = 0;
        for (int column = first + 5; column < last - 5; column += 7) {
            QTest::mouseMove(area_, QPoint(column, 200));
            const std::optional<TReadout> readout = area_->HoverReadout();
            QVERIFY(readout.has_value());
            const std::string& xLine = readout->Lines.front();
            QVERIFY(xLine.starts_with("x = ") && xLine.ends_with(" м"));
            const std::string x = xLine.substr(4, xLine.size() - 4 - std::string(" м").size());
            const TPointQueries query = QueryPoints({x}, ws_->Beam, nullptr);
            QCOMPARE(query.Values.size(), size_t{1});
            QCOMPARE(Lines(readout), Lines(TReadout{0, PointValueLines(query.Values[0])}));
            ++compared;
        }
        QVERIFY(compared > 50);
    }

    // The box of values hides nothing drawn: the load's label beside the line stays in sight.
    void theBoxCoversNoLabel() {
        for (const int32_t mm : {0, 1000, 2000, 3000, 4000}) {
            QTest::mouseMove(area_, QPoint(BeamPixelX(ws_->Style, static_cast<float>(mm)), 200));
            const std::optional<TReadout> readout = area_->HoverReadout();
            QVERIFY(readout.has_value());
            const QRect box = area_->ReadoutBox(*readout);
            const QImage& picture = window_->Picture();
            QVERIFY(picture.rect().contains(box));
            const QRgb back = qRgb(ws_->Style.BackColor.R, ws_->Style.BackColor.G,
                                   ws_->Style.BackColor.B);
            int covered = 0;
            for (int y = box.top(); y <= box.bottom(); ++y) {
                for (int x = box.left(); x <= box.right(); ++x) {
                    covered += picture.pixel(x, y) != back ? 1 : 0;
                }
            }
            QVERIFY2(covered == 0, qPrintable(QString::number(mm)));
        }
    }

  private:
    std::unique_ptr<MainWindow> window_;
    RecordingMessageSink messages_;
    std::unique_ptr<Workspace> ws_;
    DrawingArea* area_ = nullptr;
};

QTEST_MAIN(ReadoutTest)
#include "ReadoutTest.moc"
