// Support positions follow the running sum of the drawn spans' lengths, as the support symbols
// do; hinge positions add the hinge's X to its span's start.
#include "graphics/SchemeJoints.h"

#include "graphics/DrawnSpans.h"
#include "graphics/SchemePrimitives.h"
#include "model/Numbers.h"

#include <cmath>
#include <span>
#include <string>
#include <vector>

namespace balka {
namespace {

// Texts start this far from the support's axis, clear of its ground lines.
constexpr int32_t TextOffset = 14;

const TSupportYield* YieldAt(const TBeam& beam, size_t node) {
    return node < beam.Yields.size() ? &beam.Yields[node] : nullptr;
}

// The start of every drawn span and the beam's end, mm from the beam's left end.
std::vector<int32_t> NodePositions(std::span<const TSpan> spans) {
    std::vector<int32_t> positions{0};
    for (const TSpan& span : spans) {
        positions.push_back(positions.back() + span.Length);
    }
    return positions;
}

} // namespace

bool IsSpringSupport(const TBeam& beam, size_t node) {
    const TSupportYield* yield = YieldAt(beam, node);
    return yield != nullptr && yield->Stiffness.has_value();
}

void DrawHinges(const TBeam& beam, const DrawingStyle& style, Canvas& target) {
    const std::span<const TSpan> spans = DrawnSpans(beam);
    const std::vector<int32_t> starts = NodePositions(spans);
    for (const THinge& hinge : beam.Hinges) {
        if (hinge.Span < 0 || static_cast<size_t>(hinge.Span) >= spans.size()) {
            continue;
        }
        const auto h = static_cast<float>(starts[static_cast<size_t>(hinge.Span)] + hinge.X);
        DrawBeamHinge(target, style, BeamPixelX(style, h), style.BeamY + 1);
    }
}

void DrawSupportYields(const TBeam& beam, const DrawingStyle& style, Canvas& target) {
    const std::vector<int32_t> positions = NodePositions(DrawnSpans(beam));
    const int32_t top = style.BeamY + 4;
    for (size_t node = 0; node < positions.size(); ++node) {
        const TSupportYield* yield = YieldAt(beam, node);
        if (yield == nullptr || (!yield->Stiffness && yield->Settlement == 0)) {
            continue;
        }
        const int32_t x = BeamPixelX(style, static_cast<float>(positions[node]));
        // At the beam's right end the texts would leave the picture: they go left.
        const bool right = node + 1 < positions.size();
        const auto place = [&](int32_t offset, const std::string& text) {
            return right ? x + offset : x - offset - target.MeasureText(text).Width;
        };
        int32_t y = top;
        if (yield->Stiffness) {
            const std::string text = FormatCompact(*yield->Stiffness) + " кг/мм";
            target.Text({place(TextOffset, text), y}, text, style.DimensionColor, style.BackColor);
            y += target.MeasureText(text).Height;
        }
        if (yield->Settlement != 0) {
            const std::string text = FormatCompact(std::fabs(yield->Settlement)) + " мм";
            DrawSettlementArrow(target, style, right ? x + TextOffset + 1 : x - TextOffset - 1, y,
                                yield->Settlement > 0);
            target.Text({place(TextOffset + 5, text), y}, text, style.DimensionColor,
                        style.BackColor);
        }
    }
}

} // namespace balka
