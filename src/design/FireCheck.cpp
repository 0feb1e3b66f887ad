// Every number of the check at one minute comes from one evaluation, so the rating at R and the
// stepping of the clock for the beam's own rating can never disagree.
#include "design/FireCheck.h"

#include "design/DesignChecks.h"
#include "design/FireSection.h"
#include "design/Utilisation.h"
#include "model/Numbers.h"
#include "statics/FireStatics.h"

#include <algorithm>

namespace balka {
namespace {

constexpr float kFireDurationFactor = 0.8f;
// v of bending, the variation of the strength that formula (95) passes from 0,95 to 0,8 with.
constexpr float kStrengthVariation = 0.15f;
// kф of a moment diagram on lp when the user gives none, as the ordinary check takes it.
constexpr float kDefaultShapeFactor = 1.13f;

// The normative bending strengths of the LVL classes 1/К45, 2/К40, 3/К35, MPa.
constexpr float kBendingNorm[] = {45.0f, 40.0f, 35.0f};

struct MinuteCheck {
    TEffectiveSection Section;
    float W = 0; // cm3
    float I = 0; // cm4
    float S = 0; // cm3
    float MomentCapacity = 0;
    float ShearCapacity = 0;
    std::vector<TFireSpanCalc> Spans;
    bool Holds = false;
};

MinuteCheck CheckAt(const TBeamCalc& calc, const TFireCalc& fire, const TFireForces& forces,
                    float minutes) {
    MinuteCheck check;
    const float widthMm = static_cast<float>(calc.WidthMm);
    const float heightMm = static_cast<float>(calc.HeightMm);
    const TFireFaces faces = fire.Faces == 4 ? TFireFaces::Four : TFireFaces::Three;
    const TLvlType type = fire.LvlType == 2 ? TLvlType::Two : TLvlType::One;
    check.Section = EffectiveSection(widthMm, heightMm, faces, type, fire.StartMinutes, minutes);
    if (check.Section.BurnsThrough) {
        return check;
    }
    const float b = check.Section.Width * 0.1f;
    const float h = check.Section.Height * 0.1f;
    check.W = b * h * h / 6.0f;
    check.I = b * h * h * h / 12.0f;
    check.S = b * h * h / 8.0f;
    check.MomentCapacity = check.W * 0.1f * fire.FireStrength;
    check.ShearCapacity = fire.FireShearStrength * 10.0f * check.I * b / check.S;
    bool holds = !ExceedsLimit(forces.Moment, check.MomentCapacity) &&
                 !ExceedsLimit(forces.Shear, check.ShearCapacity);
    const float kf = calc.Kf > 0 ? calc.Kf : kDefaultShapeFactor;
    for (std::size_t i = 0; i < forces.SpanMoments.size(); ++i) {
        TFireSpanCalc span;
        span.Moment = forces.SpanMoments[i];
        const float lp = calc.Lp > 0 ? calc.Lp * 100.0f : forces.SpanLengthsCm[i];
        float phi = 140.0f * b * b * kf / (lp * h);
        if (calc.RestraintCount >= 0) {
            phi = phi * TensileEdgeFactor(lp, h, calc.RestraintCount);
        }
        span.PhiM = phi;
        span.Stress = 10.0f * span.Moment / (phi * check.W);
        span.Utilisation = UtilisationPercent(span.Stress, fire.FireStrength);
        holds = holds && !ExceedsLimit(span.Stress, fire.FireStrength);
        check.Spans.push_back(span);
    }
    check.Holds = holds;
    return check;
}

} // namespace

bool FireCheckAsked(const TDesignInput& input) {
    return input.Norms == TDesignNorms::Sp64 && input.Fire.RequiredMinutes > 0;
}

TFireForces ComputeFireForces(const TBeam& beam, const TFireInput& fire) {
    const TBeam burning = FireStaticsBeam(beam, {fire.Psi, fire.GammaF});
    // The same maxima as the ordinary check's, with γn = 1 in fire.
    TBeamCalc scratch;
    ResetSpanResults(scratch, burning);
    ComputeForceMaxima(scratch, burning);
    TFireForces forces;
    forces.Moment = scratch.MaxMoment;
    forces.Shear = scratch.MaxShear;
    for (std::size_t i = 0; i < scratch.SpanCalcs.size(); ++i) {
        forces.SpanMoments.push_back(scratch.SpanCalcs[i].MaxMoment);
        forces.SpanLengthsCm.push_back(static_cast<float>(burning.Spans[i].SlopeLength) * 0.1f);
    }
    return forces;
}

float FireMaterialFactor(bool formula95) {
    if (!formula95) {
        return 1.0f;
    }
    return (1.0f - 1.65f * kStrengthVariation) / (1.0f - 0.84f * kStrengthVariation);
}

void CheckFire(TBeamCalc& calc, const TDesignInput& input, const TFireForces& forces) {
    TFireCalc fire;
    fire.RequiredMinutes = input.Fire.RequiredMinutes;
    fire.Faces = input.Fire.Faces == TFireFaces::Four ? 4 : 3;
    fire.LvlType = input.Fire.LvlType == TLvlType::Two ? 2 : 1;
    fire.Protection = std::clamp(input.Fire.Protection, 0, 3);
    fire.Impregnated = input.Impregnated;
    fire.StartMinutes = CharringStart(input.Fire, input.Impregnated);
    fire.Psi = input.Fire.Psi;
    fire.GammaF = input.Fire.GammaF;
    const int32_t lvlClass = std::clamp(input.StrengthClass, 0, 2);
    fire.BendingStrengthNorm = kBendingNorm[lvlClass];
    fire.ShearStrengthNorm = calc.ShearStrengthNorm;
    fire.DurationFactor = kFireDurationFactor;
    fire.FactorProduct =
        calc.ServiceFactor * calc.HeightFactor * calc.ImpregnationFactor * calc.ServiceLifeFactor;
    fire.ShearFactorProduct =
        calc.ServiceFactor * calc.ImpregnationFactor * calc.ServiceLifeFactorShear;
    fire.Formula95 = input.Fire.Formula95;
    fire.MaterialFactor = FireMaterialFactor(fire.Formula95);
    fire.FireStrength = fire.BendingStrengthNorm * fire.DurationFactor * fire.FactorProduct /
                        fire.MaterialFactor;
    fire.FireShearStrength = fire.ShearStrengthNorm * fire.DurationFactor *
                             fire.ShearFactorProduct / fire.MaterialFactor;
    fire.FireMoment = forces.Moment;
    fire.FireShear = forces.Shear;

    const MinuteCheck atRating =
        CheckAt(calc, fire, forces, static_cast<float>(fire.RequiredMinutes));
    fire.CharDepth = atRating.Section.CharDepth;
    fire.EffectiveDepth = atRating.Section.EffectiveDepth;
    fire.EffectiveWidth = atRating.Section.Width;
    fire.EffectiveHeight = atRating.Section.Height;
    fire.BurnsThrough = atRating.Section.BurnsThrough;
    fire.SectionModulus = atRating.W;
    fire.Inertia = atRating.I;
    fire.StaticMoment = atRating.S;
    fire.MomentCapacity = atRating.MomentCapacity;
    fire.ShearCapacity = atRating.ShearCapacity;
    // A section burnt through has nothing left to carry: an infinite share whatever acts, as a
    // hole that leaves no section.
    fire.MomentUtilisation = fire.BurnsThrough
                                 ? UtilisationPercent(1.0f, 0.0f)
                                 : UtilisationPercent(fire.FireMoment, fire.MomentCapacity);
    fire.ShearUtilisation = fire.BurnsThrough
                                ? UtilisationPercent(1.0f, 0.0f)
                                : UtilisationPercent(fire.FireShear, fire.ShearCapacity);
    fire.Spans = atRating.Spans;
    fire.Passed = atRating.Holds;

    // The section only shrinks as the clock runs, so the first minute that fails ends the rating.
    int32_t minute = 0;
    while (minute < kLongestFireMinutes &&
           CheckAt(calc, fire, forces, static_cast<float>(minute + 1)).Holds) {
        ++minute;
    }
    fire.ResistanceMinutes = minute;
    calc.Fire = std::move(fire);
}

} // namespace balka
