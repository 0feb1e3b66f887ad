// The desktop says what it did and shows what it has: an empty project tells how to begin, the
// report goes to paper with its picture at print resolution, "Экспорт в PDF" names the file in
// the status bar, the About window closes with "ОК", and holes stand on the scheme.
#include "ui/AboutDialog.h"
#include "ui/MainWindow.h"
#include "ui/PrintCanvas.h"

#include "graphics/StartHint.h"
#include "model/Numbers.h"
#include "project/TempFolder.h"
#include "support/RecordingMessageSink.h"
#include "workspace/Workspace.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QtTest>

using namespace balka;

namespace {

// The picture's pixels that are not of its background colour.
int DrawnPixels(const QImage& picture, int top, int bottom) {
    // The background is the top-left pixel. Each pixel that differs from it counts, over rows top
    // to bottom - 1 and every column.
    const QRgb back = picture.pixel(0, 0);
    int drawn = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            drawn += picture.pixel(x, y) != back ? 1 : 0;
        }
    }
    return drawn;
}

} // namespace

class DesktopShowsTest : public QObject {
    Q_OBJECT

  private slots:
    // The comma separator is set before each slot. The hole's "0,1" depends on it.
    void init() { SetDecimalSeparator(','); }

    void emptyProjectSaysHowToBegin() {
        MainWindow window;
        RecordingMessageSink messages;
        Workspace ws(window, messages);
        window.AttachWorkspace(ws);
        ws.NewProject();
        const QImage& picture = window.Picture();
        // A new project's picture must not be blank, because the start hint is drawn on it.
        QVERIFY(DrawnPixels(picture, 0, picture.height()) > 0);

        // After the spans are cleared the line is back.
        ws.Geometry.SpanLengthText = "4";
        // A span is added and then cleared, and the hint must be drawn again. Its text is pinned
        // by the next check.
        ws.Geometry.bAddClick();
        ws.Geometry.bClearClick();
        QVERIFY(DrawnPixels(window.Picture(), 0, window.Picture().height()) > 0);
        QCOMPARE(QString::fromUtf8(StartHintText),
                 QStringLiteral("Задайте пролеты: Проект → Геометрия, или Шаблон"));
    }

    void holesStandOnTheScheme() {
        MainWindow window;
        RecordingMessageSink messages;
        Workspace ws(window, messages);
        window.AttachWorkspace(ws);
        ws.Geometry.SpanLengthText = "4";
        ws.Geometry.bAddClick();
        const QImage before = window.Picture().copy();
        ws.Holes.SpanIndex = 0;
        ws.Holes.DText = "60";
        ws.Holes.XText = "2";
        ws.Holes.YText = "0,1";
        // The hole is added on span 0 at 2 with diameter text "60", and the beam must then count
        // one hole.
        ws.Holes.bAddClick();
        QCOMPARE(ws.Beam.HoleCount, 1);

        // Something new below the beam line, in the band of the holes.
        const DrawingStyle& style = ws.Style;
        const QImage& after = window.Picture();
        int changed = 0;
        // The rows from BeamY + 3 to BeamY + 29 are compared pixel by pixel with the picture taken
        // before the hole. More than 10 changed pixels count as the hole drawn.
        for (int y = style.BeamY + 3; y < style.BeamY + 30; ++y) {
            for (int x = 0; x < after.width(); ++x) {
                changed += after.pixel(x, y) != before.pixel(x, y) ? 1 : 0;
            }
        }
        QVERIFY(changed > 10);
    }

    void printPictureIsFourTimesFiner() {
        // A logical canvas of 600 by 550 at factor 4 gives an image of 2400 by 2200, while Width()
        // still reports 600.
        PrintCanvas canvas(600, 550, 4);
        QCOMPARE(canvas.Image().size(), QSize(2400, 2200));
        QCOMPARE(canvas.Width(), 600);
        canvas.FillRect({0, 0, 600, 550}, WhiteColor);
        // Each logical pixel becomes a 4 by 4 block. The line's x 10..19 covers device columns
        // 40..79 and its row 10 covers device rows 40..43, so (80, 41) just past its end and (50,
        // 44) just below it stay white. Pixel() reads in logical units.
        canvas.Line({10, 10}, {20, 10}, BlackColor, 1);
        // The line covers the blocks of pixels 10..19 of row 10, and no more.
        QCOMPARE(canvas.Image().pixel(40, 40), qRgb(0, 0, 0));
        QCOMPARE(canvas.Image().pixel(79, 43), qRgb(0, 0, 0));
        QCOMPARE(canvas.Image().pixel(80, 41), qRgb(255, 255, 255));
        QCOMPARE(canvas.Image().pixel(50, 44), qRgb(255, 255, 255));
        QVERIFY(canvas.Pixel({15, 10}) == BlackColor);
        QVERIFY(canvas.Pixel({15, 11}) == WhiteColor);
    }

    void pdfCarriesThePictureAtPrintResolutionAndTheStatusBarNamesIt() {
        TempFolder program;
        // temp/picture.jpg, 600 by 550, is the file the report's img tag refers to.
        std::filesystem::create_directories(program.Path() / "temp");
        QImage picture(600, 550, QImage::Format_RGB32);
        picture.fill(Qt::white);
        picture.save(QString::fromStdString((program.Path() / "temp" / "picture.jpg").string()),
                     "JPG");
        MainWindow window;
        RecordingMessageSink messages;
        Workspace ws(window, messages, BuildTreeFolders(program.Path()));
        window.AttachWorkspace(ws);
        // Calculated is set and a report given so that ShowReport has something to show.
        // AskPdfPath is replaced so that no file dialog opens.
        ws.Beam.Calculated = true;
        ws.BeamCalc.Report = "<html><body><div align=\"center\"><img src=\"picture.jpg\"></div>"
                             "<br>Итог</body></html>";
        window.ShowReport();
        const QString pdf = QString::fromStdString((program.Path() / "Отчет.pdf").string());
        window.Desktop.AskPdfPath = [&](const QString&) { return pdf; };

        window.CommandAction(Command::ExportPdf)->trigger();

        QVERIFY(messages.Messages.empty());
        QVERIFY(window.statusBar()->currentMessage().contains(pdf));
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // "/Width" is the PDF image key. 2400 = 4 × 600 shows the picture was embedded at print
        // resolution, not at screen size.
        QVERIFY(bytes.contains("/Width 2400"));
        QVERIFY(!bytes.contains("/Width 600"));
    }

    void statusPanelsAreFramedApart() {
        MainWindow window;
        window.resize(400, 400);
        const QList<QLabel*> panels = window.statusBar()->findChildren<QLabel*>();
        int framed = 0;
        for (const QLabel* panel : panels) {
            // Exactly four of the status bar's labels must have the StyledPanel frame.
            framed += panel->frameShape() == QFrame::StyledPanel ? 1 : 0;
        }
        QCOMPARE(framed, 4);
    }

    void aboutClosesWithOk() {
        AboutDialog about;
        about.ShowDialog();
        QPushButton* ok = nullptr;
        // The loop does not stop at a match, so the last button titled "ОК" is the one used.
        for (QPushButton* button : about.findChildren<QPushButton*>()) {
            if (button->text() == QStringLiteral("ОК")) {
                ok = button;
            }
        }
        QVERIFY(ok != nullptr);
        // The button must lie inside the dialog. Clicking it must hide the dialog.
        QVERIFY(about.rect().contains(ok->geometry()));
        QTest::mouseClick(ok, Qt::LeftButton);
        QVERIFY(!about.isVisible());
    }
};

QTEST_MAIN(DesktopShowsTest)
#include "DesktopShowsTest.moc"
