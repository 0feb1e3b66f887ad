/*
 * Draws, beside a results QTextEdit, each result line's utilisation figure and a thin bar, at the
 * height of the paragraph that holds that line. ShowShares keeps its own copy of the lines and
 * asks for a repaint. paintEvent walks the result lines and the document's blocks in step, with
 * the i-th line belonging to the i-th paragraph. It maps each paragraph's top from the editor's
 * viewport into this widget and draws in the line's colour. The constructor repaints on scrolling
 * and on relayout, so the column keeps up when the box scrolls or rewraps. Figures returns the
 * same text that paintEvent writes.
 */
#include "ui/UtilisationColumn.h"

#include "design/Utilisation.h"
#include "ui/ResultLineColour.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

namespace balka {
namespace {

// Gives an empty string for a line without a utilisation. Otherwise it formats the value, passing
// whether the line failed, and appends " %".
QString Figure(const TResultLine& line) {
    if (!line.Utilisation) {
        return {};
    }
    return QString::fromStdString(
               FormatUtilisation(*line.Utilisation, line.Style == TResultStyle::Failed)) +
           QStringLiteral(" %");
}

} // namespace

UtilisationColumn::UtilisationColumn(QTextEdit* lines, QWidget* parent)
    : QWidget(parent), lines_(lines) {
    setToolTip(QStringLiteral("Использование: доля предельного значения, %"));
    // Scrolling moves every paragraph, and a relayout such as rewrapping after a resize changes
    // their heights, so both must repaint the column.
    connect(lines_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { update(); });
    connect(lines_->document()->documentLayout(), &QAbstractTextDocumentLayout::update, this,
            [this] { update(); });
}

void UtilisationColumn::ShowShares(const std::vector<TResultLine>& resultLines) {
    resultLines_ = resultLines;
    update();
}

QStringList UtilisationColumn::Figures() const {
    QStringList figures;
    for (const TResultLine& line : resultLines_) {
        figures << Figure(line);
    }
    return figures;
}

void UtilisationColumn::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    QTextDocument* document = lines_->document();
    QAbstractTextDocumentLayout* layout = document->documentLayout();
    const QWidget* viewport = lines_->viewport();
    const int scroll = lines_->verticalScrollBar()->value();
    const QFontMetrics metrics = painter.fontMetrics();
    QTextBlock block = document->begin();
    // Each paragraph is paired with the result line of the same index; painting stops when the
    // document has fewer paragraphs than lines.
    for (const TResultLine& line : resultLines_) {
        if (!block.isValid()) {
            break;
        }
        const QRectF bounds = layout->blockBoundingRect(block);
        // The block advances before the skip below, so a line without a figure still uses up its
        // paragraph and the later lines stay aligned.
        block = block.next();
        if (!line.Utilisation) {
            continue;
        }
        // The top of the line's paragraph, in this column's coordinates.
        const int top =
            viewport->mapTo(window(), QPoint(0, static_cast<int>(bounds.top()) - scroll)).y() -
            mapTo(window(), QPoint(0, 0)).y();
        // Skips figures whose text row lies wholly outside the column; for example, with a
        // 20-pixel row a top of -25 ends at -5 and is not drawn.
        if (top + metrics.height() < 0 || top > height()) {
            continue;
        }
        const QColor colour = ResultLineColour(line.Style);
        painter.setPen(colour);
        painter.drawText(QRect(2, top, width() - 4, metrics.height()), Qt::AlignRight,
                         Figure(line));
        // The bar scales the share to the width inside the 2-pixel margins: a share of 0.5 in a
        // 104-pixel column gives 50 pixels, drawn 3 pixels high just under the figure.
        const int barWidth = static_cast<int>(UtilisationBarShare(*line.Utilisation) *
                                              static_cast<float>(width() - 4));
        painter.fillRect(QRect(2, top + metrics.height(), barWidth, 3), colour);
    }
}

} // namespace balka
