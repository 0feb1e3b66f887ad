// Profile parsing, lookup and writing. Names are compared after folding Latin and Cyrillic
// capitals (the letters of Windows-1251) to small letters; other characters compare as they are.
#include "model/Profile.h"

#include "model/FileAccess.h"
#include "model/TextEncoding.h"

#include <algorithm>
#include <limits>

namespace balka {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Strips only spaces and tabs. Line breaks never reach here because FromFileBytes splits lines
// first; an all-blank line becomes empty and is skipped.
std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Names are valid UTF-8 here (file text passed through DecodeFileText, keys from the program);
// a stray byte is still handled: it is kept as it is. Every letter folded keeps its length in
// UTF-8 (two bytes stay two bytes), so a name is folded in place, byte by byte: the capitals
// of Windows-1251's alphabets are A..Z and, behind the lead bytes D0 and D2, Ѐ..Я and Ґ.
void FoldInPlace(char* text, size_t size) {
    // The byte is read as unsigned, so the comparisons with 0x80 and the lead bytes hold whether
    // or not char is signed.
    const auto byte = [text](size_t i) { return static_cast<unsigned char>(text[i]); };
    const auto put = [text](size_t i, unsigned value) { text[i] = static_cast<char>(value); };
    size_t i = 0;
    while (i < size) {
        const unsigned char lead = byte(i);
        if (lead < 0x80) {
            // Unsigned wraparound makes this one comparison cover 'A'..'Z': '@' (0x40) minus 'A'
            // wraps to a huge value and is not below 26, while 'Z' gives 25.
            if (lead - unsigned{'A'} < 26) {
                put(i, lead + 0x20);
            }
            ++i;
        } else if ((lead == 0xD0 || lead == 0xD2) && i + 1 < size && (byte(i + 1) & 0xC0) == 0x80) {
            const unsigned second = byte(i + 1);
            // Under D2 only Ґ (D2 90) folds, to ґ (D2 91).
            if (lead == 0xD2) {
                if (second == 0x90) { // Ґ
                    put(i + 1, 0x91);
                }
            } else if (second < 0x90) { // Ѐ..Џ to ѐ..џ
                put(i, 0xD1);
                put(i + 1, second + 0x10);
            } else if (second < 0xA0) { // А..П
                put(i + 1, second + 0x20);
            } else if (second < 0xB0) { // Р..Я
                put(i, 0xD1);
                put(i + 1, second - 0x20);
            }
            // Both bytes are passed even when nothing changed, so a continuation byte is never
            // read as a lead.
            i += 2;
        } else {
            ++i;
        }
    }
}

std::string FoldCase(std::string_view text) {
    std::string out(text);
    FoldInPlace(out.data(), out.size());
    return out;
}

// The reading rules: blanks around the value and one pair of enclosing quotes removed.
std::string ReadValue(std::string_view written) {
    // Quotes are dropped only when the same quote character opens and closes a value of at least
    // two characters. "a' stays whole, and "" becomes empty.
    std::string_view value = TrimBlanks(written);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    return std::string(value);
}

// The text must already be trimmed, since blanks make it fail. It takes an optional sign, then
// decimal digits or 0x hex digits.
std::optional<int32_t> ParseInteger(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    // The size must exceed 2, so a bare "0x" stays decimal and fails at the 'x'.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    // The magnitude may reach 2^31 for a negative value; anything past it does not convert.
    const int64_t limit = int64_t{std::numeric_limits<int32_t>::max()} + (negative ? 1 : 0);
    int64_t magnitude = 0;
    for (const char c : text) {
        int digit = 0;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (base == 16 && c >= 'a' && c <= 'f') {
            digit = c - 'a' + 10;
        } else if (base == 16 && c >= 'A' && c <= 'F') {
            digit = c - 'A' + 10;
        } else {
            return std::nullopt;
        }
        magnitude = magnitude * base + digit;
        if (magnitude > limit) {
            return std::nullopt;
        }
    }
    // The negation happens in int64, so -2^31 is formed before the narrowing and fits int32.
    return static_cast<int32_t>(negative ? -magnitude : magnitude);
}

// Written values lose CR and LF. Otherwise the rest of a value would be read back as a line of its
// own, possibly a section header.
std::string WithoutLineBreaks(std::string_view value) {
    std::string out(value);
    std::replace_if(
        out.begin(), out.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return out;
}

} // namespace

std::string FoldProfileName(std::string_view name) {
    return FoldCase(name);
}

// A short name is folded into the object's own buffer, with no allocation. A longer one is folded
// into long_. Either way view_ points into this object.
FoldedName::FoldedName(std::string_view name) {
    if (name.size() <= sizeof buffer_) {
        std::copy(name.begin(), name.end(), buffer_);
        FoldInPlace(buffer_, name.size());
        view_ = std::string_view(buffer_, name.size());
    } else {
        long_ = FoldCase(name);
        view_ = long_;
    }
}

// The decoded text is split at every CR or LF, so "\r\n" leaves an empty line between them, which
// is skipped. The loop runs while start <= size, so a last line without a break is still read.
Profile Profile::FromFileBytes(const std::string& bytes) {
    const std::string text = DecodeFileText(bytes);
    Profile profile;
    profile.nonText_ = FindNonTextByte(bytes);
    Section* current = nullptr;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string_view line = TrimBlanks(std::string_view(text).substr(start, end - start));
        start = end + 1;
        if (line.empty()) {
            continue;
        }

        const size_t closing = line.rfind(']');
        // A header needs a leading '[' and any ']'. rfind lets the name contain ']', and text
        // after the last one is dropped: "[Балка] x" gives "Балка".
        if (line.front() == '[' && closing != std::string_view::npos) {
            const std::string_view name = TrimBlanks(line.substr(1, closing - 1));
            current = &profile.AddSection(name);
            continue;
        }
        // Lines before the first header form the preamble, which ToFileBytes writes back first.
        if (current == nullptr) {
            profile.preamble_.emplace_back(line);
            continue;
        }
        const size_t equals = line.find('=');
        const std::string_view key = equals == std::string_view::npos
                                         ? std::string_view()
                                         : TrimBlanks(line.substr(0, equals));
        // A line without '=' or with an empty key is kept whole under an empty key. Lookups never
        // find it, but it is written back as it stood. Values are stored raw; trimming and
        // unquoting happen only on reading.
        if (key.empty()) {
            current->Entries.push_back(Entry{"", "", std::string(line)});
        } else {
            current->Entries.push_back(
                Entry{std::string(key), FoldCase(key), std::string(line.substr(equals + 1))});
        }
    }
    return profile;
}

