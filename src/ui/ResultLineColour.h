// The colour of a result line of the design dialog, shared by its text and its share's figure
// and bar: green for a passing check, red for a failing one, black for the rest.
#pragma once

#include "design/DesignRecords.h"

#include <QColor>

namespace balka {

QColor ResultLineColour(TResultStyle style);

} // namespace balka
