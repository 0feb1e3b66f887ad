// A value as a message quotes it. A cell or a file may hold a line of any length; a message
// shows its beginning only, enough to find it, and marks the cut with an ellipsis.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace balka {

// Characters (not bytes) of a value that a message shows.
constexpr std::size_t kShownValueLength = 40;

// The value itself when it is at most kShownValueLength characters long, else its first
// kShownValueLength characters followed by "…". UTF-8 characters are never split. A control
// byte other than tab is shown by its code ("<0x00>"), so a message always reads to its end.
std::string ShownValue(std::string_view text);
// ShownValue in quotation marks: "значение " + QuotedValue(text) + " не является числом.".
std::string QuotedValue(std::string_view text);

} // namespace balka
