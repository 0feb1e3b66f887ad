/*
 * Builds the design window and keeps it in step with the DesignDialog model. The warning, the
 * scrolling column of panels, the buttons and the results or selection panel are placed at fixed
 * coordinates, and the bottom-anchored ones are recomputed from the height on each resize. The
 * constructor attaches the window to the model and then runs Refresh. Refresh is the only place
 * the model's values reach the widgets, and it sets showing_ so that those widget changes are not
 * sent back. The factors, deflection and fire panels share that flag by reference. User edits call
 * the model's change methods, and most commands run through Guarded so a failure ends in a message
 * box.
 */
#include "ui/DesignWindow.h"

#include "model/NumericKeyFilter.h"
#include "ui/ArrangementPanel.h"
#include "ui/DesignDeflectionPanel.h"
#include "ui/DesignFirePanel.h"
#include "ui/DesignFactorsPanel.h"
#include "ui/DesignResultsPanel.h"
#include "ui/DesignWindowParts.h"
#include "ui/GuardedAction.h"
#include "ui/QtMessageSink.h"
#include "ui/ScrollWheelGuard.h"
#include "ui/SelectionChartView.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

namespace balka {

namespace {

// The minimum dialog height. At that height the buttons sit at 560 - 40 = 520, and the side panels
// start at InputWidth + 8.
constexpr int kDialogHeight = 560;
constexpr int kMargin = 8;
constexpr int kPanelsTop = 48;
// The buttons' row from the dialog's bottom edge.
constexpr int kButtonsFromBottom = 40;
constexpr int kButtonsTop = kDialogHeight - kButtonsFromBottom;
constexpr int kSidePanelLeft = DesignDialog::InputWidth + kMargin;

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}
std::string Std(const QString& text) {
    return text.toStdString();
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

    // At the minimum height the scroll area is 520 - 48 - 8 = 464 pixels tall. PlaceByHeight
    // recomputes this for any other height.
    scroll_ = new QScrollArea(this);
    scroll_->setGeometry(kMargin, kPanelsTop, DesignDialog::InputWidth - 2 * kMargin,
                         kButtonsTop - kPanelsTop - kMargin);
    // The group keeps the height its open panels need and scrolls; it is never squeezed.
    scroll_->setWidgetResizable(false);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    panels_ = new QWidget;
    // The vertical bar is always on and the content is not resized, so the column is narrowed by
    // the bar and both frames. That keeps its width from ever needing the horizontal bar, which is
    // switched off.
    panels_->setFixedWidth(scroll_->width() - scroll_->verticalScrollBar()->sizeHint().width() -
                           2 * scroll_->frameWidth());
    auto* column = new QVBoxLayout(panels_);
    column->setContentsMargins(2, 2, 2, 2);
    column->setSpacing(2);
    column->addWidget(BuildMainPanel());
    // Passing this as the key filter sends the service-life box's keys through
    // DesignWindow::eventFilter, like the window's own number boxes.
    factors_ = new DesignFactorsPanel(dialog_, showing_, this);
    // The panel's help requests are passed on as the window's own signals, so whoever listens to
    // the window does not need to know the panel.
    connect(factors_, &DesignFactorsPanel::serviceClassHelpRequested, this,
            &DesignWindow::serviceClassHelpRequested);
    connect(factors_, &DesignFactorsPanel::responsibilityClassHelpRequested, this,
            &DesignWindow::responsibilityClassHelpRequested);
    connect(factors_, &DesignFactorsPanel::useClassHelpRequested, this,
            &DesignWindow::useClassHelpRequested);
    connect(factors_, &DesignFactorsPanel::consequenceClassHelpRequested, this,
            &DesignWindow::consequenceClassHelpRequested);
    // ShowFields dereferences headers_ and contents_ for every index below PanelCount, so each
    // Panel value needs its AddPanel call here.
    AddPanel(DesignDialog::Panel::Additional, "Дополнительные параметры", factors_);
    AddPanel(DesignDialog::Panel::Temperature, "Температура эксплуатации", BuildTemperaturePanel());
    deflection_ = new DesignDeflectionPanel(dialog_, showing_);
    AddPanel(DesignDialog::Panel::Deflection, "К расчету прогибов", deflection_);
    AddPanel(DesignDialog::Panel::Stability, "К расчету устойчивости из плоскости",
             BuildStabilityPanel());
    // The arrangement panel gets only a callback that runs the model's change through Guarded. It
    // never sees the dialog itself.
    arrangement_ = new ArrangementPanel(
        [this](bool checked) { Guarded([this, checked] { dialog_.cbPatterningClick(checked); }); });
    AddPanel(DesignDialog::Panel::Arrangement, "Загружение", arrangement_);
    fire_ = new DesignFirePanel(dialog_, showing_, this);
    AddPanel(DesignDialog::Panel::Fire, "Огнестойкость", fire_);
    column->addStretch(1);
    scroll_->setWidget(panels_);
    KeepWheelForScrolling(*scroll_);

    calculate_ = new QPushButton(QStringLiteral("Расчет"), this);
    select_ = new QPushButton(QStringLiteral("Подбор"), this);
    close_ = new QPushButton(QStringLiteral("Закрыть"), this);
    calculate_->setGeometry(kMargin, kButtonsTop, 96, 28);
    select_->setGeometry(kMargin + 104, kButtonsTop, 96, 28);
    close_->setGeometry(kMargin + 208, kButtonsTop, 96, 28);
    // No button becomes the default when it takes focus, so Enter in a box is left to eventFilter,
    // which runs the calculation itself.
    for (QPushButton* button : {calculate_, select_, close_}) {
        button->setAutoDefault(false);
    }
    connect(calculate_, &QPushButton::clicked, this,
            [this] { Guarded([this] { dialog_.OnCalculate(); }); });
    connect(select_, &QPushButton::clicked, this,
            [this] { Guarded([this] { dialog_.OnSelect(); }); });
    // Unlike the other commands, closing is called directly rather than through Guarded.
    connect(close_, &QPushButton::clicked, this, [this] { dialog_.OnClose(); });

    resultsPanel_ = new DesignResultsPanel(dialog_, this);
    connect(resultsPanel_->ReportButton(), &QPushButton::clicked, this,
            [this] { Guarded([this] { dialog_.OnReport(); }); });

    // The selection panel and its chart get their size in ShowChart, and only while the model
    // shows the selection.
    selectionPanel_ = new QWidget(this);
    chart_ = new SelectionChartView(selectionPanel_);
    chart_->move(0, 0);
    chart_->CellClicked = [this](SelectionChartCell cell) { ChartClicked(cell); };

    // This is paired with AttachView(nullptr) in the destructor. Refresh then fills every widget
    // from the model before the window is first shown.
    dialog_.AttachView(this);
    Refresh();
}

DesignWindow::~DesignWindow() {
    dialog_.AttachView(nullptr);
}

QWidget* DesignWindow::BuildMainPanel() {
    auto* box = new QGroupBox(QStringLiteral("Основные параметры"));
    auto* grid = new QGridLayout(box);
    cbNorms_ = new QComboBox;
    cbNorms_->setObjectName(QStringLiteral("cbNorms"));
    SetListItems(cbNorms_, DesignDialog::NormsItems());
    lbType_ = new QLabel;
    cbType_ = new QComboBox;
    cbWidth_ = new QComboBox;
    cbWidth_->setEditable(true);
    cbHeight_ = new QComboBox;
    cbHeight_->setEditable(true);
    edWidthCount_ = new QLineEdit;
    // Only one of the two marks is visible at a time, chosen in ShowFields from SizeInCatalogue.
    imOK_ = new QLabel(QStringLiteral("✔"));
    imOK_->setToolTip(QStringLiteral("Сечение есть в сортаменте"));
    imOK_->setStyleSheet(QStringLiteral("color: green; font-weight: bold;"));
    imWarning_ = new QLabel(QStringLiteral("!"));
    imWarning_->setToolTip(QStringLiteral("Сечения нет в сортаменте"));
    imWarning_->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));

    grid->addWidget(new QLabel(QStringLiteral("Нормы")), 0, 0);
    grid->addWidget(cbNorms_, 0, 1, 1, 3);
    grid->addWidget(lbType_, 1, 0, 1, 4);
    grid->addWidget(cbType_, 2, 0, 1, 4);
    grid->addWidget(new QLabel(QStringLiteral("Ширина, b, мм")), 3, 0);
    grid->addWidget(new QLabel(QStringLiteral("Высота, h, мм")), 3, 2);
    grid->addWidget(cbWidth_, 4, 0);
    grid->addWidget(new QLabel(QStringLiteral("х")), 4, 1);
    grid->addWidget(cbHeight_, 4, 2);
    auto* indicator = new QWidget;
    auto* indicatorLayout = new QVBoxLayout(indicator);
    indicatorLayout->setContentsMargins(0, 0, 0, 0);
    indicatorLayout->addWidget(imOK_);
    indicatorLayout->addWidget(imWarning_);
    grid->addWidget(indicator, 4, 3);
    grid->addWidget(new QLabel(QStringLiteral("Количество элементов")), 5, 0, 1, 2);
    grid->addWidget(edWidthCount_, 5, 2);

    // The edit lines inside the two editable lists and the count box get number-field setup and
    // this window as their key filter.
    for (const auto& [edit, name] :
         {std::pair{cbWidth_->lineEdit(), "cbWidth"}, std::pair{cbHeight_->lineEdit(), "cbHeight"},
          std::pair{edWidthCount_, "edWidthCount"}}) {
        SetNumberField(edit, name);
        edit->installEventFilter(this);
    }
    // An editable list keeps the focus itself and hands the keys to its line directly, past the
    // line's filter: the list is filtered too.
    cbWidth_->installEventFilter(this);
    cbHeight_->installEventFilter(this);
    // Every main-panel edit is checked against showing_ and then run through Guarded, so a failure
    // inside the model's handler becomes a message box.
    connect(cbNorms_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!showing_) {
            Guarded([this, index] { dialog_.cbNormsChange(index); });
        }
    });
    connect(cbType_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!showing_) {
            Guarded([this, index] { dialog_.cbTypeChange(index); });
        }
    });
    // For an editable list, currentTextChanged fires for typing in its line as well as for picking
    // an item, so both reach cbWidthChange as text.
    connect(cbWidth_, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        if (!showing_) {
            Guarded([this, text] { dialog_.cbWidthChange(Std(text)); });
        }
    });
    connect(cbHeight_, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        if (!showing_) {
            Guarded([this, text] { dialog_.cbHeightChange(Std(text)); });
        }
    });
    connect(edWidthCount_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!showing_) {
            Guarded([this, text] { dialog_.edWidthCountChange(Std(text)); });
        }
    });
    return box;
}

