/*
 * Carries out the page's requests on one Workspace: each public call turns a click, a typed text
 * or a choice into the editor-model call the desktop makes, most of them inside Guarded, so that a
 * thrown std::exception becomes a queued message instead of leaving the module. The workspace
 * reports back through the MainView and MessageSink overrides here, which keep the caption, status
 * texts, messages and an SVG canvas. State gathers all of that into one JSON object. It hands over
 * the one-shot parts (messages, flags, view requests) only once, so a second call with no action
 * between returns them empty.
 */
#include "web/WebSession.h"

#include "graphics/DiagramDrawing.h"
#include "graphics/HoleMarks.h"
#include "graphics/Readout.h"
#include "graphics/SchemeDrawing.h"
#include "graphics/StartHint.h"
#include "model/Numbers.h"
#include "project/ProjectCommands.h"
#include "statics/Recalculate.h"
#include "web/TextWidths.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <exception>
#include <filesystem>
#include <utility>

namespace balka {
namespace {

using nlohmann::json;

// Text that is not a whole number gives -1, which the editors then receive as an index like any
// other.
int ToInt(const std::string& text) {
    return TryTextToInt(text).value_or(-1);
}

// The height of the section in the design dialog, in millimetres; 0 when it names none.
int32_t ChosenSectionHeight(const Workspace& workspace) {
    // A height that is not a number, zero or negative gives 0, so DrawHoles never gets a negative
    // or unparsed height.
    const std::optional<int32_t> height = TryTextToInt(workspace.Design.Settings.Height);
    return height && *height > 0 ? *height : 0;
}

} // namespace

// Walks the rows in the outer loop and the columns in the inner loop, so each JSON row holds one
// table row; Cell takes the column first. A 3-column table with a header and two data rows gives
// [[h0,h1,h2],[a0,a1,a2],[b0,b1,b2]].
json TableRows(const TextTable& table) {
    json rows = json::array();
    for (int row = 0; row < table.RowCount(); ++row) {
        json cells = json::array();
        for (int column = 0; column < table.ColumnCount(); ++column) {
            cells.push_back(table.Cell(column, row));
        }
        rows.push_back(std::move(cells));
    }
    return rows;
}

WebSession::WebSession(const ProgramFolders& folders, std::filesystem::path projectFolder,
                       int32_t width, int32_t height)
    : projectFolder_(std::move(projectFolder)), drawing_(std::make_unique<SvgCanvas>(width, height)),
      workspace_(*this, *this, folders) {
    // The views are attached before the reference data is loaded, so focus or cell requests made
    // while loading are kept for the first State. workspace_ is declared after the views, so it is
    // built after them and destroyed before them, and the pointers handed here stay valid for its
    // whole life.
    workspace_.Geometry.AttachView(&geometryView_);
    workspace_.Loads.AttachView(&loadsView_);
    workspace_.Holes.AttachView(&holesView_);
    workspace_.Hinges.AttachView(&hingesView_);
    workspace_.Design.AttachView(&designView_);
    workspace_.Snow.AttachView(&snowView_);
    workspace_.Template.AttachView(&templateView_);
    workspace_.Reactions.AttachView(&reactionsView_);
    workspace_.Material.AttachView(&materialView_);
    workspace_.Catalogue.AttachView(&catalogueView_);
    // The design dialog's report request only sets a flag; State hands it to the page once and
    // resets it.
    workspace_.Design.ShowReport = [this] { reportShown_ = true; };
    // The project folder must exist before anything is opened from or saved into it; an existing
    // folder is left as it is.
    std::filesystem::create_directories(projectFolder_);
    // A failure to read a reference file does not abort construction: Guarded turns it into a
    // message that the first State call delivers.
    Guarded([this] { workspace_.LoadReferenceData(); });
    caption_ = ProgramCaption(workspace_.Beam, false);
    // The first Redraw fills the new canvas; with no spans yet it goes through ClearDrawing, so
    // the canvas shows the background and the start hint.
    Redraw();
}

// Only std::exception and its subclasses are caught; the text goes through ShowMessage, so folder
// prefixes are stripped before the page sees it.
void WebSession::Guarded(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        ShowMessage(error.what());
    }
}

