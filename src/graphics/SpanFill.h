// The flood fill every raster canvas shares: the pixels 4-connected to a seed that are not of
// the border colour, found row by row as horizontal runs.
#pragma once

#include "graphics/Canvas.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace balka {

// `isBorder(x, y)` tells a pixel of the border colour inside the width x height picture;
// `paintRun(left, right, y)` fills the pixels left..right of row y. A visited mark keeps
// pixels already of the fill colour from looping.
template <typename IsBorder, typename PaintRun>
void SpanFill(int32_t width, int32_t height, PixelPoint seed, IsBorder isBorder,
              PaintRun paintRun) {
    const auto inside = [&](int32_t x, int32_t y) {
        return x >= 0 && y >= 0 && x < width && y < height;
    };
    if (!inside(seed.X, seed.Y) || isBorder(seed.X, seed.Y)) {
        return;
    }
    const auto index = [width](int32_t x, int32_t y) {
        return static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
    };
    std::vector<bool> visited(static_cast<size_t>(width) * static_cast<size_t>(height));
    const auto open = [&](int32_t x, int32_t y) {
        return inside(x, y) && !visited[index(x, y)] && !isBorder(x, y);
    };
    std::vector<PixelPoint> pending{seed};
    while (!pending.empty()) {
        const PixelPoint start = pending.back();
        pending.pop_back();
        if (!open(start.X, start.Y)) {
            continue;
        }
        int32_t left = start.X;
        while (open(left - 1, start.Y)) {
            --left;
        }
        int32_t right = start.X;
        while (open(right + 1, start.Y)) {
            ++right;
        }
        for (int32_t x = left; x <= right; ++x) {
            visited[index(x, start.Y)] = true;
            for (const int32_t y : {start.Y - 1, start.Y + 1}) {
                // One seed per run of open pixels in the neighbouring row.
                if (open(x, y) && (x == left || !open(x - 1, y))) {
                    pending.push_back({x, y});
                }
            }
        }
        paintRun(left, right, start.Y);
    }
}

} // namespace balka
