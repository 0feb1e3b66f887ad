// The results panel right of the design dialog's inputs: the rules, load mode and factors the
// last calculation took, its verdict lines (coloured, headings bold) with the share of its limit
// beside each check, and "Отчет"; the panel's colour carries the overall verdict, or grey under
// the model's note once a field changed after the calculation.
#pragma once

#include "editors/DesignDialog.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTextEdit;

namespace balka {

class UtilisationColumn;

class DesignResultsPanel : public QWidget {
  public:
    DesignResultsPanel(DesignDialog& dialog, QWidget* parent);

    // The model's last calculation, laid out in the panel's present size.
    void Show();

    QTextEdit* ResultsBox() const { return results_; }
    UtilisationColumn* Shares() const { return shares_; }
    QPushButton* ReportButton() const { return report_; }
    QLabel* BasisLines() const { return basis_; }

  private:
    DesignDialog& dialog_;
    QLabel* basis_ = nullptr;
    QTextEdit* results_ = nullptr;
    UtilisationColumn* shares_ = nullptr;
    QPushButton* report_ = nullptr;
};

} // namespace balka
