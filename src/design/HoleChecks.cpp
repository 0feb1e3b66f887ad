// Net sections beside a hole, in 32-bit floats. Heights are measured from the face at which
// the hole's OffsetY is zero: the strip below the hole is t1, the strip above it t2. Position
// and admissibility use the 0.001 tolerance; the strip cases compare exactly.
#include "design/HoleChecks.h"

#include "design/Utilisation.h"
#include "model/Numbers.h"

#include <algorithm>

namespace balka {
namespace {

// Admissibility limits of a weakened section: net area in cm2 and net-to-gross ratios for a
// hole at mid-height and for any other hole.
constexpr float MinimumNetArea = 50.0f;
constexpr float SymmetricMinimumRatio = 0.5f;
constexpr float AsymmetricMinimumRatio = 0.67f;

struct NetSection {
    float Area = 0;       // cm2
    float Inertia = 0;    // cm4
    float Modulus = 0;    // cm3
    float ShearDepth = 0; // cm
};

// The depth whose Rs b h / 1,5 the chords beside the hole carry in shear. No shear crosses the
// hole, so each chord (t1 below, t2 above) takes its own share with its own parabola of shear
// stress, 1,5 Qi / (b ti) at its middle. Held at both ends of the hole, the chords share Q by
// their bending stiffness, t1^3 : t2^3 (their shear stiffness, t1 : t2, would load the thicker
// one less; this is the safe side), so the thicker chord, tmax, reaches Rs first at
// Q = Rs b (t1^3 + t2^3) / (1,5 tmax^2). For a hole at mid-height this is Rs b (h - d) / 1,5; it is
// never above t1 + t2, so never above the uncut section's h, and falls as the hole grows.
float ChordShearDepth(float t1, float t2) {
    const float thicker = std::max(t1, t2);
    return (t1 * t1 * t1 + t2 * t2 * t2) / (thicker * thicker);
}

// The strip's own centroidal properties; its offset from the full section's axis is ignored.
NetSection OneStrip(float b, float t) {
    NetSection net;
    net.Area = b * t;
    net.Inertia = b * t * t * t / 12.0f;
    net.Modulus = b * t * t / 6.0f;
    net.ShearDepth = t;
    return net;
}

NetSection TwoStrips(float b, float h, float t1, float t2, float d) {
    NetSection net;
    const float a1 = b * t1;
    const float a2 = b * t2;
    net.Area = a1 + a2;
    const float c1 = t1 / 2.0f;
    const float c2 = t1 + d + t2 / 2.0f;
    const float yc = (a1 * c1 + a2 * c2) / net.Area;
    const float e1 = c1 - yc;
    const float e2 = c2 - yc;
    net.Inertia = b * t1 * t1 * t1 / 12.0f + b * t2 * t2 * t2 / 12.0f + a1 * e1 * e1 + a2 * e2 * e2;
    // The modulus belongs to the farther face.
    net.Modulus = yc > h / 2.0f ? net.Inertia / yc : net.Inertia / (h - yc);
    net.ShearDepth = ChordShearDepth(t1, t2);
    return net;
}

float MinimumRatio(float y, float h) {
    const bool symmetric = CompareWithTolerance(h / 2.0f, y) == 0;
    return symmetric ? SymmetricMinimumRatio : AsymmetricMinimumRatio;
}

bool IsTooWeak(const NetSection& net, float grossArea, float y, float h) {
    if (CompareWithTolerance(MinimumNetArea, net.Area) < 0) {
        return true;
    }
    return CompareWithTolerance(MinimumRatio(y, h), net.Area / grossArea) < 0;
}

// The net area the rules ask for (the larger of the two minima) over the net area left.
float AreaShare(float netArea, float grossArea, float y, float h) {
    const float required = std::max(MinimumNetArea, MinimumRatio(y, h) * grossArea);
    return UtilisationPercent(required, netArea);
}

void CheckHole(TWeak& hole, const TBeamCalc& calc) {
    const float b = calc.WidthCm;
    const float h = calc.HeightCm;
    const float y = static_cast<float>(hole.OffsetY) * 0.1f;
    const float d = static_cast<float>(hole.Diameter) * 0.1f;
    const float grossArea = b * h;
    hole.ImportanceFactor = calc.ImportanceFactor;
    // Shares of an earlier section never stand for this one.
    hole.MomentUtilisation = 0;
    hole.ShearUtilisation = 0;
    hole.AreaUtilisation = 0;
    if (CompareWithTolerance(0.0f, y) < 0 || CompareWithTolerance(h, y) > 0) {
        hole.Outside = true;
        return;
    }
    hole.Outside = false;
    const float lo = y - d / 2.0f;
    const float hi = y + d / 2.0f;
    NetSection net;
    if (lo <= 0 && hi >= h) {
        hole.TooWeak = true;
        hole.AreaUtilisation = UtilisationPercent(1.0f, 0.0f);
        return;
    }
    hole.ChordBelow = lo > 0 ? lo : 0.0f;
    hole.ChordAbove = hi < h ? h - hi : 0.0f;
    if (lo <= 0) {
        net = OneStrip(b, h - hi);
    } else if (hi >= h) {
        net = OneStrip(b, lo);
    } else {
        net = TwoStrips(b, h, lo, h - hi, d);
    }
    hole.AreaUtilisation = AreaShare(net.Area, grossArea, y, h);
    if (IsTooWeak(net, grossArea, y, h)) {
        hole.TooWeak = true;
        return;
    }
    hole.TooWeak = false;
    hole.NetInertia = net.Inertia;
    hole.NetModulus = net.Modulus;
    hole.ShearDepth = net.ShearDepth;
    // The unit factors of the gross section: cm3 * MPa -> kg*m, cm2 * MPa -> kg.
    hole.MomentCapacity = 0.1f * net.Modulus * calc.BendingStrength;
    hole.ShearCapacity = 10.0f * calc.ShearStrength * b * net.ShearDepth / 1.5f;
    hole.MomentUtilisation = UtilisationPercent(CheckedMoment(hole), hole.MomentCapacity);
    hole.ShearUtilisation = UtilisationPercent(CheckedShear(hole), hole.ShearCapacity);
}

} // namespace

void CheckHoles(TBeam& beam, const TBeamCalc& calc) {
    for (TSpan& span : beam.Spans) {
        for (TWeak& hole : span.Weaks) {
            CheckHole(hole, calc);
        }
    }
}

float CheckedMoment(const TWeak& hole) {
    return hole.ImportanceFactor * hole.ZoneMaxM;
}

float CheckedShear(const TWeak& hole) {
    return hole.ImportanceFactor * hole.ZoneMaxQ;
}

THoleVerdict HoleVerdict(const TWeak& hole) {
    if (hole.Outside) {
        return THoleVerdict::Ignored;
    }
    if (hole.TooWeak || ExceedsLimit(CheckedMoment(hole), hole.MomentCapacity) ||
        ExceedsLimit(CheckedShear(hole), hole.ShearCapacity)) {
        return THoleVerdict::Failed;
    }
    return THoleVerdict::Passed;
}

} // namespace balka
