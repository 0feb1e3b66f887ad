// Pixels: a margin of 40 around the drawing for the size texts; the larger side of the section
// fills what is left.
#include "graphics/FireSectionPicture.h"

#include "graphics/DrawingStyle.h"
#include "model/Numbers.h"

#include <algorithm>
#include <string>

namespace balka {
namespace {

// Kept clear on each side, so the drawing area is the picture less twice this margin.
constexpr int32_t kMargin = 40;
constexpr Rgb kCharred{170, 170, 170};
constexpr Rgb kEffective{255, 255, 255};

// Truncates toward zero, so the section's pixel sides may fall just short of the exact scaled
// size.
int32_t Pixels(float mm, float scale) {
    return static_cast<int32_t>(mm * scale);
}

} // namespace

void DrawFireSectionPicture(const TFireCalc& fire, int32_t widthMm, int32_t heightMm,
                            Canvas& picture) {
    const int32_t wp = picture.Width();
    const int32_t hp = picture.Height();
    picture.FillRect({0, 0, wp, hp}, WhiteColor);
    // With a missing size the picture stays plain white.
    if (widthMm <= 0 || heightMm <= 0) {
        return;
    }
    const float b = static_cast<float>(widthMm);
    const float h = static_cast<float>(heightMm);
    // Pixels per millimetre, taken from the tighter direction: a 320 x 300 picture leaves 240 x
    // 220; b 150 and h 200 give min(1.6, 1.1) = 1.1, so the section is drawn 165 x 220.
    const float scale = std::min(static_cast<float>(wp - 2 * kMargin) / b,
                                 static_cast<float>(hp - 2 * kMargin) / h);
    // Centres the section in the whole picture, margins included.
    const int32_t left = (wp - Pixels(b, scale)) / 2;
    const int32_t top = (hp - Pixels(h, scale)) / 2;
    const PixelRect whole{left, top, left + Pixels(b, scale), top + Pixels(h, scale)};
    picture.Rectangle(whole, BlackColor, kCharred);
    if (!fire.BurnsThrough) {
        const float d = fire.EffectiveDepth;
        const int32_t efLeft = left + Pixels(d, scale);
        // The effective section is always moved in by d from the left; it moves down by d only
        // with four heated faces, otherwise its top stays on the section's top.
        const int32_t efTop = fire.Faces == 4 ? top + Pixels(d, scale) : top;
        const PixelRect effective{efLeft, efTop, efLeft + Pixels(fire.EffectiveWidth, scale),
                                  efTop + Pixels(fire.EffectiveHeight, scale)};
        picture.Rectangle(effective, BlackColor, kEffective);
        const std::string inner =
            FormatCompact(fire.EffectiveWidth) + "×" + FormatCompact(fire.EffectiveHeight);
        const TextExtent extent = picture.MeasureText(inner);
        // Centres the size text inside the effective rectangle, on its white fill.
        picture.Text({(effective.Left + effective.Right - extent.Width) / 2,
                      (effective.Top + effective.Bottom - extent.Height) / 2},
                     inner, BlackColor, kEffective);
    }
    const std::string width = "b = " + std::to_string(widthMm) + " мм";
    const TextExtent widthExtent = picture.MeasureText(width);
    picture.Text({(wp - widthExtent.Width) / 2, whole.Bottom + 8}, width, BlackColor, WhiteColor);
    const std::string height = "h = " + std::to_string(heightMm) + " мм";
    // The height label sits near the left edge, 20 pixels above the section's top.
    picture.Text({4, top - 20}, height, BlackColor, WhiteColor);
    const std::string title = "R" + std::to_string(fire.RequiredMinutes) + ": " +
                              (fire.BurnsThrough ? "сечение выгорает" : "сечение при пожаре");
    const TextExtent titleExtent = picture.MeasureText(title);
    picture.Text({(wp - titleExtent.Width) / 2, 4}, title, BlackColor, WhiteColor);
}

} // namespace balka
