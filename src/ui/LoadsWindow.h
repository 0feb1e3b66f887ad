// The "Нагрузки" window: a thin view of the loads editor's model. Its widgets carry the control
// names of the model ("cbSpan", "rbBeamLoad", "rbVrem", "leF", ..., "Grid", "bAdd"); every user
// action goes to the model, which asks the window to show it anew. "Добавить снег" emits
// SnowDialogRequested when the model allows it. Created once, hidden, shown without blocking
// the main window; "ОК" only hides it.
#pragma once

#include "ui/TableWindow.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace balka {

class LoadsEditor;

class LoadsWindow : public TableWindow {
    Q_OBJECT
  public:
    explicit LoadsWindow(Workspace& workspace, QWidget* parent = nullptr);

  signals:
    void SnowDialogRequested();

  protected:
    void RefreshPanel() override;

  private:
    void BuildLayout();

    LoadsEditor& model_;
    QLabel* picture_ = nullptr;
    QComboBox* span_ = nullptr;
    // "на балку", "на пролет", "на часть пролета", "сосредоточенная".
    std::array<QRadioButton*, 6> kinds_{};
    QRadioButton* temporary_ = nullptr;
    QRadioButton* permanent_ = nullptr;
    QLabel* fCaption_ = nullptr;
    // leF, leYf, leKd, leX, leS.
    std::array<QLineEdit*, 6> boxes_{};
    // Under the table: what "Добавить" did when it merged the load into a row.
    QLabel* mergeNote_ = nullptr;
};

} // namespace balka
