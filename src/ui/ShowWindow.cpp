/*
 * Brings a window forward: clears its minimized state, then shows, raises and activates it.
 */
#include "ui/ShowWindow.h"

#include <QWidget>

namespace balka {

void ShowWindow(QWidget& window) {
    window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace balka
