/*
 * Collects the lines of a profile that a reader does not take, so they can be listed and written
 * back. FindUnusedParts checks the preamble and then the sections, in file order, against a
 * ProfileKeySet filled beforehand through Add. The first known section of a name goes through
 * UnusedLines, which keeps only its keyless, unread or repeated lines. Each finding also adds one
 * text to Listed. WriteUnusedParts replays the collected parts into a profile that holds the
 * reader's own values.
 */
#include "model/UnusedProfileParts.h"

#include "model/QuotedValue.h"

#include <algorithm>

namespace balka {

namespace {

// A list without repeats: a key given three times is named once.
void List(std::vector<std::string>& listed, std::string item) {
    if (std::find(listed.begin(), listed.end(), item) == listed.end()) {
        listed.push_back(std::move(item));
    }
}

// Adds the name unless the set has it; true when it was added.
bool Insert(FoldedNameSet& names, std::string_view name) {
    // The name is folded before the lookup, so spellings the profile takes for the same name share
    // one entry.
    const FoldedName folded(name);
    if (names.contains(folded.View())) {
        return false;
    }
    names.emplace(folded.View());
    return true;
}

std::string Bracketed(std::string_view name) {
    return "[" + std::string(name) + "]";
}

// The unused lines of a section the reader knows, with the items that list them.
ProfileSection UnusedLines(const ProfileSection& section, const ProfileKeySet& read,
                           std::vector<std::string>& listed) {
    ProfileSection unused{section.Name, {}};
    FoldedNameSet seen;
    const auto where = [&section] { return Bracketed(section.Name) + " "; };
    for (const ProfileLine& line : section.Lines) {
        // An empty key marks a line that is neither a key nor a section.
        if (line.Key.empty()) {
            List(listed, where() + "строка " + QuotedValue(line.Value));
        } else if (!read.Has(section.Name, line.Key)) {
            List(listed, where() + line.Key);
        } else if (!Insert(seen, line.Key)) {
            List(listed, where() + line.Key + " (повторно)");
        } else {
            continue;
        }
        unused.Lines.push_back(line);
    }
    return unused;
}

} // namespace

void ProfileKeySet::Add(std::string_view section, std::string_view key) {
    const FoldedName name(section);
    auto found = keys_.find(name.View());
    if (found == keys_.end()) {
        // The entry is created on the first Add, so HasSection turns true once any key of the
        // section is added.
        found = keys_.emplace(std::string(name.View()), FoldedNameSet()).first;
    }
    Insert(found->second, key);
}

bool ProfileKeySet::HasSection(std::string_view section) const {
    return keys_.contains(FoldedName(section).View());
}

bool ProfileKeySet::Has(std::string_view section, std::string_view key) const {
    const auto found = keys_.find(FoldedName(section).View());
    return found != keys_.end() && found->second.contains(FoldedName(key).View());
}

UnusedProfileParts FindUnusedParts(const Profile& profile, const ProfileKeySet& read) {
    UnusedProfileParts unused;
    for (const std::string& line : profile.Preamble()) {
        unused.Parts.Preamble.push_back(line);
        List(unused.Listed, "строка " + QuotedValue(line) + " до первого раздела");
    }
    FoldedNameSet seen;
    for (const ProfileSection& section : profile.Sections()) {
        const bool first = Insert(seen, section.Name);
        if (!read.HasSection(section.Name)) {
            // An unknown section is kept whole each time it appears, though List names it only
            // once.
            List(unused.Listed, "раздел " + Bracketed(section.Name));
            unused.Parts.Sections.push_back(section);
        } else if (!first) {
            List(unused.Listed, "раздел " + Bracketed(section.Name) + " (повторно)");
            unused.Parts.Sections.push_back(section);
        } else if (ProfileSection lines = UnusedLines(section, read, unused.Listed);
                   !lines.Lines.empty()) {
            unused.Parts.Sections.push_back(std::move(lines));
        }
    }
    return unused;
}

void WriteUnusedParts(Profile& profile, const ProfileParts& parts, const ProfileKeySet& read) {
    profile.SetPreamble(parts.Preamble);
    for (const ProfileSection& section : parts.Sections) {
        if (section.Lines.empty()) {
            profile.WriteSection(section.Name);
        }
        for (const ProfileLine& line : section.Lines) {
            // For example, a repeated [Геометрия] holding Угол (read) and Заметка (unread) writes
            // back only Заметка; keyless lines always go back.
            if (line.Key.empty() || !read.Has(section.Name, line.Key)) {
                profile.AppendLine(section.Name, line);
            }
        }
    }
}

} // namespace balka
