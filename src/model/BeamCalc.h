// The numbers of one design calculation or selection: TBeamCalc with one TSpanCalc per span.
// The statics fill the deflections, the design the rest. Plain data; every record starts with
// its numbers 0, its flags false and its lists empty.
// Units: section sizes mm (cm where named Cm), section properties cm, cm3, cm4, strengths and
// moduli MPa, moments kg*m, forces kg, deflections mm; every real value is a 32-bit float.
#pragma once

#include "model/Arrangement.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace balka {

// The rules a design follows.
enum class TDesignNorms : int32_t {
    Former = 0, // the rules the program was first written to, "прежние (версия 2.0)"
    Sp64 = 1,   // СП 64.13330.2017 with amendments 1-4, СП 20.13330.2016, ГОСТ 27751-2014
};

// The load mode of СП 64 (its table 4) that the strengths and moduli take; None under the former
// rules.
enum class TLoadMode : int32_t {
    None = 0,
    LongTerm,     // Б: permanent and long-term loads more than 80 % of the design load
    Floors,       // В: floors (people, furniture)
    Snow,         // Г
    WindAssembly, // Д: wind, assembly
};

// How the deflection U of a span comes from the statics.
enum class TDeflectionMethod : int32_t {
    ShearFactor, // U = [1 + 19.2 (h / l)^2] U0, U0 the bending deflection (the former rules)
    Timoshenko,  // exact: bending stiffness E I and shear stiffness G (5/6) b h over the beam
};

// A free end's worst arrangement of temporary loads the other way from its DeflectionArrangement
// (up when that one goes down), with the numbers the span keeps for its own: the section decides
// which of the two deflects more once its own shear deflection is added.
struct TFreeEndCase {
    TArrangement Arrangement;
    float BendingDeflection = 0;   // mm
    float DeflectionNumerator = 0; // E*I times the deflection
    float MaxDeflectionX = 0;      // m
    bool BendsUpward = false;
    float ShearMoment = 0; // kg*m
};

// Design numbers of one span.
struct TSpanCalc {
    float MaxMoment = 0;              // kg*m
    float Stress = 0;                 // MPa, sigma of the stability check
    float Deflection = 0;             // mm, with shear deformation
    float StressLimit = 0;            // MPa
    float DeflectionLimit = 0;        // mm
    // mm, without shear deformation; under the exact deflection the bending part of Deflection
    // at MaxDeflectionX, ShearDeflection being its shear part. Under the former rules
    // ShearDeflection is a free end's own, downward positive: ShearMoment / (k G A), and 0 for
    // the other spans.
    float BendingDeflection = 0;
    float ShearDeflection = 0;
    // The shear part's share of the largest deflection the statics found, signed (negative where
    // it eases it); 0 without shear flexibility.
    float ShearShare = 0;
    std::vector<int32_t> BreakPoints; // mm along the slope from the span's left end
    float StartSlope = 0;             // E*I times the rotation at the left end
    float MaxDeflectionX = 0;         // m from the span's left end
    float DeflectionNumerator = 0;    // E*I times the deflection, kept by the selection
    // A span with a free end (an overhang or the single cantilever): whether U0 at its free end
    // points upward, and M(x) - M(support) there (kg*m, sagging positive), the numerator of its
    // own shear deflection, both for the deflection loads; false and 0 for the other spans.
    bool BendsUpward = false;
    float ShearMoment = 0;
    float PhiM = 0;
    float PhiMTotal = 0;
    float Kpm = 0; // meaningful only when the tensile edge is restrained
    // n of the limit l / n; for the limit of СП 20 table Д.1 the n it comes to.
    float DeflectionDivisor = 0;
    // l of the limit, mm along the slope: the span, twice it for a span with a free end.
    float LimitLength = 0;
    // When the arrangements of temporary loads are taken: the one that gives the span's largest
    // moment (stability) and its deflection. Empty otherwise.
    TArrangement MomentArrangement;
    TArrangement DeflectionArrangement;
    // A span with a free end under the arrangements: the worst arrangement the other way.
    std::optional<TFreeEndCase> OppositeDeflection;
    // Shares of the limits used, in percent: Stress / StressLimit and Deflection /
    // DeflectionLimit, times 100.
    float StabilityUtilisation = 0;
    float DeflectionUtilisation = 0;
    // The deflected shape for the section under design: mm, downward positive, with the shear
    // correction of the check, one value per sample of the span (its SampleX); empty until a
    // design calculation computes it. With the arrangements of temporary loads it is the
    // envelope's lower edge (the largest downward value at each sample over every arrangement)
    // and DeflectionLineMin its upper edge; DeflectionLineMin stays empty without them.
    std::vector<float> DeflectionLine;
    std::vector<float> DeflectionLineMin;
};

