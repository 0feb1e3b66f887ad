// The design dialog's part of the page's session: its fields, buttons, selection chart and the
// report with its picture.
#include "design/Utilisation.h"
#include "graphics/FireSectionPicture.h"
#include "graphics/ReportPicture.h"
#include "graphics/SelectionChartCell.h"
#include "model/Numbers.h"
#include "project/AboutText.h"
#include "report/ReportDisplay.h"
#include "web/WebSession.h"

namespace balka {
namespace {

using nlohmann::json;

// Text that is not a whole number gives -1, which is then passed on as an index or cast to an
// enum.
int32_t ToIndex(const std::string& text) {
    return TryTextToInt(text).value_or(-1);
}

} // namespace

json WebSession::DesignState() {
    const DesignDialog& design = workspace_.Design;
    const DesignSettings& settings = design.Settings;
    json lines = json::array();
    // Each result line carries its utilisation as a formatted percentage, or an empty string when
    // the line has none; whether the line failed is passed to the formatter too.
    for (const TResultLine& line : design.ResultLines) {
        lines.push_back(
            {{"text", line.Text},
             {"style", static_cast<int>(line.Style)},
             {"figure",
              line.Utilisation
                  ? FormatUtilisation(*line.Utilisation, line.Style == TResultStyle::Failed) + " %"
                  : std::string()},
             {"check", line.Check}});
    }
    json expanded = json::array();
    // One flag per panel, in the Panel enum's order from 0 to PanelCount-1. These are the same
    // numbers that SetDesignField's "expand" and "collapse" take.
    for (size_t panel = 0; panel < DesignDialog::PanelCount; ++panel) {
        expanded.push_back(design.IsExpanded(static_cast<DesignDialog::Panel>(panel)));
    }
    // The lists, enabled states and texts are recomputed on every call. "fields" carries each
    // control's current value under the control's name, the same names SetDesignField accepts. The
    // view's requests are handed over once.
    return {{"norms", DesignDialog::NormsItems()},
            {"currentRules", design.CurrentRules()},
            {"types", design.TypeItems()},
            {"widths", design.Widths},
            {"heights", design.Heights},
            {"responsibilities", design.ResponsibilityItems()},
            {"classes", DesignDialog::ClassItems()},
            {"useClasses", DesignDialog::UseClassItems()},
            {"loadModes", DesignDialog::LoadModeItems()},
            {"modeInForce", design.ModeInForceText()},
            {"deflections", DesignDialog::DeflectionItems()},
            {"deflectionHint", DesignDialog::DeflectionLoadsHint()},
            {"tallRoomEnabled", design.TallRoomEnabled()},
            {"fireRatings", DesignDialog::FireRatingItems()},
            {"fireFaces", DesignDialog::FireFacesItems()},
            {"fireProtections", DesignDialog::FireProtectionItems()},
            {"lvlTypes", DesignDialog::LvlTypeItems()},
            {"fireEnabled", design.FireEnabled()},
            {"fireFactorsEnabled", design.FireFactorsEnabled()},
            {"fireNote", design.FireNote()},
            {"basis", design.ResultsHeader()},
            {"inCatalogue", design.SizeInCatalogue},
            {"panel", static_cast<int>(design.ShownPanel)},
            {"lines", lines},
            {"colour",
             {design.ResultsColour.Red, design.ResultsColour.Green, design.ResultsColour.Blue}},
            {"expanded", expanded},
            {"temperatureEnabled", design.TemperatureEnabled()},
            {"rastCountEnabled", design.RastCountEnabled()},
            {"selectionWidth", design.SelectionPanelWidth},
            {"fields",
             {{"cbNorms", DesignDialog::NormsIndex(settings.Norms)},
              {"cbType", design.TypeChoice()},
              {"edWidthCount", settings.WidthCount},
              {"cbWidth", settings.Width},
              {"cbHeight", settings.Height},
              {"cbClassResp", settings.ClassRespIndex},
              {"cbClassExp", settings.ClassExpIndex},
              {"cbUseClass", settings.UseClassIndex},
              {"cbLoadMode", settings.LoadModeIndex},
              {"edServiceLife", settings.ServiceLife},
              {"cbAntipiren", settings.Antipiren},
              {"temperature", static_cast<int>(settings.TemperatureMode)},
              {"edTemp", settings.Temp},
              {"cbDeflection", settings.DeflectionIndex},
              {"cbTallRoom", settings.TallRoom},
              {"deflectionLoads", static_cast<int>(settings.Loads)},
              {"edLP", settings.LP},
              {"edMmax", settings.Mmax},
              {"edKf", settings.Kf},
              {"cbRast", settings.Rast},
              {"edRastCount", settings.RastCount},
              {"cbPatterning", settings.Patterning},
              {"cbFireRating", design.FireRatingIndex()},
              {"cbFireFaces", settings.FireFacesIndex},
              {"cbFireProtection", settings.FireProtectionIndex},
              {"cbLvlType", settings.LvlTypeIndex},
              {"cbFormula95", settings.Formula95},
              {"edFirePsi", settings.FirePsi},
              {"edFireGammaF", settings.FireGammaF}}},
            {"view", designView_.TakeRequests()}};
}

// A field by its control's name with its new text, index or "1"/"0" for a check box; the
// radio groups "temperature" and "deflectionLoads" take their choice's number, "expand" and
// "collapse" a panel's number.
void WebSession::SetDesignField(const std::string& field, const std::string& value) {
    DesignDialog& design = workspace_.Design;
    // A check box is on only for "1"; any other text turns it off.
    const bool on = value == "1";
    // List indexes go through ToIndex, which gives -1 for text that cannot be parsed. cbWidth,
    // cbHeight and the ed boxes get the raw text. An unknown field name changes nothing, and any
    // thrown error becomes a message.
    Guarded([&] {
        if (field == "cbNorms") {
            design.cbNormsChange(ToIndex(value));
        } else if (field == "cbType") {
            design.cbTypeChange(ToIndex(value));
        } else if (field == "cbWidth") {
            design.cbWidthChange(value);
        } else if (field == "cbHeight") {
            design.cbHeightChange(value);
        } else if (field == "edWidthCount") {
            design.edWidthCountChange(value);
        } else if (field == "cbClassResp") {
            design.cbClassRespChange(ToIndex(value));
        } else if (field == "cbClassExp") {
            design.cbClassExpChange(ToIndex(value));
        } else if (field == "cbUseClass") {
            design.cbUseClassChange(ToIndex(value));
        } else if (field == "cbLoadMode") {
            design.cbLoadModeChange(ToIndex(value));
        } else if (field == "edServiceLife") {
            design.edServiceLifeChange(value);
        } else if (field == "cbAntipiren") {
            design.cbAntipirenClick(on);
        } else if (field == "temperature") {
            // The radio groups' numbers are cast straight to their enums, so the page must send
            // values those enums have.
            design.TemperatureModeClick(static_cast<TTemperatureMode>(ToIndex(value)));
        } else if (field == "edTemp") {
            design.edTempChange(value);
        } else if (field == "cbDeflection") {
            design.cbDeflectionChange(ToIndex(value));
        } else if (field == "cbTallRoom") {
            design.cbTallRoomClick(on);
        } else if (field == "deflectionLoads") {
            design.DeflectionLoadsClick(static_cast<DeflectionLoads>(ToIndex(value)));
        } else if (field == "edLP") {
            design.edLPChange(value);
        } else if (field == "edKf") {
            design.edKfChange(value);
        } else if (field == "edMmax") {
            design.edMmaxChange(value);
        } else if (field == "cbRast") {
            design.cbRastClick(on);
        } else if (field == "edRastCount") {
            design.edRastCountChange(value);
        } else if (field == "cbPatterning") {
            design.cbPatterningClick(on);
        } else if (field == "cbFireRating") {
            design.cbFireRatingChange(ToIndex(value));
        } else if (field == "cbFireFaces") {
            design.cbFireFacesChange(ToIndex(value));
        } else if (field == "cbFireProtection") {
            design.cbFireProtectionChange(ToIndex(value));
        } else if (field == "cbLvlType") {
            design.cbLvlTypeChange(ToIndex(value));
        } else if (field == "cbFormula95") {
            design.cbFormula95Click(on);
        } else if (field == "edFirePsi") {
            design.edFirePsiChange(value);
        } else if (field == "edFireGammaF") {
            design.edFireGammaFChange(value);
        } else if (field == "expand") {
            // Panel numbers are cast to DesignDialog::Panel; they index DesignState's "expanded"
            // array.
            design.ExpandPanel(static_cast<DesignDialog::Panel>(ToIndex(value)));
        } else if (field == "collapse") {
            design.CollapsePanel(static_cast<DesignDialog::Panel>(ToIndex(value)));
        }
    });
}

// "calculate", "select", "report", "close": the dialog's buttons.
void WebSession::DesignCommand(const std::string& command) {
    DesignDialog& design = workspace_.Design;
    // Each button runs its dialog handler inside Guarded; an unknown command does nothing.
    Guarded([&] {
        if (command == "calculate") {
            design.OnCalculate();
        } else if (command == "select") {
            design.OnSelect();
        } else if (command == "report") {
            design.OnReport();
        } else if (command == "close") {
            design.OnClose();
        }
    });
}

std::string WebSession::Chart(int32_t width, int32_t height) {
    // The chart gets its own canvas at the size the page asks for, separate from the main drawing,
    // and is returned as a standalone SVG document.
    SvgCanvas chart(width, height);
    DrawSelectionChart(workspace_.Design.Chart, chart);
    return chart.Document();
}

// A click on a cell of the chart takes its size into the size fields and calculates it, as
// the desktop's dialog does.
void WebSession::ChartClick(int32_t width, int32_t height, int32_t x, int32_t y) {
    const SelectionChartData& chart = workspace_.Design.Chart;
    // The layout is computed for the width and height the page passes, which must be those of the
    // chart it shows, or the click maps to the wrong cell. A click outside every cell does
    // nothing.
    const std::optional<SelectionChartCell> cell =
        SelectionCellAt(chart, LayOutSelectionChart(chart, width, height), PixelPoint{x, y});
    if (!cell) {
        return;
    }
    DesignDialog& design = workspace_.Design;
    Guarded([&] {
        // The cell's row picks the width and its column picks the height, each sent as text, like
        // a typed size.
        design.cbWidthChange(std::to_string(chart.Widths[static_cast<size_t>(cell->Row)]));
        design.cbHeightChange(std::to_string(chart.Heights[static_cast<size_t>(cell->Column)]));
    });
    // The calculation is guarded separately from the size changes, so it still runs when one of
    // them throws.
    Guarded([&] { design.OnCalculate(); });
}

std::string WebSession::Explanation(const std::string& list) const {
    // Any list name other than the two below gets the responsibility explanation, which the dialog
    // picks from its current state.
    ClassExplanation kind = workspace_.Design.ResponsibilityExplanation();
    if (list == "cbClassExp") {
        kind = ClassExplanation::ServiceClass;
    } else if (list == "cbUseClass") {
        kind = ClassExplanation::UseClass;
    }
    const ClassExplanationText& text = ExplanationOf(kind);
    json classes = json::array();
    for (const ClassText& item : text.Classes) {
        classes.push_back({{"heading", item.Heading}, {"lines", item.Lines}});
    }
    return json{{"caption", text.Caption}, {"classes", classes}}.dump();
}

// Static: it reads no session state, so the page may call it before any project exists.
std::string WebSession::About() {
    const AboutText text = AboutBoxText();
    return json{{"caption", text.Caption},
                {"brand", text.Brand},
                {"program", text.Program},
                {"version", text.Version},
                {"description", text.Description}}
        .dump();
}

std::string WebSession::Report() {
    std::string html;
    Guarded([&] {
        // The same check as the desktop's "Отчет": only after a calculation of this scheme.
        if (!WriteCurrentReport(workspace_.Beam, workspace_.BeamCalc.Report,
                                workspace_.ReportFolder(), *this)) {
            return;
        }
        // The scheme picture is drawn on its own canvas at the report's fixed picture size.
        SvgCanvas picture(ReportPictureWidth, ReportPictureHeight);
        // A copy of the style, so the picture drawing cannot alter the session's own drawing
        // style.
        DrawingStyle style = workspace_.Style;
        DrawReportPicture(workspace_.Beam, workspace_.BeamCalc, style, picture);
        html = workspace_.BeamCalc.Report;
        // The report's HTML refers to the picture by file name. The first tag matching exactly
        // <img src="name"> is replaced by the inline SVG; HTML without that tag is left unchanged.
        const std::string image = std::string("<img src=\"") + ReportPictureFileName + "\">";
        const size_t at = html.find(image);
        if (at != std::string::npos) {
            html.replace(at, image.size(), picture.Document());
        }
        // The fire-section picture is drawn only when the calculation has a fire result, at the
        // section's width and height in millimetres, and it is swapped into the HTML the same way.
        if (const TBeamCalc& calc = workspace_.BeamCalc; calc.Fire) {
            SvgCanvas section(FireSectionPictureWidth, FireSectionPictureHeight);
            DrawFireSectionPicture(*calc.Fire, calc.WidthMm, calc.HeightMm, section);
            const std::string sectionImage =
                std::string("<img src=\"") + FireSectionPictureFileName + "\">";
            const size_t sectionAt = html.find(sectionImage);
            if (sectionAt != std::string::npos) {
                html.replace(sectionAt, sectionImage.size(), section.Document());
            }
        }
    });
    // The main drawing is redrawn after every report request, whether or not a report came out.
    Redraw();
    return html;
}

} // namespace balka
