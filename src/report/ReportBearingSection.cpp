// Reactions are kg, the width cm, lengths mm (cm inside the stress formula), strengths MPa; the
// unit factor (0.1) turns kg/cm2 into MPa as in the other checks. "<" and ">" of the text are
// character references, as everywhere in the report.
#include "report/ReportBearingSection.h"

#include "design/BearingCheck.h"
#include "design/Utilisation.h"
#include "report/ReportText.h"
#include "report/ReportWording.h"

namespace balka {

using report::Cell;
using report::F;
using report::HtmlShare;
using report::I;
using report::TableStart;
using report::Title;

namespace {

// The symbols are HTML fragments with the subscript set in a small font, and they are shared by
// the formulas and the table headers.
const char* const kSigma = R"(&sigma;<font size="1"> см</font>)";
const char* const kLength = R"(l<font size="1"> оп</font>)";
const char* const kRequired = R"(l<font size="1"> треб</font>)";
const char* const kStrength = R"(R<font size="1"> см</font>)";

// Only these two verdicts print a stress and a utilisation; every other verdict shows "-".
bool Checked(const TBearingCalc& bearing) {
    return bearing.Verdict == TBearingVerdict::Passed || bearing.Verdict == TBearingVerdict::Failed;
}

std::string Verdict(const TBearingCalc& bearing) {
    switch (bearing.Verdict) {
    case TBearingVerdict::NoSeatNeeded:
        return "смятия нет";
    case TBearingVerdict::NotGiven:
        return "не проверялась";
    case TBearingVerdict::Passed:
        return "проходит";
    case TBearingVerdict::Failed:
        // Failed leaves the switch and reaches the final return, so the function returns a text
        // for every value.
        break;
    }
    return "не проходит";
}

std::string LengthText(const TBearingCalc& bearing) {
    return bearing.Length ? I(*bearing.Length) : "не задана";
}

// A support the reaction does not press on needs no length and shows "-". Every other support
// shows RequiredLengthMm of the computed value.
std::string RequiredText(const TBearingCalc& bearing) {
    return bearing.Verdict == TBearingVerdict::NoSeatNeeded ? "-"
                                                            : F(RequiredLengthMm(bearing.Required));
}

// The text ends in one of three ways. If no seat is needed, it stops after the reaction. If no
// length was given, it stops after the required length. Otherwise the stress line and the verdict
// follow.
std::string SupportBlock(const TBeamCalc& calc, const TBearingCalc& bearing) {
    std::string html = "<b>Опора " + I(bearing.Support) + "</b> (x = " + I(bearing.X) +
                       " мм).<br>";
    html += "Наибольшая расчетная реакция" + ImportanceNote(calc, TForceGender::Feminine) +
            ", R = " + F(bearing.Reaction) + " кг.<br>";
    if (bearing.Verdict == TBearingVerdict::NoSeatNeeded) {
        return html + "Реакция не прижимает балку к опоре: смятия нет, длина опирания не "
                      "требуется.<br><br>";
    }
    // The formula shows Required as computed, while the advice below quotes RequiredLengthMm of
    // it, as the tables do.
    html += std::string(kRequired) + " = " + F(bearing.Reaction) + " / (" + F(calc.WidthCm) +
            " &middot; " + F(calc.BearingStrength) + ") = " + F(bearing.Required) + " мм.<br>";
    const std::string required = F(RequiredLengthMm(bearing.Required));
    if (!bearing.Length) {
        return html + "Длина опирания не задана, проверка не выполнялась: длина опирания должна "
                      "быть не менее " +
               required + " мм.<br><br>";
    }
    html += std::string(kLength) + " = " + I(*bearing.Length) + " мм.<br>";
    // The length in mm is shown multiplied by 0.1 to give cm. For example, R = 1200 kg, b = 10 cm
    // and a length of 100 mm give 0,1 · 1200 / (10 · 10) = 1,2 MPa.
    html += std::string(kSigma) + " = (" + F(0.1f) + ") &middot; " + F(bearing.Reaction) + " / (" +
            F(calc.WidthCm) + " &middot; " + F(static_cast<float>(*bearing.Length) * 0.1f) +
            ") = " + F(bearing.Stress) + " МПа.<br>";
    const std::string stress = F(bearing.Stress);
    const std::string strength = F(calc.BearingStrength);
    // Only Failed gives the failing text and the required length; any other verdict here gives the
    // passing text.
    if (bearing.Verdict == TBearingVerdict::Failed) {
        html += "Так как напряжения смятия больше расчетного сопротивления (" + stress +
                " &gt; " + strength +
                "), прочность на смятие не обеспечена: длина опирания должна быть не менее " +
                required + " мм.<br><br>";
    } else {
        html += "Так как напряжения смятия меньше расчетного сопротивления (" + stress +
                " &lt; " + strength + "), прочность на смятие обеспечена.<br><br>";
    }
    return html;
}

// How the design bearing strength comes from the normative one, by the rules of the design.
std::string BearingStrengthLines(const TBeamCalc& calc) {
    // The text under the current rules lists seven factors. The other text divides by the
    // responsibility factor instead. Both only print the calculation's factors and its
    // BearingStrength; nothing is computed here.
    if (calc.Norms == TDesignNorms::Sp64) {
        return "Расчетное сопротивление смятию получим по формуле (1) [1] умножением "
               R"(нормативного значения R<sup>А</sup><font size="1"> см.90</font> на )"
               R"(коэффициенты условий работы (m<font size="1"> б</font> относится только к )"
               "изгибу).<br>" +
               std::string(kStrength) +
               R"( = R<sup>А</sup><font size="1"> см.90</font> &middot; m<font size="1"> дл</font>)"
               R"( &middot; m<font size="1"> в</font> &middot; m<font size="1"> т</font>)"
               R"( &middot; m<font size="1"> а</font> &middot; m<font size="1"> см</font>)"
               R"( &middot; m<font size="1"> сс</font> = )" +
               F(calc.BearingStrengthNorm) + " &middot; " + F(calc.DurationFactorStrength) +
               " &middot; " + F(calc.ServiceFactor) + " &middot; " + F(calc.TemperatureFactor) +
               " &middot; " + F(calc.ImpregnationFactor) + " &middot; " +
               F(calc.BearingModeFactor) + " &middot; " + F(calc.ServiceLifeFactor) + " = " +
               F(calc.BearingStrength) + " МПа.<br>";
    }
    return "Расчетное сопротивление смятию получим умножением нормативного значения "
           R"(R<font size="1"> см90</font> на коэффициенты условий работы; коэффициент )"
           R"(m<font size="1"> б</font> относится к изгибу и скалыванию и здесь не )"
           "применяется.<br>" +
           std::string(kStrength) +
           R"( = R<font size="1"> см90</font> &middot; m<font size="1"> д,1</font>)"
           R"( &middot; m<font size="1"> в</font> &middot; m<font size="1"> т</font>)"
           R"( &middot; m<font size="1"> а</font> / &gamma;<font size="1"> к/о</font> = )" +
           F(calc.BearingStrengthNorm) + " &middot; " + F(calc.DurationFactorStrength) +
           " &middot; " + F(calc.ServiceFactor) + " &middot; " + F(calc.TemperatureFactor) +
           " &middot; " + F(calc.ImpregnationFactor) + " / " + F(calc.ResponsibilityFactor) +
           " = " + F(calc.BearingStrength) + " МПа.<br>";
}

} // namespace

// Empty when the calculation has no supports. Otherwise it gives the formula with its legend, the
// required-length formula, the derivation of the strength, the width, one block per support and
// then the table.
std::string BearingSection(const TReportInput& input) {
    const TBeamCalc& calc = input.Calc;
    if (calc.Bearings.empty()) {
        return "";
    }
    std::string html = Title("Проверка на смятие поперек волокон на опорах");
    html += "Напряжения смятия поперек волокон в местах опирания балки определяются от "
            "наибольшей расчетной реакции опоры.<br><br>";
    html += R"(<div align="center">)" + std::string(kSigma) + " = R / (b &middot; " + kLength +
            ") &le; " + kStrength + " , где</div><br>";
    html += "R - наибольшая расчетная реакция опоры, кг,<br>";
    html += "b - ширина сечения (всех элементов), см,<br>";
    html += std::string(kLength) + " - длина опирания балки вдоль ее оси, см,<br>";
    html += std::string(kStrength) +
            " - расчетное сопротивление местному смятию поперек волокон на опорах, МПа.<br><br>";
    html += "Требуемая длина опирания, мм (при R в кг, b в см и " + std::string(kStrength) +
            " в МПа):<br>";
    html += R"(<div align="center">)" + std::string(kRequired) + " = R / (b &middot; " +
            kStrength + ")</div><br>";
    html += BearingStrengthLines(calc);
    html += "Ширина сечения, b = " + F(calc.WidthCm) + " см.<br><br>";
    for (const TBearingCalc& bearing : calc.Bearings) {
        html += SupportBlock(calc, bearing);
    }
    html += TableStart;
    html += R"(<tr align="center">)"
            R"(<td width="50">Опора</td>)"
            R"(<td width="60">X, мм</td>)"
            R"(<td width="60">R, кг</td>)"
            "<td width=\"60\">" +
            std::string(kLength) + ", мм</td><td width=\"60\">" + kSigma +
            ", МПа</td><td width=\"60\">" + kStrength + ", МПа</td><td width=\"60\">" +
            kRequired + ", мм</td>" + R"(<td width="90">Заключение</td>)" + "</tr>";
    for (const TBearingCalc& bearing : calc.Bearings) {
        html += R"(<tr align="center">)";
        html += Cell(I(bearing.Support)) + Cell(I(bearing.X)) + Cell(F(bearing.Reaction));
        html += Cell(LengthText(bearing));
        // For a support that was not checked, the stress cell shows "-", while the strength column
        // still shows the design value.
        html += Cell(Checked(bearing) ? F(bearing.Stress) : "-");
        html += Cell(F(calc.BearingStrength));
        html += Cell(RequiredText(bearing));
        html += Cell(Verdict(bearing));
        html += "</tr>";
    }
    html += "</table><br><br>";
    return html;
}

// Has the same rows as the section's table but no X column. It adds the utilisation, which is
// flagged as exceeded when the verdict is Failed.
std::string BearingSummaryTable(const TReportInput& input) {
    const TBeamCalc& calc = input.Calc;
    if (calc.Bearings.empty()) {
        return "";
    }
    std::string html = "Смятие поперек волокон на опорах:<br>";
    html += TableStart;
    html += R"(<tr align="center">)"
            R"(<td width="60">Опора</td>)"
            R"(<td width="60">R, кг</td>)"
            "<td width=\"60\">" +
            std::string(kLength) + ", мм</td><td width=\"60\">" + kRequired +
            ", мм</td><td width=\"60\">" + kStrength + ", МПа</td><td width=\"60\">" + kSigma +
            R"(, МПа</td><td width="80">Использование, %</td></tr>)";
    for (const TBearingCalc& bearing : calc.Bearings) {
        html += R"(<tr align="center">)";
        html += Cell(I(bearing.Support)) + Cell(F(bearing.Reaction)) + Cell(LengthText(bearing));
        html += Cell(RequiredText(bearing)) + Cell(F(calc.BearingStrength));
        html += Cell(Checked(bearing) ? F(bearing.Stress) : "-");
        html += Cell(Checked(bearing)
                         ? HtmlShare(FormatUtilisation(bearing.Utilisation,
                                                       bearing.Verdict == TBearingVerdict::Failed))
                         : "-");
        html += "</tr>";
    }
    html += "</table><br><br>";
    return html;
}

// Lists only the supports whose verdict is NotGiven. Supports needing no seat are left out.
std::string BearingConclusion(const TReportInput& input) {
    std::string supports;
    int32_t count = 0;
    for (const TBearingCalc& bearing : input.Calc.Bearings) {
        if (bearing.Verdict == TBearingVerdict::NotGiven) {
            supports += (supports.empty() ? "" : ", ") + I(bearing.Support);
            ++count;
        }
    }
    if (count == 0) {
        return "";
    }
    // Grammatical number follows the count, e.g. supports 1 and 3 give "опор 1, 3: смятие на них".
    const bool one = count == 1;
    return std::string("Длина опирания не задана для ") + (one ? "опоры " : "опор ") + supports +
           ": смятие на " + (one ? "ней" : "них") +
           " не проверялось, требуемая длина опирания приведена в разделе ''Проверка на смятие "
           "поперек волокон на опорах''.<br><br>";
}

} // namespace balka
