// The shared wiring of the table editors' windows; see TableWindow.h.
#include "ui/TableWindow.h"

#include "editors/TableEditor.h"
#include "ui/CellEditDelegate.h"
#include "ui/EscapeCloses.h"
#include "ui/GuardedAction.h"
#include "ui/NamedButton.h"
#include "workspace/Workspace.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace balka {

// Only the frame and title: a derived window makes its grid (MakeGrid or LayOutBesideTable) and
// then calls AttachModel from its own constructor.
TableWindow::TableWindow(Workspace& workspace, TableEditor& table, const char* caption,
                         QWidget* parent)
    : QWidget(parent, Qt::Window), workspace_(workspace), table_(table) {
    setWindowTitle(QString::fromUtf8(caption));
}

TableWindow::~TableWindow() {
    // The model is told the view is gone, so it keeps no pointer to a destroyed window.
    table_.AttachView(nullptr);
}

void TableWindow::AttachModel() {
    // Refresh uses grid_, so the grid must already exist when this is called.
    table_.AttachView(this);
    Refresh();
}

QTableWidget* TableWindow::MakeGrid(CellPaint paint) {
    grid_ = new QTableWidget(this);
    grid_->setObjectName(QStringLiteral("Grid"));
    // Every column stays in sight: the columns share the table's width instead of scrolling.
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The delegate asks the model through these hooks whether a cell may be edited, which list a
    // cell offers and which keys pass, and hands it the edited text.
    CellEditHooks hooks;
    hooks.CanEdit = [this](int column, int row) { return table_.GridCanEditCell(column, row); };
    hooks.Begin = [this](int column, int row) { table_.GridDblClickCell(column, row); };
    hooks.ListItems = [this](int column, int row) { return table_.GridListItems(column, row); };
    hooks.KeyPasses = [this](char32_t key) { return table_.GridKeyPress(key); };
    hooks.Done = [this](int column, int row, const std::string& text) {
        // The edit runs guarded, so a value the model refuses becomes a message instead of an
        // escaping exception; the table is redrawn either way.
        Run([&] { table_.GridEditCellDone(column, row, text); });
        Refresh();
    };
    hooks.Paint = std::move(paint);
    // Parented to the grid, which owns it; the pointer is not kept.
    new CellEditDelegate(std::move(hooks), grid_);
    // Every change of the widget's selection is passed to the model at once, so the model's
    // SelectedRow follows what the person clicks.
    connect(grid_, &QTableWidget::itemSelectionChanged, this,
            [this] { table_.SelectRow(VisiblySelectedRow(*grid_)); });
    // The columns exist from the start, so a window may arrange them.
    ShowTextTable(*grid_, table_.Grid);
    return grid_;
}

void TableWindow::ConnectDelete(QPushButton* button) {
    connect(button, &QPushButton::clicked, this, [this] {
        // The model's row is set again from the visible selection just before deleting, so the row
        // removed is the one on screen even if the two had drifted apart.
        table_.SelectRow(VisiblySelectedRow(*grid_));
        Run([this] { table_.bDeleteClick(); });
    });
}

QComboBox* TableWindow::AddSpanList(QVBoxLayout* panel, int& spanIndex) {
    auto* list = new QComboBox(this);
    list->setObjectName(QStringLiteral("cbSpan"));
    panel->addWidget(list);
    // The lambda holds a reference to spanIndex, so that int must live as long as the list; only a
    // person's choice (activated) writes it.
    connect(list, &QComboBox::activated, this, [&spanIndex](int index) { spanIndex = index; });
    return list;
}

void TableWindow::ShowSpanList(QComboBox& list, const std::vector<std::string>& items,
                               int index) {
    // Clearing and refilling the list does not emit activated, so showing the items never writes
    // spanIndex.
    list.clear();
    for (const std::string& item : items) {
        list.addItem(QString::fromStdString(item));
    }
    list.setCurrentIndex(index);
}

void TableWindow::LayOutBesideTable(QVBoxLayout* panel, const std::function<void()>& add,
                                    const std::function<void()>& clear, QSize size) {
    auto* buttons = new QHBoxLayout;
    QPushButton* addButton = AddNamedButton(this, buttons, "bAdd", "Добавить");
    QPushButton* remove = AddNamedButton(this, buttons, "bDelete", "Удалить");
    QPushButton* clearButton = AddNamedButton(this, buttons, "bClear", "Очистить");
    panel->addLayout(buttons);
    panel->addStretch();
    connect(addButton, &QPushButton::clicked, this, [this, add] { Run(add); });
    ConnectDelete(remove);
    connect(clearButton, &QPushButton::clicked, this, [this, clear] { Run(clear); });

    auto* okRow = new QHBoxLayout;
    okRow->addStretch();
    QPushButton* ok = AddNamedButton(this, okRow, "bOK", "ОК");
    connect(ok, &QPushButton::clicked, this, &QWidget::hide);
    // A window that has not made its grid yet gets one here with no cell painting of its own.
    if (grid_ == nullptr) {
        MakeGrid();
    }
    auto* right = new QVBoxLayout;
    right->addWidget(grid_);
    right->addLayout(okRow);
    auto* top = new QHBoxLayout(this);
    top->addLayout(panel);
    // Stretch factor 1 gives all extra width to the table side; the panel keeps its natural width.
    top->addLayout(right, 1);
    CloseOnEscape(*this);
    resize(size);
}

bool TableWindow::event(QEvent* event) {
    if (event->type() == QEvent::Show) {
        // Show tells the model the window is opening; activation redraws the panel and table from
        // the model.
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
    // passes stays false when the action does not finish, so a key check that fails lets the key
    // not pass.
    RunGuarded(workspace_.Messages, [&] { passes = action(); });
    return passes;
}

void TableWindow::FocusField(const std::string& controlName) {
    const QString name = QString::fromStdString(controlName);
    // A line edit also gets its text selected so typing replaces the refused value; any other
    // widget of that name only gets the focus, and no match does nothing.
    if (auto* box = findChild<QLineEdit*>(name)) {
        box->setFocus();
        box->selectAll();
    } else if (auto* widget = findChild<QWidget*>(name)) {
        widget->setFocus();
    }
}

void TableWindow::SelectCell(int column, int row) {
    // The model's row numbers are one ahead of the widget's: model row 3 is widget row 2.
    grid_->setCurrentCell(row - 1, column);
}

void TableWindow::Refresh() {
    RefreshPanel();
    // Rebuilding the rows may move the widget's selection; the model's choice is put back.
    const int selected = table_.SelectedRow;
    ShowTextTable(*grid_, table_.Grid);
    // The row saved before the rebuild is the one shown as current, together with the model's
    // count of data rows.
    ShowCurrentRow(*grid_, selected, table_.DataRowCount());
}

} // namespace balka