// How the bearing at one support came out.
enum class TBearingVerdict {
    NoSeatNeeded, // the largest reaction is zero or pulls the beam off the support
    NotGiven,     // no bearing length given: only the required length is known
    Passed,
    Failed,
};

// The bearing across the grain at one support that carries load. Stress, Capacity and
// Utilisation mean something only when the verdict is Passed or Failed.
struct TBearingCalc {
    int32_t Support = 0;           // "Опора i", counted from 1 as the reactions window does
    int32_t X = 0;                 // horizontal mm from the beam's left end
    float Reaction = 0;            // kg, the largest design reaction R
    std::optional<int32_t> Length; // mm along the beam, l_оп; absent when not given
    float Stress = 0;              // MPa, sigma = R / (b l_оп)
    float Capacity = 0;            // kg, Nпред = b l_оп Rсм
    float Required = 0;            // mm, l_треб = R / (b Rсм); 0 when no seat is needed
    float Utilisation = 0;         // %, 100 sigma / Rсм
    TBearingVerdict Verdict = TBearingVerdict::NotGiven;
};

// The fire check of one span's lateral stability on the effective section.
struct TFireSpanCalc {
    float Moment = 0;      // kg*m, the span's largest moment in fire
    float PhiM = 0;        // with kпм when the tensile edge is restrained
    float Stress = 0;      // MPa
    float Utilisation = 0; // %, Stress / the fire strength
};

// The fire check at the required rating R, under the current rules only. Sizes mm (the
// effective section's properties cm, cm3, cm4), strengths MPa, forces kg*m and kg. When the
// section burns through, the capacities are 0 and every check fails.
struct TFireCalc {
    int32_t RequiredMinutes = 0;
    int32_t Faces = 3;
    int32_t LvlType = 1; // I or II
    int32_t Protection = 0;
    bool Impregnated = false;
    float StartMinutes = 0;
    float CharDepth = 0;
    float EffectiveDepth = 0;
    float EffectiveWidth = 0;
    float EffectiveHeight = 0;
    bool BurnsThrough = false;
    float SectionModulus = 0; // cm3
    float Inertia = 0;        // cm4
    float StaticMoment = 0;   // cm3
    // R^н of bending and shear, mдл = 0,8, the products of the ordinary factors (mв mб mа mсс
    // and mв mа mсс of shear), γ_п and whether formula (95) gave it.
    float BendingStrengthNorm = 0;
    float ShearStrengthNorm = 0;
    float DurationFactor = 0;
    float FactorProduct = 0;
    float ShearFactorProduct = 0;
    float MaterialFactor = 1;
    bool Formula95 = false;
    float FireStrength = 0;      // R_и,п
    float FireShearStrength = 0; // R_ск,п
    // ψ and γf of a short-term load in fire.
    float Psi = 0;
    float GammaF = 0;
    float FireMoment = 0;
    float FireShear = 0;
    float MomentCapacity = 0;
    float ShearCapacity = 0;
    float MomentUtilisation = 0;
    float ShearUtilisation = 0;
    std::vector<TFireSpanCalc> Spans;
    // The largest whole minute up to 180 at which every fire check holds; 0 when none does.
    int32_t ResistanceMinutes = 0;
    bool Passed = false;
};

