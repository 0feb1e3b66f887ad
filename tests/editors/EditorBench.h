// A fresh workspace with recording views for the editor tests, and the few steps every test
// takes as the user would: spans typed into the geometry editor, loads into the loads panel.
#pragma once

#include "model/Numbers.h"
#include "project/TempFolder.h"
#include "support/RecordingEditorView.h"
#include "support/RecordingMessageSink.h"
#include "support/RecordingView.h"
#include "support/TableRows.h"
#include "workspace/Workspace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace balka {

// Gives each test its own workspace, reference folder and recording views. The helpers below
// change the editors only through their text fields and clicks, as a user would.
class EditorBench : public ::testing::Test {
  public:
    // What the user types into the loads panel.
    struct PanelLoad {
        // The defaults are a whole-beam load on span 1. Its texts use the comma that SetUp makes
        // the decimal separator.
        LoadKind Kind = LoadWholeBeam;
        int Span = 1;
        std::string F;
        std::string Yf = "1,2";
        std::string Kd = "1";
        // Whole and OnSpan leave X and S empty, and Point fills only X.
        std::string X;
        std::string S;
    };

    // Span is set to 1 whatever the beam has.
    static PanelLoad Whole(std::string f, std::string yf = "1,2", std::string kd = "1") {
        return PanelLoad{LoadWholeBeam, 1, std::move(f), std::move(yf), std::move(kd), "", ""};
    }
    static PanelLoad OnSpan(int span, std::string f, std::string yf = "1,2", std::string kd = "1") {
        return PanelLoad{LoadWholeSpan, span, std::move(f), std::move(yf), std::move(kd), "", ""};
    }
    // Kd is fixed at "1", so a part-span load, like a point load, takes no factor argument.
    static PanelLoad Part(int span, std::string f, std::string x, std::string s,
                          std::string yf = "1,2") {
        return PanelLoad{LoadPartSpan, span,         std::move(f), std::move(yf),
                         "1",          std::move(x), std::move(s)};
    }
    static PanelLoad Point(int span, std::string f, std::string x, std::string yf = "1,2") {
        return PanelLoad{LoadPoint, span, std::move(f), std::move(yf), "1", std::move(x), ""};
    }

  protected:
    void SetUp() override {
        // Set first so that texts such as "1,2" read as decimals in every editor the test drives.
        SetDecimalSeparator(',');
        // Each of the three editors reports focus and refreshes to its own recording view.
        workspace.Geometry.AttachView(&geometryView);
        workspace.Loads.AttachView(&loadsView);
        workspace.Snow.AttachView(&snowView);
    }

    // Each recalculation starts by showing the scheme view.
    int Recalculations() const {
        // Counts every call recorded since the fixture was built or since a test last cleared
        // view.Calls.
        return static_cast<int>(
            std::count_if(view.Calls.begin(), view.Calls.end(),
                          [](const std::string& call) { return call == "scheme view"; }));
    }

    // Each length goes through the same box and button as typed input, so the geometry editor's
    // checks apply to each one in turn.
    void AddSpans(const std::vector<std::string>& lengths) {
        for (const std::string& length : lengths) {
            workspace.Geometry.SpanLengthText = length;
            workspace.Geometry.bAddClick();
        }
    }

    // Span is 1-based like the panel's list, so span 2 sets SpanIndex 1. Nothing is added here, so
    // a test can inspect the filled panel or press a button itself.
    void FillPanel(const PanelLoad& load) {
        LoadsEditor& loads = workspace.Loads;
        loads.ChooseKind(load.Kind);
        loads.SpanIndex = load.Span - 1;
        loads.FText = load.F;
        loads.YfText = load.Yf;
        loads.KdText = load.Kd;
        loads.XText = load.X;
        loads.SText = load.S;
    }

    void AddLoad(const PanelLoad& load) {
        FillPanel(load);
        workspace.Loads.bAddClick();
    }

    // Reads data rows 1 to count and skips row 0.
    std::vector<std::string> Column(const TextTable& table, int column, int count) const {
        std::vector<std::string> cells;
        for (int row = 1; row <= count; ++row) {
            cells.push_back(table.Cell(column, row));
        }
        return cells;
    }

    // Takes every column of one row, including the number column 0.
    std::vector<std::string> Row(const TextTable& table, int row) const {
        std::vector<std::string> cells;
        for (int column = 0; column < table.ColumnCount(); ++column) {
            cells.push_back(table.Cell(column, row));
        }
        return cells;
    }

    // What the tests type into the reference editors is saved here, never beside the test.
    static ProgramFolders ReferenceFilesIn(const TempFolder& folder) {
        // Only the reference-file folder is set, and the other folders keep their defaults.
        ProgramFolders folders;
        folders.ReferenceFiles = folder.Path();
        return folders;
    }

    // Members are built in declaration order, so the folder, view and sink exist before workspace
    // receives them. The editor views are attached later, in SetUp.
    TempFolder referenceFolder;
    RecordingView view;
    RecordingMessageSink messages;
    Workspace workspace{view, messages, ReferenceFilesIn(referenceFolder)};
    RecordingEditorView geometryView;
    RecordingEditorView loadsView;
    RecordingEditorView snowView;
};

} // namespace balka
