// The design dialog's panel "К расчету прогибов": the deflection limit (the fractions L/120 …
// L/600 or the table of СП 20), the box "Высота помещения более 6 м" that the table reads, which
// loads the deflections take, and the hint how the rules want those loads given through Kd.
// Edits are forwarded to the model only while the window is not showing the model's own values.
#pragma once

#include "editors/DesignDialog.h"

#include <QWidget>

#include <string>

class QCheckBox;
class QComboBox;
class QRadioButton;

namespace balka {

class DesignDeflectionPanel : public QWidget {
  public:
    DesignDeflectionPanel(DesignDialog& dialog, const bool& showing);

    void Show();
    QWidget* Control(const std::string& controlName) const;

  private:
    DesignDialog& dialog_;
    const bool& showing_;
    QComboBox* cbDeflection_ = nullptr;
    QCheckBox* cbTallRoom_ = nullptr;
    QRadioButton* rbDlitelnie_ = nullptr;
    QRadioButton* rbKratkovremennie_ = nullptr;
};

} // namespace balka
