// Wiring of the main window: commands, status panels, the drawing after a recalculation and
// the new-project command, the place of the report view.
#include "ui/MainWindow.h"
#include "model/ConversionError.h"
#include "model/FileAccess.h"
#include "model/Numbers.h"
#include "project/TempFolder.h"
#include "support/RecordingMessageSink.h"
#include "support/TableRows.h"
#include "workspace/Workspace.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMimeData>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolBar>
#include <QtTest>

using namespace balka;

namespace {

// A window showing a calculated report, with its picture, from the report folder of a program
// folder of its own.
struct ReportBench {
    // Declared first, so it is built before the window and destroyed after it. Its path is the
    // program folder passed to BuildTreeFolders.
    TempFolder program;
    MainWindow window;
    RecordingMessageSink messages;
    // Held by pointer because the workspace needs the window and sink at construction and is
    // created in the constructor body, after the picture file exists.
    std::unique_ptr<Workspace> ws;

    ReportBench() {
        // The report's img tag names "picture.jpg" without a folder. A white 600×550 JPEG is saved
        // in the report folder, and reportShowsItsPictureFromBesideIt expects the window to take
        // the picture from there.
        std::filesystem::create_directories(ReportFolder());
        QImage picture(600, 550, QImage::Format_RGB32);
        picture.fill(Qt::white);
        picture.save(QString::fromStdString((ReportFolder() / "picture.jpg").string()), "JPG");
        ws = std::make_unique<Workspace>(window, messages, BuildTreeFolders(program.Path()));
        window.AttachWorkspace(*ws);
        // Calculated and Report are set by hand in place of a real calculation, so ShowReport has
        // a finished report to show.
        ws->Beam.Calculated = true;
        ws->BeamCalc.Report =
            "<html><body><div align=\"center\"><img src=\"picture.jpg\"></div><br>"
            "<b><u>Итоговая сводная таблица</u></b><br><br><table border=\"1\"><tr><td>М</td>"
            "</tr><tr><td>540 &lt; 2742,9</td></tr></table></body></html>";
        // ShowReport comes last, once the picture and the report exist;
        // theSchemeViewUndoesTheReportsMaximizing expects the window to be maximized after this
        // call.
        window.ShowReport();
    }
    // The workspace is released first, while the window and sink it was built on still exist.
    ~ReportBench() { ws.reset(); }

    // The "temp" folder under the program folder, where the tests expect the report's picture and
    // exported documents.
    std::filesystem::path ReportFolder() const { return program.Path() / "temp"; }
};

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs once before all cases. With the comma as separator, "4.5" in a geometry cell fails
    // conversion in aStoppedRecalculationOrANewProjectLeavesTheReport.
    void initTestCase() { SetDecimalSeparator(','); }

    void startsWithTheTitleStatusAndDisabledReportCommands() {
        // A window with no workspace attached already has its title, status texts and menus, and
        // the four report commands start disabled.
        MainWindow window;
        QCOMPARE(window.windowTitle(), QStringLiteral("Драволит-Балка"));
        QCOMPARE(window.StatusText(PanelAngle), QStringLiteral("Угол - 0°"));
        QCOMPARE(window.StatusText(PanelStatus), QStringLiteral("Статус - формирование схемы"));
        for (Command command :
             {Command::Preview, Command::Print, Command::ExportPdf, Command::ExportWord}) {
            QVERIFY(!window.CommandAction(command)->isEnabled());
        }
        QStringList fileMenu;
        // The first menu-bar action is the File menu; separators are skipped so that only named
        // items are compared in order.
        for (QAction* item : window.menuBar()->actions().constFirst()->menu()->actions()) {
            if (!item->isSeparator()) {
                fileMenu << item->text();
            }
        }
        QCOMPARE(fileMenu, (QStringList{"Новый проект", "Загрузить", "Сохранить", "Сохранить как",
                                        "Эпюры", "Отчет", "Предварительный просмотр", "Печать",
                                        "Экспорт в PDF", "Экспорт в Word",
                                        "Последние проекты", "Выход"}));
        QStringList menus;
        for (QAction* menu : window.menuBar()->actions()) {
            menus << menu->text();
        }
        QCOMPARE(menus, (QStringList{"&Файл", "&Правка", "Пр&оект", "&Сервис", "&Регистрация",
                                     "По&мощь"}));
        // The Material command's menu text differs from its toolbar hint, "Характеристики
        // Dravolit", checked in the next case.
        QCOMPARE(window.CommandAction(Command::Material)->text(),
                 QStringLiteral("Характеристики материала"));
    }

