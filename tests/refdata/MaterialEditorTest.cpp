/*
 * Tests of MaterialEditor over a material.txt in the fixture's folder. The file has eight lines:
 * for each of four grades, a name line and a semicolon-separated line of bending strength, shear
 * strength, modulus and an optional bearing strength. The editor shows them in a table with a
 * header row and a name column, and displays values with the decimal separator currently set.
 * Reading stops at the first fault with one message. A cell edit is Accepted and written to the
 * whole file at once, Refused with the previous text put back, or Unchanged with nothing written.
 */
#include "refdata/MaterialEditor.h"

#include "model/ConversionError.h"
#include "model/NumericKeyFilter.h"
#include "refdata/RefdataFixture.h"
#include "support/RecordingEditorView.h"

#include <ostream>

namespace balka {
namespace {

using refdata_test::RefdataFixture;
using Messages = std::vector<std::string>;

// The fixture files are copied from here before use, so tests that write never touch the
// originals.
const std::filesystem::path DataFolder = std::filesystem::path(BALKA_TEST_DATA) / "refdata";
// Fixed head of every load failure; tests append the file's path and the fault after it.
const std::string LoadFailure = "Возникли ошибки при загрузке данных из файла \"material.txt\".";
// "Своя" in Windows-1251.
const std::string OwnNameCp1251 = "\xD1\xE2\xEE\xFF";

// The fixture's folder gives each editor a path to read and write.
class MaterialEditorTest : public RefdataFixture {
  protected:
    // The path every editor here uses, unless a test names another one.
    std::filesystem::path File() const { return folder / "material.txt"; }
    // An editor over a copy of a fixture file, already loaded.
    MaterialEditor LoadedCopy(const char* fixture) {
        // Copies into the test's folder so that an accepted edit writes the copy, not the fixture.
        std::filesystem::copy_file(DataFolder / fixture, File());
        MaterialEditor editor(File(), sink);
        editor.LoadMaterials();
        return editor;
    }
    // Columns 0 to 4 of one table row: the name, then bending strength, shear strength, modulus
    // and bearing strength, as the header row reads. Row 0 is the header; rows 1 to 4 are the
    // grades.
    static std::vector<std::string> Row(const MaterialEditor& editor, int row) {
        const TextTable& t = editor.Table();
        return {t.Cell(0, row), t.Cell(1, row), t.Cell(2, row), t.Cell(3, row), t.Cell(4, row)};
    }
};

// Before LoadMaterials the table already has its header row and the default names A, B, C and
// Custom, with empty value cells.
TEST_F(MaterialEditorTest, BeforeReadingShowsHeadersAndDefaultNames) {
    MaterialEditor editor(File(), sink);
    EXPECT_EQ(Row(editor, 0), (Messages{"", "Rиз, МПа", "Rск, МПа", "Е, МПа", "Rсм90, МПа"}));
    EXPECT_EQ(Row(editor, 1), (Messages{"A", "", "", "", ""}));
    EXPECT_EQ(Row(editor, 4), (Messages{"Custom", "", "", "", ""}));
    EXPECT_EQ(editor.Table().RowCount(), 5);
}

// With three values a line, rows 1 to 4 take the bearing strengths 4,9, 4,8, 4,7 and 4,7. The
// cells show the comma because it is the separator set.
TEST_F(MaterialEditorTest, ReadsWindows1251FileWithEitherSeparator) {
    MaterialEditor editor = LoadedCopy("material_cp1251.txt");
    EXPECT_TRUE(sink.Messages.empty());
    // Three values a line: each row takes its own default bearing strength.
    EXPECT_EQ(Row(editor, 1), (Messages{"A", "32", "3", "14000", "4,9"}));
    EXPECT_EQ(Row(editor, 2), (Messages{"B", "28", "2,5", "12000", "4,8"}));
    EXPECT_EQ(Row(editor, 3)[4], "4,7");
    EXPECT_EQ(Row(editor, 4), (Messages{"Своя", "12,5", "1,5", "9000", "4,7"}));
    EXPECT_EQ(editor.Name(3), "Своя");
    const TMaterialValues own = editor.Values(3);
    EXPECT_FLOAT_EQ(own.BendingStrength, 12.5f);
    EXPECT_FLOAT_EQ(own.ShearStrength, 1.5f);
    EXPECT_FLOAT_EQ(own.Modulus, 9000.0f);
    EXPECT_FLOAT_EQ(own.BearingStrength, 4.7f);
}

// Under a full-stop separator the same file shows 12.5. The displayed text follows the separator
// set, not the one in the file.
TEST_F(MaterialEditorTest, ReadsTheSameNumbersUnderAFullStopLocale) {
    SetDecimalSeparator('.');
    MaterialEditor editor = LoadedCopy("material_cp1251.txt");
    EXPECT_TRUE(sink.Messages.empty());
    EXPECT_EQ(Row(editor, 4), (Messages{"Своя", "12.5", "1.5", "9000", "4.7"}));
    EXPECT_FLOAT_EQ(editor.Values(3).BendingStrength, 12.5f);
    EXPECT_FLOAT_EQ(editor.Values(1).ShearStrength, 2.5f);
}

// A fourth field replaces the row's default: the fourth grade shows 7 instead of 4,7.
TEST_F(MaterialEditorTest, ReadsUtf8WithByteOrderMarkAndAFourthFieldAsTheBearingStrength) {
    MaterialEditor editor = LoadedCopy("material_utf8_bom.txt");
    EXPECT_TRUE(sink.Messages.empty());
    EXPECT_EQ(Row(editor, 1), (Messages{"A", "32", "3", "14000", "4,9"}));
    EXPECT_EQ(Row(editor, 4), (Messages{"Ель", "12", "1", "9000", "7"}));
    EXPECT_FLOAT_EQ(editor.Values(3).BearingStrength, 7.0f);
}

// 4.4 in the file is shown as 4,4, the fifth field on C's line is dropped, and B's three values
// take the default 4,8. One accepted edit rewrites all eight lines with four values each and a
// comma throughout.
TEST_F(MaterialEditorTest, FourValuesALineAreReadAndWrittenBackAsFour) {
    WriteBytes(File(), "A\r\n32;3;14000;5,1\r\nB\r\n28;2,5;12000\r\n"
                       "C\r\n25;2;10000;4.4;ignored\r\nCustom\r\n25;2;10000;\r\n");
    MaterialEditor editor(File(), sink);
    editor.LoadMaterials();
    EXPECT_TRUE(sink.Messages.empty());
    EXPECT_EQ(Row(editor, 1), (Messages{"A", "32", "3", "14000", "5,1"}));
    EXPECT_EQ(Row(editor, 2), (Messages{"B", "28", "2,5", "12000", "4,8"}));
    EXPECT_EQ(Row(editor, 3), (Messages{"C", "25", "2", "10000", "4,4"}));
    // An empty fourth field is one not given.
    EXPECT_EQ(Row(editor, 4), (Messages{"Custom", "25", "2", "10000", "4,7"}));
    EXPECT_FLOAT_EQ(editor.Values(0).BearingStrength, 5.1f);

    EXPECT_EQ(editor.GridEditCellDone(4, 2, "5"), MaterialEditor::EditResult::Accepted);
    EXPECT_EQ(ReadBytes(File()), "A\r\n32;3;14000;5,1\r\nB\r\n28;2,5;12000;5\r\n"
                                 "C\r\n25;2;10000;4,4\r\nCustom\r\n25;2;10000;4,7\r\n");
}

// The file is not created. The table keeps the default names with empty values, so Values throws
// ConversionError because the cells hold no number.
TEST_F(MaterialEditorTest, MissingFileGivesItsMessageAndKeepsTheDefaults) {
    MaterialEditor editor(File(), sink);
    editor.LoadMaterials();
    EXPECT_EQ(sink.Messages, Messages{LoadFailure + " Файл \"" + File().string() +
                                      "\", файл не удалось прочитать."});
    EXPECT_EQ(Row(editor, 1), (Messages{"A", "", "", "", ""}));
    EXPECT_EQ(Row(editor, 4), (Messages{"Custom", "", "", "", ""}));
    EXPECT_THROW(editor.Values(0), ConversionError);
}

// One malformed file and the first two table rows it leaves.
struct MalformedCase {
    const char* name;
    const char* text;
    // Rows 1 and 2 after the failed reading: the cells filled before the fault keep their texts.
    std::vector<std::string> row1;
    std::vector<std::string> row2;
    // What the message says is wrong, after the file's name.
    const char* fault;
};

// Prints only the name so the gtest output identifies the case.
void PrintTo(const MalformedCase& c, std::ostream* out) {
    *out << c.name;
}

class MaterialMalformedTest : public MaterialEditorTest,
                              public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(MaterialMalformedTest, StopsAtTheFaultWithOneMessage) {
    const MalformedCase& c = GetParam();
    WriteBytes(File(), c.text);
    MaterialEditor editor(File(), sink);
    editor.LoadMaterials();
    EXPECT_EQ(sink.Messages,
              Messages{LoadFailure + " Файл \"" + File().string() + "\", " + c.fault + "."});
    EXPECT_EQ(Row(editor, 1), c.row1);
    EXPECT_EQ(Row(editor, 2), c.row2);
}

// The cases show the order of filling. A file short of eight lines is refused before any cell
// changes. A name is set before its values, each value is checked before its cell is set, and a
// row's default bearing strength is set only once its whole line is read. Values must be above 0
// and at most 1000000 MPa, so 1e30 parses but is refused.
INSTANTIATE_TEST_SUITE_P(
    Files, MaterialMalformedTest,
    ::testing::Values(MalformedCase{"SevenLines",
                                    "P\r\n1;2;3\r\nQ\r\n4;5;6\r\nR\r\n7;8;9\r\nS\r\n",
                                    {"A", "", "", "", ""},
                                    {"B", "", "", "", ""},
                                    "строка 8: строки нет (нужно 8 строк)"},
                      MalformedCase{"LettersInSecondRow",
                                    "P\r\n1;2;3\r\nQ\r\n4;x;6\r\nR\r\n7;8;9\r\nS\r\n1;1;1\r\n",
                                    {"P", "1", "2", "3", "4,9"},
                                    {"Q", "4", "", "", ""},
                                    "строка 4: значение \"x\" не является числом"},
                      MalformedCase{"TwoFieldsOnly",
                                    "P\r\n1;2\r\nQ\r\n4;5;6\r\nR\r\n7;8;9\r\nS\r\n1;1;1\r\n",
                                    {"P", "1", "", "", ""},
                                    {"B", "", "", "", ""},
                                    "строка 2: меньше трех значений через точку с запятой"},
                      MalformedCase{"ZeroModulus",
                                    "P\r\n1;2;0\r\nQ\r\n4;5;6\r\nR\r\n7;8;9\r\nS\r\n1;1;1\r\n",
                                    {"P", "1", "2", "", ""},
                                    {"B", "", "", "", ""},
                                    "строка 2: значение 0 недопустимо: характеристика материала "
                                    "должна быть больше 0 и не больше 1000000 МПа"},
                      MalformedCase{"NegativeStrength",
                                    "P\r\n1;2;3\r\nQ\r\n-4;5;6\r\nR\r\n7;8;9\r\nS\r\n1;1;1\r\n",
                                    {"P", "1", "2", "3", "4,9"},
                                    {"Q", "", "", "", ""},
                                    "строка 4: значение -4 недопустимо: характеристика материала "
                                    "должна быть больше 0 и не больше 1000000 МПа"},
                      MalformedCase{"EmptyField",
                                    "P\r\n1;;3\r\nQ\r\n4;5;6\r\nR\r\n7;8;9\r\nS\r\n1;1;1\r\n",
                                    {"P", "1", "", "", ""},
                                    {"B", "", "", "", ""},
                                    "строка 2: значение \"\" не является числом"},
                      MalformedCase{"ModulusOf1e30",
                                    "P\r\n1;2;1e30\r\nQ\r\n4;5;6\r\nR\r\n7;8;9\r\nS\r\n1;1;1\r\n",
                                    {"P", "1", "2", "", ""},
                                    {"B", "", "", "", ""},
                                    "строка 2: значение 1e30 недопустимо: характеристика материала "
                                    "должна быть больше 0 и не больше 1000000 МПа"},
                      MalformedCase{"LettersForTheBearingStrength",
                                    "P\r\n1;2;3;x\r\nQ\r\n4;5;6\r\nR\r\n7;8;9\r\nS\r\n1;1;1\r\n",
                                    {"P", "1", "2", "3", ""},
                                    {"B", "", "", "", ""},
                                    "строка 2: значение \"x\" не является числом"},
                      MalformedCase{"ZeroBearingStrength",
                                    "P\r\n1;2;3\r\nQ\r\n4;5;6;0\r\nR\r\n7;8;9\r\nS\r\n1;1;1\r\n",
                                    {"P", "1", "2", "3", "4,9"},
                                    {"Q", "4", "5", "6", ""},
                                    "строка 4: значение 0 недопустимо: характеристика материала "
                                    "должна быть больше 0 и не больше 1000000 МПа"}),
    [](const ::testing::TestParamInfo<MalformedCase>& info) { return info.param.name; });

// Cell (2, 4) is the fourth grade's shear strength. The accepted edit refreshes the view once and
// rewrites the file straight away.
TEST_F(MaterialEditorTest, AcceptedEditIsInTheFileAtOnce) {
    MaterialEditor editor = LoadedCopy("material_cp1251.txt");
    RecordingEditorView view;
    editor.AttachView(&view);
    EXPECT_EQ(editor.GridEditCellDone(2, 4, "1,8"), MaterialEditor::EditResult::Accepted);
    EXPECT_TRUE(sink.Messages.empty());
    EXPECT_EQ(view.Refreshes, 1);
    EXPECT_EQ(editor.Table().Cell(2, 4), "1,8");
    // The values of every row are the cells' texts, so the comma is written where it was shown.
    // A file of three values a line is written back with the bearing strengths it took.
    const std::string expected = "A\r\n32;3;14000;4,9\r\n"
                                 "B\r\n28;2,5;12000;4,8\r\n"
                                 "C\r\n25;2;10000;4,7\r\n" +
                                 OwnNameCp1251 + "\r\n12,5;1,8;9000;4,7\r\n";
    // The name comes back as the same Windows-1251 bytes the fixture holds.
    EXPECT_EQ(ReadBytes(File()), expected);
}

// With nothing read, the accepted modulus for A is written beside empty fields for every other
// value, and all eight lines exist afterwards.
TEST_F(MaterialEditorTest, AcceptedEditOfAMissingFileWritesAllEightLines) {
    MaterialEditor editor(File(), sink);
    editor.LoadMaterials();
    sink.Messages.clear();
    EXPECT_EQ(editor.GridEditCellDone(3, 1, "14000"), MaterialEditor::EditResult::Accepted);
    EXPECT_EQ(ReadBytes(File()),
              "A\r\n;;14000;\r\nB\r\n;;;\r\nC\r\n;;;\r\nCustom\r\n;;;\r\n");
}

// The separator set before loading, the text typed into cell (1, 2) and the message expected.
struct RefusalCase {
    const char* name;
    char separator;
    const char* typed;
    const char* message;
};

void PrintTo(const RefusalCase& c, std::ostream* out) {
    *out << c.name;
}

class MaterialRefusalTest : public MaterialEditorTest,
                            public ::testing::WithParamInterface<RefusalCase> {};

// Cell (1, 2) is B's bending strength, 28. A refusal puts 28 back, makes (1, 2) the view's current
// cell, skips the refresh and leaves the file's bytes as they were.
TEST_P(MaterialRefusalTest, PutsThePreviousTextBackAndMakesTheCellCurrent) {
    const RefusalCase& c = GetParam();
    SetDecimalSeparator(c.separator);
    MaterialEditor editor = LoadedCopy("material_cp1251.txt");
    const std::string before = ReadBytes(File());
    RecordingEditorView view;
    editor.AttachView(&view);

    EXPECT_EQ(editor.GridEditCellDone(1, 2, c.typed), MaterialEditor::EditResult::Refused);
    EXPECT_EQ(sink.Messages, Messages{c.message});
    EXPECT_EQ(editor.Table().Cell(1, 2), "28");
    EXPECT_EQ(view.Cells, (std::vector<std::pair<int, int>>{{1, 2}}));
    EXPECT_EQ(view.Refreshes, 0);
    EXPECT_EQ(ReadBytes(File()), before);
}

// 12.5 is refused under a comma and 1.2.3 under a full stop: only the separator set counts, and
// only once. 0,0004 counts as not above zero, just as 0 does.
INSTANTIATE_TEST_SUITE_P(
    Checks, MaterialRefusalTest,
    ::testing::Values(
        RefusalCase{"Empty", ',', "",
                    "Ячейка не может быть пустой. Возвращено предыдущее значение."},
        RefusalCase{"FullStopUnderComma", ',', "12.5",
                    "Введенное значение не является числом. Возвращено предыдущее значение."},
        RefusalCase{"TwoSeparators", '.', "1.2.3",
                    "Введенное значение не является числом. Возвращено предыдущее значение."},
        RefusalCase{"Zero", ',', "0",
                    "Значение должно быть больше нуля. Возвращено предыдущее значение."},
        RefusalCase{"BelowTolerance", ',', "0,0004",
                    "Значение должно быть больше нуля. Возвращено предыдущее значение."}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

// Typing the text a cell already holds gives Unchanged and no write, so the removed file is not
// recreated.
TEST_F(MaterialEditorTest, UnchangedTextChangesAndWritesNothing) {
    MaterialEditor editor = LoadedCopy("material_cp1251.txt");
    std::filesystem::remove(File());
    EXPECT_EQ(editor.GridEditCellDone(1, 1, "32"), MaterialEditor::EditResult::Unchanged);
    EXPECT_TRUE(sink.Messages.empty());
    EXPECT_FALSE(std::filesystem::exists(File()));
}

// IsCellEditable takes (column, row). Columns 1 to 4 and rows 1 to 4 are editable; names and
// headers are not. An edit of a name cell reports Unchanged and keeps its text.
TEST_F(MaterialEditorTest, OnlyValueCellsCanBeEdited) {
    EXPECT_TRUE(MaterialEditor::IsCellEditable(1, 1));
    EXPECT_TRUE(MaterialEditor::IsCellEditable(3, 4));
    EXPECT_FALSE(MaterialEditor::IsCellEditable(0, 1));
    EXPECT_FALSE(MaterialEditor::IsCellEditable(1, 0));
    EXPECT_TRUE(MaterialEditor::IsCellEditable(4, 1));
    EXPECT_FALSE(MaterialEditor::IsCellEditable(5, 1));
    EXPECT_FALSE(MaterialEditor::IsCellEditable(1, 5));
    MaterialEditor editor = LoadedCopy("material_cp1251.txt");
    EXPECT_EQ(editor.GridEditCellDone(0, 1, "Z"), MaterialEditor::EditResult::Unchanged);
    EXPECT_EQ(editor.Table().Cell(0, 1), "A");
}

// No minus sign, exponent, space or letter can be typed, so values like -4 or 1e30 can come only
// from the file.
TEST_F(MaterialEditorTest, CellKeysAreDigitsSeparatorsBackspaceAndEnter) {
    for (const char32_t key : {U'0', U'9', U',', U'.', KeyBackspace, KeyEnter}) {
        EXPECT_TRUE(MaterialEditor::AcceptsCellKey(key));
    }
    for (const char32_t key : {U'-', U'e', U' ', U'Б'}) {
        EXPECT_FALSE(MaterialEditor::AcceptsCellKey(key));
    }
}

// The folder absent does not exist, so the write fails. The edit is still Accepted, and the cell
// of the unloaded editor keeps 30.
TEST_F(MaterialEditorTest, FailedWriteShowsItsMessageAndKeepsTheAcceptedValue) {
    const std::filesystem::path unreachable = folder / "absent" / "material.txt";
    MaterialEditor editor(unreachable, sink);
    EXPECT_EQ(editor.GridEditCellDone(1, 1, "30"), MaterialEditor::EditResult::Accepted);
    EXPECT_EQ(sink.Messages,
              Messages{"Не удалось записать файл \"" + unreachable.string() +
                       "\": нет такой папки."});
    EXPECT_EQ(editor.Table().Cell(1, 1), "30");
}

} // namespace
} // namespace balka