// Lines end in CRLF and the text is encoded to Windows-1251. Section names are written as trimmed
// and stored, not folded.
std::string Profile::ToFileBytes() const {
    std::string text;
    for (const std::string& line : preamble_) {
        text += line + "\r\n";
    }
    for (const Section& section : sections_) {
        text += "[" + section.Name + "]\r\n";
        for (const Entry& entry : section.Entries) {
            text += (entry.Key.empty() ? entry.Value : entry.Key + "=" + entry.Value) + "\r\n";
        }
    }
    return EncodeWindows1251(text);
}

// Keyless lines appear here too, with an empty Key.
std::vector<ProfileSection> Profile::Sections() const {
    std::vector<ProfileSection> sections;
    sections.reserve(sections_.size());
    for (const Section& section : sections_) {
        ProfileSection& copy = sections.emplace_back(ProfileSection{section.Name, {}});
        for (const Entry& entry : section.Entries) {
            copy.Lines.push_back(ProfileLine{entry.Key, entry.Value});
        }
    }
    return sections;
}

const Profile::Section* Profile::FindSection(std::string_view name) const {
    const auto found = firstSection_.find(FoldedName(name).View());
    return found == firstSection_.end() ? nullptr : &sections_[found->second];
}

// A later section of the same name is kept, so the text is written back as it was, but it is
// never found: the first one counts.
Profile::Section& Profile::AddSection(std::string_view name) {
    // emplace keeps an existing mapping, so a repeated name still points at the first section's
    // index.
    firstSection_.emplace(FoldCase(name), sections_.size());
    sections_.push_back(Section{std::string(name), {}});
    return sections_.back();
}

