// The "Шарниры" window: a thin view of the hinges editor's model. Its widgets carry the control
// names of the model ("cbSpan", "leX", "Grid", "bAdd", "bDelete", "bClear", "bOK"); every user
// action goes to the model and the window then shows the model anew. It is created once,
// hidden, shown without blocking the main window, and "ОК" or closing only hides it.
#pragma once

#include "ui/TableWindow.h"

class QComboBox;
class QLineEdit;

namespace balka {

class HingesEditor;

class HingesWindow : public TableWindow {
    Q_OBJECT
  public:
    explicit HingesWindow(Workspace& workspace, QWidget* parent = nullptr);

  protected:
    void RefreshPanel() override;

  private:
    void BuildLayout();

    HingesEditor& model_;
    QComboBox* span_ = nullptr;
    QLineEdit* x_ = nullptr;
};

} // namespace balka
