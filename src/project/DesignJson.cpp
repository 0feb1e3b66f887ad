// The key order follows the records' declarations, so the JSON reads like the records.
#include "project/DesignJson.h"

#include "design/CurrentRulesFactors.h"
#include "design/HoleChecks.h"
#include "project/JsonWriter.h"
#include "refdata/LvlClasses.h"

#include <algorithm>

namespace balka {

namespace {

void WriteSpanCalc(JsonWriter& json, const TSpanCalc& span) {
    json.BeginObject();
    json.Key("MaxMoment").Float(span.MaxMoment);
    json.Key("Stress").Float(span.Stress);
    json.Key("Deflection").Float(span.Deflection);
    json.Key("StressLimit").Float(span.StressLimit);
    json.Key("DeflectionLimit").Float(span.DeflectionLimit);
    json.Key("BendingDeflection").Float(span.BendingDeflection);
    json.Key("BreakPoints").Ints(span.BreakPoints);
    json.Key("StartSlope").Float(span.StartSlope);
    json.Key("MaxDeflectionX").Float(span.MaxDeflectionX);
    json.Key("DeflectionNumerator").Float(span.DeflectionNumerator);
    json.Key("BendsUpward").Bool(span.BendsUpward);
    json.Key("ShearMoment").Float(span.ShearMoment);
    json.Key("ShearDeflection").Float(span.ShearDeflection);
    json.Key("PhiM").Float(span.PhiM);
    json.Key("PhiMTotal").Float(span.PhiMTotal);
    json.Key("Kpm").Float(span.Kpm);
    json.Key("DeflectionDivisor").Float(span.DeflectionDivisor);
    json.Key("StabilityUtilisation").Float(span.StabilityUtilisation);
    json.Key("DeflectionUtilisation").Float(span.DeflectionUtilisation);
    json.Key("DeflectionLine").Floats(span.DeflectionLine);
    json.Key("DeflectionLineMin").Floats(span.DeflectionLineMin);
    json.EndObject();
}

void WriteCheckedWeak(JsonWriter& json, int32_t spanNumber, const TWeak& weak) {
    json.BeginObject();
    json.Key("Span").Int(spanNumber);
    json.Key("Diameter").Int(weak.Diameter);
    json.Key("OffsetX").Int(weak.OffsetX);
    json.Key("OffsetY").Int(weak.OffsetY);
    json.Key("ZoneStart").Int(weak.ZoneStart);
    json.Key("ZoneEnd").Int(weak.ZoneEnd);
    json.Key("ZoneMaxM").Float(CheckedMoment(weak));
    json.Key("ZoneMaxQ").Float(CheckedShear(weak));
    json.Key("NetInertia").Float(weak.NetInertia);
    json.Key("NetModulus").Float(weak.NetModulus);
    json.Key("ShearDepth").Float(weak.ShearDepth);
    json.Key("MomentCapacity").Float(weak.MomentCapacity);
    json.Key("ShearCapacity").Float(weak.ShearCapacity);
    json.Key("MomentUtilisation").Float(weak.MomentUtilisation);
    json.Key("ShearUtilisation").Float(weak.ShearUtilisation);
    json.Key("AreaUtilisation").Float(weak.AreaUtilisation);
    json.Key("TooWeak").Bool(weak.TooWeak);
    json.Key("Outside").Bool(weak.Outside);
    json.EndObject();
}

// Length, Stress, Utilisation and Passed are null where the support was not checked: no length
// given, or no seat needed.
void WriteBearing(JsonWriter& json, const TBearingCalc& bearing, float strength) {
    const bool checked =
        bearing.Verdict == TBearingVerdict::Passed || bearing.Verdict == TBearingVerdict::Failed;
    json.BeginObject();
    json.Key("X").Int(bearing.X);
    json.Key("R").Float(bearing.Reaction);
    json.Key("Length");
    if (bearing.Length) {
        json.Int(*bearing.Length);
    } else {
        json.Null();
    }
    json.Key("Stress").OptionalFloat(checked ? std::optional<float>(bearing.Stress) : std::nullopt);
    json.Key("Strength").Float(strength);
    json.Key("Required").Float(bearing.Required);
    json.Key("Utilisation")
        .OptionalFloat(checked ? std::optional<float>(bearing.Utilisation) : std::nullopt);
    json.Key("Passed");
    if (checked) {
        json.Bool(bearing.Verdict == TBearingVerdict::Passed);
    } else {
        json.Null();
    }
    json.EndObject();
}

// The rules, their load mode and LVL class as the report names them; null where the former
// rules have none.
void WriteNorms(JsonWriter& json, const TBeamCalc& calc) {
    const bool current = calc.Norms == TDesignNorms::Sp64;
    json.Key("Norms").Text(current ? "СП 64.13330.2017" : "прежние");
    json.Key("LoadMode");
    if (current) {
        json.Text(LoadModeLetter(calc.LoadMode));
    } else {
        json.Null();
    }
    json.Key("StrengthClass");
    if (current) {
        json.Text(LvlClassAt(calc.StrengthClass).Name);
    } else {
        json.Null();
    }
}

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

void WriteFire(JsonWriter& json, const TFireCalc& fire) {
    json.BeginObject();
    json.Key("Required").Int(fire.RequiredMinutes);
    json.Key("Faces").Int(fire.Faces);
    json.Key("LvlType").Text(fire.LvlType == 2 ? "II" : "I");
    json.Key("Protection").Int(fire.Protection);
    json.Key("StartMinutes").Float(fire.StartMinutes);
    json.Key("CharDepth").Float(fire.CharDepth);
    json.Key("EffectiveDepth").Float(fire.EffectiveDepth);
    json.Key("EffectiveWidth").Float(fire.EffectiveWidth);
    json.Key("EffectiveHeight").Float(fire.EffectiveHeight);
    json.Key("BurnsThrough").Bool(fire.BurnsThrough);
    json.Key("FireStrength").Float(fire.FireStrength);
    json.Key("FireShearStrength").Float(fire.FireShearStrength);
    json.Key("MaterialFactor").Float(fire.MaterialFactor);
    json.Key("FireMoment").Float(fire.FireMoment);
    json.Key("FireShear").Float(fire.FireShear);
    json.Key("MomentCapacity").Float(fire.MomentCapacity);
    json.Key("ShearCapacity").Float(fire.ShearCapacity);
    json.Key("MomentUtilisation").Float(fire.MomentUtilisation);
    json.Key("ShearUtilisation").Float(fire.ShearUtilisation);
    json.Key("Stability").BeginArray();
    for (const TFireSpanCalc& span : fire.Spans) {
        json.BeginObject();
        json.Key("Moment").Float(span.Moment);
        json.Key("PhiM").Float(span.PhiM);
        json.Key("Stress").Float(span.Stress);
        json.Key("Utilisation").Float(span.Utilisation);
        json.EndObject();
    }
    json.EndArray();
    json.Key("ResistanceMinutes").Int(fire.ResistanceMinutes);
    json.Key("Passed").Bool(fire.Passed);
    json.EndObject();
}

void WriteCalcFields(JsonWriter& json, const TBeamCalc& calc) {
    json.Key("MaxMoment").Float(calc.MaxMoment);
    json.Key("MaxShear").Float(calc.MaxShear);
    json.Key("MomentCapacity").Float(calc.MomentCapacity);
    json.Key("ShearCapacity").Float(calc.ShearCapacity);
    json.Key("MomentUtilisation").Float(calc.MomentUtilisation);
    json.Key("ShearUtilisation").Float(calc.ShearUtilisation);
    json.Key("WidthMm").Int(calc.WidthMm);
    json.Key("HeightMm").Int(calc.HeightMm);
    json.Key("WidthCm").Float(calc.WidthCm);
    json.Key("HeightCm").Float(calc.HeightCm);
    json.Key("ElementCount").Int(calc.ElementCount);
    json.Key("SectionModulus").Float(calc.SectionModulus);
    json.Key("Inertia").Float(calc.Inertia);
    json.Key("StaticMoment").Float(calc.StaticMoment);
    json.Key("ServiceFactor").Float(calc.ServiceFactor);
    json.Key("TemperatureFactor").Float(calc.TemperatureFactor);
    json.Key("HeightFactor").Float(calc.HeightFactor);
    json.Key("ImpregnationFactor").Float(calc.ImpregnationFactor);
    json.Key("DurationFactorStrength").Float(calc.DurationFactorStrength);
    json.Key("DurationFactorStiffness").Float(calc.DurationFactorStiffness);
    json.Key("ResponsibilityFactor").Float(calc.ResponsibilityFactor);
    json.Key("ImportanceFactor").Float(calc.ImportanceFactor);
    json.Key("ServiceLifeFactor").Float(calc.ServiceLifeFactor);
    json.Key("ServiceLifeFactorShear").Float(calc.ServiceLifeFactorShear);
    json.Key("BearingModeFactor").Float(calc.BearingModeFactor);
    json.Key("BendingStrength").Float(calc.BendingStrength);
    json.Key("ShearStrength").Float(calc.ShearStrength);
    json.Key("Modulus").Float(calc.Modulus);
    json.Key("ShearModulus").Float(calc.ShearModulus);
    json.Key("BendingStrengthNorm").Float(calc.BendingStrengthNorm);
    json.Key("ShearStrengthNorm").Float(calc.ShearStrengthNorm);
    json.Key("ModulusNorm").Float(calc.ModulusNorm);
    json.Key("BearingStrengthNorm").Float(calc.BearingStrengthNorm);
    json.Key("BearingStrength").Float(calc.BearingStrength);
    json.Key("FirstPass").Bool(calc.FirstPass);
    json.Key("Lp").Float(calc.Lp);
    json.Key("MomentLp").Float(calc.MomentLp);
    json.Key("Kf").Float(calc.Kf);
    json.Key("RestraintCount").Int(calc.RestraintCount);
    json.Key("LongTermShareDesign").Float(calc.LongTermShareDesign);
    json.Key("LongTermShareNormative").Float(calc.LongTermShareNormative);
    json.Key("AllChecksPassed").Bool(calc.AllChecksPassed);
}

} // namespace

std::string DesignToJson(const TBeamCalc& calc, const TBeam& beam,
                         const std::vector<TResultLine>& lines) {
    JsonWriter json;
    json.BeginObject();
    WriteNorms(json, calc);
    WriteCalcFields(json, calc);

    json.Key("SpanCalcs").BeginArray();
    for (const TSpanCalc& span : calc.SpanCalcs) {
        WriteSpanCalc(json, span);
    }
    json.EndArray();

    json.Key("Bearing").BeginArray();
    for (const TBearingCalc& bearing : calc.Bearings) {
        WriteBearing(json, bearing, calc.BearingStrength);
    }
    json.EndArray();

    json.Key("Weaks").BeginArray();
    for (size_t i = 0; i < beam.Spans.size(); ++i) {
        for (const TWeak& weak : beam.Spans[i].Weaks) {
            WriteCheckedWeak(json, static_cast<int32_t>(i) + 1, weak);
        }
    }
    json.EndArray();
    // Only a design that checked the fire rating has the key, so the others read as before.
    if (calc.Fire) {
        json.Key("Fire");
        WriteFire(json, *calc.Fire);
    }

    json.Key("Lines").BeginArray();
    for (const TResultLine& line : lines) {
        json.BeginObject();
        json.Key("Text").Text(line.Text);
        json.Key("Style").Text(StyleName(line.Style));
        // A line that states a check names it and the share of its limit it uses.
        if (line.Utilisation) {
            json.Key("Check").Text(line.Check);
            json.Key("Utilisation").Float(*line.Utilisation);
        }
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
    return json.Take();
}

std::string SelectionToJson(const SelectionChartData& chart) {
    JsonWriter json;
    json.BeginObject();
    json.Key("Widths").Ints(chart.Widths);
    json.Key("Heights").Ints(chart.Heights);
    // A full grid: the codes the selection left out are 0, as the chart counts them.
    json.Key("Codes").BeginArray();
    for (size_t row = 0; row < chart.Widths.size(); ++row) {
        std::vector<int32_t> rowCodes(chart.Heights.size(), SelectionNotAvailable);
        if (row < chart.Codes.size()) {
            const std::vector<int32_t>& given = chart.Codes[row];
            std::copy_n(given.begin(), std::min(given.size(), rowCodes.size()), rowCodes.begin());
        }
        json.Ints(rowCodes);
    }
    json.EndArray();
    // Code 4 exists only where the fire rating was checked.
    if (chart.FireChecked) {
        json.Key("FireChecked").Bool(true);
    }
    json.EndObject();
    return json.Take();
}

} // namespace balka
