#include "model/QuotedValue.h"

namespace balka {

namespace {

// A byte that continues a UTF-8 character rather than starting one.
bool ContinuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

} // namespace

std::string ShownValue(std::string_view text) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (ContinuesCharacter(text[i])) {
            continue;
        }
        if (characters == kShownValueLength) {
            return std::string(text.substr(0, i)) + "…";
        }
        ++characters;
    }
    return std::string(text);
}

std::string QuotedValue(std::string_view text) {
    return "\"" + ShownValue(text) + "\"";
}

} // namespace balka
