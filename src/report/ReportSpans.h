// The span blocks of the report's check sections: which spans are reported, the "Пролет N."
// heading before each block of a beam with several spans, and where a span's largest deflection
// lies.
#pragma once

#include "report/ReportInput.h"

#include <cstddef>
#include <string>

namespace balka {

// The spans that have both a beam span and a design record.
std::size_t ReportedSpanCount(const TReportInput& input);

// "<b>Пролет N.</b><br>" before every span block, only when the beam has several spans.
std::string SpanBlocks(const TReportInput& input,
                       std::string (*block)(const TReportInput&, std::size_t));

// Where the largest deflection of a span lies, m from its left end. The single cantilever's
// deflection is that of its free end, which its closed formula does not place; the report
// names the free end.
float DeflectionPosition(const TReportInput& input, std::size_t span);

} // namespace balka
