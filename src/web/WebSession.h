// The page's side of the program: one Workspace with the page as its main view, message sink
// and editor views, and the user's actions as the page forwards them. The page holds no rule:
// it sends what the person did (a cell's new text, a click, a choice) and shows the state this
// object reports back as JSON, with the drawing as SVG. Files live in the module's memory file
// system: the page writes an opened file's bytes under /projects and reads a saved one from
// there, so reading and writing are the desktop's own, byte for byte.
#pragma once

#include "editors/DesignDialogView.h"
#include "model/EditorView.h"
#include "model/MainView.h"
#include "model/MessageSink.h"
#include "web/SvgCanvas.h"
#include "workspace/Workspace.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace balka {

// An editor's view: the page asks where the model put the focus or the current cell.
class PageEditorView final : public DesignDialogView {
  public:
    void FocusField(const std::string& controlName) override { Focus = controlName; }
    void SelectCell(int column, int row) override {
        CellColumn = column;
        CellRow = row;
    }
    void Refresh() override {}
    void CloseDialog() override { Closed = true; }
    void ScrollPanelsToTop() override {}
    // The requests since the last call, handed over once.
    nlohmann::json TakeRequests() {
        nlohmann::json requests = {
            {"focus", Focus}, {"cell", {CellColumn, CellRow}}, {"closed", Closed}};
        Focus.clear();
        CellColumn = -1;
        CellRow = -1;
        Closed = false;
        return requests;
    }

    std::string Focus;
    int CellColumn = -1;
    int CellRow = -1;
    bool Closed = false;
};

// A table's cells, header row first, as JSON rows of texts.
nlohmann::json TableRows(const TextTable& table);

class WebSession final : public MainView, public MessageSink {
  public:
    // The reference files are read from folders.ReferenceFiles; projects are opened from and
    // saved into projectFolder; the drawing starts at the given size in pixels.
    WebSession(const ProgramFolders& folders, std::filesystem::path projectFolder, int32_t width,
               int32_t height);
    WebSession(const WebSession&) = delete;
    WebSession& operator=(const WebSession&) = delete;

    // The project and the window models, for reading.
    const Workspace& Space() const { return workspace_; }

    // The whole state the page shows, as JSON; the messages and focus requests since the last
    // call are handed over once.
    std::string State();
    // The drawing as an SVG document.
    std::string Drawing() const { return drawing_->Document(); }
    void Resize(int32_t width, int32_t height);
    // The read-out at a pixel column as JSON: {"lines": [...], "box": [l, t, r, b]}, or null.
    std::string Readout(int32_t pixelX, int32_t lineHeight, int32_t padding) const;

    // Project commands. Open reads a file the page has put at `path`. Save writes the project
    // into the project folder under `fileName` (the project's own name when empty; ".lvl" is
    // added to a name without it) and returns the path the page hands to the person ("" when
    // it failed).
    void NewProject();
    void Open(const std::string& path);
    std::string Save(const std::string& fileName);
    // Whether the project has a file name of its own, so that "Сохранить" needs no name.
    bool HasFileName() const { return !workspace_.Beam.FileName.empty(); }
    // Before the project is dropped: the question to ask, empty when nothing is unsaved.
    std::string UnsavedQuestion() const;
    // The person's answer: 0 save, 1 don't save, 2 cancel. True when the project may go; a
    // written file's path is then in SavedPath for the page to download.
    bool AnswerUnsaved(int answer);
    std::string SavedPath;
    void Undo();
    void Redo();

    // A table's cell edited in place ("geometry", "loads", "holes"): Begin tells whether the
    // cell may be edited and how, as JSON {"edit": bool, "list": [...]}; End hands the text.
    std::string BeginEdit(const std::string& table, int column, int row);
    void EndEdit(const std::string& table, int column, int row, const std::string& text);
    // Whether a key typed into a cell being edited passes.
    bool CellKeyPasses(const std::string& table, int codePoint);
    void SelectRow(const std::string& table, int row);
    // A button or a choice of an editor's panel, with the texts of its boxes: see the .cpp
    // for the names.
    void Act(const std::string& editor, const std::string& action, const std::string& value);

    // The snow helper ("snow"), the template ("template"), the catalogue ("catalogue") and their
    // buttons: see
    // WebSessionWindows.cpp for the names.
    void WindowAct(const std::string& window, const std::string& action, const std::string& value);

    // The reference files read again at start (after the page put back those it keeps): the
    // design dialog's lists follow and the fresh project starts from them.
    void ReloadReferenceData();
    // The reference files read again after the page put a built-in one back ("Восстановить
    // стандартные"): the lists follow, the project and its undo history stay as they were.
    void RestoreReferenceData();
    // Whether the core reads the kept file of "material" or "catalogue" whole, without a fault.
    bool ReferenceFileReadable(const std::string& name) const;
    // The message that the page set aside its kept files of these names (comma-separated) and
    // uses the built-in ones.
    void ReferenceFilesSetAside(const std::string& names);
    // The paths of material.txt and sortament.txt, which the page keeps in the browser.
    std::string MaterialPath() const;
    std::string CataloguePath() const;

