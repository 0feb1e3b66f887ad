// The check box and its caption, wrapped within the dialog's input width.
#include "ui/ArrangementPanel.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>

#include <utility>

namespace balka {

ArrangementPanel::ArrangementPanel(std::function<void(bool)> onClick) {
    auto* layout = new QHBoxLayout(this);
    box_ = new QCheckBox(this);
    box_->setObjectName(QStringLiteral("cbPatterning"));
    auto* caption = new QLabel(
        QStringLiteral("учитывать невыгодное загружение пролетов временными нагрузками"), this);
    caption->setWordWrap(true);
    caption->setBuddy(box_);
    // The box is aligned to the top so that it stays level with the caption's first line when the
    // caption wraps, while the caption takes all the stretch.
    layout->addWidget(box_, 0, Qt::AlignTop);
    layout->addWidget(caption, 1);
    // Bound to clicked, which Qt emits for user activation but not for setChecked. That is how
    // Show sets the box without calling onClick.
    connect(box_, &QCheckBox::clicked, this,
            [click = std::move(onClick)](bool checked) { click(checked); });
}

void ArrangementPanel::Show(bool patterning) {
    box_->setChecked(patterning);
}

} // namespace balka
