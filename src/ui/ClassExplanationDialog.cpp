/*
 * Builds the window from the record ExplanationOf(kind) returns. Its caption and size go to
 * InfoDialog, then each class adds a bold heading label and one wrapped, indented label per text
 * line, with a 4-pixel gap after each class.
 */
#include "ui/ClassExplanationDialog.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace balka {

ClassExplanationDialog::ClassExplanationDialog(ClassExplanation kind, QWidget* parent)
    : InfoDialog(QString::fromUtf8(ExplanationOf(kind).Caption),
                 QSize(ExplanationOf(kind).Width, ExplanationOf(kind).Height), parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 8, 10, 8);
    layout->setSpacing(2);
    for (const ClassText& text : ExplanationOf(kind).Classes) {
        auto* heading = new QLabel(QString::fromUtf8(text.Heading), this);
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        layout->addWidget(heading);
        for (const char* line : text.Lines) {
            auto* label = new QLabel(QString::fromUtf8(line), this);
            label->setWordWrap(true);
            label->setIndent(14);
            layout->addWidget(label);
        }
        layout->addSpacing(4);
    }
    // The stretch keeps the labels at the top and the button at the bottom when the window is
    // taller than its text.
    layout->addStretch();
    auto* close = new QPushButton(QStringLiteral("Закрыть"), this);
    // With autoDefault off, the button does not become the default button when focused, so Enter
    // alone does not press it.
    close->setAutoDefault(false);
    layout->addWidget(close, 0, Qt::AlignHCenter);
    connect(close, &QPushButton::clicked, this, &QDialog::hide);
}

} // namespace balka
