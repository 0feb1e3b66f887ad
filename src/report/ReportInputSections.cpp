// The report's sections from the scheme picture to the design strengths. The loads table's
// cells and the material name come from people and files and are escaped; every other text is
// fixed or a number.
#include "report/ReportInputSections.h"

#include "graphics/ReportPicture.h"
#include "report/ReportText.h"

#include <algorithm>

namespace balka {

using report::EscapeHtml;
using report::F;
using report::I;
using report::TableStart;
using report::Title;

namespace {

// This local Cell escapes its text before wrapping it, whereas report::Cell wraps HTML unchanged.
// The loads table goes through this one because its cells are entered text.
std::string Cell(const std::string& text) {
    return "<td>" + EscapeHtml(text) + "</td>";
}

// These are the column numbers of the loads table. SpanColumn is 1 and each later one is one
// higher, so KindColumn is 2, ValueColumn is 3 and EndValueColumn is 9.
enum LoadColumn {
    SpanColumn = 1,
    KindColumn,
    ValueColumn,
    YfColumn,
    KdColumn,
    XColumn,
    SColumn,
    PermanenceColumn,
    EndValueColumn
};

// With a trapezoidal load among the rows the table gains a column for the end value "F2"; the
// report of a project without one stays as it always was.
std::string LoadRow(const TextTable& loads, int row, bool endValues) {
    // The load kind is a text code from "1" to "6". Codes "1" and "2" print the same type name. A
    // code outside that range adds no type cell.
    const std::string& kind = loads.Cell(KindColumn, row);
    std::string html = R"(<tr align="center">)";
    html += Cell(loads.Cell(SpanColumn, row));
    if (kind == "1" || kind == "2") {
        html += "<td>распределенная</td>";
    } else if (kind == "3") {
        html += "<td>распределенная на части</td>";
    } else if (kind == "4") {
        html += "<td>сосредоточенная</td>";
    } else if (kind == "5") {
        html += "<td>трапециевидная</td>";
    } else if (kind == "6") {
        html += "<td>сосредоточенный момент</td>";
    }
    // A moment's value is not a force: its unit stands beside it.
    html += kind == "6" ? "<td>" + EscapeHtml(loads.Cell(ValueColumn, row)) + " кг&middot;м</td>"
                        : Cell(loads.Cell(ValueColumn, row));
    // When any load is trapezoidal, every row gets the end-value column, so the cells stay under
    // the header. A kind "5" row prints its F2, and every other row prints a dash.
    if (endValues) {
        html += kind == "5" ? Cell(loads.Cell(EndValueColumn, row)) : "<td>-</td>";
    }
    html += Cell(loads.Cell(YfColumn, row));
    html += Cell(loads.Cell(KdColumn, row));
    // The position and length columns depend on the kind. Kinds "1" and "2" have neither, kinds
    // "3" and "5" print both X and S, and every other kind prints only X with a dash for S.
    if (kind == "1" || kind == "2") {
        html += "<td>-</td><td>-</td>";
    } else if (kind == "3" || kind == "5") {
        html += Cell(loads.Cell(XColumn, row));
        html += Cell(loads.Cell(SColumn, row));
    } else {
        html += Cell(loads.Cell(XColumn, row));
        html += "<td>-</td>";
    }
    html += "</tr>";
    return html;
}

// The two fixed temperature ranges print their bounds in words. From35To50 breaks out of the
// switch, as does any value the switch does not name, and it prints the entered Temperature. All
// three texts end with the same m_т sentence taken from calc.
std::string TemperatureText(const TDesignInput& design, const TBeamCalc& calc) {
    const std::string factor =
        R"(В соответствии с п.3.2б [1], коэффициент m<font size="1"> т</font> = )" +
        F(calc.TemperatureFactor) + ".<br><br>";
    switch (design.TemperatureMode) {
    case TTemperatureMode::UpTo35:
        return "Конструкция эксплуатируется при установившейся температуре воздуха до 35°С. " +
               factor;
    case TTemperatureMode::From50:
        return "Конструкция эксплуатируется при установившейся температуре воздуха более 50°С. " +
               factor;
    case TTemperatureMode::From35To50:
        break;
    }
    return "Конструкция эксплуатируется при установившейся температуре воздуха " +
           I(design.Temperature) + "°С. " + factor;
}

// " &middot; " + each of the five strength factors + " / " + γк/о, as both design strengths
// print them.
std::string StrengthFactors(const TBeamCalc& calc) {
    // The string starts with a separator so it can follow the norm value directly. Both lines then
    // read as norm · m_в · m_т · m_д,1 · m_б · m_а / γк/о, followed by " = " and calc's result.
    return " &middot; " + F(calc.ServiceFactor) + " &middot; " + F(calc.TemperatureFactor) +
           " &middot; " + F(calc.DurationFactorStrength) + " &middot; " + F(calc.HeightFactor) +
           " &middot; " + F(calc.ImpregnationFactor) + " / " + F(calc.ResponsibilityFactor);
}

} // namespace

// The picture lies beside the report and is named relative to it, so the report shows it from
// any folder, whatever characters the folder's path holds and wherever it is moved.
std::string SchemeSection() {
    // Only the picture's file name goes into src. No folder is added, which is what makes the link
    // relative.
    return Title("Расчетная схема") + R"(<div align="center"><img src=")" +
           std::string(ReportPictureFileName) + R"("></div><br>)";
}

