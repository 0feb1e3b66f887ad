// The shared wiring of the table editors' windows; see TableWindow.h.
#include "ui/TableWindow.h"

#include "editors/TableEditor.h"
#include "ui/CellEditDelegate.h"
#include "ui/GuardedAction.h"
#include "workspace/Workspace.h"

#include <QEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace balka {

TableWindow::TableWindow(Workspace& workspace, TableEditor& table, const char* caption,
                         QWidget* parent)
    : QWidget(parent, Qt::Window), workspace_(workspace), table_(table) {
    setWindowTitle(QString::fromUtf8(caption));
}

TableWindow::~TableWindow() {
    table_.AttachView(nullptr);
}

void TableWindow::AttachModel() {
    table_.AttachView(this);
    Refresh();
}

QTableWidget* TableWindow::MakeGrid(CellPaint paint) {
    grid_ = new QTableWidget(this);
    grid_->setObjectName(QStringLiteral("Grid"));
    // Every column stays in sight: the columns share the table's width instead of scrolling.
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    CellEditHooks hooks;
    hooks.CanEdit = [this](int column, int row) { return table_.GridCanEditCell(column, row); };
    hooks.Begin = [this](int column, int row) { table_.GridDblClickCell(column, row); };
    hooks.ListItems = [this](int column, int row) { return table_.GridListItems(column, row); };
    hooks.KeyPasses = [this](char32_t key) { return table_.GridKeyPress(key); };
    hooks.Done = [this](int column, int row, const std::string& text) {
        Run([&] { table_.GridEditCellDone(column, row, text); });
        Refresh();
    };
    hooks.Paint = std::move(paint);
    new CellEditDelegate(std::move(hooks), grid_);
    connect(grid_, &QTableWidget::itemSelectionChanged, this,
            [this] { table_.SelectRow(VisiblySelectedRow(*grid_)); });
    // The columns exist from the start, so a window may arrange them.
    ShowTextTable(*grid_, table_.Grid);
    return grid_;
}

void TableWindow::ConnectDelete(QPushButton* button) {
    connect(button, &QPushButton::clicked, this, [this] {
        table_.SelectRow(VisiblySelectedRow(*grid_));
        Run([this] { table_.bDeleteClick(); });
    });
}

bool TableWindow::event(QEvent* event) {
    if (event->type() == QEvent::Show) {
        table_.Opened();
    } else if (event->type() == QEvent::WindowActivate) {
        Refresh();
    }
    return QWidget::event(event);
}

void TableWindow::Run(const std::function<void()>& action) {
    RunGuarded(workspace_.Messages, action);
}

bool TableWindow::RunKey(const std::function<bool()>& action) {
    bool passes = false;
    RunGuarded(workspace_.Messages, [&] { passes = action(); });
    return passes;
}

void TableWindow::FocusField(const std::string& controlName) {
    const QString name = QString::fromStdString(controlName);
    if (auto* box = findChild<QLineEdit*>(name)) {
        box->setFocus();
        box->selectAll();
    } else if (auto* widget = findChild<QWidget*>(name)) {
        widget->setFocus();
    }
}

void TableWindow::SelectCell(int column, int row) {
    grid_->setCurrentCell(row - 1, column);
}

void TableWindow::Refresh() {
    RefreshPanel();
    // Rebuilding the rows may move the widget's selection; the model's choice is put back.
    const int selected = table_.SelectedRow;
    ShowTextTable(*grid_, table_.Grid);
    ShowCurrentRow(*grid_, selected, table_.DataRowCount());
}

} // namespace balka