QWidget* DesignWindow::BuildTemperaturePanel() {
    auto* content = new QWidget;
    auto* grid = new QGridLayout(content);
    rbTemp35_ = new QRadioButton(QStringLiteral("до 35 °С"));
    rbTemp35_50_ = new QRadioButton(QStringLiteral("от 35 до 50 °С"));
    rbTemp50_ = new QRadioButton(QStringLiteral("от 50 °С"));
    edTemp_ = new QLineEdit;
    SetNumberField(edTemp_, "edTemp");
    edTemp_->installEventFilter(this);
    auto* group = new QButtonGroup(content);
    group->addButton(rbTemp35_);
    group->addButton(rbTemp35_50_);
    group->addButton(rbTemp50_);
    grid->addWidget(rbTemp35_, 0, 0);
    grid->addWidget(rbTemp35_50_, 1, 0);
    grid->addWidget(edTemp_, 1, 1);
    grid->addWidget(rbTemp50_, 2, 0);
    // toggled fires for the button that goes off as well as for the one that comes on. Forwarding
    // only checked changes gives one model call per choice.
    const auto choose = [this](QRadioButton* button, TTemperatureMode mode) {
        connect(button, &QRadioButton::toggled, this, [this, mode](bool checked) {
            if (checked && !showing_) {
                Guarded([this, mode] { dialog_.TemperatureModeClick(mode); });
            }
        });
    };
    choose(rbTemp35_, TTemperatureMode::UpTo35);
    choose(rbTemp35_50_, TTemperatureMode::From35To50);
    choose(rbTemp50_, TTemperatureMode::From50);
    connect(edTemp_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!showing_) {
            Guarded([this, text] { dialog_.edTempChange(Std(text)); });
        }
    });
    return content;
}

