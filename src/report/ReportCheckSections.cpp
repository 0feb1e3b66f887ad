// The report's sections from the bending check to the literature list. Lengths printed in the
// stability and deflection blocks are millimetres along the slope; positions in the tables are
// metres. Every "<" and ">" of the text is written as a character reference, so no reader takes
// a comparison for a tag; numbers in formulas carry the report's decimal separator.
#include "report/ReportCheckSections.h"

#include "design/DeflectionCheck.h"
#include "design/Utilisation.h"
#include "model/Numbers.h"
#include "report/ReportArrangements.h"
#include "report/ReportBearingSection.h"
#include "report/ReportExactDeflection.h"
#include "report/ReportSpans.h"
#include "report/ReportText.h"
#include "report/ReportWording.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

namespace balka {

using report::Cell;
using report::F;
using report::HtmlShare;
using report::I;
using report::TableStart;
using report::Title;

namespace {

// The shear-deformation coefficient c of the deflection formula, the same for every span.
constexpr float ShearDeformationFactor = 19.2f;
// The shape factor kф of the moment diagram when the user gives none.
constexpr float DefaultShapeFactor = 1.13f;

// "0,142 · lp / h + 1,76 · h / lp" of formula 24, with the lengths as given (symbols or numbers).
std::string KpmLengthTerms(const std::string& lp, const std::string& h) {
    // The lengths are pasted into the text unchanged, so StabilitySection passes the symbols and
    // StabilityBlock the span's numbers. Only the two coefficients go through F and so carry the
    // report's decimal separator.
    return F(0.142f) + " &middot; " + lp + " / " + h + " + " + F(1.76f) + " &middot; " + h + " / " +
           lp;
}

// The stability inputs are -1 when the user left them empty; the design takes a positive value
// as given, and so does the report.
bool IsGiven(float value) {
    // Zero counts as not given, like the -1 marker. For example, 0 and -1 both return false and
    // 0.5 returns true, so a zero input falls back to the span's own value.
    return value > 0;
}

// The largest share of a limit that a row of the summary table shows: the beam's moment and
// shear, the span's stability and deflection and, with a fire rating, the beam's moment and
// shear in fire and the span's stability in fire (one infinite share for a section that burns
// through), named after the check that uses it.
std::string LargestSpanShare(const TBeamCalc& calc, std::size_t span) {
    // Percent is the utilisation in per cent and may be NaN. Failed is the verdict passed on to
    // FormatUtilisation. Check is the Russian name printed in brackets after the share.
    struct Share {
        float Percent;
        bool Failed;
        const char* Check;
    };
    const TSpanCalc& spanCalc = calc.SpanCalcs[span];
    // The order of this list decides ties. The scan below replaces the current entry only on a
    // strictly larger share, so an equal share later in the list never wins and the earlier
    // check's name is printed.
    std::vector<Share> shares{
        {calc.MomentUtilisation, ExceedsLimit(calc.MaxMoment, calc.MomentCapacity), "момент"},
        {calc.ShearUtilisation, ExceedsLimit(calc.MaxShear, calc.ShearCapacity), "поперечная сила"},
        {spanCalc.StabilityUtilisation, ExceedsLimit(spanCalc.Stress, spanCalc.StressLimit),
         "устойчивость"},
        {spanCalc.DeflectionUtilisation,
         ExceedsLimit(spanCalc.Deflection, spanCalc.DeflectionLimit), "прогиб"},
    };
    // A section that burns through adds a single fire entry, always marked failed, instead of the
    // separate fire moment, shear and stability entries.
    if (const std::optional<TFireCalc>& fire = calc.Fire; fire && fire->BurnsThrough) {
        shares.push_back({fire->MomentUtilisation, true, "огнестойкость, сечение выгорает"});
    } else if (fire) {
        shares.push_back({fire->MomentUtilisation,
                          ExceedsLimit(fire->FireMoment, fire->MomentCapacity),
                          "огнестойкость, момент"});
        shares.push_back({fire->ShearUtilisation, ExceedsLimit(fire->FireShear, fire->ShearCapacity),
                          "огнестойкость, поперечная сила"});
        // The fire stability share is added only when the fire result has an entry for this span
        // index; otherwise the row falls back to the other shares.
        if (span < fire->Spans.size()) {
            const TFireSpanCalc& fireSpan = fire->Spans[span];
            shares.push_back({fireSpan.Utilisation,
                              ExceedsLimit(fireSpan.Stress, fire->FireStrength),
                              "огнестойкость, устойчивость"});
        }
    }
    // Scanning starts from the first entry, which is the beam's moment check, so the list is never
    // empty here.
    const Share* largest = &shares.front();
    for (const Share& share : shares) {
        // Any NaN share wins, and once a NaN is held no number can replace it. For example, shares
        // 45, NaN and 80 select the NaN, and only a later NaN can still take its place.
        if (std::isnan(share.Percent) ||
            (!std::isnan(largest->Percent) && share.Percent > largest->Percent)) {
            largest = &share;
        }
    }
    // The verdict comes from the selected entry's own Failed flag, not from comparing its percent
    // with 100.
    return HtmlShare(FormatUtilisation(largest->Percent, largest->Failed)) + " (" + largest->Check +
           ")";
}

// Builds one span's stability paragraph from the values the design stored in calc.SpanCalcs. The
// factors kпм, φм and σ are only printed, never recomputed here. The user's optional inputs (lp,
// moment, kф) replace the span's values only when IsGiven accepts them.
std::string StabilityBlock(const TReportInput& input, std::size_t span) {
    const TBeamCalc& calc = input.Calc;
    const TReportWording& words = WordingOf(calc.Norms);
    const TSpanCalc& spanCalc = calc.SpanCalcs[span];
    // A given calc.Lp is multiplied by 1000 to match the millimetres of SlopeLength. For example,
    // 3.2 prints as 3200; without a given value the span's slope length is printed.
    const std::string lp = IsGiven(calc.Lp)
                               ? F(calc.Lp * 1000)
                               : F(static_cast<float>(input.Beam.Spans[span].SlopeLength));
    // Without a user moment the span's own maximum moment is printed, and it is the only case that
    // gets an arrangement note below.
    const std::string moment = IsGiven(calc.MomentLp) ? F(calc.MomentLp) : F(spanCalc.MaxMoment);
    // kф falls back to 1.13 when the user left it empty or gave zero.
    const std::string kf = F(IsGiven(calc.Kf) ? calc.Kf : DefaultShapeFactor);
    const std::string b = I(calc.WidthMm);
    const std::string h = I(calc.HeightMm);
    const std::string m = I(calc.RestraintCount);
    // The -1 marker of an empty count skips all kпм lines. A count of 0 still counts as restrained
    // and prints the kпм formula with m = 0.
    const bool restrained = calc.RestraintCount >= 0;

    std::string html = "Расстояние между точками раскрепления сжатой кромки, "
                       R"(l<font size="1"> p</font> = )" +
                       lp + " мм.<br>";
    // A moment the user gave belongs to no arrangement.
    const std::string note =
        IsGiven(calc.MomentLp) ? "" : ArrangementNote(input.Beam, spanCalc.MomentArrangement);
    html += R"(Максимальный момент на участке l<font size="1"> p</font>, M = )" + moment +
            " кг&middot;м" + note + ".<br>";
    html += R"(Коэффициент формы эпюры на участке l<font size="1"> p</font>, )"
            R"(k<font size="1"> ф</font> = )" +
            kf + ".<br>";
    if (restrained) {
        html += "Количество точек раскрепления растянутой кромки, m = " + m + ".<br>";
    }
    html += R"(Определим коэффициент &phi;<font size="1"> м</font>.<br>)";
    html += R"(&phi;<font size="1"> м</font> = 140 &middot; )" + b + "&sup2; &middot; " + kf +
            " / (" + lp + " &middot; " + h + ") = " + F(spanCalc.PhiM) + " .<br>";
    if (restrained) {
        html += R"(Так как растянутая кромка на участке l<font size="1"> p</font> раскреплена )"
                R"(из плоскости, коэффициент &phi;<font size="1"> м</font> )"
                R"(умножим на коэффициент k<font size="1"> пм</font>.<br>)";
        // With up to three points the fraction is printed with m substituted. For example, m = 2
        // gives 2² / (2² + 1), which is 0.8. From four points on it is replaced by 1, as the
        // printed sentence says.
        if (calc.RestraintCount < 4) {
            html += R"(k<font size="1"> пм</font> = 1 + [)" + KpmLengthTerms(lp, h) +
                    " - 1] &middot; [" + m + "&sup2; / (" + m +
                    "&sup2; + 1)] = " + F(spanCalc.Kpm) + ".<br>";
        } else {
            html += "Количество точек раскрепления растянутой кромки более трех, "
                    "следовательно выражение "
                    "[m&sup2; / (m&sup2; + 1)] из " +
                    std::string(words.KpmFormulaOf) + " принимаем равным единице.<br>" +
                    R"(k<font size="1"> пм</font> = 1 + [)" +
                    KpmLengthTerms(lp, h) + " - 1] &middot; 1 = " + F(spanCalc.Kpm) + ".<br>";
        }
        // This line is printed only when restrained. Unrestrained spans go straight to σ, which
        // uses PhiMTotal alone.
        html += R"(&phi;<font size="1"> м</font> = &phi;<font size="1"> м</font>)"
                R"( &middot; k<font size="1"> пм</font> = )" +
                F(spanCalc.PhiM) + " &middot; " + F(spanCalc.Kpm) + " = " + F(spanCalc.PhiMTotal) +
                ".<br>";
    }
    html += "Определим максимальное напряжение изгиба &sigma;.<br>";
    // The (10) printed before the moment is part of the displayed formula. The stress shown is
    // spanCalc.Stress from the design, not a product worked out from the printed operands.
    html += "&sigma; = (10) &middot; " + moment + " / (" + F(spanCalc.PhiMTotal) + " &middot; " +
            F(calc.SectionModulus) + ") = " + F(spanCalc.Stress) + " МПа.<br>";
    // Only a stress strictly above the limit fails. Equal values take the passing branch and print
    // "&lt;".
    if (spanCalc.Stress > spanCalc.StressLimit) {
        html += std::string(words.StabilityVerdict) + " не выполняется (&sigma; &gt; R , " +
                F(spanCalc.Stress) + " &gt; " +
                F(spanCalc.StressLimit) +
                "), устойчивость плоской формы деформирования не обеспечена.<br><br>";
    } else {
        html += std::string(words.StabilityVerdict) + " выполняется (&sigma; &lt; R , " +
                F(spanCalc.Stress) + " &lt; " +
                F(spanCalc.StressLimit) +
                "), устойчивость плоской формы деформирования обеспечена.<br><br>";
    }
    return html;
}

// The shear deflection of a span with a free end and its sum with U0, which the design took
// downward positive: an overhang lifted by the span behind it comes down by its shear.
std::string FreeEndShearLines(const TBeamCalc& calc, const TSpanCalc& spanCalc) {
    const std::string us = F(spanCalc.ShearDeflection);
    const std::string u0 = F(spanCalc.BendingDeflection);
    const std::string g = F(ShearModulus(calc));
    const std::string a = F(SectionArea(calc));
    // The free end carries no moment, so M(x) - Mоп is ShearMoment and Mоп its negative.
    const std::string support = F(0.0f - spanCalc.ShearMoment);
    std::string html = R"(Момент в опорном сечении консоли, M<font size="1"> оп</font> = )" +
                       support +
                       " кг&middot;м, на свободном конце M(x) = 0 (от нагрузок, по которым "
                       "определяются прогибы).<br>";
    // G and A are printed from the helper functions ShearModulus and SectionArea, while E, b and h
    // come from calc. The results on these lines are therefore only as consistent as those helpers
    // are with calc.
    html += "Модуль сдвига, G = E / 20 = " + F(calc.Modulus) + " / 20 = " + g + " МПа.<br>";
    html += "Площадь сечения, A = b &middot; h = " + F(calc.WidthCm) + " &middot; " +
            F(calc.HeightCm) + " = " + a + " см&sup2;.<br>";
    html += R"(Определим прогиб консоли от деформаций сдвига U<font size="1"> сдв</font>.<br>)";
    html += R"(U<font size="1"> сдв</font> = (100) &middot; (0 - ()" + support +
            ")) / (5/6 &middot; " + g + " &middot; " + a + ") = " + us + " мм.<br>";
    html += "Определим максимальный прогиб U.<br>";
    // BendsUpward selects the absolute difference, because the shear part acts downward against an
    // upward bending deflection. Otherwise both parts add. Either way the total printed is
    // spanCalc.Deflection as stored.
    if (spanCalc.BendsUpward) {
        html += "Прогиб без учета деформаций сдвига направлен вверх, прогиб от деформаций "
                "сдвига - вниз.<br>";
        html += R"(U = |U<font size="1"> сдв</font> - U<font size="1"> 0</font>| = |)" + us +
                " - " + u0 + "| = " + F(spanCalc.Deflection) + " мм.<br>";
    } else {
        html += R"(U = U<font size="1"> 0</font> + U<font size="1"> сдв</font> = )" + u0 + " + " +
                us + " = " + F(spanCalc.Deflection) + " мм.<br>";
    }
    return html;
}

// Prints one span's deflection paragraph. It gives U0 with its position and arrangement, then
// either the cantilever shear lines or the shear-factor formula, then the limit and the verdict.
std::string DeflectionBlock(const TReportInput& input, std::size_t span) {
    const TBeamCalc& calc = input.Calc;
    const TSpanCalc& spanCalc = calc.SpanCalcs[span];
    const TSpan& beamSpan = input.Beam.Spans[span];
    const std::string l = I(beamSpan.SlopeLength);
    const std::string h = I(calc.HeightMm);
    const std::string c = F(ShearDeformationFactor);
    const std::string n = F(spanCalc.DeflectionDivisor);
    const std::string limit = F(spanCalc.DeflectionLimit);

    std::string html = "Расчетная длина пролета, l = " + l + " мм.<br>";
    html += R"(Прогиб без учета деформаций сдвига, U<font size="1"> 0</font> = )" +
            F(spanCalc.BendingDeflection) +
            " мм (из решения "
            "дифференциального уравнения изогнутой оси балки, координата максимального "
            "прогиба x = " +
            F(DeflectionPosition(input, span)) + " м)" +
            ArrangementNote(input.Beam, spanCalc.DeflectionArrangement) + ".<br>";
    // Spans with a free end skip the c·(h/l)² factor entirely and use the cantilever's own shear
    // deflection instead.
    if (HasFreeEnd(beamSpan)) {
        html += FreeEndShearLines(calc, spanCalc);
    } else {
        html += "Высота сечения, h = " + h + " мм.<br>";
        html += "Коэффициент учета влияния деформаций сдвига, c = " + c + ".<br>";
        html += "Определим максимальный прогиб U.<br>";
        // The "/ 1" is the k of the section formula, equal to 1 for a constant section.
        html += "U = [1 + " + c + " &middot; (" + h + " / " + l + ")&sup2;] &middot; " +
                F(spanCalc.BendingDeflection) + " / 1 = " + F(spanCalc.Deflection) + " мм.<br>";
    }
    // With the table option the limit text comes from DeflectionLimitLines. The 1/n wording and
    // the cantilever doubling below are then not printed.
    if (input.Design.DeflectionByTable) {
        html += DeflectionLimitLines(input, span, "табл. Д.1 СП 20.13330.2016");
    } else {
        html += R"(Определим предельно допустимый прогиб U<font size="1"> пред</font>.<br>)";
        html += "Доля пролета, составляющая предельно-допустимый прогиб - 1 / " + n + ".<br>";
        // For a cantilever the limit shown is 2·l/n. For example, l = 1500 and n = 200 give 15 mm,
        // which must match spanCalc.DeflectionLimit computed in the design.
        if (HasFreeEnd(beamSpan)) {
            html += "Так как пролет консольный, расчетную длину нужно удвоить в соответствии "
                    "с примечанием 1 к табл.Е.1 [3].<br>"
                    R"(U<font size="1"> пред</font> = 2 &middot; l / )" +
                    n + " = 2 &middot; " + l + " / " + n + " = " + limit + " мм. <br>";
        } else {
            html += R"(U<font size="1"> пред</font> = l / )" + n + " = " + l + " / " + n +
                    " = " + limit + " мм. <br>";
        }
    }
    // The comparison is strict, as in the other checks, so a deflection equal to the limit is
    // reported as met.
    if (spanCalc.Deflection > spanCalc.DeflectionLimit) {
        html += "Так как максимальный прогиб больше предельно-допустимого (" +
                F(spanCalc.Deflection) + " &gt; " + limit +
                "), необходимая жесткость не обеспечена.<br><br>";
    } else {
        html += "Так как максимальный прогиб меньше предельно-допустимого (" +
                F(spanCalc.Deflection) + " &lt; " + limit +
                "), необходимая жесткость обеспечена.<br><br>";
    }
    return html;
}

} // namespace

// Prints the beam-wide bending check: the rearranged formula, the capacity line, the governing
// moment with its importance and arrangement notes, and the verdict. All numbers are read from
// calc, and the section does not depend on the span.
std::string MomentCheckSection(const TReportInput& input) {
    const TBeamCalc& calc = input.Calc;
    const std::string m = F(calc.MaxMoment);
    const std::string capacity = F(calc.MomentCapacity);
    const TReportWording& words = WordingOf(calc.Norms);
    std::string html = Title("Проверка по моменту");
    html += "Для определения предельно-допустимого момента преобразуем " +
            std::string(words.BendingFormula) + ".<br><br>";
    html += R"(<div align="center">М<font size="1"> пред</font> = W &middot; R , где</div><br>)";
    html += "W - момент сопротивления сечения, см&sup3;,<br>";
    html += "R - расчетное сопротивление изгибу, МПа.<br><br>";
    html += R"(Определим предельно-допустимый момент М<font size="1"> пред</font>.<br>)";
    // The (0.1) is printed as part of the formula. The capacity shown is calc.MomentCapacity, not
    // a product computed here.
    html += R"(М<font size="1"> пред</font> = ()" + F(0.1f) + ") &middot; " +
            F(calc.SectionModulus) + " &middot; " + F(calc.BendingStrength) + " = " + capacity +
            " кг&middot;м.<br>";
    // The masculine form makes the importance note agree grammatically with "момент"; the shear
    // check passes the feminine form for "сила".
    html += "Максимальный действующий момент из статического расчета балки" +
            ImportanceNote(calc, TForceGender::Masculine) + ", М = " + m +
            " кг&middot;м" + ArrangementNote(input.Beam, calc.MaxMomentArrangement) + ".<br>";
    if (calc.MaxMoment > calc.MomentCapacity) {
        html += "Так как максимальный действующий момент больше предельно-допустимого (" + m +
                " &gt; " + capacity + "), несущая способность по моменту не обеспечена.<br><br>";
    } else {
        html += "Так как максимальный действующий момент меньше предельно-допустимого (" + m +
                " &lt; " + capacity + "), несущая способность по моменту обеспечена.<br><br>";
    }
    return html;
}

// Prints the beam-wide shear check in the same order as the moment check: formula, capacity from
// I·b·Rs/S, the governing shear force, then a strict-inequality verdict.
std::string ShearCheckSection(const TReportInput& input) {
    const TBeamCalc& calc = input.Calc;
    const std::string q = F(calc.MaxShear);
    const std::string capacity = F(calc.ShearCapacity);
    const TReportWording& words = WordingOf(calc.Norms);
    std::string html = Title("Проверка по поперечной силе");
    html += "Для определения предельно-допустимого значения поперечной силы преобразуем " +
            std::string(words.ShearFormula) + ".<br><br>";
    html += R"(<div align="center">Q<font size="1"> пред</font> = I &middot; b &middot; )"
            R"(R<font size="1"> s</font> / S , где</div><br>)";
    html += "I - момент инерции сечения, см&#8308;,<br>";
    html += "b - ширина сечения, см,<br>";
    html += R"(R<font size="1"> s</font> - расчетное сопротивление скалыванию, МПа,<br>)";
    html += "S - статический момент, см&sup3;.<br><br>";
    html +=
        R"(Определим предельно-допустимое значение поперечной силы Q<font size="1"> пред</font>.<br>)";
    // The (10) in front is printed as part of the formula. The capacity is calc.ShearCapacity as
    // the design computed it.
    html += R"(Q<font size="1"> пред</font> = (10) &middot; )" + F(calc.Inertia) + " &middot; " +
            F(calc.WidthCm) + " &middot; " + F(calc.ShearStrength) + " / " + F(calc.StaticMoment) +
            " = " + capacity + " кг.<br>";
    html += "Максимальная поперечная сила из статического расчета балки" +
            ImportanceNote(calc, TForceGender::Feminine) + ", Q = " + q + " кг" +
            ArrangementNote(input.Beam, calc.MaxShearArrangement) + ".<br>";
    if (calc.MaxShear > calc.ShearCapacity) {
        html += "Так как максимальная поперечная сила больше предельно-допустимой (" + q +
                " &gt; " + capacity +
                "), несущая способность по поперечной силе не обеспечена.<br><br>";
    } else {
        html += "Так как максимальная поперечная сила меньше предельно-допустимой (" + q +
                " &lt; " + capacity +
                "), несущая способность по поперечной силе обеспечена.<br><br>";
    }
    return html;
}

// Writes the general stability formulas once and then hands StabilityBlock to SpanBlocks, which
// produces the per-span numeric paragraphs.
std::string StabilitySection(const TReportInput& input) {
    const TReportWording& words = WordingOf(input.Calc.Norms);
    std::string html = Title("Проверка устойчивости плоской формы деформирования");
    html += "Максимальные изгибные напряжения определяются из " +
            std::string(words.StabilityCondition) + " (левая часть).<br><br>";
    html += R"(<div align="center">&sigma; = M / )"
            R"((&phi;<font size="1"> м</font> &middot; W) , где</div><br>)";
    html += "M - максимальный момент, кг&middot;м,<br>";
    html +=
        R"(&phi;<font size="1"> м</font> - коэффициент, характеризующий устойчивость из плоскости,<br>)";
    html += "W - момент сопротивления сечения, см&sup3;.<br><br>";
    html += R"(Коэффициент &phi;<font size="1"> м</font> определяется по )" +
            std::string(words.PhiFormula) + ".<br><br>";
    html +=
        R"(<div align="center">&phi;<font size="1"> м</font> = 140 &middot; b&sup2;)"
        R"( &middot; k<font size="1"> ф</font> / (l<font size="1"> p</font> &middot; h) , где</div><br>)";
    html += "b - ширина сечения, мм,<br>";
    html += "h - высота сечения, мм,<br>";
    html += R"(l<font size="1"> p</font> - расстояние между опорными сечениями элемента, )"
            "а при закреплении сжатой кромки элемента в промежуточных точках от смещения из "
            "плоскости изгиба - расстояние между этими точками, мм,<br>";
    html += R"(k<font size="1"> ф</font> - коэффициент формы эпюры на участке )"
            R"(l<font size="1"> p</font>, )" +
            std::string(words.ShapeFactorSource) + ".<br><br>";
    html += R"(Если на участке l<font size="1"> p</font> имеются точки подкрепления )"
            R"(растянутой кромки, то коэффициент &phi;<font size="1"> м</font> нужно помножить на )"
            R"(коэффициент k<font size="1"> пм</font>, определяемый по )" +
            std::string(words.KpmFormula) + ".<br><br>";
    // The subscripted symbol goes into the same KpmLengthTerms that StabilityBlock fills with
    // numbers, so the general and per-span kпм formulas share one layout.
    const std::string lp = R"(l<font size="1"> p</font>)";
    html += R"(<div align="center">k<font size="1"> пм</font> = 1 + [)" + KpmLengthTerms(lp, "h") +
            R"( - 1] &middot; [m&sup2; / (m&sup2; + 1)] , где</div><br>)";
    html += R"(h, l<font size="1"> p</font> - то же, что и в )" + std::string(words.PhiFormula) +
            ",<br>";
    html += "m - количество точек подкрепления растянутой кромки.<br><br>";
    html += SpanBlocks(input, StabilityBlock);
    return html;
}

std::string DeflectionSection(const TReportInput& input) {
    std::string html = Title("Проверка по прогибам");
    html += input.Design.DeflectionByTable
                ? "Предельно-допустимый прогиб определяется по табл. Д.1 СП 20.13330.2016.<br><br>"
                : "Предельно-допустимый прогиб определяется как доля пролета в соответствии с "
                  "табл.16 [1] и табл.Е.1 [3].<br><br>";
    html += "Максимальный прогиб определяется по формуле 50 [1].<br><br>";
    html += R"(<div align="center">U = [1 + c &middot; (h / l)&sup2;] &middot; )"
            R"(U<font size="1"> 0</font> / k , где</div><br>)";
    html += R"(U<font size="1"> 0</font> - прогиб без учета деформаций сдвига, мм,<br>)";
    html += "k - коэффициент принимаемый равным 1 для балок постоянного сечения,<br>";
    html += "c - коэффициент, учитывающий влияние деформаций сдвига и определяемый "
            "по табл.Г.3 [1],<br>";
    html += "h - высота сечения, мм,<br>";
    html += "l - длина пролета, мм.<br><br>";
    const auto& spans = input.Beam.Spans;
    // The cantilever shear explanation is written once, and only if at least one span of the beam
    // has a free end.
    if (std::any_of(spans.begin(), spans.end(), HasFreeEnd)) {
        html += "Для пролета со свободным концом (консоли) коэффициент c, полученный для пролета "
                "между опорами, не применяется: к прогибу U<font size=\"1\"> 0</font> "
                "прибавляется прогиб консоли от деформаций сдвига по ее собственной эпюре "
                "моментов.<br><br>";
        html += R"(<div align="center">U<font size="1"> сдв</font> = (M(x) - )"
                R"(M<font size="1"> оп</font>) / (k<font size="1"> сдв</font> &middot; G )"
                R"(&middot; A) , где</div><br>)";
        html += "M(x) - момент в сечении, где определяется прогиб, кг&middot;м,<br>";
        html += R"(M<font size="1"> оп</font> - момент в опорном сечении консоли, )"
                "кг&middot;м,<br>";
        html += R"(k<font size="1"> сдв</font> = 5/6 - коэффициент сдвига прямоугольного )"
                "сечения,<br>";
        html += "G = E / 20 - модуль сдвига, МПа,<br>";
        html += "A = b &middot; h - площадь сечения, см&sup2;;<br>";
        html += "(100) - множитель перевода кг&middot;м / (МПа &middot; см&sup2;) в мм.<br><br>";
    }
    // This sentence only describes which loads were used. The deflections themselves come already
    // computed in calc.
    html += input.Design.LongTermDeflection
                ? "Прогибы определяются от постоянных и временных длительных нагрузок.<br><br>"
                : "Прогибы определяются от постоянных и временных кратковременных "
                  "нагрузок.<br><br>";
    html += SpanBlocks(input, DeflectionBlock);
    return html;
}

// Builds the summary table with two header rows and one row per reported span, then appends the
// bearing table. A row repeats the beam-wide moment and shear values next to that span's stability
// and deflection results.
std::string SummaryTableSection(const TReportInput& input) {
    const TBeamCalc& calc = input.Calc;
    std::string html = Title("Итоговая сводная таблица");
    html += TableStart;
    html += R"(<tr align="center">)"
            R"(<td width="60" rowspan="2">Пролет</td>)"
            R"(<td width="60" rowspan="2">L<font size="1"> геом</font></td>)"
            R"(<td colspan="2">Моменты,<br>кг&middot;м</td>)"
            R"(<td colspan="2">Поперечная сила,<br>кг</td>)"
            R"(<td colspan="2">Устойчивость,<br> МПа</td>)"
            R"(<td colspan="3">Прогибы,<br> мм</td>)"
            R"(<td width="80" rowspan="2">Использование, %</td>)"
            "</tr>";
    html += R"(<tr align="center">)"
            R"(<td width="60">М<font size="1"> пред</font></td>)"
            R"(<td width="60">М</td>)"
            R"(<td width="60">Q<font size="1"> пред</font></td>)"
            R"(<td width="60">Q</td>)"
            R"(<td width="60">&sigma;<font size="1"> макс</font></td>)"
            R"(<td width="60">&sigma;</td>)"
            R"(<td width="60">U<font size="1"> пред</font></td>)"
            R"(<td width="60">U</td>)"
            R"(<td width="60">X, м</td>)"
            "</tr>";
    // Rows are limited to ReportedSpanCount, which indexes both calc.SpanCalcs and
    // input.Beam.Spans, so both must hold at least that many entries.
    const std::size_t count = ReportedSpanCount(input);
    for (std::size_t i = 0; i < count; ++i) {
        const TSpanCalc& spanCalc = calc.SpanCalcs[i];
        html += R"(<tr align="center">)";
        html += Cell(I(static_cast<int32_t>(i + 1)));
        // The slope length is converted from millimetres to metres for the table. For example,
        // 4500 prints as 4.5.
        html += Cell(F(static_cast<float>(input.Beam.Spans[i].SlopeLength) * 0.001f));
        html += Cell(F(calc.MomentCapacity)) + Cell(F(calc.MaxMoment));
        html += Cell(F(calc.ShearCapacity)) + Cell(F(calc.MaxShear));
        html += Cell(F(spanCalc.StressLimit)) + Cell(F(spanCalc.Stress));
        html += Cell(F(spanCalc.DeflectionLimit)) + Cell(F(spanCalc.Deflection));
        html += Cell(F(DeflectionPosition(input, i)));
        // The last column shows the largest share among all checks that concern this span,
        // labelled with the check's name.
        html += Cell(LargestSpanShare(calc, i));
        html += "</tr>";
    }
    html += "</table><br><br>";
    html += BearingSummaryTable(input);
    return html;
}

// The first sentence depends only on calc.AllChecksPassed, and the bearing conclusion follows it
// unconditionally.
std::string ConclusionSection(const TReportInput& input) {
    std::string html = Title("Заключение по расчету");
    html += input.Calc.AllChecksPassed
                ? "Так как все проверки выполняются - необходимая прочность и жесткость "
                  "балки обеспечена.<br><br>"
                : "Так как некоторые проверки не выполняются - необходимая прочность и/или "
                  "жесткость балки не обеспечена.<br><br>";
    html += BearingConclusion(input);
    return html;
}

std::string LiteratureSection() {
    std::string html = Title("Список литературы");
    html += "1. СТО 36554501-002-2006 ''Деревянные клееные и цельнодеревянные конструкции. "
            "Методы проектирования и расчета''.<br>";
    // Entry [2] is built from DravolitStandard in the header, so the designation is defined in one
    // place.
    html += "2. " + std::string(DravolitStandard) +
            " ''Деревянные конструкции. Многослойный клееный из шпона "
            "материал Dravolit (Драволит). Общие технические требования''.<br>";
    html += "3. СП 20.13330.2011 ''Нагрузки и воздействия''.<br>";
    return html;
}

} // namespace balka
