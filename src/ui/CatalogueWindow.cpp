/*
 * Dialog view over a CatalogueEditor: it shows the editor's text table with row 0 and column 0 as
 * headers and the other cells painted as marks. Double-clicks, the add and delete buttons and keys
 * typed into the two size boxes all go to the editor. The editor holds the window through
 * AttachView from construction until the destructor; Refresh, FocusField and SelectCell are the
 * calls that rebuild the grid, move the focus and set the current cell. The table's indices are
 * 1-based past its headers and Qt's are 0-based, so every crossing between the two adds or
 * subtracts 1.
 */
#include "ui/CatalogueWindow.h"

#include "model/NumericKeyFilter.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace balka {

namespace {

const QColor SelectedCell(166, 200, 240);
const QColor AvailableMark(Qt::green);
const QColor UnavailableMark(Qt::red);
// The legend's two lines under the boxes, and the room they take above "ОК".
constexpr int kLegendHeight = 40;

// A small square of the mark's colour and what it means.
void AddLegendEntry(QHBoxLayout* line, const QColor& colour, const QString& meaning) {
    // Created without a parent; it is reparented to the legend widget once the line's layout is
    // added to the legend's layout.
    auto* mark = new QLabel;
    mark->setFixedSize(22, 10);
    mark->setAutoFillBackground(true);
    QPalette palette = mark->palette();
    palette.setColor(QPalette::Window, colour);
    mark->setPalette(palette);
    line->addWidget(mark);
    line->addWidget(new QLabel(meaning));
    line->addSpacing(12);
}

// What the marks mean and how to change one.
QWidget* BuildLegend(QWidget* parent) {
    auto* legend = new QWidget(parent);
    legend->setObjectName(QStringLiteral("Legend"));
    auto* lines = new QVBoxLayout(legend);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(2);
    auto* marks = new QHBoxLayout;
    AddLegendEntry(marks, AvailableMark, QStringLiteral("сечение есть в сортаменте"));
    AddLegendEntry(marks, UnavailableMark, QStringLiteral("сечения нет в сортаменте"));
    marks->addStretch(1);
    lines->addLayout(marks);
    lines->addWidget(new QLabel(QStringLiteral("Двойной щелчок по клетке меняет ее отметку.")));
    return legend;
}

// Paints a data cell as its mark: a filled green or red rectangle inset 6 pixels left and right
// and 4 pixels top and bottom; the digit itself is not drawn.
class MarkDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // The background is always repainted first, white or the selection colour, so a cell with
        // no mark still shows whether it is selected.
        const bool selected = option.state & QStyle::State_Selected;
        painter->fillRect(option.rect, selected ? SelectedCell : QColor(Qt::white));
        const QString mark = index.data().toString();
        // Only the texts 1 and 2 get a rectangle; any other text, including an empty one, leaves a
        // plain cell.
        if (mark == QLatin1String("1") || mark == QLatin1String("2")) {
            painter->fillRect(option.rect.adjusted(6, 4, -6, -4),
                              mark == QLatin1String("1") ? AvailableMark : UnavailableMark);
        }
    }
};

} // namespace

CatalogueWindow::CatalogueWindow(CatalogueEditor& editor, QWidget* parent)
    : QDialog(parent), editor_(editor) {
    setWindowTitle(QStringLiteral("Сортамент"));

    grid_ = new QTableWidget(this);
    grid_->move(12, 12);
    // Cells cannot be edited in place; a mark changes only through the double-click toggle handled
    // by the editor.
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->horizontalHeader()->setDefaultSectionSize(CatalogueEditor::ColumnWidth);
    grid_->horizontalHeader()->setFixedHeight(20);
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->verticalHeader()->setDefaultSectionSize(CatalogueEditor::RowHeight);
    grid_->verticalHeader()->setFixedWidth(41);
    grid_->setItemDelegate(new MarkDelegate(grid_));
    connect(grid_, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int column) { editor_.ToggleSize(column + 1, row + 1); });

    widthBox_ = new QLineEdit(this);
    heightBox_ = new QLineEdit(this);
    // Key presses in either box reach eventFilter before the box sees them.
    widthBox_->installEventFilter(this);
    heightBox_->installEventFilter(this);
    addWidth_ = AddButton("Добавить ширину");
    addHeight_ = AddButton("Добавить высоту");
    deleteRow_ = AddButton("Удалить строку");
    deleteColumn_ = AddButton("Удалить столбец");
    ok_ = AddButton("ОК");
    legend_ = BuildLegend(this);
    connect(addWidth_, &QPushButton::clicked, this,
            [this] { editor_.AddWidth(widthBox_->text().toStdString()); });
    connect(addHeight_, &QPushButton::clicked, this,
            [this] { editor_.AddHeight(heightBox_->text().toStdString()); });
    // Only a cell the user sees selected names the width or height to delete.
    const auto selectedCell = [this]() -> const QTableWidgetItem* {
        const QList<QTableWidgetItem*> selected = grid_->selectedItems();
        return selected.isEmpty() ? nullptr : selected.front();
    };
    connect(deleteRow_, &QPushButton::clicked, this, [this, selectedCell] {
        const QTableWidgetItem* cell = selectedCell();
        // Passes the table's 1-based row of the selected cell, or 0 when no cell is selected.
        editor_.DeleteRow(cell != nullptr ? cell->row() + 1 : 0);
    });
    connect(deleteColumn_, &QPushButton::clicked, this, [this, selectedCell] {
        const QTableWidgetItem* cell = selectedCell();
        editor_.DeleteColumn(cell != nullptr ? cell->column() + 1 : 0);
    });
    connect(ok_, &QPushButton::clicked, this, &QDialog::hide);

    editor_.AttachView(this);
    Refresh();
}

