// The page's session driven as the page drives it: the actions by name, the state read back as
// JSON.
#include "web/WebSession.h"
#include "graphics/ReportPicture.h"
#include "graphics/SelectionChart.h"
#include "model/Numbers.h"
#include "project/AboutText.h"
#include "project/ProjectCommands.h"
#include "project/TempFolder.h"
#include "support/RecordingMessageSink.h"
#include "support/RecordingView.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>

namespace balka {
namespace {

using nlohmann::json;

// The source tree root; the examples, the default reference files and the expected saved file are
// all read from under it.
const std::filesystem::path kSource = BALKA_SOURCE_DIR;

// Reads the whole file as raw bytes; a file that cannot be opened reads as an empty string.
std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each test gets its own temporary folder with a fresh session, so files written by one test never
// reach another.
class WebSessionTest : public testing::Test {
  protected:
    // The comma separator is set before anything is built, which is why expected texts such as
    // "1,2" and "0,5" use commas.
    WebSessionTest() {
        SetDecimalSeparator(',');
        ProgramFolders folders;
        folders.Installation = kSource;
        // The reference files are the session's to write: copies of the defaults.
        folders.ReferenceFiles = folder_.Path() / "resource";
        std::filesystem::create_directories(folders.ReferenceFiles);
        // copy_file throws if the target exists; the folder is new, so each default is copied
        // exactly once.
        for (const char* name : {MaterialFileName, CatalogueFileName}) {
            std::filesystem::copy_file(kSource / "resource" / name, folders.ReferenceFiles / name);
        }
        folders.Reports = folder_.Path() / "temp";
        std::filesystem::create_directories(folders.Reports);
        // The session is built last, after the reference and report folders it is given already
        // exist.
        session_ = std::make_unique<WebSession>(folders, folder_.Path() / "projects", 900, 500);
    }

    // An example copied where the page puts an opened file, then opened.
    void OpenExample(const std::string& name) {
        // The copy goes into the session's projects folder; copying the same name twice in one
        // test would throw.
        const std::filesystem::path copy = folder_.Path() / "projects" / name;
        std::filesystem::copy_file(kSource / "examples" / name, copy);
        session_->Open(copy.string());
    }

    // Parses the session's JSON state anew on every call, so each read reflects the actions done
    // before it.
    json State() { return json::parse(session_->State()); }