    // A named picture of the program's windows (the load kind's, the template's scheme) as
    // SVG; empty for a name it has no picture for.
    static std::string Picture(const std::string& name);

    // The design dialog: a field's new text or choice, a button, the chart.
    void SetDesignField(const std::string& field, const std::string& value);
    void DesignCommand(const std::string& command);
    // A key typed into a box of the design dialog, the box's text split at the caret: JSON
    // {"pass": bool, "before", "after"}, the texts as the dialog's filter left them.
    std::string DesignKey(const std::string& field, const std::string& before,
                          const std::string& after, int codePoint) const;
    // A printable key typed into a number box of an editor ("geometry": "leSpanLength",
    // "leAngle"; "loads": "F", "Yf", "Kd", "X", "S", "F2"; "holes": "D", "X", "Y"; "hinges":
    // "X") or a window ("snow": "leB"; "template": "leL1", "leAngle", ...; "catalogue":
    // "edWidth", "edHeight"), asked of the same window model's key filter as the desktop's box:
    // the answer as DesignKey's. A control key passes unasked.
    std::string BoxKey(const std::string& editor, const std::string& box,
                       const std::string& before, const std::string& after, int codePoint);
    std::string Chart(int32_t width, int32_t height);
    void ChartClick(int32_t width, int32_t height, int32_t x, int32_t y);
    // The explanation behind the " ?" beside a class list ("cbClassResp", "cbClassExp",
    // "cbUseClass") as JSON {"caption", "classes": [{"heading", "lines"}]}.
    std::string Explanation(const std::string& list) const;
    // The texts of "О программе" as JSON; its logo is the picture "LOGO".
    static std::string About();
    // The report's HTML with its picture drawn in as SVG; empty without a calculation.
    std::string Report();

    // MainView.
    void SetCaption(const std::string& caption) override { caption_ = caption; }
    void SetStatusText(StatusPanel panel, const std::string& text) override;
    void ShowSchemeView() override { showScheme_ = true; }
    void ClearDrawing() override;
    void DrawScheme(TBeam& beam) override;
    void DrawDiagrams(const TBeam& beam) override;
    void DrawCannotCarryNotice() override;
    void CalculationChanged() override { Redraw(); }

    // MessageSink.
    // The page's internal folders mean nothing to the person: a message names the file alone.
    void ShowMessage(const std::string& text) override;
    bool Confirm(const std::string& question) override;
    // Asks the person a yes-or-no question (the browser's confirm); without it the answer is no.
    std::function<bool(const std::string&)> AskConfirm;

  private:
    // The table editor the page names "geometry", "loads", "holes", "hinges" or "reactions";
    // nullptr for any other name.
    TableEditor* Table(const std::string& table);
    // Every change of the project is drawn by its recalculation through the MainView calls, as
    // on the desktop; Redraw draws the whole picture anew after a resize or a calculation.
    void Guarded(const std::function<void()>& action);
    void Redraw();
    void LoadsAct(const std::string& action, const std::string& value);
    void HolesAct(const std::string& action, const std::string& value);
    void HingesAct(const std::string& action, const std::string& value);
    void GeometryAct(const std::string& action, const std::string& value);
    nlohmann::json DesignState();
    nlohmann::json WindowsState();
    nlohmann::json ReferenceState();
    void CatalogueAct(const std::string& action, const std::string& value);
    void SnowAct(const std::string& action, const std::string& value);
    void TemplateAct(const std::string& action, const std::string& value);
    // The key filter of a box of the snow helper, the template or the catalogue; none for a
    // box it does not know.
    std::optional<bool> WindowKey(const std::string& window, const std::string& box,
                                  NumericBox& text, char32_t key);

    std::filesystem::path projectFolder_;
    std::unique_ptr<SvgCanvas> drawing_;
    std::string caption_;
    std::vector<std::string> status_{"", "", "", ""};
    std::vector<std::string> messages_;
    // "Отчет" of the design dialog asked for the report; handed to the page once.
    bool reportShown_ = false;
    // A recalculation put the scheme back in place of the report; handed to the page once.
    bool showScheme_ = false;
    // Requests to the page, handed over once: show the snow helper, close it, close the
    // template.
    bool showSnow_ = false;
    bool closeSnow_ = false;
    bool closeTemplate_ = false;
    // The holes table's selected data row, which "Удалить" deletes; 0 when none is.
    PageEditorView geometryView_;
    PageEditorView loadsView_;
    PageEditorView holesView_;
    PageEditorView hingesView_;
    PageEditorView designView_;
    PageEditorView snowView_;
    PageEditorView templateView_;
    PageEditorView reactionsView_;
    PageEditorView materialView_;
    PageEditorView catalogueView_;
    Workspace workspace_;
};

} // namespace balka
