// The report's bearing at the supports: the section "Проверка на смятие поперек волокон на
// опорах" after the deflection check (formula, design bearing strength with its coefficients,
// the numbers of every support and a table of them), the bearing lines of the summary table and
// the conclusion's note on supports whose bearing length was not given. Each returns an empty
// text when the calculation has no supports to report.
#pragma once

#include "report/ReportInput.h"

#include <string>

namespace balka {

std::string BearingSection(const TReportInput& input);
// A table of its own under the spans' summary table.
std::string BearingSummaryTable(const TReportInput& input);
// Names the supports without a bearing length; empty when every one was given or needs none.
std::string BearingConclusion(const TReportInput& input);

} // namespace balka
