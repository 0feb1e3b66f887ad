// The hinges window's widgets and their wiring. In-place editing starts only by a double-click
// (CellEditDelegate): the span number from a drop-down list, the position as text.
#include "ui/HingesWindow.h"

#include "editors/HingesEditor.h"
#include "ui/CellEditDelegate.h"
#include "ui/EscapeCloses.h"
#include "ui/GuardedAction.h"
#include "ui/NamedButton.h"
#include "ui/NumericKeyForwarder.h"
#include "ui/ResourcePicture.h"
#include "workspace/Workspace.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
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
    : QWidget(parent, Qt::Window), workspace_(workspace), model_(workspace.Hinges) {
    setWindowTitle(ToQt(HingesEditor::Caption));
    BuildLayout();
    model_.AttachView(this);
    Refresh();
}

HingesWindow::~HingesWindow() {
    model_.AttachView(nullptr);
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
        bool passes = false;
        Run([&] { passes = model_.leXKeyPress(box, key); });
        return passes;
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

    grid_ = new QTableWidget(this);
    grid_->setObjectName(QStringLiteral("Grid"));
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    CellEditHooks hooks;
    hooks.CanEdit = [this](int column, int row) { return model_.GridCanEditCell(column, row); };
    hooks.Begin = [this](int column, int row) { model_.GridDblClickCell(column, row); };
    hooks.ListItems = [this](int column, int row) {
        return model_.GridCellEditor(column, row) == HingesEditor::CellEditor::SpanList
                   ? model_.SpanNumberChoices()
                   : std::vector<std::string>{};
    };
    hooks.KeyPasses = [](char32_t key) { return HingesEditor::GridKeyPress(key); };
    hooks.Done = [this](int column, int row, const std::string& text) {
        Run([&] { model_.GridEditCellDone(column, row, text); });
        Refresh();
    };
    new CellEditDelegate(std::move(hooks), grid_);

    connect(add, &QPushButton::clicked, this, [this] { Run([this] { model_.bAddClick(); }); });
    connect(remove, &QPushButton::clicked, this,
            [this] { Run([this] { model_.bDeleteClick(VisiblySelectedRow(*grid_)); }); });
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

void HingesWindow::Run(const std::function<void()>& action) {
    RunGuarded(workspace_.Messages, action);
}

bool HingesWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show) {
        Refresh();
    }
    return QWidget::event(event);
}

void HingesWindow::FocusField(const std::string& controlName) {
    if (auto* widget = findChild<QWidget*>(ToQt(controlName))) {
        widget->setFocus();
    }
}

void HingesWindow::SelectCell(int column, int row) {
    grid_->setCurrentCell(row - 1, column);
}

void HingesWindow::Refresh() {
    span_->clear();
    for (const std::string& item : model_.SpanItems) {
        span_->addItem(ToQt(item));
    }
    span_->setCurrentIndex(model_.SpanIndex);
    if (x_->text() != ToQt(model_.XText)) {
        x_->setText(ToQt(model_.XText));
    }
    // The current row stays where the user put it, none when there was none.
    const int selected = grid_->currentRow() + 1;
    ShowTextTable(*grid_, model_.Grid);
    ShowCurrentRow(*grid_, selected, model_.Count);
}

} // namespace balka
