// The "Шарниры" window: a thin view of the hinges editor's model. Its widgets carry the control
// names of the model ("cbSpan", "leX", "Grid", "bAdd", "bDelete", "bClear", "bOK"); every user
// action goes to the model and the window then shows the model anew. It is created once,
// hidden, shown without blocking the main window, and "ОК" or closing only hides it.
#pragma once

#include "model/EditorView.h"

#include <QWidget>
#include <functional>

class QComboBox;
class QLineEdit;
class QTableWidget;

namespace balka {

class HingesEditor;
class Workspace;

class HingesWindow : public QWidget, public EditorView {
    Q_OBJECT
  public:
    explicit HingesWindow(Workspace& workspace, QWidget* parent = nullptr);
    ~HingesWindow() override;

    void FocusField(const std::string& controlName) override;
    void SelectCell(int column, int row) override;
    void Refresh() override;

  protected:
    // The geometry editor renumbers and deletes hinges without asking this window; coming back
    // to it shows the table as it is.
    bool event(QEvent* event) override;

  private:
    void BuildLayout();
    void Run(const std::function<void()>& action);

    Workspace& workspace_;
    HingesEditor& model_;
    QComboBox* span_ = nullptr;
    QLineEdit* x_ = nullptr;
    QTableWidget* grid_ = nullptr;
};

} // namespace balka
