// The hinges window's panel and its wiring; the table is the shared one of TableWindow (the span
// number from a drop-down list, the position as text).
#include "ui/HingesWindow.h"

#include "editors/HingesEditor.h"
#include "ui/EscapeCloses.h"
#include "ui/NamedButton.h"
#include "ui/NumericKeyForwarder.h"
#include "ui/ResourcePicture.h"
#include "workspace/Workspace.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace balka {

namespace {

QString ToQt(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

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

    span_ = new QComboBox(this);
    span_->setObjectName(QStringLiteral("cbSpan"));
    panel->addWidget(span_);
    connect(span_, &QComboBox::activated, this, [this](int index) { model_.SpanIndex = index; });

    panel->addWidget(new QLabel(QStringLiteral(" Привязка от левой опоры пролета, х, м"), this));
    x_ = new QLineEdit(this);
    x_->setObjectName(QStringLiteral("leX"));
    panel->addWidget(x_);
    NumericKeyForwarder::Attach(x_, [this](NumericBox& box, char32_t key) {
        return RunKey([&] { return model_.leXKeyPress(box, key); });
    });
    connect(x_, &QLineEdit::textEdited, this,
            [this](const QString& text) { model_.XText = text.toStdString(); });
    auto* hint = new QLabel(QStringLiteral("0 или длина пролета - шарнир над опорой."), this);
    hint->setWordWrap(true);
    panel->addWidget(hint);

    auto* buttons = new QHBoxLayout;
    QPushButton* add = AddNamedButton(this, buttons, "bAdd", "Добавить");
    QPushButton* remove = AddNamedButton(this, buttons, "bDelete", "Удалить");
    QPushButton* clear = AddNamedButton(this, buttons, "bClear", "Очистить");
    panel->addLayout(buttons);
    panel->addStretch();
    auto* okRow = new QHBoxLayout;
    okRow->addStretch();
    QPushButton* ok = AddNamedButton(this, okRow, "bOK", "ОК");

    MakeGrid();

    connect(add, &QPushButton::clicked, this, [this] { Run([this] { model_.bAddClick(); }); });
    ConnectDelete(remove);
    connect(clear, &QPushButton::clicked, this, [this] { Run([this] { model_.bClearClick(); }); });
    connect(ok, &QPushButton::clicked, this, &QWidget::hide);

    auto* right = new QVBoxLayout;
    right->addWidget(grid_);
    right->addLayout(okRow);
    auto* top = new QHBoxLayout(this);
    top->addLayout(panel);
    top->addLayout(right, 1);
    CloseOnEscape(*this);
    resize(560, 320);
}

void HingesWindow::RefreshPanel() {
    span_->clear();
    for (const std::string& item : model_.SpanItems) {
        span_->addItem(ToQt(item));
    }
    span_->setCurrentIndex(model_.SpanIndex);
    if (x_->text() != ToQt(model_.XText)) {
        x_->setText(ToQt(model_.XText));
    }
}

} // namespace balka
