// The one place that turns the rules the input names into the design's numbers: the factors,
// the strengths and moduli, γn, the deflection method and the loads the deflections take. The
// checks, the result lines, the report and the JSON then read TBeamCalc alike for either rules.
// Under the former rules every number is computed as it always was, in the same order.
#pragma once

#include "design/DesignRecords.h"
#include "model/Beam.h"
#include "statics/DeflectionRun.h"

namespace balka {

// Everything that does not depend on the section: the load shares and duration factors (the
// load mode under СП 64), service, temperature, impregnation, responsibility (γn), service life.
// A selection runs it once.
void ComputeBasisFactors(TBeamCalc& calc, const TBeam& beam, const TDesignInput& input);

// What depends on the section, after SetSection: mб, the design strengths and moduli, and the
// shear flexibility of the exact deflection (0 under the former rules).
void ComputeSectionStrengths(TBeamCalc& calc, const TDesignInput& input);

// The deflection loads: F, or F x Kd for the permanent and long-term ones; under СП 64 a
// permanent load then counts whole.
TDeflectionLoads BasisDeflectionLoads(const TDesignInput& input);

} // namespace balka