// The first entry whose folded key matches wins; later duplicates in the same section are ignored.
std::optional<std::string> Profile::FindValue(std::string_view section,
                                              std::string_view key) const {
    const Section* found = FindSection(section);
    if (found == nullptr) {
        return std::nullopt;
    }
    const FoldedName folded(key);
    for (const Entry& entry : found->Entries) {
        if (!entry.Key.empty() && entry.FoldedKey == folded.View()) {
            return ReadValue(entry.Value);
        }
    }
    return std::nullopt;
}

std::string Profile::ReadString(std::string_view section, std::string_view key,
                                std::string_view fallback) const {
    return FindValue(section, key).value_or(std::string(fallback));
}

std::optional<int32_t> Profile::FindInteger(std::string_view section, std::string_view key) const {
    const std::optional<std::string> value = FindValue(section, key);
    return value ? ParseInteger(*value) : std::nullopt;
}

int32_t Profile::ReadInteger(std::string_view section, std::string_view key,
                             int32_t fallback) const {
    return FindInteger(section, key).value_or(fallback);
}

bool Profile::HasSection(std::string_view section) const {
    return FindSection(section) != nullptr;
}

// Any integer other than zero reads as true. A missing value or one that does not parse gives the
// fallback.
bool Profile::ReadBool(std::string_view section, std::string_view key, bool fallback) const {
    return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

Profile::Section& Profile::SectionNamed(std::string_view name) {
    const auto found = firstSection_.find(FoldedName(name).View());
    return found == firstSection_.end() ? AddSection(name) : sections_[found->second];
}

// An existing entry keeps its key spelling and position and only its value changes; otherwise the
// entry is appended. The value is written unquoted, so reading it back strips outer blanks and one
// pair of enclosing quotes.
void Profile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    Section& target = SectionNamed(section);
    const std::string folded = FoldCase(key);
    for (Entry& entry : target.Entries) {
        if (!entry.Key.empty() && entry.FoldedKey == folded) {
            entry.Value = WithoutLineBreaks(value);
            return;
        }
    }
    target.Entries.push_back(Entry{std::string(key), folded, WithoutLineBreaks(value)});
}

void Profile::WriteInteger(std::string_view section, std::string_view key, int32_t value) {
    WriteString(section, key, std::to_string(value));
}

void Profile::WriteBool(std::string_view section, std::string_view key, bool value) {
    WriteString(section, key, value ? "1" : "0");
}

// This always appends, even when the key is already there. An empty key writes the value as a bare
// line.
void Profile::AppendLine(std::string_view section, const ProfileLine& line) {
    const std::string key = WithoutLineBreaks(line.Key);
    SectionNamed(section).Entries.push_back(
        Entry{key, FoldCase(key), WithoutLineBreaks(line.Value)});
}

// A missing section is created empty, so the header is written even with no entries.
void Profile::WriteSection(std::string_view section) {
    SectionNamed(section);
}

void Profile::SetPreamble(std::vector<std::string> lines) {
    for (std::string& line : lines) {
        line = WithoutLineBreaks(line);
    }
    preamble_ = std::move(lines);
}

// An unreadable file throws FileError naming the path; a readable one is parsed as a whole.
Profile ReadProfileFile(const std::filesystem::path& path) {
    const std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes) {
        throw FileError("Не удалось прочитать файл \"" + path.string() + "\".");
    }
    return Profile::FromFileBytes(*bytes);
}

void WriteProfileFile(const std::filesystem::path& path, const Profile& profile) {
    WriteFileReplacing(path, profile.ToFileBytes());
}

} // namespace balka
