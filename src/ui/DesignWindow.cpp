// The design dialog's window: its frame, the results and selection panels, the showing of the
// model's values and the keys of its boxes; the input panels are built in DesignWindowPanels.cpp.
#include "ui/DesignWindow.h"

#include "model/NumericKeyFilter.h"
#include "ui/ArrangementPanel.h"
#include "ui/DesignWindowParts.h"
#include "ui/GuardedAction.h"
#include "ui/QtMessageSink.h"
#include "ui/ResultLineColour.h"
#include "ui/SelectionChartView.h"
#include "ui/UtilisationColumn.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace balka {

using namespace design_window;

namespace {

constexpr int kDialogHeight = 560;
constexpr int kPanelsTop = 48;
constexpr int kButtonsTop = kDialogHeight - 40;
constexpr int kSidePanelLeft = DesignDialog::InputWidth + kMargin;
// The figures of the shares of the limits beside the verdict lines.
constexpr int kShareColumnWidth = 64;

// An editable list's text, with the list's own item chosen when the text names one.
void SetEditText(QComboBox* box, const std::string& text) {
    const QString value = Text(text);
    if (box->currentText() != value) {
        const int index = box->findText(value);
        box->setCurrentIndex(index);
        box->setEditText(value);
    }
}

void SetBoxText(QLineEdit* box, const std::string& text) {
    if (box->text() != Text(text)) {
        box->setText(Text(text));
    }
}

} // namespace

DesignWindow::DesignWindow(DesignDialog& dialog, QWidget* parent)
    : QDialog(parent), dialog_(dialog) {
    setWindowTitle(QStringLiteral("Расчет"));

    auto* warning = new QLabel(
        QStringLiteral("ВНИМАНИЕ! Рассчитанные параметры сечения имеют рекомендательный характер."),
        this);
    warning->setWordWrap(true);
    warning->setGeometry(kMargin, kMargin, DesignDialog::InputWidth - 2 * kMargin, 36);

    scroll_ = new QScrollArea(this);
    scroll_->setGeometry(kMargin, kPanelsTop, DesignDialog::InputWidth - 2 * kMargin,
                         kButtonsTop - kPanelsTop - kMargin);
    // The group keeps the height its open panels need and scrolls; it is never squeezed.
    scroll_->setWidgetResizable(false);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    panels_ = new QWidget;
    panels_->setFixedWidth(scroll_->width() - scroll_->verticalScrollBar()->sizeHint().width() -
                           2 * scroll_->frameWidth());
    auto* column = new QVBoxLayout(panels_);
    column->setContentsMargins(2, 2, 2, 2);
    column->setSpacing(2);
    column->addWidget(BuildMainPanel());
    AddPanel(DesignDialog::Panel::Additional, "Дополнительные параметры", BuildAdditionalPanel());
    AddPanel(DesignDialog::Panel::Temperature, "Температура эксплуатации", BuildTemperaturePanel());
    AddPanel(DesignDialog::Panel::Deflection, "К расчету прогибов", BuildDeflectionPanel());
    AddPanel(DesignDialog::Panel::Stability, "К расчету устойчивости из плоскости",
             BuildStabilityPanel());
    arrangement_ = new ArrangementPanel(
        [this](bool checked) { Guarded([this, checked] { dialog_.cbPatterningClick(checked); }); });
    AddPanel(DesignDialog::Panel::Arrangement, "Загружение", arrangement_);
    column->addStretch(1);
    scroll_->setWidget(panels_);

    calculate_ = new QPushButton(QStringLiteral("Расчет"), this);
    select_ = new QPushButton(QStringLiteral("Подбор"), this);
    close_ = new QPushButton(QStringLiteral("Закрыть"), this);
    calculate_->setGeometry(kMargin, kButtonsTop, 96, 28);
    select_->setGeometry(kMargin + 104, kButtonsTop, 96, 28);
    close_->setGeometry(kMargin + 208, kButtonsTop, 96, 28);
    for (QPushButton* button : {calculate_, select_, close_}) {
        button->setAutoDefault(false);
    }
    connect(calculate_, &QPushButton::clicked, this,
            [this] { Guarded([this] { dialog_.OnCalculate(); }); });
    connect(select_, &QPushButton::clicked, this,
            [this] { Guarded([this] { dialog_.OnSelect(); }); });
    connect(close_, &QPushButton::clicked, this, [this] { dialog_.OnClose(); });

    resultsPanel_ = new QWidget(this);
    resultsPanel_->setAutoFillBackground(true);
    results_ = new QTextEdit(resultsPanel_);
    results_->setReadOnly(true);
    shares_ = new UtilisationColumn(results_, resultsPanel_);
    report_ = new QPushButton(QStringLiteral("Отчет"), resultsPanel_);
    report_->setAutoDefault(false);
    connect(report_, &QPushButton::clicked, this,
            [this] { Guarded([this] { dialog_.OnReport(); }); });

    selectionPanel_ = new QWidget(this);
    chart_ = new SelectionChartView(selectionPanel_);
    chart_->move(0, 0);
    chart_->CellClicked = [this](SelectionChartCell cell) { ChartClicked(cell); };

    dialog_.AttachView(this);
    Refresh();
}

