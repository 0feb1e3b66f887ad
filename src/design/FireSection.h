// Charring of an LVL beam in a standard fire and the effective section that is left: the start
// of charring (LVL 3 min, impregnated 4 min, a protected face 15/30/45 min), the charring rate of
// the type of LVL on the fire's clock (piecewise: up to 15 min, 15 to 45 min, beyond 45 min), the
// 7 mm heated layer beneath the char, and the rectangle b_ef x h_ef of three or four faces.
// Minutes and millimetres in 32-bit floats; a depth is 0 before charring starts.
#pragma once

#include "design/DesignRecords.h"

#include <cstdint>

namespace balka {

// The further layer that has lost its strength beneath the char, mm per exposed face.
inline constexpr float kHeatedLayer = 7.0f;
// The clock of the fire, minutes, at which the charring rate of the tables changes.
inline constexpr float kFirstRateEnd = 15.0f;
inline constexpr float kSecondRateEnd = 45.0f;

// The minute charring starts: the latest of the bare LVL, the impregnation and the protection.
float CharringStart(const TFireInput& fire, bool impregnated);

// mm/min of the type of LVL in the fire's interval: 0 up to 15 min, 1 from 15 to 45, 2 beyond.
float CharringRate(TLvlType type, int32_t interval);

// d_char at `minutes` of the fire's clock: each interval's rate times the minutes of it that lie
// after the start.
float CharDepth(TLvlType type, float startMinutes, float minutes);

struct TEffectiveSection {
    float CharDepth = 0;       // mm
    float EffectiveDepth = 0;  // mm, d_char + 7
    float Width = 0;           // mm, b_ef; 0 or less when the section burns through
    float Height = 0;          // mm, h_ef
    bool BurnsThrough = false; // "сечение выгорает"
};

// The section of widthMm x heightMm left at `minutes`.
TEffectiveSection EffectiveSection(float widthMm, float heightMm, TFireFaces faces,
                                   TLvlType type, float startMinutes, float minutes);

} // namespace balka
