/*
 * Maps a result style to its line colour: red when failed, dark green when normal, black for every
 * other style.
 */
#include "ui/ResultLineColour.h"

namespace balka {

QColor ResultLineColour(TResultStyle style) {
    switch (style) {
    case TResultStyle::Failed:
        return Qt::red;
    case TResultStyle::Normal:
        return QColor(0, 128, 0);
    default:
        return Qt::black;
    }
}

} // namespace balka