CatalogueWindow::~CatalogueWindow() {
    // Clears the editor's pointer so that it never calls into a destroyed window.
    editor_.AttachView(nullptr);
}

QPushButton* CatalogueWindow::AddButton(const char* text) {
    auto* button = new QPushButton(QString::fromUtf8(text), this);
    // Enter belongs to the boxes; no button is pressed by it behind the user's back.
    button->setAutoDefault(false);
    return button;
}

void CatalogueWindow::Refresh() {
    const TextTable& cells = editor_.Grid();
    // Row 0 and column 0 are the headers, so a table of 4 rows by 5 columns shows 3 data rows by 4
    // data columns.
    const int rows = cells.RowCount() - 1;
    const int columns = cells.ColumnCount() - 1;
    // Drops every item and header before the rebuild, so cells left over from a larger table do
    // not remain.
    grid_->clear();
    grid_->setRowCount(rows);
    grid_->setColumnCount(columns);
    for (int column = 1; column <= columns; ++column) {
        grid_->setHorizontalHeaderItem(
            column - 1, new QTableWidgetItem(QString::fromStdString(cells.Cell(column, 0))));
    }
    for (int row = 1; row <= rows; ++row) {
        grid_->setVerticalHeaderItem(
            row - 1, new QTableWidgetItem(QString::fromStdString(cells.Cell(0, row))));
        for (int column = 1; column <= columns; ++column) {
            grid_->setItem(row - 1, column - 1,
                           new QTableWidgetItem(QString::fromStdString(cells.Cell(column, row))));
        }
    }

    const CatalogueEditor::Geometry sizes = editor_.Sizes();
    grid_->resize(sizes.GridWidth, sizes.GridHeight);
    // The editor's window height leaves no room for the legend, so kLegendHeight is added below
    // it.
    setFixedSize(sizes.WindowWidth, sizes.WindowHeight + kLegendHeight);
    // The controls follow 10 pixels below the grid. With a GridHeight of 100, top is 122: the
    // second row of controls sits at 154, the legend at 188 and OK at 234.
    const int top = 12 + sizes.GridHeight + 10;
    widthBox_->setGeometry(12, top, 70, 24);
    addWidth_->setGeometry(88, top, 130, 24);
    deleteRow_->setGeometry(230, top, 130, 24);
    heightBox_->setGeometry(12, top + 32, 70, 24);
    addHeight_->setGeometry(88, top + 32, 130, 24);
    deleteColumn_->setGeometry(230, top + 32, 130, 24);
    legend_->setGeometry(12, top + 66, sizes.WindowWidth - 24, kLegendHeight - 4);
    ok_->setGeometry((sizes.WindowWidth - 75) / 2, top + 72 + kLegendHeight, 75, 25);
}

bool CatalogueWindow::eventFilter(QObject* object, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(object);
    if (box != nullptr && event->type() == QEvent::KeyPress) {
        const QString text = static_cast<QKeyEvent*>(event)->text();
        // Keys with no text, such as the arrows, and Delete go straight to the box.
        if (!text.isEmpty() && static_cast<QKeyEvent*>(event)->key() != Qt::Key_Delete) {
            NumericBox numeric{box->text().toStdString(),
                               static_cast<size_t>(box->cursorPosition())};
            // SizeKeyPress judges the key against the box's current text and cursor position;
            // returning true from the filter drops a rejected key before the box inserts it.
            return !CatalogueEditor::SizeKeyPress(numeric, text.at(0).unicode());
        }
    }
    return QDialog::eventFilter(object, event);
}

void CatalogueWindow::FocusField(const std::string& controlName) {
    // Any other name leaves the focus where it is.
    if (controlName == "edWidth") {
        widthBox_->setFocus();
    } else if (controlName == "edHeight") {
        heightBox_->setFocus();
    } else if (controlName == "bOK") {
        ok_->setFocus();
    }
}

void CatalogueWindow::SelectCell(int column, int row) {
    // The arguments come column first and 1-based, while Qt takes row first and 0-based.
    grid_->setCurrentCell(row - 1, column - 1);
}

} // namespace balka
