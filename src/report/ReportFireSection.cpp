// Every number printed here is the one the check compared; a formula's parts are printed in the
// order the check multiplied them.
#include "report/ReportFireSection.h"

#include "design/DesignChecks.h"
#include "design/FireCheck.h"
#include "design/FireSection.h"
#include "graphics/FireSectionPicture.h"
#include "model/Numbers.h"
#include "report/ReportText.h"
#include "statics/FireStatics.h"

#include <algorithm>
#include <string_view>

namespace balka {

using report::Cell;
using report::F;
using report::I;
using report::TableStart;
using report::Title;

namespace {

// Builds a letter with a smaller subscript, so Sub("t", "0") prints t followed by a small 0.
std::string Sub(std::string_view letter, std::string_view sub) {
    return std::string(letter) + R"(<font size="1"> )" + std::string(sub) + "</font>";
}

// ExceedsLimit decides the verdict. Any value that does not exceed the limit is printed with
// "&lt;" and "обеспечена".
std::string Verdict(float value, float limit) {
    return ExceedsLimit(value, limit) ? F(value) + " &gt; " + F(limit) + ", не обеспечена"
                                      : F(value) + " &lt; " + F(limit) + ", обеспечена";
}

// This array is indexed by fire.Protection. Entry 0 is never read, because the protection clause
// is printed only when Protection > 0. The printed time is 15 minutes per step, so Protection 2
// prints К0(30) and 30 мин.
const char* const kProtections[] = {"нет", "К0(15)", "К0(30)", "К0(45)"};

// Lists the possible start times, then the adopted fire.StartMinutes. That value is taken from the
// calculation and not chosen here.
std::string StartSentence(const TFireCalc& fire) {
    std::string text = "Начало обугливания (п. 10.4 [1]): LVL &mdash; 3 мин";
    if (fire.Impregnated) {
        text += ", с пропиткой антипиренами &mdash; 4 мин";
    }
    if (fire.Protection > 0) {
        text += std::string(", огнезащита ") + kProtections[fire.Protection] + " &mdash; " +
                I(15 * fire.Protection) + " мин";
    }
    return text + "; принято " + Sub("t", "0") + " = " + F(fire.StartMinutes) + " мин.<br>";
}

// One row per interval of the rates up to the required rating.
std::string CharringTable(const TFireCalc& fire) {
    // Any LvlType other than 2 is treated as type One.
    const TLvlType type = fire.LvlType == 2 ? TLvlType::Two : TLvlType::One;
    const auto rating = static_cast<float>(fire.RequiredMinutes);
    // The interval ends are the two rate boundaries and then the required rating itself.
    const float ends[] = {kFirstRateEnd, kSecondRateEnd, rating};
    std::string html = TableStart;
    html += "<tr>" + Cell("Интервал, мин") + Cell("Скорость обугливания, мм/мин") +
            Cell("Время обугливания в интервале, мин") + Cell("Глубина к концу интервала, мм") +
            "</tr>";
    float from = 0;
    // The loop stops after three intervals or as soon as an interval reaches the rating. For
    // example, a rating at or below kFirstRateEnd yields the single row 0 to rating.
    for (int32_t i = 0; i < 3 && from < rating; ++i) {
        // The first two ends are clamped to the rating, and the third interval always ends at the
        // rating.
        const float to = i < 2 ? std::min(ends[i], rating) : rating;
        // Burning time counts only after charring starts. An interval that ends before
        // StartMinutes shows 0.
        const float burning = std::max(0.0f, to - std::max(from, fire.StartMinutes));
        // The depth column is the total depth from CharDepth at the interval's end, not the depth
        // added within that interval.
        html += "<tr>" + Cell(F(from) + " &ndash; " + F(to)) + Cell(F(CharringRate(type, i))) +
                Cell(F(burning)) + Cell(F(CharDepth(type, fire.StartMinutes, to))) + "</tr>";
        from = to;
    }
    return html + "</table><br>";
}

// Load types not listed here fall to the default and are labelled as concentrated loads in kg.
const char* LoadKindName(int32_t type) {
    switch (type) {
    case LoadWholeBeam:
    case LoadWholeSpan:
    case LoadPartSpan:
        return "распределенная, кг/м";
    case LoadTrapezoid:
        return "трапециевидная, кг/м";
    case LoadCouple:
        return "момент, кг&middot;м";
    default:
        return "сосредоточенная, кг";
    }
}

std::string LoadsTable(const TBeam& beam, const TFireCalc& fire) {
    const TFireLoadFactors factors{fire.Psi, fire.GammaF};
    std::string html = TableStart;
    html += "<tr>" + Cell("Пролет") + Cell("Нагрузка") + Cell("F (нормативная)") + Cell("Вид") +
            Cell("Множитель при пожаре") + Cell("F при пожаре") + "</tr>";
    for (std::size_t i = 0; i < beam.Spans.size(); ++i) {
        for (const TLoad& load : beam.Spans[i].Loads) {
            // Permanent loads print 1 as their rule, and temporary loads print max(Kd; ψ·γf). The
            // fire value is the normative value times FireLoadFactor.
            const float factor = FireLoadFactor(load, factors);
            // A trapezoid shows both end values. Each end is scaled by the same factor.
            const std::string value =
                load.Type == LoadTrapezoid ? F(load.F) + " / " + F(load.F2) : F(load.F);
            const std::string fireValue = load.Type == LoadTrapezoid
                                              ? F(load.F * factor) + " / " + F(load.F2 * factor)
                                              : F(load.F * factor);
            const std::string rule =
                load.Permanent ? std::string("1")
                               : "max(" + Sub("K", "d") + " = " + F(load.Kd) + "; &psi;&middot;" +
                                     Sub("&gamma;", "f") + " = " + F(fire.Psi) + "&middot;" +
                                     F(fire.GammaF) + ") = " + F(factor);
            // Span numbers in the table start at 1.
            html += "<tr>" + Cell(I(static_cast<int32_t>(i) + 1)) + Cell(LoadKindName(load.Type)) +
                    Cell(value) + Cell(load.Permanent ? "постоянная" : "временная") + Cell(rule) +
                    Cell(fireValue) + "</tr>";
        }
    }
    return html + "</table><br>";
}

std::string StrengthLines(const TBeamCalc& calc, const TFireCalc& fire) {
    std::string html;
    // With Formula95 the transition factor is derived from v = 0.15: (1 − 0.2475) / (1 − 0.126) ≈
    // 0.861. The value printed is fire.MaterialFactor. Otherwise the text states γп = 1.
    if (fire.Formula95) {
        html += Sub("&gamma;", "п") +
                " &mdash; переход от обеспеченности 0,95 к 0,8 по формуле (95) [1] с "
                "коэффициентом вариации v = 0,15 (табл. 6 [1]): " +
                Sub("&gamma;", "п") + " = (1 &minus; 1,65&middot;v) / (1 &minus; 0,84&middot;v) = (1 " +
                "&minus; 1,65&middot;0,15) / (1 &minus; 0,84&middot;0,15) = " +
                F(fire.MaterialFactor) + ".<br>";
    } else {
        html += Sub("&gamma;", "п") +
                " = 1: переход к обеспеченности 0,8 по формуле (95) [1] не выполнялся (в "
                "запас).<br>";
    }
    // The factors are printed in the order of the formula. The shear line below omits m_б and uses
    // ServiceLifeFactorShear in place of ServiceLifeFactor.
    html += "Расчетное сопротивление изгибу при пожаре (п. 10.7 [1]), " + Sub("R", "и,п") + " = " +
            "R<sup>н</sup>" + R"(<font size="1"> и</font>)" + " &middot; " + Sub("m", "дл") +
            " &middot; " + Sub("m", "в") + " &middot; " + Sub("m", "б") + " &middot; " +
            Sub("m", "а") + " &middot; " + Sub("m", "сс") + " / " + Sub("&gamma;", "п") + " = " +
            F(fire.BendingStrengthNorm) + " &middot; " + F(fire.DurationFactor) + " &middot; " +
            F(calc.ServiceFactor) + " &middot; " + F(calc.HeightFactor) + " &middot; " +
            F(calc.ImpregnationFactor) + " &middot; " + F(calc.ServiceLifeFactor) + " / " +
            F(fire.MaterialFactor) + " = " + F(fire.FireStrength) + " МПа.<br>";
    html += "Расчетное сопротивление скалыванию при пожаре, " + Sub("R", "ск,п") + " = " +
            "R<sup>н</sup>" + R"(<font size="1"> ск</font>)" + " &middot; " + Sub("m", "дл") +
            " &middot; " + Sub("m", "в") + " &middot; " + Sub("m", "а") + " &middot; " +
            Sub("m", "сс") + " / " + Sub("&gamma;", "п") + " = " + F(fire.ShearStrengthNorm) +
            " &middot; " + F(fire.DurationFactor) + " &middot; " + F(calc.ServiceFactor) +
            " &middot; " + F(calc.ImpregnationFactor) + " &middot; " +
            F(calc.ServiceLifeFactorShear) + " / " + F(fire.MaterialFactor) + " = " +
            F(fire.FireShearStrength) + " МПа.<br>";
    html += "Нормативное сопротивление изгибу принято по классу LVL, скалыванию &mdash; по "
            "значению класса, которое принимает расчет по прочности; " +
            Sub("m", "дл") + " = 0,8 при пожаре; " + Sub("m", "т") + " не учитывается.<br><br>";
    return html;
}

std::string ChecksLines(const TReportInput& input, const TFireCalc& fire) {
    const TBeamCalc& calc = input.Calc;
    // The effective width and height are in mm and become cm through the factor 0.1 for the
    // section formulas.
    const std::string b = F(fire.EffectiveWidth * 0.1f);
    const std::string h = F(fire.EffectiveHeight * 0.1f);
    std::string html;
    // S_ef is printed as b·h²/8, the static moment of half a rectangle about its centre.
    html += Sub("W", "ef") + " = " + Sub("b", "ef") + " &middot; " + Sub("h", "ef") +
            "&sup2; / 6 = " + b + " &middot; " + h + "&sup2; / 6 = " + F(fire.SectionModulus) +
            " см&sup3;, " + Sub("I", "ef") + " = " + b + " &middot; " + h + "&sup3; / 12 = " +
            F(fire.Inertia) + " см&#8308;, " + Sub("S", "ef") + " = " + b + " &middot; " + h +
            "&sup2; / 8 = " + F(fire.StaticMoment) + " см&sup3;.<br>";
    // The factor 0.1 turns MPa·cm³ into kg·m. Example: W = 500 and R = 20 give 1000 kg·m.
    html += "Изгиб: " + Sub("М", "пред,п") + " = 0,1 &middot; " + Sub("W", "ef") + " &middot; " +
            Sub("R", "и,п") + " = 0,1 &middot; " + F(fire.SectionModulus) + " &middot; " +
            F(fire.FireStrength) + " = " + F(fire.MomentCapacity) + " кг&middot;м; " +
            Sub("M", "п") + " = " + Verdict(fire.FireMoment, fire.MomentCapacity) + ".<br>";
    // The factor 10 turns MPa·cm² into kg. Example: R = 2, I = 10000, b = 10 and S = 500 give 10 ·
    // 2 · 10000 · 10 / 500 = 4000 kg.
    html += "Скалывание: " + Sub("Q", "пред,п") + " = 10 &middot; " + Sub("R", "ск,п") +
            " &middot; " + Sub("I", "ef") + " &middot; " + Sub("b", "ef") + " / " + Sub("S", "ef") +
            " = 10 &middot; " + F(fire.FireShearStrength) + " &middot; " + F(fire.Inertia) +
            " &middot; " + b + " / " + F(fire.StaticMoment) + " = " + F(fire.ShearCapacity) +
            " кг; " + Sub("Q", "п") + " = " + Verdict(fire.FireShear, fire.ShearCapacity) +
            ".<br>";
    // A positive Lp is the given restraint step in metres and is used ×100 as cm. Otherwise each
    // span's slope length in mm is used ×0.1 as cm.
    const bool lpGiven = calc.Lp > 0;
    // A Kf of zero or less is printed as 1.13.
    const float kf = calc.Kf > 0 ? calc.Kf : 1.13f;
    // The loop uses the same index for Beam.Spans when Lp is not given, so fire.Spans must not
    // outnumber the beam's spans.
    for (std::size_t i = 0; i < fire.Spans.size(); ++i) {
        const TFireSpanCalc& span = fire.Spans[i];
        const float lp = lpGiven ? calc.Lp * 100.0f
                                 : static_cast<float>(input.Beam.Spans[i].SlopeLength) * 0.1f;
        // The k_пм factor appears only when RestraintCount ≥ 0. It is recomputed with
        // TensileEdgeFactor from lp and h_ef in cm.
        html += "Устойчивость, пролет " + I(static_cast<int32_t>(i) + 1) + ": " +
                Sub("&phi;", "м") + " = 140 &middot; " + Sub("b", "ef") + "&sup2; &middot; " +
                Sub("k", "ф") + " / (" + Sub("l", "р") + " &middot; " + Sub("h", "ef") + ")" +
                (calc.RestraintCount >= 0 ? " &middot; " + Sub("k", "пм") : std::string()) +
                " = 140 &middot; " + b + "&sup2; &middot; " + F(kf) + " / (" + F(lp) +
                " &middot; " + h + ")" +
                (calc.RestraintCount >= 0
                     ? " &middot; " + F(TensileEdgeFactor(lp, fire.EffectiveHeight * 0.1f,
                                                          calc.RestraintCount))
                     : std::string()) +
                " = " + F(span.PhiM) + "; &sigma; = 10 &middot; " + F(span.Moment) + " / (" +
                F(span.PhiM) + " &middot; " + F(fire.SectionModulus) + ") = " +
                Verdict(span.Stress, fire.FireStrength) + ".<br>";
    }
    // This note follows the per-span lines only when a restraint step was given.
    if (lpGiven) {
        html += "Сжатая кромка считается раскрепленной перекрытием с шагом " + Sub("l", "р") +
                " = " + F(calc.Lp) + " м, как задано в расчете на устойчивость.<br>";
    }
    return html;
}

} // namespace

// The sections appear in this order: requirement, start of charring, charring table, effective
// section and picture, fire loads, checks or burn-through, the beam's own rating, and what is not
// covered.
std::string FireSection(const TReportInput& input) {
    // Without a fire calculation the whole section is empty and adds nothing to the report.
    if (!input.Calc.Fire) {
        return "";
    }
    const TFireCalc& fire = *input.Calc.Fire;
    const TBeamCalc& calc = input.Calc;
    std::string html = Title("Огнестойкость");
    // Faces other than 4 are described as three-sided heating with the floor above.
    html += "Требуемый предел огнестойкости R" + I(fire.RequiredMinutes) +
            ". Расчет по разделу 10 [1]: обогрев сечения " +
            (fire.Faces == 4 ? std::string("с четырех сторон") :
                               std::string("с трех сторон (сверху перекрытие)")) +
            ", LVL типа " + (fire.LvlType == 2 ? "II" : "I") + ".<br>";
    html += StartSentence(fire);
    html += "Скорость обугливания по табл. 22 [1]:<br>";
    html += CharringTable(fire);
    html += "Глубина обугливания " + Sub("d", "char") + " = " + F(fire.CharDepth) +
            " мм; с прогретым слоем 7 мм (п. 10.6 [1]) " + Sub("d", "ef") + " = " +
            F(fire.CharDepth) + " + 7 = " + F(fire.EffectiveDepth) + " мм.<br>";
    // Width always loses 2·d_ef. Height loses d_ef twice with four-sided heating and once with
    // three-sided heating.
    html += Sub("b", "ef") + " = b &minus; 2 &middot; " + Sub("d", "ef") + " = " +
            I(calc.WidthMm) + " &minus; 2 &middot; " + F(fire.EffectiveDepth) + " = " +
            F(fire.EffectiveWidth) + " мм, " + Sub("h", "ef") + " = h &minus; " +
            (fire.Faces == 4 ? "2 &middot; " : "") + Sub("d", "ef") + " = " + I(calc.HeightMm) +
            " &minus; " + (fire.Faces == 4 ? "2 &middot; " : "") + F(fire.EffectiveDepth) +
            " = " + F(fire.EffectiveHeight) + " мм.<br>";
    html += R"(<div align="center"><img src=")" + std::string(FireSectionPictureFileName) +
            R"("></div><br>)";
    html += "Нагрузки при пожаре (п. 10.5 [1]): нормативные, постоянные с " +
            Sub("&gamma;", "f") + " = 1, временные с большим из " + Sub("K", "d") +
            " и &psi;&middot;" + Sub("&gamma;", "f") + "; " + Sub("&gamma;", "n") +
            " = 1. Усилия найдены тем же статическим расчетом, что и для основных проверок.<br>";
    html += LoadsTable(input.Beam, fire);
    html += Sub("M", "п") + " = " + F(fire.FireMoment) + " кг&middot;м, " + Sub("Q", "п") + " = " +
            F(fire.FireShear) + " кг.<br><br>";
    // When the section burns through, the strength and check lines are replaced by a single
    // failure sentence.
    if (fire.BurnsThrough) {
        html += "<b>Сечение выгорает</b>: к " + I(fire.RequiredMinutes) +
                " мин от него не остается несущей части. Огнестойкость R" +
                I(fire.RequiredMinutes) + " не обеспечена.<br>";
    } else {
        html += StrengthLines(calc, fire);
        html += ChecksLines(input, fire);
        html += std::string("Огнестойкость R") + I(fire.RequiredMinutes) +
                (fire.Passed ? " обеспечена.<br>" : " не обеспечена.<br>");
    }
    // The "не менее" prefix marks a rating that reached kLongestFireMinutes.
    html += "Предел огнестойкости по расчету (наибольшая целая минута до 180, при которой "
            "выполняются все проверки): " +
            std::string(fire.ResistanceMinutes >= kLongestFireMinutes ? "не менее " : "") +
            I(fire.ResistanceMinutes) + " мин.<br><br>";
    html += "Не проверяются: соединения и опорные узлы (пп. 10.9&ndash;10.11 [1]), стальные "
            "детали (их температура не должна превышать 270 &deg;С), вклеенные стержни. "
            "Расчетное определение предела огнестойкости допускается ст. 87 Федерального закона "
            "№ 123-ФЗ для конструкций, аналогичных испытанным.<br><br>";
    return html;
}

} // namespace balka
