// The design dialog's model over a real workspace: the installed material file, a small size
// catalogue (widths 45 and 75, heights 200, 300 and 400; 75 x 400 not available) and beams
// entered through the editors' tables.
#include "editors/DesignDialog.h"

#include "design/Utilisation.h"

#include "graphics/RecordingCanvas.h"
#include "model/Numbers.h"
#include "project/TempFolder.h"
#include "statics/DesignStatics.h"
#include "support/RecordingMessageSink.h"
#include "support/RecordingView.h"
#include "support/TableRows.h"
#include "workspace/Workspace.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace balka {
namespace {

// Records what the dialog asks of its view: the control names it focuses, in order, and how many
// refreshes, closes and scrolls it requests; cell selection is ignored.
class RecordingDesignView : public DesignDialogView {
  public:
    // The refusal tests expect exactly one entry here, the control of the first field that fails.
    std::vector<std::string> Focus;
    int Refreshes = 0;
    int Closes = 0;
    // Counted once per request; OneExtraPanelIsOpenAtATime expects 2 after two ExpandPanel calls.
    int Scrolls = 0;

    void FocusField(const std::string& controlName) override { Focus.push_back(controlName); }
    void SelectCell(int, int) override {}
    void Refresh() override { ++Refreshes; }
    void CloseDialog() override { ++Closes; }
    void ScrollPanelsToTop() override { ++Scrolls; }
};

// Binary mode keeps the "\r\n" line ends of the catalogue text byte for byte, with no newline
// translation on any platform.
void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
}

class DesignDialogTest : public ::testing::Test {
  protected:
    // The comma separator is set before any text is read, so that "1,5" and "0,0005" parse as
    // numbers while "1.5" is refused, as the refusal cases require.
    void SetUp() override {
        SetDecimalSeparator(',');
        const std::filesystem::path resource = folder.Path() / "resource";
        std::filesystem::create_directories(resource);
        // The copied material file gives the Materials list A, B, C, Custom and the strengths that
        // ValidFieldsBecomeTheDesignInput checks for B.
        std::filesystem::copy_file(std::filesystem::path(BALKA_TEST_DATA) / ".." / ".." /
                                       "resource" / "material.txt",
                                   resource / "material.txt");
        WriteText(resource / "sortament.txt", "2(45,75)\r\n3(200,300,400)\r\n111\r\n112\r\n");
        // Both reference files must exist before this call reads them; the dialog's lists and
        // defaults come from what it loads.
        workspace.LoadReferenceData();
        // Attached after loading, so everything the view records comes from the test body rather
        // than from setup.
        dialog.AttachView(&dialogView);
    }

    // One hinged span of 6 m under 200 kg/m on the whole span (γf 1, Kd 1), designed to the
    // former rules and their L/200, whose numbers these tests were written with (the current
    // rules have tests of their own).
    void EnterSingleSpanBeam() {
        dialog.Settings.Norms = TDesignNorms::Former;
        dialog.Settings.DeflectionIndex = 2;
        AppendSpan(workspace, "6");
        AppendLoad(workspace, {"1", "2", "200", "1", "1", " ", " "});
        // The beam is recalculated after the load is entered, so that OnCalculate and OnSelect
        // find a ready scheme; without it they see a beam without loads.
        workspace.Recalculate();
    }

    TempFolder folder;
    RecordingView view;
    RecordingMessageSink messages;
    // All project folders sit under the temporary folder, so the report picture lands in
    // folder.Path() / "temp" and each test starts empty.
    Workspace workspace{view, messages, BuildTreeFolders(folder.Path())};
    // Members initialise in declaration order, so this reference must follow workspace, whose
    // dialog it names.
    DesignDialog& dialog = workspace.Design;
    RecordingDesignView dialogView;
};

