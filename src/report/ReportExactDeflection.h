// The deflection section under the current rules: the deflection of a Timoshenko beam, exact,
// with its stiffnesses E^II I and k G^II A, and for every span its two parts (bending and shear)
// at the point of the largest deflection and the limit, l / n or that of СП 20 table Д.1 ([2]).
#pragma once

#include "report/ReportInput.h"

#include <cstddef>
#include <string>

namespace balka {

std::string ExactDeflectionSection(const TReportInput& input);

// The lines that find a span's limit: l / n (2 l / n with a free end), or the limit of СП 20
// table Д.1, named `table` ("табл. Д.1 [2]"), for the span (twice its length with a free end).
std::string DeflectionLimitLines(const TReportInput& input, std::size_t span, const char* table);

} // namespace balka
