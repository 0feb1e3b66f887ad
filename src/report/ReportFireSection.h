// The report's section "Огнестойкость": the start of charring and the charring table, the
// effective section with its picture, the strengths in fire, the loads in fire, every check with
// its numbers, the beam's own rating and what the check does not cover. Empty when the design
// made no fire check.
#pragma once

#include "report/ReportInput.h"

#include <string>

namespace balka {

std::string FireSection(const TReportInput& input);

} // namespace balka
