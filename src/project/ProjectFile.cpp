// Reading and writing of the project file along its layout (ProjectFileLayout.h).
#include "project/ProjectFile.h"

#include "model/FileAccess.h"
#include "model/LoadPermanence.h"
#include "model/Profile.h"
#include "model/QuotedValue.h"
#include "model/Ranges.h"
#include "model/SupportNumbering.h"
#include "model/UnusedProfileParts.h"
#include "project/ProjectFileLayout.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <utility>

namespace balka {

namespace {

using namespace projectfile;

// Reads what the file holds and lists what a complete project has and the file lacks.
class ProfileReader {
  public:
    explicit ProfileReader(const Profile& profile) : profile_(profile) {}

    std::string Text(std::string_view section, std::string_view key, std::string_view fallback) {
        if (!Present(section, key)) {
            return std::string(fallback);
        }
        return *profile_.FindValue(section, key);
    }

    // A cell of a row section: a missing key is listed, but stops a calculation only when the
    // row's kind takes its value (MissingValues decides that once the kinds are read).
    std::string Cell(std::string_view section, std::string_view key) {
        const size_t before = missing_.size();
        std::string text = Text(section, key, kCellDefault);
        if (missing_.size() > before && profile_.HasSection(section)) {
            cellKeys_.push_back(missing_.back());
        }
        return text;
    }

    // What was just listed as missing gets the reason in brackets.
    void Explain(const std::string& item, const std::string& reason) {
        auto found = std::find(missing_.begin(), missing_.end(), item);
        if (found == missing_.end()) {
            missing_.push_back(item);
            found = std::prev(missing_.end());
        }
        *found += " (" + reason + ")";
    }

    // A whole number; a value that does not convert reads as `fallback` and is listed.
    int32_t Integer(std::string_view section, std::string_view key, int32_t fallback) {
        if (!Present(section, key)) {
            return fallback;
        }
        const std::optional<int32_t> value = profile_.FindInteger(section, key);
        if (!value) {
            NoteValue(section, key);
            return fallback;
        }
        return *value;
    }

    // A value that reads but names nothing the project knows, with the reason when the value
    // alone does not say it.
    void NoteValue(std::string_view section, std::string_view key, std::string_view reason = {}) {
        missing_.push_back(Where(section) + std::string(key) + " = " +
                           ShownValue(*profile_.FindValue(section, key)) +
                           (reason.empty() ? "" : " (" + std::string(reason) + ")"));
    }

    void Note(std::vector<std::string> items) {
        missing_.insert(missing_.end(), items.begin(), items.end());
    }

    std::vector<std::string> TakeMissing() { return std::move(missing_); }
    // The listed missing cell keys of row sections the file holds.
    const std::vector<std::string>& CellKeys() const { return cellKeys_; }

    // True when the section has the key; a missing section is listed once, however many of its
    // keys are read, and a missing key each time.
    bool Present(std::string_view section, std::string_view key) {
        if (!profile_.HasSection(section)) {
            const std::string item = "раздел [" + std::string(section) + "]";
            if (std::find(missing_.begin(), missing_.end(), item) == missing_.end()) {
                missing_.push_back(item);
            }
            return false;
        }
        if (!profile_.FindValue(section, key)) {
            missing_.push_back(Where(section) + std::string(key));
            return false;
        }
        return true;
    }

  private:
    static std::string Where(std::string_view section) { return "[" + std::string(section) + "] "; }