    // The toolbar shows pictograms only, each button telling its hint as a tooltip, the menu item
    // of the same command showing the same picture; at the starting width every button is in
    // sight, none behind the overflow arrow.
    void toolbarButtonsArePictogramsWithTheirHints() {
        MainWindow window;
        window.show();
        // The toolbar lays out its buttons only once the window is exposed. A button moved behind
        // the overflow arrow would be hidden or would lie outside the toolbar's rectangle.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* toolbar = window.findChild<QToolBar*>();
        QCOMPARE(toolbar->toolButtonStyle(), Qt::ToolButtonIconOnly);
        const std::vector<std::pair<Command, QString>> hints = {
            {Command::NewProject, "Новый"},
            {Command::Open, "Открыть"},
            {Command::Save, "Сохранить"},
            {Command::SaveAs, "Сохранить как"},
            {Command::Diagrams, "Эпюры"},
            {Command::Report, "Отчет"},
            {Command::Preview, "Предварительный просмотр"},
            {Command::Print, "Печать"},
            {Command::ExportPdf, "Экспорт в PDF"},
            {Command::ExportWord, "Экспорт в Word"},
            {Command::Undo, "Отменить"},
            {Command::Redo, "Повторить"},
            {Command::Geometry, "Геометрия"},
            {Command::Loads, "Нагрузки"},
            {Command::Template, "Шаблон"},
            {Command::Holes, "Отверстия"},
            {Command::Design, "Расчет"},
            {Command::Reactions, "Реакции опор"},
            {Command::Catalogue, "Сортамент"},
            {Command::Material, "Характеристики Dravolit"}};
        QList<QAction*> buttons;
        for (QAction* action : toolbar->actions()) {
            if (!action->isSeparator()) {
                buttons << action;
            }
        }
        // The hints list must match the toolbar's non-separator actions one for one and in order;
        // the cast gives QCOMPARE two values of the same type.
        QCOMPARE(buttons.size(), qsizetype(hints.size()));
        for (qsizetype k = 0; k < buttons.size(); ++k) {
            const auto& [command, hint] = hints[static_cast<size_t>(k)];
            QAction* button = buttons[k];
            QCOMPARE(button->toolTip(), hint);
            QVERIFY2(!button->icon().isNull(), qPrintable(hint));
            const QImage picture = button->icon().pixmap(20, 20).toImage();
            QCOMPARE(picture.size(), QSize(20, 20));
            // The 20×20 picture of the toolbar button must equal that of the command's menu
            // action, so both show the same icon.
            QCOMPARE(window.CommandAction(command)->icon().pixmap(20, 20).toImage(), picture);
            QWidget* shown = toolbar->widgetForAction(button);
            QVERIFY2(shown != nullptr && shown->isVisible(), qPrintable(hint));
            QVERIFY2(toolbar->rect().contains(shown->geometry()), qPrintable(hint));
        }
    }