void WebSession::ShowMessage(const std::string& text) {
    std::string shown = text;
    // The three folders are stripped in this order, each with a trailing slash, so a path under
    // any of them shows only what follows that folder.
    for (const std::filesystem::path& folder :
         {projectFolder_, workspace_.ReferenceFolder, workspace_.ReportFolder()}) {
        const std::string prefix = folder.string() + "/";
        // After an erase the search restarts at the same position, because the text that followed
        // has moved there, and every occurrence is removed. With projectFolder_ "/projects",
        // "Cannot read /projects/beam.lvl" becomes "Cannot read beam.lvl".
        for (size_t at = shown.find(prefix); at != std::string::npos; at = shown.find(prefix, at)) {
            shown.erase(at, prefix.size());
        }
    }
    messages_.push_back(shown);
}

bool WebSession::Confirm(const std::string& question) {
    // With no AskConfirm set, every question is answered no.
    return AskConfirm ? AskConfirm(question) : false;
}

void WebSession::SetStatusText(StatusPanel panel, const std::string& text) {
    // The panel's enum value indexes status_, which holds four entries, so it must be below 4.
    status_[static_cast<size_t>(panel)] = text;
}

void WebSession::Resize(int32_t width, int32_t height) {
    // Non-positive sizes and an unchanged size are ignored, so repeated resize events with the
    // same size neither rebuild the canvas nor redraw.
    if (width <= 0 || height <= 0 ||
        (width == drawing_->Width() && height == drawing_->Height())) {
        return;
    }
    // A new canvas starts blank, so the whole picture is redrawn onto it.
    drawing_ = std::make_unique<SvgCanvas>(width, height);
    Redraw();
}

// The drawing calls of the recalculation, as the desktop's main window makes them.
void WebSession::ClearDrawing() {
    // The whole canvas is filled with the background colour, wiping the previous picture; the
    // start hint is added only when the beam has no spans.
    drawing_->FillRect({0, 0, drawing_->Width(), drawing_->Height()},
                       workspace_.Style.BackColor);
    if (workspace_.Beam.SpanCount == 0) {
        DrawStartHint(workspace_.Style, *drawing_, PageStartHintText);
    }
}

void WebSession::DrawScheme(TBeam& beam) {
    // The scheme's result is not used here; holes are drawn over the scheme at the section height
    // chosen in the design dialog.
    balka::DrawScheme(beam, workspace_.Style, *drawing_);
    DrawHoles(beam, workspace_.Style, ChosenSectionHeight(workspace_), *drawing_);
}

void WebSession::DrawDiagrams(const TBeam& beam) {
    balka::DrawDiagrams(beam, workspace_.Style, *drawing_);
}

void WebSession::DrawCannotCarryNotice() {
    balka::DrawCannotCarryNotice(workspace_.Style, *drawing_);
}

void WebSession::Redraw() {
    // Draws the same layers as the recalculation does: scheme, holes, then either the diagrams or
    // the cannot-carry notice.
    TBeam& beam = workspace_.Beam;
    // A recalculation stopped by a value it could not take leaves no spans to draw.
    if (beam.SpanCount == 0 || static_cast<int32_t>(beam.Spans.size()) != beam.SpanCount) {
        ClearDrawing();
        return;
    }
    // Diagrams need sampled statics on every span; one span with an empty SampleX leaves only the
    // scheme and the holes.
    const bool hasStatics = std::all_of(beam.Spans.begin(), beam.Spans.end(),
                                        [](const TSpan& span) { return !span.SampleX.empty(); });
    const SchemeResult scheme = balka::DrawScheme(beam, workspace_.Style, *drawing_);
    DrawHoles(beam, workspace_.Style, ChosenSectionHeight(workspace_), *drawing_);
    // Diagrams are drawn only when the scheme drawing returns Continue and statics exist.
    // Otherwise the notice is drawn only if the beam cannot carry its load.
    if (scheme == SchemeResult::Continue && hasStatics) {
        // A calculated beam draws its diagrams with the results in BeamCalc; an uncalculated one
        // draws them from the beam alone.
        if (beam.Calculated) {
            balka::DrawDiagrams(beam, workspace_.BeamCalc, workspace_.Style, *drawing_);
        } else {
            balka::DrawDiagrams(beam, workspace_.Style, *drawing_);
        }
    } else if (CannotCarryLoad(beam)) {
        balka::DrawCannotCarryNotice(workspace_.Style, *drawing_);
    }
}

