// The page's text-width model. The browser's fonts differ from machine to machine, yet the
// drawing code places labels by their measured width, so the page measures with a fixed table:
// the advance widths of Arial (Liberation Sans has the same metrics) at 12 pixels, in
// thousandths of the em, for Latin, Cyrillic and the signs the drawings use; any other
// character counts as a digit. The SVG writes each text stretched to exactly this width, so
// the picture is the same in every browser.
#pragma once

#include "graphics/Canvas.h"

#include <string>

namespace balka {

inline constexpr int32_t PageFontPixels = 12;
// The line's height and its baseline below the top, in pixels.
inline constexpr int32_t PageTextHeight = 14;
inline constexpr int32_t PageTextAscent = 11;

TextExtent MeasurePageText(const std::string& utf8);

} // namespace balka