    void recalculationDrawsTheSchemeAndDiagrams() {
        MainWindow window;
        window.resize(594, 497);
        window.show();
        RecordingMessageSink messages;
        Workspace ws(window, messages, BuildTreeFolders(program_.Path()));
        window.AttachWorkspace(ws);
        AppendSpan(ws, "6");
        // The load count and row 1 of the loads grid are filled cell by cell, columns 0 to 7,
        // bypassing the editor's add, so Recalculate reads this row directly.
        ws.Beam.LoadCount = 1;
        const std::vector<std::string> load = {"1", "0", "1", "100", "1", "1", " ", " "};
        for (int column = 0; column < 8; ++column) {
            ws.Loads.Grid.SetCell(column, 1, load[static_cast<size_t>(column)]);
        }
        ws.Recalculate();
        QCOMPARE(window.StatusText(PanelStatus), QStringLiteral("Статус - готов к расчету"));
        const QImage& picture = window.Picture();
        // The bottom-right pixel is taken as the background; more than 100 pixels differing from
        // it on the row at Style.BeamY means a beam line is drawn.
        const QRgb back = picture.pixel(picture.width() - 1, picture.height() - 1);
        int drawn = 0;
        for (int x = 0; x < picture.width(); ++x) {
            drawn += picture.pixel(x, ws.Style.BeamY) != back ? 1 : 0;
        }
        QVERIFY2(drawn > 100, "the beam line is drawn");
        QVERIFY(messages.Messages.empty());
    }

    void newProjectEmptiesTheTablesAndTheCaption() {
        MainWindow window;
        RecordingMessageSink messages;
        Workspace ws(window, messages, BuildTreeFolders(program_.Path()));
        window.AttachWorkspace(ws);
        AppendSpan(ws, "4");
        ws.Beam.FilePath = "/tmp/проект.lvl";
        ws.Beam.FileName = "проект.lvl";
        ws.Recalculate();
        // With a file name set, Recalculate puts the name in the caption with a trailing "*".
        // NewProject removes both the name and the mark and empties spans, length and mass.
        QCOMPARE(window.windowTitle(), QStringLiteral("Драволит-Балка - проект.lvl*"));
        window.CommandAction(Command::NewProject)->trigger();
        QCOMPARE(window.windowTitle(), QStringLiteral("Драволит-Балка"));
        QCOMPARE(ws.Beam.SpanCount, 0);
        QCOMPARE(window.StatusText(PanelLength), QStringLiteral("Длина - 0 м"));
        QCOMPARE(window.StatusText(PanelMass), QStringLiteral("Масса - 0 кг"));
    }

    // The report opens at its title, not under the toolbar nor scrolled past it, and reaches down
    // to the status bar, whatever heights the toolkit gives the bars.
    // "Отчет" maximizes the window for the report; back on the scheme it is as the person left
    // it.
    void theSchemeViewUndoesTheReportsMaximizing() {
        // ReportBench ends with ShowReport, so the window starts maximized; showing the scheme
        // view must restore its size.
        ReportBench bench;
        QVERIFY(bench.window.isMaximized());
        bench.window.ShowSchemeView();
        QVERIFY(!bench.window.isMaximized());
    }

    void reportViewFillsTheBandBetweenToolbarAndStatusBar() {
        MainWindow window;
        window.show();
        RecordingMessageSink messages;
        Workspace ws(window, messages, BuildTreeFolders(program_.Path()));
        window.AttachWorkspace(ws);
        ws.Beam.Calculated = true;
        // The picture file is missing and 200 lines make the report taller than the view. No
        // message is expected, and the scroll bar must still be at the top.
        std::string html =
            "<html><body><div align=\"center\"><h2>Расчет балки</h2></div><div "
            "align=\"center\"><img src=\"нет.jpg\" width=\"600\" height=\"550\"></div>";
        for (int line = 0; line < 200; ++line) {
            html += "Строка отчета " + std::to_string(line) + "<br>";
        }
        ws.BeamCalc.Report = html + "</body></html>";
        window.ShowReport();
        QVERIFY(messages.Messages.empty());
        QVERIFY(window.ReportShown());
        const QRect report = window.findChild<QTextBrowser*>()->geometry();
        // Off-by-one edges: the view begins on the row just below the toolbar and ends on the row
        // just above the status bar, with no gap or overlap.
        QCOMPARE(report.top(), window.findChild<QToolBar*>()->geometry().bottom() + 1);
        QCOMPARE(report.bottom() + 1, window.statusBar()->geometry().top());
        QVERIFY(window.CommandAction(Command::Print)->isEnabled());
        QCOMPARE(window.findChild<QTextBrowser*>()->verticalScrollBar()->value(), 0);
    }

