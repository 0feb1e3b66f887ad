/*
 * Helpers for the design window's controls. The setters compare the wanted value with what a
 * control already shows and write only on a difference. WrappedLabel computes a caption's height
 * from a width derived from the dialog's input width. CheckWithCaption builds on WrappedLabel, and
 * the number-field pair stores and reads a control name as a Qt dynamic property.
 */
#include "ui/DesignWindowParts.h"

#include "editors/DesignDialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>

namespace balka {

namespace {

constexpr int kMargin = 8;
// What the scrolling group's scroll bar, frames and the panels' margins take of its width, at
// most.
constexpr int kGroupReserve = 60;
// The dynamic property name under which SetNumberField stores a box's control name and
// NumberFieldOf reads it back.
const char* const kNumberField = "balkaNumberField";

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

// Compares the whole item list first, because clear() and addItems() would reset the current item
// and emit change signals even when nothing differs.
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

void SetEditText(QComboBox* box, const std::string& text) {
    const QString value = Text(text);
    if (box->currentText() != value) {
        // findText gives -1 when the text names no item, so the index is cleared and setEditText
        // still shows the typed text; "150" present as an item selects that item instead.
        const int index = box->findText(value);
        box->setCurrentIndex(index);
        box->setEditText(value);
    }
}

void SetBoxText(QLineEdit* box, const std::string& text) {
    if (box->text() != Text(text)) {
        box->setText(Text(text));
    }
}

QLabel* WrappedLabel(const QString& text, int beside) {
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    // For an input width of 330 with nothing beside the label, this is 330 − 16 − 60 = 254 pixels.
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

void SetNumberField(QLineEdit* box, const char* controlName) {
    box->setProperty(kNumberField, QString::fromLatin1(controlName));
}

std::string NumberFieldOf(const QLineEdit* box) {
    return box->property(kNumberField).toString().toStdString();
}

} // namespace balka
