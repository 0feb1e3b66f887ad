/*
 * Shows the model's last calculation in a panel whose children are placed by hand, without a
 * layout. The constructor only creates the basis label, the read-only results box, the shares
 * column and the report button. Show reads the model and sets each child's geometry from the
 * panel's present size, so it must run after the panel has been sized. The window calls it right
 * after setGeometry, from its height-based placement.
 */
#include "ui/DesignResultsPanel.h"

#include "ui/ResultLineColour.h"
#include "ui/UtilisationColumn.h"

#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTextEdit>

namespace balka {

namespace {

constexpr int kMargin = 8;
// The figures of the shares of the limits beside the verdict lines.
constexpr int kShareColumnWidth = 64;

} // namespace

DesignResultsPanel::DesignResultsPanel(DesignDialog& dialog, QWidget* parent)
    : QWidget(parent), dialog_(dialog) {
    // Without auto-fill the Window colour that Show puts into the palette would not be painted,
    // and the verdict colour would not show.
    setAutoFillBackground(true);
    basis_ = new QLabel(this);
    basis_->setObjectName(QStringLiteral("lbBasis"));
    basis_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    basis_->setWordWrap(true);
    results_ = new QTextEdit(this);
    results_->setReadOnly(true);
    shares_ = new UtilisationColumn(results_, this);
    report_ = new QPushButton(QStringLiteral("Отчет"), this);
    report_->setAutoDefault(false);
}

void DesignResultsPanel::Show() {
    QStringList basisLines;
    for (const std::string& line : dialog_.ResultsHeader()) {
        basisLines << QString::fromStdString(line);
    }
    basis_->setText(basisLines.join(QLatin1Char('\n')));
    // Every line in sight, wrapped ones too: the results begin below the last.
    const int basisWidth = width() - 2 * kMargin;
    const int basisHeight = basis_->heightForWidth(basisWidth) + 4;
    basis_->setGeometry(kMargin, kMargin, basisWidth, basisHeight);
    const int top = kMargin + basisHeight;
    // The results box leaves 64 pixels on its right for the shares and 44 at the bottom for the
    // button. For example, with a 600-pixel panel and top 80, the box is 476 high and ends at 556,
    // and the button spans 564 to 592.
    results_->setGeometry(kMargin, top, width() - 2 * kMargin - kShareColumnWidth,
                          height() - top - 44);
    // QRect::right() is left + width - 1, so +1 puts the shares column directly against the box,
    // sharing its top and height.
    shares_->setGeometry(results_->geometry().right() + 1, top, kShareColumnWidth,
                         results_->height());
    report_->setGeometry(width() - 104, height() - 36, 96, 28);
    const TPanelColour& colour = dialog_.ResultsColour;
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(colour.Red, colour.Green, colour.Blue));
    setPalette(palette);

    // The box is rebuilt on each Show. The first line goes into the empty first block, and each
    // later line opens a new block, so no blank line leads the text.
    results_->clear();
    for (const TResultLine& line : dialog_.ResultLines) {
        QTextCharFormat format;
        format.setForeground(ResultLineColour(line.Style));
        const bool heading =
            line.Style == TResultStyle::SpanHeading || line.Style == TResultStyle::HoleHeading;
        format.setFontWeight(heading ? QFont::Bold : QFont::Normal);
        format.setFontUnderline(line.Style == TResultStyle::SpanHeading);
        QTextCursor cursor = results_->textCursor();
        cursor.movePosition(QTextCursor::End);
        if (!results_->document()->isEmpty()) {
            cursor.insertBlock();
        }
        cursor.insertText(QString::fromStdString(line.Text), format);
    }
    // The shares column gets the same lines, so its figures can line up with the verdict lines
    // they belong to.
    shares_->ShowShares(dialog_.ResultLines);
}

} // namespace balka
