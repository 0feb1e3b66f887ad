// The design dialog's panel "Дополнительные параметры": the responsibility class, the service
// class and the impregnation under either rules, and under the current ones the load mode (with
// the mode in force beside it) and the service life. The lists show the items of the rules
// chosen; what a class means is behind the " ?" buttons. Edits are forwarded to the model only
// while the window is not showing the model's own values (`showing`).
#pragma once

#include "editors/DesignDialog.h"

#include <QWidget>

#include <functional>
#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace balka {

class DesignFactorsPanel : public QWidget {
    Q_OBJECT
  public:
    // keyFilter filters the keys of the service-life box (digits only, Enter calculates).
    DesignFactorsPanel(DesignDialog& dialog, const bool& showing, QObject* keyFilter);

    void Show();
    QWidget* Control(const std::string& controlName) const;

  signals:
    void serviceClassHelpRequested();
    void responsibilityClassHelpRequested();
    void useClassHelpRequested();
    void consequenceClassHelpRequested();

  private:
    void Guarded(const std::function<void()>& action);
    DesignDialog& dialog_;
    const bool& showing_;
    QComboBox* cbClassResp_ = nullptr;
    QComboBox* cbClassExp_ = nullptr;
    QLabel* lbClassExp_ = nullptr;
    QPushButton* expHelp_ = nullptr;
    QComboBox* cbUseClass_ = nullptr;
    QLabel* lbUseClass_ = nullptr;
    QPushButton* useHelp_ = nullptr;
    QComboBox* cbLoadMode_ = nullptr;
    QLabel* lbLoadMode_ = nullptr;
    QLabel* lbModeInForce_ = nullptr;
    QLineEdit* edServiceLife_ = nullptr;
    QLabel* lbServiceLife_ = nullptr;
    QCheckBox* cbAntipiren_ = nullptr;
};

} // namespace balka
