// Millimetres of the model are shown as metres with every millimetre, as the editors show them;
// the supports' positions stay whole millimetres.
#include "project/CalculationSummary.h"

#include "design/DesignChecks.h"
#include "model/BeamCalc.h"
#include "model/Numbers.h"
#include "model/SupportNumbering.h"
#include "statics/LoadArrangements.h"

#include <algorithm>
#include <cstddef>

namespace balka {

namespace {

std::string Metres(int32_t millimetres) {
    return FormatMillimetresInMetres(millimetres);
}

// "-540 ... -270" for the range of a support moment over the arrangements; one number when
// every arrangement gives the same.
std::string MomentRange(float low, float high) {
    const std::string first = FormatCompact(low);
    const std::string second = FormatCompact(high);
    return first == second ? first : first + " ... " + second;
}

// The span's line of moments. With the arrangements the support moments are their ranges and
// Mmax the envelope's largest sagging moment: at a sample, or the all-loaded extreme between
// samples when that stands above them.
// ", у момента при x = 3 м: M = -250 / 250 кг*м" for every couple of the span: the two sides
// of its jump, beside Mmax, which stays where the shear changes sign.
std::string CoupleSideTexts(const TSpan& span) {
    std::string text;
    for (const TCoupleSide& side : span.CoupleSides) {
        text += ", у момента при x = " + Metres(side.X) + " м: M = " + FormatCompact(side.MLeft) +
                " / " + FormatCompact(side.MRight) + " кг*м";
    }
    return text;
}

std::string SpanMoments(const TBeam& beam, size_t index) {
    const TSpan& span = beam.Spans[index];
    if (!UsesArrangements(beam) || index + 1 >= beam.SupportMomentMax.size() ||
        span.Envelope.MMax.empty() || span.Envelope.MMax.size() != span.SampleX.size()) {
        return "MA = " + FormatCompact(span.MA) + " кг*м, MB = " + FormatCompact(span.MB) +
               " кг*м, Mmax = " + FormatCompact(span.MMax) + " кг*м при x = " + Metres(span.XMax) +
               " м" + CoupleSideTexts(span);
    }
    const TSpanEnvelope& e = span.Envelope;
    const auto top = std::max_element(e.MMax.begin(), e.MMax.end());
    const int32_t x = e.ExtremeMax > *top
                          ? span.XMax
                          : span.SampleX[static_cast<size_t>(top - e.MMax.begin())];
    return "MA = " +
           MomentRange(beam.SupportMomentMin[index], beam.SupportMomentMax[index]) +
           " кг*м, MB = " +
           MomentRange(beam.SupportMomentMin[index + 1], beam.SupportMomentMax[index + 1]) +
           " кг*м, Mmax = " + FormatCompact(e.ExtremeMax) + " кг*м при x = " + Metres(x) + " м";
}

// The beam's largest moment and shear: the design's own maxima, from the envelopes when the
// arrangements are on, so the summary shows the numbers the checks compare.
std::string LargestForces(const TBeam& beam) {
    if (!UsesArrangements(beam)) {
        return "Наибольший момент: " + FormatCompact(beam.MaxAbsM) +
               " кг*м, наибольшая поперечная сила: " + FormatCompact(beam.MaxAbsQ) + " кг\n";
    }
    TBeamCalc calc;
    ResetSpanResults(calc, beam);
    ComputeForceMaxima(calc, beam);
    return "Наибольший момент: " + FormatCompact(calc.MaxMoment) +
           " кг*м, наибольшая поперечная сила: " + FormatCompact(calc.MaxShear) + " кг\n";
}

std::string SupportName(int32_t code) {
    switch (code) {
    case SupportHinge:
        return "шарнир";
    case SupportFixed:
        return "заделка";
    case SupportFree:
        return "консоль";
    default:
        return "не задана";
    }
}

// One line per load of the span, its kind named as the loads editor names it; design values.
std::string LoadLines(const TSpan& span) {
    std::string text;
    for (const TLoad& load : span.Loads) {
        text += "  нагрузка " + std::string(LoadKindName(load.Type)) + ": " +
                FormatCompact(load.DesignValue);
        if (load.Type == LoadTrapezoid) {
            text += " ... " + FormatCompact(load.DesignEndValue);
        }
        text += load.Type == LoadPoint ? " кг" : load.Type == LoadCouple ? " кг*м" : " кг/м";
        if (load.Type == LoadPartSpan || load.Type == LoadPoint || load.Type == LoadTrapezoid ||
            load.Type == LoadCouple) {
            text += ", x = " + Metres(load.Start) + " м";
        }
        if (load.Type == LoadPartSpan || load.Type == LoadTrapezoid) {
            text += ", s = " + Metres(load.Length) + " м";
        }
        text += "\n";
    }
    return text;
}

// ", жесткость 150 кг/мм, осадка 5 мм" for a support that yields, else nothing.
std::string YieldText(const TBeam& beam, size_t support) {
    const std::vector<int32_t> nodes =
        CarryingSupportNodes(beam.SpanCount, beam.LeftSupport, beam.RightSupport);
    if (support >= nodes.size() || static_cast<size_t>(nodes[support]) >= beam.Yields.size()) {
        return {};
    }
    const TSupportYield& yield = beam.Yields[static_cast<size_t>(nodes[support])];
    std::string text;
    if (yield.Stiffness) {
        text += ", жесткость " + FormatCompact(*yield.Stiffness) + " кг/мм";
    }
    if (yield.Settlement != 0) {
        text += ", осадка " + FormatCompact(yield.Settlement) + " мм";
    }
    return text;
}

std::string HingeLines(const TBeam& beam) {
    if (beam.Hinges.empty()) {
        return {};
    }
    std::string text = "Шарниры:";
    int number = 1;
    for (const THinge& hinge : beam.Hinges) {
        text += std::string(number == 1 ? " " : "; ") + std::to_string(number) + " - пролет " +
                std::to_string(hinge.Span + 1) + ", x = " + Metres(hinge.X) + " м";
        ++number;
    }
    return text + "\n";
}

std::string ReactionLines(const TBeam& beam, const TSupportReactions& reactions) {
    const bool extremes = UsesArrangements(beam);
    std::string text;
    if (beam.BendingStiffness > 0) {
        text += "Опоры податливы: усилия найдены при жесткости сечения EI = " +
                FormatCompact(beam.BendingStiffness) + " кг*м²\n";
    }
    if (reactions.Sloped && !reactions.Supports.empty()) {
        text += "Балка наклонная: реакции опор - вертикальные силы\n";
    }
    int number = 1;
    for (const TSupportReaction& support : reactions.Supports) {
        text += "Опора " + std::to_string(number++) + ", x = " + std::to_string(support.X) +
                " мм: расчетная реакция " + FormatCompact(support.Design) + " кг";
        if (extremes) {
            text += " (наибольшая " + FormatCompact(support.DesignMax) + " кг, наименьшая " +
                    FormatCompact(support.DesignMin) + " кг)";
        }
        text += ", нормативная " + FormatCompact(support.Normative) + " кг, длительная " +
                FormatCompact(support.LongTerm) + " кг";
        if (support.Moment) {
            text += ", момент в заделке " + FormatCompact(*support.Moment) + " кг*м";
        }
        text += YieldText(beam, static_cast<size_t>(number - 2));
        text += "\n";
        const std::string uplift = UpliftMessage(support);
        if (!uplift.empty()) {
            text += "Опора " + std::to_string(number - 1) + ": " + uplift + " (" +
                    ArrangementText(support.MinArrangement) + ")\n";
        }
    }
    return text;
}

} // namespace

std::string CalculationSummary(const TBeam& beam, const TSupportReactions& reactions) {
    std::string text = "Пролетов: " + std::to_string(beam.SpanCount) +
                       ", нагрузок: " + std::to_string(beam.LoadCount) +
                       ", отверстий: " + std::to_string(beam.HoleCount) + "\n";
    if (beam.SpanCount == 0) {
        return text;
    }
    text += "Угол наклона: " + FormatCompact(beam.SlopeAngle) +
            "°, длина: " + Metres(beam.TotalLength) +
            " м, по скату: " + Metres(beam.TotalSlopeLength) + " м\n";
    text += "Опоры: слева " + SupportName(beam.LeftSupport) + ", справа " +
            SupportName(beam.RightSupport) + "\n";
    for (size_t i = 0; i < beam.Spans.size(); ++i) {
        const TSpan& span = beam.Spans[i];
        text += "Пролет " + std::to_string(i + 1) + ": L = " + Metres(span.Length) + " м, " +
                SpanMoments(beam, i) + "\n";
        text += LoadLines(span);
    }
    text += HingeLines(beam);
    text += LargestForces(beam);
    if (UsesArrangements(beam)) {
        text += "Невыгодное загружение пролетов временными нагрузками учтено: огибающие моментов "
                "и поперечных сил, наибольшие и наименьшие реакции\n";
    }
    text += ReactionLines(beam, reactions);
    return text;
}

} // namespace balka
