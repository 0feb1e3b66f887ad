// Every in-place edit of the loads table, kept or refused, leaves rows that the calculation reads
// exactly as they are shown: the span a row names is the span its load acts on (a whole-beam
// row names "0" and acts on every span), and its x and s are the load's start and length.
#include "editors/EditorBench.h"
#include "workspace/ProjectSnapshot.h"

#include <ostream>

namespace balka {
namespace {

constexpr int kSpanCell = LoadsEditor::SpanColumn;
constexpr int kKindCell = LoadsEditor::KindColumn;
constexpr int kXCell = LoadsEditor::XColumn;
constexpr int kSCell = LoadsEditor::SColumn;

// What the table's row says, in the model's units.
struct ShownLoad {
    int Span = 0;
    int Kind = 0;
    int32_t Start = 0;
    int32_t Length = 0;
};

ShownLoad ShownRow(const TextTable& grid, int row) {
    ShownLoad shown;
    shown.Span = TextToInt(grid.Cell(kSpanCell, row));
    shown.Kind = TextToInt(grid.Cell(kKindCell, row));
    if (shown.Kind == LoadPartSpan || shown.Kind == LoadPoint) {
        shown.Start = MetresToMm(TextToFloat(grid.Cell(kXCell, row)));
    }
    if (shown.Kind == LoadPartSpan) {
        shown.Length = MetresToMm(TextToFloat(grid.Cell(kSCell, row)));
    }
    return shown;
}

// Empty when the beam's loads are the table's rows as shown; else what differs.
std::string DifferenceFromTable(const Workspace& workspace) {
    const TBeam& beam = workspace.Beam;
    std::vector<size_t> used(beam.Spans.size(), 0);
    for (int row = 1; row <= beam.LoadCount; ++row) {
        const ShownLoad shown = ShownRow(workspace.Loads.Grid, row);
        const std::string where = "row " + std::to_string(row) + ": ";
        if (shown.Kind == LoadWholeBeam) {
            if (shown.Span != 0) {
                return where + "a whole-beam load shows span " + std::to_string(shown.Span);
            }
            for (size_t span = 0; span < beam.Spans.size(); ++span) {
                const TLoad& load = beam.Spans[span].Loads.at(used[span]++);
                if (load.Type != LoadWholeBeam || load.Length != beam.Spans[span].Length) {
                    return where + "span " + std::to_string(span + 1) + " lacks the load";
                }
            }
            continue;
        }
        if (shown.Span < 1 || shown.Span > static_cast<int>(beam.Spans.size())) {
            return where + "no such span";
        }
        const auto index = static_cast<size_t>(shown.Span - 1);
        const std::vector<TLoad>& loads = beam.Spans[index].Loads;
        if (used[index] >= loads.size()) {
            return where + "span " + std::to_string(shown.Span) + " has no load for it";
        }
        const TLoad& load = loads[used[index]++];
        const int32_t length =
            shown.Kind == LoadWholeSpan ? beam.Spans[index].Length : shown.Length;
        if (load.Type != shown.Kind || load.Start != shown.Start || load.Length != length) {
            return where + "the span's load is not the row's";
        }
    }
    for (size_t span = 0; span < beam.Spans.size(); ++span) {
        if (used[span] != beam.Spans[span].Loads.size()) {
            return "span " + std::to_string(span + 1) + " carries a load no row shows";
        }
    }
    return {};
}

struct EditCase {
    const char* Name;
    EditorBench::PanelLoad Load;
    int Column;
    const char* Text;
    bool Editable;
    // The cell's text after the edit: the typed text when kept, the old one when refused.
    const char* Shown;
};

void PrintTo(const EditCase& c, std::ostream* os) {
    *os << c.Name;
}

class LoadEditShownAsCalculated : public EditorBench,
                                  public ::testing::WithParamInterface<EditCase> {
  protected:
    void SetUp() override {
        EditorBench::SetUp();
        // Spans of 5 and 3,5 m.
        AddSpans({"5", "3,5"});
    }
};

TEST_P(LoadEditShownAsCalculated, TableAndCalculationAgree) {
    const EditCase& c = GetParam();
    AddLoad(c.Load);
    ASSERT_EQ(workspace.Beam.LoadCount, 1);
    ASSERT_EQ(DifferenceFromTable(workspace), "");

    LoadsEditor& loads = workspace.Loads;
    EXPECT_EQ(loads.GridCanEditCell(c.Column, 1), c.Editable);
    // A person edits only a cell whose editor opens.
    if (loads.GridCanEditCell(c.Column, 1)) {
        loads.GridDblClickCell(c.Column, 1);
        loads.GridEditCellDone(c.Column, 1, c.Text);
    }

    EXPECT_EQ(loads.Grid.Cell(c.Column, 1), c.Shown);
    EXPECT_EQ(DifferenceFromTable(workspace), "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoadEditShownAsCalculated,
    ::testing::Values(
        EditCase{"WholeBeamSpanIsNoChoice", EditorBench::Whole("100"), kSpanCell, "1", false, "0"},
        EditCase{"WholeBeamKindIsFixed", EditorBench::Whole("100"), kKindCell, "2", false, "1"},
        EditCase{"WholeBeamHasNoX", EditorBench::Whole("100"), kXCell, "1", false, " "},
        EditCase{"SpanLoadMoves", EditorBench::OnSpan(1, "10"), kSpanCell, "2", true, "2"},
        EditCase{"SpanLoadHasNoX", EditorBench::OnSpan(1, "10"), kXCell, "1", false, " "},
        EditCase{"SpanLoadHasNoS", EditorBench::OnSpan(1, "10"), kSCell, "1", false, " "},
        EditCase{"PartStartMoves", EditorBench::Part(1, "10", "1", "1"), kXCell, "2", true, "2"},
        EditCase{"PartGrowsToTheEnd", EditorBench::Part(1, "10", "1", "1"), kSCell, "4", true,
                 "4"},
        EditCase{"PartStartBeyondEnd", EditorBench::Part(1, "10", "1", "1"), kXCell, "4,5", true,
                 "1"},
        EditCase{"PartToShorterSpanRefused", EditorBench::Part(1, "10", "3", "1"), kSpanCell, "2",
                 true, "1"},
        EditCase{"PartToLongerSpan", EditorBench::Part(2, "10", "2", "1"), kSpanCell, "1", true,
                 "1"},
        EditCase{"PartKindIsFixed", EditorBench::Part(1, "10", "1", "1"), kKindCell, "4", false,
                 "3"},
        EditCase{"PointMovesAlong", EditorBench::Point(1, "10", "1"), kXCell, "4,9", true, "4,9"},
        EditCase{"PointOntoTheEndRefused", EditorBench::Point(1, "10", "1"), kXCell, "5", true,
                 "1"},
        EditCase{"PointToSpanThatHoldsIt", EditorBench::Point(1, "10", "3"), kSpanCell, "2", true,
                 "2"},
        EditCase{"PointToSpanTooShort", EditorBench::Point(1, "10", "4"), kSpanCell, "2", true,
                 "1"},
        EditCase{"PointHasNoS", EditorBench::Point(1, "10", "1"), kSCell, "1", false, " "}),
    [](const ::testing::TestParamInfo<EditCase>& info) { return info.param.Name; });

class LoadsShownAsCalculatedTest : public EditorBench {};

// A file may give a whole-beam load a span number; the load acts on every span all the same,
// and its row says so.
TEST_F(LoadsShownAsCalculatedTest, WholeBeamRowOfAFileShowsNoSpan) {
    AddSpans({"5", "3,5"});
    ProjectData data = CollectProject(workspace);
    data.LoadCount = 1;
    data.Loads.SetCell(kSpanCell, 1, "2");
    data.Loads.SetCell(kKindCell, 1, "1");
    data.Loads.SetCell(LoadsEditor::FColumn, 1, "100");
    data.Loads.SetCell(LoadsEditor::YfColumn, 1, "1,2");
    data.Loads.SetCell(LoadsEditor::KdColumn, 1, "1");
    data.Loads.SetCell(kXCell, 1, " ");
    data.Loads.SetCell(kSCell, 1, " ");

    ApplyProject(workspace, data);
    workspace.Recalculate();

    EXPECT_EQ(workspace.Loads.Grid.Cell(kSpanCell, 1), "0");
    EXPECT_EQ(DifferenceFromTable(workspace), "");
}

} // namespace
} // namespace balka
