/*
 * Estimates how wide a UTF-8 text is on the page without a font engine. It decodes the code points
 * and adds up per-character advances in thousandths of the font size. It then scales the sum by
 * PageFontPixels, rounded, and gives every text the fixed height PageTextHeight. The tables cover
 * printable ASCII and the basic Cyrillic letters, a switch handles a few more symbols, and any
 * other character counts as 556.
 */
#include "web/TextWidths.h"

#include <array>
#include <cstdint>

namespace balka {
namespace {

// Characters 32..126.
constexpr std::array<int32_t, 95> kAscii = {
    278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278, // ' '../
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556,                               // 0..9
    278, 278, 584, 584, 584, 556, 1015,                                             // :..@
    667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778, 667, // A..P
    778, 722, 667, 611, 722, 667, 944, 667, 667, 611,                               // Q..Z
    278, 278, 278, 469, 556, 333,                                                   // [..`
    556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556, 556, // a..p
    556, 333, 500, 278, 556, 500, 722, 500, 500, 500,                               // q..z
    334, 260, 334, 584};                                                            // {..~

// А..Я (U+0410..U+042F) and а..я (U+0430..U+044F).
constexpr std::array<int32_t, 32> kCyrillicCapitals = {
    667, 656, 667, 541, 677, 667, 923, 604, 719, 719, 583, 656, 833, 722, 778, 719,
    667, 722, 611, 635, 760, 667, 740, 667, 917, 938, 792, 885, 656, 719, 1010, 722};
constexpr std::array<int32_t, 32> kCyrillicSmall = {
    556, 573, 531, 365, 583, 556, 669, 458, 559, 559, 438, 583, 688, 552, 556, 542,
    556, 500, 458, 500, 823, 500, 573, 521, 802, 823, 625, 719, 521, 510, 750, 542};

// Tried in order: ASCII, capitals, small letters, then the switch. For example 'A' (65) is
// kAscii[33].
int32_t Advance(char32_t c) {
    if (c >= 32 && c <= 126) {
        return kAscii[c - 32];
    }
    if (c >= 0x410 && c <= 0x42F) {
        return kCyrillicCapitals[c - 0x410];
    }
    if (c >= 0x430 && c <= 0x44F) {
        return kCyrillicSmall[c - 0x430];
    }
    switch (c) {
    case U'Ё':
        return 667;
    case U'ё':
        return 556;
    case U'°':
        return 400;
    case U'²':
    case U'³':
        return 333;
    case U'·':
        return 278;
    case U'×':
    case U'±':
    case U'≤':
    case U'≥':
        return 584;
    case U'—':
    case U'→':
        return 1000;
    case U'№':
        return 1073;
    default:
        return 556;
    }
}

// The next code point of UTF-8 text; a broken sequence counts as one character per byte.
char32_t NextCodePoint(const std::string& text, size_t& at) {
    // The lead byte gives the number of continuation bytes and its own payload bits. A stray
    // continuation byte or a plain ASCII byte comes back as itself. For example, D0 96 gives (0x10
    // << 6) | 0x16 = U+0416.
    const auto lead = static_cast<unsigned char>(text[at++]);
    int follow = 0;
    char32_t c = lead;
    if (lead >= 0xF0) {
        follow = 3;
        c = lead & 0x07u;
    } else if (lead >= 0xE0) {
        follow = 2;
        c = lead & 0x0Fu;
    } else if (lead >= 0xC0) {
        follow = 1;
        c = lead & 0x1Fu;
    }
    for (int i = 0; i < follow && at < text.size(); ++i) {
        const auto next = static_cast<unsigned char>(text[at]);
        // A byte that is not a continuation ends the sequence early without being consumed, so the
        // next call starts at it.
        if ((next & 0xC0u) != 0x80u) {
            break;
        }
        c = (c << 6) | (next & 0x3Fu);
        ++at;
    }
    return c;
}

} // namespace

TextExtent MeasurePageText(const std::string& utf8) {
    int32_t thousandths = 0;
    for (size_t at = 0; at < utf8.size();) {
        thousandths += Advance(NextCodePoint(utf8, at));
    }
    // Rounded to the nearest pixel.
    return {(thousandths * PageFontPixels + 500) / 1000, PageTextHeight};
}

} // namespace balka