std::string LoadsSection(const TReportInput& input) {
    // Only the counted rows are loads; the table never has fewer rows than it shows.
    const int rows = std::min(input.Beam.LoadCount, input.Loads.RowCount() - 1);
    bool endValues = false;
    // The first pass only decides whether the F2 column is needed. It must run before the header
    // is written, because the header and every row have to agree on the column count.
    for (int row = 1; row <= rows; ++row) {
        endValues = endValues || input.Loads.Cell(KindColumn, row) == "5";
    }
    std::string html = Title("Нагрузки");
    html += TableStart;
    html += R"(<tr align="center">)";
    html += R"(<td width="60">Пролет</td>)";
    if (endValues) {
        // The end value's column takes its room from the others, whose captions break, so the
        // table keeps the page's width.
        html += R"(<td width="100">Тип нагрузки</td>)";
        html += R"(<td width="80">Значение F,<br>кг(кг/м.п.)</td>)";
        html += R"(<td width="80">Значение в<br>конце F2,<br>кг/м.п.</td>)";
        html += R"(<td width="100">Коэф.<br>надежности &gamma;<font size="1"> f</font></td>)";
        html += R"(<td width="100">Коэф.<br>длительности &gamma;<font size="1"> d</font></td>)";
        html += R"(<td width="80">Привязка<br>Х, м</td>)";
        html += R"(<td width="80">Длина<br>S, м</td>)";
    } else {
        html += R"(<td width="190">Тип нагрузки</td>)";
        html += R"(<td width="90">Значение,<br>кг(кг/м.п.)</td>)";
        html += R"(<td width="100">Коэф. надежности &gamma;<font size="1"> f</font></td>)";
        html += R"(<td width="100">Коэф. длительности &gamma;<font size="1"> d</font></td>)";
        html += R"(<td width="90">Привязка Х, м</td>)";
        html += R"(<td width="90">Длина S, м</td>)";
    }
    html += "</tr>";
    // Each row gets the same endValues flag that chose the header.
    for (int row = 1; row <= rows; ++row) {
        html += LoadRow(input.Loads, row, endValues);
    }
    html += "</table><br><br>";
    return html;
}

