#include "ui/EscapeCloses.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace balka {

void CloseOnEscape(QWidget& window) {
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
    escape->setContext(Qt::WindowShortcut);
    // Through close(), so that a window may finish what it holds (a typed angle) first.
    QObject::connect(escape, &QShortcut::activated, &window, &QWidget::close);
}

} // namespace balka
