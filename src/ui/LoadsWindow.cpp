// The loads window's widgets and their wiring to the model: the input panel follows the model's
// panel state, the table its rows, with the kind column drawn as pictograms.
#include "ui/LoadsWindow.h"

#include "editors/LoadsEditor.h"
#include "graphics/ResourceBitmaps.h"
#include "ui/EscapeCloses.h"
#include "ui/LoadKindPictograms.h"
#include "ui/NamedButton.h"
#include "ui/NumericKeyForwarder.h"
#include "ui/QtCanvas.h"
#include "workspace/Workspace.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace balka {

namespace {

QString ToQt(const std::string& text) {
    return QString::fromStdString(text);
}

// kKinds[i] is the kind of the radio button built from kindNames[i]; the two arrays must keep the
// same order.
constexpr std::array<LoadKind, 6> kKinds = {LoadWholeBeam, LoadWholeSpan, LoadPartSpan,
                                            LoadPoint,     LoadTrapezoid, LoadCouple};
// kBoxes[i] is the field behind boxes_[i], built from boxNames[i] and enabled by enabled[i] in
// RefreshPanel: F, F2, Yf, Kd, X, S, in that order.
constexpr std::array<LoadBox, 6> kBoxes = {LoadBox::F,  LoadBox::F2, LoadBox::Yf,
                                           LoadBox::Kd, LoadBox::X,  LoadBox::S};

// Returns a reference, so the textEdited handler writes into the same model string that
// RefreshPanel reads. LoadBox::F breaks out of the switch and falls through to FText.
std::string& BoxText(LoadsEditor& model, LoadBox box) {
    switch (box) {
    case LoadBox::Yf:
        return model.YfText;
    case LoadBox::Kd:
        return model.KdText;
    case LoadBox::X:
        return model.XText;
    case LoadBox::S:
        return model.SText;
    case LoadBox::F2:
        return model.F2Text;
    case LoadBox::F:
        break;
    }
    return model.FText;
}

} // namespace

LoadsWindow::LoadsWindow(Workspace& workspace, QWidget* parent)
    : TableWindow(workspace, workspace.Loads, LoadsEditor::Caption, parent),
      model_(workspace.Loads) {
    BuildLayout();
    AttachModel();
}

