// A sectioned profile (INI) text as the project file uses it: "[section]" lines, each followed
// by "key=value" lines. Names match without regard to letter case (Latin and Cyrillic) and the
// first occurrence of a section or key counts. Values are kept as written; reading strips the
// blanks around a value and one pair of enclosing quotation marks, so a value written as a
// single blank reads back empty. Inside the program every text is UTF-8; the file is
// Windows-1251 with CR LF line ends, and UTF-8 files are accepted (see TextEncoding.h).
// Every line that is not blank is kept, also one that is neither a section nor a key line, so
// a profile is written back with all it held.
#pragma once

#include "model/TextEncoding.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace balka {

// One line of a section as the file has it, before the reading rules.
struct ProfileLine {
    // Empty for a line that is neither a key nor a section line; Value then holds it whole.
    std::string Key;
    std::string Value;

    bool operator==(const ProfileLine&) const = default;
};

struct ProfileSection {
    std::string Name;
    std::vector<ProfileLine> Lines;

    bool operator==(const ProfileSection&) const = default;
};

// The form in which names are compared: Latin and Cyrillic capitals folded to small letters.
std::string FoldProfileName(std::string_view name);

// A name in that form, folded on the stack when it is short: every value read looks up its
// section and key, and a folded copy on the heap for each was most of the reading.
class FoldedName {
  public:
    explicit FoldedName(std::string_view name);
    FoldedName(const FoldedName&) = delete;
    FoldedName& operator=(const FoldedName&) = delete;
    std::string_view View() const { return view_; }

  private:
    char buffer_[160];
    std::string long_;
    std::string_view view_;
};

// Containers of folded names, looked up by a FoldedName's view without a copy.
struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};
template <typename Value>
using FoldedNameMap = std::unordered_map<std::string, Value, TextHash, std::equal_to<>>;
using FoldedNameSet = std::unordered_set<std::string, TextHash, std::equal_to<>>;

class Profile {
  public:
    // Parses a file's bytes. Lines before the first section are kept apart (Preamble); blank
    // lines are dropped; nothing in the bytes can make parsing fail. The first byte that is no
    // text is noted.
    static Profile FromFileBytes(const std::string& bytes);
    // The preamble, then every section in order, "key=value" exactly as written and the other
    // lines as they stand, CR LF after each line, encoded in Windows-1251 (a character the code
    // page lacks becomes '?').
    std::string ToFileBytes() const;

    // The value of the first matching key of the first matching section, blanks and one pair
    // of enclosing quotes removed; nothing when the section or key is missing.
    std::optional<std::string> FindValue(std::string_view section, std::string_view key) const;
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view fallback) const;
    // Decimal with an optional sign, or hexadecimal after "0x"; nothing when the key is missing
    // or its value does not convert to a 32-bit integer.
    std::optional<int32_t> FindInteger(std::string_view section, std::string_view key) const;
    // As FindInteger, with `fallback` for nothing.
    int32_t ReadInteger(std::string_view section, std::string_view key, int32_t fallback) const;
    // True when the profile has a section of that name.
    bool HasSection(std::string_view section) const;
    // Any integer other than 0 is true; otherwise as ReadInteger.
    bool ReadBool(std::string_view section, std::string_view key, bool fallback) const;

    // The lines before the first section, as they stand.
    const std::vector<std::string>& Preamble() const { return preamble_; }
    // Every section in the file's order, a later one of an earlier one's name too.
    std::vector<ProfileSection> Sections() const;
    // Of the parsed bytes (FromFileBytes): the first that is no text, or nothing.
    const std::optional<NonTextByte>& FirstNonTextByte() const { return nonText_; }

    // Replaces the value of an existing key, or appends the key to its section, appending the
    // section when it is missing. A line break inside a value is written as a blank, so a value
    // can never start a line of its own.
    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    // Decimal.
    void WriteInteger(std::string_view section, std::string_view key, int32_t value);
    // "1" or "0".
    void WriteBool(std::string_view section, std::string_view key, bool value);
    // Appends the line to the first section of that name, appending the section when it is
    // missing; a key line of a key the section has is appended all the same (the first one
    // counts). Line breaks are written as blanks, as by WriteString.
    void AppendLine(std::string_view section, const ProfileLine& line);
    // Appends an empty section unless one of that name is there.
    void WriteSection(std::string_view section);
    // The lines written before the first section.
    void SetPreamble(std::vector<std::string> lines);

  private:
    struct Entry {
        std::string Key;       // empty for a line that is no key line
        std::string FoldedKey; // small letters, for matching
        std::string Value;     // as written, before the reading rules; the whole line for no key
    };
    struct Section {
        std::string Name;
        std::vector<Entry> Entries;
    };

    // The first section of that name; nullptr when there is none.
    const Section* FindSection(std::string_view name) const;
    Section& AddSection(std::string_view name);
    // The first section of that name, appended when there is none.
    Section& SectionNamed(std::string_view name);

    std::vector<std::string> preamble_;
    std::vector<Section> sections_;
    // Small-letter name -> index of its first section in sections_.
    FoldedNameMap<size_t> firstSection_;
    std::optional<NonTextByte> nonText_;
};

// Reads and parses a profile file; throws FileError naming the file when it cannot be read.
Profile ReadProfileFile(const std::filesystem::path& path);
// Replaces the file in one piece (a sibling written, then renamed over it); throws FileError
// naming the file when it cannot be written, the old file then left as it was.
void WriteProfileFile(const std::filesystem::path& path, const Profile& profile);

} // namespace balka
