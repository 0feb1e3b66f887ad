// The recalculation pipeline. Every number is checked against its range (model/Ranges.h) and
// against its span before it enters the model, so every millimetre value and sum fits int32.
// Lengths entered in metres become whole millimetres by MetresToMm; the slope's cosine is a
// float for loads and holes, while the spans divide by it at full precision, as the program has
// always done.
#include "statics/Recalculate.h"

#include "model/ConversionError.h"
#include "model/LoadPermanence.h"
#include "model/Numbers.h"
#include "model/QuotedValue.h"
#include "model/Ranges.h"
#include "model/SupportNumbering.h"
#include "statics/FiniteStatics.h"
#include "statics/Mechanism.h"
#include "statics/SlopeConversion.h"
#include "statics/Statics.h"
#include "statics/TableCells.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace balka {

namespace {

const char* const kProgramTitle = "Драволит-Балка";

// The spans divide by the cosine at full precision; loads and holes use the statics' float.
double SlopeCosineExact(float angleDegrees) {
    return std::cos(static_cast<double>(angleDegrees) * std::numbers::pi / 180.0);
}

float ReadAngle(const std::string& text) {
    const char* const place = "Геометрия, угол наклона: ";
    float angle = 0;
    try {
        angle = TextToFloat(text);
    } catch (const ConversionError& error) {
        throw ConversionError(place + std::string(error.what()));
    }
    if (!IsWithin(Quantity::SlopeAngle, angle)) {
        throw ConversionError(place + std::string("значение ") + QuotedValue(text) +
                              " недопустимо: " + RangeRequirement(Quantity::SlopeAngle) + ".");
    }
    return angle;
}

// The span a load or hole row names: only an existing one.
int32_t SpanNumber(const TableCell& cell, int32_t spanCount) {
    const int32_t number = CellInt(cell);
    if (number < 1 || number > spanCount) {
        RefuseCell(cell, "у балки нет пролета с таким номером (пролетов " +
                             std::to_string(spanCount) + ")");
    }
    return number;
}

// "F2" of the loads table: the end value of a trapezoidal load.
constexpr int kEndValueColumn = 9;

float Metres(int32_t mm) {
    return static_cast<float>(mm) * 0.001f;
}

// The "Вид" column follows "s, м"; a table without it, or an empty mark, reads by the duration
// factor.
constexpr int kPermanenceColumn = 8;

// Read after the row's Kd has been checked, so an empty mark always has a factor to go by.
bool ReadRowPermanence(const TextTable& loads, int row) {
    const std::string noMark;
    const std::string& markText =
        loads.ColumnCount() > kPermanenceColumn ? loads.Cell(kPermanenceColumn, row) : noMark;
    const std::optional<bool> permanent = ReadPermanence(markText, loads.Cell(5, row));
    if (!permanent) {
        const TableCell mark{loads, "Нагрузки", kPermanenceColumn, row};
        RefuseCell(mark, std::string("вид нагрузки должен быть \"") + kPermanentText + "\" или \"" +
                             kTemporaryText + "\"");
    }
    return *permanent;
}

// A yielding support's value as the reactions window names it: "Реакции опор, опора 2, столбец
// "Осадка, мм": значение ..."; empty text is never read here.
float YieldValue(const std::string& text, size_t support, const char* column, Quantity quantity) {
    const std::string place = "Реакции опор, опора " + std::to_string(support) + ", столбец \"" +
                              column + "\": ";
    float value = 0;
    try {
        value = TextToFloat(text);
    } catch (const ConversionError& error) {
        throw ConversionError(place + error.what());
    }
    if (!IsWithin(quantity, value)) {
        throw ConversionError(place + "значение " + QuotedValue(text) +
                              " недопустимо: " + RangeRequirement(quantity) + ".");
    }
    return value;
}

const char* const kInputErrorStatus = "Статус - ошибка в исходных данных";
const char* const kNoSectionStatus = "Статус - не задано сечение";
const char* const kNoSectionMessage =
    "Расчет невозможен: у балки есть упругие опоры или осадки опор, и усилия в ней зависят от "
    "жесткости сечения. Задайте сечение балки (материал, ширину, высоту и количество досок) в "
    "окне \"Расчет\".";
const char* const kCannotCarryStatus = "Статус - опоры не удерживают балку";
const char* const kMechanismStatus = "Статус - шарниры делают балку изменяемой";
const char* const kNotFiniteStatus = "Статус - расчет невозможен";
const char* const kNotFiniteMessage =
    "Расчет невозможен: усилия в балке не удалось вычислить, получены значения, не являющиеся "
    "числами. Проверьте длины пролетов и нагрузки.";

// No spans and no results of earlier spans: nothing is left for the drawing, the read-out or
// the reactions to show.
void ForgetSpans(TBeam& beam) {
    beam.Spans.clear();
    beam.Hinges.clear();
    beam.Yields.clear();
    beam.Nodes.clear();
    beam.TemporaryResponses.clear();
    beam.SupportMomentMax.clear();
    beam.SupportMomentMin.clear();
    beam.TotalLength = 0;
    beam.TotalSlopeLength = 0;
    beam.MaxAbsM = 0;
    beam.MaxAbsQ = 0;
}

// After a value that does not convert or lies out of range, or a statics that gave no numbers:
// no spans that could be taken for this project's, an empty picture, and a status bar that
// shows only what is known.
void ShowInputStop(TBeam& beam, const std::string& slopeText, MainView& view,
                   const char* status = kInputErrorStatus) {
    ForgetSpans(beam);
    view.ClearDrawing();
    const std::optional<float> angle = TryTextToFloat(slopeText);
    const bool angleKnown = angle && IsWithin(Quantity::SlopeAngle, *angle);
    view.SetStatusText(PanelAngle, "Угол - " + (angleKnown ? FormatCompact(*angle) + "°" : "..."));
    view.SetStatusText(PanelLength, "Длина - ...");
    view.SetStatusText(PanelMass, "Масса - ...");
    view.SetStatusText(PanelStatus, status);
}

// The supports the boxes choose; an index out of the list keeps the beam's.
void ReadSupports(TBeam& beam, const RecalcInputs& inputs) {
    const auto supportCode = [](int index, int32_t previous) {
        return (index >= 0 && index <= 2) ? index + 1 : previous;
    };
    beam.LeftSupport = supportCode(inputs.LeftSupportIndex, beam.LeftSupport);
    beam.RightSupport = supportCode(inputs.RightSupportIndex, beam.RightSupport);
}

// A beam without spans still keeps the angle and supports chosen for it, so that a project
// saved before its first span holds what its boxes show.
void ReadEmptyBeam(TBeam& beam, const RecalcInputs& inputs) {
    const std::optional<float> angle = TryTextToFloat(inputs.SlopeText);
    if (angle && IsWithin(Quantity::SlopeAngle, *angle)) {
        beam.SlopeAngle = *angle;
    }
    ReadSupports(beam, inputs);
}

} // namespace

