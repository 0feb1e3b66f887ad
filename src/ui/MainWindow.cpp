/*
 * Builds the main window: menus and a toolbar from the command table, a drawing area for the beam
 * scheme and its diagrams, a report view that takes the drawing's place, and a four-panel status
 * bar. Until AttachWorkspace sets workspace_, the project commands return at once and Redraw only
 * clears the picture. Redraw draws the scheme and the holes, then either the diagrams or the
 * notice that the beam cannot carry its load. ShowReport writes the report to a file and shows it;
 * preview, print and the two exports all work from that shown document, and their commands are
 * enabled only after it is placed.
 */
#include "ui/MainWindow.h"

#include "graphics/CommandPictures.h"
#include "graphics/DiagramDrawing.h"
#include "graphics/HoleMarks.h"
#include "graphics/ReportPicture.h"
#include "graphics/SchemeDrawing.h"
#include "graphics/StartHint.h"
#include "model/FileAccess.h"
#include "model/Numbers.h"
#include "report/ReportDisplay.h"
#include "report/ReportExportNames.h"
#include "ui/CommandTable.h"
#include "ui/DrawingArea.h"
#include "ui/GuardedAction.h"
#include "ui/PrintCanvas.h"
#include "ui/ReportDocument.h"
#include "ui/ReportPages.h"
#include "ui/ReportWordExport.h"
#include "workspace/Workspace.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextBrowser>
#include <QToolBar>
#include <algorithm>
#include <stdexcept>
#include <utility>

