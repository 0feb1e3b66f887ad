// Lengths are mm along the slope, positions m; E I is printed in kg*m2 (MPa x cm4 x 0.001), the
// shear stiffness in kg (MPa x cm2 x 10). "<" and ">" are character references.
#include "report/ReportExactDeflection.h"

#include "report/ReportArrangements.h"
#include "report/ReportSpans.h"
#include "report/ReportText.h"

namespace balka {

using report::F;
using report::I;
using report::Title;

namespace {

// Subscripted symbols for the bending part, the shear part and the limit. They are reused in the
// formulas and in the verdict lines.
const char* const kUm = R"(U<font size="1"> M</font>)";
const char* const kUq = R"(U<font size="1"> Q</font>)";
const char* const kLimit = R"(U<font size="1"> пред</font>)";

// Span types 4 and 5 count as spans with a free end, and their limit length is printed doubled.
bool HasFreeEnd(const TSpan& span) {
    return span.Type == 4 || span.Type == 5;
}

} // namespace

// Neither branch computes the limit. Both print spanCalc.DeflectionLimit, and only the derivation
// shown differs.
std::string DeflectionLimitLines(const TReportInput& input, std::size_t span, const char* table) {
    const TSpanCalc& spanCalc = input.Calc.SpanCalcs[span];
    const TSpan& beamSpan = input.Beam.Spans[span];
    const std::string l = I(beamSpan.SlopeLength);
    const std::string limit = F(spanCalc.DeflectionLimit);
    const std::string n = F(spanCalc.DeflectionDivisor);
    std::string html = "Определим предельно допустимый прогиб " + std::string(kLimit) + ".<br>";
    // Without the table the limit is written as a share of the span. For example, l = 6000 and n =
    // 200 print "6000 / 200 =" followed by the calculation's limit.
    if (!input.Design.DeflectionByTable) {
        html += "Доля пролета, составляющая предельно-допустимый прогиб - 1 / " + n + ".<br>";
        if (HasFreeEnd(beamSpan)) {
            return html +
                   "Так как пролет консольный, расчетную длину нужно удвоить в соответствии "
                   "с примечанием к " +
                   table + ".<br>" + kLimit + " = 2 &middot; l / " + n + " = 2 &middot; " + l + " / " + n +
                   " = " + limit + " мм.<br>";
        }
        // Only spans without a free end reach this line, and they get the plain l / n form.
        return html + kLimit + " = l / " + n + " = " + l + " / " + n + " = " + limit +
               " мм.<br>";
    }
    // With the table, a free end shows the doubled length that the table was read at, taken from
    // spanCalc.LimitLength.
    if (HasFreeEnd(beamSpan)) {
        html += "Так как пролет консольный, по " + std::string(table) +
                " берется удвоенная длина: l = 2 &middot; " + l + " = " +
                F(spanCalc.LimitLength) + " мм.<br>";
    }
    html += "По " + std::string(table) + " с линейной интерполяцией по пролету (примечание 2)";
    // TallRoom only adds the room-height wording. The limit printed after it is still the
    // calculation's value.
    if (input.Design.TallRoom) {
        html += " для помещения высотой более 6 м";
    }
    return html + ": " + kLimit + " = " + limit + " мм (l / " + n + ").<br>";
}

namespace {

// One span's block gives the position and load arrangement of the largest deflection, its two
// parts and their sum. It then adds the limit lines and a verdict.
std::string ExactDeflectionBlock(const TReportInput& input, std::size_t span) {
    const TSpanCalc& spanCalc = input.Calc.SpanCalcs[span];
    const TSpan& beamSpan = input.Beam.Spans[span];
    const std::string limit = F(spanCalc.DeflectionLimit);
    const std::string deflection = F(spanCalc.Deflection);
    std::string html = "Расчетная длина пролета, l = " + I(beamSpan.SlopeLength) + " мм.<br>";
    // DeflectionPosition is printed in metres, while the span length above it is printed in mm.
    html += "Наибольший прогиб в точке x = " + F(DeflectionPosition(input, span)) + " м" +
            ArrangementNote(input.Beam, spanCalc.DeflectionArrangement) + ": от изгиба " + kUm +
            " = " + F(spanCalc.BendingDeflection) + " мм, от сдвига " + kUq + " = " +
            F(spanCalc.ShearDeflection) + " мм.<br>";
    html += "U = " + std::string(kUm) + " + " + kUq + " = " + F(spanCalc.BendingDeflection) +
            " + " + F(spanCalc.ShearDeflection) + " = " + deflection + " мм.<br>";
    html += DeflectionLimitLines(input, span, "табл. Д.1 [2]");
    // The test is a strict greater-than, so a deflection equal to the limit falls into the
    // "обеспечена" branch.
    if (spanCalc.Deflection > spanCalc.DeflectionLimit) {
        html += "Так как максимальный прогиб больше предельно-допустимого (" + deflection +
                " &gt; " + limit + "), необходимая жесткость не обеспечена.<br><br>";
    } else {
        html += "Так как максимальный прогиб меньше предельно-допустимого (" + deflection +
                " &lt; " + limit + "), необходимая жесткость обеспечена.<br><br>";
    }
    return html;
}

} // namespace

// Puts the intro and the shear-part formula before the stiffness lines and the load basis. It then
// passes ExactDeflectionBlock to SpanBlocks to build the per-span text.
std::string ExactDeflectionSection(const TReportInput& input) {
    const TBeamCalc& calc = input.Calc;
    // The area is in cm², from width and height in cm. It is used only for the printed shear
    // stiffness.
    const float area = calc.WidthCm * calc.HeightCm;
    std::string html = Title("Проверка по прогибам");
    html += "Прогибы определяются точно, как прогибы балки Тимошенко (с учетом деформаций "
            "сдвига), из решения всей неразрезной балки: опорные моменты найдены с учетом "
            "податливости сдвигу, консоли поворачиваются вместе с сечением над опорой. Прогиб "
            "в точке есть сумма изгибной и сдвиговой частей:<br><br>";
    html += R"(<div align="center">U = )" + std::string(kUm) + " + " + kUq + " , " + kUq +
            R"( = (M(x) - M<font size="1"> A</font> &middot; (1 - x / l) - M<font size="1"> B</font>)"
            R"( &middot; x / l) / (k &middot; G<sup>II</sup> &middot; A) , где</div><br>)";
    html += "M(x) - изгибающий момент от нагрузок прогиба, " +
            std::string(R"(M<font size="1"> A</font>, M<font size="1"> B</font>)") +
            " - опорные моменты пролета; на консоли " + kUq +
            R"( = (M(x) - M<font size="1"> оп</font>) / (k &middot; G<sup>II</sup> &middot; A),)"
            " где M<font size=\"1\"> оп</font> - момент над опорой,<br>";
    html += "k = 5/6 - коэффициент сдвига прямоугольного сечения, A = b &middot; h - площадь "
            "сечения.<br><br>";
    // The factor 0.001 turns MPa·cm⁴ into kg·m². Example: E = 10000 and I = 8000 give 80000 kg·m².
    html += "Изгибная жесткость, E<sup>II</sup> &middot; I = (" + F(0.001f) + ") &middot; " +
            F(calc.Modulus) + " &middot; " + F(calc.Inertia) + " = " +
            F(0.001f * calc.Modulus * calc.Inertia) + " кг&middot;м&sup2;.<br>";
    // The factor 10 turns MPa·cm² into kg. Example: G = 600 and A = 120 give 10 · 5/6 · 600 · 120
    // = 600000 kg.
    html += "Сдвиговая жесткость, k &middot; G<sup>II</sup> &middot; A = (10) &middot; 5/6 &middot; " +
            F(calc.ShearModulus) + " &middot; " + F(area) + " = " +
            F(10.0f * 5.0f / 6.0f * calc.ShearModulus * area) + " кг.<br><br>";
    // The flag chooses only the sentence that names the load basis. The deflections printed come
    // from the calculation.
    html += input.Design.LongTermDeflection
                ? "Прогибы определяются от нормативных постоянных и длительных нагрузок "
                  "(постоянные целиком, временные - их длительная часть F &middot; &gamma;"
                  "<font size=\"1\"> d</font>) по п. 15.2 и приложению Д [2].<br><br>"
                : "Прогибы определяются от полных нормативных постоянных и временных "
                  "нагрузок.<br><br>";
    html += SpanBlocks(input, ExactDeflectionBlock);
    return html;
}

} // namespace balka