std::string WebSession::Readout(int32_t pixelX, int32_t lineHeight, int32_t padding) const {
    const TBeam& beam = workspace_.Beam;
    // The calculation results are passed only for a calculated beam, the same choice Redraw makes
    // for the diagrams.
    const std::optional<TReadout> readout = ReadoutAt(
        beam, beam.Calculated ? &workspace_.BeamCalc : nullptr, workspace_.Style, pixelX);
    if (!readout) {
        // A JSON null, so the page parses this answer like the object below.
        return "null";
    }
    int32_t width = 0;
    for (const std::string& line : readout->Lines) {
        width = std::max(width, MeasurePageText(line).Width);
    }
    const TextExtent size{width + 2 * padding,
                          static_cast<int32_t>(readout->Lines.size()) * lineHeight + 6};
    // PlaceReadoutBox decides where the box goes, from the canvas, the background colour and the
    // readout's column.
    const PixelRect box =
        PlaceReadoutBox(*drawing_, workspace_.Style.BackColor, readout->PixelX, size);
    return json{{"x", readout->PixelX},
                {"lines", readout->Lines},
                {"box", {box.Left, box.Top, box.Right, box.Bottom}}}
        .dump();
}

std::string WebSession::State() {
    const GeometryEditor& geometry = workspace_.Geometry;
    const LoadsEditor& loads = workspace_.Loads;
    const HolesEditor& holes = workspace_.Holes;
    const LoadPanel panel = loads.Panel();
    // std::exchange reads and resets the report and scheme flags in one step, and each view's
    // TakeRequests empties that view, so these reach the page once.
    json state = {
        {"caption", caption_},
        {"modified", workspace_.IsModified()},
        {"status", status_},
        {"undo", UndoCommandText("Отменить", workspace_.History.UndoAction())},
        {"redo", UndoCommandText("Повторить", workspace_.History.RedoAction())},
        {"canUndo", workspace_.History.CanUndo()},
        {"canRedo", workspace_.History.CanRedo()},
        {"messages", messages_},
        {"reportShown", std::exchange(reportShown_, false)},
        {"showScheme", std::exchange(showScheme_, false)},
        {"fileName", ProposedProjectFileName(workspace_)},
        {"geometry",
         {{"rows", TableRows(geometry.Grid)},
          {"count", workspace_.Beam.SpanCount},
          {"selected", geometry.SelectedRow},
          {"angle", geometry.AngleBoxText()},
          {"left", geometry.LeftSupportIndex},
          {"right", geometry.RightSupportIndex},
          {"supports", GeometryEditor::SupportNames},
          {"spanLength", geometry.SpanLengthText},
          {"view", geometryView_.TakeRequests()}}},
        {"loads",
         {{"rows", TableRows(loads.Grid)},
          {"count", workspace_.Beam.LoadCount},
          {"selected", loads.SelectedRow},
          {"mergeNote", loads.MergeNote},
          {"kind", static_cast<int>(loads.Kind)},
          {"permanent", loads.Duration == Permanence::Permanent},
          {"spans", loads.SpanItems},
          {"span", loads.SpanIndex},
          {"boxes",
           {{"F", loads.FText},
            {"Yf", loads.YfText},
            {"Kd", loads.KdText},
            {"X", loads.XText},
            {"S", loads.SText},
            {"F2", loads.F2Text}}},
          {"panel",
           {{"picture", panel.PictureName},
            {"spanList", panel.SpanListEnabled},
            {"fCaption", panel.FCaption},
            {"x", panel.XEnabled},
            {"s", panel.SEnabled},
            {"kd", panel.KdEnabled},
            {"f2", panel.F2Enabled}}},
          {"view", loadsView_.TakeRequests()}}},
        {"holes",
         {{"rows", TableRows(holes.Grid)},
          {"count", workspace_.Beam.HoleCount},
          {"selected", holes.SelectedRow},
          {"spans", holes.SpanItems},
          {"span", holes.SpanIndex},
          {"boxes", {{"D", holes.DText}, {"X", holes.XText}, {"Y", holes.YText}}},
          {"view", holesView_.TakeRequests()}}},
        {"hinges",
         {{"rows", TableRows(workspace_.Hinges.Grid)},
          {"count", workspace_.Hinges.Count},
          {"selected", workspace_.Hinges.SelectedRow},
          {"spans", workspace_.Hinges.SpanItems},
          {"span", workspace_.Hinges.SpanIndex},
          {"boxes", {{"X", workspace_.Hinges.XText}}},
          {"view", hingesView_.TakeRequests()}}},
        {"design", DesignState()},
    };
    // The windows' keys are merged in at the top level; a key that is also present above is
    // replaced by WindowsState's value.
    state.update(WindowsState());
    // Messages are cleared only after they have been copied into state, so each one reaches the
    // page once.
    messages_.clear();
    return state.dump();
}

void WebSession::NewProject() {
    Guarded([this] { workspace_.NewProject(); });
}

void WebSession::Open(const std::string& path) {
    // The page must already have written the file's bytes at path; a read failure becomes a
    // message.
    Guarded([&] { OpenProject(workspace_, path); });
}

