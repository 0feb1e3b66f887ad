// The beam model: the one description of the beam that every other part reads.
// Positions and lengths are whole millimetres (horizontal unless named Slope...), forces kg,
// distributed loads kg/m, moments kg*m; every real value is a 32-bit float. Records hold their
// lists by value; nothing points into them across a recalculation.
#pragma once

#include "model/Arrangement.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace balka {

struct TDesignStatics;

// End-support codes of the beam's ends and the node code of an intermediate support.
enum SupportCode : int32_t {
    SupportHinge = 1,
    SupportFixed = 2,
    SupportFree = 3,
    SupportInner = 4,
};

// Load kinds as the loads table stores them.
enum LoadKind : int32_t {
    LoadWholeBeam = 1,
    LoadWholeSpan = 2,
    LoadPartSpan = 3,
    LoadPoint = 4,
    // Over part of a span like kind 3, its intensity varying linearly from F at the start to F2
    // at the end: a trapezoid, or a triangle when one of the two is 0.
    LoadTrapezoid = 5,
    // A couple of F kg*m at Start, turning clockwise on the scheme when positive: the moment
    // diagram jumps by +F passing the point from left to right. The slope does not change it.
    LoadCouple = 6,
};

struct TLoad {
    int32_t Type = 0;
    float DesignValue = 0;
    float NormalValue = 0;
    float F = 0;
    int32_t Start = 0;
    int32_t Length = 0;
    float Yf = 0;
    float Kd = 0;
    int32_t SlopeStart = 0;
    int32_t SlopeLength = 0;
    bool ToDraw = false;
    // The end values of a trapezoidal load (kind 5), as F, DesignValue and NormalValue are its
    // start values; 0 for every other kind.
    float F2 = 0;
    float DesignEndValue = 0;
    float NormalEndValue = 0;
    // A permanent load acts everywhere always; a temporary one may be absent from a span when
    // the arrangements of temporary loads are taken (TBeam::Patterning).
    bool Permanent = false;
};

struct TWeak {
    int32_t Diameter = 0;
    int32_t OffsetX = 0;
    int32_t OffsetY = 0;
    int32_t ZoneStart = 0;
    int32_t ZoneEnd = 0;
    float ZoneMaxM = 0;
    float ZoneMaxQ = 0;
    // γn of the design that checked the hole: the check compares γn times ZoneMaxM and ZoneMaxQ
    // with the capacities (1 under the former rules, so the same values).
    float ImportanceFactor = 1;
    float NetInertia = 0;
    float NetModulus = 0;
    // The depth of the chords beside the hole that carries the shear (cm): the shear capacity is
    // Rs b ShearDepth / 1,5, ShearDepth = (t1^3 + t2^3) / tmax^2 of the chords t1, t2.
    float ShearDepth = 0;
    float ChordBelow = 0; // cm, t1; 0 where the hole cuts the face
    float ChordAbove = 0; // cm, t2
    float MomentCapacity = 0;
    float ShearCapacity = 0;
    // Shares used, in percent: γn ZoneMaxM / MomentCapacity and γn ZoneMaxQ / ShearCapacity x 100
    // for an admissible hole; for a too weak one, the net area the rules ask for over the net
    // area left (infinite when the hole takes the whole height).
    float MomentUtilisation = 0;
    float ShearUtilisation = 0;
    float AreaUtilisation = 0;
    bool TooWeak = false;
    bool Outside = false;
    // When the arrangements of temporary loads are taken: those that give ZoneMaxM, ZoneMaxQ.
    TArrangement ZoneMArrangement;
    TArrangement ZoneQArrangement;
};

// A joint that carries no moment, in span Span (0-based) at X mm (horizontal) from the span's left
// support and SlopeX along the slope; X = 0 or the span's length puts it over that support.
struct THinge {
    int32_t Span = 0;
    int32_t X = 0;
    int32_t SlopeX = 0;
};

// How a support point yields: rigid when Stiffness is absent, otherwise a spring of Stiffness
// kg/mm; Settlement is the imposed displacement in mm, downward positive. A fixed end never
// yields.
struct TSupportYield {
    std::optional<float> Stiffness;
    float Settlement = 0;
};

// A kink of a span's deflection line at a hinge inside it: E I times the slope just right of the
// hinge less the slope just left (kg*m2), at SlopeX mm along the slope from the span's left end.
struct TKink {
    int32_t SlopeX = 0;
    float Angle = 0;
};

struct TNode {
    int32_t Type = 0;
    float KLL = 0;
    float KLR = 0;
    float KRL = 0;
    float KRR = 0;
    float MRight0 = 0;
    float MLeft0 = 0;
};

