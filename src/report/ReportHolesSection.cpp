/*
 * Builds the weakened-sections section in this order: one table row per hole, numbered across all
 * spans, then the shear capacity derivation for checked holes. The arrangement lines and fixed
 * text on net area and unchecked effects follow. A hole that is outside the section or fails the
 * net-area rule gets a message cell in place of numbers and is left out of the shear lines. Both
 * walks count every hole, so the numbers in the lines match the table. The name of the net-area
 * clause comes from the wording of the selected rules.
 */
#include "report/ReportHolesSection.h"

#include "design/HoleChecks.h"
#include "report/ReportArrangements.h"
#include "report/ReportText.h"
#include "report/ReportWording.h"

#include <cstddef>
#include <cstdint>

namespace balka {

using report::Cell;
using report::F;
using report::I;
using report::TableStart;
using report::Title;

namespace {

// The offsets are stored in mm and printed in m via 0.001.
std::string HoleRow(const TWeak& hole, int32_t number, int32_t span, const TReportWording& words) {
    std::string html = R"(<tr align="center">)";
    html += Cell(I(number)) + Cell(I(span)) + Cell(I(hole.Diameter)) +
            Cell(F(static_cast<float>(hole.OffsetX) * 0.001f)) +
            Cell(F(static_cast<float>(hole.OffsetY) * 0.001f));
    if (hole.Outside) {
        // colspan 8 covers the eight cells from W to Заключение, which a checked hole fills one by
        // one.
        html += R"(<td colspan="8">вертикальная привязка ''у'' находится вне сечения</td>)";
    } else if (hole.TooWeak) {
        html += R"(<td colspan="8">не выполняются требования )" +
                std::string(words.NetAreaClause) + "</td>";
    } else {
        html += Cell(F(hole.NetModulus)) + Cell(F(hole.NetInertia)) + Cell(F(hole.ShearDepth)) +
                Cell(F(hole.MomentCapacity)) + Cell(F(CheckedMoment(hole))) +
                Cell(F(hole.ShearCapacity)) + Cell(F(CheckedShear(hole)));
        // Any verdict other than Failed is printed as "проходит".
        html += HoleVerdict(hole) == THoleVerdict::Failed ? "<td>не проходит</td>"
                                                          : "<td>проходит</td>";
    }
    html += "</tr>";
    return html;
}

std::string Cubed(float t) {
    return F(t) + "&sup3;";
}

// The shear capacity of one checked hole, its chords' numbers in the formula.
std::string ShearCapacityLine(const TWeak& hole, int32_t number, const TBeamCalc& calc) {
    const std::string hs = R"(h<font size="1"> ср</font>)";
    const float t1 = hole.ChordBelow;
    const float t2 = hole.ChordAbove;
    std::string html = "Ослабление " + I(number) + ": ";
    if (t1 > 0 && t2 > 0) {
        html += hs + " = (" + Cubed(t1) + " + " + Cubed(t2) + ") / " + F(t1 > t2 ? t1 : t2) +
                "&sup2; = " + F(hole.ShearDepth) + " см, ";
    } else {
        html += hs + " = " + F(hole.ShearDepth) + " см (отверстие выходит на грань), ";
    }
    // The factor 10 turns MPa·cm² into kg. Example: R = 1.8, b = 10 and h_ср = 7.78 give 10 · 1.8
    // · 10 · 7.78 / 1.5 ≈ 933.6 kg.
    html += R"(Q<font size="1"> пред</font> = (10) &middot; )" + F(calc.ShearStrength) +
            " &middot; " + F(calc.WidthCm) + " &middot; " + F(hole.ShearDepth) + " / " + F(1.5f) +
            " = " + F(hole.ShearCapacity) + " кг.<br>";
    return html;
}

std::string ShearCapacityLines(const TReportInput& input) {
    std::string lines;
    int32_t number = 0;
    for (const TSpan& span : input.Beam.Spans) {
        for (const TWeak& hole : span.Weaks) {
            // The counter advances before the skip test, so a skipped hole still uses up its table
            // number.
            ++number;
            if (!hole.Outside && !hole.TooWeak) {
                lines += ShearCapacityLine(hole, number, input.Calc);
            }
        }
    }
    // When no hole was checked, the explanation and formula are omitted as well.
    if (lines.empty()) {
        return "";
    }
    const std::string factor = F(1.5f);
    return "Поперечную силу в сечении по отверстию воспринимают только пояса над и под ним: "
           "через отверстие сдвиг не передается, и касательные напряжения в каждом поясе "
           "распределены по его собственной высоте (наибольшие " +
           factor +
           R"( &middot; Q<font size="1"> i</font> / (b &middot; t<font size="1"> i</font>)). )"
           "Пояса, защемленные по краям отверстия, делят силу пропорционально изгибной "
           R"(жесткости (t<font size="1"> 1</font>&sup3; : t<font size="1"> 2</font>&sup3;), и )"
           R"(первым до R<font size="1"> s</font> доходит более толстый пояс )"
           R"(t<font size="1"> max</font>:<br><br>)"
           R"(<div align="center">Q<font size="1"> пред</font> = R<font size="1"> s</font> )"
           R"(&middot; b &middot; h<font size="1"> ср</font> / )" +
           factor +
           R"( , h<font size="1"> ср</font> = (t<font size="1"> 1</font>&sup3; + )"
           R"(t<font size="1"> 2</font>&sup3;) / t<font size="1"> max</font>&sup2; , где</div><br>)"
           R"(t<font size="1"> 1</font>, t<font size="1"> 2</font> - высота поясов под и над )"
           R"(отверстием, см. Для отверстия посередине высоты h<font size="1"> ср</font> = h - d, )"
           R"(и всегда h<font size="1"> ср</font> &le; t<font size="1"> 1</font> + )"
           R"(t<font size="1"> 2</font> &lt; h: отверстие не повышает несущую способность )"
           "по поперечной силе.<br>" +
           lines + "<br>";
}

} // namespace

std::string WeakenedSectionsSection(const TReportInput& input) {
    // With no holes the whole section is left out.
    if (input.Beam.HoleCount <= 0) {
        return "";
    }
    std::string html = Title("Ослабленные сечения");
    html += TableStart;
    html += R"(<tr align="center">)"
            R"(<td width="30" rowspan="2">№</td>)"
            R"(<td width="30" rowspan="2">Пр.</td>)"
            R"(<td width="45" rowspan="2">Диам., мм</td>)"
            R"(<td width="45" rowspan="2">Коорд. х, м</td>)"
            R"(<td width="45" rowspan="2">Коорд. y, м</td>)"
            R"(<td width="55" rowspan="2">W, см&sup3;</td>)"
            R"(<td width="55" rowspan="2">I, см&#8308;</td>)"
            R"(<td width="55" rowspan="2">h<font size="1"> ср</font>, см</td>)"
            R"(<td colspan="2">Моменты,<br>кг&middot;м</td>)"
            R"(<td colspan="2">Поперечная сила, кг</td>)"
            R"(<td width="90" rowspan="2">Заключение</td>)"
            "</tr>";
    html += R"(<tr align="center">)"
            R"(<td width="60">М<font size="1"> пред</font></td>)"
            R"(<td width="60">М</td>)"
            R"(<td width="60">Q<font size="1"> пред</font></td>)"
            R"(<td width="60">Q</td>)"
            "</tr>";
    const TReportWording& words = WordingOf(input.Calc.Norms);
    int32_t number = 0;
    for (std::size_t span = 0; span < input.Beam.Spans.size(); ++span) {
        for (const TWeak& hole : input.Beam.Spans[span].Weaks) {
            // The pre-increment starts numbering at 1, and span numbers are 1-based.
            html += HoleRow(hole, ++number, static_cast<int32_t>(span + 1), words);
        }
    }
    html += "</table><br>";
    html += ShearCapacityLines(input);
    html += HoleArrangementLines(input.Beam);
    html += "Согласно требованиям " + std::string(words.NetAreaClause) +
            ", площадь поперечного сечения нетто деревянных "
            "элементов сквозных несущих конструкций (к коим можно отнести балку, ослабленную "
            "отверстием) должна быть не менее 50 см&sup2;, а также не менее " +
            F(0.5f) +
            " полной площади сечения брутто при симметричном ослаблении. Этот пункт можно "
            "дополнить требованиями других нормативов указывающих, что при несимметричном "
            "ослаблении площадь поперечного сечения нетто должна быть не менее " +
            F(0.67f) + " полной площади брутто.<br><br>";
    html += "Проверка по прогибам и устойчивости с учетом ослабленных сечений не выполнялась. "
            "Влияние ослабленных отверстий на указанные параметры невелико, но все же следует "
            "придерживаться следующих рекомендаций: нужно всячески избегать случаев, когда "
            "сквозь балку пропускаются какие-либо коммуникации, если же этого избежать не "
            "удается, то отверстия нужно размещать на участках балки с малыми значениями "
            "изгибающего момента.<br><br>";
    return html;
}

} // namespace balka
