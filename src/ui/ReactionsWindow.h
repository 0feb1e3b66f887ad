// The "Реакции опор" window: a thin, non-modal view of the reactions model. Its widgets carry
// the names "Grid", "lNote", "lWarning" and "bCopy"; the table follows every recalculation and
// only its last column, the bearing lengths, is edited in place (double-click, digits), and
// "Копировать" (or Ctrl+C) puts the table with its notes on the clipboard as text. Created
// once, hidden; closing only hides it.
#pragma once

#include "ui/TableWindow.h"

class QLabel;

namespace balka {

class ReactionsDialog;

class ReactionsWindow : public TableWindow {
    Q_OBJECT
  public:
    explicit ReactionsWindow(Workspace& workspace, QWidget* parent = nullptr);

    // The model's text on the clipboard.
    void CopyToClipboard();

  protected:
    void RefreshPanel() override;

  private:
    void BuildLayout();

    ReactionsDialog& model_;
    QLabel* note_ = nullptr;
    QLabel* warning_ = nullptr;
};

} // namespace balka
