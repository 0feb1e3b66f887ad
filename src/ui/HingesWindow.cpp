// The hinges window's panel and its wiring; the table is the shared one of TableWindow (the span
// number from a drop-down list, the position as text).
#include "ui/HingesWindow.h"

#include "editors/HingesEditor.h"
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

} // namespace

// BuildLayout runs before AttachModel, so span_ and x_ exist before the model is attached.
HingesWindow::HingesWindow(Workspace& workspace, QWidget* parent)
    : TableWindow(workspace, workspace.Hinges, HingesEditor::Caption, parent),
      model_(workspace.Hinges) {
    BuildLayout();
    AttachModel();
}

void HingesWindow::BuildLayout() {
    auto* panel = new QVBoxLayout;
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("imPicture"));
    picture->setPixmap(ResourcePicture("HINGES"));
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    panel->addWidget(picture);

    // The span list comes from TableWindow and is tied to the model's SpanIndex.
    span_ = AddSpanList(panel, model_.SpanIndex);

    panel->addWidget(new QLabel(QStringLiteral(" Привязка от левой опоры пролета, х, м"), this));
    x_ = new QLineEdit(this);
    x_->setObjectName(QStringLiteral("leX"));
    panel->addWidget(x_);
    // Key presses in the position box go through RunKey to leXKeyPress, which decides what each
    // key does.
    NumericKeyForwarder::Attach(x_, [this](NumericBox& box, char32_t key) {
        return RunKey([&] { return model_.leXKeyPress(box, key); });
    });
    // Only the raw text is stored; nothing is checked until an action of the model reads XText.
    connect(x_, &QLineEdit::textEdited, this,
            [this](const QString& text) { model_.XText = text.toStdString(); });
    auto* hint = new QLabel(QStringLiteral("0 или длина пролета - шарнир над опорой."), this);
    hint->setWordWrap(true);
    panel->addWidget(hint);

    // The shared layout receives the add and clear actions as callbacks, together with the
    // window's start size of 560 by 320.
    LayOutBesideTable(
        panel, [this] { model_.bAddClick(); }, [this] { model_.bClearClick(); }, QSize(560, 320));
}

void HingesWindow::RefreshPanel() {
    ShowSpanList(*span_, model_.SpanItems, model_.SpanIndex);
    // The text is compared first, because setText moves the caret to the end even when the text is
    // unchanged.
    if (x_->text() != ToQt(model_.XText)) {
        x_->setText(ToQt(model_.XText));
    }
}

} // namespace balka
