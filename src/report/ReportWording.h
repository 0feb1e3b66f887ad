// The words of the check sections that belong to the rules the design followed: the formulas and
// clauses they cite ([1] is the timber design standard of each rules' literature list), and what
// the forces of the checks are. The former rules' words are those the report always printed.
#pragma once

#include "model/BeamCalc.h"

#include <string>

namespace balka {

struct TReportWording {
    const char* BendingFormula;     // "формулу 17 [1]"
    const char* ShearFormula;       // "формулу 18 [1]"
    const char* StabilityCondition; // "условия 22 [1]"
    const char* StabilityVerdict;   // "Условие 22 [1]"
    const char* PhiFormula;         // "формуле 23 [1]"
    const char* KpmFormula;         // "формуле 24 [1]"
    const char* KpmFormulaOf;       // "формулы 24 [1]"
    const char* ShapeFactorSource;  // "определяемый по таблице Г.2 [1]"
    const char* NetAreaClause;      // "п.6.2 [1]"
};

const TReportWording& WordingOf(TDesignNorms norms);

// What the forces of the checks are beside their "из статического расчета балки": nothing under
// the former rules, ", умноженный на γn = 1,1" (or "умноженная" for a force) under the current
// ones.
enum class TForceGender { Masculine, Feminine };
std::string ImportanceNote(const TBeamCalc& calc, TForceGender gender);

} // namespace balka
