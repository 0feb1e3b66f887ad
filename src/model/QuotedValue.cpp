#include "model/QuotedValue.h"

#include "model/TextEncoding.h"

#include <cstdint>

namespace balka {

namespace {

// A byte that continues a UTF-8 character rather than starting one.
bool ContinuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// A control byte other than tab: a NUL would end the message where it stands, others would
// move a terminal's cursor.
bool IsControl(char byte) {
    const auto code = static_cast<unsigned char>(byte);
    return (code < 0x20 && code != '\t') || code == 0x7F;
}

} // namespace

std::string ShownValue(std::string_view text) {
    std::string shown;
    std::size_t characters = 0;
    for (const char byte : text) {
        if (!ContinuesCharacter(byte)) {
            if (characters == kShownValueLength) {
                return shown + "…";
            }
            ++characters;
        }
        if (IsControl(byte)) {
            shown += "<" + ByteCode(static_cast<uint8_t>(byte)) + ">";
        } else {
            shown += byte;
        }
    }
    return shown;
}

std::string QuotedValue(std::string_view text) {
    return "\"" + ShownValue(text) + "\"";
}

} // namespace balka