    // A shown report goes with any recalculation that stops, and with "Новый проект": the report
    // commands are off and the status bar tells the truth.
    void aStoppedRecalculationOrANewProjectLeavesTheReport() {
        MainWindow window;
        window.show();
        RecordingMessageSink messages;
        Workspace ws(window, messages, BuildTreeFolders(program_.Path()));
        window.AttachWorkspace(ws);
        // Shared by both halves of the case: each time it shows a report and checks that Print is
        // enabled before the report is made to go.
        const auto showReport = [&] {
            ws.Beam.Calculated = true;
            ws.BeamCalc.Report = "<html><body>Отчет</body></html>";
            window.ShowReport();
            QVERIFY(window.ReportShown());
            QVERIFY(window.CommandAction(Command::Print)->isEnabled());
        };
        AppendSpan(ws, "4");
        ws.Recalculate();
        showReport();
        ws.Geometry.Grid.SetCell(1, 1, "4.5");
        // With the comma as separator, "4.5" cannot be converted, so Recalculate throws
        // ConversionError. The shown report goes, the report commands turn off, and the length
        // panel shows "...".
        QVERIFY_THROWS_EXCEPTION(ConversionError, ws.Recalculate());
        QVERIFY(!window.ReportShown());
        for (Command command : {Command::Preview, Command::Print, Command::ExportWord}) {
            QVERIFY(!window.CommandAction(command)->isEnabled());
        }
        QCOMPARE(window.StatusText(PanelStatus),
                 QStringLiteral("Статус - ошибка в исходных данных"));
        QCOMPARE(window.StatusText(PanelLength), QStringLiteral("Длина - ..."));

        showReport();
        window.CommandAction(Command::NewProject)->trigger();
        QVERIFY(!window.ReportShown());
        QVERIFY(!window.CommandAction(Command::Print)->isEnabled());
        QVERIFY(messages.Messages.empty());
    }

    // Supports that cannot carry load: the scheme stands, and in place of the diagrams a sentence
    // says why, also after the window is resized.
    void unstableSupportsAreExplainedUnderTheScheme() {
        MainWindow window;
        window.resize(594, 497);
        window.show();
        RecordingMessageSink messages;
        Workspace ws(window, messages, BuildTreeFolders(program_.Path()));
        window.AttachWorkspace(ws);
        AppendSpan(ws, "4");
        ws.Geometry.LeftSupportIndex = 2;
        ws.Geometry.RightSupportIndex = 2;
        // Both supports are given index 2, and Recalculate reports StoppedUnstable instead of
        // drawing diagrams.
        QCOMPARE(ws.Recalculate(), RecalcOutcome::StoppedUnstable);
        QCOMPARE(window.StatusText(PanelStatus),
                 QStringLiteral("Статус - опоры не удерживают балку"));
        // Counts dark pixels, gray below 64, in the 32 rows from DiagramTop; more than 50 means
        // the explaining sentence is drawn there.
        const auto textRowsBelowTheScheme = [&] {
            const QImage& picture = window.Picture();
            int dark = 0;
            for (int y = ws.Style.DiagramTop; y < ws.Style.DiagramTop + 32; ++y) {
                for (int x = 0; x < picture.width(); ++x) {
                    dark += qGray(picture.pixel(x, y)) < 64 ? 1 : 0;
                }
            }
            return dark;
        };
        QVERIFY(textRowsBelowTheScheme() > 50);
        window.resize(700, 560);
        // After a resize and a redraw, the sentence must be drawn again, not lost with the old
        // picture.
        window.Redraw();
        QVERIFY(textRowsBelowTheScheme() > 50);
    }

