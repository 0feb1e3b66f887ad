// What the report says about the arrangements of the temporary loads: the paragraph under
// "Нагрузки" that tells how they were taken, and the note beside each check that names the
// arrangement governing it. Both are empty unless the beam uses the arrangements (the choice is
// on and some load is temporary), so any other report reads as it always has.
#pragma once

#include "model/Beam.h"
#include "report/ReportInput.h"

#include <string>

namespace balka {

std::string ArrangementsParagraph(const TReportInput& input);

// " (временная нагрузка на пролетах 1, 3)", or empty.
std::string ArrangementNote(const TBeam& beam, const TArrangement& arrangement);

// One line per checked hole naming the arrangements of its moment and shear; empty when none.
std::string HoleArrangementLines(const TBeam& beam);

} // namespace balka
