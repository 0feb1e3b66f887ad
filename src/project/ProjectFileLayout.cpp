/*
 * Builds the section names of table rows and supports, lists every section and key the reader
 * takes for a project, and lists the keys missing from row sections. ProjectKeys walks the
 * geometry keys, the three tables, the extra load keys (permanence always, end value only for
 * trapezoid rows), the design settings, one section per carrying support and the hinges only when
 * there are any. MissingValues looks only at row sections the profile holds, and NeededLoadKeys
 * narrows load rows to the keys their kind uses.
 */
#include "project/ProjectFileLayout.h"

#include "model/Beam.h"
#include "model/Numbers.h"
#include "model/SupportNumbering.h"

namespace balka::projectfile {

namespace {

// Adds every column key of rows 1..count; a count of zero or less adds nothing.
void AddRowKeys(ProfileKeySet& keys, const TableLayout& layout, int32_t count) {
    for (int32_t row = 1; row <= count; ++row) {
        for (const std::string_view key : layout.Keys) {
            keys.Add(RowSection(layout, row), key);
        }
    }
}

// The keys of a load row whose values the calculation takes, by the row's kind: a whole-beam
// load acts on every span whatever its span number, only part loads have a start and a length,
// only a trapezoid an end value. A kind the calculation refuses needs no more than itself.
std::vector<std::string_view> NeededLoadKeys(const std::string& kindText) {
    // The enum follows the order of kLoadKeys, so key(c) reads index c-1: Span gives "Пролет",
    // Length gives the seventh key "Длина".
    enum Column { Span = 1, Kind, Value, SafetyFactor, DurationFactor, Start, Length };
    const auto key = [](Column column) { return kLoadKeys[static_cast<size_t>(column - 1)]; };
    std::vector<std::string_view> needed = {key(Kind), key(Value), key(SafetyFactor),
                                            key(DurationFactor)};
    // A kind text that is not a whole number counts as 0 and goes through the same comparisons.
    const int32_t kind = TryTextToInt(kindText).value_or(0);
    // Relies on the kinds being numbered so that every span-bound kind lies after LoadWholeBeam
    // and no later than LoadCouple.
    if (kind > LoadWholeBeam && kind <= LoadCouple) {
        needed.push_back(key(Span));
    }
    if (kind == LoadPartSpan || kind == LoadPoint || kind == LoadTrapezoid || kind == LoadCouple) {
        needed.push_back(key(Start));
    }
    if (kind == LoadPartSpan || kind == LoadTrapezoid) {
        needed.push_back(key(Length));
    }
    if (kind == LoadTrapezoid) {
        needed.push_back(kLoadEndValueKey);
    }
    return needed;
}

} // namespace

// The prefix already ends in a space, so row 3 of kSpansLayout gives "Пролет 3".
std::string RowSection(const TableLayout& layout, int32_t row) {
    return std::string(layout.RowSection) + std::to_string(row);
}

std::string SupportSection(size_t number) {
    return std::string(kSupportSection) + std::to_string(number);
}

// List index 0 gives code 1 and index 2 gives code 3.
int32_t SupportCode(int32_t index) {
    return index == kNoSupportChosen ? 0 : index + 1;
}

// ProjectKeys takes the size of this list as the number of "Опора n" sections.
std::vector<int32_t> SupportNodes(const ProjectData& data) {
    return CarryingSupportNodes(data.SpanCount, SupportCode(data.LeftSupportIndex),
                                SupportCode(data.RightSupportIndex));
}

ProfileKeySet ProjectKeys(const ProjectData& data) {
    ProfileKeySet keys;
    for (const std::string_view key : {kSpanCount, kAngle, kLeftSupport, kRightSupport}) {
        keys.Add(kGeometry, key);
    }
    AddRowKeys(keys, kSpansLayout, data.SpanCount);
    keys.Add(kLoads, kLoadCount);
    AddRowKeys(keys, kLoadsLayout, data.LoadCount);
    // The kind cell is compared as text, so only the exact text "5" adds the end-value key.
    for (int32_t row = 1; row <= data.LoadCount; ++row) {
        keys.Add(RowSection(kLoadsLayout, row), kPermanentKey);
        if (data.Loads.Cell(kLoadKindColumn, row) == kTrapezoidKind) {
            keys.Add(RowSection(kLoadsLayout, row), kLoadEndValueKey);
        }
    }
    keys.Add(kHoles, kHoleCount);
    AddRowKeys(keys, kHolesLayout, data.HoleCount);
    for (const std::string_view key : DesignSettingsKeys()) {
        keys.Add(kDesignSection, key);
    }
    const size_t supports = SupportNodes(data).size();
    // Sections are numbered 1..N, and each one gets all three keys.
    for (size_t number = 1; number <= supports; ++number) {
        for (const std::string_view key : {kBearingLength, kStiffness, kSettlement}) {
            keys.Add(SupportSection(number), key);
        }
    }
    // Without hinges neither the count section nor any hinge row enters the key set.
    if (data.HingeCount > 0) {
        keys.Add(kHinges, kHingeCount);
        AddRowKeys(keys, kHingesLayout, data.HingeCount);
    }
    return keys;
}

std::vector<SectionKey> MissingValues(const Profile& profile, const ProjectData& data) {
    std::vector<SectionKey> missing;
    const auto check = [&](const std::string& section, const std::vector<std::string_view>& keys) {
        // A row section absent from the profile is skipped whole, so none of its keys are listed
        // here.
        if (!profile.HasSection(section)) {
            return;
        }
        for (const std::string_view key : keys) {
            if (!profile.FindValue(section, key)) {
                missing.push_back(SectionKey{section, std::string(key)});
            }
        }
    };
    // Copies a layout's span of keys into the vector that check takes.
    const auto all = [](const TableLayout& layout) {
        return std::vector<std::string_view>(layout.Keys.begin(), layout.Keys.end());
    };
    // Span, hole and hinge rows need every column key; load rows need only the keys of their kind,
    // and the permanence key is never among them.
    for (int32_t row = 1; row <= data.SpanCount; ++row) {
        check(RowSection(kSpansLayout, row), all(kSpansLayout));
    }
    for (int32_t row = 1; row <= data.LoadCount; ++row) {
        check(RowSection(kLoadsLayout, row), NeededLoadKeys(data.Loads.Cell(kLoadKindColumn, row)));
    }
    for (int32_t row = 1; row <= data.HoleCount; ++row) {
        check(RowSection(kHolesLayout, row), all(kHolesLayout));
    }
    for (int32_t row = 1; row <= data.HingeCount; ++row) {
        check(RowSection(kHingesLayout, row), all(kHingesLayout));
    }
    return missing;
}

} // namespace balka::projectfile
