// The "Геометрия" window: a thin view of the geometry editor's model. Its widgets carry the
// control names of the model ("leSpanLength", "leAngle", "cbLeftSupport", "cbRightSupport",
// "Grid", "bAdd", ...); every user action goes to the model, which asks the window to show it
// anew. Created once, hidden, shown without blocking the main window; "ОК" only hides it.
#pragma once

#include "ui/TableWindow.h"

class QComboBox;
class QLineEdit;

namespace balka {

class GeometryEditor;

class GeometryWindow : public TableWindow {
    Q_OBJECT
  public:
    explicit GeometryWindow(Workspace& workspace, QWidget* parent = nullptr);
    ~GeometryWindow() override;

  protected:
    void RefreshPanel() override;
    // Closing the window applies a typed angle; a refused one keeps the window open.
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildLayout();
    // The typed angle applied; false when it was refused.
    bool ApplyAngle();

    GeometryEditor& model_;
    QLineEdit* spanLength_ = nullptr;
    QLineEdit* angle_ = nullptr;
    QComboBox* leftSupport_ = nullptr;
    QComboBox* rightSupport_ = nullptr;
};

} // namespace balka