    // The report names its picture beside itself; a new calculation's picture replaces the one
    // shown before.
    void reportShowsItsPictureFromBesideIt() {
        ReportBench bench;
        // Reads the image the report document holds under the name "picture.jpg" and returns its
        // lightness at (10, 10): above 200 for the white picture, below 50 for the black one.
        const auto shownPixel = [&bench] {
            const QVariant picture = bench.window.ReportDocument().resource(
                QTextDocument::ImageResource, QUrl(QStringLiteral("picture.jpg")));
            return picture.value<QImage>().pixelColor(10, 10).lightness();
        };
        QVERIFY(shownPixel() > 200);
        QImage black(600, 550, QImage::Format_RGB32);
        black.fill(Qt::black);
        black.save(QString::fromStdString((bench.ReportFolder() / "picture.jpg").string()), "JPG");
        // The black picture is saved over the same file name. A second ShowReport must show the
        // new bytes, not the image loaded before.
        bench.window.ShowReport();
        QVERIFY(shownPixel() < 50);
    }

    void pdfExportProposesTheProjectsNameAndWritesTheReport() {
        ReportBench bench;
        bench.ws->Beam.FilePath = (bench.program.Path() / "Перекрытие.lvl").string();
        QString proposed;
        const std::filesystem::path pdf = bench.program.Path() / "отчет.pdf";
        // Stands in for the save dialog: it records the offered path and answers with its own.
        // Worked example: project "Перекрытие.lvl" is offered as "Перекрытие.pdf" in the same
        // folder.
        bench.window.Desktop.AskPdfPath = [&](const QString& offered) {
            proposed = offered;
            return QString::fromStdString(pdf.string());
        };
        bench.window.CommandAction(Command::ExportPdf)->trigger();
        QCOMPARE(proposed,
                 QString::fromStdString((bench.program.Path() / "Перекрытие.pdf").string()));
        // rfind with position 0 is a starts-with test: the written file must begin with the PDF
        // signature.
        QVERIFY(ReadWholeFile(pdf).value_or("").rfind("%PDF", 0) == 0);
        QVERIFY(bench.messages.Messages.empty());

        // An empty answer stands for cancelling the dialog: no file is written and no message is
        // sent.
        bench.window.Desktop.AskPdfPath = [](const QString&) { return QString(); };
        std::filesystem::remove(pdf);
        bench.window.CommandAction(Command::ExportPdf)->trigger();
        QVERIFY(!std::filesystem::exists(pdf));
        QVERIFY(bench.messages.Messages.empty());
    }

    // A PDF chosen over the open project would replace it, whatever name leads there: the
    // export is refused with a message and the project keeps its bytes.
    void pdfExportOntoTheOpenProjectIsRefused() {
        ReportBench bench;
        const std::filesystem::path project = bench.program.Path() / "Перекрытие.lvl";
        WriteFileReplacing(project, "[Геометрия]\r\n");
        bench.ws->Beam.FilePath = project.string();
        const std::filesystem::path link = bench.program.Path() / "отчет.pdf";
        // The link named like a report leads to the project file. Together with the path through
        // ".", it gives three names for the same file, and each one must be refused.
        std::filesystem::create_symlink(project, link);
        for (const std::filesystem::path& chosen :
             {project, link, bench.program.Path() / "." / "Перекрытие.lvl"}) {
            // Emptied every round so the comparison sees exactly the one message from this
            // attempt.
            bench.messages.Messages.clear();
            bench.window.Desktop.AskPdfPath = [&chosen](const QString&) {
                return QString::fromStdString(chosen.string());
            };
            bench.window.CommandAction(Command::ExportPdf)->trigger();
            QCOMPARE(bench.messages.Messages,
                     std::vector<std::string>{"Не удалось записать файл \"" + chosen.string() +
                                              "\": это файл проекта \"" + project.string() +
                                              "\", он был бы потерян."});
            QCOMPARE(ReadWholeFile(project), std::optional<std::string>("[Геометрия]\r\n"));
        }
        // The refused export also leaves the link itself in place as a symlink, not replaced by a
        // regular file.
        QVERIFY(std::filesystem::is_symlink(link));
    }

