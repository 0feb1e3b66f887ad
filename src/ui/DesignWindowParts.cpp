#include "ui/DesignWindowParts.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStringList>

namespace balka::design_window {

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

std::string Std(const QString& text) {
    return text.toStdString();
}

void SetListItems(QComboBox* box, const std::vector<std::string>& items) {
    QStringList texts;
    for (const std::string& item : items) {
        texts << Text(item);
    }
    QStringList current;
    for (int i = 0; i < box->count(); ++i) {
        current << box->itemText(i);
    }
    if (current != texts) {
        box->clear();
        box->addItems(texts);
    }
}

QLabel* WrappedLabel(const QString& text, int beside) {
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    const int width = DesignDialog::InputWidth - 2 * kMargin - kGroupReserve - beside;
    const QRect lines =
        label->fontMetrics().boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, text);
    label->setFixedHeight(lines.height() + 4);
    return label;
}

QWidget* CheckWithCaption(QAbstractButton* box, const QString& caption) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(box, 0, Qt::AlignTop);
    layout->addWidget(WrappedLabel(caption, box->sizeHint().width() + layout->spacing()), 1);
    return row;
}

} // namespace balka::design_window