    const Profile& profile_;
    std::vector<std::string> missing_;
    std::vector<std::string> cellKeys_;
};

// "[Нагрузка 1], [Нагрузка 2]": the row sections of a table the file holds, by their numbers,
// the first few of them; empty when it holds none.
std::string FoundRows(const Profile& profile, const TableLayout& layout) {
    const std::string prefix = FoldProfileName(layout.RowSection);
    std::vector<int64_t> rows;
    for (const ProfileSection& section : profile.Sections()) {
        const std::string name = FoldProfileName(section.Name);
        // Up to nine digits, so the number always fits.
        if (!name.starts_with(prefix) || name.size() == prefix.size() ||
            name.size() > prefix.size() + 9) {
            continue;
        }
        const std::string digits = name.substr(prefix.size());
        if (std::all_of(digits.begin(), digits.end(),
                        [](char c) { return c >= '0' && c <= '9'; })) {
            rows.push_back(std::stoll(digits));
        }
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    constexpr size_t kNamed = 3;
    std::string text;
    for (size_t i = 0; i < rows.size() && i < kNamed; ++i) {
        text += (i == 0 ? "[" : ", [") + std::string(layout.RowSection) +
                std::to_string(rows[i]) + "]";
    }
    if (rows.size() > kNamed) {
        text += " и еще " + std::to_string(rows.size() - kNamed);
    }
    return text;
}

// A count the file lacks while it holds rows of its table: the rows would be dropped, so the
// item names them.
void ExplainLostRows(ProfileReader& reader, const Profile& profile, const TableLayout& layout) {
    const std::string rows = FoundRows(profile, layout);
    if (rows.empty()) {
        return;
    }
    const std::string item = profile.HasSection(layout.CountSection)
                                 ? "[" + std::string(layout.CountSection) + "] " +
                                       std::string(layout.CountKey)
                                 : "раздел [" + std::string(layout.CountSection) + "]";
    reader.Explain(item, "а разделы " + rows + " есть");
}

void CheckCount(const TextTable& table, int32_t count, const TableLayout& layout) {
    if (count < 0 || count > table.RowCount() - 1) {
        throw std::invalid_argument("Количество " + std::string(layout.Name) +
                                    " не совпадает с таблицей: " + std::to_string(count) + ".");
    }
}

void WriteRows(Profile& profile, const TextTable& table, int32_t count, const TableLayout& layout) {
    for (int32_t row = 1; row <= count; ++row) {
        const std::string section = RowSection(layout, row);
        int column = 1;
        for (const std::string_view key : layout.Keys) {
            profile.WriteString(section, key, table.Cell(column++, row));
        }
    }
}

// A count is a whole number from 0 to the table's limit; anything else is a damaged file, named
// by its section and key, since rows the file did not mean must not be calculated.
int32_t ReadCount(ProfileReader& reader, const Profile& profile, const TableLayout& layout,
                  const std::filesystem::path& path) {
    if (!reader.Present(layout.CountSection, layout.CountKey)) {
        ExplainLostRows(reader, profile, layout);
        return 0;
    }
    const auto refuse = [&](const std::string& reason) {
        return FileError("Файл \"" + path.string() + "\" поврежден: раздел [" +
                         std::string(layout.CountSection) + "], ключ \"" +
                         std::string(layout.CountKey) + "\": " + reason + ".");
    };
    const std::optional<int32_t> count = profile.FindInteger(layout.CountSection, layout.CountKey);
    if (!count) {
        throw refuse("значение " + QuotedValue(*profile.FindValue(layout.CountSection, layout.CountKey)) +
                     " не является целым числом от 0 до " + std::to_string(layout.MaxRows));
    }
    const std::string counted = "количество " + std::string(layout.Name) + " " + std::to_string(*count);
    if (*count < 0) {
        throw refuse(counted + " меньше допустимого (0)");
    }
    if (*count > layout.MaxRows) {
        throw refuse(counted + " больше допустимого (" + std::to_string(layout.MaxRows) + ")");
    }
    return *count;
}

// Rows past the file's sections still count: they read as the default cells. Returns true when
// the file lacks the section of some row.
bool ReadRows(ProfileReader& reader, const Profile& profile, TextTable& table, int32_t count,
              const TableLayout& layout) {
    bool absent = false;
    table.SetDataRowCount(count);
    for (int32_t row = 1; row <= count; ++row) {
        const std::string section = RowSection(layout, row);
        absent = absent || !profile.HasSection(section);
        table.SetCell(0, row, std::to_string(row));
        int column = 1;
        for (const std::string_view key : layout.Keys) {
            table.SetCell(column++, row, reader.Cell(section, key));
        }
    }
    return absent;
}

void WriteLoadEndValues(Profile& profile, const TextTable& loads, int32_t count) {
    for (int32_t row = 1; row <= count; ++row) {
        if (loads.Cell(kLoadKindColumn, row) == kTrapezoidKind) {
            profile.WriteString(RowSection(kLoadsLayout, row), kLoadEndValueKey,
                                loads.Cell(kLoadEndValueColumn, row));
        }
    }
}

void ReadLoadEndValues(ProfileReader& reader, TextTable& loads, int32_t count) {
    for (int32_t row = 1; row <= count; ++row) {
        if (loads.Cell(kLoadKindColumn, row) == kTrapezoidKind) {
            loads.SetCell(
                kLoadEndValueColumn, row,
                reader.Cell(RowSection(kLoadsLayout, row), kLoadEndValueKey));
        }
    }
}

// Codes 1..3 of the file are items 0..2 of the end-support list; the list takes no other item.
int32_t ReadSupport(ProfileReader& reader, std::string_view key) {
    const int32_t code = reader.Integer(kGeometry, key, 0);
    if (code >= 1 && code <= 3) {
        return code - 1;
    }
    if (code != 0) {
        reader.NoteValue(kGeometry, key);
    }
    return kNoSupportChosen;
}

void WritePermanence(Profile& profile, const TextTable& loads, int32_t count) {
    for (int32_t row = 1; row <= count; ++row) {
        const std::optional<bool> permanent =
            ReadPermanence(loads.Cell(kPermanenceColumn, row), loads.Cell(5, row));
        profile.WriteInteger(RowSection(kLoadsLayout, row), kPermanentKey,
                             permanent.value_or(false) ? 1 : 0);
    }
}

// A value that is no whole number reads as a missing key and is listed.
void ReadPermanenceMarks(const Profile& profile, ProfileReader& reader, TextTable& loads,
                         int32_t count) {
    for (int32_t row = 1; row <= count; ++row) {
        const std::string section = RowSection(kLoadsLayout, row);
        std::optional<bool> permanent;
        if (profile.FindValue(section, kPermanentKey)) {
            const std::optional<int32_t> value = profile.FindInteger(section, kPermanentKey);
            if (value) {
                permanent = *value != 0;
            } else {
                reader.NoteValue(section, kPermanentKey);
            }
        }
        if (!permanent) {
            permanent = ReadPermanence("", loads.Cell(5, row));
        }
        // A duration factor that does not convert is left to the recalculation to name.
        loads.SetCell(kPermanenceColumn, row, permanent ? PermanenceText(*permanent) : "");
    }
}

// The end-support lists' item "Заделка".
constexpr int32_t kFixedItem = 1;
// The reactions window's own words when such a value is typed.
constexpr std::string_view kFixedEndReason =
    "заделка не может быть упругой опорой и не может иметь осадку";

bool IsFixedEnd(const ProjectData& data, int32_t node) {
    return (node == 0 && data.LeftSupportIndex == kFixedItem) ||
           (node == data.SpanCount && data.RightSupportIndex == kFixedItem);
}

void WriteSupports(Profile& profile, const ProjectData& data) {
    const std::vector<int32_t> nodes = SupportNodes(data);
    for (size_t i = 0; i < nodes.size(); ++i) {
        const auto node = static_cast<size_t>(nodes[i]);
        const std::string section = SupportSection(i + 1);
        if (node < data.BearingLengths.size() && data.BearingLengths[node] > 0) {
            profile.WriteInteger(section, kBearingLength, data.BearingLengths[node]);
        }
        if (node >= data.SupportYields.size() || IsFixedEnd(data, nodes[i])) {
            continue;
        }
        const SupportYieldText& yield = data.SupportYields[node];
        if (!yield.Stiffness.empty()) {
            profile.WriteString(section, kStiffness, yield.Stiffness);
        }
        if (!yield.Settlement.empty()) {
            profile.WriteString(section, kSettlement, yield.Settlement);
        }
    }
}

// The texts as they stand, checked by the recalculation; a fixed end's are listed and left out.
std::vector<SupportYieldText> ReadSupportYields(const Profile& profile, ProfileReader& reader,
                                                const ProjectData& data) {
    std::vector<SupportYieldText> yields;
    const std::vector<int32_t> nodes = SupportNodes(data);
    for (size_t i = 0; i < nodes.size(); ++i) {
        const std::string section = SupportSection(i + 1);
        SupportYieldText yield;
        for (const auto& [key, text] : {std::pair{kStiffness, &yield.Stiffness},
                                        std::pair{kSettlement, &yield.Settlement}}) {
            const std::optional<std::string> value = profile.FindValue(section, key);
            if (!value || value->empty()) {
                continue;
            }
            if (IsFixedEnd(data, nodes[i])) {
                reader.NoteValue(section, key, kFixedEndReason);
                continue;
            }
            *text = *value;
        }
        const auto node = static_cast<size_t>(nodes[i]);
        if (!yield.Empty()) {
            yields.resize(std::max(yields.size(), node + 1));
            yields[node] = yield;
        }
    }
    return yields;
}

// A support without the section or the key has no length given; a value that is no whole
// number of millimetres in range is listed and read as not given.
std::vector<int32_t> ReadBearingLengths(const Profile& profile, ProfileReader& reader,
                                        const ProjectData& data) {
    std::vector<int32_t> lengths;
    const std::vector<int32_t> nodes = SupportNodes(data);
    for (size_t i = 0; i < nodes.size(); ++i) {
        const std::string section = SupportSection(i + 1);
        if (!profile.FindValue(section, kBearingLength)) {
            continue;
        }
        const std::optional<int32_t> length = profile.FindInteger(section, kBearingLength);
        if (!length || !IsWithin(Quantity::BearingLength, static_cast<float>(*length))) {
            reader.NoteValue(section, kBearingLength);
            continue;
        }
        const auto node = static_cast<size_t>(nodes[i]);
        if (lengths.size() <= node) {
            lengths.resize(node + 1, 0);
        }
        lengths[node] = *length;
    }
    TrimBearingLengths(lengths);
    return lengths;
}

// The first byte that is no text; only a project file gets this far, so something else with
// such bytes (a picture) is called no project file.
void CheckText(const Profile& profile, const std::filesystem::path& path) {
    const std::optional<NonTextByte> nonText = profile.FirstNonTextByte();
    if (!nonText) {
        return;
    }
    throw FileError("Файл \"" + path.string() + "\" не открыт: строка " +
                    std::to_string(nonText->Line) + ": байт " + ByteCode(nonText->Byte) +
                    " не является текстом. Файл проекта - текст в кодировке Windows-1251 или "
                    "UTF-8.");
}

} // namespace

void WriteProjectFile(const std::filesystem::path& path, const ProjectData& data) {
    CheckCount(data.Spans, data.SpanCount, kSpansLayout);
    CheckCount(data.Loads, data.LoadCount, kLoadsLayout);
    CheckCount(data.Holes, data.HoleCount, kHolesLayout);
    CheckCount(data.Hinges, data.HingeCount, kHingesLayout);

    Profile profile;
    profile.WriteInteger(kGeometry, kSpanCount, data.SpanCount);
    profile.WriteString(kGeometry, kAngle, data.Angle);
    profile.WriteInteger(kGeometry, kLeftSupport, SupportCode(data.LeftSupportIndex));
    profile.WriteInteger(kGeometry, kRightSupport, SupportCode(data.RightSupportIndex));
    WriteRows(profile, data.Spans, data.SpanCount, kSpansLayout);
    profile.WriteInteger(kLoads, kLoadCount, data.LoadCount);
    WriteRows(profile, data.Loads, data.LoadCount, kLoadsLayout);
    WritePermanence(profile, data.Loads, data.LoadCount);
    WriteLoadEndValues(profile, data.Loads, data.LoadCount);
    profile.WriteInteger(kHoles, kHoleCount, data.HoleCount);
    WriteRows(profile, data.Holes, data.HoleCount, kHolesLayout);
    WriteDesignSettings(profile, data.Design);
    WriteSupports(profile, data);
    if (data.HingeCount > 0) {
        profile.WriteInteger(kHinges, kHingeCount, data.HingeCount);
        WriteRows(profile, data.Hinges, data.HingeCount, kHingesLayout);
    }
    WriteUnusedParts(profile, data.UnusedFileParts, ProjectKeys(data));
    WriteProfileFile(path, profile);
}

ProjectFileContents ReadProjectFile(const std::filesystem::path& path) {
    std::error_code unknown;
    const std::uintmax_t size = std::filesystem::file_size(path, unknown);
    if (!unknown && size > kMaxProjectFileBytes) {
        throw FileError("Файл \"" + path.string() + "\" не открыт: в нем " +
                        std::to_string(size) + " байт, а файл проекта не бывает больше " +
                        std::to_string(kMaxProjectFileBytes) + " байт (" +
                        std::to_string(kMaxProjectFileBytes / (1024 * 1024)) + " МБ).");
    }
    const Profile profile = ReadProfileFile(path);
    const bool isProject =
        std::any_of(std::begin(kProjectSections), std::end(kProjectSections),
                    [&](std::string_view section) { return profile.HasSection(section); });
    if (!isProject) {
        throw FileError("Файл \"" + path.string() +
                        "\" не является файлом проекта балки: в нем нет ни одного из разделов "
                        "[Геометрия], [Нагрузки], [Отверстия], [Расчет].");
    }
    CheckText(profile, path);
    ProfileReader reader(profile);
    ProjectFileContents contents;
    ProjectData& data = contents.Data;
    data.SpanCount = ReadCount(reader, profile, kSpansLayout, path);
    data.Angle = reader.Text(kGeometry, kAngle, "0");
    data.LeftSupportIndex = ReadSupport(reader, kLeftSupport);
    data.RightSupportIndex = ReadSupport(reader, kRightSupport);
    const bool spansAbsent = ReadRows(reader, profile, data.Spans, data.SpanCount, kSpansLayout);
    data.LoadCount = ReadCount(reader, profile, kLoadsLayout, path);
    const bool loadsAbsent = ReadRows(reader, profile, data.Loads, data.LoadCount, kLoadsLayout);
    ReadPermanenceMarks(profile, reader, data.Loads, data.LoadCount);
    ReadLoadEndValues(reader, data.Loads, data.LoadCount);
    data.HoleCount = ReadCount(reader, profile, kHolesLayout, path);
    const bool holesAbsent = ReadRows(reader, profile, data.Holes, data.HoleCount, kHolesLayout);
    // A project without joints has no section of them: none is missing then.
    bool hingesAbsent = false;
    if (profile.HasSection(kHinges)) {
        data.HingeCount = ReadCount(reader, profile, kHingesLayout, path);
        hingesAbsent = ReadRows(reader, profile, data.Hinges, data.HingeCount, kHingesLayout);
    } else {
        ExplainLostRows(reader, profile, kHingesLayout);
    }
    contents.RowsAbsent = spansAbsent || loadsAbsent || holesAbsent || hingesAbsent;
    data.Design = ReadDesignSettings(profile);
    reader.Note(DesignSettingsGaps(profile));
    reader.Note(FireSettingsGaps(profile));
    data.BearingLengths = ReadBearingLengths(profile, reader, data);
    data.SupportYields = ReadSupportYields(profile, reader, data);
    contents.MissingValues = MissingValues(profile, data);
    // Every value listed stops a batch but a cell key the row's kind does not take.
    std::vector<std::string> unneeded = reader.CellKeys();
    std::erase_if(unneeded, [&](const std::string& item) {
        return std::any_of(contents.MissingValues.begin(), contents.MissingValues.end(),
                           [&](const SectionKey& key) {
                               return item == "[" + key.Section + "] " + key.Key;
                           });
    });
    contents.Missing = reader.TakeMissing();
    for (const std::string& item : contents.Missing) {
        if (std::find(unneeded.begin(), unneeded.end(), item) == unneeded.end()) {
            contents.Refused.push_back(item);
        }
    }
    UnusedProfileParts unused = FindUnusedParts(profile, ProjectKeys(data));
    data.UnusedFileParts = std::move(unused.Parts);
    contents.Unused = std::move(unused.Listed);
    return contents;
}

} // namespace balka