// Design numbers of the whole beam; one instance lives for the whole run.
struct TBeamCalc {
    float MaxMoment = 0;      // kg*m
    float MaxShear = 0;       // kg
    float MomentCapacity = 0; // kg*m
    float ShearCapacity = 0;  // kg
    // Shares of the capacities used, in percent: MaxMoment / MomentCapacity and
    // MaxShear / ShearCapacity, times 100.
    float MomentUtilisation = 0;
    float ShearUtilisation = 0;
    int32_t WidthMm = 0; // total width of all elements
    int32_t HeightMm = 0;
    float WidthCm = 0;
    float HeightCm = 0;
    int32_t ElementCount = 0;
    float SectionModulus = 0; // cm3
    float Inertia = 0;        // cm4
    float StaticMoment = 0;   // cm3
    float ServiceFactor = 0;
    float TemperatureFactor = 0;
    float HeightFactor = 0;
    float ImpregnationFactor = 0;
    float DurationFactorStrength = 0;
    float DurationFactorStiffness = 0;
    float ResponsibilityFactor = 0;
    float BendingStrength = 0; // MPa, design values
    float ShearStrength = 0;
    float Modulus = 0;
    float BendingStrengthNorm = 0; // MPa, normative values of the material
    float ShearStrengthNorm = 0;
    float ModulusNorm = 0;
    float BearingStrengthNorm = 0; // MPa, Rсм90 of the material
    float BearingStrength = 0;     // MPa, Rсм, its design value
    // The basis and what it decided. Under СП 64 ServiceFactor is mв, TemperatureFactor mт,
    // HeightFactor mб (bending only), ImpregnationFactor mа, DurationFactorStrength mдл,
    // DurationFactorStiffness mдл,E, Modulus E^II and ResponsibilityFactor 1; the former rules
    // keep the factors below at 1 and the shear modulus at 0.
    TDesignNorms Norms = TDesignNorms::Former;
    TLoadMode LoadMode = TLoadMode::None; // the mode in force
    TDeflectionMethod DeflectionMethod = TDeflectionMethod::ShearFactor;
    int32_t StrengthClass = -1; // LVL class 0..2 ("LVL 1/К45" ...) under СП 64, else -1
    // γn, multiplying the moment, shear and reactions of the strength, stability and bearing
    // checks; 1 until a basis sets it, so those checks run alone keep the forces as they are.
    float ImportanceFactor = 1;
    float ServiceLifeFactor = 0;      // mсс of bending and bearing
    float ServiceLifeFactorShear = 0; // mсс of shear
    float BearingModeFactor = 0;      // mсм
    float ShearModulusNorm = 0;       // MPa, G_ср of the material
    float ShearModulus = 0;           // MPa, G^II
    // E I / (k G A) of the section, m2, for the exact deflection; 0 under the former rules.
    float ShearFlexibility = 0;
    std::vector<TSpanCalc> SpanCalcs; // index = span index
    std::vector<TBearingCalc> Bearings; // one per support that carries load, left to right
    bool FirstPass = false;
    float Lp = 0;                     // m, -1 when not given
    float MomentLp = 0;               // kg*m, -1 when not given
    float Kf = 0;                     // -1 when not given
    int32_t RestraintCount = 0;       // -1 when the tensile edge is not restrained
    std::string Report;               // HTML of the last calculation
    float LongTermShareDesign = 0;    // %
    float LongTermShareNormative = 0; // %
    bool AllChecksPassed = false;
    // When the arrangements are taken: those that give MaxMoment and MaxShear.
    TArrangement MaxMomentArrangement;
    TArrangement MaxShearArrangement;
    // The fire check, when the design asks for one.
    std::optional<TFireCalc> Fire;
};

} // namespace balka