std::string InputDataSection(const TReportInput& input) {
    const TBeamCalc& calc = input.Calc;
    std::string html = Title("Исходные данные");
    // The material name is the only text in this section that is not fixed or a number, so it is
    // escaped.
    html += "Тип материала Dravolit: " + EscapeHtml(input.Design.MaterialName) + ".<br>";
    html += "Ширина сечения: ";
    // The composite note appears only for two or more elements. An ElementCount of 0 or 1 prints
    // the plain width.
    if (calc.ElementCount > 1) {
        html += I(calc.WidthMm) + " мм (составная из " + I(calc.ElementCount) + " элементов).<br>";
    } else {
        html += I(calc.WidthMm) + " мм.<br>";
    }
    html += "Высота сечения: " + I(calc.HeightMm) + " мм.<br><br>";
    return html;
}

// The section prints b and h in cm, each formatted once and reused in all three formulas. The
// results come from calc and are not recomputed here. With b = 10 and h = 20 they would be W =
// 10·400/6 ≈ 666.7, I = 10·8000/12 ≈ 6666.7 and S = 10·400/8 = 500.
std::string GeometrySection(const TReportInput& input) {
    const TBeamCalc& calc = input.Calc;
    const std::string b = F(calc.WidthCm);
    const std::string h = F(calc.HeightCm);
    std::string html = Title("Геометрические характеристики");
    html += "Момент сопротивления, W = b &middot; h&sup2; / 6 = " + b + " &middot; " + h +
            "&sup2; / 6 = " + F(calc.SectionModulus) + " см&sup3;.<br>";
    html += "Момент инерции, I = b &middot; h&sup3; / 12 = " + b + " &middot; " + h +
            "&sup3; / 12 = " + F(calc.Inertia) + " см&#8308;.<br>";
    html += "Статический момент, S = b &middot; h&sup2; / 8 = " + b + " &middot; " + h +
            "&sup2; / 8 = " + F(calc.StaticMoment) + " см&sup3;.<br><br>";
    return html;
}

// The section prints the norm values as calc holds them. The design strengths later multiply these
// values by the factors.
std::string StrengthSection(const TReportInput& input) {
    const TBeamCalc& calc = input.Calc;
    std::string html = Title("Прочностные характеристики");
    html += "Прочностные характеристики определяются по табл.7 [2], модуль упругости - по "
            "табл.8 [2].<br>";
    html += R"(Расчетное сопротивление изгибу, R<font size="1"> n</font> = )" +
            F(calc.BendingStrengthNorm) + " МПа.<br>";
    html += R"(Расчетное сопротивление скалыванию, R<font size="1"> s,n</font> = )" +
            F(calc.ShearStrengthNorm) + " МПа.<br>";
    html +=
        R"(Модуль упругости, E<font size="1"> n</font> = )" + F(calc.ModulusNorm) + " МПа.<br><br>";
    return html;
}