void LoadsWindow::BuildLayout() {
    // Each radio joins its group, which keeps one choice checked within the group.
    const auto addRadio = [this](QBoxLayout* layout, QButtonGroup* group, const char* name,
                                 const char* caption) {
        auto* radio = new QRadioButton(QString::fromUtf8(caption), this);
        radio->setObjectName(QString::fromUtf8(name));
        group->addButton(radio);
        layout->addWidget(radio);
        return radio;
    };

    auto* panel = new QVBoxLayout;
    picture_ = new QLabel(this);
    picture_->setObjectName(QStringLiteral("imPicture"));
    // The fixed size holds the load picture that RefreshPanel draws from a resource bitmap.
    picture_->setFixedSize(193, 65);
    panel->addWidget(picture_);
    span_ = new QComboBox(this);
    span_->setObjectName(QStringLiteral("cbSpan"));
    panel->addWidget(span_);

    auto* kindLayout = new QVBoxLayout;
    auto* kindGroup = new QButtonGroup(this);
    const std::array<const char*, 6> kindNames = {"rbBeamLoad",  "rbSpanLoad",
                                                  "rbPartSpanLoad", "rbPointLoad",
                                                  "rbTrapezoidLoad", "rbCoupleLoad"};
    const std::array<const char*, 6> kindCaptions = {
        "на балку",        "на пролет",      "на часть пролета",
        "сосредоточенная", "трапециевидная", "сосредоточенный момент"};
    for (size_t i = 0; i < kinds_.size(); ++i) {
        kinds_[i] = addRadio(kindLayout, kindGroup, kindNames[i], kindCaptions[i]);
        const LoadKind kind = kKinds[i];
        // Connected to clicked, not toggled: setChecked in RefreshPanel does not emit clicked, so
        // a refresh never calls ChooseKind.
        connect(kinds_[i], &QRadioButton::clicked, this, [this, kind] { model_.ChooseKind(kind); });
    }
    auto* durationLayout = new QVBoxLayout;
    auto* durationGroup = new QButtonGroup(this);
    temporary_ = addRadio(durationLayout, durationGroup, "rbVrem", "временная");
    permanent_ = addRadio(durationLayout, durationGroup, "rbPost", "постоянная");
    // As with the kinds, only a user click reaches ChoosePermanence; a refresh's setChecked does
    // not.
    connect(temporary_, &QRadioButton::clicked, this,
            [this] { model_.ChoosePermanence(Permanence::Temporary); });
    connect(permanent_, &QRadioButton::clicked, this,
            [this] { model_.ChoosePermanence(Permanence::Permanent); });
    auto* choices = new QHBoxLayout;
    choices->addLayout(kindLayout);
    choices->addLayout(durationLayout);
    panel->addLayout(choices);

    const std::array<const char*, 6> boxNames = {"leF", "leF2", "leYf", "leKd", "leX", "leS"};
    const std::array<const char*, 6> boxCaptions = {
        " Нагрузка, F, кг/мп",   " Нагрузка в конце, F2, кг/мп",
        " Коэф. надежности, γf", " Коэф. длительности, Kd",
        " Привязка, х, м",       " Длина нагрузки, s, м"};
    for (size_t i = 0; i < boxes_.size(); ++i) {
        auto* caption = new QLabel(QString::fromUtf8(boxCaptions[i]), this);
        caption->setObjectName(QString::fromUtf8(boxNames[i]) + QStringLiteral("Caption"));
        panel->addWidget(caption);
        // The caption of F is kept, because RefreshPanel replaces its text with the panel's
        // FCaption.
        if (i == 0) {
            fCaption_ = caption;
        }
        boxes_[i] = new QLineEdit(this);
        boxes_[i]->setObjectName(QString::fromUtf8(boxNames[i]));
        panel->addWidget(boxes_[i]);
        const LoadBox box = kBoxes[i];
        // box is captured by value, so each lambda keeps its own field after the loop moves on.
        NumericKeyForwarder::Attach(boxes_[i], [this, box](NumericBox& text, char32_t key) {
            return RunKey([&] { return model_.KeyPress(box, text, key); });
        });
        connect(boxes_[i], &QLineEdit::textEdited, this,
                [this, box](const QString& text) { BoxText(model_, box) = text.toStdString(); });
    }
    auto* panelButtons = new QHBoxLayout;
    QPushButton* add = AddNamedButton(this, panelButtons, "bAdd", "Добавить");
    QPushButton* addSnow = AddNamedButton(this, panelButtons, "bAddSnow", "Добавить снег");
    panel->addLayout(panelButtons);
    panel->addStretch();

    // The callback returns true only when it has drawn a pictogram: in the kind column, for rows
    // up to Beam.LoadCount, and for a cell text that DrawLoadPictogram knows.
    MakeGrid([this](QPainter* painter, const QRect& rect, int column, int row) {
        return column == LoadsEditor::KindColumn && row <= workspace_.Beam.LoadCount &&
               DrawLoadPictogram(*painter, rect, model_.Grid.Cell(column, row));
    });
    // The end value of a trapezoid is shown beside its start value, F.
    QHeaderView* header = grid_->horizontalHeader();
    // moveSection changes only the visual order, so the logical column numbers that the model's
    // Grid uses stay as they are.
    header->moveSection(header->visualIndex(LoadsEditor::F2Column), LoadsEditor::FColumn + 1);

    auto* tableButtons = new QHBoxLayout;
    QPushButton* remove = AddNamedButton(this, tableButtons, "bDelete", "Удалить");
    QPushButton* clear = AddNamedButton(this, tableButtons, "bClear", "Очистить");
    tableButtons->addStretch();
    QPushButton* ok = AddNamedButton(this, tableButtons, "bOK", "ОК");

    // activated fires only on the user's choice, so ShowSpanList during a refresh does not write
    // SpanIndex back.
    connect(span_, &QComboBox::activated, this, [this](int index) { model_.SpanIndex = index; });
    connect(add, &QPushButton::clicked, this, [this] { Run([this] { model_.bAddClick(); }); });
    // Not wrapped in Run; the signal goes out only when bAddSnowClick returns true.
    connect(addSnow, &QPushButton::clicked, this, [this] {
        if (model_.bAddSnowClick()) {
            emit SnowDialogRequested();
        }
    });
    ConnectDelete(remove);
    connect(clear, &QPushButton::clicked, this, [this] { Run([this] { model_.bClearClick(); }); });
    // ОК hides the window without a call to the model.
    connect(ok, &QPushButton::clicked, this, &QWidget::hide);

    mergeNote_ = new QLabel(this);
    mergeNote_->setObjectName(QStringLiteral("lbMergeNote"));
    auto* right = new QVBoxLayout;
    right->addWidget(grid_, 1);
    right->addWidget(mergeNote_);
    right->addLayout(tableButtons);
    auto* top = new QHBoxLayout(this);
    top->addLayout(panel);
    top->addLayout(right, 1);
    CloseOnEscape(*this);
    resize(760, 420);
}

void LoadsWindow::RefreshPanel() {
    // The panel state is taken once, and every widget below is set from this one copy.
    const LoadPanel panel = model_.Panel();
    // ResourceBitmapSize returns nothing for a name it does not know; the picture then keeps its
    // previous pixmap.
    if (const auto size = ResourceBitmapSize(panel.PictureName)) {
        QtCanvas canvas(size->Width, size->Height);
        DrawResourceBitmap(panel.PictureName, canvas);
        picture_->setPixmap(QPixmap::fromImage(canvas.Image()));
    }
    ShowSpanList(*span_, model_.SpanItems, model_.SpanIndex);
    span_->setEnabled(panel.SpanListEnabled);
    // Each radio is checked only when its kind equals the model's; setChecked emits no clicked, so
    // the model is not called back.
    for (size_t i = 0; i < kinds_.size(); ++i) {
        kinds_[i]->setChecked(kKinds[i] == model_.Kind);
    }
    temporary_->setChecked(model_.Duration == Permanence::Temporary);
    permanent_->setChecked(model_.Duration == Permanence::Permanent);
    fCaption_->setText(ToQt(panel.FCaption));
    // In kBoxes order: F and Yf are always enabled, while F2, Kd, X and S follow the model's panel
    // state.
    const std::array<bool, 6> enabled = {true,           panel.F2Enabled, true, panel.KdEnabled,
                                         panel.XEnabled, panel.SEnabled};
    for (size_t i = 0; i < boxes_.size(); ++i) {
        const QString text = ToQt(BoxText(model_, kBoxes[i]));
        // Written only when different, so the box the user is typing in keeps its caret.
        if (boxes_[i]->text() != text) {
            boxes_[i]->setText(text);
        }
        boxes_[i]->setEnabled(enabled[i]);
    }
    mergeNote_->setText(ToQt(model_.MergeNote));
}

} // namespace balka
