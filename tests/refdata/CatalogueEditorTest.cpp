/*
 * Tests of CatalogueEditor over a sortament.txt in the fixture's folder. Each test writes the
 * file's bytes, builds an editor that records every reported Change, attaches a recording view and
 * loads. It then checks the grid, the file's exact text, the sink's messages and the view's focus
 * and refresh count. The file holds a count and bracketed list of widths, then of heights, then
 * one line per width with one mark per height: 1 for an available size, 2 for one that is not.
 * Each accepted edit rewrites the file at once; refused or failed edits leave the file and the
 * lists as they were.
 */
#include "refdata/CatalogueEditor.h"

#include "refdata/RefdataFixture.h"
#include "support/RecordingEditorView.h"

#include <ostream>

namespace balka {
namespace {

using refdata_test::RefdataFixture;
using Messages = std::vector<std::string>;
using Change = CatalogueEditor::Change;

// Fixed head of every load failure message here. The tests compare the sink's messages as whole
// strings, so a change of wording in the editor must be matched here.
const std::string LoadFailure = "Произошли ошибки при загрузке сортамента. Проверьте наличие в "
                                "одной директории с программой файла \"sortament.txt\".";

// The message names the file and what is wrong in it.
std::string LoadFailureIn(const std::filesystem::path& file, const std::string& fault) {
    // Plain concatenation, so the expected text follows how the platform renders the fixture's
    // path; tests pass File() rather than a literal.
    return LoadFailure + " Файл \"" + file.string() + "\", " + fault + ".";
}
// Three widths and four heights, with one line of four marks per width. Width 40 has 1122, so
// heights 200 and 240 are available and 300 and 360 are not.
const std::string Sample = "3(40,51,63)\r\n4(200,240,300,360)\r\n1122\r\n1112\r\n1111\r\n";

// Holds the editor on the heap so that Fresh can replace it. This lets one test load a second
// file, as GridAndWindowAdaptToTheCatalogue does.
class CatalogueEditorTest : public RefdataFixture {
  protected:
    // The only path the editor reads and writes. Tests that remove it or put a folder there
    // between calls reach the write failures.
    std::filesystem::path File() const { return folder / "sortament.txt"; }
    // An editor over `text`, loaded, recording its notices.
    CatalogueEditor& Loaded(const std::string& text) {
        // Writes the bytes as given, so a test can supply a byte order mark, bare line feeds or a
        // malformed body.
        WriteBytes(File(), text);
        return Fresh();
    }
    // Loads whatever is at File() now, including nothing: the missing-file tests call this
    // directly. The hook and the view are attached before LoadCatalogue, so the reading's own
    // refresh is counted and Refreshes is 1 after loading, while changes stays empty.
    CatalogueEditor& Fresh() {
        editor = std::make_unique<CatalogueEditor>(File(), sink);
        editor->OnChanged = [this](Change change) { changes.push_back(change); };
        editor->AttachView(&view);
        editor->LoadCatalogue();
        return *editor;
    }
    // Raw bytes, so tests see the exact CR LF text the editor wrote.
    std::string FileText() const { return ReadBytes(File()); }

