// The sections and keys of the project file, in the order they are written, and which of them
// the reader takes for a project. The names are the file's own: files written by every earlier
// version of the program carry them.
#pragma once

#include "design/DesignSettings.h"
#include "model/Profile.h"
#include "model/Ranges.h"
#include "model/UnusedProfileParts.h"
#include "project/ProjectFile.h"
#include "workspace/ProjectData.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace balka::projectfile {

inline constexpr std::string_view kGeometry = "Геометрия";
inline constexpr std::string_view kSpanCount = "Количество пролетов";
inline constexpr std::string_view kAngle = "Угол";
inline constexpr std::string_view kLeftSupport = "Левая опора";
inline constexpr std::string_view kRightSupport = "Правая опора";
inline constexpr std::string_view kSpanSection = "Пролет ";
inline constexpr std::string_view kLoads = "Нагрузки";
inline constexpr std::string_view kLoadCount = "Количество нагрузок";
inline constexpr std::string_view kLoadSection = "Нагрузка ";
inline constexpr std::string_view kHoles = "Отверстия";
inline constexpr std::string_view kHoleCount = "Количество отверстий";
inline constexpr std::string_view kHoleSection = "Отверстие ";
// One section per support that carries load and has a bearing length, numbered as the
// reactions window numbers the supports.
inline constexpr std::string_view kSupportSection = "Опора ";
inline constexpr std::string_view kBearingLength = "Длина опирания";
// A yielding support's spring stiffness (kg/mm) and settlement (mm, downward), the reactions
// window's texts, in the same sections; a fixed end has neither.
inline constexpr std::string_view kStiffness = "Жесткость";
inline constexpr std::string_view kSettlement = "Осадка";
// The joints of the beam, written only when it has some, so that a project without any is
// written exactly as before they existed.
inline constexpr std::string_view kHinges = "Шарниры";
inline constexpr std::string_view kHingeCount = "Количество";
inline constexpr std::string_view kHingeSection = "Шарнир ";

// The keys of one row's section, for table columns 1, 2, ... in order.
inline constexpr std::array<std::string_view, 1> kSpanKeys = {"Длина"};
inline constexpr std::array<std::string_view, 7> kLoadKeys = {
    "Пролет",   "Тип",  "Значение", "Коэффициент надежности", "Коэффициент длительности",
    "Привязка", "Длина"};
// The end value of a trapezoidal load (kind "5", loads table column 9): written for such rows
// only, so a project without trapezoids is written exactly as before they existed.
inline constexpr std::string_view kTrapezoidKind = "5";
inline constexpr int kLoadKindColumn = 2;
inline constexpr int kLoadEndValueColumn = 9;
inline constexpr std::string_view kLoadEndValueKey = "Значение в конце";
// "х" and "у" are Cyrillic letters, as in every file written so far.
inline constexpr std::array<std::string_view, 4> kHoleKeys = {"Пролет", "Диаметр", "Привязка х",
                                                              "Привязка у"};

// The load row's permanence, written after its seven cells as 1 (permanent) or 0. It is read
// apart from them: a file without it is complete, and its rows go by their duration factor.
inline constexpr std::string_view kPermanentKey = "Постоянная";
inline constexpr int kPermanenceColumn = 8;

// A missing cell key reads as this text.
inline constexpr std::string_view kCellDefault = "1";

// What one editor table looks like in the file.
struct TableLayout {
    std::string_view CountSection;
    std::string_view CountKey;
    std::string_view RowSection;            // followed by the row number
    std::span<const std::string_view> Keys; // for columns 1, 2, ...
    std::string_view Name;                  // for messages, genitive plural
    int32_t MaxRows;
};

inline constexpr TableLayout kSpansLayout{kGeometry, kSpanCount, kSpanSection,
                                          kSpanKeys, "пролетов", kMaxSpanCount};
inline constexpr TableLayout kLoadsLayout{kLoads,    kLoadCount, kLoadSection,
                                          kLoadKeys, "нагрузок", kMaxLoadCount};
inline constexpr TableLayout kHolesLayout{kHoles,    kHoleCount,  kHoleSection,
                                          kHoleKeys, "отверстий", kMaxHoleCount};
inline constexpr std::array<std::string_view, 2> kHingeKeys = {"Пролет", "Привязка"};
inline constexpr TableLayout kHingesLayout{kHinges,    kHingeCount, kHingeSection,
                                           kHingeKeys, "шарниров",  kMaxHingeCount};

// The sections of which a project file has at least one.
inline constexpr std::string_view kProjectSections[] = {kGeometry, kLoads, kHoles, kDesignSection};

// "Пролет 3", "Нагрузка 10", "Отверстие 1".
std::string RowSection(const TableLayout& layout, int32_t row);
// "Опора 2": the second support that carries load.
std::string SupportSection(size_t number);

// The file's code of an end-support list item: 1..3, or 0 for none chosen.
int32_t SupportCode(int32_t index);
// The nodes of the supports that carry load, left to right, as the file numbers them.
std::vector<int32_t> SupportNodes(const ProjectData& data);

// Every section and key the reader takes for `data`: a line under one of them is the project's
// own, any other line is unused.
ProfileKeySet ProjectKeys(const ProjectData& data);

// The keys that a row section the file holds lacks and whose values the row's calculation
// takes (ProjectFileContents::MissingValues); a missing section is RowsAbsent instead.
std::vector<SectionKey> MissingValues(const Profile& profile, const ProjectData& data);

} // namespace balka::projectfile
