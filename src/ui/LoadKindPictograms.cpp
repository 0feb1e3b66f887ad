// The pictograms of the load kinds, in pixels of the cell they are drawn in.
#include "ui/LoadKindPictograms.h"

#include <QPainter>
#include <QPolygon>
#include <QRect>

#include <algorithm>

namespace balka {

namespace {

// A uniform load between x0 and x1: a line at `top` with `strokes` evenly spaced strokes down
// to `bottom`.
void DrawUniform(QPainter& painter, int x0, int x1, int top, int bottom, int strokes) {
    painter.drawLine(x0, top, x1, top);
    for (int i = 0; i < strokes; ++i) {
        const int x = strokes == 1 ? x0 : x0 + (x1 - x0) * i / (strokes - 1);
        painter.drawLine(x, top, x, bottom);
    }
}

} // namespace

bool DrawLoadPictogram(QPainter& painter, const QRect& cell, const std::string& kind) {
    const QRect area = cell.adjusted(4, 5, -4, -5);
    if (area.width() <= 0 || area.height() <= 0) {
        return kind == "1" || kind == "2" || kind == "3" || kind == "4" || kind == "5" ||
               kind == "6";
    }
    const int top = area.top();
    const int bottom = area.bottom();
    const int base = bottom;
    if (kind == "1") {
        painter.setPen(QPen(Qt::red, 1));
        DrawUniform(painter, area.left(), area.right(), top, bottom, 4);
        return true;
    }
    if (kind == "2" || kind == "3") {
        painter.setPen(QPen(Qt::red, 1));
        if (kind == "2") {
            DrawUniform(painter, area.left(), area.right(), top, base - 2, 4);
        } else {
            DrawUniform(painter, area.center().x(), area.right(), top, base - 2, 3);
        }
        painter.setPen(QPen(Qt::black, 1));
        painter.drawLine(area.left(), base, area.right(), base);
        return true;
    }
    if (kind == "5") {
        // A trapezoid: a red line rising to the right, strokes down from it, over the base line.
        painter.setPen(QPen(Qt::red, 1));
        const int left = area.left();
        const int right = area.right();
        const int low = top + (base - 2 - top) * 2 / 3;
        painter.drawLine(left, low, right, top);
        constexpr int strokes = 4;
        for (int i = 0; i < strokes; ++i) {
            const int x = left + (right - left) * i / (strokes - 1);
            painter.drawLine(x, low + (top - low) * i / (strokes - 1), x, base - 2);
        }
        painter.setPen(QPen(Qt::black, 1));
        painter.drawLine(area.left(), base, area.right(), base);
        return true;
    }
    if (kind == "4") {
        painter.setPen(QPen(Qt::blue, 3));
        painter.drawLine(area.center().x(), top, area.center().x(), bottom);
        return true;
    }
    if (kind == "6") {
        // A moment: a blue arc over a point of the black base line, its head turning clockwise.
        const int radius = std::max(std::min(area.height() - 2, area.width() / 2) - 1, 2);
        const QPoint centre(area.center().x(), base - 1);
        painter.setPen(QPen(Qt::blue, 2));
        painter.drawArc(QRect(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius),
                        0, 180 * 16);
        painter.setBrush(Qt::blue);
        painter.setPen(QPen(Qt::blue, 1));
        const int headX = centre.x() + radius;
        painter.drawPolygon(QPolygon({QPoint(headX - 3, centre.y() - 2),
                                      QPoint(headX + 3, centre.y() - 2),
                                      QPoint(headX, centre.y() + 2)}));
        painter.setPen(QPen(Qt::black, 1));
        painter.drawLine(area.left(), base, area.right(), base);
        return true;
    }
    return false;
}

} // namespace balka
