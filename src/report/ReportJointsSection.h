// The report's section on the beam's joints and yielding supports, after the loads: the
// hinges (span, position from the span's left support) and the supports that yield (stiffness,
// settlement), with the bending stiffness EI the forces were found with. Nothing for a beam that
// has neither, so the report of such a beam stays as it always was.
#pragma once

#include "report/ReportInput.h"

#include <string>

namespace balka {

std::string JointsSection(const TReportInput& input);

} // namespace balka