// Run straight after SetUp, so every value here is a default or comes from the two reference
// files.
TEST_F(DesignDialogTest, ListsComeFromTheReferenceTablesWithTheDefaults) {
    EXPECT_EQ(dialog.Materials, (std::vector<std::string>{"A", "B", "C", "Custom"}));
    EXPECT_EQ(dialog.Widths, (std::vector<std::string>{"45", "75"}));
    EXPECT_EQ(dialog.Heights, (std::vector<std::string>{"200", "300", "400"}));
    const DesignSettings& s = dialog.Settings;
    EXPECT_EQ(s.TypeIndex, 0);
    EXPECT_EQ(s.Width, "45");
    EXPECT_EQ(s.Height, "200");
    EXPECT_EQ(s.WidthCount, "1");
    // The class indexes are checked through the text they select, so the test holds whatever the
    // list order is.
    EXPECT_EQ(DesignDialog::ClassItems()[static_cast<size_t>(s.ClassRespIndex)], "2");
    EXPECT_EQ(DesignDialog::ClassItems()[static_cast<size_t>(s.ClassExpIndex)], "1");
    // A new project is designed to the current rules with the deflection limit of their table.
    EXPECT_EQ(DesignDialog::DeflectionItems()[static_cast<size_t>(s.DeflectionIndex)],
              "по СП 20 (табл. Д.1)");
    EXPECT_EQ(s.Norms, TDesignNorms::Sp64);
    EXPECT_EQ(s.TemperatureMode, TTemperatureMode::UpTo35);
    EXPECT_EQ(s.Temp, "40");
    EXPECT_EQ(s.Loads, DeflectionLoads::ShortTerm);
    // The default 45 x 200 is both listed and available, so the indicator starts on.
    EXPECT_TRUE(dialog.SizeInCatalogue);
    // 330 is the width with no result panel; the calculation tests expect 790 with results and 838
    // with the selection chart.
    EXPECT_EQ(dialog.DialogWidth, 330);
    EXPECT_EQ(dialog.ShownPanel, DesignDialog::ResultPanel::None);
}

// The indicator compares texts, not numbers: "0300" names the same height as "300" but is not in
// the list.
TEST_F(DesignDialogTest, IndicatorComparesTextsAndAvailability) {
    dialog.cbWidthChange("75");
    dialog.cbHeightChange("400");
    EXPECT_FALSE(dialog.SizeInCatalogue); // listed but not available
    dialog.cbHeightChange("300");
    EXPECT_TRUE(dialog.SizeInCatalogue);
    dialog.cbHeightChange("0300");
    EXPECT_FALSE(dialog.SizeInCatalogue);
}

// The dialog is never called for the catalogue edits here; it follows the workspace catalogue on
// its own.
TEST_F(DesignDialogTest, CatalogueChangesRefreshListsAndIndicator) {
    dialog.cbWidthChange("75");
    dialog.cbHeightChange("300");
    workspace.Catalogue.ToggleSize(2, 2); // 75 x 300 becomes unavailable
    EXPECT_FALSE(dialog.SizeInCatalogue);
    EXPECT_EQ(dialog.Settings.Width, "75");

    workspace.Catalogue.AddWidth("39");
    // The new width 39 is listed before 45 and 75 in the expected order.
    EXPECT_EQ(dialog.Widths, (std::vector<std::string>{"39", "45", "75"}));
    // The chosen size is still listed, so it stays chosen.
    EXPECT_EQ(dialog.Settings.Width, "75");
    EXPECT_EQ(dialog.Settings.Height, "300");
    EXPECT_FALSE(dialog.SizeInCatalogue);

    // After 39 is chosen, the added width 100 does not displace it, yet 39 x 300 stays
    // unavailable.
    dialog.cbWidthChange("39");
    workspace.Catalogue.AddWidth("100");
    EXPECT_EQ(dialog.Settings.Width, "39");
    EXPECT_FALSE(dialog.SizeInCatalogue); // a new width is available with no height
}

// One refused input: the settings to load, the control that must receive focus and the only
// message expected.
struct RefusalCase {
    std::string Name;
    DesignSettings Settings;
    std::string Control;
    std::string Message;
};

// Lets gtest print a case by its name instead of dumping the struct's bytes.
void PrintTo(const RefusalCase& c, std::ostream* out) {
    *out << c.Name;
}

// The former rules, which read the material table these tests were written with.
DesignSettings Valid() {
    // Only norms and size are set; every other field keeps its DesignSettings default, and
    // FieldsThatAreOffAreNotRead shows this set is accepted.
    DesignSettings s;
    s.Norms = TDesignNorms::Former;
    s.Width = "45";
    s.Height = "300";
    return s;
}

