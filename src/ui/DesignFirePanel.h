// The design dialog's panel "Огнестойкость": the required rating, the faces the fire reaches,
// the protection, the type of LVL, the box of formula (95) and the two factors of a short-term
// load in fire; under the former rules a note that the check belongs to the current ones.
// Edits are forwarded to the model only while the window is not showing the model's own values.
#pragma once

#include "editors/DesignDialog.h"

#include <QWidget>

#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace balka {

class DesignFirePanel : public QWidget {
  public:
    // The two factor boxes take the window's key filter.
    DesignFirePanel(DesignDialog& dialog, const bool& showing, QObject* keyFilter);

    void Show();
    QWidget* Control(const std::string& controlName) const;

  private:
    DesignDialog& dialog_;
    const bool& showing_;
    QLabel* lbNote_ = nullptr;
    QComboBox* cbFireRating_ = nullptr;
    QComboBox* cbFireFaces_ = nullptr;
    QComboBox* cbFireProtection_ = nullptr;
    QComboBox* cbLvlType_ = nullptr;
    QCheckBox* cbFormula95_ = nullptr;
    QLineEdit* edFirePsi_ = nullptr;
    QLineEdit* edFireGammaF_ = nullptr;
};

} // namespace balka