QWidget* DesignWindow::BuildStabilityPanel() {
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    // Adds a wrapped caption above a number box in the column, sets up the box as a filtered
    // number field, and returns both. The caption is kept only for the rast count, which
    // ShowFields enables and disables.
    const auto labelled = [&](const char* caption, const char* name) {
        QLabel* label = WrappedLabel(QString::fromUtf8(caption));
        auto* edit = new QLineEdit;
        SetNumberField(edit, name);
        edit->installEventFilter(this);
        column->addWidget(label);
        column->addWidget(edit);
        return std::pair{label, edit};
    };
    edLP_ = labelled("Расстояние между точками раскрепления сжатой кромки, lp, м", "edLP").second;
    edKf_ = labelled("Коэффициент формы эпюры на участке lp, kф", "edKf").second;
    edMmax_ = labelled("Максимальный момент на участке lp, кг*м", "edMmax").second;
    cbRast_ = new QCheckBox;
    column->addWidget(CheckWithCaption(
        cbRast_, QStringLiteral("Есть подкрепление растянутой кромки на участке lp")));
    std::tie(lbRastCount_, edRastCount_) =
        labelled("Число подкрепленных точек растянутой кромки на участке lp", "edRastCount");

    // These stability edits call the model member directly through std::invoke, not through
    // Guarded.
    const auto forward = [this](QLineEdit* edit, void (DesignDialog::*change)(const std::string&)) {
        connect(edit, &QLineEdit::textChanged, this, [this, change](const QString& text) {
            if (!showing_) {
                std::invoke(change, dialog_, Std(text));
            }
        });
    };
    forward(edLP_, &DesignDialog::edLPChange);
    forward(edKf_, &DesignDialog::edKfChange);
    forward(edMmax_, &DesignDialog::edMmaxChange);
    forward(edRastCount_, &DesignDialog::edRastCountChange);
    connect(cbRast_, &QCheckBox::toggled, this, [this](bool checked) {
        if (!showing_) {
            dialog_.cbRastClick(checked);
        }
    });
    return content;
}