// The extremes over every arrangement of the temporary loads at each sample of a span, for the
// design loads (kg*m, kg). Q takes both sides of a sample (QLeft and QRight). ExtremeMax and
// ExtremeMin are the largest and smallest moment of the span, its samples and the zero-shear
// extreme of the all-loaded arrangement taken together. Empty when the arrangements are not used.
struct TSpanEnvelope {
    std::vector<float> MMax;
    std::vector<float> MMin;
    std::vector<float> QMax;
    std::vector<float> QMin;
    float ExtremeMax = 0;
    float ExtremeMin = 0;
};

// The response of one span's temporary loads acting alone (design loads): the end moments and
// simple reactions of every span, and the forces at the samples of the loaded span itself. Any
// other span carries only the linear part from its end moments.
struct TTemporaryResponse {
    int32_t Span = 0; // index of the span whose temporary loads these are
    std::vector<float> MA;
    std::vector<float> MB;
    std::vector<float> RA0; // of the loaded span only; 0 elsewhere
    std::vector<float> RB0;
    std::vector<float> M; // at SampleX of the loaded span
    std::vector<float> QLeft;
    std::vector<float> QRight;
};

// The two sides of the moment's jump at a couple: the moment just left of it and just right of
// it (kg*m), at X, horizontal whole millimetres from the span's left end.
struct TCoupleSide {
    int32_t X = 0;
    float MLeft = 0;
    float MRight = 0;
};

struct TSpan {
    int32_t Type = 0; // 0 until the statics classifies the span
    int32_t Length = 0;
    int32_t SlopeLength = 0;
    std::vector<TLoad> Loads;
    std::vector<TWeak> Weaks;
    float RA0 = 0;
    float RB0 = 0;
    float MA = 0;
    float MB = 0;
    std::vector<int32_t> SampleX;
    std::vector<float> QLeft;
    std::vector<float> QRight;
    std::vector<float> QSeries;
    std::vector<float> M;
    // The moment where the shear changes sign (0 at 0 when it never does), and the sides of every
    // couple's jump, in the order along the span, beside it.
    int32_t XMax = 0;
    float MMax = 0;
    std::vector<TCoupleSide> CoupleSides;
    TSpanEnvelope Envelope;
    // E I / (k G A) of the section whose deflections are computed, m2: the shear flexibility of
    // a Timoshenko beam, which the span's stiffness, load moments and deflection line take. 0, as
    // every statics of the design loads has it, means no shear deformation: the classical terms.
    float ShearFlexibility = 0;
    // Written with MA and MB when the beam has hinges or yielding supports, 0 and empty
    // otherwise: E I times the displacement of the span's left and right end where a support
    // holds it (kg*m3, upward positive; 0 at a free end), and the kinks at its inner hinges in
    // the order along the span.
    float ShiftA = 0;
    float ShiftB = 0;
    std::vector<TKink> Kinks;
};

struct TBeam {
    int32_t TotalLength = 0;
    int32_t TotalSlopeLength = 0;
    float SlopeAngle = 0;
    int32_t LeftSupport = SupportHinge;
    int32_t RightSupport = SupportHinge;
    std::vector<TSpan> Spans;
    std::vector<TNode> Nodes;
    int32_t InnerSupportCount = 0;
    int32_t SpanCount = 0;
    int32_t LoadCount = 0;
    int32_t HoleCount = 0;
    float MaxAbsQ = 0;
    float MaxAbsM = 0;
    // Joints in the beam, in no particular order.
    std::vector<THinge> Hinges;
    // Per node (0 = the beam's left end); nodes past the list's end are rigid and do not settle.
    std::vector<TSupportYield> Yields;
    // EI of the section (kg*m^2) with which the forces are solved when a support yields: the
    // forces then depend on the stiffness. 0 when no section is given.
    float BendingStiffness = 0;
    // The choice "учитывать невыгодное загружение пролетов временными нагрузками" as the last
    // recalculation took it.
    bool Patterning = false;
    // Filled by the statics when the arrangements are used: one response per span carrying
    // temporary loads, and the extremes of the support moments (one per node, kg*m).
    std::vector<TTemporaryResponse> TemporaryResponses;
    std::vector<float> SupportMomentMax;
    std::vector<float> SupportMomentMin;
    // What the design computes of the statics, the same for every section (the reactions and
    // the deflection statics, statics/DesignStatics.h): made by the first design after a
    // statics run, cleared by the next run, never changed once made.
    std::shared_ptr<const TDesignStatics> DesignStatics;
    bool SchemeReady = false;
    bool Calculated = false;
    std::string FilePath;
    std::string FileName;
};

// The kind as the loads editor names its choice: "на балку", "на пролет", "на часть пролета",
// "сосредоточенная", "трапециевидная", "сосредоточенный момент"; empty for a code that is none
// of them.
const char* LoadKindName(int32_t type);

// True for the end-support combinations that cannot carry load: one span with a hinge opposite
// a free end or two free ends, two spans with two free ends. The scheme drawing and the
// recalculation stop for such beams before any statics runs.
bool CannotCarryLoad(const TBeam& beam);

} // namespace balka
