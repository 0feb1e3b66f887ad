// The template window's widgets and their wiring. Texts reach the model as the user edits them;
// the model's derived box (height or angle) comes back through Refresh, which writes only texts
// that differ, so the caret of the box being typed into stays where it is.
#include "ui/TemplateWindow.h"

#include "ui/EscapeCloses.h"
#include "ui/GuardedAction.h"
#include "ui/NamedButton.h"
#include "ui/NumericKeyForwarder.h"
#include "ui/ResourcePicture.h"
#include "workspace/Workspace.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace balka {

namespace {

using Box = TemplateDialog::Box;

QString ToQt(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

// The layout is built before the model is attached, so the first Refresh finds every box in boxes_
// and every widget in place.
TemplateWindow::TemplateWindow(Workspace& workspace, QWidget* parent)
    : QWidget(parent, Qt::Window), workspace_(workspace), model_(workspace.Template) {
    setWindowTitle(QStringLiteral("Шаблон"));
    BuildLayout();
    model_.AttachView(this);
    Refresh();
}

TemplateWindow::~TemplateWindow() {
    // Detaches from the workspace's template model, so it keeps no pointer to this window once it
    // is destroyed.
    model_.AttachView(nullptr);
}

// The box's object name comes from the model's BoxName, so the name the model later passes to
// FocusField finds this very box.
QLineEdit* TemplateWindow::AddBox(QBoxLayout* layout, Box box, const char* caption) {
    layout->addWidget(new QLabel(QString::fromUtf8(caption), this));
    auto* edit = new QLineEdit(this);
    edit->setObjectName(ToQt(TemplateDialog::BoxName(box)));
    layout->addWidget(edit);
    // Each key goes to the model's BoxKeyPress with the box's numeric state, which decides whether
    // the key is taken.
    NumericKeyForwarder::Attach(
        edit, [this](NumericBox& state, char32_t key) { return model_.BoxKeyPress(state, key); });
    // textEdited fires only on the person's edits, not on setText, so Refresh writing a box never
    // sends its text back to the model.
    connect(edit, &QLineEdit::textEdited, this,
            [this, box](const QString& text) { model_.TextChanged(box, text.toStdString()); });
    // Refresh walks this map to write each box; the key is the model's Box, so a box added twice
    // would replace the earlier edit in the map.
    boxes_[box] = edit;
    return edit;
}

void TemplateWindow::BuildLayout() {
    auto* top = new QVBoxLayout(this);

    auto* spansRow = new QHBoxLayout;
    spansRow->addWidget(new QLabel(QStringLiteral("Количество пролетов"), this));
    spans_ = new QComboBox(this);
    spans_->setObjectName(QStringLiteral("cbSpans"));
    // Item index is the span count minus one: the first item is 1 span.
    for (int n = 1; n <= TemplateDialog::MaxSpans; ++n) {
        spans_->addItem(QString::number(n));
    }
    connect(spans_, &QComboBox::activated, this,
            [this](int index) { model_.cbSpansChange(index + 1); });
    spansRow->addWidget(spans_);
    spansRow->addStretch();
    top->addLayout(spansRow);

    // The scheme picture of the chosen spans and cantilevers.
    image_ = new QLabel(this);
    image_->setObjectName(QStringLiteral("Image"));
    // A fixed size, so changing the scheme picture never moves the boxes below it.
    image_->setFixedSize(411, 75);
    image_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    top->addWidget(image_);

    auto* columns = new QHBoxLayout;
    auto* lengths = new QVBoxLayout;
    left_ = new QCheckBox(this);
    left_->setObjectName(QStringLiteral("cbLeft"));
    auto* leftRow = new QHBoxLayout;
    leftRow->addWidget(left_);
    auto* leftBox = new QVBoxLayout;
    AddBox(leftBox, Box::Left, " Консоль слева, м");
    leftRow->addLayout(leftBox);
    lengths->addLayout(leftRow);
    // A length box is made for each possible span up front; Refresh later sets whether each one is
    // enabled from the model.
    for (int span = 1; span <= TemplateDialog::MaxSpans; ++span) {
        const std::string caption = " Пролет L" + std::to_string(span) + ", м";
        AddBox(lengths, TemplateDialog::SpanBox(span), caption.c_str());
    }
    right_ = new QCheckBox(this);
    right_->setObjectName(QStringLiteral("cbRight"));
    auto* rightRow = new QHBoxLayout;
    rightRow->addWidget(right_);
    auto* rightBox = new QVBoxLayout;
    AddBox(rightBox, Box::Right, " Консоль справа, м");
    rightRow->addLayout(rightBox);
    lengths->addLayout(rightRow);
    // clicked, not toggled: only the person's clicks reach the model, and Refresh's setChecked
    // sends nothing back.
    connect(left_, &QCheckBox::clicked, this,
            [this](bool checked) { model_.cbLeftClick(checked); });
    connect(right_, &QCheckBox::clicked, this,
            [this](bool checked) { model_.cbRightClick(checked); });

    auto* slope = new QVBoxLayout;
    AddBox(slope, Box::Angle, " Угол наклона, град");
    AddBox(slope, Box::Height, " Перепад высот, м");
    auto* fixed = new QGroupBox(QStringLiteral(" Фиксировать "), this);
    auto* fixedLayout = new QVBoxLayout(fixed);
    byAngle_ = new QRadioButton(QStringLiteral("угол наклона"), fixed);
    byAngle_->setObjectName(QStringLiteral("rbAngle"));
    byHeight_ = new QRadioButton(QStringLiteral("перепад высот крайних опор"), fixed);
    byHeight_->setObjectName(QStringLiteral("rbH"));
    fixedLayout->addWidget(byAngle_);
    fixedLayout->addWidget(byHeight_);
    // The radio buttons use clicked for the same reason, so Refresh can set them without calling
    // FixedChange.
    connect(byAngle_, &QRadioButton::clicked, this,
            [this] { model_.FixedChange(TemplateDialog::Fixed::Angle); });
    connect(byHeight_, &QRadioButton::clicked, this,
            [this] { model_.FixedChange(TemplateDialog::Fixed::Height); });
    slope->addWidget(fixed);
    AddBox(slope, Box::Step, " Шаг балок, м");
    AddBox(slope, Box::Load, " Нормативная нагрузка, кг/м2");
    AddBox(slope, Box::Yf, " Коэффициент надежности");
    auto* live = new QVBoxLayout;
    AddBox(live, Box::LiveLoad, " Временная нагрузка, кг/м2");
    AddBox(live, Box::LiveYf, " Коэф. надежности временной нагрузки");
    AddBox(live, Box::LiveKd, " Коэф. длительности временной нагрузки");
    live->addStretch();
    slope->addStretch();
    columns->addLayout(lengths);
    columns->addLayout(slope);
    columns->addLayout(live);
    top->addLayout(columns);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    QPushButton* apply = AddNamedButton(this, buttons, "bApply", "Применить");
    QPushButton* ok = AddNamedButton(this, buttons, "bOK", "ОК");
    QPushButton* cancel = AddNamedButton(this, buttons, "bCancel", "Отмена");
    top->addLayout(buttons);
    // Apply runs guarded, so a value the model refuses becomes a message in the workspace's
    // messages.
    connect(apply, &QPushButton::clicked, this, [this] { Run([this] { model_.bApplyClick(); }); });
    connect(ok, &QPushButton::clicked, this, [this] {
        Run([this] {
            // The window hides only when the model accepts; otherwise it stays open with the
            // values as typed.
            if (model_.bOKClick()) {
                hide();
            }
        });
    });
    // Cancel tells the model nothing and only hides the window; texts already sent as they were
    // typed stay in the model.
    connect(cancel, &QPushButton::clicked, this, &QWidget::hide);
    // Enter applies the template from any of its boxes; Esc closes the window.
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* enter = new QShortcut(QKeySequence(key), this);
        // click() emits clicked, so Enter takes the same guarded path as pressing Apply.
        connect(enter, &QShortcut::activated, apply, &QPushButton::click);
    }
    CloseOnEscape(*this);
}

void TemplateWindow::Run(const std::function<void()>& action) {
    RunGuarded(workspace_.Messages, action);
}

void TemplateWindow::FocusField(const std::string& controlName) {
    // No widget of that name leaves the focus where it was.
    if (auto* widget = findChild<QWidget*>(ToQt(controlName))) {
        widget->setFocus();
    }
}

void TemplateWindow::Refresh() {
    // The model's span count 3 selects item index 2.
    spans_->setCurrentIndex(model_.SpanNumber - 1);
    left_->setChecked(model_.LeftChecked);
    right_->setChecked(model_.RightChecked);
    // Both radio buttons are set from the model, so neither stays checked once the model's choice
    // changes.
    byAngle_->setChecked(model_.FixedValue == TemplateDialog::Fixed::Angle);
    byHeight_->setChecked(model_.FixedValue == TemplateDialog::Fixed::Height);
    for (const auto& [box, edit] : boxes_) {
        const QString text = ToQt(model_.BoxText(box));
        if (edit->text() != text) {
            edit->setText(text);
        }
        // Enabled state is written every time, even when the text is unchanged.
        edit->setEnabled(model_.IsBoxEnabled(box));
    }
    const std::string scheme = model_.SchemeName();
    // The scheme name is stored on the label as a property, and the picture is loaded from
    // resources only when that name changes, not on every Refresh.
    if (image_->property("bitmapName").toString() != ToQt(scheme)) {
        image_->setPixmap(ResourcePicture(scheme));
        image_->setProperty("bitmapName", ToQt(scheme));
    }
}

} // namespace balka