    std::unique_ptr<CatalogueEditor> editor;
    // Every Change reported, in order: size-list edits give SizeLists and toggles give
    // Availability.
    std::vector<Change> changes;
    // Records focus requests by control name and counts refreshes.
    RecordingEditorView view;
};

// Cells are addressed (column, row): row 0 holds the heights and column 0 the widths. So Cell(3,
// 1) is width 40 at height 300, whose mark in 1122 is 2.
TEST_F(CatalogueEditorTest, LoadFillsTheGrid) {
    const CatalogueEditor& e = Loaded(Sample);
    EXPECT_TRUE(sink.Messages.empty());
    const TextTable& grid = e.Grid();
    EXPECT_EQ(grid.ColumnCount(), 5);
    EXPECT_EQ(grid.RowCount(), 4);
    EXPECT_EQ(grid.Cell(1, 0), "200");
    EXPECT_EQ(grid.Cell(4, 0), "360");
    EXPECT_EQ(grid.Cell(0, 2), "51");
    EXPECT_EQ(grid.Cell(3, 1), "2");
    EXPECT_EQ(grid.Cell(2, 3), "1");
    EXPECT_EQ(e.WidthTexts(), (Messages{"40", "51", "63"}));
    EXPECT_EQ(e.HeightTexts(), (Messages{"200", "240", "300", "360"}));
}

// The UTF-8 byte order mark and LF-only line ends are accepted. The single width 40 has mark 1 at
// 200 and 2 at 240.
TEST_F(CatalogueEditorTest, ReadsAFileWithAByteOrderMarkAndBareLineFeeds) {
    const CatalogueEditor& e = Loaded("\xEF\xBB\xBF"
                                      "1(40)\n2(200,240)\n12\n");
    EXPECT_TRUE(sink.Messages.empty());
    EXPECT_TRUE(e.IsAvailable("40", "200"));
    EXPECT_FALSE(e.IsAvailable("40", "240"));
}

// With no file the editor keeps a 2 by 2 grid of empty headers and empty lists, and loading does
// not create the file.
TEST_F(CatalogueEditorTest, MissingFileGivesItsMessageAndAnEmptyCatalogue) {
    const CatalogueEditor& e = Fresh();
    EXPECT_EQ(sink.Messages, Messages{LoadFailureIn(File(), "файл не удалось прочитать")});
    EXPECT_EQ(e.Grid().RowCount(), 2);
    EXPECT_EQ(e.Grid().ColumnCount(), 2);
    EXPECT_EQ(e.Grid().Cell(0, 1), "");
    EXPECT_TRUE(e.WidthTexts().empty());
    EXPECT_TRUE(e.HeightTexts().empty());
    EXPECT_FALSE(std::filesystem::exists(File()));
}

TEST_F(CatalogueEditorTest, MalformedFileGivesItsMessageAndAnEmptyCatalogue) {
    const CatalogueEditor& e = Loaded("3(40,51,63)\r\n4(200,240,300,360)\r\n1122\r\n11\r\n");
    EXPECT_EQ(sink.Messages,
              Messages{LoadFailureIn(File(), "строка 4: меньше отметок, чем высот в списке")});
    EXPECT_TRUE(e.Catalogue().Widths.empty());
    EXPECT_EQ(e.Grid().RowCount(), 2);
}

// 45 sorts between 40 and 51, so its all-2 line becomes the file's fourth line and grid row 2, and
// the width count becomes 4.
TEST_F(CatalogueEditorTest, AddWidthInsertsANotAvailableLineAtItsPlace) {
    CatalogueEditor& e = Loaded(Sample);
    e.AddWidth("45");
    EXPECT_TRUE(sink.Messages.empty());
    EXPECT_EQ(FileText(),
              "4(40,45,51,63)\r\n4(200,240,300,360)\r\n1122\r\n2222\r\n1112\r\n1111\r\n");
    EXPECT_EQ(e.Grid().Cell(0, 2), "45");
    EXPECT_EQ(e.Grid().Cell(1, 2), "2");
    EXPECT_EQ(changes, std::vector<Change>{Change::SizeLists});
}

// Only the part before the decimal separator is kept: 45,7 is added as 45 would be.
TEST_F(CatalogueEditorTest, PastedFractionAddsItsWholePart) {
    CatalogueEditor& e = Loaded(Sample);
    e.AddWidth("45,7");
    EXPECT_TRUE(sink.Messages.empty());
    EXPECT_EQ(e.WidthTexts(), (Messages{"40", "45", "51", "63"}));
}

// 400 is above 360, so every width line gains a trailing 2 and the grid gains a sixth column.
TEST_F(CatalogueEditorTest, AddHeightAboveAllAppendsANotAvailableMarkToEveryLine) {
    CatalogueEditor& e = Loaded(Sample);
    e.AddHeight("400");
    EXPECT_EQ(FileText(), "3(40,51,63)\r\n5(200,240,300,360,400)\r\n11222\r\n11122\r\n11112\r\n");
    EXPECT_EQ(e.Grid().ColumnCount(), 6);
    EXPECT_EQ(changes, std::vector<Change>{Change::SizeLists});
}

// 220 sorts second among the heights, so each line gets a 2 after its first mark: 1122 becomes
// 12122.
TEST_F(CatalogueEditorTest, AddHeightBetweenInsertsTheMarkAtItsPlace) {
    Loaded(Sample).AddHeight("220");
    EXPECT_EQ(FileText(), "3(40,51,63)\r\n5(200,220,240,300,360)\r\n12122\r\n12112\r\n12111\r\n");
}

// The first AddWidth after a missing file creates the file. A width's line with no heights is
// written as 0, and that line becomes the single mark 2 once a height exists. Width 39 sorts first
// and gets its own 2.
TEST_F(CatalogueEditorTest, EmptyCatalogueGrowsWithExactlyOneLinePerWidth) {
    CatalogueEditor& e = Fresh();
    sink.Messages.clear();
    e.AddWidth("45");
    EXPECT_EQ(FileText(), "1(45)\r\n0()\r\n0\r\n");
    e.AddHeight("200");
    EXPECT_EQ(FileText(), "1(45)\r\n1(200)\r\n2\r\n");
    e.AddWidth("39");
    EXPECT_EQ(FileText(), "2(39,45)\r\n1(200)\r\n2\r\n2\r\n");
    EXPECT_TRUE(sink.Messages.empty());
    EXPECT_EQ(e.Grid().RowCount(), 3);
    EXPECT_EQ(e.Grid().Cell(0, 1), "39");
}

TEST_F(CatalogueEditorTest, DeleteRowLeavesTheWidthsLineOut) {
    CatalogueEditor& e = Loaded(Sample);
    e.DeleteRow(2);
    EXPECT_EQ(FileText(), "2(40,63)\r\n4(200,240,300,360)\r\n1122\r\n1111\r\n");
    EXPECT_EQ(changes, std::vector<Change>{Change::SizeLists});
}

// With no widths left no mark lines are written. The grid keeps its header row and an empty row 1.
TEST_F(CatalogueEditorTest, DeletingTheLastWidthWritesAnEmptyList) {
    CatalogueEditor& e = Loaded("1(40)\r\n2(200,240)\r\n12\r\n");
    e.DeleteRow(1);
    EXPECT_EQ(FileText(), "0()\r\n2(200,240)\r\n");
    EXPECT_EQ(e.Grid().RowCount(), 2);
    EXPECT_EQ(e.Grid().Cell(0, 1), "");
    EXPECT_EQ(e.Grid().Cell(1, 0), "200");
}

// Column 3 is height 300, so the third mark of each line goes. Removing the other three heights
// leaves each width's line as 0, as for an empty height list. Each deletion reports one change,
// four in all.
TEST_F(CatalogueEditorTest, DeleteColumnLeavesTheHeightsMarkOut) {
    CatalogueEditor& e = Loaded(Sample);
    e.DeleteColumn(3);
    EXPECT_EQ(FileText(), "3(40,51,63)\r\n3(200,240,360)\r\n112\r\n112\r\n111\r\n");
    e.DeleteColumn(1);
    e.DeleteColumn(1);
    e.DeleteColumn(1);
    EXPECT_EQ(FileText(), "3(40,51,63)\r\n0()\r\n0\r\n0\r\n0\r\n");
    EXPECT_EQ(changes.size(), 4u);
}

// Row 1 and column 2 do not exist here, so nothing is written and neither a change nor a message
// follows.
TEST_F(CatalogueEditorTest, DeletingFromAnEmptyListRemovesNothing) {
    CatalogueEditor& e = Loaded("0()\r\n1(200)\r\n");
    e.DeleteRow(1);
    e.DeleteColumn(2);
    EXPECT_EQ(FileText(), "0()\r\n1(200)\r\n");
    EXPECT_EQ(e.HeightTexts(), Messages{"200"});
    EXPECT_TRUE(sink.Messages.empty());
}

// After a failed load, deletions on the empty catalogue do not rewrite the file, so the user's
// text stays for correction. Only the load's message is in the sink.
TEST_F(CatalogueEditorTest, DeletingFromTheEmptyCatalogueOfADamagedFileLeavesTheFileForRepair) {
    const std::string damaged = "3(40,51,63)\r\n4(200,240)\r\n";
    CatalogueEditor& e = Loaded(damaged);
    e.DeleteRow(1);
    e.DeleteColumn(1);
    EXPECT_EQ(FileText(), damaged);
    EXPECT_EQ(sink.Messages,
              Messages{LoadFailureIn(
                  File(), "строка 2: количество размеров 4 не совпадает со списком (2)")});
}

// Cell (3, 1) is width 40 at 300, where 2 becomes 1; cell (1, 3) is width 63 at 200, where 1
// becomes 2. Each toggle writes the file, reports Availability, refreshes the view and focuses
// bOK.
TEST_F(CatalogueEditorTest, ToggleSizeSwapsTheMarkInGridAndFile) {
    CatalogueEditor& e = Loaded(Sample);
    EXPECT_FALSE(e.IsAvailable("40", "300"));
    e.ToggleSize(3, 1);
    EXPECT_TRUE(e.IsAvailable("40", "300"));
    EXPECT_EQ(e.Grid().Cell(3, 1), "1");
    EXPECT_EQ(FileText(), "3(40,51,63)\r\n4(200,240,300,360)\r\n1112\r\n1112\r\n1111\r\n");
    e.ToggleSize(1, 3);
    EXPECT_EQ(FileText(), "3(40,51,63)\r\n4(200,240,300,360)\r\n1112\r\n1112\r\n2111\r\n");
    EXPECT_EQ(changes, (std::vector<Change>{Change::Availability, Change::Availability}));
    EXPECT_EQ(view.Focus, (Messages{"bOK", "bOK"}));
    EXPECT_EQ(view.Refreshes, 3); // the reading and the two toggles
    EXPECT_TRUE(sink.Messages.empty());
}

TEST_F(CatalogueEditorTest, ToggleSizeLeavesHeadersAndEmptyEntriesAlone) {
    CatalogueEditor& e = Loaded("1(40)\r\n2(200,240)\r\n10\r\n");
    e.ToggleSize(2, 1);
    e.ToggleSize(0, 1);
    e.ToggleSize(1, 0);
    e.ToggleSize(3, 1);
    EXPECT_EQ(e.Grid().Cell(2, 1), "0");
    EXPECT_EQ(FileText(), "1(40)\r\n2(200,240)\r\n10\r\n");
    EXPECT_TRUE(changes.empty());
}

// With the file gone the toggle still changes the grid and reports Availability, but the file is
// not recreated and the sink gets a message.
TEST_F(CatalogueEditorTest, ToggleSizeWithoutItsFileKeepsTheMarkAndSaysSo) {
    CatalogueEditor& e = Loaded(Sample);
    std::filesystem::remove(File());
    e.ToggleSize(4, 1);
    EXPECT_EQ(sink.Messages, Messages{"Изменения не были внесены в файл \"sortament.txt\", так "
                                      "как он отсутсвует."});
    EXPECT_EQ(e.Grid().Cell(4, 1), "1");
    EXPECT_FALSE(std::filesystem::exists(File()));
    EXPECT_EQ(changes, std::vector<Change>{Change::Availability});
}

// One refused entry: which box is typed into, the text, the expected message and whether focus
// returns to that box.
struct RefusalCase {
    const char* name;
    bool heightBox;
    const char* typed;
    const char* message;
    bool focusesTheBox;
};

// Prints only the name, so gtest output identifies the case by name.
void PrintTo(const RefusalCase& c, std::ostream* out) {
    *out << c.name;
}

class CatalogueRefusalTest : public CatalogueEditorTest,
                             public ::testing::WithParamInterface<RefusalCase> {};

// Every refusal leaves the file, the three widths, the change log and the single load refresh
// untouched. Focus goes to the box only where the case asks for it.
TEST_P(CatalogueRefusalTest, ChangesNothing) {
    const RefusalCase& c = GetParam();
    CatalogueEditor& e = Loaded(Sample);
    if (c.heightBox) {
        e.AddHeight(c.typed);
    } else {
        e.AddWidth(c.typed);
    }
    EXPECT_EQ(sink.Messages, Messages{c.message});
    EXPECT_EQ(FileText(), Sample);
    EXPECT_EQ(e.WidthTexts().size(), 3u);
    EXPECT_TRUE(changes.empty());
    const std::string box = c.heightBox ? "edHeight" : "edWidth";
    EXPECT_EQ(view.Focus, c.focusesTheBox ? Messages{box} : Messages{});
    EXPECT_EQ(view.Refreshes, 1); // the reading only
}

// 3000000000 is beyond a 32-bit int and counts as not a number. 0,9 and 51,5 are cut to their
// whole part first, giving 0 and the duplicate 51. Duplicates are refused without moving focus to
// the box.
INSTANTIATE_TEST_SUITE_P(
    Boxes, CatalogueRefusalTest,
    ::testing::Values(
        RefusalCase{"EmptyWidth", false, "", "Укажите значение добавляемой ширины.", true},
        RefusalCase{"WidthNoNumber", false, "4x", "Указанное значение не является числом.", true},
        RefusalCase{"WidthBeyondWholeNumbers", false, "3000000000",
                    "Указанное значение не является числом.", true},
        RefusalCase{"ZeroWidth", false, "0", "Значение ширины должно быть больше нуля.", true},
        RefusalCase{"WidthTruncatedToZero", false, "0,9",
                    "Значение ширины должно быть больше нуля.", true},
        RefusalCase{"DuplicateWidth", false, "51", "Такое значение ширины уже есть в сортаменте.",
                    false},
        RefusalCase{"DuplicateWidthWithFraction", false, "51,5",
                    "Такое значение ширины уже есть в сортаменте.", false},
        RefusalCase{"EmptyHeight", true, "", "Укажите значение добавляемой высоты.", true},
        RefusalCase{"HeightNoNumber", true, "x", "Указанное значение не является числом.", true},
        RefusalCase{"ZeroHeight", true, "0", "Значение высоты должно быть больше нуля.", true},
        RefusalCase{"DuplicateHeight", true, "240", "Такое значение высоты уже есть в сортаменте.",
                    false}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

// A folder at the file's path makes the write fail. The widths stay at three and no change is
// reported, so the lists change only when the write succeeds.
TEST_F(CatalogueEditorTest, FailedWriteShowsItsMessageAndChangesNothing) {
    CatalogueEditor& e = Loaded(Sample);
    std::filesystem::remove(File());
    std::filesystem::create_directory(File()); // a folder where the file should be
    e.AddWidth("45");
    ASSERT_EQ(sink.Messages.size(), 1u);
    EXPECT_EQ(sink.Messages[0],
              "Не удалось записать файл \"" + File().string() + "\": это не обычный файл.");
    EXPECT_EQ(e.WidthTexts().size(), 3u);
    EXPECT_TRUE(changes.empty());
}

// Sizes match as text: 0300 does not match 300, and empty texts match nothing.
TEST_F(CatalogueEditorTest, AvailabilityComparesTheTextsExactly) {
    const CatalogueEditor& e = Loaded(Sample);
    EXPECT_TRUE(e.IsAvailable("51", "300"));
    EXPECT_FALSE(e.IsAvailable("51", "0300"));
    EXPECT_FALSE(e.IsAvailable("52", "300"));
    EXPECT_FALSE(e.IsAvailable("", ""));
}

// The window exceeds the grid by 24 wide and 145 high in both cases. The small catalogue gets 184
// by 394, more than the 22 + 18 * 3 = 76 and 43 + 39 * 4 = 199 that the formula below gives.
TEST_F(CatalogueEditorTest, GridAndWindowAdaptToTheCatalogue) {
    const CatalogueEditor::Geometry small = Loaded(Sample).Sizes();
    EXPECT_EQ(small.GridHeight, 184);
    EXPECT_EQ(small.GridWidth, 394);
    EXPECT_EQ(small.WindowWidth, 418);
    EXPECT_EQ(small.WindowHeight, 329);
    // 10 widths and 12 heights: 22 + 18 * 10 high, 43 + 39 * 12 wide.
    std::string text = "10(1,2,3,4,5,6,7,8,9,10)\r\n12(1,2,3,4,5,6,7,8,9,10,11,12)\r\n";
    // Ten lines of twelve 1 marks, one line per width, so the file loads without a message.
    for (int j = 0; j < 10; ++j) {
        text += "111111111111\r\n";
    }
    const CatalogueEditor::Geometry large = Loaded(text).Sizes();
    EXPECT_EQ(large.GridHeight, 202);
    EXPECT_EQ(large.GridWidth, 511);
    EXPECT_EQ(large.WindowWidth, 535);
    EXPECT_EQ(large.WindowHeight, 347);
}

} // namespace
} // namespace balka
