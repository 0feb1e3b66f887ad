// The model of the design dialog "Расчет": its field texts and choices (kept as the project
// file keeps them, in Settings), the lists it offers, the catalogue indicator, the enabling and
// panel rules, the dialog's width, and the two commands: the calculation of the section in the
// size fields and the selection over the catalogue. Editing a field never recalculates
// anything; it may refresh the mass panel and mark the project modified, and after «Расчет» it
// sets the shown results aside: they stay in sight, greyed under a note, and no report of them is
// offered until the next calculation. Widths are pixels.
#pragma once

#include "design/DesignRecords.h"
#include "design/DesignSettings.h"
#include "design/ResultSummary.h"
#include "editors/ClassExplanations.h"
#include "editors/DesignDialogView.h"
#include "graphics/Canvas.h"
#include "graphics/SelectionChart.h"
#include "model/NumericKeyFilter.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace balka {

class WindowModels;

class DesignDialog {
  public:
    // The collapsible panels under "Основные параметры", which is always open.
    enum class Panel { Additional, Temperature, Deflection, Stability, Arrangement, Fire };
    static constexpr size_t PanelCount = 6;
    // Which of the two panels right of the inputs is shown.
    enum class ResultPanel { None, Results, Selection };
    // The size fields are read for a calculation and skipped by a selection.
    enum class SizeFields { Read, Skipped };

    static constexpr int32_t InputWidth = 330;
    static constexpr int32_t ResultsWidth = 790;
    static constexpr int32_t MinSelectionPanelWidth = 500;

    // Connects itself to the workspace's catalogue editor; lists stay empty until FillLists.
    explicit DesignDialog(WindowModels& models);
    DesignDialog(const DesignDialog&) = delete;
    DesignDialog& operator=(const DesignDialog&) = delete;

    // Items of the fixed lists.
    static const std::vector<std::string>& ClassItems();      // "1", "2", "3"
    // "L/120" ... "L/600", "по СП 20 (табл. Д.1)"
    static const std::vector<std::string>& DeflectionItems();
    static constexpr int32_t TableDeflectionIndex = 9;
    // "СП 64.13330.2017", "прежние (версия 2.0)": the list shows the current rules first.
    static const std::vector<std::string>& NormsItems();
    static int32_t NormsIndex(TDesignNorms norms);
    // Under the current rules: "LVL 1/К45" ..., the load modes В, Г, Д, the service classes of
    // their table 1 and the consequence classes "КС-3 (повышенный)" ... of ГОСТ 27751.
    static const std::vector<std::string>& LvlClassItems();
    static const std::vector<std::string>& LoadModeItems();
    static const std::vector<std::string>& UseClassItems();
    static const std::vector<std::string>& ConsequenceClassItems();

    // The field texts and choices. Written by opening a project through SetSettings, read by
    // saving one.
    DesignSettings Settings;
    // Items of cbType, cbWidth and cbHeight.
    std::vector<std::string> Materials;
    std::vector<std::string> Widths;
    std::vector<std::string> Heights;
    // imOK shown (the size is in the catalogue and available), else imWarning.
    bool SizeInCatalogue = false;

    // The whole width of the dialog and of its selection panel.
    int32_t DialogWidth = InputWidth;
    int32_t SelectionPanelWidth = MinSelectionPanelWidth;
    ResultPanel ShownPanel = ResultPanel::None;
    // The verdict lines of the last calculation and the colour of the results panel, and above
    // them the rules, load mode and factors it took.
    std::vector<TResultLine> ResultLines;
    std::vector<std::string> BasisLines;
    TPanelColour ResultsColour;
    // A field changed after the calculation: the lines above belong to other inputs.
    bool ResultsOutdated = false;
    static constexpr TPanelColour OutdatedColour{192, 192, 192};
    static const char* OutdatedResultsNote();
    // What stands above the verdict lines: the note while they are outdated, then BasisLines.
    std::vector<std::string> ResultsHeader() const;
    // The codes of the last selection, drawn by DrawSelectionChart in the selection panel.
    SelectionChartData Chart;

    void AttachView(DesignDialogView* view) { view_ = view; }
    // Called by "Отчет" before the dialog closes: the main window shows the report.
    std::function<void()> ShowReport;
    // Makes the blank picture (ReportPictureWidth x ReportPictureHeight) into which every
    // calculation draws the report's scheme and diagrams before writing it as picture.jpg into
    // the report folder; a QtCanvas on the desktop. Without it no picture file is written.
    std::function<std::unique_ptr<Canvas>(int32_t width, int32_t height)> MakeReportPicture;

    // The panel "Огнестойкость": its lists ("нет", "R15" ... "R120"; the faces; "нет",
    // "К0(15)" ...; "I (шпон параллельно)", "II (часть шпона поперек)"), the item of the
    // required rating, whether its fields take part (the current rules only) and the note it
    // shows under the former rules.
    static const std::vector<std::string>& FireRatingItems();
    static const std::vector<std::string>& FireFacesItems();
    static const std::vector<std::string>& FireProtectionItems();
    static const std::vector<std::string>& LvlTypeItems();
    int32_t FireRatingIndex() const;
    bool FireEnabled() const { return CurrentRules(); }
    bool FireFactorsEnabled() const { return CurrentRules() && Settings.FireRating > 0; }
    std::string FireNote() const;

