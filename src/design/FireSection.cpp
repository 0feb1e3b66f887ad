// The charring rates (mm/min) by type of LVL: I of parallel veneers, II with some crosswise.
#include "design/FireSection.h"

#include <algorithm>
#include <array>

namespace balka {
namespace {

constexpr std::array<std::array<float, 3>, 2> kRates{{
    {0.9f, 0.8f, 0.8f},
    {1.2f, 0.85f, 0.75f},
}};

// The start of charring of a face under each protection, minutes; 0 for none.
constexpr std::array<float, 4> kProtectedStart{0.0f, 15.0f, 30.0f, 45.0f};

constexpr float kBareStart = 3.0f;
constexpr float kImpregnatedStart = 4.0f;

// Minutes of [from, to) on the clock that lie after the start and before `minutes`.
float MinutesWithin(float from, float to, float startMinutes, float minutes) {
    const float begin = std::max(from, startMinutes);
    const float end = std::min(to, minutes);
    return end > begin ? end - begin : 0.0f;
}

} // namespace

float CharringStart(const TFireInput& fire, bool impregnated) {
    const int32_t protection = std::clamp(fire.Protection, 0, 3);
    const float own = impregnated ? kImpregnatedStart : kBareStart;
    return std::max(own, kProtectedStart[static_cast<std::size_t>(protection)]);
}

float CharringRate(TLvlType type, int32_t interval) {
    const auto row = static_cast<std::size_t>(type == TLvlType::Two ? 1 : 0);
    return kRates[row][static_cast<std::size_t>(std::clamp(interval, 0, 2))];
}

float CharDepth(TLvlType type, float startMinutes, float minutes) {
    const float first = MinutesWithin(0.0f, kFirstRateEnd, startMinutes, minutes);
    const float second = MinutesWithin(kFirstRateEnd, kSecondRateEnd, startMinutes, minutes);
    const float third = MinutesWithin(kSecondRateEnd, minutes, startMinutes, minutes);
    return CharringRate(type, 0) * first + CharringRate(type, 1) * second +
           CharringRate(type, 2) * third;
}

TEffectiveSection EffectiveSection(float widthMm, float heightMm, TFireFaces faces,
                                   TLvlType type, float startMinutes, float minutes) {
    TEffectiveSection section;
    section.CharDepth = CharDepth(type, startMinutes, minutes);
    section.EffectiveDepth = section.CharDepth + kHeatedLayer;
    section.Width = widthMm - 2.0f * section.EffectiveDepth;
    section.Height = faces == TFireFaces::Four ? heightMm - 2.0f * section.EffectiveDepth
                                               : heightMm - section.EffectiveDepth;
    section.BurnsThrough = section.Width <= 0 || section.Height <= 0;
    return section;
}

} // namespace balka
