// The beams and the silent view and message sink shared by the benchmarks: a long 30-span
// beam with 200 loads and 40 holes, a 100-span beam with 1000 loads, and the typical two-span
// floor beam, entered through the editors' tables as a user would.
#pragma once

#include "model/Numbers.h"
#include "model/SilentMainView.h"
#include "support/TableRows.h"
#include "workspace/Workspace.h"

#include <string>
#include <vector>

namespace balka::bench {

class NullSink : public MessageSink {
  public:
    void ShowMessage(const std::string&) override {}
};

inline void BuildLongBeam(Workspace& ws) {
    for (int i = 0; i < 30; ++i) {
        AppendTableRow(ws.Geometry.Grid, ws.Beam.SpanCount, {"6"});
    }
    for (int i = 0; i < 200; ++i) {
        const std::string span = std::to_string(i % 30 + 1);
        const std::string x = FormatCompact(0.5f + static_cast<float>(i % 7) * 0.7f);
        switch (i % 4) {
        case 0:
            AppendTableRow(ws.Loads.Grid, ws.Beam.LoadCount,
                           {"0", "1", "50", "1,2", "1", " ", " "});
            break;
        case 1:
            AppendTableRow(ws.Loads.Grid, ws.Beam.LoadCount,
                           {span, "2", "120", "1,3", "0,5", " ", " "});
            break;
        case 2:
            AppendTableRow(ws.Loads.Grid, ws.Beam.LoadCount,
                           {span, "3", "200", "1,2", "1", x, "1,1"});
            break;
        default:
            AppendTableRow(ws.Loads.Grid, ws.Beam.LoadCount,
                           {span, "4", "300", "1,2", "1", x, " "});
            break;
        }
    }
    for (int i = 0; i < 40; ++i) {
        const std::string x = i % 2 == 0 ? "0,3" : "5,7";
        AppendTableRow(ws.Holes.Grid, ws.Beam.HoleCount,
                       {std::to_string(i % 30 + 1), "41", x, "0,15"});
    }
}

// The long beam with every load marked temporary in the loads table's "Вид" column.
inline void BuildLongBeamTemporary(Workspace& ws) {
    BuildLongBeam(ws);
    for (int row = 1; row <= ws.Beam.LoadCount; ++row) {
        ws.Loads.Grid.SetCell(LoadsEditor::PermanenceColumn, row, "врем.");
    }
}

// The long beam with every load temporary but the first, a load on the whole beam.
inline void BuildLongBeamOnePermanent(Workspace& ws) {
    BuildLongBeamTemporary(ws);
    ws.Loads.Grid.SetCell(LoadsEditor::PermanenceColumn, 1, "пост.");
}

// 100 spans of 3 to 6 m and 1000 temporary loads: one in ten on the whole beam, the others in
// turn on a whole span, on part of a span, at a point and as a trapezoid, spread over the
// spans.
inline void BuildHundredSpanBeam(Workspace& ws) {
    for (int i = 0; i < 100; ++i) {
        AppendTableRow(ws.Geometry.Grid, ws.Beam.SpanCount,
                       {FormatCompact(3.0f + static_cast<float>(i * 7 % 6) * 0.6f)});
    }
    const char* const durations[] = {"0,35", "0,5", "1"};
    for (int i = 0; i < 1000; ++i) {
        const std::string span = std::to_string(i * 37 % 100 + 1);
        const std::string kd = durations[i % 3];
        const std::string f = std::to_string(100 + i % 7 * 40);
        std::vector<std::string> row;
        if (i % 10 == 0) {
            row = {"0", "1", std::to_string(20 + i % 5 * 10), "1,2", kd, " ", " "};
        } else {
            switch (i % 4) {
            case 0:
                row = {span, "2", f, "1,2", kd, " ", " "};
                break;
            case 1:
                row = {span,  "3", f,
                       "1,2", kd,  FormatCompact(0.3f + static_cast<float>(i % 5) * 0.4f),
                       "1"};
                break;
            case 2:
                row = {span,  "4", std::to_string(300 + i % 9 * 50),
                       "1,2", kd,  FormatCompact(0.5f + static_cast<float>(i % 9) * 0.25f),
                       " "};
                break;
            default:
                row = {span, "5", f, "1,2", kd, "0,2", "2,4", "врем.", std::to_string(i % 3 * 60)};
                break;
            }
        }
        if (row.size() < 8) {
            row.resize(8, " ");
        }
        row[LoadsEditor::PermanenceColumn - 1] = "врем.";
        AppendTableRow(ws.Loads.Grid, ws.Beam.LoadCount, row);
    }
}

// A workspace of its own holding the long beam, recalculated, with the decimal comma set; its
// temporary loads all on every span, as the timings before the arrangements were measured.
struct LongBeamBench {
    LongBeamBench() {
        SetDecimalSeparator(',');
        Ws.Design.Settings.Patterning = false;
        BuildLongBeam(Ws);
        Ws.Recalculate();
    }
    SilentMainView View;
    NullSink Sink;
    Workspace Ws{View, Sink};
};

// The long beam with every load temporary and their arrangements taken: envelopes everywhere.
struct ArrangedLongBeamBench {
    ArrangedLongBeamBench() {
        SetDecimalSeparator(',');
        Ws.Design.Settings.Patterning = true;
        BuildLongBeamTemporary(Ws);
        Ws.Recalculate();
    }
    SilentMainView View;
    NullSink Sink;
    Workspace Ws{View, Sink};
};

inline void BuildTypicalBeam(Workspace& ws) {
    AppendTableRow(ws.Geometry.Grid, ws.Beam.SpanCount, {"4,5"});
    AppendTableRow(ws.Geometry.Grid, ws.Beam.SpanCount, {"4,5"});
    AppendTableRow(ws.Loads.Grid, ws.Beam.LoadCount, {"0", "1", "250", "1,2", "0,7", " ", " "});
}

} // namespace balka::bench