std::string ProgramCaption(const TBeam& beam, bool modified) {
    std::string caption = kProgramTitle;
    if (!beam.FilePath.empty()) {
        caption += " - " + beam.FileName;
    }
    // A project not yet saved under a name has changes to lose all the same.
    if (modified) {
        caption += "*";
    }
    return caption;
}

void ReadSpans(TBeam& beam, const RecalcInputs& inputs) {
    beam.SlopeAngle = ReadAngle(inputs.SlopeText);
    const double c = SlopeCosineExact(beam.SlopeAngle);
    beam.TotalLength = 0;
    beam.TotalSlopeLength = 0;
    beam.Spans.clear();
    for (int row = 1; row <= beam.SpanCount; ++row) {
        const TableCell cell{inputs.Spans, "Геометрия", 1, row};
        const float length = CellWithin(cell, Quantity::SpanLength);
        const auto slopeLength = static_cast<float>(length / c);
        if (!IsWithin(Quantity::SpanSlopeLength, slopeLength)) {
            RefuseCell(cell, "при угле наклона " + FormatCompact(beam.SlopeAngle) + "° " +
                                 RangeRequirement(Quantity::SpanSlopeLength));
        }
        TSpan span;
        span.Length = MetresToMm(length);
        span.SlopeLength = MetresToMm(slopeLength);
        beam.TotalLength += span.Length;
        beam.TotalSlopeLength += span.SlopeLength;
        beam.Spans.push_back(std::move(span));
    }
    ReadSupports(beam, inputs);
}

