// Everything a project file holds: the three editor tables' cells exactly as the editors hold
// them (texts, not numbers; row 0 the header, column 0 the row number), their counts, the slope
// angle's text, the item indexes of the two end-support lists, the design dialog's fields, the
// hinges table with its count, the bearing lengths and yields of the reactions window, and what
// the project's file held beyond all these.
// Each table has at least as many data rows as its count says; rows past the count are not
// part of the project. Results are never part of it: they are recomputed after opening.
#pragma once

#include "design/DesignSettings.h"
#include "model/SupportYieldTexts.h"
#include "model/TextTable.h"
#include "model/UnusedProfileParts.h"

#include <cstdint>
#include <string>
#include <vector>

namespace balka {

// End-support list item when none is chosen (a file without the support key).
constexpr int32_t kNoSupportChosen = -1;

// Empty tables with the editors' headers: one blank data row each.
TextTable EmptySpansTable(); // "№", "L, м"
TextTable EmptyLoadsTable(); // "№", "Пр.", "Тип", "F", "γf", "Kd", "x, м", "s, м", "Вид", "F2"
TextTable EmptyHolesTable(); // "№", "Пр.", "d, мм", "х, м", "у, м"
TextTable EmptyHingesTable(); // "№", "Пролет", "Привязка, м"

struct ProjectData {
    TextTable Spans = EmptySpansTable();
    int32_t SpanCount = 0;
    std::string Angle = "0"; // degrees, with the decimal separator it was written with
    // Items of the end-support lists: 0 "Шарнир", 1 "Заделка", 2 "Консоль", or kNoSupportChosen.
    int32_t LeftSupportIndex = 0;
    int32_t RightSupportIndex = 0;
    TextTable Loads = EmptyLoadsTable();
    int32_t LoadCount = 0;
    TextTable Holes = EmptyHolesTable();
    int32_t HoleCount = 0;
    DesignSettings Design;
    // l_оп of the support at each node 0..SpanCount (whole mm), 0 where none is given; kept
    // without trailing zeros (TrimBearingLengths), so equal projects hold equal lists.
    std::vector<int32_t> BearingLengths;
    // The lines of the file the project was opened from that the project does not use (a note,
    // a key of a later version), written back when it is saved; none for a new project.
    ProfileParts UnusedFileParts;
    TextTable Hinges = EmptyHingesTable();
    int32_t HingeCount = 0;
    // The stiffness and settlement texts of the support at each node, without trailing empty
    // nodes (TrimSupportYields).
    std::vector<SupportYieldText> SupportYields;
};

// True when rows 1..count of both tables hold the same texts (column 0, the number, aside).
bool SameRows(const TextTable& a, const TextTable& b, int32_t count);
// True when both hold the same project: the counts, the rows within them, the angle, the
// supports, the design settings, the bearing lengths, the yields and the unused parts of the
// file; rows past a count do not matter.
bool SameProject(const ProjectData& a, const ProjectData& b);

} // namespace balka
