// The beam and its spans as JSON for the command line: every field as the recalculation left
// it, lengths and positions whole millimetres, forces kg, moments kg*m, the angle in degrees.
// Each 32-bit float is written by its shortest decimal form, which reads back to the same float.
// The text is written as it is produced (JsonWriter); the parts written elsewhere (the design,
// the selection, the points) come as their finished JSON texts.
#pragma once

#include "model/Beam.h"
#include "statics/Recalculate.h"
#include "statics/SupportReactions.h"

#include "project/JsonWriter.h"

#include <optional>
#include <string>
#include <vector>

namespace balka {

struct CalculationOutput {
    const TBeam& Beam;
    RecalcOutcome Outcome = RecalcOutcome::Finished;
    // Why the calculation has no result, or what the program said while loading; null if none.
    std::optional<std::string> Message;
    // The section design (DesignToJson), null when none ran.
    std::optional<std::string> Design;
    // The section selection (SelectionToJson), written only when one was asked for.
    std::optional<std::string> Selection;
    // The beam's support reactions (ComputeSupportReactions), left to right.
    TSupportReactions Reactions;
    // The project file as the caller named it; written only when given.
    std::optional<std::string> File;
    // The values at the --at points (PointsToJson), written only when points were asked for.
    std::optional<std::string> At;
};

// {["file": name,] "beam": {..., "Hinges": [{"Span", "X"}, ...], "BendingStiffness",
//  "Reactions": [{"X", "Design", "Normative", "LongTerm", "Moment", "Stiffness", "Settlement"},
//  ...]}, "spans": [...], "design": {...} or null, ["selection": {...},] ["At": [...],]
//  "message": text or null}, keys in that order. BendingStiffness is the EI (kg*m^2) the forces
//  were found with, 0 when no support yields.
std::string CalculationToJson(const CalculationOutput& output);

// The line of a project refused before any calculation (a file that cannot be read or is no
// project, a value that does not convert, an output file that is the project itself):
// {"file": name, "beam": null, "spans": [], "design": null, ["At": [],] "message": reason}, the
// keys of CalculationToJson in their order; "At" only when points were asked for.
std::string RefusedCalculationJson(const std::string& file, const std::string& message,
                                   bool pointsAsked);

} // namespace balka