// Each case differs from the valid set by the one or two fields its lambda changes, so the refusal
// can only come from those fields.
template <typename Change> DesignSettings With(Change change) {
    DesignSettings s = Valid();
    change(s);
    return s;
}

const std::string kOptional =
    " Этот параметр не является обязательным, поле можно оставить пустым.";

// The cases fix the order of checks as well as the messages; WidthZeroBeforeBadHeight shows the
// zero width is reported although the height is empty too.
const RefusalCase kRefusals[] = {
    {"WidthEmpty", With([](auto& s) { s.Width = ""; }), "cbWidth",
     "Укажите значение ширины сечения."},
    {"WidthNotANumber", With([](auto& s) { s.Width = "4a"; }), "cbWidth",
     "Значение в поле ''Ширина, b, мм'' не является числом."},
    {"WidthZeroBeforeBadHeight", With([](auto& s) {
         // A zero width with an empty height: the width check runs first, so only its message is
         // expected.
         s.Width = "0";
         s.Height = "";
     }),
     "cbWidth", "Значение ширины должно быть больше нуля."},
    {"HeightEmpty", With([](auto& s) { s.Height = ""; }), "cbHeight",
     "Укажите значение высоты сечения."},
    {"HeightNotANumber", With([](auto& s) { s.Height = "3,5"; }), "cbHeight",
     "Значение в поле ''Высота, h, мм'' не является числом."},
    {"HeightZero", With([](auto& s) { s.Height = "0"; }), "cbHeight",
     "Значение высоты должно быть больше нуля."},
    {"WidthOfTwoMetres", With([](auto& s) { s.Width = "2000"; }), "cbWidth",
     "Значение ширины должно быть не больше 1000 мм."},
    {"HeightOfTheLargestWholeNumber", With([](auto& s) { s.Height = "2147483647"; }), "cbHeight",
     "Значение высоты должно быть не больше 2000 мм."},
    {"CountEmpty", With([](auto& s) { s.WidthCount = ""; }), "edWidthCount",
     "Укажите количество досок в сечении."},
    {"CountNotANumber", With([](auto& s) { s.WidthCount = "x"; }), "edWidthCount",
     "Значение в поле количества досок в сечении не является числом."},
    {"CountZero", With([](auto& s) { s.WidthCount = "0"; }), "edWidthCount",
     "Значение количества досок в сечении должно быть больше нуля."},
    {"CountOfAThousand", With([](auto& s) { s.WidthCount = "1000"; }), "edWidthCount",
     "Значение количества досок в сечении должно быть не больше 100."},
    {"TemperatureBelowRange", With([](auto& s) {
         // The temperature field is only checked in this mode; with the default mode the same text
         // is not read at all.
         s.TemperatureMode = TTemperatureMode::From35To50;
         s.Temp = "34";
     }),
     "edTemp", "Значение температуры должно быть в пределах 35-50 °С."},
    {"TemperatureAboveRange", With([](auto& s) {
         s.TemperatureMode = TTemperatureMode::From35To50;
         s.Temp = "51";
     }),
     "edTemp", "Значение температуры должно быть в пределах 35-50 °С."},
    {"TemperatureEmpty", With([](auto& s) {
         s.TemperatureMode = TTemperatureMode::From35To50;
         s.Temp = "";
     }),
     "edTemp", "Укажите значение температуры эксплуатации."},
    {"TemperatureNotANumber", With([](auto& s) {
         s.TemperatureMode = TTemperatureMode::From35To50;
         s.Temp = "4o";
     }),
     "edTemp", "Значение в поле температуры эксплуатации не является числом."},
    {"LpZero", With([](auto& s) { s.LP = "0"; }), "edLP",
     "Значение длины участка lp (расстояние между точками раскрепления сжатой кромки) должно "
     "быть больше нуля." +
         kOptional},
    {"LpWithinTolerance", With([](auto& s) { s.LP = "0,0005"; }), "edLP",
     "Значение длины участка lp (расстояние между точками раскрепления сжатой кромки) должно "
     "быть больше нуля." +
         kOptional},
    {"LpNotANumber", With([](auto& s) { s.LP = "1.5"; }), "edLP",
     "Значение в поле Расстояние между точками раскрепления сжатой кромки, lp, м  не является "
     "числом." +
         kOptional},
    {"LpBeyondAHundredMetres", With([](auto& s) { s.LP = "1000"; }), "edLP",
     "Значение длины участка lp должно быть не больше 100 м." + kOptional},
    {"MomentZero", With([](auto& s) { s.Mmax = "0"; }), "edMmax",
     "Значение максимального момента на участке lp должно быть больше нуля." + kOptional},
    {"MomentNotANumber", With([](auto& s) { s.Mmax = "много"; }), "edMmax",
     "Значение в поле Максимальный момент на участке lp, кг*м  не является числом." + kOptional},
    {"MomentOf1e38", With([](auto& s) { s.Mmax = "1E38"; }), "edMmax",
     "Значение максимального момента на участке lp должно быть не больше 1000000 кг*м." +
         kOptional},
    {"ShapeZero", With([](auto& s) { s.Kf = "0"; }), "edKf",
     "Значение коэффициента эпюры на участке lp должно быть больше нуля." + kOptional},
    {"ShapeNotANumber", With([](auto& s) { s.Kf = ","; }), "edKf",
     "Значение в поле Коэффициент формы эпюры на участке lp, kф  не является числом." + kOptional},
    {"RestrainedPointsEmpty", With([](auto& s) { s.Rast = true; }), "edRastCount",
     "Укажите количество точек подкрепления растянутой кромки."},
    {"RestrainedPointsNotANumber", With([](auto& s) {
         s.Rast = true;
         s.RastCount = "2,5";
     }),
     "edRastCount",
     "Значение в поле Число подкрепленных точек растянутой кромки на участке lp не является "
     "числом."},
    {"RestrainedPointsZero", With([](auto& s) {
         s.Rast = true;
         s.RastCount = "0";
     }),
     "edRastCount",
     "Значение количества точек подкрепления растянутой кромки должно быть больше нуля."},
    {"RestrainedPointsTooMany", With([](auto& s) {
         s.Rast = true;
         s.RastCount = "5000";
     }),
     "edRastCount",
     "Значение количества точек подкрепления растянутой кромки должно быть не больше 1000."},
};

