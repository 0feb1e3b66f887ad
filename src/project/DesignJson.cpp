// The key order follows the records' declarations, so the JSON reads like the records.
#include "project/DesignJson.h"

#include "design/CurrentRulesFactors.h"
#include "design/HoleChecks.h"
#include "project/CalculationJson.h"
#include "refdata/LvlClasses.h"

#include <algorithm>

namespace balka {

namespace {

// Each span field becomes a key in declaration order. Floats pass through JsonFloat, BreakPoints
// and BendsUpward go in as they are, and the two deflection lines become arrays through
// FloatArray.
nlohmann::ordered_json SpanCalcJson(const TSpanCalc& span) {
    return {{"MaxMoment", JsonFloat(span.MaxMoment)},
            {"Stress", JsonFloat(span.Stress)},
            {"Deflection", JsonFloat(span.Deflection)},
            {"StressLimit", JsonFloat(span.StressLimit)},
            {"DeflectionLimit", JsonFloat(span.DeflectionLimit)},
            {"BendingDeflection", JsonFloat(span.BendingDeflection)},
            {"BreakPoints", span.BreakPoints},
            {"StartSlope", JsonFloat(span.StartSlope)},
            {"MaxDeflectionX", JsonFloat(span.MaxDeflectionX)},
            {"DeflectionNumerator", JsonFloat(span.DeflectionNumerator)},
            {"BendsUpward", span.BendsUpward},
            {"ShearMoment", JsonFloat(span.ShearMoment)},
            {"ShearDeflection", JsonFloat(span.ShearDeflection)},
            {"PhiM", JsonFloat(span.PhiM)},
            {"PhiMTotal", JsonFloat(span.PhiMTotal)},
            {"Kpm", JsonFloat(span.Kpm)},
            {"DeflectionDivisor", JsonFloat(span.DeflectionDivisor)},
            {"StabilityUtilisation", JsonFloat(span.StabilityUtilisation)},
            {"DeflectionUtilisation", JsonFloat(span.DeflectionUtilisation)},
            {"DeflectionLine", FloatArray(span.DeflectionLine)},
            {"DeflectionLineMin", FloatArray(span.DeflectionLineMin)}};
}

// TWeak does not hold its span number, so the caller passes it in. ZoneMaxM and ZoneMaxQ are not
// read from fields; CheckedMoment and CheckedShear compute them from the hole.
nlohmann::ordered_json CheckedWeakJson(int32_t spanNumber, const TWeak& weak) {
    return {{"Span", spanNumber},
            {"Diameter", weak.Diameter},
            {"OffsetX", weak.OffsetX},
            {"OffsetY", weak.OffsetY},
            {"ZoneStart", weak.ZoneStart},
            {"ZoneEnd", weak.ZoneEnd},
            {"ZoneMaxM", JsonFloat(CheckedMoment(weak))},
            {"ZoneMaxQ", JsonFloat(CheckedShear(weak))},
            {"NetInertia", JsonFloat(weak.NetInertia)},
            {"NetModulus", JsonFloat(weak.NetModulus)},
            {"ShearDepth", JsonFloat(weak.ShearDepth)},
            {"MomentCapacity", JsonFloat(weak.MomentCapacity)},
            {"ShearCapacity", JsonFloat(weak.ShearCapacity)},
            {"MomentUtilisation", JsonFloat(weak.MomentUtilisation)},
            {"ShearUtilisation", JsonFloat(weak.ShearUtilisation)},
            {"AreaUtilisation", JsonFloat(weak.AreaUtilisation)},
            {"TooWeak", weak.TooWeak},
            {"Outside", weak.Outside}};
}

// Length, Stress, Utilisation and Passed are null where the support was not checked: no length
// given, or no seat needed.
nlohmann::ordered_json BearingJson(const TBearingCalc& bearing, float strength) {
    // Only a Passed or Failed verdict counts as checked. Any other verdict writes null for Stress,
    // Utilisation and Passed, while X, R, Strength and Required are written in every case.
    const bool checked =
        bearing.Verdict == TBearingVerdict::Passed || bearing.Verdict == TBearingVerdict::Failed;
    nlohmann::ordered_json json = {{"X", bearing.X}, {"R", JsonFloat(bearing.Reaction)}};
    // Length follows its own optional rather than the verdict, so a given length appears even when
    // no check ran.
    json["Length"] = bearing.Length ? nlohmann::ordered_json(*bearing.Length) : nullptr;
    json["Stress"] = checked ? nlohmann::ordered_json(JsonFloat(bearing.Stress)) : nullptr;
    // The caller passes the strength; DesignToJson gives calc.BearingStrength, so every support in
    // the array shows the same value.
    json["Strength"] = JsonFloat(strength);
    json["Required"] = JsonFloat(bearing.Required);
    json["Utilisation"] =
        checked ? nlohmann::ordered_json(JsonFloat(bearing.Utilisation)) : nullptr;
    // Only the Passed verdict writes true, so a support that was checked and failed reads false
    // rather than null.
    json["Passed"] =
        checked ? nlohmann::ordered_json(bearing.Verdict == TBearingVerdict::Passed) : nullptr;
    return json;
}

// The rules, their load mode and LVL class as the report names them; null where the former
// rules have none.
nlohmann::ordered_json NormsJson(const TBeamCalc& calc) {
    // Only Sp64 counts as the current rules. Every other value of Norms writes "прежние" and null
    // for both LoadMode and StrengthClass.
    const bool current = calc.Norms == TDesignNorms::Sp64;
    nlohmann::ordered_json json;
    json["Norms"] = current ? "СП 64.13330.2017" : "прежние";
    // Each ternary evaluates only the chosen branch, so LoadModeLetter and LvlClassAt are called
    // only under the current rules.
    json["LoadMode"] = current ? nlohmann::ordered_json(LoadModeLetter(calc.LoadMode)) : nullptr;
    json["StrengthClass"] =
        current ? nlohmann::ordered_json(LvlClassAt(calc.StrengthClass).Name) : nullptr;
    return json;
}

// Maps a result style to the word used by the "Style" key. Normal breaks out of the switch to
// reach the shared return, which also covers any value outside the four cases.
const char* StyleName(TResultStyle style) {
    switch (style) {
    case TResultStyle::Failed:
        return "failed";
    case TResultStyle::SpanHeading:
        return "span";
    case TResultStyle::HoleHeading:
        return "hole";
    case TResultStyle::Normal:
        break;
    }
    return "normal";
}

nlohmann::ordered_json FireJson(const TFireCalc& fire) {
    // The per-span fire results are gathered into an array first, so it can sit under "Stability"
    // within the fire object.
    nlohmann::ordered_json spans = nlohmann::ordered_json::array();
    for (const TFireSpanCalc& span : fire.Spans) {
        spans.push_back({{"Moment", JsonFloat(span.Moment)},
                         {"PhiM", JsonFloat(span.PhiM)},
                         {"Stress", JsonFloat(span.Stress)},
                         {"Utilisation", JsonFloat(span.Utilisation)}});
    }
    // LvlType 2 writes "II"; every other value, 0 included, writes "I".
    return {{"Required", fire.RequiredMinutes},
            {"Faces", fire.Faces},
            {"LvlType", fire.LvlType == 2 ? "II" : "I"},
            {"Protection", fire.Protection},
            {"StartMinutes", JsonFloat(fire.StartMinutes)},
            {"CharDepth", JsonFloat(fire.CharDepth)},
            {"EffectiveDepth", JsonFloat(fire.EffectiveDepth)},
            {"EffectiveWidth", JsonFloat(fire.EffectiveWidth)},
            {"EffectiveHeight", JsonFloat(fire.EffectiveHeight)},
            {"BurnsThrough", fire.BurnsThrough},
            {"FireStrength", JsonFloat(fire.FireStrength)},
            {"FireShearStrength", JsonFloat(fire.FireShearStrength)},
            {"MaterialFactor", JsonFloat(fire.MaterialFactor)},
            {"FireMoment", JsonFloat(fire.FireMoment)},
            {"FireShear", JsonFloat(fire.FireShear)},
            {"MomentCapacity", JsonFloat(fire.MomentCapacity)},
            {"ShearCapacity", JsonFloat(fire.ShearCapacity)},
            {"MomentUtilisation", JsonFloat(fire.MomentUtilisation)},
            {"ShearUtilisation", JsonFloat(fire.ShearUtilisation)},
            {"Stability", spans},
            {"ResistanceMinutes", fire.ResistanceMinutes},
            {"Passed", fire.Passed}};
}

} // namespace

nlohmann::ordered_json DesignToJson(const TBeamCalc& calc, const TBeam& beam,
                                    const std::vector<TResultLine>& lines) {
    // The norms keys come first. update then appends the design fields after them in the order
    // listed, because ordered_json keeps insertion order.
    nlohmann::ordered_json json = NormsJson(calc);
    json.update(nlohmann::ordered_json{
        {"MaxMoment", JsonFloat(calc.MaxMoment)},
        {"MaxShear", JsonFloat(calc.MaxShear)},
        {"MomentCapacity", JsonFloat(calc.MomentCapacity)},
        {"ShearCapacity", JsonFloat(calc.ShearCapacity)},
        {"MomentUtilisation", JsonFloat(calc.MomentUtilisation)},
        {"ShearUtilisation", JsonFloat(calc.ShearUtilisation)},
        {"WidthMm", calc.WidthMm},
        {"HeightMm", calc.HeightMm},
        {"WidthCm", JsonFloat(calc.WidthCm)},
        {"HeightCm", JsonFloat(calc.HeightCm)},
        {"ElementCount", calc.ElementCount},
        {"SectionModulus", JsonFloat(calc.SectionModulus)},
        {"Inertia", JsonFloat(calc.Inertia)},
        {"StaticMoment", JsonFloat(calc.StaticMoment)},
        {"ServiceFactor", JsonFloat(calc.ServiceFactor)},
        {"TemperatureFactor", JsonFloat(calc.TemperatureFactor)},
        {"HeightFactor", JsonFloat(calc.HeightFactor)},
        {"ImpregnationFactor", JsonFloat(calc.ImpregnationFactor)},
        {"DurationFactorStrength", JsonFloat(calc.DurationFactorStrength)},
        {"DurationFactorStiffness", JsonFloat(calc.DurationFactorStiffness)},
        {"ResponsibilityFactor", JsonFloat(calc.ResponsibilityFactor)},
        {"ImportanceFactor", JsonFloat(calc.ImportanceFactor)},
        {"ServiceLifeFactor", JsonFloat(calc.ServiceLifeFactor)},
        {"ServiceLifeFactorShear", JsonFloat(calc.ServiceLifeFactorShear)},
        {"BearingModeFactor", JsonFloat(calc.BearingModeFactor)},
        {"BendingStrength", JsonFloat(calc.BendingStrength)},
        {"ShearStrength", JsonFloat(calc.ShearStrength)},
        {"Modulus", JsonFloat(calc.Modulus)},
        {"ShearModulus", JsonFloat(calc.ShearModulus)},
        {"BendingStrengthNorm", JsonFloat(calc.BendingStrengthNorm)},
        {"ShearStrengthNorm", JsonFloat(calc.ShearStrengthNorm)},
        {"ModulusNorm", JsonFloat(calc.ModulusNorm)},
        {"BearingStrengthNorm", JsonFloat(calc.BearingStrengthNorm)},
        {"BearingStrength", JsonFloat(calc.BearingStrength)},
        {"FirstPass", calc.FirstPass},
        {"Lp", JsonFloat(calc.Lp)},
        {"MomentLp", JsonFloat(calc.MomentLp)},
        {"Kf", JsonFloat(calc.Kf)},
        {"RestraintCount", calc.RestraintCount},
        {"LongTermShareDesign", JsonFloat(calc.LongTermShareDesign)},
        {"LongTermShareNormative", JsonFloat(calc.LongTermShareNormative)},
        {"AllChecksPassed", calc.AllChecksPassed}});

    nlohmann::ordered_json spans = nlohmann::ordered_json::array();
    // One object per span result, in the order of calc.SpanCalcs.
    for (const TSpanCalc& span : calc.SpanCalcs) {
        spans.push_back(SpanCalcJson(span));
    }
    json["SpanCalcs"] = spans;

    nlohmann::ordered_json bearings = nlohmann::ordered_json::array();
    for (const TBearingCalc& bearing : calc.Bearings) {
        // Every support is written with the design's single bearing strength.
        bearings.push_back(BearingJson(bearing, calc.BearingStrength));
    }
    json["Bearing"] = bearings;

    nlohmann::ordered_json weaks = nlohmann::ordered_json::array();
    // Holes come from the beam, not from the calc. Spans are walked in order and each hole is
    // tagged with its index plus one, so a hole in beam.Spans[2] gets "Span": 3. A beam without
    // holes gives an empty array.
    for (size_t i = 0; i < beam.Spans.size(); ++i) {
        for (const TWeak& weak : beam.Spans[i].Weaks) {
            weaks.push_back(CheckedWeakJson(static_cast<int32_t>(i) + 1, weak));
        }
    }
    json["Weaks"] = weaks;
    // Only a design that checked the fire rating has the key, so the others read as before.
    if (calc.Fire) {
        json["Fire"] = FireJson(*calc.Fire);
    }

    nlohmann::ordered_json shown = nlohmann::ordered_json::array();
    for (const TResultLine& line : lines) {
        // Text and Style are written for every line; Check and Utilisation are added only when the
        // line carries a utilisation.
        nlohmann::ordered_json entry = {{"Text", line.Text}, {"Style", StyleName(line.Style)}};
        // A line that states a check names it and the share of its limit it uses.
        if (line.Utilisation) {
            entry["Check"] = line.Check;
            entry["Utilisation"] = JsonFloat(*line.Utilisation);
        }
        shown.push_back(entry);
    }
    // Lines is the last key, so the order is: norms, design fields, SpanCalcs, Bearing, Weaks,
    // Fire when present, Lines.
    json["Lines"] = shown;
    return json;
}

nlohmann::ordered_json SelectionToJson(const SelectionChartData& chart) {
    // A full grid: the codes the selection left out are 0, as the chart counts them.
    nlohmann::ordered_json codes = nlohmann::ordered_json::array();
    // The grid's shape comes from Widths and Heights, not from Codes. A missing or short row is
    // padded with SelectionNotAvailable, and codes beyond Heights.size() are dropped. For example,
    // 3 widths and 4 heights, with Codes holding 2 rows of 5, give 3 rows of 4; the third row is
    // all SelectionNotAvailable.
    for (size_t row = 0; row < chart.Widths.size(); ++row) {
        std::vector<int32_t> rowCodes(chart.Heights.size(), SelectionNotAvailable);
        if (row < chart.Codes.size()) {
            const std::vector<int32_t>& given = chart.Codes[row];
            std::copy_n(given.begin(), std::min(given.size(), rowCodes.size()), rowCodes.begin());
        }
        codes.push_back(rowCodes);
    }
    nlohmann::ordered_json json = {
        {"Widths", chart.Widths}, {"Heights", chart.Heights}, {"Codes", codes}};
    // Code 4 exists only where the fire rating was checked.
    if (chart.FireChecked) {
        // A selection without the fire check has no FireChecked key at all, rather than false.
        json["FireChecked"] = true;
    }
    return json;
}

} // namespace balka
