// The holes window's panel and its wiring; the table is the shared one of TableWindow (the span
// number from a drop-down list, the other cells as text).
#include "ui/HolesWindow.h"

#include "editors/HolesEditor.h"
#include "ui/NumericKeyForwarder.h"
#include "ui/ResourcePicture.h"
#include "workspace/Workspace.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace balka {

namespace {

QString ToQt(const std::string& text) {
    return QString::fromStdString(text);
}

// Writes only when the text differs, because setText puts the caret at the end; an unchanged box
// keeps the user's caret.
void SetTextKeepingCaret(QLineEdit* box, const std::string& text) {
    const QString shown = ToQt(text);
    if (box->text() != shown) {
        box->setText(shown);
    }
}

// A caption label above a line edit with the given object name; both widgets belong to owner, and
// the caller receives the edit.
QLineEdit* AddLabelledBox(QVBoxLayout* layout, QWidget* owner, const char* name,
                          const char* caption) {
    layout->addWidget(new QLabel(QString::fromUtf8(caption), owner));
    auto* box = new QLineEdit(owner);
    box->setObjectName(QString::fromUtf8(name));
    layout->addWidget(box);
    return box;
}

} // namespace

// BuildLayout runs before AttachModel, so every widget RefreshPanel touches exists before the
// model is attached.
HolesWindow::HolesWindow(Workspace& workspace, QWidget* parent)
    : TableWindow(workspace, workspace.Holes, "Отверстия", parent), model_(workspace.Holes) {
    BuildLayout();
    AttachModel();
}

void HolesWindow::BuildLayout() {
    auto* panel = new QVBoxLayout;
    // The explanatory picture of the hole's dimensions.
    picture_ = new QLabel(this);
    picture_->setObjectName(QStringLiteral("imPicture"));
    picture_->setPixmap(ResourcePicture("HOLES"));
    picture_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    panel->addWidget(picture_);

    span_ = AddSpanList(panel, model_.SpanIndex);

    // The object names match the model's control names: leD for the diameter, leX and leY for the
    // two offsets.
    d_ = AddLabelledBox(panel, this, "leD", " Диаметр отверстия, d, мм");
    x_ = AddLabelledBox(panel, this, "leX", " Привязка к опоре, х, м");
    y_ = AddLabelledBox(panel, this, "leY", " Привязка по высоте, у, м");
    // Each box sends its key presses to its own handler of the model, through RunKey.
    NumericKeyForwarder::Attach(d_, [this](NumericBox& box, char32_t key) {
        return RunKey([&] { return model_.leDKeyPress(box, key); });
    });
    NumericKeyForwarder::Attach(x_, [this](NumericBox& box, char32_t key) {
        return RunKey([&] { return model_.leXKeyPress(box, key); });
    });
    NumericKeyForwarder::Attach(y_, [this](NumericBox& box, char32_t key) {
        return RunKey([&] { return model_.leYKeyPress(box, key); });
    });
    // Only the raw text reaches the model; checks run later, when an action of the model reads
    // these fields.
    connect(d_, &QLineEdit::textEdited, this,
            [this](const QString& text) { model_.DText = text.toStdString(); });
    connect(x_, &QLineEdit::textEdited, this,
            [this](const QString& text) { model_.XText = text.toStdString(); });
    connect(y_, &QLineEdit::textEdited, this,
            [this](const QString& text) { model_.YText = text.toStdString(); });

    // The shared layout receives the add and clear actions as callbacks, together with the start
    // size of 640 by 380.
    LayOutBesideTable(
        panel, [this] { model_.bAddClick(); }, [this] { model_.bClearClick(); }, QSize(640, 380));
}

// The span list first, then the three boxes, each written only when its text differs from the
// model's.
void HolesWindow::RefreshPanel() {
    ShowSpanList(*span_, model_.SpanItems, model_.SpanIndex);
    SetTextKeepingCaret(d_, model_.DText);
    SetTextKeepingCaret(x_, model_.XText);
    SetTextKeepingCaret(y_, model_.YText);
}

} // namespace balka