// Joins the fixture with a parameter, so each refusal runs against a freshly loaded workspace.
class DesignDialogRefusalTest : public DesignDialogTest,
                                public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(DesignDialogRefusalTest, StopsAtTheFirstInvalidField) {
    const RefusalCase& c = GetParam();
    // SetSettings replaces every field at once, as loading from a file would.
    dialog.SetSettings(c.Settings);

    // An empty optional is the refusal; the message and focus below say which field caused it.
    EXPECT_FALSE(dialog.ReadInput().has_value());

    EXPECT_EQ(messages.Messages, std::vector<std::string>{c.Message});
    EXPECT_EQ(dialogView.Focus, std::vector<std::string>{c.Control});
    // The panel holding the refused control must be opened so the focused field is visible; only
    // the temperature and stability panels hold controls among these cases.
    const bool temperature = c.Control == "edTemp";
    const bool stability = c.Control.starts_with("edLP") || c.Control == "edMmax" ||
                           c.Control == "edKf" || c.Control == "edRastCount";
    EXPECT_EQ(dialog.IsExpanded(DesignDialog::Panel::Temperature), temperature);
    EXPECT_EQ(dialog.IsExpanded(DesignDialog::Panel::Stability), stability);
}

// Each instantiated test takes its case's Name, so a failure names the field rather than an index.
INSTANTIATE_TEST_SUITE_P(EightChecks, DesignDialogRefusalTest, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return info.param.Name; });