    // Each export is a new document with the project's name, tables and picture; without a word
    // processor the user learns where it lies.
    void wordExportWritesANewDocumentEachTime() {
        ReportBench bench;
        // The project path need not exist: the document goes to the report folder, named after the
        // project's base name.
        bench.ws->Beam.FilePath = "/home/u/Перекрытие.lvl";
        QStringList opened;
        bench.window.Desktop.OpenDocument = [&](const QString& file) {
            opened << file;
            return true;
        };
        bench.window.CommandAction(Command::ExportWord)->trigger();
        const std::filesystem::path first = bench.ReportFolder() / "Отчет - Перекрытие.odt";
        QCOMPARE(opened, QStringList{QString::fromStdString(first.string())});
        const std::string odt = ReadWholeFile(first).value_or("");
        // An ODT file is a zip archive, hence "PK" at the start, carrying the ODF text mimetype
        // and a Pictures entry for the image.
        QVERIFY(odt.rfind("PK", 0) == 0);
        QVERIFY(odt.find("application/vnd.oasis.opendocument.text") != std::string::npos);
        QVERIFY(odt.find("Pictures/") != std::string::npos);
        QVERIFY(QGuiApplication::clipboard()->mimeData()->html().contains(
            QStringLiteral("Итоговая сводная таблица")));
        QVERIFY(bench.messages.Messages.empty());

        // When the word processor cannot be opened, the second export gets a "(2)" name instead of
        // overwriting the first. The message tells where the report lies and that it was copied to
        // the clipboard.
        bench.window.Desktop.OpenDocument = [](const QString&) { return false; };
        bench.window.CommandAction(Command::ExportWord)->trigger();
        const std::filesystem::path second = bench.ReportFolder() / "Отчет - Перекрытие (2).odt";
        QVERIFY(std::filesystem::exists(second));
        QCOMPARE(bench.messages.Messages,
                 std::vector<std::string>{
                     "Не удалось запустить текстовый процессор, чтобы открыть отчет. Отчет "
                     "сохранен в файле \"" +
                     second.string() + "\" и скопирован в буфер обмена."});
    }

    void printGoesToTheChosenPrinter() {
        ReportBench bench;
        const std::filesystem::path printed = bench.program.Path() / "печать.pdf";
        // Stands in for the print dialog: setting an output file turns the printer into a PDF
        // writer, and returning true accepts the dialog.
        bench.window.Desktop.ChoosePrinter = [&](QPrinter& printer) {
            printer.setOutputFileName(QString::fromStdString(printed.string()));
            return true;
        };
        bench.window.CommandAction(Command::Print)->trigger();
        QVERIFY(ReadWholeFile(printed).value_or("").rfind("%PDF", 0) == 0);
        QVERIFY(bench.messages.Messages.empty());
    }

    void printThatCannotStartIsReported() {
        ReportBench bench;
        bench.window.Desktop.ChoosePrinter = [&](QPrinter& printer) {
            // The "нет" folder is never created, so printing cannot open its output. Exactly one
            // message is expected, starting with the failure text.
            printer.setOutputFileName(
                QString::fromStdString((bench.program.Path() / "нет" / "печать.pdf").string()));
            return true;
        };
        bench.window.CommandAction(Command::Print)->trigger();
        QCOMPARE(bench.messages.Messages.size(), size_t{1});
        QVERIFY(bench.messages.Messages[0].rfind("Не удалось начать печать", 0) == 0);
    }

    void printWithoutAnyPrinterIsReported() {
        // This case needs a machine with no printer installed, so it is skipped where one exists.
        // ChoosePrinter is left as it is.
        if (!QPrinterInfo::availablePrinterNames().isEmpty()) {
            QSKIP("this machine has a printer");
        }
        ReportBench bench;
        bench.window.CommandAction(Command::Print)->trigger();
        QCOMPARE(bench.messages.Messages,
                 std::vector<std::string>{
                     "Печать невозможна: в системе не установлен ни один принтер. Отчет можно "
                     "сохранить командой «Экспорт в PDF» и напечатать этот файл."});
    }

  private:
    // The program's folder of the workspaces above: their reports are written there, never in
    // the working folder.
    TempFolder program_;
};

// QTEST_MAIN supplies main, which creates the application and runs every private slot of the
// fixture.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