namespace balka {

namespace {

// Without any printer the print dialog could offer only a file; the user is told what to do.
bool AskForPrinter(QPrinter& printer, QWidget* parent) {
    // The exception leaves through Desktop.ChoosePrinter into PrintReport's RunGuarded, which
    // hands its text to the workspace's messages.
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        throw std::runtime_error("Печать невозможна: в системе не установлен ни один принтер. "
                                 "Отчет можно сохранить командой «Экспорт в PDF» и напечатать "
                                 "этот файл.");
    }
    QPrintDialog dialog(&printer, parent);
    // Returns false on cancel, and PrintReport then prints nothing.
    return dialog.exec() == QDialog::Accepted;
}

// The dialog opens in the proposed file's folder with its name already selected; setDefaultSuffix
// adds .pdf to a name typed without one. Cancel or an empty selection returns an empty string,
// which ExportReportToPdf takes as nothing to do.
QString AskForPdfPath(const QString& proposed, QWidget* parent) {
    const QFileInfo place(proposed);
    QFileDialog dialog(parent, QStringLiteral("Экспорт в PDF"), place.absolutePath(),
                       QStringLiteral("PDF файлы (*.pdf);;Все файлы (*)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(place.fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

// The window's size at start, fitted to the screen.
constexpr int kStartWidth = 1100;
constexpr int kStartHeight = 750;
// How long the status bar tells what a command has written.
constexpr int kNewsTimeoutMs = 20000;
// 2400 pixels across the text width of an A4 page: about 340 dpi.
constexpr int32_t kPrintPictureScale = 4;

// The height of the section in the design dialog, in millimetres; 0 when it names none.
int32_t ChosenSectionHeight(const Workspace& workspace) {
    // Text that is not a number, or a value of zero or less, gives 0: "200" gives 200, while "-5"
    // and "" give 0.
    const std::optional<int32_t> height = TryTextToInt(workspace.Design.Settings.Height);
    return height && *height > 0 ? *height : 0;
}

} // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    // Printing, the PDF path and opening a document go through these Desktop callbacks, so each
    // call site uses the callback and not the dialog itself.
    Desktop.ChoosePrinter = [this](QPrinter& printer) { return AskForPrinter(printer, this); };
    Desktop.AskPdfPath = [this](const QString& proposed) { return AskForPdfPath(proposed, this); };
    Desktop.OpenDocument = OpenInWordProcessor;
    setWindowTitle(QStringLiteral("Драволит-Балка"));
    setMinimumSize(400, 400);
    drawing_ = new DrawingArea(this);
    drawing_->OnResized = [this] { Redraw(); };
    // The calculated results are passed only when the beam is marked Calculated; otherwise the
    // read-out gets a null pointer.
    drawing_->ReadoutAt = [this](int32_t pixelX) -> std::optional<TReadout> {
        if (workspace_ == nullptr) {
            return std::nullopt;
        }
        const TBeam& beam = workspace_->Beam;
        return balka::ReadoutAt(beam, beam.Calculated ? &workspace_->BeamCalc : nullptr,
                                workspace_->Style, pixelX);
    };
    setCentralWidget(drawing_);
    report_ = new QTextBrowser(this);
    report_->hide();
    CreateCommands();
    const std::array<int, 4> widths = {73, 105, 120, 250};
    const std::array<QString, 4> texts = {
        QStringLiteral("Угол - 0°"), QStringLiteral("Длина - 0 м"), QStringLiteral("Масса - 0 кг"),
        QStringLiteral("Статус - формирование схемы")};
    for (size_t i = 0; i < panels_.size(); ++i) {
        panels_[i] = new QLabel(texts[i], this);
        panels_[i]->setMinimumWidth(widths[i]);
        // Each panel is framed, so the panels stay apart however narrow the window is.
        panels_[i]->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        // Only the last panel, the status, gets stretch 1, so it takes all the width the other
        // three leave.
        statusBar()->addWidget(panels_[i], i + 1 == panels_.size() ? 1 : 0);
    }
    // The toolbar looked up here exists only after CreateCommands, so the size is taken after it
    // runs.
    resize(StartSize(findChild<QToolBar*>()->sizeHint().width()));
}

// Room for the scheme, its diagrams and the read-out within the screen's free area, and at
// least as wide as the toolbar, so that no command hides behind its overflow arrow.
QSize MainWindow::StartSize(int toolbarWidth) const {
    // On an available area of 1280 by 800 the size is bounded to 1152 by 720, which gives 1100 by
    // 720; then it is widened to at least the toolbar's width and the 400 by 400 minimum.
    QSize size(kStartWidth, kStartHeight);
    if (const QScreen* shown = screen()) {
        const QRect room = shown->availableGeometry();
        size = size.boundedTo(QSize(room.width() * 9 / 10, room.height() * 9 / 10));
    }
    size.setWidth(std::max(size.width(), toolbarWidth));
    return size.expandedTo(minimumSize());
}

MainWindow::~MainWindow() = default;

void MainWindow::CreateCommands() {
    QToolBar* toolbar = addToolBar(QStringLiteral("Панель"));
    toolbar->setMovable(false);
    toolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    toolbar->setIconSize(QSize(CommandPictureSize, CommandPictureSize));
    const auto addMenu = [&](const char* title, const auto& items) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(title));
        for (const CommandText& item : items) {
            if (item.command == Command::Exit) {
                // The recent projects submenu and a separator go just before Exit, in whichever
                // menu holds Exit.
                recent_ = menu->addMenu(QStringLiteral("Последние проекты"));
                menu->addSeparator();
            }
            auto* action = new QAction(CommandIcon(item), QString::fromUtf8(item.caption), this);
            action->setShortcuts(CommandKeys(item.command));
            // The keys work from every window of the program, the editors too.
            action->setShortcutContext(Qt::ApplicationShortcut);
            actions_[item.command] = action;
            menu->addAction(action);
            if (item.hint != nullptr) {
                // The toolbar button is a second action that triggers the menu action; its enabled
                // state follows through enabledChanged.
                QAction* button = toolbar->addAction(action->icon(), QString::fromUtf8(item.hint));
                button->setToolTip(QString::fromUtf8(item.hint));
                connect(button, &QAction::triggered, action, &QAction::trigger);
                // The Undo and Redo captions change with the history, so their buttons' tooltips
                // are copied from the action whenever it changes.
                if (item.command == Command::Undo || item.command == Command::Redo) {
                    connect(action, &QAction::changed, button,
                            [action, button] { button->setToolTip(action->text()); });
                }
                connect(action, &QAction::enabledChanged, button, &QAction::setEnabled);
                if (EndsGroup(item.command)) {
                    toolbar->addSeparator();
                }
            }
            // Reactions ends a toolbar group but gets no separator in its menu.
            if (EndsGroup(item.command) && item.command != Command::Reactions) {
                menu->addSeparator();
            }
        }
    };
    for (const CommandMenu& menu : CommandMenus()) {
        addMenu(menu.Title, menu.Items);
    }

