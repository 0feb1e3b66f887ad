// What a deflection computation is run for: the section under design (deflections in mm,
// scaled by 10^6 / (E I) with E in MPa and I in cm4) or a section selection (E I times the
// deflection in kg*m3, scaled later for every candidate section), and which loads it takes.
#pragma once

#include "model/BeamCalc.h"
#include "model/MessageSink.h"

#include <cstddef>
#include <vector>

namespace balka {

enum class TDeflectionMode {
    Design,    // BendingDeflection in mm for the section under design
    Selection, // DeflectionNumerator, E I times the deflection
};

// Normative loads taken for the deflections.
enum class TDeflectionLoads {
    ShortTerm, // permanent and short-term: every load with its F
    LongTerm,  // permanent and long-term: every load with F x Kd
    // Permanent and long-term as the current rules count them: a permanent load whole (its Kd
    // taken as 1), a temporary one with F x Kd.
    LongTermOfTemporary,
};

struct TDeflectionRun {
    TDeflectionMode Mode = TDeflectionMode::Design;
    float Modulus = 0; // E, MPa
    float Inertia = 0; // I, cm4
    // k G A of the section, MPa x cm2, in the design mode: when above 0 the deflected shape of a
    // span with a free end takes its own shear deflection (M(x) - M(support)) / (k G A) too.
    float ShearStiffness = 0;
    // Receives the selection mode's message about a slope without real zeros; may be null.
    MessageSink* Messages = nullptr;
    // Per span, the share of its supports' displacement line that the lines and the maxima
    // leave out (CheckedDeflectionAt); empty or 0 for none. Meaningful only where supports move.
    std::vector<float> ChordShares;
};

// V in the run's unit: 10^6 V / (E I) mm in the design mode, V itself in the selection mode.
float ScaledDeflection(float numerator, const TDeflectionRun& run);

// The run's share for span i, 0 when it gives none.
float ChordShare(const TDeflectionRun& run, std::size_t span);

// The running maximum of a span's deflection in the run's mode.
float& DeflectionMaximum(TSpanCalc& spanCalc, const TDeflectionRun& run);

} // namespace balka
