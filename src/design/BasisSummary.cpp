/*
 * Builds the short text lines that summarise a finished calculation, in one of two layouts chosen
 * by calc.Norms. Any rules other than Sp64 give three lines: a heading, the factors and the
 * strengths. Sp64 gives four lines: a heading with the strength class, the load mode with its
 * long-term share, the factors and the strengths. The same calc fields appear in both layouts,
 * under each set of rules' own symbols.
 */
#include "design/BasisSummary.h"

#include "design/CurrentRulesFactors.h"
#include "model/Numbers.h"
#include "refdata/LvlClasses.h"

namespace balka {

namespace {

// Gives "symbol = value", with the value written by FormatCompact; a group of these is joined with
// "; " into one line.
std::string Factor(const char* symbol, float value) {
    return std::string(symbol) + " = " + FormatCompact(value);
}

// The same as Factor with the unit appended; the moduli E, EII and GII use it too, because they
// are in MPa like the strengths.
std::string Strength(const char* symbol, float value) {
    return std::string(symbol) + " = " + FormatCompact(value) + " МПа";
}

} // namespace

std::vector<std::string> BasisSummaryLines(const TBeamCalc& calc) {
    // Every norms value other than Sp64 takes this layout. γк/о shows ResponsibilityFactor, which
    // ComputeCurrentFactors fixes at 1 under the current rules, so that layout leaves it out.
    if (calc.Norms != TDesignNorms::Sp64) {
        return {"Нормы: прежние (версия 2.0)",
                Factor("mд,1", calc.DurationFactorStrength) + "; " +
                    Factor("mд,2", calc.DurationFactorStiffness) + "; " +
                    Factor("mв", calc.ServiceFactor) + "; " +
                    Factor("mт", calc.TemperatureFactor) + "; " +
                    Factor("mб", calc.HeightFactor) + "; " +
                    Factor("mа", calc.ImpregnationFactor) + "; " +
                    Factor("γк/о", calc.ResponsibilityFactor),
                Strength("R", calc.BendingStrength) + "; " + Strength("Rs", calc.ShearStrength) +
                    "; " + Strength("Rсм", calc.BearingStrength) + "; " +
                    Strength("E", calc.Modulus)};
    }
    // The mсс entry shows two values split by " / ": first the bending and bearing value, then the
    // shear value. GII appears only in this layout.
    return {"Нормы: СП 64.13330.2017, " + std::string(LvlClassAt(calc.StrengthClass).Name),
            "Режим нагружения " + std::string(LoadModeLetter(calc.LoadMode)) + " (длительные " +
                FormatCompact(calc.LongTermShareDesign) + " %)",
            Factor("mдл", calc.DurationFactorStrength) + "; " +
                Factor("mдл,E", calc.DurationFactorStiffness) + "; " +
                Factor("mв", calc.ServiceFactor) + "; " + Factor("mт", calc.TemperatureFactor) +
                "; " + Factor("mб", calc.HeightFactor) + "; " +
                Factor("mа", calc.ImpregnationFactor) + "; " +
                Factor("mсс", calc.ServiceLifeFactor) + " / " +
                FormatCompact(calc.ServiceLifeFactorShear) + "; " +
                Factor("mсм", calc.BearingModeFactor) + "; " +
                Factor("γn", calc.ImportanceFactor),
            Strength("Rи", calc.BendingStrength) + "; " + Strength("Rск", calc.ShearStrength) +
                "; " + Strength("Rсм", calc.BearingStrength) + "; " +
                Strength("EII", calc.Modulus) + "; " + Strength("GII", calc.ShearModulus)};
}

} // namespace balka