    // The rules chosen and what they show: the type list (the material table's grades or the LVL
    // classes) with its chosen item, and the responsibility list.
    bool CurrentRules() const { return Settings.Norms == TDesignNorms::Sp64; }
    const std::vector<std::string>& TypeItems() const;
    int32_t TypeChoice() const;
    const std::vector<std::string>& ResponsibilityItems() const;
    // What the " ?" beside the responsibility list explains: the classes of the rules chosen.
    ClassExplanation ResponsibilityExplanation() const;
    // The load mode the loads of the beam put the design in under the current rules, as the
    // dialog shows it beside its choice: "Действует режим В" or, when the permanent and long-term
    // loads make more than 80 % of the design load, "Действует режим Б (длительные 85 % > 80 %)".
    std::string ModeInForceText() const;
    // A key typed into a box of the dialog, by the box's control name ("edLP", "cbWidth", ...):
    // the numeric key filter with the box's kind of number and no minus sign. True when the key
    // passes unchanged; a separator is put into `box` here. Keys for other fields pass.
    static bool FieldKeyPasses(const std::string& controlName, NumericBox& box, char32_t key);
    // The hint beside the deflection loads: which loads the rules take and how Kd gives them.
    static const char* DeflectionLoadsHint();

    // At start-up, after the material and catalogue files were read.
    void FillLists();
    // After the catalogue's lists changed: both size lists refilled, their first items chosen.
    void RefreshSizeLists();
    void RefreshIndicator();
    // Fields from an opened project; an index outside its list takes the dialog's default.
    void SetSettings(const DesignSettings& settings);
    // The fields of a new project: the dialog's own defaults with the first material and the
    // first catalogue size.
    DesignSettings DefaultSettings() const;

    // Validates the fields in their fixed order; on the first failure expands the field's
    // panel, focuses the field, shows its message and returns nothing.
    std::optional<TDesignInput> ReadInput(SizeFields sizes = SizeFields::Read);
    // EI (kg*m^2) of the section the fields name, for the loads of `beam`, as the statics of a
    // beam on yielding supports takes it; 0 while the fields name no section (a size, the
    // count, the temperature or the material not valid). Shows nothing.
    float SectionBendingStiffness(const TBeam& beam) const;

    // The buttons "Расчет", "Подбор", "Отчет", "Закрыть".
    void OnCalculate();
    void OnSelect();
    void OnReport();
    void OnClose();
    // Every recalculation narrows the dialog to its inputs.
    void Collapse();

    // Panels: expanding one collapses the other open ones and scrolls back to the top.
    bool IsExpanded(Panel panel) const { return expanded_[static_cast<size_t>(panel)]; }
    void ExpandPanel(Panel panel);
    void CollapsePanel(Panel panel);

    // Enabling rules.
    bool TemperatureEnabled() const;
    bool RastCountEnabled() const;

    // The user's edits.
    void cbTypeChange(int32_t index);
    void cbWidthChange(const std::string& text);
    void cbHeightChange(const std::string& text);
    void edWidthCountChange(const std::string& text);
    void cbClassRespChange(int32_t index);
    void cbClassExpChange(int32_t index);
    void cbAntipirenClick(bool checked);
    void TemperatureModeClick(TTemperatureMode mode);
    void edTempChange(const std::string& text);
    void cbDeflectionChange(int32_t index);
    void DeflectionLoadsClick(DeflectionLoads loads);
    void edLPChange(const std::string& text);
    void edKfChange(const std::string& text);
    void edMmaxChange(const std::string& text);
    void cbRastClick(bool checked);
    void edRastCountChange(const std::string& text);
    // "Нормы": the basis of every later calculation; the shown results go stale with the beam
    // recalculated (one undo step).
    void cbNormsChange(int32_t index);
    void cbLoadModeChange(int32_t index);
    void cbUseClassChange(int32_t index);
    void edServiceLifeChange(const std::string& text);
    void cbTallRoomClick(bool checked);
    bool TallRoomEnabled() const;
    // "учитывать невыгодное загружение пролетов временными нагрузками": the diagrams change
    // with it, so the beam is recalculated (one undo step).
    void cbPatterningClick(bool checked);
    // The fire panel's edits.
    void cbFireRatingChange(int32_t index);
    void cbFireFacesChange(int32_t index);
    void cbFireProtectionChange(int32_t index);
    void cbLvlTypeChange(int32_t index);
    void cbFormula95Click(bool checked);
    void edFirePsiChange(const std::string& text);
    void edFireGammaFChange(const std::string& text);

  private:
    struct Refusal;
    bool BeamReady();
    // A field the section's stiffness depends on changed: the forces of a beam on yielding
    // supports are found again with the new stiffness (one undo step with the change).
    void SectionChanged();
    std::optional<Refusal> FirstRefusal(SizeFields sizes) const;
    // The current rules' class, mode, service class and service life in the input.
    void PutCurrentRules(TDesignInput& input, int32_t serviceLife) const;
    TDesignInput InputFromSettings(SizeFields sizes) const;
    void ComposeCalculationReport(const TDesignInput& input);
    // A field's new value is in Settings: the project is marked modified and results of other
    // settings are set aside.
    void MarkModified();
    void SetResultsAside();
    void RefreshMass();
    void Refresh();

    WindowModels& models_;
    DesignDialogView* view_ = nullptr;
    std::array<bool, PanelCount> expanded_{};
    // The settings the last calculation took.
    DesignSettings calculatedSettings_;
};

} // namespace balka
