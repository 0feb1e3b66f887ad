// Symbols are written as the rest of the report writes them: the letter, then its subscript in a
// small font; the normative values of the rules carry a superscript "А", the moduli of the
// second limit state "II". Signs Windows-1251 lacks are character references.
#include "report/ReportCurrentRules.h"

#include "design/CurrentRulesFactors.h"
#include "report/ReportText.h"

#include <string_view>

namespace balka {

using report::EscapeHtml;
using report::F;
using report::I;
using report::Title;

namespace {

// Writes a symbol with a small-font subscript, in the same markup the other report sections use.
std::string Sub(std::string_view letter, std::string_view sub) {
    return std::string(letter) + R"(<font size="1"> )" + std::string(sub) + "</font>";
}

// Writes a normative resistance: R with a superscript "А" and the given small-font subscript.
std::string Norm(std::string_view sub) {
    return "R<sup>А</sup>" + std::string(R"(<font size="1"> )") + std::string(sub) + "</font>";
}

// The use classes are indexed from 0 and the consequence classes from 1 through
// responsibilityClass - 1; both functions below guard those ranges.
const char* const kUseClasses[] = {"1а", "1б", "2", "3", "4а", "4б"};
const char* const kConsequenceClasses[] = {"КС-3 (повышенный)", "КС-2 (нормальный)",
                                           "КС-1 (пониженный)"};

// An index outside 0–5 prints "2", which is also the name at index 2.
const char* UseClassName(int32_t useClass) {
    return useClass >= 0 && useClass < 6 ? kUseClasses[useClass] : "2";
}

// Class 1 maps to КС-3 and class 3 to КС-1. Any value outside 1–3 prints the middle class КС-2.
const char* ConsequenceClassName(int32_t responsibilityClass) {
    return responsibilityClass >= 1 && responsibilityClass <= 3
               ? kConsequenceClasses[responsibilityClass - 1]
               : kConsequenceClasses[1];
}

// The two fixed ranges print their own wording. The middle range breaks out to print the user's
// temperature. Any mode outside the switch reaches the same fallback.
std::string TemperatureSentence(const TDesignInput& design) {
    switch (design.TemperatureMode) {
    case TTemperatureMode::UpTo35:
        return "Конструкция эксплуатируется при установившейся температуре воздуха до 35°С. ";
    case TTemperatureMode::From50:
        return "Конструкция эксплуатируется при установившейся температуре воздуха более 50°С. ";
    case TTemperatureMode::From35To50:
        break;
    }
    return "Конструкция эксплуатируется при установившейся температуре воздуха " +
           I(design.Temperature) + "°С. ";
}

std::string ModeSentence(const TBeamCalc& calc) {
    const std::string share = F(calc.LongTermShareDesign);
    // The branch follows calc.LoadMode and does not compare the share with 80 here. The "more than
    // 80%" wording therefore holds only as far as the design set LongTerm for that reason.
    if (calc.LoadMode == TLoadMode::LongTerm) {
        return "Доля расчетных постоянных и длительных нагрузок (постоянные целиком, временные в "
               "доле &gamma;<font size=\"1\"> d</font>) составляет " +
               share +
               "%, что более 80%: в соответствии с примечанием 1 к табл. 4 [1] принят режим "
               "нагружения Б.<br>";
    }
    return "Доля расчетных постоянных и длительных нагрузок (постоянные целиком, временные в доле "
           "&gamma;<font size=\"1\"> d</font>) составляет " +
           share + "%, что не более 80%: принят заданный режим нагружения " +
           LoadModeLetter(calc.LoadMode) + " по табл. 4 [1].<br>";
}

} // namespace

// Returns an empty string for any norms other than Sp64, so the caller can append it
// unconditionally.
std::string NormsLine(const TReportInput& input) {
    if (input.Calc.Norms != TDesignNorms::Sp64) {
        return "";
    }
    return R"(<div align="center">Расчет выполнен по СП 64.13330.2017 с изм. 1–4, )"
           "СП 20.13330.2016, ГОСТ 27751-2014</div><br>";
}

// Lists the normative values and moduli exactly as stored in calc, with the material name passed
// through EscapeHtml before it enters the HTML.
std::string CurrentStrengthSection(const TReportInput& input) {
    const TBeamCalc& calc = input.Calc;
    std::string html = Title("Прочностные характеристики");
    html += "Нормативные сопротивления и модули " + EscapeHtml(input.Design.MaterialName) +
            " (из однонаправленного шпона) приняты по табл. 7 и табл. В.2а [1].<br>";
    html += "Нормативное сопротивление изгибу в плоскости листа, " + Norm("и") + " = " +
            F(calc.BendingStrengthNorm) + " МПа.<br>";
    html += "Нормативное сопротивление скалыванию вдоль волокон, " + Norm("ск") + " = " +
            F(calc.ShearStrengthNorm) +
            " МПа (табл. 7, п. 8, меньшее из значений: какое из двух значений относится к "
            "балке, работающей в плоскости листа, нормы не указывают).<br>";
    html += "Нормативное сопротивление смятию поперек волокон на опорах, " + Norm("см.90") +
            " = " + F(calc.BearingStrengthNorm) + " МПа (табл. 7, п. 4).<br>";
    html += "Средний модуль упругости, " + Sub("E", "ср") + " = " + F(calc.ModulusNorm) +
            " МПа; средний модуль сдвига, " + Sub("G", "ср") + " = " + F(calc.ShearModulusNorm) +
            " МПа.<br><br>";
    return html;
}

// Prints each working-condition factor read from calc in turn: load mode, duration, service class,
// temperature, height, impregnation, service life, bearing and importance. Out-of-range service
// and consequence classes are printed through the fallbacks above.
std::string CurrentCoefficientsSection(const TReportInput& input) {
    const TBeamCalc& calc = input.Calc;
    const TDesignInput& design = input.Design;
    std::string html = Title("Коэффициенты условий работы");
    html += ModeSentence(calc);
    html += "Коэффициент длительной прочности по табл. 4 [1], " + Sub("m", "дл") + " = " +
            F(calc.DurationFactorStrength) + "; для модулей упругости и сдвига по п. 6.10 [1], " +
            Sub("m", "дл,E") + " = " + F(calc.DurationFactorStiffness) + ".<br><br>";
    html += "Класс условий эксплуатации " + std::string(UseClassName(design.UseClass)) +
            " по табл. 1 [1]. В соответствии с табл. 9 [1], коэффициент " + Sub("m", "в") +
            " = " + F(calc.ServiceFactor) + ".<br><br>";
    html += TemperatureSentence(design) + "В соответствии с п. 6.9 б [1], коэффициент " +
            Sub("m", "т") + " = " + F(calc.TemperatureFactor) + ".<br><br>";
    html += "Высота сечения - " + I(calc.HeightMm) + " мм. В соответствии с табл. 10 [1], " +
            "коэффициент " + Sub("m", "б") + " = " + F(calc.HeightFactor) +
            " (только для изгиба).<br><br>";
    // The wording follows design.Impregnated. The factor printed is calc.ImpregnationFactor as the
    // design computed it.
    html += std::string(design.Impregnated
                            ? "Балка подвергнута глубокой пропитке антипиренами под давлением. "
                            : "Балка не подвергнута глубокой пропитке антипиренами под "
                              "давлением. ") +
            "В соответствии с п. 6.9 [1], коэффициент " + Sub("m", "а") + " = " +
            F(calc.ImpregnationFactor) + ".<br><br>";
    html += "Срок службы конструкции - " + I(design.ServiceLife) +
            " лет. В соответствии с табл. 13 [1], коэффициент " + Sub("m", "сс") + " = " +
            F(calc.ServiceLifeFactor) + " для изгиба и смятия, " + F(calc.ServiceLifeFactorShear) +
            " для скалывания.<br><br>";
    html += "Коэффициент смятия при режиме нагружения " + std::string(LoadModeLetter(calc.LoadMode)) +
            " по п. 6.9 к [1], " + Sub("m", "см") + " = " + F(calc.BearingModeFactor) +
            ".<br><br>";
    // The sentence states that γn multiplies moments, shear forces and reactions but not
    // deflections. The check sections' importance notes describe the same forces.
    html += "Класс сооружения " + std::string(ConsequenceClassName(design.ResponsibilityClass)) +
            " по ГОСТ 27751-2014 [3]. В соответствии с табл. 2 [3], коэффициент надежности по "
            "ответственности " +
            Sub("&gamma;", "n") + " = " + F(calc.ImportanceFactor) +
            "; на него умножаются изгибающие моменты, поперечные силы и опорные реакции "
            "проверок прочности, устойчивости и смятия (не прогибы).<br><br>";
    return html;
}

// Prints the design values as products of the normative value and factors, with each operand and
// result read from calc; nothing is multiplied here. Bending includes the height factor mб, shear
// does not and uses the shear service-life factor, and the moduli use the stiffness duration
// factor.
std::string CurrentDesignStrengthsSection(const TReportInput& input) {
    const TBeamCalc& calc = input.Calc;
    const std::string dot = " &middot; ";
    std::string html = Title("Расчетные значения прочностных характеристик");
    html += "Расчетные сопротивления определяются по формуле (1) [1] умножением нормативных "
            "значений на коэффициенты условий работы.<br>";
    html += Sub("R", "и") + " = " + Norm("и") + dot + Sub("m", "дл") + dot + Sub("m", "в") + dot +
            Sub("m", "т") + dot + Sub("m", "б") + dot + Sub("m", "а") + dot + Sub("m", "сс") +
            " = " + F(calc.BendingStrengthNorm) + dot + F(calc.DurationFactorStrength) + dot +
            F(calc.ServiceFactor) + dot + F(calc.TemperatureFactor) + dot +
            F(calc.HeightFactor) + dot + F(calc.ImpregnationFactor) + dot +
            F(calc.ServiceLifeFactor) + " = " + F(calc.BendingStrength) + " МПа.<br>";
    html += Sub("R", "ск") + " = " + Norm("ск") + dot + Sub("m", "дл") + dot + Sub("m", "в") +
            dot + Sub("m", "т") + dot + Sub("m", "а") + dot + Sub("m", "сс") + " = " +
            F(calc.ShearStrengthNorm) + dot + F(calc.DurationFactorStrength) + dot +
            F(calc.ServiceFactor) + dot + F(calc.TemperatureFactor) + dot +
            F(calc.ImpregnationFactor) + dot + F(calc.ServiceLifeFactorShear) + " = " +
            F(calc.ShearStrength) + " МПа.<br>";
    html += "Модули упругости и сдвига для расчета по второй группе предельных состояний "
            "определяются по формуле (8) [1].<br>";
    html += "E<sup>II</sup> = " + Sub("E", "ср") + dot + Sub("m", "дл,E") + dot + Sub("m", "в") +
            dot + Sub("m", "т") + dot + Sub("m", "сс") + " = " + F(calc.ModulusNorm) + dot +
            F(calc.DurationFactorStiffness) + dot + F(calc.ServiceFactor) + dot +
            F(calc.TemperatureFactor) + dot + F(calc.ServiceLifeFactor) + " = " +
            F(calc.Modulus) + " МПа.<br>";
    html += "G<sup>II</sup> = " + Sub("G", "ср") + dot + Sub("m", "дл,E") + dot + Sub("m", "в") +
            dot + Sub("m", "т") + dot + Sub("m", "сс") + " = " + F(calc.ShearModulusNorm) + dot +
            F(calc.DurationFactorStiffness) + dot + F(calc.ServiceFactor) + dot +
            F(calc.TemperatureFactor) + dot + F(calc.ServiceLifeFactor) + " = " +
            F(calc.ShearModulus) + " МПа.<br>";
    // This line ties the symbols of the check sections (R, Rs, E) to the values derived here.
    html += "В проверках ниже R = " + Sub("R", "и") + ", " + Sub("R", "s") + " = " +
            Sub("R", "ск") + ", E = E<sup>II</sup>.<br><br>";
    return html;
}

// This list serves the current-rules report, while LiteratureSection gives the other report its
// list.
std::string CurrentLiteratureSection() {
    std::string html = Title("Список литературы");
    html += "1. СП 64.13330.2017 ''Деревянные конструкции'' (с изменениями № 1–4).<br>";
    html += "2. СП 20.13330.2016 ''Нагрузки и воздействия''.<br>";
    html += "3. ГОСТ 27751-2014 ''Надежность строительных конструкций и оснований. Основные "
            "положения''.<br>";
    return html;
}

} // namespace balka
