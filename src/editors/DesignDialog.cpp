// The design dialog's rules: its lists, the settings, the calculation, the selection and the
// report; the fields are read in DesignDialogInput.cpp.
#include "editors/DesignDialog.h"

#include "design/BasisSummary.h"
#include "design/CurrentRulesFactors.h"
#include "design/DesignCalculation.h"
#include "design/SectionSelection.h"
#include "design/Utilisation.h"
#include "editors/DesignDialogChoices.h"
#include "editors/WindowModels.h"
#include "graphics/DrawingStyle.h"
#include "graphics/FireSectionPicture.h"
#include "graphics/JpegWriter.h"
#include "graphics/ReportPicture.h"
#include "model/FileAccess.h"
#include "model/Numbers.h"
#include "refdata/LvlClasses.h"
#include "report/ComposeReport.h"
#include "statics/Recalculate.h"

#include <algorithm>

namespace balka {

namespace {

// Shown by BeamReady when the recalculation ran but the beam's scheme is still not ready.
const char* const kNotReady = "Сформируйте расчетную схему с нагрузками.";
// Shown by BeamReady when the last recalculation stopped on its input. It is checked before the
// scheme's readiness, so the message names why the last run stopped.
const char* const kInputError =
    "Расчетная схема не сформирована: в исходных данных есть ошибка. Исправьте ее в окнах "
    "''Геометрия'', ''Нагрузки'' или ''Отверстия''.";
// Shown in two cases: the last recalculation stopped as unstable, or CannotCarryLoad finds that
// the end supports cannot carry the beam.
const char* const kCannotCarry =
    "Балка с такими концевыми опорами не может нести нагрузку. Измените опоры балки.";

// OnSelect sizes the selection panel from these. The panel is 30 px per catalogue height plus 48,
// but never narrower than MinSelectionPanelWidth. The dialog is the panel plus 338. With 10
// heights: 30·10+48 = 348, so the panel is 500 and the dialog 838. With 20 heights: 648 and 986.
constexpr int32_t kSelectionColumnWidth = 30;
constexpr int32_t kSelectionPanelExtra = 48;
constexpr int32_t kSelectionDialogExtra = 338;

using design_dialog::IndexIn;
using design_dialog::kDefaultDeflection;
using design_dialog::kDefaultUseClass;
using design_dialog::kLoadModes;

// The dialog's own defaults of the other list choices.
constexpr int32_t kDefaultClassResp = 1;
// Both defaults index ClassItems: responsibility 1 picks "2", and 0 picks "1".
constexpr int32_t kDefaultClassExp = 0;

} // namespace

// Only a change of the size lists refills Widths and Heights. Every catalogue change re-checks
// whether the chosen size is still available.
DesignDialog::DesignDialog(WindowModels& models) : models_(models) {
    models_.Catalogue.OnChanged = [this](CatalogueEditor::Change change) {
        if (change == CatalogueEditor::Change::SizeLists) {
            RefreshSizeLists();
        }
        RefreshIndicator();
    };
}

// Built on the first call and kept, so the returned reference stays valid for the whole program.
const std::vector<std::string>& DesignDialog::ClassItems() {
    static const std::vector<std::string> items{"1", "2", "3"};
    return items;
}

// The tenth item, index 9, is the table entry that TableDeflectionIndex and TallRoomEnabled test
// for.
const std::vector<std::string>& DesignDialog::DeflectionItems() {
    static const std::vector<std::string> items{"L/120", "L/150", "L/200", "L/250",
                                                "L/300", "L/350", "L/400", "L/500",
                                                "L/600", "по СП 20 (табл. Д.1)"};
    return items;
}

// The order must agree with NormsIndex and cbNormsChange, which both take index 0 as the current
// rules.
const std::vector<std::string>& DesignDialog::NormsItems() {
    static const std::vector<std::string> items{"СП 64.13330.2017", "прежние (версия 2.0)"};
    return items;
}

// Every value other than Sp64 maps to the second item.
int32_t DesignDialog::NormsIndex(TDesignNorms norms) {
    return norms == TDesignNorms::Sp64 ? 0 : 1;
}

// Filled once, on the first call, from the LvlClasses table as it is then.
const std::vector<std::string>& DesignDialog::LvlClassItems() {
    static const std::vector<std::string> items = [] {
        std::vector<std::string> names;
        for (const TLvlClass& lvl : LvlClasses()) {
            names.emplace_back(lvl.Name);
        }
        return names;
    }();
    return items;
}

// ModeInForceText indexes kLoadModes with an index checked only against this list's size. Both
// must keep the same length and order.
const std::vector<std::string>& DesignDialog::LoadModeItems() {
    static const std::vector<std::string> items{"В — перекрытия (люди, мебель)", "Г — снег",
                                                "Д — ветер, монтаж"};
    return items;
}

const std::vector<std::string>& DesignDialog::UseClassItems() {
    static const std::vector<std::string> items{"1а", "1б", "2", "3", "4а", "4б"};
    return items;
}

// Three items, as in ClassItems. SetSettings checks ClassRespIndex against ClassItems under both
// rules, so the two lists must keep the same count.
const std::vector<std::string>& DesignDialog::ConsequenceClassItems() {
    static const std::vector<std::string> items{"КС-3 (повышенный)", "КС-2 (нормальный)",
                                                "КС-1 (пониженный)"};
    return items;
}

// Each rule set keeps its own choice: the LVL class in StrengthClassIndex, the material grade in
// TypeIndex. TypeChoice reads the one that matches the list shown.
const std::vector<std::string>& DesignDialog::TypeItems() const {
    return CurrentRules() ? LvlClassItems() : Materials;
}

int32_t DesignDialog::TypeChoice() const {
    return CurrentRules() ? Settings.StrengthClassIndex : Settings.TypeIndex;
}

const std::vector<std::string>& DesignDialog::ResponsibilityItems() const {
    return CurrentRules() ? ConsequenceClassItems() : ClassItems();
}

ClassExplanation DesignDialog::ResponsibilityExplanation() const {
    return CurrentRules() ? ClassExplanation::ConsequenceClass
                          : ClassExplanation::ResponsibilityClass;
}

// An index outside the list counts as the first mode, В. LoadModeInForce may replace the chosen
// mode by the long-term one, depending on the design share of long-term loads. With a share of 85
// the text becomes "Действует режим Б (длительные 85 % > 80 %)".
std::string DesignDialog::ModeInForceText() const {
    const int32_t chosen = IndexIn(Settings.LoadModeIndex, LoadModeItems().size())
                               ? Settings.LoadModeIndex
                               : 0;
    const float share = CurrentLongTermShares(models_.Beam).Design;
    const TLoadMode mode = LoadModeInForce(kLoadModes[chosen], share);
    std::string text = std::string("Действует режим ") + LoadModeLetter(mode);
    if (mode == TLoadMode::LongTerm) {
        text += " (длительные " + FormatCompact(share) + " % > 80 %)";
    }
    return text;
}

// The lookup compares control names exactly, in table order.
bool DesignDialog::FieldKeyPasses(const std::string& controlName, NumericBox& box, char32_t key) {
    // Sizes, counts and the service life are whole numbers; the rest take a fraction.
    static const std::pair<const char*, NumberKind> kinds[] = {
        {"cbWidth", NumberKind::Integer},
        {"cbHeight", NumberKind::Integer},
        {"edWidthCount", NumberKind::Integer},
        {"edServiceLife", NumberKind::Integer},
        {"edTemp", NumberKind::Real},
        {"edLP", NumberKind::Real},
        {"edKf", NumberKind::Real},
        {"edMmax", NumberKind::Real},
        {"edRastCount", NumberKind::Integer},
        {"edFirePsi", NumberKind::Real},
        {"edFireGammaF", NumberKind::Real},
    };
    for (const auto& [name, kind] : kinds) {
        if (controlName == name) {
            // A minus is refused in every listed box, so none of these fields can be typed
            // negative.
            return FilterNumericKey(box, key, MinusSign::Refused, kind);
        }
    }
    // Names not in the table get no filtering at all.
    return true;
}

const char* DesignDialog::DeflectionLoadsHint() {
    return "По СП 20 (15.2, прил. Д) прогиб считают от нормативных постоянных, длительных и "
           "пониженных кратковременных нагрузок: с выбором «длительные» нагрузка берется как "
           "F·Kd, постоянная целиком. Пониженную часть задайте через Kd: люди на перекрытиях "
           "0,35, снег 0,5.";
}

// The list stays empty when the first material name is empty; otherwise all MaterialCount names
// are taken.
void DesignDialog::FillLists() {
    Materials.clear();
    const MaterialEditor& material = models_.Material;
    if (!material.Name(0).empty()) {
        for (int i = 0; i < MaterialEditor::MaterialCount; ++i) {
            Materials.push_back(material.Name(i));
        }
    }
    // The chosen grade stays chosen while the list still has it.
    if (!IndexIn(Settings.TypeIndex, Materials.size())) {
        // -1 marks "no grade" while the material list is empty.
        Settings.TypeIndex = Materials.empty() ? -1 : 0;
    }
    // Refreshing the size lists comes before the indicator, because keep() may change
    // Settings.Width or Height, which the indicator reads.
    RefreshSizeLists();
    RefreshIndicator();
}

// The lists come fresh from the catalogue editor on each call.
void DesignDialog::RefreshSizeLists() {
    Widths = models_.Catalogue.WidthTexts();
    Heights = models_.Catalogue.HeightTexts();
    // The chosen size stays chosen while the catalogue still lists it; else its first size.
    const auto keep = [](const std::vector<std::string>& items, std::string& chosen) {
        if (std::find(items.begin(), items.end(), chosen) == items.end()) {
            // Example: a chosen "200" against the list {"100", "150"} becomes "100". Against an
            // empty list it becomes an empty text.
            chosen = items.empty() ? std::string() : items.front();
        }
    };
    keep(Widths, Settings.Width);
    keep(Heights, Settings.Height);
    // A size the catalogue no longer lists is no longer the calculated one.
    SetResultsAside();
    // The mass shown must follow the size the dialog now holds.
    RefreshMass();
    // The view redraws even when SetResultsAside returned early because the settings equal the
    // calculated ones.
    Refresh();
}

void DesignDialog::RefreshIndicator() {
    // Availability is looked up by the texts of the two size boxes as they stand, typed or chosen.
    SizeInCatalogue = models_.Catalogue.IsAvailable(Settings.Width, Settings.Height);
    Refresh();
}

// Width and Height are not checked against the lists here; only the indicator shows whether the
// catalogue has them.
void DesignDialog::SetSettings(const DesignSettings& settings) {
    Settings = settings;
    if (!IndexIn(Settings.TypeIndex, Materials.size())) {
        Settings.TypeIndex = Materials.empty() ? -1 : 0;
    }
    if (!IndexIn(Settings.ClassRespIndex, ClassItems().size())) {
        Settings.ClassRespIndex = kDefaultClassResp;
    }
    if (!IndexIn(Settings.ClassExpIndex, ClassItems().size())) {
        Settings.ClassExpIndex = kDefaultClassExp;
    }
    if (!IndexIn(Settings.DeflectionIndex, DeflectionItems().size())) {
        Settings.DeflectionIndex = kDefaultDeflection;
    }
    // Checked under both rules, so a later switch to the current rules finds a valid LVL class.
    if (!IndexIn(Settings.StrengthClassIndex, LvlClassItems().size())) {
        Settings.StrengthClassIndex = 0;
    }
    if (!IndexIn(Settings.LoadModeIndex, LoadModeItems().size())) {
        Settings.LoadModeIndex = 0;
    }
    if (!IndexIn(Settings.UseClassIndex, UseClassItems().size())) {
        Settings.UseClassIndex = kDefaultUseClass;
    }
    if (!IndexIn(Settings.FireFacesIndex, FireFacesItems().size())) {
        Settings.FireFacesIndex = 0;
    }
    if (!IndexIn(Settings.FireProtectionIndex, FireProtectionItems().size())) {
        Settings.FireProtectionIndex = 0;
    }
    if (!IndexIn(Settings.LvlTypeIndex, LvlTypeItems().size())) {
        Settings.LvlTypeIndex = 0;
    }
    RefreshIndicator();
}

// Every field not set here keeps the default of DesignSettings itself.
DesignSettings DesignDialog::DefaultSettings() const {
    DesignSettings settings;
    settings.TypeIndex = Materials.empty() ? -1 : 0;
    settings.Width = Widths.empty() ? std::string() : Widths.front();
    settings.Height = Heights.empty() ? std::string() : Heights.front();
    return settings;
}

// Only this path recalculates on an edit, and only when the statics depend on the section's
// stiffness.
void DesignDialog::SectionChanged() {
    const TBeam& beam = models_.Beam;
    // Only a beam whose forces depend on the section, and only once the fields name one again
    // (a half-typed size changes nothing); a run stopped by anything but the missing section
    // would only stop again.
    const bool solved = models_.LastRecalculation == RecalcOutcome::Finished;
    const bool stoppedForSection =
        models_.LastRecalculation == RecalcOutcome::StoppedOnInput && beam.BendingStiffness == 0;
    // A run stopped on input is retried only when the stiffness was 0, i.e. when the missing
    // section was what stopped it.
    if ((solved || stoppedForSection) && NeedsBendingStiffness(beam)) {
        const float stiffness = SectionBendingStiffness(beam);
        // 0 means the fields name no section yet. An equal stiffness would give the same forces,
        // so no recalculation is needed. When the beam is recalculated, MarkModified is not called
        // here.
        if (stiffness > 0 && stiffness != beam.BendingStiffness) {
            models_.Recalculate();
            return;
        }
    }
    MarkModified();
}

// The outcome of the last recalculation is checked first, so its stored refusal wins over the
// beam's own flags.
bool DesignDialog::BeamReady() {
    const TBeam& beam = models_.Beam;
    if (models_.LastRecalculation == RecalcOutcome::StoppedOnInput) {
        models_.Messages.ShowMessage(kInputError);
        return false;
    }
    if (models_.LastRecalculation == RecalcOutcome::StoppedUnstable) {
        models_.Messages.ShowMessage(kCannotCarry);
        return false;
    }
    if (!beam.SchemeReady) {
        models_.Messages.ShowMessage(kNotReady);
        return false;
    }
    if (CannotCarryLoad(beam)) {
        models_.Messages.ShowMessage(kCannotCarry);
        return false;
    }
    return true;
}

void DesignDialog::OnCalculate() {
    // The statics of a beam on yielding supports is the one of this section; fields that name
    // none say why with their own refusal.
    if (NeedsBendingStiffness(models_.Beam)) {
        // The stiffness is found before BeamReady, so a recalculation with the new stiffness
        // updates LastRecalculation before it is judged.
        const float stiffness = SectionBendingStiffness(models_.Beam);
        if (stiffness == 0) {
            // With no section named, ReadInput shows the field's own refusal and the calculation
            // stops. If the fields do pass, the calculation goes on without recalculating.
            if (!ReadInput(SizeFields::Read)) {
                return;
            }
        } else if (stiffness != models_.Beam.BendingStiffness) {
            models_.Recalculate();
        }
    }
    if (!BeamReady()) {
        return;
    }
    // Read again after any recalculation, so the input matches the beam's current state.
    const auto input = ReadInput(SizeFields::Read);
    if (!input) {
        return;
    }
    TBeam& beam = models_.Beam;
    const TDesignOutcome outcome = RunDesignCalculation(beam, models_.BeamCalc, *input);
    // On a refusal the previous results, panel and Calculated flag stay as they were.
    if (outcome.Status == TDesignStatus::Refused) {
        models_.Messages.ShowMessage(outcome.Message);
        return;
    }
    ResultLines = outcome.Lines;
    BasisLines = BasisSummaryLines(models_.BeamCalc);
    ResultsColour = VerdictColour(models_.BeamCalc);
    // If writing the report fails, ResultLines and BasisLines already hold the new run. The panel,
    // the width and Calculated are left unchanged.
    try {
        ComposeCalculationReport(*input);
    } catch (const FileError& error) {
        models_.Messages.ShowMessage(error.what());
        return;
    }
    ShownPanel = ResultPanel::Results;
    DialogWidth = ResultsWidth;
    ResultsOutdated = false;
    // This copy is what SetResultsAside compares against to tell whether the shown results still
    // match the fields.
    calculatedSettings_ = Settings;
    beam.Calculated = true;
    // A report on show is of the calculation before: the person asks for the new one.
    models_.View.LeaveOutdatedReport();
    ShowStatus(beam, models_.View);
    // The status bar names the largest utilisation among the new lines.
    models_.View.SetStatusText(PanelStatus, CalculatedStatusText(ResultLines));
    models_.View.CalculationChanged();
    Refresh();
}

// The pictures are drawn only when MakeReportPicture is set. The report text is composed either
// way, into BeamCalc.Report.
void DesignDialog::ComposeCalculationReport(const TDesignInput& input) {
    TBeam& beam = models_.Beam;
    const std::filesystem::path picture = models_.ReportFolder() / ReportPictureFileName;
    if (MakeReportPicture) {
        // The report's own style: the screen's colours and scale are not touched.
        DrawingStyle style;
        const std::unique_ptr<Canvas> canvas =
            MakeReportPicture(ReportPictureWidth, ReportPictureHeight);
        WriteReportPicture(beam, models_.BeamCalc, style, *canvas, picture);
        // The fire section picture is made only when the calculation produced a fire result. It
        // uses the section's sizes in mm from the same calculation.
        if (const TBeamCalc& calc = models_.BeamCalc; calc.Fire) {
            const std::unique_ptr<Canvas> section =
                MakeReportPicture(FireSectionPictureWidth, FireSectionPictureHeight);
            DrawFireSectionPicture(*calc.Fire, calc.WidthMm, calc.HeightMm, *section);
            WriteJpeg(*section, models_.ReportFolder() / FireSectionPictureFileName);
        }
    }
    models_.BeamCalc.Report =
        ComposeReport(TReportInput{beam, models_.BeamCalc, input, models_.Loads.Grid});
}

// A selection does not read the size fields. It leaves ResultLines untouched and clears
// Calculated, so no report is offered for it.
void DesignDialog::OnSelect() {
    if (!BeamReady()) {
        return;
    }
    const auto input = ReadInput(SizeFields::Skipped);
    if (!input) {
        return;
    }
    TBeam& beam = models_.Beam;
    const SectionCatalogue& catalogue = models_.Catalogue.Catalogue();
    Chart = RunSelection({beam, models_.BeamCalc, *input, models_.Messages}, catalogue);
    // One chart column per catalogue height, which sets the panel width.
    const auto columns = static_cast<int32_t>(catalogue.Heights.size());
    SelectionPanelWidth =
        std::max(MinSelectionPanelWidth, kSelectionColumnWidth * columns + kSelectionPanelExtra);
    DialogWidth = SelectionPanelWidth + kSelectionDialogExtra;
    ShownPanel = ResultPanel::Selection;
    beam.Calculated = false;
    ShowStatus(beam, models_.View);
    models_.View.CalculationChanged();
    Refresh();
}

// The report is shown before the dialog closes; without a ShowReport handler the button only
// closes.
void DesignDialog::OnReport() {
    if (ShowReport) {
        ShowReport();
    }
    OnClose();
}

void DesignDialog::OnClose() {
    // Without an attached view the close request is dropped.
    if (view_ != nullptr) {
        view_->CloseDialog();
    }
}

// Only the panel is hidden; ResultLines and beam.Calculated are not touched.
void DesignDialog::Collapse() {
    DialogWidth = InputWidth;
    ShownPanel = ResultPanel::None;
    ResultsOutdated = false;
    Refresh();
}

const char* DesignDialog::OutdatedResultsNote() {
    return "Данные изменены после расчета: результаты ниже относятся к прежним данным, отчет по "
           "ним не формируется. Нажмите «Расчет».";
}

// The outdated note always stands first, above the basis lines.
std::vector<std::string> DesignDialog::ResultsHeader() const {
    std::vector<std::string> lines;
    if (ResultsOutdated) {
        lines.emplace_back(OutdatedResultsNote());
    }
    lines.insert(lines.end(), BasisLines.begin(), BasisLines.end());
    return lines;
}

void DesignDialog::ExpandPanel(Panel panel) {
    // Clearing all flags first keeps at most one collapsible panel open.
    expanded_.fill(false);
    expanded_[static_cast<size_t>(panel)] = true;
    if (view_ != nullptr) {
        view_->ScrollPanelsToTop();
    }
    Refresh();
}

void DesignDialog::CollapsePanel(Panel panel) {
    expanded_[static_cast<size_t>(panel)] = false;
    Refresh();
}

bool DesignDialog::TemperatureEnabled() const {
    return Settings.TemperatureMode == TTemperatureMode::From35To50;
}

bool DesignDialog::RastCountEnabled() const {
    return Settings.Rast;
}

// The index goes into the field of the rules in force, matching what TypeChoice reads back.
void DesignDialog::cbTypeChange(int32_t index) {
    (CurrentRules() ? Settings.StrengthClassIndex : Settings.TypeIndex) = index;
    SectionChanged();
}

// The indicator and mass update before SectionChanged, which may recalculate and return without
// marking the project.
void DesignDialog::cbWidthChange(const std::string& text) {
    Settings.Width = text;
    RefreshIndicator();
    RefreshMass();
    SectionChanged();
}

void DesignDialog::cbHeightChange(const std::string& text) {
    Settings.Height = text;
    RefreshIndicator();
    RefreshMass();
    SectionChanged();
}

void DesignDialog::edWidthCountChange(const std::string& text) {
    Settings.WidthCount = text;
    RefreshMass();
    SectionChanged();
}

// The responsibility class does not enter the stiffness, so this edit only marks the project. The
// operating class below goes through SectionChanged.
void DesignDialog::cbClassRespChange(int32_t index) {
    Settings.ClassRespIndex = index;
    MarkModified();
}

void DesignDialog::cbClassExpChange(int32_t index) {
    Settings.ClassExpIndex = index;
    SectionChanged();
}

void DesignDialog::cbAntipirenClick(bool checked) {
    Settings.Antipiren = checked;
    MarkModified();
}

// Refresh updates the enabling of the temperature box, which depends on the mode.
void DesignDialog::TemperatureModeClick(TTemperatureMode mode) {
    Settings.TemperatureMode = mode;
    SectionChanged();
    Refresh();
}

void DesignDialog::edTempChange(const std::string& text) {
    Settings.Temp = text;
    SectionChanged();
}

// Refresh updates TallRoomEnabled, which tests this index.
void DesignDialog::cbDeflectionChange(int32_t index) {
    Settings.DeflectionIndex = index;
    MarkModified();
    Refresh();
}

void DesignDialog::DeflectionLoadsClick(DeflectionLoads loads) {
    Settings.Loads = loads;
    MarkModified();
}

void DesignDialog::edLPChange(const std::string& text) {
    Settings.LP = text;
    MarkModified();
}

void DesignDialog::edKfChange(const std::string& text) {
    Settings.Kf = text;
    MarkModified();
}

void DesignDialog::edMmaxChange(const std::string& text) {
    Settings.Mmax = text;
    MarkModified();
}

// Refresh updates the enabling of the count box.
void DesignDialog::cbRastClick(bool checked) {
    Settings.Rast = checked;
    MarkModified();
    Refresh();
}

void DesignDialog::edRastCountChange(const std::string& text) {
    Settings.RastCount = text;
    MarkModified();
}

void DesignDialog::cbNormsChange(int32_t index) {
    // Index 0 means the current rules; any other index means the former ones.
    const TDesignNorms norms = index == 0 ? TDesignNorms::Sp64 : TDesignNorms::Former;
    if (norms == Settings.Norms) {
        return;
    }
    // Results on show are calculated anew under the other rules, not just taken away.
    const bool resultsShown = ShownPanel == ResultPanel::Results;
    Settings.Norms = norms;
    // The name labels the undo step that the following recalculation makes.
    models_.NameNextChange("изменение норм расчета");
    // The calculation is repeated only when the statics finished; otherwise the results stay
    // hidden.
    if (models_.Recalculate() == RecalcOutcome::Finished && resultsShown) {
        OnCalculate();
    }
}

void DesignDialog::cbLoadModeChange(int32_t index) {
    Settings.LoadModeIndex = index;
    SectionChanged();
    Refresh();
}

void DesignDialog::cbUseClassChange(int32_t index) {
    Settings.UseClassIndex = index;
    SectionChanged();
}

void DesignDialog::edServiceLifeChange(const std::string& text) {
    Settings.ServiceLife = text;
    SectionChanged();
}

void DesignDialog::cbTallRoomClick(bool checked) {
    Settings.TallRoom = checked;
    MarkModified();
}

bool DesignDialog::TallRoomEnabled() const {
    return Settings.DeflectionIndex == TableDeflectionIndex;
}

void DesignDialog::cbPatterningClick(bool checked) {
    Settings.Patterning = checked;
    // The diagrams depend on this setting, so the beam is recalculated rather than only marked
    // modified.
    models_.Recalculate();
}

// The results are set aside before the project is marked changed.
void DesignDialog::MarkModified() {
    SetResultsAside();
    models_.ProjectChanged();
}

void DesignDialog::SetResultsAside() {
    TBeam& beam = models_.Beam;
    // Once aside, results stay aside even when a box gets its calculated text back.
    if (!beam.Calculated || Settings == calculatedSettings_) {
        return;
    }
    beam.Calculated = false;
    // The note is shown only when the results panel is shown; after a selection it stays off.
    ResultsOutdated = ShownPanel == ResultPanel::Results;
    ResultsColour = OutdatedColour;
    models_.View.LeaveOutdatedReport();
    ShowStatus(beam, models_.View);
    models_.View.CalculationChanged();
    Refresh();
}

void DesignDialog::RefreshMass() {
    // The mass is computed from the raw texts of count, width and height, which may still be half
    // typed.
    ShowMass(models_.Beam, SectionTexts{Settings.WidthCount, Settings.Width, Settings.Height},
             models_.View);
}

void DesignDialog::Refresh() {
    // Without an attached view there is nothing to redraw.
    if (view_ != nullptr) {
        view_->Refresh();
    }
}

} // namespace balka
