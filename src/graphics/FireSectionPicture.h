// The report's picture of the section in fire: the original section b x h outlined, the layer
// lost to charring and heating shaded, and the effective section b_ef x h_ef drawn over it in
// its place (centred across the width; at the top for three heated faces, centred for four),
// with their sizes written beside them. One scale for both directions, so the proportions hold.
#pragma once

#include "graphics/Canvas.h"
#include "model/BeamCalc.h"

#include <cstdint>

namespace balka {

inline constexpr int32_t FireSectionPictureWidth = 320;
inline constexpr int32_t FireSectionPictureHeight = 300;
inline constexpr const char* FireSectionPictureFileName = "fire.jpg";

// widthMm and heightMm of the whole section (all elements side by side).
void DrawFireSectionPicture(const TFireCalc& fire, int32_t widthMm, int32_t heightMm,
                            Canvas& picture);

} // namespace balka
