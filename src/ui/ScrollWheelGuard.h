// In a scrolling panel the mouse wheel scrolls the panel: a drop-down list or a number box under
// the pointer takes the wheel only once it has the focus, so scrolling past "Класс
// ответственности" cannot change it unseen.
#pragma once

class QScrollArea;

namespace balka {

// Guards every drop-down list and spin box inside the area's panel as it is now.
void KeepWheelForScrolling(QScrollArea& area);

} // namespace balka
