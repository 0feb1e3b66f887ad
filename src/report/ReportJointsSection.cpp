// Positions in metres as the editors show them; stiffness kg/mm, settlement mm (downward
// positive), EI kg*m2 = E [MPa] * I [cm4] * 10^-3.
#include "report/ReportJointsSection.h"

#include "model/SupportNumbering.h"
#include "report/ReportText.h"

#include <cstddef>
#include <vector>

namespace balka {

using report::Cell;
using report::F;
using report::I;
using report::TableStart;
using report::Title;

namespace {

// Millimetres become metres by multiplying by 0.001, so 2500 becomes 2.5.
float Metres(int32_t millimetres) {
    return static_cast<float>(millimetres) * 0.001f;
}

std::string HingesTable(const TBeam& beam) {
    std::string html = "Шарниры балки (изгибающий момент в них равен нулю); привязка - от левой "
                       "опоры пролета, горизонтально:<br>";
    html += TableStart;
    html += R"(<tr align="center"><td width="60">Шарнир</td><td width="60">Пролет</td>)"
            R"(<td width="90">Привязка Х, м</td></tr>)";
    // Hinges are numbered from 1 in the order the beam lists them. Their span index is zero-based,
    // so it is printed plus one.
    int32_t number = 0;
    for (const THinge& hinge : beam.Hinges) {
        html += R"(<tr align="center">)" + Cell(I(++number)) + Cell(I(hinge.Span + 1)) +
                Cell(F(Metres(hinge.X))) + "</tr>";
    }
    return html + "</table><br>";
}

std::string YieldsTable(const TBeam& beam) {
    std::string html = "Податливые опоры: упругие (жесткость) и с осадкой (смещение вниз "
                       "положительно):<br>";
    html += TableStart;
    html += R"(<tr align="center"><td width="60">Опора</td><td width="60">X, м</td>)"
            R"(<td width="90">Жесткость,<br>кг/мм</td><td width="90">Осадка,<br>мм</td></tr>)";
    // positions[i] is the summed length of the first i spans, so it is the position of node i.
    // Spans of 3000 and 4500 give 0, 3000 and 7500.
    std::vector<int32_t> positions{0};
    for (const TSpan& span : beam.Spans) {
        positions.push_back(positions.back() + span.Length);
    }
    const std::vector<int32_t> nodes =
        CarryingSupportNodes(beam.SpanCount, beam.LeftSupport, beam.RightSupport);
    // The printed support number is the node's place among the carrying nodes plus one, not the
    // node index itself.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const auto node = static_cast<std::size_t>(nodes[i]);
        // A node with no yield record or no position is skipped rather than read out of range.
        if (node >= beam.Yields.size() || node >= positions.size()) {
            continue;
        }
        const TSupportYield& yield = beam.Yields[node];
        // A support with no stiffness and zero settlement is not listed. One with no stiffness but
        // some settlement prints "жесткая".
        if (!yield.Stiffness && yield.Settlement == 0) {
            continue;
        }
        html += R"(<tr align="center">)" + Cell(I(static_cast<int32_t>(i + 1))) +
                Cell(F(Metres(positions[node]))) +
                Cell(yield.Stiffness ? F(*yield.Stiffness) : "жесткая") +
                Cell(F(yield.Settlement)) + "</tr>";
    }
    return html + "</table><br>";
}

} // namespace

std::string JointsSection(const TReportInput& input) {
    const TBeam& beam = input.Beam;
    // Whether the yields part appears depends only on BendingStiffness being positive, not on what
    // Yields holds.
    const bool yields = beam.BendingStiffness > 0;
    if (beam.Hinges.empty() && !yields) {
        return "";
    }
    // The title names whichever of the two parts are present.
    std::string html = Title(beam.Hinges.empty() ? "Податливые опоры"
                             : yields ? "Шарниры и податливые опоры"
                                      : "Шарниры");
    if (!beam.Hinges.empty()) {
        html += HingesTable(beam);
    }
    if (yields) {
        html += YieldsTable(beam);
        const TBeamCalc& calc = input.Calc;
        // The printed EI is beam.BendingStiffness. For example, E = 10000 MPa and I = 6666.7 cm⁴
        // give 10000 · 6666.7 · 10⁻³ ≈ 66667 kg·m².
        html += "Усилия в балке на податливых опорах зависят от жесткости ее сечения. Они "
                "найдены при EI = E &middot; I &middot; 10<sup>-3</sup> = " +
                F(calc.Modulus) + " &middot; " + F(calc.Inertia) +
                " &middot; 10<sup>-3</sup> = " + F(beam.BendingStiffness) +
                " кг&middot;м&sup2;, где E - модуль упругости, принятый в проверке прогибов, "
                "I - момент инерции сечения.<br>";
    }
    return html + "<br>";
}

} // namespace balka
