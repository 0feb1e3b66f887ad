// Whether a load is permanent or temporary, as the loads table's column "Вид" shows it
// ("пост." / "врем.") and the project file keeps it (key "Постоянная", 1/0). A row without the
// mark (a file written before the mark existed) is read by its duration factor: Kd = 1 within
// the tolerance is a permanent load, any other a temporary one, which is what the editor's
// choice has always produced.
#pragma once

#include <optional>
#include <string>

namespace balka {

inline constexpr const char* kPermanentText = "пост.";
inline constexpr const char* kTemporaryText = "врем.";

std::string PermanenceText(bool permanent);

// The permanence a "Вид" cell gives: its mark, or the rule of the duration factor for an empty
// cell (nullopt when that factor does not convert either); nullopt for any other text.
std::optional<bool> ReadPermanence(const std::string& markText, const std::string& kdText);

} // namespace balka
