/*
 * Names the edit between two project states as an undo step's caption. It checks spans, angle,
 * supports, loads, holes, hinges, bearing lengths and support yields in that order and stops at
 * the first difference. Only when all of these match does it look at the design settings. A change
 * to patterning alone gets its own caption. Any other settings change gets the general caption,
 * together with the name of the single text box when exactly one box differs and nothing else
 * does.
 */
#include "workspace/ProjectChange.h"

#include <array>
#include <utility>

namespace balka {

namespace {

// "добавление"/"удаление"/"изменение" of a table's row, or empty when the table is the same.
std::string TableChange(const TextTable& before, int32_t beforeCount, const TextTable& after,
                        int32_t afterCount, const std::string& noun) {
    // Counts are compared first. With equal counts the rows are compared through SameRows up to
    // afterCount.
    if (afterCount > beforeCount) {
        return "добавление " + noun;
    }
    if (afterCount < beforeCount) {
        return "удаление " + noun;
    }
    return SameRows(before, after, afterCount) ? std::string() : "изменение " + noun;
}

// The one text box of the design dialog that differs, or empty.
std::string SingleTextField(const DesignSettings& a, const DesignSettings& b) {
    // The nine settings the dialog edits as text, each with its control's name and whether it
    // differs.
    const std::array<std::pair<const char*, bool>, 9> fields = {{
        {"edWidthCount", a.WidthCount != b.WidthCount},
        {"cbWidth", a.Width != b.Width},
        {"cbHeight", a.Height != b.Height},
        {"edTemp", a.Temp != b.Temp},
        {"edLP", a.LP != b.LP},
        {"edMmax", a.Mmax != b.Mmax},
        {"edKf", a.Kf != b.Kf},
        {"edRastCount", a.RastCount != b.RastCount},
        {"edServiceLife", a.ServiceLife != b.ServiceLife},
    }};
    std::string changed;
    for (const auto& [name, differs] : fields) {
        if (differs) {
            // A second differing box means no single field, so the result is empty.
            if (!changed.empty()) {
                return {};
            }
            changed = name;
        }
    }
    // Copying the nine text values of a into a copy of b leaves only the other settings able to
    // differ. For example, if Temp and Patterning both change, "edTemp" is found, but withText
    // still differs from a in Patterning, so the result is empty.
    DesignSettings withText = b;
    withText.WidthCount = a.WidthCount;
    withText.Width = a.Width;
    withText.Height = a.Height;
    withText.Temp = a.Temp;
    withText.LP = a.LP;
    withText.Mmax = a.Mmax;
    withText.Kf = a.Kf;
    withText.RastCount = a.RastCount;
    withText.ServiceLife = a.ServiceLife;
    return withText == a ? changed : std::string();
}

} // namespace

ProjectChange DescribeChange(const ProjectData& before, const ProjectData& after) {
    std::string action =
        TableChange(before.Spans, before.SpanCount, after.Spans, after.SpanCount, "пролета");
    if (action.empty() && before.Angle != after.Angle) {
        action = "изменение угла наклона";
    }
    if (action.empty() && (before.LeftSupportIndex != after.LeftSupportIndex ||
                           before.RightSupportIndex != after.RightSupportIndex)) {
        action = "изменение опор";
    }
    if (action.empty()) {
        action =
            TableChange(before.Loads, before.LoadCount, after.Loads, after.LoadCount, "нагрузки");
    }
    if (action.empty()) {
        action =
            TableChange(before.Holes, before.HoleCount, after.Holes, after.HoleCount, "отверстия");
    }
    if (action.empty()) {
        action = TableChange(before.Hinges, before.HingeCount, after.Hinges, after.HingeCount,
                             "шарнира");
    }
    if (action.empty() && before.BearingLengths != after.BearingLengths) {
        action = "изменение длины опирания";
    }
    if (action.empty() && before.SupportYields != after.SupportYields) {
        action = "изменение податливости опор";
    }
    if (!action.empty()) {
        return {action, {}};
    }
    // Patterning is the only change exactly when b with a's patterning equals a.
    DesignSettings samePatterning = after.Design;
    samePatterning.Patterning = before.Design.Patterning;
    if (before.Design.Patterning != after.Design.Patterning && samePatterning == before.Design) {
        return {"изменение загружения пролетов", {}};
    }
    // The caption is returned with the field name or with an empty name.
    return {"изменение параметров расчета", SingleTextField(before.Design, after.Design)};
}

} // namespace balka