void ReadLoads(TBeam& beam, const TextTable& loads) {
    for (int row = 1; row <= beam.LoadCount; ++row) {
        const auto cell = [&](int column) { return TableCell{loads, "Нагрузки", column, row}; };
        const int32_t type = CellInt(cell(2));
        if (type < LoadWholeBeam || type > LoadCouple) {
            RefuseCell(cell(2), "тип нагрузки должен быть 1, 2, 3, 4, 5 или 6");
        }
        // A whole-beam load keeps whatever span number its row shows; it acts on every span.
        const int32_t spanNumber =
            type == LoadWholeBeam ? CellInt(cell(1)) : SpanNumber(cell(1), beam.SpanCount);
        // A trapezoid may start or end at 0, never both; a couple turns either way.
        const Quantity valueRange = type == LoadTrapezoid ? Quantity::TrapezoidValue
                                    : type == LoadCouple  ? Quantity::CoupleValue
                                                          : Quantity::LoadValue;
        const float f = CellWithin(cell(3), valueRange);
        if (type == LoadCouple && CompareWithTolerance(0, f) == 0) {
            RefuseCell(cell(3), "момент не может быть равен нулю");
        }
        const float f2 = type == LoadTrapezoid ? CellWithin(cell(kEndValueColumn), valueRange) : 0;
        if (type == LoadTrapezoid && CompareWithTolerance(0, f) == 0 &&
            CompareWithTolerance(0, f2) == 0) {
            RefuseCell(cell(kEndValueColumn), "нагрузка в начале и в конце не может быть равна "
                                              "нулю одновременно");
        }
        const float yf = CellWithin(cell(4), Quantity::LoadFactor);
        const float kd = CellWithin(cell(5), Quantity::DurationFactor);
        const float c = SlopeCosine(beam.SlopeAngle);
        const bool permanent = ReadRowPermanence(loads, row);

        TLoad load;
        load.Type = type;
        load.DesignValue = f * yf;
        load.F = f;
        load.Yf = yf;
        load.Kd = kd;
        load.ToDraw = true;
        load.F2 = f2;
        load.DesignEndValue = f2 * yf;
        load.Permanent = permanent;
        if (type == LoadWholeBeam) {
            load.NormalValue = c * c * load.DesignValue;
            for (TSpan& span : beam.Spans) {
                TLoad copy = load;
                copy.Length = span.Length;
                copy.SlopeLength = span.SlopeLength;
                span.Loads.push_back(copy);
            }
            continue;
        }
        TSpan& span = beam.Spans[static_cast<size_t>(spanNumber - 1)];
        const std::string spanText = "пролета " + std::to_string(spanNumber) + " длиной " +
                                     FormatMetres(Metres(span.Length)) + " м";
        if (type == LoadWholeSpan) {
            load.NormalValue = c * c * load.DesignValue;
            load.Length = span.Length;
            load.SlopeLength = span.SlopeLength;
        } else if (type == LoadPartSpan || type == LoadTrapezoid) {
            const float x = CellWithin(cell(6), Quantity::LoadStart);
            const float s = CellWithin(cell(7), Quantity::LoadLength);
            if (!PartLoadFitsSpan(Metres(span.Length), x, s)) {
                RefuseCell(cell(7), "нагрузка выходит за пределы " + spanText);
            }
            load.NormalValue = c * c * load.DesignValue;
            load.NormalEndValue = c * c * load.DesignEndValue;
            load.Start = MetresToMm(x);
            load.SlopeStart = MetresToMm(x / c);
            load.Length = MetresToMm(s);
            load.SlopeLength = MetresToMm(s / c);
        } else if (type == LoadCouple) {
            const float x = CellWithin(cell(6), Quantity::PointPosition);
            if (!WithinSpan(Metres(span.Length), x)) {
                RefuseCell(cell(6), "момент должен быть приложен в пределах " + spanText);
            }
            // A couple turns the beam alike at any slope.
            load.NormalValue = load.DesignValue;
            load.Start = MetresToMm(x);
            load.SlopeStart = MetresToMm(x / c);
        } else {
            const float x = CellWithin(cell(6), Quantity::PointPosition);
            if (!WithinSpan(Metres(span.Length), x)) {
                RefuseCell(cell(6),
                           "сосредоточенная нагрузка должна стоять в пределах " + spanText);
            }
            load.NormalValue = c * load.DesignValue;
            load.Start = MetresToMm(x);
            load.SlopeStart = MetresToMm(x / c);
        }
        span.Loads.push_back(load);
    }
}

