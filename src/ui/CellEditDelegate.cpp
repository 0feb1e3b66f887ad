// Cell editors of the editors' tables and the display of a text table in a table widget.
#include "ui/CellEditDelegate.h"

#include "model/TextTable.h"
#include "ui/NumericKeyForwarder.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QTableWidget>
#include <algorithm>

namespace balka {

// The delegate is parented to the table, so Qt deletes it with the table. It installs itself as
// the item delegate only after the header, selection and trigger settings are in place.
CellEditDelegate::CellEditDelegate(CellEditHooks hooks, QTableWidget* table)
    : QStyledItemDelegate(table), hooks_(std::move(hooks)) {
    table->verticalHeader()->hide();
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Only a double-click opens a cell editor. Typing over a cell or moving the current cell never
    // starts an edit.
    table->setEditTriggers(QAbstractItemView::DoubleClicked);
    // Selected data cells are light blue with black text.
    QPalette palette = table->palette();
    palette.setColor(QPalette::Highlight, QColor(166, 202, 240));
    palette.setColor(QPalette::HighlightedText, Qt::black);
    table->setPalette(palette);
    table->setItemDelegate(this);
}

QWidget* CellEditDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const {
    const int column = index.column();
    // ShowTextTable puts text-table row 0 into the column headers, so table row 0 is reported to
    // the hooks as row 1. For example, a double-click on the third visible row asks
    // CanEdit(column, 3).
    const int row = index.row() + 1;
    if (!hooks_.CanEdit(column, row)) {
        // A refused cell gets no editor, so the double-click does nothing and Begin is not called.
        return nullptr;
    }
    // Begin runs before setEditorData fills the new editor, so the model has recorded the cell
    // before any text is shown.
    hooks_.Begin(column, row);
    // ListItems is optional. With no hook set, every editable cell gets a text editor.
    const std::vector<std::string> items =
        hooks_.ListItems ? hooks_.ListItems(column, row) : std::vector<std::string>{};
    if (!items.empty()) {
        // The combo box takes the view's parent widget, and the view deletes it when editing ends.
        auto* list = new QComboBox(parent);
        for (const std::string& item : items) {
            list->addItem(QString::fromStdString(item));
        }
        return list;
    }
    auto* editor =
        qobject_cast<QLineEdit*>(QStyledItemDelegate::createEditor(parent, option, index));
    // The default editor is cast to QLineEdit, and the key forwarder is attached only when that
    // cast succeeds. Any other editor type is returned without it.
    if (editor != nullptr) {
        // The hook is copied into the lambda, so key checks call that copy rather than reaching
        // back through the delegate.
        auto keyPasses = hooks_.KeyPasses;
        NumericKeyForwarder::Attach(
            editor, [keyPasses](NumericBox&, char32_t key) { return keyPasses(key); });
    }
    return editor;
}

void CellEditDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    if (auto* list = qobject_cast<QComboBox*>(editor)) {
        // The list opens on the item whose text equals the cell's current text.
        list->setCurrentText(index.data().toString());
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

// The item model is not written here. The edited text goes only to the Done hook, and the table
// shows whatever the model then puts back.
void CellEditDelegate::setModelData(QWidget* editor, QAbstractItemModel*,
                                    const QModelIndex& index) const {
    // An editor that is neither a list nor a line edit yields an empty text.
    QString text;
    if (auto* list = qobject_cast<QComboBox*>(editor)) {
        text = list->currentText();
    } else if (auto* box = qobject_cast<QLineEdit*>(editor)) {
        text = box->text();
    }
    const int column = index.column();
    const int row = index.row() + 1;
    auto done = hooks_.Done;
    // The call is queued on the delegate's parent, the table, so Done runs only after the event
    // loop has closed the editor. The lambda holds copies of the hook, cell and text because the
    // editor no longer exists by then.
    QMetaObject::invokeMethod(
        parent(), [done, column, row, text] { done(column, row, text.toStdString()); },
        Qt::QueuedConnection);
}

void CellEditDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                            const QModelIndex& index) const {
    if (auto* list = qobject_cast<QComboBox*>(editor)) {
        // A list editor starts at the cell's left edge and is never narrower than its size hint.
        // For example, a 40-pixel cell and a 70-pixel hint give a 70-pixel editor, while a
        // 90-pixel cell keeps its 90 pixels.
        QRect place = option.rect;
        place.setWidth(std::max(place.width(), list->sizeHint().width()));
        list->setGeometry(place);
        return;
    }
    QStyledItemDelegate::updateEditorGeometry(editor, option, index);
}

void CellEditDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    // Without a Paint hook, every cell is drawn the usual way.
    if (hooks_.Paint) {
        // The cell's background first, as the usual drawing would give it.
        QStyleOptionViewItem background = option;
        initStyleOption(&background, index);
        // initStyleOption supplies the selection, background and font. Clearing the text draws
        // only the background and the highlight, and the hook draws on top of them.
        background.text.clear();
        const QWidget* widget = option.widget;
        QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &background, painter, widget);
        // Saving and restoring the painter keeps any pen, brush or clipping the hook sets from
        // carrying over to later cells.
        painter->save();
        const bool drawn = hooks_.Paint(painter, option.rect, index.column(), index.row() + 1);
        painter->restore();
        // When the hook declines, the usual drawing runs over the background already drawn, which
        // gives the same result.
        if (drawn) {
            return;
        }
    }
    QStyledItemDelegate::paint(painter, option, index);
}

