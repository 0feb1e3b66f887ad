// Field names are the beam model's own, so the JSON reads like the records it comes from.
#include "project/CalculationJson.h"

#include "model/SupportNumbering.h"
#include "statics/LoadArrangements.h"

#include <algorithm>
#include <cstddef>

namespace balka {

namespace {

void WriteWeak(JsonWriter& json, const TWeak& weak) {
    json.BeginObject();
    json.Key("Diameter").Int(weak.Diameter);
    json.Key("OffsetX").Int(weak.OffsetX);
    json.Key("OffsetY").Int(weak.OffsetY);
    json.Key("ZoneStart").Int(weak.ZoneStart);
    json.Key("ZoneEnd").Int(weak.ZoneEnd);
    json.Key("ZoneMaxM").Float(weak.ZoneMaxM);
    json.Key("ZoneMaxQ").Float(weak.ZoneMaxQ);
    json.EndObject();
}

// Design values (F x Yf) and horizontal millimetres, as the scheme shows the load; the end value
// only for a trapezoidal load, the moment (kg*m, clockwise positive) only for a couple.
void WriteLoad(JsonWriter& json, const TLoad& load) {
    json.BeginObject();
    json.Key("Type").Int(load.Type);
    json.Key("Kind").Text(LoadKindName(load.Type));
    json.Key("Start").Int(load.Start);
    json.Key("Length").Int(load.Length);
    json.Key("DesignValue").Float(load.DesignValue);
    if (load.Type == LoadTrapezoid) {
        json.Key("DesignEndValue").Float(load.DesignEndValue);
    }
    if (load.Type == LoadCouple) {
        json.Key("Moment").Float(load.DesignValue);
    }
    json.EndObject();
}

// The envelope over the arrangements; with no temporary load there is one arrangement, and its
// extremes are its own values (Q over both sides of a sample).
void WriteEnvelope(JsonWriter& json, const TBeam& beam, const TSpan& span) {
    json.BeginObject();
    if (UsesArrangements(beam)) {
        const TSpanEnvelope& e = span.Envelope;
        json.Key("MMax").Floats(e.MMax);
        json.Key("MMin").Floats(e.MMin);
        json.Key("QMax").Floats(e.QMax);
        json.Key("QMin").Floats(e.QMin);
        json.EndObject();
        return;
    }
    const std::size_t count = std::min(span.QLeft.size(), span.QRight.size());
    json.Key("MMax").Floats(span.M);
    json.Key("MMin").Floats(span.M);
    json.Key("QMax").BeginArray();
    for (std::size_t k = 0; k < count; ++k) {
        json.Float(std::max(span.QLeft[k], span.QRight[k]));
    }
    json.EndArray();
    json.Key("QMin").BeginArray();
    for (std::size_t k = 0; k < count; ++k) {
        json.Float(std::min(span.QLeft[k], span.QRight[k]));
    }
    json.EndArray();
    json.EndObject();
}

void WriteSpan(JsonWriter& json, const TBeam& beam, const TSpan& span) {
    json.BeginObject();
    json.Key("Type").Int(span.Type);
    json.Key("Length").Int(span.Length);
    json.Key("SlopeLength").Int(span.SlopeLength);
    json.Key("RA0").Float(span.RA0);
    json.Key("RB0").Float(span.RB0);
    json.Key("MA").Float(span.MA);
    json.Key("MB").Float(span.MB);
    json.Key("XMax").Int(span.XMax);
    json.Key("MMax").Float(span.MMax);
    json.Key("CoupleSides").BeginArray();
    for (const TCoupleSide& side : span.CoupleSides) {
        json.BeginObject();
        json.Key("X").Int(side.X);
        json.Key("MLeft").Float(side.MLeft);
        json.Key("MRight").Float(side.MRight);
        json.EndObject();
    }
    json.EndArray();
    json.Key("SampleX").Ints(span.SampleX);
    json.Key("QLeft").Floats(span.QLeft);
    json.Key("QRight").Floats(span.QRight);
    json.Key("QSeries").Floats(span.QSeries);
    json.Key("M").Floats(span.M);
    json.Key("Loads").BeginArray();
    for (const TLoad& load : span.Loads) {
        WriteLoad(json, load);
    }
    json.EndArray();
    json.Key("Weaks").BeginArray();
    for (const TWeak& weak : span.Weaks) {
        WriteWeak(json, weak);
    }
    json.EndArray();
    if (beam.Patterning) {
        json.Key("Envelope");
        WriteEnvelope(json, beam, span);
    }
    json.EndObject();
}

// Moment is null but at a fixed end; Stiffness is null at a rigid support.
void WriteReactions(JsonWriter& json, const TBeam& beam, const TSupportReactions& reactions) {
    const std::vector<int32_t> nodes =
        CarryingSupportNodes(beam.SpanCount, beam.LeftSupport, beam.RightSupport);
    json.BeginArray();
    for (std::size_t i = 0; i < reactions.Supports.size(); ++i) {
        const TSupportReaction& support = reactions.Supports[i];
        TSupportYield yield;
        if (i < nodes.size() && static_cast<std::size_t>(nodes[i]) < beam.Yields.size()) {
            yield = beam.Yields[static_cast<std::size_t>(nodes[i])];
        }
        json.BeginObject();
        json.Key("X").Int(support.X);
        json.Key("Design").Float(support.Design);
        json.Key("DesignMax").Float(support.DesignMax);
        json.Key("DesignMin").Float(support.DesignMin);
        json.Key("Normative").Float(support.Normative);
        json.Key("LongTerm").Float(support.LongTerm);
        json.Key("Moment").OptionalFloat(support.Moment);
        json.Key("Stiffness").OptionalFloat(yield.Stiffness);
        json.Key("Settlement").Float(yield.Settlement);
        json.EndObject();
    }
    json.EndArray();
}

// Span is the index into "spans"; X horizontal mm from the span's left support, as every
// position of the JSON.
void WriteHinges(JsonWriter& json, const TBeam& beam) {
    json.BeginArray();
    for (const THinge& hinge : beam.Hinges) {
        json.BeginObject();
        json.Key("Span").Int(hinge.Span);
        json.Key("X").Int(hinge.X);
        json.EndObject();
    }
    json.EndArray();
}

void WriteBeam(JsonWriter& json, const TBeam& beam, RecalcOutcome outcome,
               const TSupportReactions& reactions) {
    json.BeginObject();
    json.Key("SpanCount").Int(beam.SpanCount);
    json.Key("LoadCount").Int(beam.LoadCount);
    json.Key("HoleCount").Int(beam.HoleCount);
    json.Key("SlopeAngle").Float(beam.SlopeAngle);
    json.Key("LeftSupport").Int(beam.LeftSupport);
    json.Key("RightSupport").Int(beam.RightSupport);
    json.Key("TotalLength").Int(beam.TotalLength);
    json.Key("TotalSlopeLength").Int(beam.TotalSlopeLength);
    json.Key("MaxAbsM").Float(beam.MaxAbsM);
    json.Key("MaxAbsQ").Float(beam.MaxAbsQ);
    json.Key("SchemeReady").Bool(beam.SchemeReady);
    json.Key("Stopped").Bool(outcome == RecalcOutcome::StoppedUnstable);
    json.Key("Patterning").Bool(beam.Patterning);
    json.Key("Hinges");
    WriteHinges(json, beam);
    json.Key("BendingStiffness").Float(beam.BendingStiffness);
    json.Key("Reactions");
    WriteReactions(json, beam, reactions);
    json.EndObject();
}

void WriteOptionalText(JsonWriter& json, const std::optional<std::string>& text) {
    if (text) {
        json.Text(*text);
    } else {
        json.Null();
    }
}

} // namespace

std::string CalculationToJson(const CalculationOutput& output) {
    JsonWriter json;
    json.BeginObject();
    if (output.File) {
        json.Key("file").Text(*output.File);
    }
    json.Key("beam");
    WriteBeam(json, output.Beam, output.Outcome, output.Reactions);
    json.Key("spans").BeginArray();
    for (const TSpan& span : output.Beam.Spans) {
        WriteSpan(json, output.Beam, span);
    }
    json.EndArray();
    json.Key("design");
    if (output.Design) {
        json.Written(*output.Design);
    } else {
        json.Null();
    }
    if (output.Selection) {
        json.Key("selection").Written(*output.Selection);
    }
    if (output.At) {
        json.Key("At").Written(*output.At);
    }
    json.Key("message");
    WriteOptionalText(json, output.Message);
    json.EndObject();
    return json.Take();
}

std::string RefusedCalculationJson(const std::string& file, const std::string& message,
                                   bool pointsAsked) {
    JsonWriter json;
    json.BeginObject();
    json.Key("file").Text(file);
    json.Key("beam").Null();
    json.Key("spans").BeginArray();
    json.EndArray();
    json.Key("design").Null();
    if (pointsAsked) {
        json.Key("At").BeginArray();
        json.EndArray();
    }
    json.Key("message").Text(message);
    json.EndObject();
    return json.Take();
}

} // namespace balka