void ReadHoles(TBeam& beam, const TextTable& holes) {
    const float c = SlopeCosine(beam.SlopeAngle);
    for (int row = 1; row <= beam.HoleCount; ++row) {
        const auto cell = [&](int column) { return TableCell{holes, "Отверстия", column, row}; };
        const int32_t p = SpanNumber(cell(1), beam.SpanCount) - 1;
        TSpan& span = beam.Spans[static_cast<size_t>(p)];
        const int32_t d = CellInt(cell(2));
        if (!IsWithin(Quantity::HoleDiameter, static_cast<float>(d))) {
            RefuseCell(cell(2), RangeRequirement(Quantity::HoleDiameter));
        }
        const double xMetres = CellDouble(cell(3));
        if (!IsWithin(Quantity::HolePosition, static_cast<float>(xMetres)) ||
            !WithinSpan(Metres(span.Length), static_cast<float>(xMetres))) {
            RefuseCell(cell(3), "отверстие должно лежать в пределах пролета " +
                                    std::to_string(p + 1) + " длиной " +
                                    FormatMetres(Metres(span.Length)) + " м");
        }
        const double yMetres = CellDouble(cell(4));
        if (!IsWithin(Quantity::HoleHeight, static_cast<float>(yMetres))) {
            RefuseCell(cell(4), RangeRequirement(Quantity::HoleHeight));
        }
        const int32_t x = MetresToMm(xMetres);
        const int32_t y = MetresToMm(yMetres);
        const int32_t h = d / 2;
        TWeak weak;
        weak.Diameter = d;
        weak.OffsetX = x;
        weak.OffsetY = y;
        weak.ZoneStart = static_cast<int32_t>(static_cast<float>(x - h) - c * 200.0f);
        weak.ZoneEnd = static_cast<int32_t>(static_cast<float>(x + h) + c * 200.0f);
        if (p == 0 && weak.ZoneStart < 0) {
            weak.ZoneStart = 0;
        }
        if (p == beam.SpanCount - 1 && weak.ZoneEnd > span.Length) {
            weak.ZoneEnd = span.Length;
        }
        span.Weaks.push_back(weak);
    }
}

void ReadHinges(TBeam& beam, const TextTable& hinges, int32_t count) {
    const float c = SlopeCosine(beam.SlopeAngle);
    beam.Hinges.clear();
    // Where each hinge stands from the beam's left end, to find two at one point.
    std::vector<int32_t> placed;
    for (int row = 1; row <= count; ++row) {
        const auto cell = [&](int column) { return TableCell{hinges, "Шарниры", column, row}; };
        const int32_t p = SpanNumber(cell(1), beam.SpanCount) - 1;
        const TSpan& span = beam.Spans[static_cast<size_t>(p)];
        const float x = CellWithin(cell(2), Quantity::HingePosition);
        if (!WithinSpan(Metres(span.Length), x)) {
            RefuseCell(cell(2), "шарнир должен стоять в пределах пролета " + std::to_string(p + 1) +
                                    " длиной " + FormatMetres(Metres(span.Length)) + " м");
        }
        THinge hinge;
        hinge.Span = p;
        hinge.X = std::min(MetresToMm(x), span.Length);
        hinge.SlopeX = hinge.X == span.Length ? span.SlopeLength
                                              : std::min(MetresToMm(x / c), span.SlopeLength);
        int32_t at = hinge.X;
        for (int32_t k = 0; k < p; ++k) {
            at += beam.Spans[static_cast<size_t>(k)].Length;
        }
        const auto same = std::find(placed.begin(), placed.end(), at);
        if (same != placed.end()) {
            RefuseCell(cell(2), "в этой точке балки уже стоит шарнир " +
                                    std::to_string(same - placed.begin() + 1));
        }
        placed.push_back(at);
        beam.Hinges.push_back(hinge);
    }
}

void ReadYields(TBeam& beam, const std::vector<SupportYieldText>& yields) {
    beam.Yields.clear();
    const std::vector<int32_t> nodes =
        CarryingSupportNodes(beam.SpanCount, beam.LeftSupport, beam.RightSupport);
    for (size_t i = 0; i < nodes.size(); ++i) {
        const int32_t node = nodes[i];
        const bool fixedEnd = (node == 0 && beam.LeftSupport == SupportFixed) ||
                              (node == beam.SpanCount && beam.RightSupport == SupportFixed);
        const auto index = static_cast<size_t>(node);
        if (fixedEnd || index >= yields.size() || yields[index].Empty()) {
            continue;
        }
        TSupportYield yield;
        if (!yields[index].Stiffness.empty()) {
            yield.Stiffness = YieldValue(yields[index].Stiffness, i + 1, "Жесткость, кг/мм",
                                         Quantity::SupportStiffness);
        }
        if (!yields[index].Settlement.empty()) {
            yield.Settlement = YieldValue(yields[index].Settlement, i + 1, "Осадка, мм",
                                          Quantity::SupportSettlement);
        }
        beam.Yields.resize(std::max(beam.Yields.size(), index + 1));
        beam.Yields[index] = yield;
    }
}

bool NeedsBendingStiffness(const TBeam& beam) {
    return std::any_of(beam.Yields.begin(), beam.Yields.end(), [](const TSupportYield& yield) {
        return yield.Stiffness.has_value() || yield.Settlement != 0;
    });
}

