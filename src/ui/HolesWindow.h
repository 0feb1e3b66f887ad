// The "Отверстия" window: a thin view of the holes editor's model. Its widgets carry the
// control names of the model ("cbSpan", "leD", "leX", "leY", "Grid", "bAdd", ...); every user
// action goes to the model and the window then shows the model anew. It is created once,
// hidden, shown without blocking the main window, and "ОК" or closing only hides it.
#pragma once

#include "ui/TableWindow.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace balka {

class HolesEditor;

class HolesWindow : public TableWindow {
    Q_OBJECT
  public:
    explicit HolesWindow(Workspace& workspace, QWidget* parent = nullptr);

  protected:
    void RefreshPanel() override;

  private:
    void BuildLayout();

    HolesEditor& model_;
    QLabel* picture_ = nullptr;
    QComboBox* span_ = nullptr;
    QLineEdit* d_ = nullptr;
    QLineEdit* x_ = nullptr;
    QLineEdit* y_ = nullptr;
};

} // namespace balka
