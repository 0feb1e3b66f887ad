// Brings a non-modal window before the person: shown, restored when it was minimized, raised and
// active, so that choosing it again from "Проект" always shows it.
#pragma once

class QWidget;

namespace balka {

void ShowWindow(QWidget& window);

} // namespace balka