    TempFolder folder_;
    std::unique_ptr<WebSession> session_;
};

TEST_F(WebSessionTest, AnOpenedExampleIsNamedDrawnAndTabled) {
    OpenExample("Перекрытие.lvl");
    const json state = State();
    EXPECT_EQ(state["messages"].size(), 0u) << state["messages"].dump();
    EXPECT_NE(state["caption"].get<std::string>().find("Перекрытие.lvl"), std::string::npos);
    EXPECT_EQ(state["caption"].get<std::string>().find('*'), std::string::npos);
    EXPECT_FALSE(state["modified"].get<bool>());
    EXPECT_GE(state["loads"]["count"].get<int>(), 1);
    const std::string drawing = session_->Drawing();
    // rfind with position 0 only matches at the very start, so this checks the drawing begins with
    // "<svg".
    EXPECT_EQ(drawing.rfind("<svg", 0), 0u);
    EXPECT_NE(drawing.find("<text"), std::string::npos);
}

// Row 1 is the first load row; BeginEdit must report the cell as editable before EndEdit commits
// the new text.
TEST_F(WebSessionTest, AnEditedLoadIsOneUndoStepAndUndoPutsItBack) {
    OpenExample("Перекрытие.lvl");
    const json before = State();
    const std::string oldText = before["loads"]["rows"][1][LoadsEditor::FColumn];
    ASSERT_TRUE(json::parse(session_->BeginEdit("loads", LoadsEditor::FColumn, 1))["edit"]);
    session_->EndEdit("loads", LoadsEditor::FColumn, 1, "999");
    const json edited = State();
    EXPECT_EQ(edited["loads"]["rows"][1][LoadsEditor::FColumn], "999");
    EXPECT_TRUE(edited["modified"].get<bool>());
    EXPECT_NE(edited["caption"].get<std::string>().find('*'), std::string::npos);
    EXPECT_TRUE(edited["canUndo"].get<bool>());
    // The undo caption begins with "Отменить " followed by the step's name.
    EXPECT_EQ(edited["undo"].get<std::string>().rfind("Отменить ", 0), 0u);
    session_->Undo();
    const json undone = State();
    EXPECT_EQ(undone["loads"]["rows"][1][LoadsEditor::FColumn], oldText);
    // Undoing back to the opened state clears the modified flag as well as restoring the text.
    EXPECT_FALSE(undone["modified"].get<bool>());
    EXPECT_TRUE(undone["canRedo"].get<bool>());
}

// A span length of 0 is refused: one message is shown, the cell keeps its old text and the project
// stays unmodified.
TEST_F(WebSessionTest, ARefusedSpanLengthIsShownAndTheCellKeepsItsText) {
    OpenExample("Перекрытие.lvl");
    const std::string oldText = State()["geometry"]["rows"][1][1];
    ASSERT_TRUE(json::parse(session_->BeginEdit("geometry", 1, 1))["edit"]);
    session_->EndEdit("geometry", 1, 1, "0");
    const json state = State();
    ASSERT_EQ(state["messages"].size(), 1u);
    EXPECT_EQ(state["geometry"]["rows"][1][1], oldText);
    EXPECT_FALSE(state["modified"].get<bool>());
}

// A message about a file names the file alone, never the page's internal folders.
TEST_F(WebSessionTest, AMessageNamesTheFileWithoutThePagesFolders) {
    // The file holds plain text that is not a project, so opening it fails with a message.
    const std::filesystem::path broken = folder_.Path() / "projects" / "Пустой.lvl";
    std::ofstream(broken) << "не проект";
    session_->Open(broken.string());
    const json state = State();
    ASSERT_EQ(state["messages"].size(), 1u);
    const std::string message = state["messages"][0];
    EXPECT_NE(message.find("Пустой.lvl"), std::string::npos) << message;
    // The temporary folder's path must not appear anywhere in the message.
    EXPECT_EQ(message.find(folder_.Path().string()), std::string::npos) << message;
}

// A kept reference file the core cannot read is known before it is used.
TEST_F(WebSessionTest, AnUnreadableReferenceFileIsKnownAndNamedWhenSetAside) {
    // The freshly copied defaults are readable.
    EXPECT_TRUE(session_->ReferenceFileReadable("material"));
    EXPECT_TRUE(session_->ReferenceFileReadable("catalogue"));
    std::ofstream(session_->MaterialPath(), std::ios::binary) << "\x91\x07zz\r\n";
    std::ofstream(session_->CataloguePath(), std::ios::binary) << "\x01\x02\x03";
    // Once both files are overwritten with bytes the core cannot read, the check reports them as
    // unreadable.
    EXPECT_FALSE(session_->ReferenceFileReadable("material"));
    EXPECT_FALSE(session_->ReferenceFileReadable("catalogue"));
    // Checking readability adds no message of its own.
    EXPECT_EQ(State()["messages"].size(), 0u);
    // The names are comma-separated; one message comes back per file, in the order given, each
    // naming the file's title in guillemets.
    session_->ReferenceFilesSetAside("material,catalogue");
    const json messages = State()["messages"];
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages[0].get<std::string>().find("«Характеристики материала»"), std::string::npos);
    EXPECT_NE(messages[1].get<std::string>().find("«Сортамент»"), std::string::npos);
}

// "Восстановить стандартные" on an edited project keeps its "*" and its undo step.
TEST_F(WebSessionTest, RestoredReferenceDataKeepsTheProjectsChangesAndHistory) {
    OpenExample("Перекрытие.lvl");
    ASSERT_TRUE(json::parse(session_->BeginEdit("loads", LoadsEditor::FColumn, 1))["edit"]);
    session_->EndEdit("loads", LoadsEditor::FColumn, 1, "999");
    ASSERT_TRUE(State()["modified"].get<bool>());
    // Restoring the reference data leaves the project's modified flag, its undo step and its
    // unsaved question in place.
    session_->RestoreReferenceData();
    const json state = State();
    EXPECT_TRUE(state["modified"].get<bool>());
    EXPECT_TRUE(state["canUndo"].get<bool>());
    EXPECT_NE(state["caption"].get<std::string>().find('*'), std::string::npos);
    EXPECT_FALSE(session_->UnsavedQuestion().empty());
}

// A name typed for an unnamed project becomes its file name, with ".lvl" added.
TEST_F(WebSessionTest, AnUnnamedProjectIsSavedUnderTheNameTyped) {
    EXPECT_FALSE(session_->HasFileName());
    // The slash in the typed name becomes an underscore and ".lvl" is appended; an empty return
    // means the save failed.
    const std::string saved = session_->Save("Моя/балка");
    ASSERT_FALSE(saved.empty());
    EXPECT_EQ(std::filesystem::path(saved).filename().string(), "Моя_балка.lvl");
    EXPECT_TRUE(session_->HasFileName());
    EXPECT_NE(State()["caption"].get<std::string>().find("Моя_балка.lvl"), std::string::npos);
}

// The desktop's save is the project commands' on its workspace: the same file opened there and
// saved gives the same bytes.
TEST_F(WebSessionTest, ASavedProjectIsTheFileTheProjectCommandsWrite) {
    OpenExample("Перекрытие.lvl");
    // An empty name saves under the name the project already has.
    const std::string saved = session_->Save("");
    ASSERT_FALSE(saved.empty());
    EXPECT_EQ(std::filesystem::path(saved).filename().string(), "Перекрытие.lvl");
    EXPECT_FALSE(State()["modified"].get<bool>());

    RecordingView view;
    RecordingMessageSink messages;
    ProgramFolders folders;
    // The desktop workspace reads the untouched defaults from the source tree, not the session's
    // copies.
    folders.ReferenceFiles = kSource / "resource";
    folders.Reports = folder_.Path() / "temp";
    Workspace desktop(view, messages, folders);
    desktop.LoadReferenceData();
    ASSERT_EQ(OpenProject(desktop, (kSource / "examples" / "Перекрытие.lvl").string()),
              OpenResult::Opened);
    const std::filesystem::path desktopFile = folder_.Path() / "desktop.lvl";
    SaveProjectAs(desktop, desktopFile.string());
    // Both routes must give byte-identical files.
    EXPECT_EQ(Bytes(saved), Bytes(desktopFile));
    // The browser test compares the page's download with this file.
    EXPECT_EQ(Bytes(saved), Bytes(kSource / "tests" / "data" / "web" / "Перекрытие-сохранен.lvl"));
}

TEST_F(WebSessionTest, ASelectionChartCellIsCalculatedAndReported) {
    OpenExample("Перекрытие.lvl");
    // "select" switches the result panel to the selection chart.
    session_->DesignCommand("select");
    json state = State();
    EXPECT_EQ(state["design"]["panel"].get<int>(),
              static_cast<int>(DesignDialog::ResultPanel::Selection));
    // The chart comes back as SVG at the size asked for.
    const std::string picture = session_->Chart(500, 544);
    EXPECT_NE(picture.find("<path fill="), std::string::npos); // the cells poured in
    const SelectionChartData& chart = session_->Space().Design.Chart;
    ASSERT_FALSE(chart.Widths.empty());
    // The centre is laid out from the same chart data at the same 500 by 544 size as the click, so
    // the click lands on the first cell.
    const PixelPoint centre = SelectionCellCentre(LayOutSelectionChart(chart, 500, 544), 0, 0);
    // Clicking a cell runs the calculation for it and switches to the results panel.
    session_->ChartClick(500, 544, centre.X, centre.Y);
    state = State();
    EXPECT_EQ(state["messages"].size(), 0u) << state["messages"].dump();
    EXPECT_EQ(state["design"]["panel"].get<int>(),
              static_cast<int>(DesignDialog::ResultPanel::Results));
    EXPECT_FALSE(state["design"]["lines"].empty());
    const std::string report = session_->Report();
    EXPECT_NE(report.find("<svg"), std::string::npos);
    // The report does not name the report picture's file.
    EXPECT_EQ(report.find(ReportPictureFileName), std::string::npos);
}

TEST_F(WebSessionTest, AReportBeforeACalculationIsRefusedWithTheDesktopsMessage) {
    OpenExample("Перекрытие.lvl");
    // With no calculation yet, Report returns empty and leaves one refusal message in the state.
    EXPECT_TRUE(session_->Report().empty());
    EXPECT_EQ(State()["messages"].size(), 1u);
}

// The page walk: a report of 400 wide, then 45 typed without «Расчет»: the page is told
// to leave the report, the results stay under the note and «Отчет» is refused; the next «Расчет»
// again leaves a report on show, and the new report is of 45.
TEST_F(WebSessionTest, AFieldTypedAfterTheReportLeavesItAndRefusesTheOldOne) {
    OpenExample("Перекрытие.lvl");
    // The design fields take their values as text, as the page sends them.
    session_->SetDesignField("cbWidth", "400");
    session_->DesignCommand("calculate");
    session_->DesignCommand("report");
    json state = State();
    ASSERT_EQ(state["messages"].size(), 0u) << state["messages"].dump();
    EXPECT_TRUE(state["reportShown"].get<bool>());
    EXPECT_NE(session_->Report().find("Ширина сечения: 400 мм"), std::string::npos);
    State();

    // Typing a new width without recalculating marks the results as outdated. The scheme is shown
    // again, the status returns to ready and the panel stays on results. Under the note the colour
    // turns grey (192, 192, 192).
    session_->SetDesignField("cbWidth", "45");
    state = State();
    EXPECT_TRUE(state["showScheme"].get<bool>());
    EXPECT_EQ(state["status"][3], "Статус - готов к расчету");
    EXPECT_EQ(state["design"]["panel"].get<int>(),
              static_cast<int>(DesignDialog::ResultPanel::Results));
    EXPECT_EQ(state["design"]["basis"][0], DesignDialog::OutdatedResultsNote());
    EXPECT_EQ(state["design"]["colour"], json({192, 192, 192}));
    // The old report is refused, so it never shows a width the fields no longer hold.
    EXPECT_TRUE(session_->Report().empty());
    EXPECT_EQ(State()["messages"].size(), 1u);

    // A fresh calculation removes the note, and the report then carries 45 and no longer 400.
    session_->DesignCommand("calculate");
    state = State();
    EXPECT_TRUE(state["showScheme"].get<bool>());
    EXPECT_NE(state["design"]["basis"][0], DesignDialog::OutdatedResultsNote());
    const std::string report = session_->Report();
    EXPECT_NE(report.find("Ширина сечения: 45 мм"), std::string::npos);
    EXPECT_EQ(report.find("Ширина сечения: 400 мм"), std::string::npos);
}

TEST_F(WebSessionTest, TheSnowHelperAddsItsLoadToTheTable) {
    OpenExample("Перекрытие.lvl");
    const int loads = State()["loads"]["count"];
    // The "snow" action on the loads editor opens the snow helper, which the state shows with its
    // "show" flag.
    session_->Act("loads", "snow", "");
    json state = State();
    ASSERT_TRUE(state["snow"]["show"].get<bool>());
    session_->WindowAct("snow", "region", "2");
    session_->WindowAct("snow", "width", "2");
    state = State();
    // With a region and a width set, the label no longer shows its placeholder text.
    EXPECT_NE(state["snow"]["label"].get<std::string>(), "Нормативная нагрузка - ...");
    // Adding closes the helper and adds exactly one load to the table.
    session_->WindowAct("snow", "add", "");
    state = State();
    EXPECT_EQ(state["messages"].size(), 0u) << state["messages"].dump();
    EXPECT_TRUE(state["snow"]["close"].get<bool>());
    EXPECT_EQ(state["loads"]["count"].get<int>(), loads + 1);
}

TEST_F(WebSessionTest, TheReactionsTableFollowsTheBeam) {
    OpenExample("Перекрытие.lvl");
    const json reactions = State()["reactions"];
    // The header and one row per support of the two spans.
    EXPECT_EQ(reactions["rows"].size(), 4u);
}

TEST_F(WebSessionTest, AMaterialEditIsCheckedSavedAndUndoneByTheDefaults) {
    const std::string file = session_->MaterialPath();
    const std::string defaults = Bytes(file);
    const std::string before = State()["material"]["rows"][1][1];
    ASSERT_TRUE(json::parse(session_->BeginEdit("material", 1, 1))["edit"]);
    // A value of 0 is refused with one message, and the cell keeps its text.
    session_->EndEdit("material", 1, 1, "0");
    json state = State();
    EXPECT_EQ(state["messages"].size(), 1u);
    EXPECT_EQ(state["material"]["rows"][1][1], before);
    // An accepted value is written to the material file at once, so the file's bytes change.
    session_->EndEdit("material", 1, 1, "25");
    state = State();
    EXPECT_EQ(state["material"]["rows"][1][1], "25");
    EXPECT_NE(Bytes(file), defaults);
    // "Восстановить стандартные": the page puts the default file back and the session reads it.
    std::ofstream(file, std::ios::binary) << defaults;
    // Reading the file back brings the table back to its default value.
    session_->ReloadReferenceData();
    EXPECT_EQ(State()["material"]["rows"][1][1], before);
}

TEST_F(WebSessionTest, ACatalogueMarkIsToggledAndWritten) {
    const std::string file = session_->CataloguePath();
    const std::string defaults = Bytes(file);
    const std::string before = State()["catalogue"]["rows"][1][1];
    // The third argument names the cell to toggle, as text; the toggle changes both the table and
    // the catalogue file.
    session_->WindowAct("catalogue", "toggle", "1,1");
    EXPECT_NE(State()["catalogue"]["rows"][1][1], before);
    EXPECT_NE(Bytes(file), defaults);
}

TEST_F(WebSessionTest, AHingeIsAddedFromThePanelAndDeletedByItsRow) {
    OpenExample("Перекрытие.lvl");
    // The hinge's span and position are set as texts before "add".
    session_->Act("hinges", "span", "0");
    session_->Act("hinges", "X", "1");
    session_->Act("hinges", "add", "");
    json state = State();
    EXPECT_EQ(state["messages"].size(), 0u) << state["messages"].dump();
    EXPECT_EQ(state["hinges"]["count"].get<int>(), 1);
    // The row chosen is then deleted by "delete", which brings the count back to 0.
    session_->SelectRow("hinges", 1);
    session_->Act("hinges", "delete", "");
    EXPECT_EQ(State()["hinges"]["count"].get<int>(), 0);
}

// The rules' choice: the lists, captions and shown fields follow the dialog's model, and a
// calculation under the other rules gives other verdict lines under their own basis.
TEST_F(WebSessionTest, TheRulesChoiceSwitchesTheListsAndTheResults) {
    OpenExample("Перекрытие.lvl");
    json design = State()["design"];
    // The example starts under the former norms, so its lists are the former ones and currentRules
    // is false.
    EXPECT_EQ(design["norms"], json(DesignDialog::NormsItems()));
    EXPECT_FALSE(design["currentRules"].get<bool>());
    EXPECT_EQ(design["fields"]["cbNorms"].get<int>(),
              DesignDialog::NormsIndex(TDesignNorms::Former));
    EXPECT_EQ(design["types"], json(session_->Space().Design.Materials));
    EXPECT_EQ(design["responsibilities"], json(DesignDialog::ClassItems()));
    session_->DesignCommand("calculate");
    design = State()["design"];
    const json formerLines = design["lines"];
    ASSERT_FALSE(formerLines.empty());
    // The first basis line names the rules the calculation was made under.
    EXPECT_EQ(design["basis"][0], "Нормы: прежние (версия 2.0)");

    // The norms are chosen by their index in the list. Switching them counts as a change to the
    // project and swaps the type, responsibility, use-class and load-mode lists.
    session_->SetDesignField("cbNorms",
                             std::to_string(DesignDialog::NormsIndex(TDesignNorms::Sp64)));
    design = State()["design"];
    EXPECT_TRUE(design["currentRules"].get<bool>());
    EXPECT_TRUE(State()["modified"].get<bool>());
    EXPECT_EQ(design["types"], json(DesignDialog::LvlClassItems()));
    EXPECT_EQ(design["fields"]["cbType"].get<int>(),
              session_->Space().Design.Settings.StrengthClassIndex);
    EXPECT_EQ(design["responsibilities"], json(DesignDialog::ConsequenceClassItems()));
    EXPECT_EQ(design["useClasses"], json(DesignDialog::UseClassItems()));
    EXPECT_EQ(design["loadModes"], json(DesignDialog::LoadModeItems()));
    // The mode-in-force text is the design model's own, starting with "Действует режим ".
    EXPECT_EQ(design["modeInForce"], session_->Space().Design.ModeInForceText());
    EXPECT_EQ(design["modeInForce"].get<std::string>().rfind("Действует режим ", 0), 0u);
    session_->DesignCommand("calculate");
    design = State()["design"];
    EXPECT_EQ(State()["messages"].size(), 0u);
    // Under the other rules the same beam gives different verdict lines.
    EXPECT_NE(design["lines"], formerLines);
    EXPECT_EQ(design["basis"][0].get<std::string>().rfind("Нормы: СП 64.13330.2017", 0), 0u);

    // Another load mode: other factors, other numbers.
    const json modeLines = design["lines"];
    // Only the load mode changes here, yet the recalculated lines differ, so the mode feeds into
    // the factors.
    session_->SetDesignField("cbLoadMode", "2");
    EXPECT_EQ(State()["design"]["fields"]["cbLoadMode"].get<int>(), 2);
    session_->DesignCommand("calculate");
    EXPECT_NE(State()["design"]["lines"], modeLines);
}

TEST_F(WebSessionTest, TheCurrentRulesFieldsAreKeptAsTyped) {
    OpenExample("Перекрытие.lvl");
    // Index 0 of the norms list is chosen before the use class, service life and deflection fields
    // are set.
    session_->SetDesignField("cbNorms", "0");
    session_->SetDesignField("cbUseClass", "4");
    session_->SetDesignField("edServiceLife", "75");
    session_->SetDesignField("cbDeflection", std::to_string(DesignDialog::TableDeflectionIndex));
    json design = State()["design"];
    // The table deflection choice enables the tall-room box.
    EXPECT_TRUE(design["tallRoomEnabled"].get<bool>());
    session_->SetDesignField("cbTallRoom", "1");
    design = State()["design"];
    EXPECT_EQ(design["fields"]["cbUseClass"].get<int>(), 4);
    EXPECT_EQ(design["fields"]["edServiceLife"], "75");
    EXPECT_TRUE(design["fields"]["cbTallRoom"].get<bool>());
    EXPECT_EQ(design["deflections"][DesignDialog::TableDeflectionIndex], "по СП 20 (табл. Д.1)");
    EXPECT_EQ(design["deflectionHint"], DesignDialog::DeflectionLoadsHint());
    session_->SetDesignField("cbDeflection", "0");
    // Choosing the first deflection entry disables the tall-room box again.
    EXPECT_FALSE(State()["design"]["tallRoomEnabled"].get<bool>());
}

TEST_F(WebSessionTest, AServiceLifeOutsideItsRangeIsRefusedWithTheModelsMessage) {
    OpenExample("Перекрытие.lvl");
    session_->SetDesignField("cbNorms", "0");
    State();
    // 5 is below the 10 to 150 range, so the calculation is refused. Focus goes back to the box
    // and the additional panel is expanded so it can be seen. The results panel is not switched
    // to.
    session_->SetDesignField("edServiceLife", "5");
    session_->DesignCommand("calculate");
    const json state = State();
    ASSERT_EQ(state["messages"].size(), 1u);
    EXPECT_EQ(state["messages"][0], "Срок службы должен быть в пределах 10-150 лет.");
    EXPECT_EQ(state["design"]["view"]["focus"], "edServiceLife");
    EXPECT_TRUE(
        state["design"]["expanded"][static_cast<int>(DesignDialog::Panel::Additional)].get<bool>());
    EXPECT_NE(state["design"]["panel"].get<int>(),
              static_cast<int>(DesignDialog::ResultPanel::Results));
}

// The " ?" buttons ask the session which explanation the list's rules call for.
TEST_F(WebSessionTest, TheResponsibilityExplanationFollowsTheRules) {
    OpenExample("Перекрытие.lvl");
    // Asks the session for a list's explanation and keeps only its caption.
    const auto caption = [this](const std::string& list) {
        return json::parse(session_->Explanation(list))["caption"].get<std::string>();
    };
    EXPECT_EQ(caption("cbClassResp"), "Класс ответственности");
    EXPECT_EQ(caption("cbClassExp"), "Класс условий эксплуатации");
    session_->SetDesignField("cbNorms", "0");
    // The responsibility caption follows the norms chosen; the exploitation one is checked only
    // before the switch.
    EXPECT_EQ(caption("cbClassResp"), "Класс сооружения (ГОСТ 27751-2014)");
    // The use-class explanation has one heading and its lines for each class in the list.
    const json use = json::parse(session_->Explanation("cbUseClass"));
    EXPECT_EQ(use["classes"].size(), DesignDialog::UseClassItems().size());
    EXPECT_EQ(use["classes"][0]["heading"], "1а (mв = 1)");
    EXPECT_FALSE(use["classes"][0]["lines"].empty());
}

TEST_F(WebSessionTest, TheAboutBoxIsTheDesktopsTexts) {
    // The page's about box and the desktop's come from the same texts.
    const json about = json::parse(WebSession::About());
    const AboutText text = AboutBoxText();
    EXPECT_EQ(about["caption"], text.Caption);
    EXPECT_EQ(about["version"], text.Version);
    EXPECT_EQ(about["description"], text.Description);
    EXPECT_EQ(WebSession::Picture("LOGO").rfind("<svg", 0), 0u);
}

// The design dialog's boxes take the keys the desktop's take: the session asks the dialog's
// filter with the box's name, and a separator comes back put in at the caret.
struct DesignKeyCase {
    const char* Name;
    const char* Field;
    const char* Before;
    const char* After;
    char32_t Key;
    bool Passes;
    const char* Text;
};

class WebSessionDesignKeyTest : public WebSessionTest,
                                public testing::WithParamInterface<DesignKeyCase> {};

TEST_P(WebSessionDesignKeyTest, FollowsTheDialogsFilter) {
    const DesignKeyCase& c = GetParam();
    // Each answer is JSON with "pass", "before" and "after".
    const json answer =
        json::parse(session_->DesignKey(c.Field, c.Before, c.After, static_cast<int>(c.Key)));
    EXPECT_EQ(answer["pass"].get<bool>(), c.Passes);
    EXPECT_EQ(answer["before"].get<std::string>() + answer["after"].get<std::string>(), c.Text);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, WebSessionDesignKeyTest,
    testing::Values(DesignKeyCase{"DigitInLength", "edLP", "2", "", '5', true, "2"},
                    DesignKeyCase{"FullStopInLength", "edLP", "2", "", '.', false, "2,"},
                    DesignKeyCase{"CommaAtTheStart", "edKf", "", "5", ',', false, "0,5"},
                    DesignKeyCase{"SecondSeparator", "edMmax", "1,5", "", ',', false, "1,5"},
                    DesignKeyCase{"LetterInTemperature", "edTemp", "4", "", 'a', false, "4"},
                    DesignKeyCase{"MinusInTemperature", "edTemp", "", "", '-', false, ""},
                    DesignKeyCase{"SeparatorInServiceLife", "edServiceLife", "5", "", ',', false,
                                  "5"},
                    DesignKeyCase{"SeparatorInWidth", "cbWidth", "6", "3", ',', false, "63"},
                    DesignKeyCase{"DigitInCount", "edWidthCount", "", "", '2', true, ""},
                    DesignKeyCase{"LetterInAList", "cbType", "", "", 'a', true, ""}),
    [](const testing::TestParamInfo<DesignKeyCase>& info) { return info.param.Name; });

// The editors' and windows' number boxes take the keys the desktop's take: the session asks the
// key filter of the window model behind the box.
struct BoxKeyCase {
    // Editor names the window model whose filter is asked, and Box names the box within it. The
    // other fields work as in DesignKeyCase.
    const char* Name;
    const char* Editor;
    const char* Box;
    const char* Before;
    const char* After;
    char32_t Key;
    bool Passes;
    const char* Text;
};

class WebSessionBoxKeyTest : public WebSessionTest,
                             public testing::WithParamInterface<BoxKeyCase> {};

TEST_P(WebSessionBoxKeyTest, FollowsTheWindowsFilter) {
    const BoxKeyCase& c = GetParam();
    const json answer = json::parse(
        session_->BoxKey(c.Editor, c.Box, c.Before, c.After, static_cast<int>(c.Key)));
    EXPECT_EQ(answer["pass"].get<bool>(), c.Passes);
    EXPECT_EQ(answer["before"].get<std::string>() + answer["after"].get<std::string>(), c.Text);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, WebSessionBoxKeyTest,
    testing::Values(
        BoxKeyCase{"DigitInSpanLength", "geometry", "leSpanLength", "6", "", '5', true, "6"},
        BoxKeyCase{"FullStopInSpanLength", "geometry", "leSpanLength", "6", "", '.', false, "6,"},
        BoxKeyCase{"LetterInSpanLength", "geometry", "leSpanLength", "6", "", 'a', false, "6"},
        BoxKeyCase{"CommaAtTheStartOfTheAngle", "geometry", "leAngle", "", "5", ',', false,
                   "0,5"},
        BoxKeyCase{"FullStopInKd", "loads", "Kd", "0", "", '.', false, "0,"},
        BoxKeyCase{"FullStopInYf", "loads", "Yf", "1", "", '.', false, "1,"},
        BoxKeyCase{"SecondSeparatorInX", "loads", "X", "1,5", "", '.', false, "1,5"},
        BoxKeyCase{"MinusInALoad", "loads", "F", "", "", '-', false, ""},
        BoxKeyCase{"SeparatorInHoleDiameter", "holes", "D", "5", "", '.', false, "5"},
        BoxKeyCase{"FullStopInHoleHeight", "holes", "Y", "0", "", '.', false, "0,"},
        BoxKeyCase{"LetterInHoleX", "holes", "X", "1", "", 'x', false, "1"},
        BoxKeyCase{"FullStopInHingeX", "hinges", "X", "2", "", '.', false, "2,"},
        BoxKeyCase{"FullStopInSnowWidth", "snow", "leB", "3", "", '.', false, "3,"},
        BoxKeyCase{"FullStopInTemplateSpan", "template", "leL2", "4", "", '.', false, "4,"},
        BoxKeyCase{"LetterInTemplateKd", "template", "leLiveKd", "0", "", 'b', false, "0"},
        BoxKeyCase{"SeparatorInCatalogueWidth", "catalogue", "edWidth", "5", "", ',', false,
                   "5"},
        BoxKeyCase{"DigitInCatalogueHeight", "catalogue", "edHeight", "2", "", '4', true, "2"},
        BoxKeyCase{"AnUnknownBoxHasNoFilter", "loads", "Q", "", "", 'a', true, ""}),
    [](const testing::TestParamInfo<BoxKeyCase>& info) { return info.param.Name; });

// The separator goes in at the caret, and the caret stays behind it.
TEST_F(WebSessionTest, ASeparatorTypedInTheMiddleSplitsTheTextAtTheCaret) {
    // The comma goes in before the caret, so before becomes "1," and "25" stays after it.
    const json answer = json::parse(session_->BoxKey("loads", "X", "1", "25", '.'));
    EXPECT_FALSE(answer["pass"].get<bool>());
    EXPECT_EQ(answer["before"], "1,");
    EXPECT_EQ(answer["after"], "25");
}

// A couple's moment may turn either way: its box takes the minus.
TEST_F(WebSessionTest, ACouplesMomentTakesTheMinus) {
    // Once the load kind is a couple, the F box takes a minus, while Yf still refuses one.
    session_->Act("loads", "kind", std::to_string(LoadCouple));
    EXPECT_TRUE(json::parse(session_->BoxKey("loads", "F", "", "", '-'))["pass"].get<bool>());
    EXPECT_FALSE(json::parse(session_->BoxKey("loads", "Yf", "", "", '-'))["pass"].get<bool>());
}

// Enter belongs to the box's own handler, which adds the span once: asked here, it adds none.
TEST_F(WebSessionTest, EnterPassesUnaskedAndAddsNoSpan) {
    OpenExample("Перекрытие.lvl");
    const size_t rows = State()["geometry"]["rows"].size();
    // Key 13 is Enter; the filter passes it untouched and adds no span row.
    const json answer = json::parse(session_->BoxKey("geometry", "leSpanLength", "6", "", 13));
    EXPECT_TRUE(answer["pass"].get<bool>());
    EXPECT_EQ(answer["before"], "6");
    const json state = State();
    EXPECT_EQ(state["geometry"]["rows"].size(), rows);
    EXPECT_EQ(state["messages"].size(), 0u) << state["messages"].dump();
}

// A person typing "0.5" and "1.2" into the loads' boxes, key by key as the page sends them,
// adds a load of duration factor 0,5 and load factor 1,2.
TEST_F(WebSessionTest, FullStopsTypedIntoTheLoadsBoxesGiveTheLoadItsFactors) {
    OpenExample("Перекрытие.lvl");
    // Mimics the page's typing. Each key is offered to the filter, and the text is rebuilt from
    // the answer, with the key added only if it passes. The result is then sent to the box. For
    // "1.2": "1" passes, "." comes back as "1,", and "2" passes, giving "1,2".
    const auto type = [this](const std::string& box, const std::string& keys) {
        std::string text;
        for (const char key : keys) {
            const json answer = json::parse(session_->BoxKey("loads", box, text, "", key));
            text = answer["before"].get<std::string>() + answer["after"].get<std::string>();
            if (answer["pass"].get<bool>()) {
                text += key;
            }
            session_->Act("loads", box, text);
        }
    };
    // The load kind and the permanent flag are set first, so that "add" makes a whole-span load.
    session_->Act("loads", "kind", std::to_string(LoadWholeSpan));
    session_->Act("loads", "permanent", "0");
    type("F", "150");
    type("Yf", "1.2");
    type("Kd", "0.5");
    session_->Act("loads", "add", "");
    const json state = State();
    ASSERT_EQ(state["messages"].size(), 0u) << state["messages"].dump();
    // The new load is the table's last row, and its factors are shown with commas.
    const json& row = state["loads"]["rows"].back();
    EXPECT_EQ(row[LoadsEditor::FColumn], "150");
    EXPECT_EQ(row[LoadsEditor::YfColumn], "1,2");
    EXPECT_EQ(row[LoadsEditor::KdColumn], "0,5");
}

} // namespace
} // namespace balka