TEST_F(DesignDialogTest, ValidFieldsBecomeTheDesignInput) {
    DesignSettings s = Valid();
    s.TypeIndex = 1;
    s.WidthCount = "2";
    // Index 2 becomes responsibility class 3 and service index 1 becomes class 2, as the
    // expectations below require.
    s.ClassRespIndex = 2;
    s.ClassExpIndex = 1;
    s.Antipiren = true;
    s.TemperatureMode = TTemperatureMode::From35To50;
    s.Temp = "45";
    // Deflection item 4 gives the divisor 300 checked below, the same L/300
    // SelectionAfterACalculationHidesTheResults picks.
    s.DeflectionIndex = 4;
    s.Loads = DeflectionLoads::LongTerm;
    s.LP = "1,5";
    s.Mmax = "250";
    s.Kf = "1,13";
    s.Rast = true;
    s.RastCount = "3";
    dialog.SetSettings(s);

    const auto input = dialog.ReadInput();

    ASSERT_TRUE(input.has_value());
    EXPECT_TRUE(messages.Messages.empty());
    // Type index 1 selects material B, whose strengths and modulus come from the copied material
    // file.
    EXPECT_EQ(input->MaterialIndex, 1);
    EXPECT_EQ(input->MaterialName, "B");
    EXPECT_FLOAT_EQ(input->Material.BendingStrength, 28.0f);
    EXPECT_FLOAT_EQ(input->Material.ShearStrength, 2.5f);
    EXPECT_FLOAT_EQ(input->Material.Modulus, 12000.0f);
    EXPECT_EQ(input->Width, 45);
    EXPECT_EQ(input->Height, 300);
    EXPECT_EQ(input->Count, 2);
    EXPECT_EQ(input->ResponsibilityClass, 3);
    EXPECT_EQ(input->ServiceClass, 2);
    EXPECT_TRUE(input->Impregnated);
    EXPECT_EQ(input->TemperatureMode, TTemperatureMode::From35To50);
    EXPECT_EQ(input->Temperature, 45);
    EXPECT_EQ(input->DeflectionDivisor, 300);
    EXPECT_TRUE(input->LongTermDeflection);
    // value_or(0) lets a missing optional fail the comparison instead of crashing the test.
    EXPECT_FLOAT_EQ(input->Lp.value_or(0), 1.5f);
    EXPECT_FLOAT_EQ(input->MomentLp.value_or(0), 250.0f);
    EXPECT_FLOAT_EQ(input->Kf.value_or(0), 1.13f);
    EXPECT_EQ(input->RestraintCount.value_or(0), 3);
}

// A field whose switch is off is not parsed, so its text cannot refuse the input.
TEST_F(DesignDialogTest, FieldsThatAreOffAreNotRead) {
    DesignSettings s = Valid();
    s.Temp = "жарко";  // "до 35 °С" is chosen
    s.RastCount = "x"; // the tensile edge is not restrained
    dialog.SetSettings(s);

    const auto input = dialog.ReadInput();

    ASSERT_TRUE(input.has_value());
    // LP is left at its default here, and no Lp value is produced.
    EXPECT_FALSE(input->Lp.has_value());
    EXPECT_FALSE(input->RestraintCount.has_value());
    EXPECT_TRUE(messages.Messages.empty());
}

TEST_F(DesignDialogTest, SelectionSkipsTheSizeFields) {
    dialog.SetSettings(With([](auto& s) {
        s.Width = "";
        s.Height = "abc";
    }));
    // With the size fields skipped, the empty width and non-numeric height pass, and the width
    // reads as 0.
    const auto input = dialog.ReadInput(DesignDialog::SizeFields::Skipped);
    ASSERT_TRUE(input.has_value());
    EXPECT_EQ(input->Width, 0);
}

// Indexes that a loaded file could hold outside the lists: both -1 and one past the end are
// replaced by defaults.
TEST_F(DesignDialogTest, IndexesFromAFileOutsideTheirListsTakeTheDefaults) {
    DesignSettings s = Valid();
    s.TypeIndex = 7;
    s.ClassRespIndex = -1;
    s.ClassExpIndex = 3;
    s.DeflectionIndex = 10;
    dialog.SetSettings(s);
    EXPECT_EQ(dialog.Settings.TypeIndex, 0);
    EXPECT_EQ(dialog.Settings.ClassRespIndex, 1);
    EXPECT_EQ(dialog.Settings.ClassExpIndex, 0);
    // The list's last item, the limit of the table, is the default now.
    EXPECT_EQ(dialog.Settings.DeflectionIndex, DesignDialog::TableDeflectionIndex);
}