    connect(actions_[Command::NewProject], &QAction::triggered, this, [this] { NewProject(); });
    connect(actions_[Command::Diagrams], &QAction::triggered, this, [this] {
        ShowSchemeView();
        Redraw();
    });
    // Exit goes through close(), so closeEvent can ask MayDropProject first.
    connect(actions_[Command::Exit], &QAction::triggered, this, &QWidget::close);
    connect(actions_[Command::Report], &QAction::triggered, this, [this] { ShowReport(); });
    connect(actions_[Command::Preview], &QAction::triggered, this, [this] { PreviewReport(); });
    connect(actions_[Command::Print], &QAction::triggered, this, [this] { PrintReport(); });
    connect(actions_[Command::ExportPdf], &QAction::triggered, this,
            [this] { ExportReportToPdf(); });
    connect(actions_[Command::ExportWord], &QAction::triggered, this,
            [this] { ExportReportToWord(); });
    // Without a workspace, Undo and Redo do nothing; errors inside them go through RunGuarded to
    // the workspace's messages.
    connect(actions_[Command::Undo], &QAction::triggered, this, [this] {
        if (workspace_ != nullptr) {
            RunGuarded(workspace_->Messages, [this] { workspace_->Undo(); });
        }
    });
    connect(actions_[Command::Redo], &QAction::triggered, this, [this] {
        if (workspace_ != nullptr) {
            RunGuarded(workspace_->Messages, [this] { workspace_->Redo(); });
        }
    });
    // The report commands stay disabled until a report is placed; with no workspace both undo
    // steps are empty, so Undo and Redo start disabled.
    EnableReportCommands(false);
    ShowUndoCommands();
}