void ShowTextTable(QTableWidget& widget, const TextTable& table) {
    widget.setColumnCount(table.ColumnCount());
    // Text-table row 0 becomes the headers, so a table of 3 rows shows 2 widget rows. The text
    // table must therefore have at least one row.
    widget.setRowCount(table.RowCount() - 1);
    QStringList headers;
    for (int column = 0; column < table.ColumnCount(); ++column) {
        headers << QString::fromStdString(table.Cell(column, 0));
    }
    widget.setHorizontalHeaderLabels(headers);
    for (int row = 1; row < table.RowCount(); ++row) {
        for (int column = 0; column < table.ColumnCount(); ++column) {
            // Existing items are reused and only their text changes, so the alignment, flags and
            // colour set at creation carry over. Only rows newly added by setRowCount get new
            // items.
            QTableWidgetItem* item = widget.item(row - 1, column);
            if (item == nullptr) {
                item = new QTableWidgetItem;
                item->setTextAlignment(Qt::AlignCenter);
                if (column == 0) {
                    // The "№" column is enabled but neither selectable nor editable, so a
                    // double-click there opens no editor.
                    item->setFlags(Qt::ItemIsEnabled);
                    item->setBackground(widget.palette().button());
                }
                widget.setItem(row - 1, column, item);
            }
            item->setText(QString::fromStdString(table.Cell(column, row)));
        }
    }
}

void ShowCurrentRow(QTableWidget& widget, int row, int count) {
    // Example with count 5: row 0 or row 6 clears both the selection and the current cell, while
    // row 3 makes widget row 2 current.
    if (row < 1 || row > count || row > widget.rowCount()) {
        widget.clearSelection();
        widget.setCurrentCell(-1, -1);
        return;
    }
    // Column 0 holds the numbers, so the current column is at least 1. With no current column
    // (-1), the row is selected in column 1. The min keeps the column inside the table.
    const int column = std::max(widget.currentColumn(), 1);
    widget.setCurrentCell(row - 1, std::min(column, widget.columnCount() - 1));
}

} // namespace balka

namespace balka {

int VisiblySelectedRow(const QTableWidget& widget) {
    const QList<QTableWidgetItem*> selected = widget.selectedItems();
    // Only items the user sees as selected are listed. In a table this delegate set to single
    // selection, that is at most one item, and its row is counted from 1.
    return selected.isEmpty() ? 0 : selected.front()->row() + 1;
}

} // namespace balka
