// The line an empty drawing shows while the project has no spans: where to begin.
#pragma once

#include "graphics/Canvas.h"
#include "graphics/DrawingStyle.h"

namespace balka {

inline constexpr const char* StartHintText = "Задайте пролеты: Проект → Геометрия, или Шаблон";
// The page has no "Проект" menu: its editors are tabs and the template a button.
inline constexpr const char* PageStartHintText =
    "Задайте пролеты: вкладка «Геометрия» слева, или кнопка «Шаблон»";

// Writes `text` centred across the picture at the height of the beam line.
void DrawStartHint(const DrawingStyle& style, Canvas& target, const char* text = StartHintText);

} // namespace balka
