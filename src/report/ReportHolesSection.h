// The report's section of the weakened sections: the table of the holes with their net section,
// capacities and verdicts, how each hole's shear capacity comes from the chords beside it (the
// formula with its numbers), and the rules on the net area.
#pragma once

#include "report/ReportInput.h"

#include <string>

namespace balka {

// Only for a beam with holes; empty otherwise.
std::string WeakenedSectionsSection(const TReportInput& input);

} // namespace balka
