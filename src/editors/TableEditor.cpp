// The shared rules of table editing; see TableEditor.h.
#include "editors/TableEditor.h"

#include "editors/CellKeyFilter.h"
#include "editors/WindowModels.h"
#include "model/Numbers.h"

#include <optional>

namespace balka {

namespace {

// The text starts with a space because RefuseCell appends it directly to the message.
const char* const kRestored = " Возвращено предыдущее значение.";

} // namespace

TableEditor::TableEditor(WindowModels& models, TextTable grid)
    : Grid(std::move(grid)), models_(models) {}

void TableEditor::SelectRow(int row) {
    // Row 0 (the header) and any row past DataRowCount() both mean that no row is chosen.
    SelectedRow = row >= 1 && row <= DataRowCount() ? row : 0;
}

void TableEditor::Opened() {
    SelectedRow = 0;
    RequestRefresh();
    if (view_ != nullptr && !FirstBox().empty()) {
        view_->FocusField(FirstBox());
    }
}

void TableEditor::bDeleteClick() {
    const int count = DataRowCount();
    // With nothing chosen, a message appears only if the table has rows and the editor supplies a
    // non-empty text.
    if (SelectedRow < 1 || SelectedRow > count) {
        const std::string text = ChooseRowToDeleteText();
        if (count > 0 && !text.empty()) {
            models_.Messages.ShowMessage(text);
        }
        return;
    }
    // The row that moves into the deleted one's place is not chosen for the next click.
    const int row = SelectedRow;
    SelectedRow = 0;
    DeleteChosenRow(row);
    RequestRefresh();
    // DeleteChosenRow does not recalculate by itself, so the recalculation happens here, after the
    // view is refreshed.
    models_.Recalculate();
}

void TableEditor::GridDblClickCell(int column, int row) {
    if (GridCanEditCell(column, row)) {
        // The text is saved before CellEditBegins so that a later RefuseCell can restore exactly
        // what the cell held when editing began.
        PrevCellText = Grid.Cell(column, row);
        CellEditBegins(column, row);
    }
}

std::vector<std::string> TableEditor::GridListItems(int /*column*/, int /*row*/) const {
    return {};
}

bool TableEditor::GridKeyPress(char32_t key) const {
    return CellEditKeyPasses(key);
}

std::vector<std::string> TableEditor::SpanNumberChoices() const {
    std::vector<std::string> choices;
    for (int span = 1; span <= models_.Beam.SpanCount; ++span) {
        choices.push_back(std::to_string(span));
    }
    return choices;
}

void TableEditor::RefuseCell(const std::string& message, int column, int row) {
    if (!message.empty()) {
        models_.Messages.ShowMessage(message + kRestored);
    }
    // The previous text is put back even when no message is shown, and the cell is selected again
    // so the person can retry.
    Grid.SetCell(column, row, PrevCellText);
    RequestRefresh();
    if (view_ != nullptr) {
        view_->SelectCell(column, row);
    }
}

bool TableEditor::RefuseSpanCell(int column, int row, const std::string& message) {
    const std::optional<int32_t> span = TryTextToInt(Grid.Cell(column, row));
    // Returns false only when the cell holds a whole number from 1 to SpanCount. An unparsable
    // text or a span that no longer exists is refused.
    if (span && *span >= 1 && *span <= models_.Beam.SpanCount) {
        return false;
    }
    RefuseCell(message, column, row);
    return true;
}

void TableEditor::Refuse(const std::string& message, const std::string& field) {
    models_.Messages.ShowMessage(message);
    if (view_ != nullptr && !field.empty()) {
        view_->FocusField(field);
    }
}

// Without an attached view, refresh requests are dropped; the model itself is unaffected.
void TableEditor::RequestRefresh() {
    if (view_ != nullptr) {
        view_->Refresh();
    }
}

} // namespace balka
