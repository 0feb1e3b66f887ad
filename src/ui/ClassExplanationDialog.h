// The window of an explanation behind a " ?" button of the design dialog: each class a bold
// heading followed by its indented lines; "Закрыть" hides the window.
#pragma once

#include "editors/ClassExplanations.h"
#include "ui/InfoDialog.h"

namespace balka {

class ClassExplanationDialog : public InfoDialog {
    Q_OBJECT
  public:
    explicit ClassExplanationDialog(ClassExplanation kind, QWidget* parent = nullptr);
};

} // namespace balka
