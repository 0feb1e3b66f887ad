// The section selection: every size the catalogue marks available is checked against the
// current beam with the dialog's other design choices, and gets a code for the chart (0 not
// available, 1 fails a strength check, bearing at a support included, 2 fails stability or
// deflection only, 3 passes all, 4 passes all but the fire check the input asks for).
// The size-independent steps (factors of the loads and the input, force maxima, stability
// inputs, deflection limits and the deflection integrals) run only for the first candidate of a
// selection; every later one reuses them. The exact deflection of the current rules depends on
// the section's height too: its integrals are computed once for every height. A beam on yielding
// supports, whose forces depend on the section's stiffness, solves its statics anew for every
// candidate on a copy of the beam. Afterwards TBeamCalc, its SpanCalcs and the hole
// check fields hold the last candidate's numbers; the report is left as it was.
#pragma once

#include "design/DesignRecords.h"
#include "design/FireCheck.h"
#include "graphics/SelectionChart.h"
#include "model/Beam.h"
#include "model/MessageSink.h"
#include "refdata/SectionCatalogue.h"

#include <cstdint>
#include <map>
#include <vector>

namespace balka {

// What the deflection run leaves in a span's record for a selection: its shape, which every
// candidate of the same shear flexibility scales.
struct TDeflectionShape {
    std::vector<int32_t> BreakPoints;
    float StartSlope = 0;
    float MaxDeflectionX = 0;
    float DeflectionNumerator = 0;
    float ShearShare = 0;
    TArrangement DeflectionArrangement;
};

// The shapes of every span by the shear flexibility they were computed with: one for the former
// rules, one per section height for the exact deflection (E I / (k G A) = E h^2 / (12 k G)).
using TDeflectionShapes = std::map<float, std::vector<TDeflectionShape>>;

// What one selection works on. Input's width and height are not used.
struct TSelectionRun {
    TBeam& Beam;
    TBeamCalc& Calc;
    const TDesignInput& Input;
    // Receives the first candidate's message about a span whose deflection cannot be found.
    MessageSink& Messages;
    // The shapes computed so far in this selection; without it every candidate of the exact
    // deflection computes its own.
    TDeflectionShapes* Shapes = nullptr;
    // The forces in fire when the input asks for a fire check, computed once by the selection;
    // without them a candidate computes its own.
    const TFireForces* FireForces = nullptr;
};

// The codes of every catalogue size, rows the widths and columns the heights in catalogue
// order. A beam without statics to design on (not ready, or end supports that cannot carry
// load) or an element count not above zero evaluates nothing: every code stays 0.
SelectionChartData RunSelection(const TSelectionRun& run, const SectionCatalogue& catalogue);

// The code (1 to 4) of one size of one element; clears Calc.FirstPass.
int32_t EvaluateCandidate(const TSelectionRun& run, int32_t width, int32_t height);

} // namespace balka