TEST_F(DesignDialogTest, OneExtraPanelIsOpenAtATime) {
    using P = DesignDialog::Panel;
    // No extra panel starts open.
    for (P panel : {P::Additional, P::Temperature, P::Deflection, P::Stability}) {
        EXPECT_FALSE(dialog.IsExpanded(panel));
    }
    dialog.ExpandPanel(P::Additional);
    // Opening a second panel closes the first; each expansion asks the view to scroll once.
    dialog.ExpandPanel(P::Deflection);
    EXPECT_FALSE(dialog.IsExpanded(P::Additional));
    EXPECT_TRUE(dialog.IsExpanded(P::Deflection));
    EXPECT_EQ(dialogView.Scrolls, 2);
    dialog.CollapsePanel(P::Deflection);
    EXPECT_FALSE(dialog.IsExpanded(P::Deflection));
}

TEST_F(DesignDialogTest, TemperatureAndRestrainedPointsFollowTheirChoices) {
    EXPECT_FALSE(dialog.TemperatureEnabled());
    dialog.TemperatureModeClick(TTemperatureMode::From35To50);
    EXPECT_TRUE(dialog.TemperatureEnabled());
    dialog.TemperatureModeClick(TTemperatureMode::From50);
    EXPECT_FALSE(dialog.TemperatureEnabled());

    EXPECT_FALSE(dialog.RastCountEnabled());
    dialog.cbRastClick(true);
    EXPECT_TRUE(dialog.RastCountEnabled());
    dialog.cbRastClick(false);
    EXPECT_FALSE(dialog.RastCountEnabled());
}

// Every setting the file stores marks the project modified, the classes and impregnation too.
TEST_F(DesignDialogTest, EveryStoredSettingMarksAProjectWithAFileModified) {
    workspace.Beam.FilePath = "/home/user/балка.lvl";
    workspace.Beam.FileName = "балка.lvl";
    // Each edit is a separate lambda, so every setting is checked from a freshly saved state.
    const std::vector<std::function<void()>> edits = {
        [&] { dialog.cbClassRespChange(0); }, [&] { dialog.cbClassExpChange(2); },
        [&] { dialog.cbAntipirenClick(true); }, [&] { dialog.edLPChange("2"); }};
    for (size_t i = 0; i < edits.size(); ++i) {
        // MarkSaved clears the star before each edit, so each edit has to set it by itself.
        workspace.MarkSaved();
        EXPECT_EQ(view.Caption, "Драволит-Балка - балка.lvl");
        edits[i]();
        // The index names the failing edit, since all four share this line.
        EXPECT_EQ(view.Caption, "Драволит-Балка - балка.lvl*") << "edit " << i;
    }
}

// With no file, the caption is the program name alone and the star is appended to it.
TEST_F(DesignDialogTest, EditsWithoutAFileStarTheCaption) {
    dialog.cbDeflectionChange(0);
    EXPECT_EQ(view.Caption, "Драволит-Балка*");
}

TEST_F(DesignDialogTest, SizeEditsRefreshTheMass) {
    EnterSingleSpanBeam();
    dialog.cbWidthChange("100");
    dialog.cbHeightChange("500");
    // Width 100 and height 500 are not in the catalogue, yet the mass is still computed from them.
    dialog.edWidthCountChange("2");
    // 6 m x 0.1 m x 0.5 m x 420 kg/m3 x 2
    EXPECT_EQ(view.Status[PanelMass], "Масса - 252 кг");
    // An empty count leaves the mass unknown, shown as "...".
    dialog.edWidthCountChange("");
    EXPECT_EQ(view.Status[PanelMass], "Масса - ...");
}

TEST_F(DesignDialogTest, BothCommandsRefuseABeamWithoutLoads) {
    // A span with no load, recalculated: both commands must refuse it with the same message.
    AppendSpan(workspace, "6");
    workspace.Recalculate();
    dialog.OnCalculate();
    dialog.OnSelect();
    EXPECT_EQ(messages.Messages,
              (std::vector<std::string>{"Сформируйте расчетную схему с нагрузками.",
                                        "Сформируйте расчетную схему с нагрузками."}));
    // Neither refusal opens a result panel or marks the beam calculated.
    EXPECT_EQ(dialog.ShownPanel, DesignDialog::ResultPanel::None);
    EXPECT_FALSE(workspace.Beam.Calculated);
}

