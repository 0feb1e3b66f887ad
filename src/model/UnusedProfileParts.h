// The lines of a profile file that its reader does not take: sections it does not know, keys it
// does not read, a later section or key of a name that came before (the first one counts), lines
// that are neither a key nor a section, and lines before the first section. They are kept to be
// written back with the file, so a note a user added, or a key of a later version of the
// program, survives opening and saving; and they are listed, so the user learns that they are
// not used.
#pragma once

#include "model/Profile.h"

#include <string>
#include <string_view>
#include <vector>

namespace balka {

// The sections and keys a reader takes, names compared as the profile compares them.
class ProfileKeySet {
  public:
    void Add(std::string_view section, std::string_view key);
    bool HasSection(std::string_view section) const;
    bool Has(std::string_view section, std::string_view key) const;

  private:
    FoldedNameMap<FoldedNameSet> keys_;
};

// What a profile holds beyond a reader's sections and keys.
struct ProfileParts {
    std::vector<std::string> Preamble;    // the lines before the first section
    std::vector<ProfileSection> Sections; // in the file's order, each with its unused lines

    bool operator==(const ProfileParts&) const = default;
};

struct UnusedProfileParts {
    ProfileParts Parts;
    // Each once, in the file's order: "раздел [Примечание]", "[Геометрия] Заметка",
    // "[Геометрия] Угол (повторно)", "раздел [Геометрия] (повторно)",
    // "[Отверстия] строка \"...\"", "строка \"...\" до первого раздела".
    std::vector<std::string> Listed;
};

UnusedProfileParts FindUnusedParts(const Profile& profile, const ProfileKeySet& read);

// Writes `parts` into a profile that holds a reader's own sections and keys: the preamble first,
// each line after those of its section (a section the profile lacks is appended at the end), in
// the parts' order. A key line that `read` has is left out: the profile's own value, or the
// absence of one, stands for that key, and an old line must not come to stand for it.
void WriteUnusedParts(Profile& profile, const ProfileParts& parts, const ProfileKeySet& read);

} // namespace balka
