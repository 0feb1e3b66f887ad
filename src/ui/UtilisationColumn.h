// The column of the design dialog's results panel that stands beside the verdict lines: for
// every line that states a check, the share of its limit used ("87 %") over a small bar, at the
// height of that line in the results box and coloured like it (green passing, red failing). The
// shares come with the result lines from the checks; the column only writes them, and follows
// the box as it scrolls or wraps its lines.
#pragma once

#include "design/DesignRecords.h"

#include <QStringList>
#include <QWidget>
#include <vector>

class QTextEdit;

namespace balka {

class UtilisationColumn : public QWidget {
    Q_OBJECT
  public:
    // `lines` is the results box, which holds one paragraph per result line.
    UtilisationColumn(QTextEdit* lines, QWidget* parent);

    void ShowShares(const std::vector<TResultLine>& resultLines);
    // The figure beside every result line in order, "" where a line states no check.
    QStringList Figures() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QTextEdit* lines_;
    std::vector<TResultLine> resultLines_;
};

} // namespace balka