std::string WebSession::Save(const std::string& fileName) {
    // An empty name takes the project's proposed file name.
    std::string name = fileName.empty() ? ProposedProjectFileName(workspace_) : fileName;
    // The name is a file's own, never a path into the page's folders.
    std::replace(name.begin(), name.end(), '/', '_');
    // The extension is added unless the name already ends in ".lvl", compared case-sensitively:
    // "beam" becomes "beam.lvl" and "beam.lvl" stays as it is.
    if (name.size() < 4 || name.compare(name.size() - 4, 4, ".lvl") != 0) {
        name += ".lvl";
    }
    const std::string path = (projectFolder_ / name).string();
    // saved is set only after SaveProjectAs returns, so a thrown failure leaves it false; the page
    // then gets an empty path, and the error is already queued as a message.
    bool saved = false;
    Guarded([&] {
        SaveProjectAs(workspace_, path);
        saved = true;
    });
    return saved ? path : std::string();
}

std::string WebSession::UnsavedQuestion() const {
    // An unmodified project gives an empty question, which tells the page it may drop the project
    // without asking.
    return workspace_.IsModified() ? UnsavedQuestionText(workspace_) : std::string();
}

bool WebSession::AnswerUnsaved(int answer) {
    // Cleared first, so a path from an earlier answer is never handed out with this one.
    SavedPath.clear();
    bool mayDrop = false;
    const balka::UnsavedQuestion question{
        [answer](const std::string&) {
            // The page's number maps to the answer; any value other than 0 or 1 counts as cancel.
            return answer == 0   ? UnsavedAnswer::Save
                   : answer == 1 ? UnsavedAnswer::DontSave
                                 : UnsavedAnswer::Cancel;
        },
        [this] {
            // If MayDropProject asks for a file name, it gets the proposed one inside the project
            // folder, and that path is recorded for the page to download.
            SavedPath = (projectFolder_ / ProposedProjectFileName(workspace_)).string();
            return SavedPath;
        }};
    // A thrown error leaves mayDrop false, so the project is kept.
    Guarded([&] { mayDrop = MayDropProject(workspace_, question); });
    // If saving never went through the naming callback, SavedPath is still empty, and it is taken
    // from the beam's current file path instead.
    if (mayDrop && answer == 0 && SavedPath.empty()) {
        SavedPath = workspace_.Beam.FilePath;
    }
    return mayDrop;
}

void WebSession::Undo() {
    Guarded([this] { workspace_.Undo(); });
}

void WebSession::Redo() {
    Guarded([this] { workspace_.Redo(); });
}

TableEditor* WebSession::Table(const std::string& table) {
    // The page's names of the table editors, in the order WindowModels lists them.
    static constexpr std::array<const char*, 5> kNames = {"geometry", "loads", "holes", "hinges",
                                                          "reactions"};
    // The two arrays are matched by index, so kNames must stay in TableEditors' order. "material"
    // is not among the names, so the callers handle it themselves.
    const std::array<TableEditor*, 5> editors = workspace_.TableEditors();
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (table == kNames[i]) {
            return editors[i];
        }
    }
    return nullptr;
}

std::string WebSession::BeginEdit(const std::string& table, int column, int row) {
    // This default refuses the edit. It is what the page gets for an unknown table, a cell that
    // may not be edited, or an error.
    json answer = {{"edit", false}, {"list", json::array()}};
    Guarded([&] {
        if (table == "material") {
            // The material table is only asked whether the cell is editable; it has no
            // double-click step and no choice list here.
            answer["edit"] = MaterialEditor::IsCellEditable(column, row);
        } else if (TableEditor* editor = Table(table);
                   editor != nullptr && editor->GridCanEditCell(column, row)) {
            // The editor's double-click handler runs before the choice list is read, so the list
            // is taken from the editor after the handler has run.
            editor->GridDblClickCell(column, row);
            answer["edit"] = true;
            answer["list"] = editor->GridListItems(column, row);
        }
    });
    return answer.dump();
}

void WebSession::EndEdit(const std::string& table, int column, int row, const std::string& text) {
    Guarded([&] {
        if (table == "material") {
            // The material table is reached directly on the workspace, since Table does not name
            // it.
            workspace_.Material.GridEditCellDone(column, row, text);
        } else if (TableEditor* editor = Table(table)) {
            editor->GridEditCellDone(column, row, text);
        }
    });
}

void WebSession::SelectRow(const std::string& table, int row) {
    // An unknown table name selects nothing.
    if (TableEditor* editor = Table(table)) {
        editor->SelectRow(row);
    }
}

