// What every table editor's window shares: a thin view of a TableEditor model. It builds the
// table ("Grid") bound to the model's in-place editing, passes the person's choice of a row to
// the model, wires "Удалить", moves the focus to a refused box (its text selected) or a refused
// cell, shows the table anew with the chosen row, refreshes whenever it is shown or activated
// (another window may have changed its table) and opens with no row chosen. Each window builds
// its own panel and configures the table (columns, how a cell is drawn).
#pragma once

#include "model/EditorView.h"

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QPainter;
class QPushButton;
class QTableWidget;
class QVBoxLayout;

namespace balka {

class TableEditor;
class Workspace;

class TableWindow : public QWidget, public EditorView {
    Q_OBJECT
  public:
    void FocusField(const std::string& controlName) override;
    void SelectCell(int column, int row) override;
    // The panel (RefreshPanel), then the table with the model's chosen row.
    void Refresh() override;

  protected:
    TableWindow(Workspace& workspace, TableEditor& table, const char* caption, QWidget* parent);
    ~TableWindow() override;

    // Attaches the model and shows it; the last step of a window's constructor.
    void AttachModel();
    // The table bound to the model; `paint` may draw a cell itself (false leaves it as text).
    using CellPaint = std::function<bool(QPainter* painter, const QRect& rect, int column, int row)>;
    QTableWidget* MakeGrid(CellPaint paint = {});
    // "Удалить" deletes the row the person sees chosen, and nothing else.
    void ConnectDelete(QPushButton* button);
    // The span list "cbSpan" of the panel, its choice written to `spanIndex`.
    QComboBox* AddSpanList(QVBoxLayout* panel, int& spanIndex);
    static void ShowSpanList(QComboBox& list, const std::vector<std::string>& items, int index);
    // The panel's "Добавить", "Удалить", "Очистить" under its boxes, the table beside the panel
    // with "ОК" (which hides the window) under it, at `size`.
    void LayOutBesideTable(QVBoxLayout* panel, const std::function<void()>& add,
                           const std::function<void()>& clear, QSize size);
    // The window's own widgets from the model.
    virtual void RefreshPanel() {}
    bool event(QEvent* event) override;
    void Run(const std::function<void()>& action);
    bool RunKey(const std::function<bool()>& action);

    Workspace& workspace_;
    QTableWidget* grid_ = nullptr;

  private:
    TableEditor& table_;
};

} // namespace balka
