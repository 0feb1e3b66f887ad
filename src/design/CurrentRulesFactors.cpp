// Table values of СП 64.13330.2017: table 4 (mдл, its note 1 for the mode Б), 6.10 (mдл,E), table
// 9 (mв), 6.9 б (mт, as the former rules have it), table 10 (mб, the same knots as the former
// rules), table 13 (mсс), 6.9 к (mсм); table 2 of ГОСТ 27751-2014 (γn).
#include "design/CurrentRulesFactors.h"

#include "design/DesignCoefficients.h"

#include <algorithm>
#include <array>

namespace balka {
namespace {

// A share above this fraction puts the design in the mode Б.
constexpr float LongTermLimit = 0.8f;
// k of the shear stiffness k G A of a rectangular section.
constexpr float ShearShapeFactor = 5.0f / 6.0f;

// Indexed by the service class number that UseClassFactor takes; the first three classes share 1.
constexpr std::array<float, 6> UseClassFactors{1.0f, 1.0f, 1.0f, 0.9f, 0.85f, 0.75f};

// A zero total gives 0 rather than a division by zero, so a beam without loads reads 0 % and keeps
// the chosen mode.
float Percent(float part, float total) {
    return total == 0 ? 0.0f : 100.0f * part / total;
}

// T taken within 50..100 years, and the share of the 50 years beyond 50 it makes.
float LifeBeyondFifty(int32_t years) {
    // For example, 30 years is taken as 50 and gives 0, 75 gives 0.5, and 120 is taken as 100 and
    // gives 1. At 75 years mсс is 1 - 0.2 * 0.5 = 0.9, and 0.85 for shear.
    const int32_t taken = std::clamp(years, 50, 100);
    return static_cast<float>(taken - 50) / 50.0f;
}

} // namespace

TLongTermShares CurrentLongTermShares(const TBeam& beam) {
    float designTotal = 0;
    float designLongTerm = 0;
    float normativeTotal = 0;
    float normativeLongTerm = 0;
    for (const TSpan& span : beam.Spans) {
        for (const TLoad& load : span.Loads) {
            // F * w is the load's resultant in kg, as for the former rules' shares.
            const float w =
                load.Type == LoadPoint ? 1.0f : static_cast<float>(load.Length) * 0.001f;
            const float F = load.Type == LoadTrapezoid ? (load.F + load.F2) / 2 : load.F;
            const float kd = load.Permanent ? 1.0f : load.Kd;
            // For example, a uniform temporary load F = 100 over 3000 mm gives w = 3 and a
            // resultant of 300. With γf 1.2 and Kd 0.5 it adds 360 to the design total and 180 to
            // the long-term part, which is 50 %.
            designTotal += F * load.Yf * w;
            designLongTerm += F * load.Yf * kd * w;
            normativeTotal += F * w;
            normativeLongTerm += F * kd * w;
        }
    }
    return {Percent(designLongTerm, designTotal), Percent(normativeLongTerm, normativeTotal)};
}

TLoadMode LoadModeInForce(TLoadMode chosen, float designSharePercent) {
    // The comparison is strict, so exactly 80 % keeps the chosen mode.
    return designSharePercent > 100.0f * LongTermLimit ? TLoadMode::LongTerm : chosen;
}

const char* LoadModeLetter(TLoadMode mode) {
    switch (mode) {
    case TLoadMode::LongTerm:
        return "Б";
    case TLoadMode::Floors:
        return "В";
    case TLoadMode::Snow:
        return "Г";
    case TLoadMode::WindAssembly:
        return "Д";
    case TLoadMode::None:
        break;
    }
    return "";
}

// The default branch covers В, Г and None alike.
float DurationFactorOf(TLoadMode mode) {
    switch (mode) {
    case TLoadMode::LongTerm:
        return 0.53f;
    case TLoadMode::WindAssembly:
        return 0.8f;
    default:
        return 0.66f;
    }
}

float StiffnessDurationFactorOf(TLoadMode mode) {
    switch (mode) {
    case TLoadMode::LongTerm:
        return 0.75f;
    case TLoadMode::WindAssembly:
        return 1.0f;
    default:
        return 0.9f;
    }
}

float BearingModeFactorOf(TLoadMode mode) {
    return mode == TLoadMode::Snow || mode == TLoadMode::WindAssembly ? 1.15f : 1.0f;
}

float UseClassFactor(int32_t useClass) {
    const bool inTable = useClass >= 0 && useClass < static_cast<int32_t>(UseClassFactors.size());
    // A class outside 0..5 falls back to index 2, so -1 or 7 gives 1.
    return UseClassFactors[static_cast<std::size_t>(inTable ? useClass : 2)];
}

float ServiceLifeFactorOf(int32_t years) {
    return 1.0f - 0.2f * LifeBeyondFifty(years);
}

float ServiceLifeShearFactorOf(int32_t years) {
    return 1.0f - 0.3f * LifeBeyondFifty(years);
}

// Class 2, and any number other than 1 or 3, gives 1.
float ImportanceFactorOf(int32_t responsibilityClass) {
    switch (responsibilityClass) {
    case 1:
        return 1.1f;
    case 3:
        return 0.8f;
    default:
        return 1.0f;
    }
}

// Run this before ComputeCurrentStrengths, which multiplies these factors into the strengths. The
// mode in force is set first because the three duration and bearing factors read calc.LoadMode,
// not input.LoadMode. ResponsibilityFactor is set to 1 because γn carries the responsibility under
// these rules.
void ComputeCurrentFactors(TBeamCalc& calc, const TBeam& beam, const TDesignInput& input) {
    const TLongTermShares shares = CurrentLongTermShares(beam);
    calc.LongTermShareDesign = shares.Design;
    calc.LongTermShareNormative = shares.Normative;
    calc.LoadMode = LoadModeInForce(input.LoadMode, shares.Design);
    calc.DurationFactorStrength = DurationFactorOf(calc.LoadMode);
    calc.DurationFactorStiffness = StiffnessDurationFactorOf(calc.LoadMode);
    calc.BearingModeFactor = BearingModeFactorOf(calc.LoadMode);
    calc.ServiceFactor = UseClassFactor(input.UseClass);
    ComputeTemperatureFactor(calc, input);
    ComputeImpregnationFactor(calc, input);
    calc.ServiceLifeFactor = ServiceLifeFactorOf(input.ServiceLife);
    calc.ServiceLifeFactorShear = ServiceLifeShearFactorOf(input.ServiceLife);
    calc.ImportanceFactor = ImportanceFactorOf(input.ResponsibilityClass);
    calc.ResponsibilityFactor = 1.0f;
    calc.StrengthClass = input.StrengthClass;
}

// Depends on the factors from ComputeCurrentFactors and on calc.HeightMm and calc.HeightCm of the
// section. mб and the shear flexibility change with the height, so this is called for each
// section.
void ComputeCurrentStrengths(TBeamCalc& calc, const TDesignInput& input) {
    ComputeHeightFactor(calc, calc.HeightMm);
    calc.BendingStrengthNorm = input.Material.BendingStrength;
    calc.ShearStrengthNorm = input.Material.ShearStrength;
    calc.ModulusNorm = input.Material.Modulus;
    calc.BearingStrengthNorm = input.Material.BearingStrength;
    calc.ShearModulusNorm = input.Material.ShearModulus;
    calc.BendingStrength = calc.BendingStrengthNorm * calc.DurationFactorStrength *
                           calc.ServiceFactor * calc.TemperatureFactor * calc.HeightFactor *
                           calc.ImpregnationFactor * calc.ServiceLifeFactor;
    calc.ShearStrength = calc.ShearStrengthNorm * calc.DurationFactorStrength * calc.ServiceFactor *
                         calc.TemperatureFactor * calc.ImpregnationFactor *
                         calc.ServiceLifeFactorShear;
    // Only the bearing strength takes mсм. Shear and bearing take no mб, and shear takes its own
    // service life factor.
    calc.BearingStrength = calc.BearingStrengthNorm * calc.DurationFactorStrength *
                           calc.ServiceFactor * calc.TemperatureFactor * calc.ImpregnationFactor *
                           calc.BearingModeFactor * calc.ServiceLifeFactor;
    calc.Modulus = calc.ModulusNorm * calc.DurationFactorStiffness * calc.ServiceFactor *
                   calc.TemperatureFactor * calc.ServiceLifeFactor;
    calc.ShearModulus = calc.ShearModulusNorm * calc.DurationFactorStiffness * calc.ServiceFactor *
                        calc.TemperatureFactor * calc.ServiceLifeFactor;
    // E I / (k G A) with I / A = h^2 / 12 (cm2), in m2: the same for every width.
    const float h = calc.HeightCm;
    // For example, h = 20 cm, E = 10000 and G = 500 give 10000 * 400 / (10 * 500) * 0.0001 = 0.08
    // m2. A G of zero gives 0 instead of a division by zero.
    calc.ShearFlexibility = calc.ShearModulus > 0
                                ? calc.Modulus * h * h /
                                      (12.0f * ShearShapeFactor * calc.ShearModulus) * 0.0001f
                                : 0.0f;
}

} // namespace balka