// The header indexes headers_ and contents_ by the Panel value. A click changes only the model's
// expanded state; the arrow, the checked state and the content's visibility are set from
// IsExpanded in ShowFields.
void DesignWindow::AddPanel(DesignDialog::Panel panel, const char* caption, QWidget* content) {
    const auto index = static_cast<size_t>(panel);
    auto* header = new QToolButton;
    header->setText(QString::fromUtf8(caption));
    header->setCheckable(true);
    header->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    header->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(header, &QToolButton::clicked, this, [this, panel](bool checked) {
        if (checked) {
            dialog_.ExpandPanel(panel);
        } else {
            dialog_.CollapsePanel(panel);
        }
    });
    headers_[index] = header;
    contents_[index] = content;
    // The static_cast relies on panels_ already carrying the QVBoxLayout made in the constructor,
    // so AddPanel may be called only after that layout exists.
    auto* column = static_cast<QVBoxLayout*>(panels_->layout());
    column->addWidget(header);
    column->addWidget(content);
}

// Handles key presses for a line edit, or for an editable list through its line edit. Enter runs
// the calculation and is swallowed. A key with text and no Ctrl, other than Delete or Tab, goes to
// FieldKeyPasses with the box's text and caret. Keys without text, such as arrows, pass on
// unchanged.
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
            NumericBox numeric{Std(box->text()), static_cast<size_t>(box->cursorPosition())};
            if (DesignDialog::FieldKeyPasses(NumberFieldOf(box), numeric, text.at(0).unicode())) {
                // Returning false lets the box insert the accepted character itself.
                return false;
            }
            // A refused key may still have led the model to rewrite the text or caret. setText
            // here emits textChanged while showing_ is false, so the rewritten text reaches the
            // model like typing. The key itself is swallowed.
            if (Text(numeric.Text) != box->text()) {
                box->setText(Text(numeric.Text));
                box->setCursorPosition(static_cast<int>(numeric.Caret));
            }
            return true;
        }
    }
    return QDialog::eventFilter(object, event);
}