// Each paragraph states a condition and then the factor that calc found for it. No factor is
// computed here. They are printed in the order DesignStrengthsSection multiplies them.
std::string CoefficientsSection(const TReportInput& input) {
    const TBeamCalc& calc = input.Calc;
    const TDesignInput& design = input.Design;
    std::string html = Title("Коэффициенты условий работы");
    // Two blanks before "m": the sentence and the symbol were always joined that way.
    html += "Температурно-влажностные условия эксплуатации соответствуют классу " +
            I(design.ServiceClass) +
            " по табл.6 [2]. В соответствии с п.7.5 [2], коэффициент условий эксплуатации "
            R"( m<font size="1"> в</font> = )" +
            F(calc.ServiceFactor) + ".<br><br>";
    // The temperature sentence varies with the mode, so it comes from TemperatureText.
    html += TemperatureText(design, calc);
    html += "Процент напряжений в балке от расчетных постоянных и временных длительных нагрузок "
            " будем оценивать по проценту суммарного значения этих нагрузок от полной. Доля "
            "расчетных постоянных и временных длительных нагрузок составляет " +
            F(calc.LongTermShareDesign) +
            "%. В соответствии с п.3.2в [1], "
            R"(коэффициент m<font size="1"> д,1</font> = )" +
            F(calc.DurationFactorStrength) + ".<br><br>";
    // The normative share sets m_д,2, which is used only for E. The design share sets m_д,1, which
    // is used for R and R_s.
    html += "Доля нормативных постоянных и временных длительных нагрузок составляет " +
            F(calc.LongTermShareNormative) +
            R"(%. В соответствии с п.3.2в [1], коэффициент m<font size="1"> д,2</font> = )" +
            F(calc.DurationFactorStiffness) + ".<br><br>";
    html += "Высота сечения - " + I(calc.HeightMm) +
            " мм. В соответствии с п.3.2д [1] и табл.7 [1], коэффициент "
            R"(m<font size="1"> б</font> = )" +
            F(calc.HeightFactor) + ".<br><br>";
    // Both branches print calc.ImpregnationFactor. Only the statement about whether the beam was
    // impregnated differs.
    if (design.Impregnated) {
        html += "Балка подвергнута глубокой пропитке антипиренами под давлением. "
                R"(В соответствии с п.3.2ж [1], коэффициент m<font size="1"> а</font> = )" +
                F(calc.ImpregnationFactor) + ".<br><br>";
    } else {
        html += "Балка не подвергнута глубокой пропитке антипиренами под давлением. "
                R"(В соответствии с п.3.2ж [1] коэффициент m<font size="1"> а</font> = )" +
                F(calc.ImpregnationFactor) + ".<br><br>";
    }
    // Two blanks after "=", as the report has always printed it.
    html += "По приложению И [2] класс ответственности конструкции - " +
            I(design.ResponsibilityClass) +
            ". В соответствии с п.3.2 [1] и табл.9а [1], коэффициент "
            R"(&gamma;<font size="1"> к/о</font> =  )" +
            F(calc.ResponsibilityFactor) + ".<br><br>";
    return html;
}

// R and R_s share the same five factors and divisor through StrengthFactors. For example, R_n = 14
// with m_в = 0.9 and the rest equal to 1 shows 14 · 0.9 · 1 · 1 · 1 · 1 / 1 = 12.6, where the
// result is calc's own value.
std::string DesignStrengthsSection(const TReportInput& input) {
    const TBeamCalc& calc = input.Calc;
    std::string html = Title("Расчетные значения прочностных характеристик");
    html += "Определим расчетные значения прочностных характеристик умножением их "
            "нормативных значений на коэффициенты условий работы.<br>";
    html += R"(R = R<font size="1"> n</font> &middot; m<font size="1"> в</font>)"
            R"( &middot; m<font size="1"> т</font> &middot; m<font size="1"> д,1</font>)"
            R"( &middot; m<font size="1"> б</font> &middot; m<font size="1"> а</font>)"
            R"( / &gamma;<font size="1"> к/о</font> = )" +
            F(calc.BendingStrengthNorm) + StrengthFactors(calc) + " = " + F(calc.BendingStrength) +
            " МПа.<br>";
    html +=
        R"(R<font size="1"> s</font> = R<font size="1"> s,n</font> &middot; )"
        R"(m<font size="1"> в</font> &middot; m<font size="1"> т</font> &middot; m<font size="1"> д,1</font>)"
        R"( &middot; m<font size="1"> б</font> &middot; m<font size="1"> а</font>)"
        R"( / &gamma;<font size="1"> к/о</font> = )" +
        F(calc.ShearStrengthNorm) + StrengthFactors(calc) + " = " + F(calc.ShearStrength) +
        " МПа.<br>";
    // E uses only m_в, m_т and m_д,2 and has no γк/о, so its factors are written out here instead
    // of going through StrengthFactors.
    html += R"(E = E<font size="1"> n</font> &middot; m<font size="1"> в</font>)"
            R"( &middot; m<font size="1"> т</font> &middot; m<font size="1"> д,2</font> = )" +
            F(calc.ModulusNorm) + " &middot; " + F(calc.ServiceFactor) + " &middot; " +
            F(calc.TemperatureFactor) + " &middot; " + F(calc.DurationFactorStiffness) + " = " +
            F(calc.Modulus) + " МПа.<br><br>";
    return html;
}

} // namespace balka
