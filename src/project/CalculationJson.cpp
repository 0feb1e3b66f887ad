// Field names are the beam model's own, so the JSON reads like the records it comes from.
#include "project/CalculationJson.h"

#include "model/DecimalConversion.h"
#include "model/SupportNumbering.h"
#include "statics/LoadArrangements.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace balka {

namespace {

nlohmann::ordered_json WeakJson(const TWeak& weak) {
    // Only the zone maxima pass through JsonFloat; the other fields are written as their stored
    // values.
    return {{"Diameter", weak.Diameter},
            {"OffsetX", weak.OffsetX},
            {"OffsetY", weak.OffsetY},
            {"ZoneStart", weak.ZoneStart},
            {"ZoneEnd", weak.ZoneEnd},
            {"ZoneMaxM", JsonFloat(weak.ZoneMaxM)},
            {"ZoneMaxQ", JsonFloat(weak.ZoneMaxQ)}};
}

// Design values (F x Yf) and horizontal millimetres, as the scheme shows the load; the end value
// only for a trapezoidal load, the moment (kg*m, clockwise positive) only for a couple.
nlohmann::ordered_json LoadJson(const TLoad& load) {
    // Kind puts the load's readable name beside its numeric Type, so a reader of the JSON need not
    // know the codes.
    nlohmann::ordered_json json = {{"Type", load.Type},
                                   {"Kind", LoadKindName(load.Type)},
                                   {"Start", load.Start},
                                   {"Length", load.Length},
                                   {"DesignValue", JsonFloat(load.DesignValue)}};
    if (load.Type == LoadTrapezoid) {
        // DesignEndValue is written only for a trapezoid, where the load goes from DesignValue to
        // this value.
        json["DesignEndValue"] = JsonFloat(load.DesignEndValue);
    }
    if (load.Type == LoadCouple) {
        // The couple's moment is the same DesignValue, repeated under its own key so a reader can
        // find it by name.
        json["Moment"] = JsonFloat(load.DesignValue);
    }
    return json;
}

// The envelope over the arrangements; with no temporary load there is one arrangement, and its
// extremes are its own values (Q over both sides of a sample).
nlohmann::ordered_json EnvelopeJson(const TBeam& beam, const TSpan& span) {
    if (UsesArrangements(beam)) {
        // When the arrangements are in use, the stored envelope arrays go out as they are.
        const TSpanEnvelope& e = span.Envelope;
        return {{"MMax", FloatArray(e.MMax)},
                {"MMin", FloatArray(e.MMin)},
                {"QMax", FloatArray(e.QMax)},
                {"QMin", FloatArray(e.QMin)}};
    }
    std::vector<float> qMax;
    std::vector<float> qMin;
    // The loop stops at the shorter of QLeft and QRight. The two sides of each sample give its
    // extremes: QLeft 120 and QRight -80 at a point load give QMax 120 and QMin -80.
    for (std::size_t k = 0; k < span.QLeft.size() && k < span.QRight.size(); ++k) {
        qMax.push_back(std::max(span.QLeft[k], span.QRight[k]));
        qMin.push_back(std::min(span.QLeft[k], span.QRight[k]));
    }
    // With one arrangement the moment has a single value per sample, so the same M series is both
    // bounds.
    return {{"MMax", FloatArray(span.M)},
            {"MMin", FloatArray(span.M)},
            {"QMax", FloatArray(qMax)},
            {"QMin", FloatArray(qMin)}};
}

nlohmann::ordered_json SpanJson(const TBeam& beam, const TSpan& span) {
    // These are built as explicit arrays so that a span with no loads, weaks or couples writes []
    // rather than null.
    nlohmann::ordered_json loads = nlohmann::ordered_json::array();
    for (const TLoad& load : span.Loads) {
        loads.push_back(LoadJson(load));
    }
    nlohmann::ordered_json weaks = nlohmann::ordered_json::array();
    for (const TWeak& weak : span.Weaks) {
        weaks.push_back(WeakJson(weak));
    }
    nlohmann::ordered_json coupleSides = nlohmann::ordered_json::array();
    for (const TCoupleSide& side : span.CoupleSides) {
        coupleSides.push_back(
            {{"X", side.X}, {"MLeft", JsonFloat(side.MLeft)}, {"MRight", JsonFloat(side.MRight)}});
    }
    nlohmann::ordered_json json = {{"Type", span.Type},
                                   {"Length", span.Length},
                                   {"SlopeLength", span.SlopeLength},
                                   {"RA0", JsonFloat(span.RA0)},
                                   {"RB0", JsonFloat(span.RB0)},
                                   {"MA", JsonFloat(span.MA)},
                                   {"MB", JsonFloat(span.MB)},
                                   {"XMax", span.XMax},
                                   {"MMax", JsonFloat(span.MMax)},
                                   {"CoupleSides", coupleSides},
                                   {"SampleX", span.SampleX},
                                   {"QLeft", FloatArray(span.QLeft)},
                                   {"QRight", FloatArray(span.QRight)},
                                   {"QSeries", FloatArray(span.QSeries)},
                                   {"M", FloatArray(span.M)},
                                   {"Loads", loads},
                                   {"Weaks", weaks}};
    // Envelope is written whenever Patterning is set; EnvelopeJson itself falls back to the
    // one-arrangement extremes when UsesArrangements says no.
    if (beam.Patterning) {
        json["Envelope"] = EnvelopeJson(beam, span);
    }
    return json;
}

// Moment is null but at a fixed end; Stiffness is null at a rigid support.
nlohmann::ordered_json ReactionsJson(const TBeam& beam, const TSupportReactions& reactions) {
    // Reactions are listed per carrying support, and nodes from CarryingSupportNodes maps the i-th
    // of them to its index in Yields.
    const std::vector<int32_t> nodes =
        CarryingSupportNodes(beam.SpanCount, beam.LeftSupport, beam.RightSupport);
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < reactions.Supports.size(); ++i) {
        const TSupportReaction& support = reactions.Supports[i];
        // When the node is missing or falls outside Yields, a default-constructed yield is written
        // in its place.
        TSupportYield yield;
        if (i < nodes.size() && static_cast<std::size_t>(nodes[i]) < beam.Yields.size()) {
            yield = beam.Yields[static_cast<std::size_t>(nodes[i])];
        }
        array.push_back(
            {{"X", support.X},
             {"Design", JsonFloat(support.Design)},
             {"DesignMax", JsonFloat(support.DesignMax)},
             {"DesignMin", JsonFloat(support.DesignMin)},
             {"Normative", JsonFloat(support.Normative)},
             {"LongTerm", JsonFloat(support.LongTerm)},
             {"Moment", support.Moment ? nlohmann::ordered_json(JsonFloat(*support.Moment))
                                       : nlohmann::ordered_json(nullptr)},
             {"Stiffness", yield.Stiffness ? nlohmann::ordered_json(JsonFloat(*yield.Stiffness))
                                           : nlohmann::ordered_json(nullptr)},
             {"Settlement", JsonFloat(yield.Settlement)}});
    }
    return array;
}

