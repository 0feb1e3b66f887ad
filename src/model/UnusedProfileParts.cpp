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

std::string Bracketed(std::string_view name) {
    return "[" + std::string(name) + "]";
}

// The unused lines of a section the reader knows, with the items that list them.
ProfileSection UnusedLines(const ProfileSection& section, const ProfileKeySet& read,
                           std::vector<std::string>& listed) {
    ProfileSection unused{section.Name, {}};
    std::unordered_set<std::string> seen;
    for (const ProfileLine& line : section.Lines) {
        const std::string where = Bracketed(section.Name) + " ";
        if (line.Key.empty()) {
            List(listed, where + "строка " + QuotedValue(line.Value));
        } else if (!read.Has(section.Name, line.Key)) {
            List(listed, where + line.Key);
        } else if (!seen.insert(FoldProfileName(line.Key)).second) {
            List(listed, where + line.Key + " (повторно)");
        } else {
            continue;
        }
        unused.Lines.push_back(line);
    }
    return unused;
}

} // namespace

void ProfileKeySet::Add(std::string_view section, std::string_view key) {
    keys_[FoldProfileName(section)].insert(FoldProfileName(key));
}

bool ProfileKeySet::HasSection(std::string_view section) const {
    return keys_.contains(FoldProfileName(section));
}

bool ProfileKeySet::Has(std::string_view section, std::string_view key) const {
    const auto found = keys_.find(FoldProfileName(section));
    return found != keys_.end() && found->second.contains(FoldProfileName(key));
}

UnusedProfileParts FindUnusedParts(const Profile& profile, const ProfileKeySet& read) {
    UnusedProfileParts unused;
    for (const std::string& line : profile.Preamble()) {
        unused.Parts.Preamble.push_back(line);
        List(unused.Listed, "строка " + QuotedValue(line) + " до первого раздела");
    }
    std::unordered_set<std::string> seen;
    for (const ProfileSection& section : profile.Sections()) {
        const bool first = seen.insert(FoldProfileName(section.Name)).second;
        if (!read.HasSection(section.Name)) {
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
            if (line.Key.empty() || !read.Has(section.Name, line.Key)) {
                profile.AppendLine(section.Name, line);
            }
        }
    }
}

} // namespace balka