// Lists are loaded before fields, so the indices and texts set in ShowFields refer to the fresh
// items. showing_ stays true for all four steps.
void DesignWindow::Refresh() {
    showing_ = true;
    ShowLists();
    ShowFields();
    ShowResults();
    ShowChart();
    showing_ = false;
}

void DesignWindow::ShowLists() {
    SetListItems(cbType_, dialog_.TypeItems());
    SetListItems(cbWidth_, dialog_.Widths);
    SetListItems(cbHeight_, dialog_.Heights);
}

void DesignWindow::ShowFields() {
    const DesignSettings& s = dialog_.Settings;
    cbNorms_->setCurrentIndex(DesignDialog::NormsIndex(s.Norms));
    lbType_->setText(dialog_.CurrentRules() ? QStringLiteral("Класс LVL")
                                            : QStringLiteral("Тип материала"));
    cbType_->setCurrentIndex(dialog_.TypeChoice());
    SetEditText(cbWidth_, s.Width);
    SetEditText(cbHeight_, s.Height);
    SetBoxText(edWidthCount_, s.WidthCount);
    imOK_->setVisible(dialog_.SizeInCatalogue);
    imWarning_->setVisible(!dialog_.SizeInCatalogue);

    factors_->Show();
    rbTemp35_->setChecked(s.TemperatureMode == TTemperatureMode::UpTo35);
    rbTemp35_50_->setChecked(s.TemperatureMode == TTemperatureMode::From35To50);
    rbTemp50_->setChecked(s.TemperatureMode == TTemperatureMode::From50);
    SetBoxText(edTemp_, s.Temp);
    edTemp_->setEnabled(dialog_.TemperatureEnabled());
    deflection_->Show();
    SetBoxText(edLP_, s.LP);
    SetBoxText(edKf_, s.Kf);
    SetBoxText(edMmax_, s.Mmax);
    cbRast_->setChecked(s.Rast);
    SetBoxText(edRastCount_, s.RastCount);
    lbRastCount_->setEnabled(dialog_.RastCountEnabled());
    edRastCount_->setEnabled(dialog_.RastCountEnabled());
    arrangement_->Show(s.Patterning);
    fire_->Show();

    for (size_t i = 0; i < DesignDialog::PanelCount; ++i) {
        const bool expanded = dialog_.IsExpanded(static_cast<DesignDialog::Panel>(i));
        headers_[i]->setChecked(expanded);
        headers_[i]->setArrowType(expanded ? Qt::DownArrow : Qt::RightArrow);
        contents_[i]->setVisible(expanded);
    }
    // The column's content is not resized by the scroll area, so its height is set to the layout's
    // hint after the panels open or close. The scroll range then covers exactly the open panels.
    panels_->setFixedHeight(panels_->layout()->sizeHint().height());
}

void DesignWindow::ShowResults() {
    // The width follows what is shown; the height is the person's, never below the smallest
    // at which everything is in sight, and it stays when the dialog is opened again.
    setMinimumSize(dialog_.DialogWidth, kDialogHeight);
    setMaximumWidth(dialog_.DialogWidth);
    resize(dialog_.DialogWidth, std::max(chosenHeight_, kDialogHeight));
    KeepOnScreen();
    // Only the results panel is toggled here; ShowChart shows or hides the selection panel by the
    // same ShownPanel value.
    const bool results = dialog_.ShownPanel == DesignDialog::ResultPanel::Results;
    resultsPanel_->setVisible(results);
    PlaceByHeight();
}

// A dialog widened near the screen's right edge moves left so that all of it stays in sight.
void DesignWindow::KeepOnScreen() {
    const QScreen* shown = screen();
    if (!isVisible() || shown == nullptr) {
        return;
    }
    const QRect room = shown->availableGeometry();
    const QRect frame = frameGeometry();
    // For example, with a screen of 0..1919 and a 1200-wide frame at 900, min(900, 720) gives 720,
    // so the dialog moves 180 to the left. A frame wider than the screen is held at the screen's
    // left edge.
    const int left =
        std::max(room.left(), std::min(frame.left(), room.right() + 1 - frame.width()));
    if (left != frame.left()) {
        // The shift is applied to pos() because pos() and frameGeometry() differ by the window
        // decoration.
        move(pos() + QPoint(left - frame.left(), 0));
    }
}