DesignWindow::~DesignWindow() {
    dialog_.AttachView(nullptr);
}

bool DesignWindow::eventFilter(QObject* object, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(object);
    if (auto* list = qobject_cast<QComboBox*>(object); list != nullptr && list->isEditable()) {
        box = list->lineEdit();
    }
    if (box != nullptr && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Enter in a box of the dialog runs "Расчет", as the button does.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            Guarded([this] { dialog_.OnCalculate(); });
            return true;
        }
        const QString text = key->text();
        const bool shortcut = key->modifiers() & Qt::ControlModifier;
        if (!text.isEmpty() && !shortcut && key->key() != Qt::Key_Delete &&
            key->key() != Qt::Key_Tab) {
            const auto kind = static_cast<NumberKind>(box->property(kNumberKind).toInt());
            NumericBox numeric{Std(box->text()), static_cast<size_t>(box->cursorPosition())};
            if (FilterNumericKey(numeric, text.at(0).unicode(), MinusSign::Refused, kind)) {
                return false;
            }
            if (Text(numeric.Text) != box->text()) {
                box->setText(Text(numeric.Text));
                box->setCursorPosition(static_cast<int>(numeric.Caret));
            }
            return true;
        }
    }
    return QDialog::eventFilter(object, event);
}

void DesignWindow::Refresh() {
    showing_ = true;
    ShowLists();
    ShowFields();
    ShowResults();
    ShowChart();
    showing_ = false;
}

void DesignWindow::ShowLists() {
    SetListItems(cbType_, dialog_.Materials);
    SetListItems(cbWidth_, dialog_.Widths);
    SetListItems(cbHeight_, dialog_.Heights);
}

void DesignWindow::ShowFields() {
    const DesignSettings& s = dialog_.Settings;
    cbType_->setCurrentIndex(s.TypeIndex);
    SetEditText(cbWidth_, s.Width);
    SetEditText(cbHeight_, s.Height);
    SetBoxText(edWidthCount_, s.WidthCount);
    imOK_->setVisible(dialog_.SizeInCatalogue);
    imWarning_->setVisible(!dialog_.SizeInCatalogue);

    cbClassResp_->setCurrentIndex(s.ClassRespIndex);
    cbClassExp_->setCurrentIndex(s.ClassExpIndex);
    cbAntipiren_->setChecked(s.Antipiren);
    rbTemp35_->setChecked(s.TemperatureMode == TTemperatureMode::UpTo35);
    rbTemp35_50_->setChecked(s.TemperatureMode == TTemperatureMode::From35To50);
    rbTemp50_->setChecked(s.TemperatureMode == TTemperatureMode::From50);
    SetBoxText(edTemp_, s.Temp);
    edTemp_->setEnabled(dialog_.TemperatureEnabled());
    cbDeflection_->setCurrentIndex(s.DeflectionIndex);
    rbDlitelnie_->setChecked(s.Loads == DeflectionLoads::LongTerm);
    rbKratkovremennie_->setChecked(s.Loads == DeflectionLoads::ShortTerm);
    SetBoxText(edLP_, s.LP);
    SetBoxText(edKf_, s.Kf);
    SetBoxText(edMmax_, s.Mmax);
    cbRast_->setChecked(s.Rast);
    SetBoxText(edRastCount_, s.RastCount);
    lbRastCount_->setEnabled(dialog_.RastCountEnabled());
    edRastCount_->setEnabled(dialog_.RastCountEnabled());
    arrangement_->Show(s.Patterning);

    for (size_t i = 0; i < DesignDialog::PanelCount; ++i) {
        const bool expanded = dialog_.IsExpanded(static_cast<DesignDialog::Panel>(i));
        headers_[i]->setChecked(expanded);
        headers_[i]->setArrowType(expanded ? Qt::DownArrow : Qt::RightArrow);
        contents_[i]->setVisible(expanded);
    }
    panels_->setFixedHeight(panels_->layout()->sizeHint().height());
}

