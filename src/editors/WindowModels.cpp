/*
 * Builds the shared models from the view, the message sink and the reference folder, and empties
 * the inputs of the five table editors, walking them in menu order.
 */
#include "editors/WindowModels.h"

#include <utility>

namespace balka {

// ReferenceFolder is declared before Material and Catalogue, so it is set before their
// initialisers build file paths from it.
WindowModels::WindowModels(MainView& view, MessageSink& messages,
                           std::filesystem::path referenceFolder)
    : View(view), Messages(messages), ReferenceFolder(std::move(referenceFolder)) {}

std::array<TableEditor*, 5> WindowModels::TableEditors() {
    return {&Geometry, &Loads, &Holes, &Hinges, &Reactions};
}

void WindowModels::ClearEditorInputs() {
    for (TableEditor* editor : TableEditors()) {
        editor->ClearInputs();
    }
}

} // namespace balka
