// What every table editor's model shares ("Геометрия", "Нагрузки", "Отверстия", "Шарниры",
// "Реакции опор"): the table of text cells whose data rows are rows 1..DataRowCount(), the row the
// person has chosen, the in-place edit of a cell (its text remembered when editing begins and put
// back when the edit is refused), the refusal of a box with the focus moved to it, and the
// requests that the attached view show the model anew. Each editor configures its columns, which
// cells it edits and how, and its refusal texts; the rules of table editing stand here once, and
// the desktop's windows and the page inherit them.
#pragma once

#include "model/EditorView.h"
#include "model/TextTable.h"

#include <string>
#include <vector>

namespace balka {

class WindowModels;

class TableEditor {
  public:
    TableEditor(const TableEditor&) = delete;
    TableEditor& operator=(const TableEditor&) = delete;

    TextTable Grid;
    // The data row the person has chosen, which "Удалить" deletes; 0 when none is. Only the
    // person's choice or the row just added sets it; opening the window clears it.
    int SelectedRow = 0;
    // The cell's text when in-place editing began; a refused edit puts it back.
    std::string PrevCellText;

    // nullptr detaches; the model then asks nobody for focus or refresh.
    void AttachView(EditorView* view) { view_ = view; }

    // How many data rows the table holds (the blank row of an empty table is none).
    virtual int DataRowCount() const = 0;
    // The row the person chose in the view; anything outside the data rows chooses none.
    void SelectRow(int row);
    // The window is shown (again): no row is chosen, so "Удалить" cannot delete a row the person
    // chose some time before and no longer sees as chosen; the focus is in the first box, so
    // what the person types at once is not lost on a button or a list.
    void Opened();
    // "Удалить": deletes the chosen row and recalculates. With none chosen nothing is deleted,
    // and when the table has rows the person is told to choose one (unless the table says
    // nothing then).
    void bDeleteClick();
    // The input boxes empty, as at start: a new project and an opened one type afresh.
    virtual void ClearInputs() {}

    // In-place editing. A double click on a cell that may be edited remembers its text.
    virtual bool GridCanEditCell(int column, int row) const = 0;
    void GridDblClickCell(int column, int row);
    // The items of the cell's drop-down editor; none means a text editor.
    virtual std::vector<std::string> GridListItems(int column, int row) const;
    // A key typed into the cell being edited: true when it passes unchanged.
    virtual bool GridKeyPress(char32_t key) const;
    // The in-place edit ended with `text` in cell (column, row).
    virtual void GridEditCellDone(int column, int row, const std::string& text) = 0;
    // The choices of a span-number cell's drop-down list: "1" .. SpanCount.
    std::vector<std::string> SpanNumberChoices() const;

  protected:
    TableEditor(WindowModels& models, TextTable grid);
    ~TableEditor() = default;

    // Editing of cell (column, row) begins; the editor remembers what the cell's keys depend on.
    virtual void CellEditBegins(int /*column*/, int /*row*/) {}
    // The box a person types into first; empty for a table without boxes.
    virtual std::string FirstBox() const { return {}; }
    // What "Удалить" with no row chosen says; empty says nothing.
    virtual std::string ChooseRowToDeleteText() const { return {}; }
    // Deletes data row `row` with whatever belongs to it; no recalculation.
    virtual void DeleteChosenRow(int /*row*/) {}
    // Puts the cell's previous text back and makes it current again; a non-empty message is
    // shown first, ending with "Возвращено предыдущее значение.".
    void RefuseCell(const std::string& message, int column, int row);
    // A span cell edited from its drop-down list names an existing span; anything else (the
    // spans changed meanwhile) is refused with `message` (silently when empty). True if refused.
    bool RefuseSpanCell(int column, int row, const std::string& message);
    // Shows the message and moves the focus to the box `field` (none when empty).
    void Refuse(const std::string& message, const std::string& field);
    void RequestRefresh();

    WindowModels& models_;
    EditorView* view_ = nullptr;
};

} // namespace balka
