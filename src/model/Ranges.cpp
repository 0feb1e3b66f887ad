// The ranges, one row per quantity. The highest values are written into messages with
// FormatCompact, so they carry the current decimal separator.
#include "model/Ranges.h"

#include "model/Numbers.h"

#include <array>
#include <cmath>

namespace balka {

namespace {

// AboveMinusHighest: as far below zero as the highest value lies above it.
enum class Lowest { AboveZero, NotNegative, AboveMinusHighest };
// Below puts the highest value itself out of range, within the tolerance. Only the angle row uses
// it, and IsAboveHighest reads it only for Plain rows.
enum class Highest { NotAbove, Below };
// A length in metres becomes whole millimetres in the model, so its highest value is compared in
// them: 50,0004 m is 50000 mm and within, 50,001 m one millimetre beyond.
enum class Measure { Plain, Metres };

// One row of kRanges: the bounds of a quantity and the words its messages are built from. IsWithin
// checks Low and High; IsAboveHighest checks High alone.
struct ValueRange {
    Quantity Which;
    Lowest Low;
    // The upper bound in the row's unit, which is metres for Metres rows. With AboveMinusHighest
    // its negative is the lower bound too, so a settlement runs from -1000 to 1000 mm.
    float High;
    Highest HighKind;
    Measure Kind;
    const char* Genitive;   // after "Значение "
    const char* Nominative; // the subject of RangeRequirement
    const char* Must; // "должна", "должен" or "должно", agreeing with Nominative
    const char* Unit; // with its leading blank, or empty
};

// In the order of Quantity.
constexpr std::array<ValueRange, 31> kRanges{{
    {Quantity::SpanLength, Lowest::AboveZero, 50.0f, Highest::NotAbove, Measure::Metres,
     "длины пролета", "длина пролета", "должна", " м"},
    {Quantity::SpanSlopeLength, Lowest::AboveZero, 20000.0f, Highest::NotAbove, Measure::Metres,
     "длины пролета по скату", "длина пролета по скату", "должна", " м"},
    {Quantity::SlopeAngle, Lowest::NotNegative, 90.0f, Highest::Below, Measure::Plain,
     "угла наклона", "угол наклона", "должен", "°"},
    {Quantity::LoadValue, Lowest::AboveZero, 1000000.0f, Highest::NotAbove, Measure::Plain,
     "нагрузки", "нагрузка", "должна", ""},
    {Quantity::LoadFactor, Lowest::NotNegative, 10.0f, Highest::NotAbove, Measure::Plain,
     "коэффициента надежности по нагрузке", "коэффициент надежности по нагрузке", "должен", ""},
    {Quantity::DurationFactor, Lowest::NotNegative, 1.0f, Highest::NotAbove, Measure::Plain,
     "коэффициента длительности", "коэффициент длительности", "должен", ""},
    {Quantity::LoadStart, Lowest::NotNegative, 50.0f, Highest::NotAbove, Measure::Metres,
     "привязки нагрузки", "привязка нагрузки", "должна", " м"},
    {Quantity::PointPosition, Lowest::AboveZero, 50.0f, Highest::NotAbove, Measure::Metres,
     "привязки нагрузки", "привязка нагрузки", "должна", " м"},
    {Quantity::LoadLength, Lowest::AboveZero, 50.0f, Highest::NotAbove, Measure::Metres,
     "длины нагрузки", "длина нагрузки", "должна", " м"},
    {Quantity::HoleDiameter, Lowest::AboveZero, 1000.0f, Highest::NotAbove, Measure::Plain,
     "диаметра отверстия", "диаметр отверстия", "должен", " мм"},
    {Quantity::HolePosition, Lowest::NotNegative, 50.0f, Highest::NotAbove, Measure::Metres,
     "привязки отверстия к опоре", "привязка отверстия к опоре", "должна", " м"},
    {Quantity::HoleHeight, Lowest::AboveMinusHighest, 2.0f, Highest::NotAbove, Measure::Metres,
     "привязки отверстия по высоте", "привязка отверстия по высоте", "должна", " м"},
    {Quantity::SectionWidth, Lowest::AboveZero, 1000.0f, Highest::NotAbove, Measure::Plain,
     "ширины", "ширина сечения", "должна", " мм"},
    {Quantity::SectionHeight, Lowest::AboveZero, 2000.0f, Highest::NotAbove, Measure::Plain,
     "высоты", "высота сечения", "должна", " мм"},
    {Quantity::ElementCount, Lowest::AboveZero, 100.0f, Highest::NotAbove, Measure::Plain,
     "количества досок в сечении", "количество досок в сечении", "должно", ""},
    {Quantity::Lp, Lowest::AboveZero, 100.0f, Highest::NotAbove, Measure::Metres,
     "длины участка lp", "длина участка lp", "должна", " м"},
    {Quantity::MomentLp, Lowest::AboveZero, 1000000.0f, Highest::NotAbove, Measure::Plain,
     "максимального момента на участке lp", "максимальный момент на участке lp", "должен", " кг*м"},
    {Quantity::Kf, Lowest::AboveZero, 100.0f, Highest::NotAbove, Measure::Plain,
     "коэффициента эпюры на участке lp", "коэффициент эпюры на участке lp", "должен", ""},
    {Quantity::RestraintCount, Lowest::AboveZero, 1000.0f, Highest::NotAbove, Measure::Plain,
     "количества точек подкрепления растянутой кромки",
     "количество точек подкрепления растянутой кромки", "должно", ""},
    {Quantity::MaterialValue, Lowest::AboveZero, 1000000.0f, Highest::NotAbove, Measure::Plain,
     "характеристики материала", "характеристика материала", "должна", " МПа"},
    {Quantity::StripWidth, Lowest::NotNegative, 100.0f, Highest::NotAbove, Measure::Metres,
     "ширины грузовой площади", "ширина грузовой площади", "должна", " м"},
    {Quantity::BeamStep, Lowest::AboveZero, 10.0f, Highest::NotAbove, Measure::Metres, "шага балок",
     "шаг балок", "должен", " м"},
    {Quantity::AreaLoad, Lowest::AboveZero, 100000.0f, Highest::NotAbove, Measure::Plain,
     "нагрузки", "нагрузка", "должна", " кг/м2"},
    {Quantity::TrapezoidValue, Lowest::NotNegative, 1000000.0f, Highest::NotAbove, Measure::Plain,
     "нагрузки", "нагрузка", "должна", ""},
    {Quantity::BearingLength, Lowest::AboveZero, 2000.0f, Highest::NotAbove, Measure::Plain,
     "длины опирания", "длина опирания", "должна", " мм"},
    {Quantity::HingePosition, Lowest::NotNegative, 50.0f, Highest::NotAbove, Measure::Metres,
     "привязки шарнира", "привязка шарнира", "должна", " м"},
    {Quantity::SupportStiffness, Lowest::AboveZero, 1000000.0f, Highest::NotAbove, Measure::Plain,
     "жесткости опоры", "жесткость опоры", "должна", " кг/мм"},
    {Quantity::SupportSettlement, Lowest::AboveMinusHighest, 1000.0f, Highest::NotAbove,
     Measure::Plain, "осадки опоры", "осадка опоры", "должна", " мм"},
    {Quantity::CoupleValue, Lowest::AboveMinusHighest, 1000000.0f, Highest::NotAbove,
     Measure::Plain, "момента", "момент", "должен", " кг·м"},
    {Quantity::FireCombinationFactor, Lowest::AboveZero, 1.0f, Highest::NotAbove, Measure::Plain,
     "коэффициента сочетаний при пожаре", "коэффициент сочетаний при пожаре", "должен", ""},
    {Quantity::FireLoadFactor, Lowest::AboveZero, 1.0f, Highest::NotAbove, Measure::Plain,
     "коэффициента надежности при пожаре", "коэффициент надежности при пожаре", "должен", ""},
}};

// Row i must name the i-th Quantity. The check runs at compile time, so a row out of place stops
// the build instead of giving another quantity's range.
constexpr bool InQuantityOrder() {
    for (size_t i = 0; i < kRanges.size(); ++i) {
        if (static_cast<size_t>(kRanges[i].Which) != i) {
            return false;
        }
    }
    return true;
}
static_assert(InQuantityOrder(), "one row per quantity, in the order of Quantity");

// Indexes by the enumerator's value with no search; the static_assert above makes this right for
// all 31 enumerators.
const ValueRange& RangeOf(Quantity quantity) {
    return kRanges[static_cast<size_t>(quantity)];
}

// Metres as the model keeps them, + 0.0005, * 1000 and truncated as MetresToMm does, but in
// float: a value far beyond every range gives no integer overflow here.
float WholeMillimetres(float metres) {
    // Adding half a millimetre rounds to the nearest millimetre: 2,3456 m gives 2346,1 and then
    // 2346.
    return std::trunc((metres + 0.0005f) * 1000.0f);
}

// CompareWithTolerance's sign is read as IsAboveHighest reads it: 1 when the value lies above the
// first argument by more than the tolerance, -1 when it lies below by more.
bool AboveLowest(const ValueRange& range, float value) {
    switch (range.Low) {
    case Lowest::AboveZero:
        // A value within the tolerance of 0, such as 0,0005, is refused.
        return CompareWithTolerance(0.0f, value) == 1;
    case Lowest::NotNegative:
        // 0 passes, and so does a value just under it, such as -0,0005.
        return CompareWithTolerance(0.0f, value) != -1;
    case Lowest::AboveMinusHighest:
        break;
    }
    // The lower bound is -High: a settlement of -1000 mm passes, while -1000,5 does not.
    return CompareWithTolerance(-range.High, value) != -1;
}

} // namespace

bool IsAboveHighest(Quantity quantity, float value) {
    const ValueRange& range = RangeOf(quantity);
    // Metre quantities compare whole millimetres, as the model stores them, using neither HighKind
    // nor the tolerance. Every Metres row is NotAbove.
    if (range.Kind == Measure::Metres) {
        return WholeMillimetres(value) > WholeMillimetres(range.High);
    }
    // Plain quantities compare in their own unit with the tolerance. For NotAbove, a value is too
    // large only when it lies beyond High by more than the tolerance. For Below, a value within
    // the tolerance of High is already too large, so an angle of 90 is refused and 89,99 is taken.
    const int sign = CompareWithTolerance(range.High, value);
    return range.HighKind == Highest::Below ? sign != -1 : sign == 1;
}

// isfinite is tested first, so NaN and the infinities are refused before any comparison. The value
// must then pass the lower bound and not exceed the upper one.
bool IsWithin(Quantity quantity, float value) {
    return std::isfinite(value) && AboveLowest(RangeOf(quantity), value) &&
           !IsAboveHighest(quantity, value);
}

std::string TooLargeMessage(Quantity quantity) {
    // The angle keeps its own wording, with no unit, instead of the table's.
    if (quantity == Quantity::SlopeAngle) {
        return "Значение угла должно быть меньше 90.";
    }
    const ValueRange& range = RangeOf(quantity);
    return std::string("Значение ") + range.Genitive + " должно быть не больше " +
           FormatCompact(range.High) + range.Unit + ".";
}

namespace {

// "больше 0 и не больше 50 м", "от -1000 до 1000 мм", ...
std::string Bounds(const ValueRange& range) {
    const std::string high = FormatCompact(range.High) + range.Unit;
    std::string bounds;
    // HighKind is tested first: the angle row is NotNegative too and would otherwise read "от 0
    // до".
    if (range.HighKind == Highest::Below) {
        bounds = "не меньше 0 и меньше " + high;
    } else if (range.Low == Lowest::AboveZero) {
        bounds = "больше 0 и не больше " + high;
    } else if (range.Low == Lowest::NotNegative) {
        bounds = "от 0 до " + high;
    } else {
        // Both bounds are named, the lower one formatted from the negated highest.
        bounds = "от " + FormatCompact(-range.High) + " до " + high;
    }
    return bounds;
}

} // namespace

// The subject leads and its verb agrees with it, e.g. "угол наклона должен быть не меньше 0 и
// меньше 90°".
std::string RangeRequirement(Quantity quantity) {
    const ValueRange& range = RangeOf(quantity);
    return std::string(range.Nominative) + " " + range.Must + " быть " + Bounds(range);
}

// The same bounds as RangeRequirement, in the editors' sentence: the genitive after "Значение", a
// neuter verb and a closing full stop.
std::string OutOfRangeMessage(Quantity quantity) {
    const ValueRange& range = RangeOf(quantity);
    return std::string("Значение ") + range.Genitive + " должно быть " + Bounds(range) + ".";
}

bool PartLoadFitsSpan(float spanLength, float start, float length) {
    // start + length is tested finite as a sum, so a NaN or infinity in either part, or a sum that
    // overflows float, fails. Each part is then rounded to millimetres on its own: start 2,5 and
    // length 3,5 in a 6 m span give 2500 + 3500 <= 6000, so a load may end exactly at the right
    // support.
    return std::isfinite(start + length) &&
           WholeMillimetres(start) + WholeMillimetres(length) <= WholeMillimetres(spanLength);
}

bool PointLoadInsideSpan(float spanLength, float position) {
    // The point must lie strictly before the right support, with the tolerance: a point at 6 in a
    // 6 m span is refused, one at 5,99 is taken. No left bound is tested here.
    return std::isfinite(position) && CompareWithTolerance(spanLength, position) == -1;
}

bool WithinSpan(float spanLength, float position) {
    // Both ends are included, in whole millimetres: 6,0004 in a 6 m span rounds to 6000 and lies
    // within.
    return std::isfinite(position) && WholeMillimetres(position) <= WholeMillimetres(spanLength);
}

} // namespace balka
