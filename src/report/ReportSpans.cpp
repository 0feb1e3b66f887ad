/*
 * Reports the spans that have both a beam span and a design record, runs a section's per-span
 * block over them, and heads each block with its number only when there are several. It also
 * places each span's largest deflection, using the free end for a single cantilever.
 */
#include "report/ReportSpans.h"

#include "report/ReportText.h"

#include <algorithm>

namespace balka {

namespace {

bool IsSingleCantilever(const TBeam& beam) {
    return beam.SpanCount == 1 &&
           (beam.LeftSupport == SupportFree || beam.RightSupport == SupportFree);
}

} // namespace

std::size_t ReportedSpanCount(const TReportInput& input) {
    return std::min(input.Beam.Spans.size(), input.Calc.SpanCalcs.size());
}

std::string SpanBlocks(const TReportInput& input,
                       std::string (*block)(const TReportInput&, std::size_t)) {
    const std::size_t count = ReportedSpanCount(input);
    // One span gets its block with no heading. Zero spans give an empty string.
    if (count == 1) {
        return block(input, 0);
    }
    std::string html;
    for (std::size_t i = 0; i < count; ++i) {
        html += "<b>Пролет " + report::I(static_cast<int32_t>(i + 1)) + ".</b><br>";
        html += block(input, i);
    }
    return html;
}

float DeflectionPosition(const TReportInput& input, std::size_t span) {
    const TBeam& beam = input.Beam;
    // A free left end lies at 0. A free right end lies at the span's SlopeLength converted from mm
    // to m.
    if (IsSingleCantilever(beam)) {
        return beam.LeftSupport == SupportFree
                   ? 0.0f
                   : static_cast<float>(beam.Spans[span].SlopeLength) * 0.001f;
    }
    return input.Calc.SpanCalcs[span].MaxDeflectionX;
}

} // namespace balka