// Span is the index into "spans"; X horizontal mm from the span's left support, as every
// position of the JSON.
nlohmann::ordered_json HingesJson(const TBeam& beam) {
    // Hinges are written in the order of beam.Hinges; an empty list writes [].
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const THinge& hinge : beam.Hinges) {
        array.push_back({{"Span", hinge.Span}, {"X", hinge.X}});
    }
    return array;
}

nlohmann::ordered_json BeamJson(const TBeam& beam, RecalcOutcome outcome,
                                const TSupportReactions& reactions) {
    // Stopped is true only for RecalcOutcome::StoppedUnstable; every other outcome writes false.
    return {{"SpanCount", beam.SpanCount},
            {"LoadCount", beam.LoadCount},
            {"HoleCount", beam.HoleCount},
            {"SlopeAngle", JsonFloat(beam.SlopeAngle)},
            {"LeftSupport", beam.LeftSupport},
            {"RightSupport", beam.RightSupport},
            {"TotalLength", beam.TotalLength},
            {"TotalSlopeLength", beam.TotalSlopeLength},
            {"MaxAbsM", JsonFloat(beam.MaxAbsM)},
            {"MaxAbsQ", JsonFloat(beam.MaxAbsQ)},
            {"SchemeReady", beam.SchemeReady},
            {"Stopped", outcome == RecalcOutcome::StoppedUnstable},
            {"Patterning", beam.Patterning},
            {"Hinges", HingesJson(beam)},
            {"BendingStiffness", JsonFloat(beam.BendingStiffness)},
            {"Reactions", ReactionsJson(beam, reactions)}};
}

} // namespace

double JsonFloat(float value) {
    // JSON has no infinity or NaN; the library writes such a double as null.
    if (!std::isfinite(value)) {
        return static_cast<double>(value);
    }
    return ShortestTextValue(value);
}

// Each element goes through JsonFloat, so a non-finite element becomes null inside the array.
nlohmann::ordered_json FloatArray(const std::vector<float>& values) {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const float value : values) {
        array.push_back(JsonFloat(value));
    }
    return array;
}

// ordered_json keeps keys in insertion order, so the assignments below fix the key order; moving
// an assignment moves its key.
nlohmann::ordered_json CalculationToJson(const CalculationOutput& output) {
    nlohmann::ordered_json spans = nlohmann::ordered_json::array();
    for (const TSpan& span : output.Beam.Spans) {
        spans.push_back(SpanJson(output.Beam, span));
    }
    nlohmann::ordered_json json;
    // file, selection and At are added only when present. design and message are always written,
    // and message is null when there is none.
    if (output.File) {
        json["file"] = *output.File;
    }
    json["beam"] = BeamJson(output.Beam, output.Outcome, output.Reactions);
    json["spans"] = spans;
    json["design"] = output.Design;
    if (output.Selection) {
        json["selection"] = *output.Selection;
    }
    if (output.At) {
        json["At"] = *output.At;
    }
    json["message"] =
        output.Message ? nlohmann::ordered_json(*output.Message) : nlohmann::ordered_json(nullptr);
    return json;
}

// This uses the same insertion order as CalculationToJson, so a refused line matches the key order
// of a computed one; spans is an empty array rather than null.
nlohmann::ordered_json RefusedCalculationJson(const std::string& file, const std::string& message,
                                              bool pointsAsked) {
    nlohmann::ordered_json json;
    json["file"] = file;
    json["beam"] = nullptr;
    json["spans"] = nlohmann::ordered_json::array();
    json["design"] = nullptr;
    // An empty At array, written when points were asked for, keeps the same keys as a calculated
    // line with points.
    if (pointsAsked) {
        json["At"] = nlohmann::ordered_json::array();
    }
    json["message"] = message;
    return json;
}

} // namespace balka