void WebSession::Act(const std::string& editor, const std::string& action,
                     const std::string& value) {
    // An unknown editor name does nothing; every branch runs inside one Guarded, so a failure in
    // any action becomes a message.
    Guarded([&] {
        if (editor == "geometry") {
            GeometryAct(action, value);
        } else if (editor == "loads") {
            LoadsAct(action, value);
        } else if (editor == "holes") {
            HolesAct(action, value);
        } else if (editor == "hinges") {
            HingesAct(action, value);
        }
    });
}

// "add" with the length's text, "delete", "clear", "angle" with the typed angle, "left" and
// "right" with a support's index.
void WebSession::GeometryAct(const std::string& action, const std::string& value) {
    GeometryEditor& geometry = workspace_.Geometry;
    if (action == "add") {
        // The page's text is put into the length box before the click, so the add handler sees it
        // as if it had been typed.
        geometry.SpanLengthText = value;
        geometry.bAddClick();
    } else if (action == "delete") {
        geometry.bDeleteClick();
    } else if (action == "clear") {
        geometry.bClearClick();
    } else if (action == "angle") {
        geometry.leAngleChange(value);
        geometry.ApplyAngle();
    } else if (action == "left") {
        // The support's index arrives as text; text that cannot be parsed passes -1.
        geometry.cbLeftSupportChange(ToInt(value));
    } else if (action == "right") {
        geometry.cbRightSupportChange(ToInt(value));
    }
}

// "kind" with the kind's number, "permanent" with "1" or "0", "span" with the list's index,
// "F", "Yf", "Kd", "X", "S", "F2" with a box's text, "add", "snow" ("Добавить снег"), "delete",
// "clear".
void WebSession::LoadsAct(const std::string& action, const std::string& value) {
    LoadsEditor& loads = workspace_.Loads;
    if (action == "kind") {
        // The kind's number is cast straight to LoadKind, so the page must send a value LoadKind
        // has; text that cannot be parsed gives -1.
        loads.ChooseKind(static_cast<LoadKind>(ToInt(value)));
    } else if (action == "permanent") {
        // Only "1" means permanent; any other value chooses temporary.
        loads.ChoosePermanence(value == "1" ? Permanence::Permanent : Permanence::Temporary);
    } else if (action == "span") {
        // Setting the span and the box texts changes only the editor's fields; no handler runs for
        // them.
        loads.SpanIndex = ToInt(value);
    } else if (action == "F") {
        loads.FText = value;
    } else if (action == "Yf") {
        loads.YfText = value;
    } else if (action == "Kd") {
        loads.KdText = value;
    } else if (action == "X") {
        loads.XText = value;
    } else if (action == "S") {
        loads.SText = value;
    } else if (action == "F2") {
        loads.F2Text = value;
    } else if (action == "add") {
        loads.bAddClick();
    } else if (action == "snow") {
        // The click's result is kept in showSnow_, one of the requests the header lists as handed
        // over once.
        showSnow_ = loads.bAddSnowClick();
    } else if (action == "delete") {
        loads.bDeleteClick();
    } else if (action == "clear") {
        loads.bClearClick();
    }
}

// "span" with the list's index, "D", "X", "Y" with a box's text, "add", "delete", "clear".
void WebSession::HolesAct(const std::string& action, const std::string& value) {
    HolesEditor& holes = workspace_.Holes;
    // As in the loads panel, the span and box texts only set fields, while add, delete and clear
    // run the editor's button handlers.
    if (action == "span") {
        holes.SpanIndex = ToInt(value);
    } else if (action == "D") {
        holes.DText = value;
    } else if (action == "X") {
        holes.XText = value;
    } else if (action == "Y") {
        holes.YText = value;
    } else if (action == "add") {
        holes.bAddClick();
    } else if (action == "delete") {
        holes.bDeleteClick();
    } else if (action == "clear") {
        holes.bClearClick();
    }
}

// "span" with the list's index, "X" with the box's text, "add", "delete", "clear".
void WebSession::HingesAct(const std::string& action, const std::string& value) {
    HingesEditor& hinges = workspace_.Hinges;
    // Span text that cannot be parsed stores -1 as the index.
    if (action == "span") {
        hinges.SpanIndex = ToInt(value);
    } else if (action == "X") {
        hinges.XText = value;
    } else if (action == "add") {
        hinges.bAddClick();
    } else if (action == "delete") {
        hinges.bDeleteClick();
    } else if (action == "clear") {
        hinges.bClearClick();
    }
}

} // namespace balka
