// The few lines the design dialog shows above its verdicts: the rules the calculation followed,
// the load mode in force and the factors and design values it took, as short texts.
#pragma once

#include "model/BeamCalc.h"

#include <string>
#include <vector>

namespace balka {

std::vector<std::string> BasisSummaryLines(const TBeamCalc& calc);

} // namespace balka
