// The line an empty drawing shows while the project has no spans: where to begin.
#pragma once

#include "graphics/Canvas.h"
#include "graphics/DrawingStyle.h"

namespace balka {

inline constexpr const char* StartHintText = "Задайте пролеты: Проект → Геометрия, или Шаблон";

// Writes StartHintText centred across the picture at the height of the beam line.
void DrawStartHint(const DrawingStyle& style, Canvas& target);

} // namespace balka