// "Отменить удаление пролета": the commands name the step they take back or again.
void MainWindow::ShowUndoCommands() {
    const auto show = [](QAction* action, const char* verb, const std::string& step) {
        const QString text = QString::fromStdString(UndoCommandText(verb, step));
        action->setText(text);
        action->setToolTip(text);
        // A command is enabled only when the history names a step for it.
        action->setEnabled(!step.empty());
    };
    const std::string undo =
        workspace_ != nullptr ? workspace_->History.UndoAction() : std::string();
    const std::string redo =
        workspace_ != nullptr ? workspace_->History.RedoAction() : std::string();
    show(actions_[Command::Undo], "Отменить", undo);
    show(actions_[Command::Redo], "Повторить", redo);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // When MayDropProject is not set, the window closes; when it returns false, the close is
    // ignored and the window stays.
    if (MayDropProject && !MayDropProject()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void MainWindow::AttachWorkspace(Workspace& workspace) {
    workspace_ = &workspace;
    // From now on every change of the history renews the captions of Undo and Redo.
    workspace.HistoryChanged = [this] { ShowUndoCommands(); };
    ShowUndoCommands();
    SetScreenColors(workspace.Style, [this] {
        // The palette's button face is passed to SetScreenColors as an Rgb.
        const QColor face = palette().color(QPalette::Button);
        return Rgb{static_cast<uint8_t>(face.red()), static_cast<uint8_t>(face.green()),
                   static_cast<uint8_t>(face.blue())};
    }());
    drawing_->Background = workspace.Style.BackColor;
    Redraw();
}

QAction* MainWindow::CommandAction(Command command) const {
    // at() throws std::out_of_range for a command that has no action.
    return actions_.at(command);
}

void MainWindow::EnableReportCommands(bool enabled) {
    for (Command command :
         {Command::Preview, Command::Print, Command::ExportPdf, Command::ExportWord}) {
        actions_[command]->setEnabled(enabled);
    }
}

void MainWindow::NewProject() {
    if (workspace_ == nullptr) {
        return;
    }
    if (MayDropProject && !MayDropProject()) {
        return;
    }
    RunGuarded(workspace_->Messages, [this] { workspace_->NewProject(); });
}

void MainWindow::SetCaption(const std::string& caption) {
    setWindowTitle(QString::fromStdString(caption));
}

void MainWindow::SetStatusText(StatusPanel panel, const std::string& text) {
    // A StatusPanel value is used directly as an index into panels_, so the enum's order must
    // follow the panels' order.
    panels_[static_cast<size_t>(panel)]->setText(QString::fromStdString(text));
}

QString MainWindow::StatusText(StatusPanel panel) const {
    return panels_[static_cast<size_t>(panel)]->text();
}

const QImage& MainWindow::Picture() const {
    return drawing_->Picture().Image();
}

void MainWindow::ShowSchemeView() {
    report_->hide();
    drawing_->show();
    // The window the report maximized goes back to the size the person gave it.
    if (std::exchange(maximizedForReport_, false) && isMaximized()) {
        showNormal();
    }
    EnableReportCommands(false);
}

void MainWindow::ClearDrawing() {
    QtCanvas& canvas = drawing_->Picture();
    // Without a workspace the picture is filled with DefaultButtonFace.
    const Rgb back = workspace_ != nullptr ? workspace_->Style.BackColor : DefaultButtonFace;
    canvas.FillRect(PixelRect{0, 0, canvas.Width(), canvas.Height()}, back);
    // A project without spans says how to begin; a stopped recalculation has spans and says why
    // in the status bar.
    if (workspace_ != nullptr && workspace_->Beam.SpanCount == 0) {
        DrawStartHint(workspace_->Style, canvas);
    }
    drawing_->update();
}

void MainWindow::DrawScheme(TBeam& beam) {
    if (workspace_ != nullptr) {
        balka::DrawScheme(beam, workspace_->Style, drawing_->Picture());
        // The holes are drawn over the scheme, at the section height chosen in the design dialog,
        // or 0 when none is chosen.
        DrawHoles(beam, workspace_->Style, ChosenSectionHeight(*workspace_), drawing_->Picture());
        drawing_->update();
    }
}

void MainWindow::DrawDiagrams(const TBeam& beam) {
    if (workspace_ != nullptr) {
        balka::DrawDiagrams(beam, workspace_->Style, drawing_->Picture());
        drawing_->update();
    }
}

void MainWindow::DrawCannotCarryNotice() {
    if (workspace_ != nullptr) {
        balka::DrawCannotCarryNotice(workspace_->Style, drawing_->Picture());
        drawing_->update();
    }
}

void MainWindow::CalculationChanged() {
    Redraw();
}

void MainWindow::Redraw() {
    if (workspace_ == nullptr) {
        ClearDrawing();
        return;
    }
    TBeam& beam = workspace_->Beam;
    // A recalculation stopped by a value it could not take leaves no spans to draw.
    if (beam.SpanCount == 0 || static_cast<int32_t>(beam.Spans.size()) != beam.SpanCount) {
        ClearDrawing();
        return;
    }
    // The diagrams need sampled statics in every span; a single span without samples means no
    // diagrams at all.
    const bool hasStatics = std::all_of(beam.Spans.begin(), beam.Spans.end(),
                                        [](const TSpan& span) { return !span.SampleX.empty(); });
    const SchemeResult scheme = balka::DrawScheme(beam, workspace_->Style, drawing_->Picture());
    DrawHoles(beam, workspace_->Style, ChosenSectionHeight(*workspace_), drawing_->Picture());
    // Diagrams follow only when the scheme drawing returns Continue; a calculated beam draws them
    // with its calculation results.
    if (scheme == SchemeResult::Continue && hasStatics) {
        if (beam.Calculated) {
            balka::DrawDiagrams(beam, workspace_->BeamCalc, workspace_->Style,
                                drawing_->Picture());
        } else {
            balka::DrawDiagrams(beam, workspace_->Style, drawing_->Picture());
        }
    } else if (CannotCarryLoad(beam)) {
        balka::DrawCannotCarryNotice(workspace_->Style, drawing_->Picture());
    }
    drawing_->update();
}

bool MainWindow::ReportShown() const {
    return report_->isVisible();
}

void MainWindow::ShowReport() {
    if (workspace_ == nullptr) {
        return;
    }
    RunGuarded(workspace_->Messages, [this] {
        const auto file = WriteCurrentReport(workspace_->Beam, workspace_->BeamCalc.Report,
                                             workspace_->ReportFolder(), workspace_->Messages);
        // When no report file was written, the scheme view stays as it is.
        if (!file) {
            return;
        }
        // The picture is named relative to the report and looked up beside it.
        const QUrl base = ReportBaseUrl(*file);
        report_->setSearchPaths({base.toLocalFile()});
        report_->document()->setBaseUrl(base);
        report_->setHtml(ReadReportHtml(*file));
        drawing_->hide();
        report_->show();
        report_->raise();
        // The flag is set only when this call maximizes the window, so ShowSchemeView never
        // restores a window that was already maximized.
        if (!isMaximized()) {
            maximizedForReport_ = true;
            showMaximized();
        }
        // Placing the view also enables the report commands.
        PlaceReportView();
        // Laying out the wide picture in the view's earlier, narrower width leaves it scrolled
        // past the title; the report opens at its top.
        report_->verticalScrollBar()->setValue(0);
    });
}

void MainWindow::PlaceReportView() {
    // LayoutReportView gives the left edge and width from the window's width and the frame's
    // height.
    const ReportViewPlace place = LayoutReportView(width(), frameGeometry().height());
    // Vertically the view fills the drawing area's band, whose height the toolkit's toolbar, menu
    // and status bar decide: from just below the toolbar to the status bar.
    const int top = findChild<QToolBar*>()->geometry().bottom() + 1;
    const int bottom = statusBar()->geometry().top();
    // The height is clamped at 0 when the status bar lies above the toolbar's bottom.
    report_->setGeometry(place.Left, top, place.Width, std::max(bottom - top, 0));
    EnableReportCommands(true);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // The view follows the window's size only while it is visible.
    if (report_->isVisible()) {
        PlaceReportView();
    }
}

const QTextDocument& MainWindow::ReportDocument() const {
    return *report_->document();
}

void MainWindow::PreviewReport() {
    // Preview, print and both exports need a calculated beam and do nothing otherwise.
    if (workspace_ == nullptr || !workspace_->Beam.Calculated) {
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(ReportPageLayout());
    QPrintPreviewDialog preview(&printer, this);
    // The picture is drawn once, before the dialog; paintRequested may come several times, and
    // each time it reuses this image by reference.
    const QImage picture = PrintPicture();
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [&](QPrinter* target) {
        if (!PaintReport(ReportDocument(), *target, picture)) {
            workspace_->Messages.ShowMessage("Не удалось подготовить страницы отчета.");
        }
    });
    preview.exec();
}

void MainWindow::PrintReport() {
    if (workspace_ == nullptr || !workspace_->Beam.Calculated) {
        return;
    }
    RunGuarded(workspace_->Messages, [this] {
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageLayout(ReportPageLayout());
        // A cancelled dialog ends the action without printing.
        if (!Desktop.ChoosePrinter(printer)) {
            return;
        }
        if (!PaintReport(ReportDocument(), printer, PrintPicture())) {
            // The printer's name goes into the message only when it is known.
            const std::string name = printer.printerName().toStdString();
            throw std::runtime_error(
                "Не удалось начать печать" + (name.empty() ? "" : " на принтере \"" + name + "\"") +
                ": принтер не принял задание. Проверьте, что он включен и доступен.");
        }
    });
}

void MainWindow::ExportReportToPdf() {
    if (workspace_ == nullptr || !workspace_->Beam.Calculated) {
        return;
    }
    RunGuarded(workspace_->Messages, [this] {
        // The proposed name comes from the beam and the home folder; the user may change both.
        const std::filesystem::path proposed =
            ProposedPdfPath(workspace_->Beam, QDir::homePath().toStdString());
        const QString path = Desktop.AskPdfPath(QString::fromStdString(proposed.string()));
        if (!path.isEmpty()) {
            // Chosen over the open project, the PDF would replace it: refused with a message.
            RefuseProjectAsTarget(path.toStdString(), workspace_->Beam.FilePath);
            WriteReportPdf(ReportDocument(), path.toStdString(), PrintPicture());
            // The status bar shows the written path for kNewsTimeoutMs, 20 seconds.
            statusBar()->showMessage(QStringLiteral("Отчет записан в файл PDF: ") + path,
                                     kNewsTimeoutMs);
        }
    });
}

// The report's picture drawn anew at print resolution (kPrintPictureScale times the screen's
// picture, above 300 dpi on the page), for the preview, the printer and the PDF file.
QImage MainWindow::PrintPicture() {
    // The picture is drawn with a default DrawingStyle, not workspace_->Style; callers check
    // workspace_ before calling.
    PrintCanvas canvas(ReportPictureWidth, ReportPictureHeight, kPrintPictureScale);
    DrawingStyle style;
    DrawReportPicture(workspace_->Beam, workspace_->BeamCalc, style, canvas);
    return canvas.Image();
}

// No automation of a word processor here: the report goes to the clipboard as rich text and
// into a new OpenDocument file that the desktop opens in its word processor.
void MainWindow::ExportReportToWord() {
    if (workspace_ == nullptr || !workspace_->Beam.Calculated) {
        return;
    }
    RunGuarded(workspace_->Messages, [this] {
        // The clipboard copy comes first, so the report is there even when writing the file fails.
        CopyReportToClipboard(ReportDocument());
        const std::filesystem::path file =
            NewExportPath(workspace_->ReportFolder(), ProjectTitle(workspace_->Beam), ".odt");
        WriteReportOdt(ReportDocument(), file);
        // A failed launch ends with a message and not an error, because the file and the clipboard
        // copy are already made.
        if (!Desktop.OpenDocument(QString::fromStdString(file.string()))) {
            workspace_->Messages.ShowMessage(
                "Не удалось запустить текстовый процессор, чтобы открыть отчет. Отчет сохранен в "
                "файле \"" +
                file.string() + "\" и скопирован в буфер обмена.");
        }
    });
}

} // namespace balka
