// The WebAssembly command line's decimal separator: emscripten's C library answers '.' for every
// locale, so the radix comes from node's Intl for the locale the environment names.
#include "app/ProgramParts.h"
#include "model/Numbers.h"

#include <emscripten/emscripten.h>

#include <string>

namespace balka {
namespace {

// The locale's decimal character code, or 0 where Intl does not know the tag (it would answer
// for its default locale instead).
// clang-format off
EM_JS(int, IntlDecimalCode, (const char* tag), {
    try {
        const name = UTF8ToString(tag);
        if (Intl.NumberFormat.supportedLocalesOf([name]).length === 0) {
            return 0;
        }
        const parts = new Intl.NumberFormat(name).formatToParts(1.5);
        const decimal = parts.find(function(part) { return part.type === 'decimal'; });
        return decimal && decimal.value.length === 1 ? decimal.value.charCodeAt(0) : 0;
    } catch (e) {
        return 0;
    }
});
// clang-format on

// "ru_RU.UTF-8@euro" -> "ru-RU": the language tag Intl takes.
std::string LanguageTag(const std::string& localeName) {
    std::string tag = localeName.substr(0, localeName.find_first_of(".@"));
    for (char& c : tag) {
        if (c == '_') {
            c = '-';
        }
    }
    return tag;
}

} // namespace

char SystemDecimalSeparator() {
    const std::string name = NumericLocaleName();
    const char radix[] = {static_cast<char>(IntlDecimalCode(LanguageTag(name).c_str())), '\0'};
    return DecimalSeparatorFor(name, radix);
}

} // namespace balka
