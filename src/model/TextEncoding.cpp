/*
 * Converts between a file's bytes and the program's UTF-8 text. IsUtf8Text decides per call
 * whether the bytes are UTF-8 or Windows-1251, read through kUpperHalf. DecodeFileText and
 * FindNonTextByte both follow that same decision. NextCodePoint is the one UTF-8 decoder every
 * function here shares, and EncodeWindows1251 maps back through the same table.
 */
#include "model/TextEncoding.h"

#include <cstdint>
#include <optional>
#include <string>

namespace balka {

namespace {

// Code points of the bytes 0x80..0xFF of Windows-1251; 0 where the code page has no character.
constexpr char16_t kUpperHalf[128] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039,
    0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408,
    0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB,
    0x0458, 0x0405, 0x0455, 0x0457, 0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423,
    0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B,
    0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

// Writes one code point as UTF-8 in one to three bytes. Its only caller passes a table entry or
// '?', both below 0x10000.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes one UTF-8 sequence at `i`; returns false for a malformed one.
bool NextCodePoint(std::string_view s, size_t& i, char32_t& c) {
    const auto byte = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
    const uint8_t lead = byte(i);
    size_t length = 0;
    // Leads 0xC0 and 0xC1 are refused, since they could only start an overlong two-byte form.
    // Leads above 0xF4 are refused too, since they would pass 0x10FFFF.
    if (lead < 0x80) {
        c = lead;
        length = 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        c = lead & 0x1F;
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        c = lead & 0x0F;
        length = 3;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        c = lead & 0x07;
        length = 4;
    } else {
        return false;
    }
    // A sequence cut off by the end of the text is malformed.
    if (i + length > s.size()) {
        return false;
    }
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            return false;
        }
        // Each continuation byte adds six bits: D0 96 gives 0x10, then (0x10 << 6) | 0x16 = 0x416.
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    // Overlong three- and four-byte forms and UTF-16 surrogates are refused, so each code point
    // has one accepted encoding.
    const bool overlong = (length == 3 && c < 0x800) || (length == 4 && c < 0x10000);
    if (overlong || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        return false;
    }
    // i moves only on success. On failure it stays at the lead byte, and each caller steps past
    // that byte itself.
    i += length;
    return true;
}

bool IsControlByte(uint8_t byte) {
    return (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r') || byte == 0x7F;
}

// The rule of the header: valid UTF-8, or more well-formed multi-byte characters than bytes
// that break UTF-8.
bool IsUtf8Text(const std::string& bytes) {
    // Ten two-byte characters with one stray byte count 10 > 1, so the text is UTF-8. ASCII alone
    // has no broken byte and is UTF-8 too; both readings copy it unchanged.
    size_t characters = 0;
    size_t broken = 0;
    size_t i = 0;
    char32_t c = 0;
    while (i < bytes.size()) {
        const size_t start = i;
        if (!NextCodePoint(bytes, i, c)) {
            ++broken;
            ++i;
        } else if (i - start > 1) {
            // Only multi-byte characters count, since an ASCII byte reads alike in both encodings.
            ++characters;
        }
    }
    return broken == 0 || characters > broken;
}

} // namespace

bool IsValidUtf8(std::string_view bytes) {
    size_t i = 0;
    char32_t c = 0;
    while (i < bytes.size()) {
        if (!NextCodePoint(bytes, i, c)) {
            return false;
        }
    }
    return true;
}

std::string DecodeFileText(const std::string& bytes) {
    std::string out;
    if (IsUtf8Text(bytes)) {
        const std::string bom = "\xEF\xBB\xBF";
        // A leading byte order mark is skipped, and only in the UTF-8 branch.
        size_t i = bytes.compare(0, bom.size(), bom) == 0 ? bom.size() : 0;
        out.reserve(bytes.size() - i);
        char32_t c = 0;
        while (i < bytes.size()) {
            const size_t start = i;
            if (NextCodePoint(bytes, i, c)) {
                out.append(bytes, start, i - start);
            } else {
                // A broken byte becomes one '?', and reading goes on at the next byte.
                out += '?';
                ++i;
            }
        }
        return out;
    }
    out.reserve(bytes.size() * 2);
    for (const char ch : bytes) {
        const auto b = static_cast<uint8_t>(ch);
        if (b < 0x80) {
            out += ch;
        } else {
            const char16_t c = kUpperHalf[b - 0x80];
            // A byte the code page has no character for becomes '?'.
            AppendUtf8(out, c == 0 ? U'?' : c);
        }
    }
    return out;
}

std::optional<NonTextByte> FindNonTextByte(const std::string& bytes) {
    const bool utf8 = IsUtf8Text(bytes);
    int32_t line = 1;
    size_t i = 0;
    char32_t c = 0;
    while (i < bytes.size()) {
        const auto b = static_cast<uint8_t>(bytes[i]);
        const bool lineEnd =
            b == '\n' || (b == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'));
        if (lineEnd) {
            ++line;
        } else if (IsControlByte(b) || (!utf8 && b >= 0x80 && kUpperHalf[b - 0x80] == 0)) {
            // Control bytes are no text in either reading. In the Windows-1251 reading, neither is
            // a byte the code page has no character for.
            return NonTextByte{line, b};
        } else if (utf8 && b >= 0x80) {
            // A malformed sequence is reported at its lead byte, so broken bytes that IsUtf8Text
            // tolerated are still found. A valid one is skipped whole, because NextCodePoint
            // already advanced i.
            if (!NextCodePoint(bytes, i, c)) {
                return NonTextByte{line, b};
            }
            continue;
        }
        ++i;
    }
    return std::nullopt;
}

std::string ByteCode(uint8_t byte) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    // Gives two upper-case hex digits: 10 gives "0x0A", 127 gives "0x7F".
    return std::string("0x") + kDigits[byte >> 4] + kDigits[byte & 0x0F];
}

std::string EncodeWindows1251(const std::string& utf8, MissingCharacter missing) {
    std::string out;
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        char32_t c = 0;
        // Malformed input becomes one '?' per byte, as in DecodeFileText.
        if (!NextCodePoint(utf8, i, c)) {
            out += '?';
            ++i;
            continue;
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
            continue;
        }
        char encoded = 0;
        // A linear search of the 128 entries. encoded stays 0 when nothing matches, since a found
        // byte is 0x80 + k and never 0.
        for (int k = 0; k < 128; ++k) {
            if (kUpperHalf[k] != 0 && kUpperHalf[k] == c) {
                encoded = static_cast<char>(0x80 + k);
                break;
            }
        }
        if (encoded != 0) {
            out += encoded;
        } else if (missing == MissingCharacter::HtmlReference) {
            // Writes a decimal numeric reference: U+4E2D becomes "&#20013;".
            out += "&#" + std::to_string(static_cast<uint32_t>(c)) + ";";
        } else {
            out += '?';
        }
    }
    return out;
}

} // namespace balka