void DesignWindow::ShowResults() {
    setFixedSize(dialog_.DialogWidth, kDialogHeight);
    KeepOnScreen();
    const bool results = dialog_.ShownPanel == DesignDialog::ResultPanel::Results;
    resultsPanel_->setVisible(results);
    resultsPanel_->setGeometry(kSidePanelLeft, kMargin,
                               DesignDialog::ResultsWidth - kSidePanelLeft - kMargin,
                               kDialogHeight - 2 * kMargin);
    results_->setGeometry(kMargin, kMargin,
                          resultsPanel_->width() - 2 * kMargin - kShareColumnWidth,
                          resultsPanel_->height() - 52);
    shares_->setGeometry(results_->geometry().right() + 1, kMargin, kShareColumnWidth,
                         results_->height());
    report_->setGeometry(resultsPanel_->width() - 104, resultsPanel_->height() - 36, 96, 28);
    const TPanelColour& colour = dialog_.ResultsColour;
    QPalette palette = resultsPanel_->palette();
    palette.setColor(QPalette::Window, QColor(colour.Red, colour.Green, colour.Blue));
    resultsPanel_->setPalette(palette);

    results_->clear();
    for (const TResultLine& line : dialog_.ResultLines) {
        QTextCharFormat format;
        format.setForeground(ResultLineColour(line.Style));
        const bool heading =
            line.Style == TResultStyle::SpanHeading || line.Style == TResultStyle::HoleHeading;
        format.setFontWeight(heading ? QFont::Bold : QFont::Normal);
        format.setFontUnderline(line.Style == TResultStyle::SpanHeading);
        QTextCursor cursor = results_->textCursor();
        cursor.movePosition(QTextCursor::End);
        if (!results_->document()->isEmpty()) {
            cursor.insertBlock();
        }
        cursor.insertText(Text(line.Text), format);
    }
    shares_->ShowShares(dialog_.ResultLines);
}

// A dialog widened near the screen's right edge moves left so that all of it stays in sight.
void DesignWindow::KeepOnScreen() {
    const QScreen* shown = screen();
    if (!isVisible() || shown == nullptr) {
        return;
    }
    const QRect room = shown->availableGeometry();
    const QRect frame = frameGeometry();
    const int left =
        std::max(room.left(), std::min(frame.left(), room.right() + 1 - frame.width()));
    if (left != frame.left()) {
        move(pos() + QPoint(left - frame.left(), 0));
    }
}

void DesignWindow::ShowChart() {
    const bool selection = dialog_.ShownPanel == DesignDialog::ResultPanel::Selection;
    selectionPanel_->setVisible(selection);
    if (!selection) {
        return;
    }
    const int width = dialog_.SelectionPanelWidth;
    const int height = kDialogHeight - 2 * kMargin;
    selectionPanel_->setGeometry(kSidePanelLeft, kMargin, width, height);
    chart_->Show(dialog_.Chart, width, height);
}

// A click on a cell of the chart takes its size into the size fields and calculates it.
void DesignWindow::ChartClicked(SelectionChartCell cell) {
    const SelectionChartData& chart = dialog_.Chart;
    Guarded([&] {
        dialog_.cbWidthChange(std::to_string(chart.Widths[static_cast<size_t>(cell.Row)]));
        dialog_.cbHeightChange(std::to_string(chart.Heights[static_cast<size_t>(cell.Column)]));
    });
    Refresh();
    Guarded([this] { dialog_.OnCalculate(); });
}

void DesignWindow::FocusField(const std::string& controlName) {
    if (QWidget* control = Control(controlName)) {
        scroll_->ensureWidgetVisible(control);
        control->setFocus();
    }
}

void DesignWindow::SelectCell(int, int) {}

void DesignWindow::CloseDialog() {
    hide();
}

void DesignWindow::ScrollPanelsToTop() {
    scroll_->verticalScrollBar()->setValue(0);
}

QWidget* DesignWindow::Control(const std::string& controlName) const {
    const std::pair<const char*, QWidget*> controls[] = {
        {"cbType", cbType_},
        {"cbWidth", cbWidth_},
        {"cbHeight", cbHeight_},
        {"edWidthCount", edWidthCount_},
        {"cbClassResp", cbClassResp_},
        {"cbClassExp", cbClassExp_},
        {"cbAntipiren", cbAntipiren_},
        {"rbTemp35", rbTemp35_},
        {"rbTemp35_50", rbTemp35_50_},
        {"rbTemp50", rbTemp50_},
        {"edTemp", edTemp_},
        {"cbDeflection", cbDeflection_},
        {"rbDlitelnie", rbDlitelnie_},
        {"rbKratkovremennie", rbKratkovremennie_},
        {"edLP", edLP_},
        {"edKf", edKf_},
        {"edMmax", edMmax_},
        {"cbRast", cbRast_},
        {"edRastCount", edRastCount_},
    };
    for (const auto& [name, control] : controls) {
        if (controlName == name) {
            return control;
        }
    }
    return nullptr;
}

QToolButton* DesignWindow::PanelHeader(DesignDialog::Panel panel) const {
    return headers_[static_cast<size_t>(panel)];
}

// A failure beyond the dialog's own checks (a material value that does not convert, a report
// folder that cannot be written) ends the command with its own text in a message box.
void DesignWindow::Guarded(const std::function<void()>& action) {
    QtMessageSink messages(this);
    RunGuarded(messages, action);
}

} // namespace balka