void ShowAngleAndLength(const TBeam& beam, MainView& view) {
    view.SetStatusText(PanelAngle, "Угол - " + FormatCompact(beam.SlopeAngle) + "°");
    view.SetStatusText(
        PanelLength,
        "Длина - " + FormatCompact(static_cast<float>(beam.TotalSlopeLength) * 0.001f) + " м");
}

void ShowMass(const TBeam& beam, const SectionTexts& section, MainView& view) {
    if (beam.TotalSlopeLength == 0) {
        view.SetStatusText(PanelMass, "Масса - 0 кг");
        return;
    }
    const auto count = TryTextToInt(section.ElementCount);
    const auto width = TryTextToFloat(section.Width);
    const auto height = TryTextToFloat(section.Height);
    if (!count || !width || !height) {
        view.SetStatusText(PanelMass, "Масса - ...");
        return;
    }
    const float mass = static_cast<float>(beam.TotalSlopeLength) * 0.001f * (*width * 0.001f) *
                       (*height * 0.001f) * 420.0f * static_cast<float>(*count);
    view.SetStatusText(PanelMass, "Масса - " + FormatCompact(mass) + " кг");
}

void ShowStatus(const TBeam& beam, MainView& view) {
    if (!beam.SchemeReady) {
        view.SetStatusText(PanelStatus, "Статус - формирование схемы");
    } else if (beam.Calculated) {
        view.SetStatusText(PanelStatus, "Статус - готов отчет");
    } else {
        view.SetStatusText(PanelStatus, "Статус - готов к расчету");
    }
}

RecalcOutcome Recalculate(TBeam& beam, const RecalcInputs& inputs, MainView& view) {
    view.SetCaption(ProgramCaption(beam, true));
    // Whatever follows, no earlier result stands: the report goes, and the design and the report
    // refuse until this run has finished.
    view.ShowSchemeView();
    beam.SchemeReady = false;
    beam.Calculated = false;
    beam.DesignStatics.reset();
    beam.Patterning = inputs.Patterning;
    beam.BendingStiffness = 0;
    if (beam.SpanCount == 0) {
        ForgetSpans(beam);
        ReadEmptyBeam(beam, inputs);
        view.ClearDrawing();
    } else {
        try {
            ReadSpans(beam, inputs);
            ReadLoads(beam, inputs.Loads);
            ReadHoles(beam, inputs.Holes);
            ReadHinges(beam, inputs.Hinges, inputs.HingeCount);
            ReadYields(beam, inputs.Yields);
        } catch (const ConversionError&) {
            ShowInputStop(beam, inputs.SlopeText, view);
            throw;
        }
        view.DrawScheme(beam);
        if (CannotCarryLoad(beam)) {
            view.DrawCannotCarryNotice();
            ShowAngleAndLength(beam, view);
            ShowMass(beam, inputs.Section, view);
            view.SetStatusText(PanelStatus, kCannotCarryStatus);
            return RecalcOutcome::StoppedUnstable;
        }
        // Hinges that let the beam move are refused like a value out of range, naming the
        // hinges and spans; the beam stays drawn with its hinges so the person sees where.
        if (const std::optional<MechanismCause> cause = FindMechanism(beam)) {
            ShowAngleAndLength(beam, view);
            ShowMass(beam, inputs.Section, view);
            view.SetStatusText(PanelStatus, kMechanismStatus);
            throw ConversionError(MechanismMessage(*cause));
        }
        if (NeedsBendingStiffness(beam)) {
            const float stiffness = inputs.SectionStiffness ? inputs.SectionStiffness(beam) : 0;
            if (!(std::isfinite(stiffness) && stiffness > 0)) {
                ShowAngleAndLength(beam, view);
                ShowMass(beam, inputs.Section, view);
                view.SetStatusText(PanelStatus, kNoSectionStatus);
                throw ConversionError(kNoSectionMessage);
            }
            beam.BendingStiffness = stiffness;
        }
        RunStatics(beam);
        if (!StaticsAreFinite(beam)) {
            ShowInputStop(beam, inputs.SlopeText, view, kNotFiniteStatus);
            throw ConversionError(kNotFiniteMessage);
        }
        view.DrawDiagrams(beam);
        beam.SchemeReady = beam.LoadCount != 0;
    }
    ShowAngleAndLength(beam, view);
    ShowMass(beam, inputs.Section, view);
    ShowStatus(beam, view);
    return RecalcOutcome::Finished;
}

} // namespace balka