TEST_F(DesignDialogTest, BeamStoppedAsUnableToCarryLoadIsRefused) {
    EnterSingleSpanBeam();
    // Support index 2 sets the right end free, so the single hinge cannot carry the load.
    workspace.Geometry.RightSupportIndex = 2; // a hinge opposite a free end
    // Recalculate reports the stop as its outcome, and OnCalculate then refuses with the reason.
    EXPECT_EQ(workspace.Recalculate(), RecalcOutcome::StoppedUnstable);
    dialog.OnCalculate();
    // The refusal says why the scheme is not ready.
    EXPECT_EQ(messages.Messages,
              std::vector<std::string>{"Балка с такими концевыми опорами не может нести "
                                       "нагрузку. Измените опоры балки."});
}

TEST_F(DesignDialogTest, CalculationShowsItsResultsAndMarksTheProjectCalculated) {
    EnterSingleSpanBeam();
    // No report folder yet: it is made when the report is written into it.
    dialog.MakeReportPicture = [](int32_t width, int32_t height) {
        return std::make_unique<testing::RecordingCanvas>(width, height);
    };
    dialog.cbHeightChange("400");
    dialog.edLPChange("0,3");

    dialog.OnCalculate();

    EXPECT_TRUE(messages.Messages.empty());
    // The "temp" folder did not exist before OnCalculate; writing the picture created it.
    const std::filesystem::path picture = folder.Path() / "temp" / "picture.jpg";
    EXPECT_TRUE(std::filesystem::exists(picture));
    // The report names its picture beside itself, whatever the report folder.
    EXPECT_NE(workspace.BeamCalc.Report.find("<img src=\"picture.jpg\">"), std::string::npos);
    // 45 is the default width and appears in the report text.
    EXPECT_NE(workspace.BeamCalc.Report.find("45"), std::string::npos);
    EXPECT_TRUE(workspace.Beam.Calculated);
    // The status names the largest share of a limit among the result lines.
    EXPECT_EQ(view.Status[PanelStatus].rfind("Статус - готов отчет, наибольшее использование ", 0),
              0u)
        << view.Status[PanelStatus];
    // The exact text must equal CalculatedStatusText over the same result lines, so prefix and
    // figure come from one function.
    EXPECT_EQ(view.Status[PanelStatus], CalculatedStatusText(dialog.ResultLines));
    EXPECT_EQ(dialog.ShownPanel, DesignDialog::ResultPanel::Results);
    EXPECT_EQ(dialog.DialogWidth, 790);
    ASSERT_FALSE(dialog.ResultLines.empty());
    // 45 x 400 of type A passes every check (see the selection tests for the numbers).
    EXPECT_TRUE(workspace.BeamCalc.AllChecksPassed);
    EXPECT_EQ(workspace.BeamCalc.HeightMm, 400);
    EXPECT_EQ(workspace.BeamCalc.SpanCalcs.size(), 1u);

    // A recalculation discards the results: the dialog narrows back to 330 and the beam is no
    // longer calculated.
    workspace.Recalculate();
    EXPECT_EQ(dialog.DialogWidth, 330);
    EXPECT_EQ(dialog.ShownPanel, DesignDialog::ResultPanel::None);
    EXPECT_FALSE(workspace.Beam.Calculated);
}