// Recomputes everything anchored to the bottom edge from the present height. The results panel's
// inner layout depends on its own size, so it is shown again here.
void DesignWindow::PlaceByHeight() {
    const int buttonsTop = height() - kButtonsFromBottom;
    scroll_->setGeometry(kMargin, kPanelsTop, DesignDialog::InputWidth - 2 * kMargin,
                         buttonsTop - kPanelsTop - kMargin);
    for (QPushButton* button : {calculate_, select_, close_}) {
        button->move(button->x(), buttonsTop);
    }
    resultsPanel_->setGeometry(kSidePanelLeft, kMargin,
                               DesignDialog::ResultsWidth - kSidePanelLeft - kMargin,
                               height() - 2 * kMargin);
    resultsPanel_->Show();
}

void DesignWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Only heights from 560 up are recorded, so ShowResults never restores a height below the
    // minimum.
    if (height() >= kDialogHeight) {
        chosenHeight_ = height();
    }
    // Resizes while the constructor builds the dialog come before its panels.
    if (selectionPanel_ == nullptr) {
        return;
    }
    // The chart's height follows the dialog, so it is redrawn on each resize.
    PlaceByHeight();
    ShowChart();
}

void DesignWindow::ShowChart() {
    const bool selection = dialog_.ShownPanel == DesignDialog::ResultPanel::Selection;
    selectionPanel_->setVisible(selection);
    if (!selection) {
        return;
    }
    const int width = dialog_.SelectionPanelWidth;
    // The width comes from the model, and the height fills the dialog minus both margins.
    const int height = this->height() - 2 * kMargin;
    selectionPanel_->setGeometry(kSidePanelLeft, kMargin, width, height);
    chart_->Show(dialog_.Chart, width, height);
}

// A click on a cell of the chart takes its size into the size fields and calculates it.
void DesignWindow::ChartClicked(SelectionChartCell cell) {
    const SelectionChartData& chart = dialog_.Chart;
    Guarded([&] {
        // A cell's Row picks the width and its Column the height, each passed as text as if typed.
        // Refresh between the two Guarded calls shows the new size in the fields before the
        // calculation runs.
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

// Hiding keeps the window and its chosenHeight_, so the height survives the next opening.
void DesignWindow::CloseDialog() {
    hide();
}

void DesignWindow::ScrollPanelsToTop() {
    scroll_->verticalScrollBar()->setValue(0);
}

// Tries the three panel classes first and then the window's own table. The first match wins, and
// with no match FocusField does nothing.
QWidget* DesignWindow::Control(const std::string& controlName) const {
    if (QWidget* control = factors_->Control(controlName)) {
        return control;
    }
    if (QWidget* control = deflection_->Control(controlName)) {
        return control;
    }
    if (QWidget* control = fire_->Control(controlName)) {
        return control;
    }
    const std::pair<const char*, QWidget*> controls[] = {
        {"cbNorms", cbNorms_},
        {"cbType", cbType_},
        {"cbWidth", cbWidth_},
        {"cbHeight", cbHeight_},
        {"edWidthCount", edWidthCount_},
        {"rbTemp35", rbTemp35_},
        {"rbTemp35_50", rbTemp35_50_},
        {"rbTemp50", rbTemp50_},
        {"edTemp", edTemp_},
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

QTextEdit* DesignWindow::ResultsBox() const {
    return resultsPanel_->ResultsBox();
}

UtilisationColumn* DesignWindow::Shares() const {
    return resultsPanel_->Shares();
}

QWidget* DesignWindow::ResultsPanel() const {
    return resultsPanel_;
}

QPushButton* DesignWindow::ReportButton() const {
    return resultsPanel_->ReportButton();
}

// The Panel value indexes headers_ directly, with no bounds check.
QToolButton* DesignWindow::PanelHeader(DesignDialog::Panel panel) const {
    return headers_[static_cast<size_t>(panel)];
}

// A failure beyond the dialog's own checks (a material value that does not convert, a report
// folder that cannot be written) ends the command with its own text in a message box.
void DesignWindow::Guarded(const std::function<void()>& action) {
    // Each command gets its own message sink, parented to this window, so any failure message
    // opens over the dialog.
    QtMessageSink messages(this);
    RunGuarded(messages, action);
}

} // namespace balka