// "Расчет" after an edit of the section alone reads the statics the first one computed; an
// edit of the beam recalculates it, and the next "Расчет" computes them again.
TEST_F(DesignDialogTest, AnotherSectionReadsTheStaticsOfTheFirstCalculation) {
    EnterSingleSpanBeam();
    dialog.OnCalculate();
    // The shared_ptr is compared by pointer, so an equal pointer means the same statics object was
    // reused, not recomputed.
    const std::shared_ptr<const TDesignStatics> first = workspace.Beam.DesignStatics;
    ASSERT_NE(first, nullptr);

    dialog.cbHeightChange("400");
    dialog.OnCalculate();
    EXPECT_EQ(workspace.BeamCalc.HeightMm, 400);
    // A new section alone leaves the statics object untouched.
    EXPECT_EQ(workspace.Beam.DesignStatics, first);

    AppendLoad(workspace, {"1", "4", "300", "1", "1", "2", " "});
    workspace.Recalculate();
    // The beam edit and recalculation drop the stored statics to null.
    EXPECT_EQ(workspace.Beam.DesignStatics, nullptr);
    dialog.OnCalculate();
    EXPECT_NE(workspace.Beam.DesignStatics, nullptr);
    // A new object, not the first one, is computed by the next calculation.
    EXPECT_NE(workspace.Beam.DesignStatics, first);
}

TEST_F(DesignDialogTest, ReportPictureFailureEndsTheCalculationBeforeItsResults) {
    EnterSingleSpanBeam();
    // A file stands where the report folder should be: the picture cannot be written.
    WriteText(folder.Path() / "temp", "");
    dialog.MakeReportPicture = [](int32_t width, int32_t height) {
        return std::make_unique<testing::RecordingCanvas>(width, height);
    };
    dialog.OnCalculate();
    ASSERT_EQ(messages.Messages.size(), 1u);
    // The single message names the picture that could not be written.
    EXPECT_NE(messages.Messages[0].find("picture.jpg"), std::string::npos);
    // The failure stops the calculation before any results are shown or the beam is marked
    // calculated.
    EXPECT_EQ(dialog.ShownPanel, DesignDialog::ResultPanel::None);
    EXPECT_EQ(dialog.DialogWidth, 330);
    EXPECT_FALSE(workspace.Beam.Calculated);
}

TEST_F(DesignDialogTest, SelectionAfterACalculationHidesTheResults) {
    EnterSingleSpanBeam();
    dialog.OnCalculate();
    ASSERT_TRUE(workspace.Beam.Calculated);
    // Changing the deflection after a calculation comes before the selection, which then runs with
    // L/300.
    dialog.cbDeflectionChange(4); // L/300

    dialog.OnSelect();

    // Selection clears the calculated state and the status returns to ready for calculation.
    EXPECT_FALSE(workspace.Beam.Calculated);
    EXPECT_EQ(view.Status[PanelStatus], "Статус - готов к расчету");
    EXPECT_EQ(dialog.ShownPanel, DesignDialog::ResultPanel::Selection);
    // Three heights: 30 * 3 + 48 is below the least panel width.
    EXPECT_EQ(dialog.SelectionPanelWidth, 500);
    // 838 is the 500 panel plus 338, the same margin as in the next test.
    EXPECT_EQ(dialog.DialogWidth, 838);
    // Without lp the stability of the narrow sizes fails: red where bending fails, else
    // yellow, and the unavailable size stays white.
    EXPECT_EQ(dialog.Chart.Codes[0][0], 1);
    EXPECT_EQ(dialog.Chart.Codes[1][2], 0);
}

TEST_F(DesignDialogTest, SelectionPanelGrowsWithTheCatalogueHeights) {
    EnterSingleSpanBeam();
    // Seventeen added heights plus the three of the catalogue make twenty columns: 30 x 20 + 48 =
    // 648, above the least width of 500, so the panel grows.
    for (const char* height : {"220", "240", "260", "280", "320", "340", "360", "380", "420", "440",
                               "460", "480", "500", "520", "540", "560", "580"}) {
        workspace.Catalogue.AddHeight(height);
    }
    dialog.OnSelect();
    EXPECT_EQ(dialog.SelectionPanelWidth, 30 * 20 + 48);
    EXPECT_EQ(dialog.DialogWidth, 30 * 20 + 48 + 338);
}

TEST_F(DesignDialogTest, ReportButtonShowsTheReportAndClosesTheDialog) {
    int shown = 0;
    // The test counts calls instead of opening a report; one click must show it once and close the
    // dialog once.
    dialog.ShowReport = [&] { ++shown; };
    dialog.OnReport();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(dialogView.Closes, 1);
}

} // namespace
} // namespace balka
