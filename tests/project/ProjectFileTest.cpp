/*
 * Tests the reading and writing of beam project files. WriteProjectFile turns a ProjectData into
 * Windows-1251 text of bracketed sections and key=value lines ending in CRLF. ReadProjectFile
 * turns such a file back into a ProjectFileContents: the project data plus lists of keys and
 * sections that were missing, refused, unused or needed by the calculation. Tests either
 * round-trip the fixture projects built by ExampleProject and FullProject, or write hand-made file
 * texts through the fixture's Write and read them. Read and write errors surface as FileError (or
 * std::invalid_argument for bad counts on writing), whose Russian messages are compared in full.
 */
#include "project/ProjectFile.h"

#include "model/FileAccess.h"
#include "model/Numbers.h"
#include "model/TextEncoding.h"
#include "project/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace balka {
namespace {

// Each test gets a fresh fixture and so its own TempFolder, which holds every file the test
// writes.
class ProjectFileTest : public ::testing::Test {
  protected:
    // With a comma as the decimal separator, texts such as "3,5" and "1,2" in the expected files
    // match what the writer produces and what the reader accepts as numbers. It is set anew for
    // every test because gtest builds the fixture per test.
    void SetUp() override { SetDecimalSeparator(','); }

    // Encodes the UTF-8 text as Windows-1251, saves it under the temporary folder with
    // WriteFileReplacing and returns its path. Tests that fake hand-made or damaged files use it
    // so that the Cyrillic names reach the reader in the encoding the writer itself uses.
    std::filesystem::path Write(const std::string& name, const std::string& utf8Text) {
        const auto path = folder_.Path() / name;
        WriteFileReplacing(path, EncodeWindows1251(utf8Text));
        return path;
    }

    // AReadOnlyFolderKeepsTheOldFileAndReportsTheError counts the entries of this folder, so
    // within that test only the project file may be in it.
    TempFolder folder_;
};

// Fills data row `row`: column 0 gets the row number as text and the cells go to columns 1
// onwards. For example, SetRow(Spans, 2, {"3,5"}) writes "2" and "3,5". A table whose RowCount is
// not above `row` is first grown with SetDataRowCount(row), so row indices start at 1 above a
// leading row 0.
void SetRow(TextTable& table, int row, std::vector<std::string> cells) {
    if (table.RowCount() <= row) {
        table.SetDataRowCount(row);
    }
    table.SetCell(0, row, std::to_string(row));
    for (size_t k = 0; k < cells.size(); ++k) {
        table.SetCell(static_cast<int>(k) + 1, row, cells[k]);
    }
}

// The project the example file describes: spans 4 and 3,5 m, one load of 250 kg/m over part of
// span 1, no holes, and the design dialog as it starts with a catalogue whose first section is
// 45 x 200.
ProjectData ExampleProject() {
    ProjectData data;
    // Only the cells are set here; the matching count is set separately, and it must not exceed
    // the rows filled (see CountsBeyondTheTablesAreRefusedBeforeWriting).
    SetRow(data.Spans, 1, {"4"});
    SetRow(data.Spans, 2, {"3,5"});
    data.SpanCount = 2;
    // The eight load cells go to columns 1..8. The expected start of the example file shows them
    // written as Пролет=1, Тип=3, Значение=250, Коэффициент надежности=1,2, Коэффициент
    // длительности=1, Привязка=0,5, Длина=2 and, for "пост.", Постоянная=1.
    SetRow(data.Loads, 1, {"1", "3", "250", "1,2", "1", "0,5", "2", "пост."});
    data.LoadCount = 1;
    // Only width and height leave their defaults. The other design fields, like the angle and both
    // supports, come from a default ProjectData; the expected file shows them as Угол=0, Левая
    // опора=1, Правая опора=1, Тип материала=0 and Количество элементов=1.
    data.Design.Width = "45";
    data.Design.Height = "200";
    return data;
}

// Every part of the file in use: a slope, a free right end, loads of every kind (the whole-beam
// and whole-span ones with their single-blank x and s cells), two holes, every design field
// away from its default.
ProjectData FullProject() {
    ProjectData data;
    SetRow(data.Spans, 1, {"1,2"});
    SetRow(data.Spans, 2, {"6"});
    SetRow(data.Spans, 3, {"4,5"});
    data.SpanCount = 3;
    data.Angle = "12,5";
    // Support indices are written as the index plus one: NamesMatchWhateverTheirCase reads "Левая
    // опора=2" as index 1, and a default index of 0 appears in the example file as "Левая
    // опора=1".
    data.LeftSupportIndex = 1;
    data.RightSupportIndex = 2;
    // Rows 1 and 2 carry a single blank in both start (column 6) and length (column 7); row 4 has
    // a blank only in length. SingleBlankCellsComeBackEmpty checks how these blanks read back.
    SetRow(data.Loads, 1, {"0", "1", "120", "1,1", "1", " ", " ", "пост."});
    SetRow(data.Loads, 2, {"2", "2", "300", "1,4", "0,5", " ", " ", "врем."});
    SetRow(data.Loads, 3, {"2", "3", "80", "1,2", "0,3", "1", "2,5", "врем."});
    SetRow(data.Loads, 4, {"3", "4", "500", "1,2", "0", "2,25", " ", "врем."});
    data.LoadCount = 4;
    // Hole rows take four cells in columns 1..4. The negative "-0,05" checks that a sign and a
    // decimal comma survive the round trip.
    SetRow(data.Holes, 1, {"2", "50", "1,5", "0,1"});
    SetRow(data.Holes, 2, {"3", "32", "0,75", "-0,05"});
    data.HoleCount = 2;
    // Every design field is moved off its default. A field the writer or the reader drops then
    // shows both in the Design comparison of the round-trip test and in the byte comparison with
    // the stored file.
    data.Design.TypeIndex = 1;
    data.Design.WidthCount = "2";
    data.Design.Width = "51";
    data.Design.Height = "400";
    data.Design.ClassRespIndex = 2;
    data.Design.ClassExpIndex = 1;
    data.Design.Antipiren = true;
    data.Design.TemperatureMode = TTemperatureMode::From35To50;
    data.Design.Temp = "45";
    data.Design.DeflectionIndex = 4;
    data.Design.Loads = DeflectionLoads::LongTerm;
    data.Design.LP = "3";
    data.Design.Mmax = "1500";
    data.Design.Kf = "1,13";
    data.Design.Rast = true;
    data.Design.RastCount = "2";
    data.Design.Patterning = false;
    // Made with the former rules, whose files hold none of the current rules' keys.
    data.Design.Norms = TDesignNorms::Former;
    return data;
}

// Data rows 1..count of two tables hold the same texts, a single blank reading as empty.
void ExpectSameRows(const TextTable& read, const TextTable& written, int count) {
    // Both counts are asserted before any cell is compared, and ASSERT returns from this function
    // at once, so cells are never read past a shorter table. Only data rows 1..count are compared,
    // but every column is, including the row numbers in column 0.
    ASSERT_EQ(read.RowCount(), written.RowCount());
    ASSERT_EQ(read.ColumnCount(), written.ColumnCount());
    for (int row = 1; row <= count; ++row) {
        for (int column = 0; column < written.ColumnCount(); ++column) {
            const std::string& text = written.Cell(column, row);
            // A single blank written into a cell is expected to come back as an empty string; any
            // other text must come back unchanged.
            EXPECT_EQ(read.Cell(column, row), text == " " ? "" : text)
                << "row " << row << ", column " << column;
        }
    }
}

TEST_F(ProjectFileTest, WritesTheGoldenFile) {
    // The Cyrillic file name checks that such a path can be written as well as read.
    const auto path = folder_.Path() / "Полный проект.lvl";
    WriteProjectFile(path, FullProject());
    // The stored file sits under the test data folder named by BALKA_TEST_DATA. Any change in the
    // writer's key order, number format, line ends or encoding makes this byte-for-byte comparison
    // fail.
    const auto golden =
        ReadWholeFile(std::filesystem::path(BALKA_TEST_DATA) / "project" / "FullProject.lvl");
    ASSERT_TRUE(golden.has_value());
    EXPECT_EQ(ReadWholeFile(path), *golden);
}

TEST_F(ProjectFileTest, TheExampleProjectStartsAsTheExampleFile) {
    const auto path = folder_.Path() / "Расчет балки.lvl";
    WriteProjectFile(path, ExampleProject());
    // Only the start is compared; the [Расчет] section continues after "Количество элементов=1". A
    // project without holes still writes an [Отверстия] section with a count of 0, and each span
    // and each load gets a numbered section after its count.
    const std::string expectedStart = EncodeWindows1251("[Геометрия]\r\n"
                                                        "Количество пролетов=2\r\n"
                                                        "Угол=0\r\n"
                                                        "Левая опора=1\r\n"
                                                        "Правая опора=1\r\n"
                                                        "[Пролет 1]\r\n"
                                                        "Длина=4\r\n"
                                                        "[Пролет 2]\r\n"
                                                        "Длина=3,5\r\n"
                                                        "[Нагрузки]\r\n"
                                                        "Количество нагрузок=1\r\n"
                                                        "[Нагрузка 1]\r\n"
                                                        "Пролет=1\r\n"
                                                        "Тип=3\r\n"
                                                        "Значение=250\r\n"
                                                        "Коэффициент надежности=1,2\r\n"
                                                        "Коэффициент длительности=1\r\n"
                                                        "Привязка=0,5\r\n"
                                                        "Длина=2\r\n"
                                                        "Постоянная=1\r\n"
                                                        "[Отверстия]\r\n"
                                                        "Количество отверстий=0\r\n"
                                                        "[Расчет]\r\n"
                                                        "Тип материала=0\r\n"
                                                        "Количество элементов=1\r\n");
    const auto written = ReadWholeFile(path);
    ASSERT_TRUE(written.has_value());
    // substr keeps at most the expected length, so a shorter written file fails the comparison
    // instead of reading past its end.
    EXPECT_EQ(written->substr(0, expectedStart.size()), expectedStart);
}

TEST_F(ProjectFileTest, EveryCellAngleSupportAndDesignFieldComesBack) {
    // Three projects: the full one, the example one and a default-built one. The default one shows
    // that even an empty project is written with every key, because Missing must come back empty
    // for each of the three.
    for (const ProjectData& written : {FullProject(), ExampleProject(), ProjectData{}}) {
        const auto path = folder_.Path() / "проект.lvl";
        // The same path is reused on every pass; each write replaces the previous project.
        WriteProjectFile(path, written);
        const ProjectFileContents contents = ReadProjectFile(path);
        // What the program writes is a complete project.
        EXPECT_TRUE(contents.Missing.empty());
        const ProjectData& read = contents.Data;
        EXPECT_EQ(read.SpanCount, written.SpanCount);
        EXPECT_EQ(read.LoadCount, written.LoadCount);
        EXPECT_EQ(read.HoleCount, written.HoleCount);
        ExpectSameRows(read.Spans, written.Spans, written.SpanCount);
        ExpectSameRows(read.Loads, written.Loads, written.LoadCount);
        ExpectSameRows(read.Holes, written.Holes, written.HoleCount);
        EXPECT_EQ(read.Angle, written.Angle);
        EXPECT_EQ(read.LeftSupportIndex, written.LeftSupportIndex);
        EXPECT_EQ(read.RightSupportIndex, written.RightSupportIndex);
        EXPECT_EQ(read.Design, written.Design);
    }
}

// Columns 6 and 7 of a load row hold its start and length. In FullProject, row 1 has single blanks
// in both and row 4 only in length; the blanks read back as "" while the real start "2,25" stays
// as written.
TEST_F(ProjectFileTest, SingleBlankCellsComeBackEmpty) {
    const auto path = folder_.Path() / "проект.lvl";
    WriteProjectFile(path, FullProject());
    const ProjectData read = ReadProjectFile(path).Data;
    EXPECT_EQ(read.Loads.Cell(6, 1), "");
    EXPECT_EQ(read.Loads.Cell(7, 1), "");
    EXPECT_EQ(read.Loads.Cell(6, 4), "2,25");
    EXPECT_EQ(read.Loads.Cell(7, 4), "");
}

TEST_F(ProjectFileTest, MissingSpanSectionsReadAsLengthOne) {
    // The count declares three spans, but only two span sections follow.
    const auto path = Write("три пролета.lvl", "[Геометрия]\r\nКоличество пролетов=3\r\n"
                                               "[Пролет 1]\r\nДлина=4\r\n"
                                               "[Пролет 2]\r\nДлина=3,5\r\n");
    const ProjectFileContents contents = ReadProjectFile(path);
    // The row the count declares and the file lacks is listed with the rest that is missing.
    EXPECT_EQ(contents.Missing, (std::vector<std::string>{
                                    "[Геометрия] Угол", "[Геометрия] Левая опора",
                                    "[Геометрия] Правая опора", "раздел [Пролет 3]",
                                    "раздел [Нагрузки]", "раздел [Отверстия]", "раздел [Расчет]"}));
    const ProjectData& read = contents.Data;
    // The third row is still made, so the table holds a leading row plus three data rows (RowCount
    // 4). It is numbered "3" in column 0 and takes a length of "1", the value used for a missing
    // length.
    ASSERT_EQ(read.SpanCount, 3);
    ASSERT_EQ(read.Spans.RowCount(), 4);
    EXPECT_EQ(read.Spans.Cell(1, 1), "4");
    EXPECT_EQ(read.Spans.Cell(1, 2), "3,5");
    EXPECT_EQ(read.Spans.Cell(0, 3), "3");
    EXPECT_EQ(read.Spans.Cell(1, 3), "1");
}

// RowsAbsent turns true when a count names more rows than the file has sections for: three spans
// with two [Пролет] sections, or one hole with no [Отверстие 1].
TEST_F(ProjectFileTest, RowsAbsentOnlyWhenACountExceedsTheSections) {
    const auto spans = Write("три пролета.lvl", "[Геометрия]\r\nКоличество пролетов=3\r\n"
                                                "[Пролет 1]\r\nДлина=4\r\n[Пролет 2]\r\nДлина=3\r\n");
    EXPECT_TRUE(ReadProjectFile(spans).RowsAbsent);
    const auto holes = Write("отверстия.lvl", "[Отверстия]\r\nКоличество отверстий=1\r\n");
    EXPECT_TRUE(ReadProjectFile(holes).RowsAbsent);
    // A row section lacking a key, or a missing design key, invents no row.
    const auto keys = Write("ключи.lvl", "[Нагрузки]\r\nКоличество нагрузок=1\r\n"
                                         "[Нагрузка 1]\r\nЗначение=250\r\n");
    const ProjectFileContents contents = ReadProjectFile(keys);
    EXPECT_FALSE(contents.RowsAbsent);
    EXPECT_FALSE(contents.Missing.empty());
}

// A file far beyond any project is refused before it is read: its size alone decides.
TEST_F(ProjectFileTest, AFileBeyondTheSizeLimitIsRefusedUnread) {
    // The file is a real section padded with ';' to exactly kMaxProjectFileBytes bytes, and it
    // still opens with a span count of 0. section.size() counts bytes, so the padding makes the
    // total exactly the limit.
    const std::string section = "[Геометрия]\r\nКоличество пролетов=0\r\n";
    const auto atLimit = folder_.Path() / "предел.lvl";
    std::string bytes = section + std::string(kMaxProjectFileBytes - section.size(), ';');
    WriteFileReplacing(atLimit, bytes);
    EXPECT_EQ(ReadProjectFile(atLimit).Data.SpanCount, 0);

    const auto beyond = folder_.Path() / "огромный.lvl";
    // One more byte makes it refused. The message carries the full path, the file's size of
    // 4194305 bytes and the limit of 4194304.
    WriteFileReplacing(beyond, bytes + ";");
    // FAIL is reached only when ReadProjectFile returns instead of throwing, so a missing error
    // fails the test.
    try {
        ReadProjectFile(beyond);
        FAIL() << "no error";
    } catch (const FileError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Файл \"" + beyond.string() +
                      "\" не открыт: в нем 4194305 байт, а файл проекта не бывает больше "
                      "4194304 байт (4 МБ).");
    }
}

// A value of a megabyte is shown by its first forty characters.
TEST_F(ProjectFileTest, ALongValueIsCutInTheList) {
    // The value is "Ж" followed by a mebibyte of '7'. Used as a support index it is not a number,
    // so it is listed as "key = value" with the value cut.
    const std::string value = "Ж" + std::string(1024 * 1024, '7');
    const auto path = Write("длинный.lvl", "[Геометрия]\r\nЛевая опора=" + value + "\r\n");
    const ProjectFileContents contents = ReadProjectFile(path);
    // The cut keeps forty characters, counting the Cyrillic letter as one: "Ж" plus 39 sevens,
    // followed by an ellipsis.
    const std::string expected = "[Геометрия] Левая опора = Ж" + std::string(39, '7') + "…";
    EXPECT_NE(std::find(contents.Missing.begin(), contents.Missing.end(), expected),
              contents.Missing.end());
}

// The file has one load row holding only Значение and a hole count of 1 with no hole section.
TEST_F(ProjectFileTest, MissingLoadAndHoleKeysReadAsOne) {
    const auto path = Write("неполный.lvl", "[Нагрузки]\r\nКоличество нагрузок=1\r\n"
                                            "[Нагрузка 1]\r\nЗначение=250\r\n"
                                            "[Отверстия]\r\nКоличество отверстий=1\r\n");
    const ProjectFileContents contents = ReadProjectFile(path);
    const ProjectData& read = contents.Data;
    ASSERT_EQ(read.LoadCount, 1);
    // Each missing load key reads as "1". Only column 3 keeps the given 250; column 8 is not
    // checked here.
    for (int column = 1; column <= 7; ++column) {
        EXPECT_EQ(read.Loads.Cell(column, 1), column == 3 ? "250" : "1") << column;
    }
    ASSERT_EQ(read.HoleCount, 1);
    // The hole row has no section at all, so all four of its cells read as "1".
    for (int column = 1; column <= 4; ++column) {
        EXPECT_EQ(read.Holes.Cell(column, 1), "1") << column;
    }
    // Missing follows file order: first the absent [Геометрия], then the load keys in column
    // order, then the absent hole section and [Расчет].
    EXPECT_EQ(contents.Missing,
              (std::vector<std::string>{"раздел [Геометрия]", "[Нагрузка 1] Пролет",
                                        "[Нагрузка 1] Тип", "[Нагрузка 1] Коэффициент надежности",
                                        "[Нагрузка 1] Коэффициент длительности",
                                        "[Нагрузка 1] Привязка", "[Нагрузка 1] Длина",
                                        "раздел [Отверстие 1]", "раздел [Расчет]"}));
    // The row reads as a whole-beam load ("Тип" 1), which takes no span, start or length: a
    // batch stops for all the rest.
    EXPECT_EQ(contents.Refused,
              (std::vector<std::string>{"раздел [Геометрия]", "[Нагрузка 1] Тип",
                                        "[Нагрузка 1] Коэффициент надежности",
                                        "[Нагрузка 1] Коэффициент длительности",
                                        "раздел [Отверстие 1]", "раздел [Расчет]"}));
}

// An empty file, someone else's profile, a picture: none has a section of a project.
TEST_F(ProjectFileTest, AFileWithoutAnyProjectSectionIsNoProject) {
    // sizeof(picture) - 1 drops only the array's terminating null. Building the string with an
    // explicit length keeps the inner zero bytes that a plain const char* constructor would stop
    // at.
    constexpr char picture[] = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR[=]";
    // The second sample has sections, but neither [Settings] nor [Пролеты] is one of the four
    // names the message lists, so it counts as no project.
    const std::string foreign[] = {"", "[Settings]\r\nWindow=3\r\n[Пролеты]\r\nДлина=4\r\n",
                                   std::string(picture, sizeof(picture) - 1),
                                   std::string(4096, '\xFF')};
    // The same path is reused; WriteFileReplacing puts each sample in place of the previous one
    // before the read.
    for (const std::string& bytes : foreign) {
        const auto path = folder_.Path() / "чужой.lvl";
        WriteFileReplacing(path, bytes);
        try {
            ReadProjectFile(path);
            FAIL() << "no error";
        } catch (const FileError& error) {
            EXPECT_EQ(std::string(error.what()),
                      "Файл \"" + path.string() +
                          "\" не является файлом проекта балки: в нем нет ни одного из разделов "
                          "[Геометрия], [Нагрузки], [Отверстия], [Расчет].");
        }
    }
}

// One section of a project is enough to open the file, with everything else listed missing.
TEST_F(ProjectFileTest, OneProjectSectionOpensAsAnEmptyProject) {
    // The foreign [Settings] section does not count. An empty [Геометрия] is enough to open the
    // file.
    const auto path = Write("чужой.lvl", "[Settings]\r\nWindow=3\r\n[Геометрия]\r\n");
    const ProjectFileContents contents = ReadProjectFile(path);
    // Missing begins with the first geometry key and ends with the last absent section, [Расчет].
    EXPECT_EQ(contents.Missing.front(), "[Геометрия] Количество пролетов");
    EXPECT_EQ(contents.Missing.back(), "раздел [Расчет]");
    const ProjectData& read = contents.Data;
    EXPECT_EQ(read.SpanCount, 0);
    EXPECT_EQ(read.LoadCount, 0);
    EXPECT_EQ(read.HoleCount, 0);
    // With every count at 0, each table still holds its leading row plus one blank data row,
    // giving RowCount 2. This matches std::max(spanCount, 1) + 1 in ProjectOddValueTest.
    EXPECT_EQ(read.Spans.RowCount(), 2);
    EXPECT_EQ(read.Spans.Cell(1, 1), "");
    EXPECT_EQ(read.Loads.RowCount(), 2);
    EXPECT_EQ(read.Holes.RowCount(), 2);
    // An empty project takes Angle "0", no support on either end, class index 0 and a width of
    // "10".
    EXPECT_EQ(read.Angle, "0");
    EXPECT_EQ(read.LeftSupportIndex, kNoSupportChosen);
    EXPECT_EQ(read.RightSupportIndex, kNoSupportChosen);
    EXPECT_EQ(read.Design.ClassRespIndex, 0);
    EXPECT_EQ(read.Design.Width, "10");
}

TEST_F(ProjectFileTest, NamesMatchWhateverTheirCase) {
    // Section and key names in any case, including Cyrillic letters, still match. Values are also
    // trimmed and unquoted: " 6 " reads as "6" and "\"5\"" as "5". "0x1" reads as a hexadecimal
    // count of 1.
    const auto path = Write("регистр.lvl", "[ГЕОМЕТРИЯ]\r\nколичество ПРОЛЕТОВ=0x1\r\n"
                                           "угол=\"5\"\r\nЛЕВАЯ ОПОРА=2\r\n"
                                           "[пролет 1]\r\nДЛИНА= 6 \r\n");
    const ProjectData read = ReadProjectFile(path).Data;
    EXPECT_EQ(read.SpanCount, 1);
    EXPECT_EQ(read.Spans.Cell(1, 1), "6");
    EXPECT_EQ(read.Angle, "5");
    // The file value 2 becomes index 1. The absent right support reads as kNoSupportChosen.
    EXPECT_EQ(read.LeftSupportIndex, 1);
    EXPECT_EQ(read.RightSupportIndex, kNoSupportChosen);
}

// One geometry text with the span count and left support index it must read as.
struct OddValueCase {
    const char* name;
    // Key lines appended after a "[Геометрия]" header line; each ends in CRLF.
    const char* geometry;
    int32_t spanCount;
    int32_t leftSupport;
    // How the value is listed among what was missing, or nullptr when it reads as it stands.
    const char* listed;
};

// gtest calls this to name a parameter in its output. Printing only the name avoids a dump of the
// struct's bytes in failure messages.
void PrintTo(const OddValueCase& c, std::ostream* out) {
    *out << c.name;
}

class ProjectOddValueTest : public ProjectFileTest,
                            public ::testing::WithParamInterface<OddValueCase> {};

TEST_P(ProjectOddValueTest, ReadsSafely) {
    const OddValueCase& c = GetParam();
    // Every case writes the same file name; Write replaces it within the test.
    const auto path = Write("странный.lvl", std::string("[Геометрия]\r\n") + c.geometry);
    const ProjectFileContents contents = ReadProjectFile(path);
    const ProjectData& read = contents.Data;
    EXPECT_EQ(read.SpanCount, c.spanCount);
    // The span table always holds a leading row plus max(count, 1) data rows, so a count of 0
    // still has one blank row.
    EXPECT_EQ(read.Spans.RowCount(), std::max(c.spanCount, 1) + 1);
    EXPECT_EQ(read.LeftSupportIndex, c.leftSupport);
    const std::vector<std::string>& missing = contents.Missing;
    // The listed text is searched for only when the case gives one. With nullptr the flag stays
    // false and must equal false; otherwise the exact text must be found in Missing.
    const bool listed =
        c.listed != nullptr && std::find(missing.begin(), missing.end(), c.listed) != missing.end();
    EXPECT_EQ(listed, c.listed != nullptr);
}

// From these cases, file values 1 to 3 map to support indices 0 to 2, 0 means no support without a
// listing, and 4 or a negative value is listed with its value. "0x2" gives two spans with no span
// sections, so "раздел [Пролет 1]" is listed. A count of 100 is still accepted.
INSTANTIATE_TEST_SUITE_P(
    Values, ProjectOddValueTest,
    ::testing::Values(
        OddValueCase{"HexadecimalCount", "Количество пролетов=0x2\r\nЛевая опора=1\r\n", 2, 0,
                     "раздел [Пролет 1]"},
        OddValueCase{"SupportZero", "Количество пролетов=1\r\nЛевая опора=0\r\n", 1,
                     kNoSupportChosen, nullptr},
        OddValueCase{"SupportBeyondList", "Левая опора=4\r\n", 0, kNoSupportChosen,
                     "[Геометрия] Левая опора = 4"},
        OddValueCase{"SupportNegative", "Левая опора=-2147483648\r\n", 0, kNoSupportChosen,
                     "[Геометрия] Левая опора = -2147483648"},
        OddValueCase{"SupportHexadecimal", "Левая опора=0x3\r\n", 0, 2, nullptr},
        OddValueCase{"LargestCount", "Количество пролетов=100\r\n", 100, kNoSupportChosen,
                     "[Геометрия] Левая опора"}),
    [](const ::testing::TestParamInfo<OddValueCase>& info) { return info.param.name; });

// A count of two billion loads is over the limit of 1000, so it is reported as damage naming the
// section and the key, instead of being read as a count.
TEST_F(ProjectFileTest, AnAbsurdCountIsReportedNotAllocated) {
    const auto path = Write("испорчен.lvl", "[Нагрузки]\r\nКоличество нагрузок=2000000000\r\n");
    try {
        ReadProjectFile(path);
        FAIL() << "no error";
    } catch (const FileError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Файл \"" + path.string() +
                      "\" поврежден: раздел [Нагрузки], ключ \"Количество нагрузок\": количество "
                      "нагрузок 2000000000 больше допустимого (1000).");
    }
}

// One file text and the reason expected after "поврежден: " in the error.
struct CountLimitCase {
    const char* Name;
    const char* Text;
    const char* Reason;
};

void PrintTo(const CountLimitCase& c, std::ostream* out) {
    *out << c.Name;
}

class ProjectCountLimitTest : public ProjectFileTest,
                              public ::testing::WithParamInterface<CountLimitCase> {};

// Every case is expected to throw a FileError whose message is the path, then "поврежден: ", then
// the case's reason naming the section and the key.
TEST_P(ProjectCountLimitTest, NamesTheSectionAndTheKey) {
    const auto path = Write("много.lvl", GetParam().Text);
    try {
        ReadProjectFile(path);
        FAIL() << "no error";
    } catch (const FileError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Файл \"" + path.string() + "\" поврежден: " + GetParam().Reason);
    }
}

// The limits are 100 spans and 1000 loads or holes, with 0 as the lowest count. -2147483648 fits
// in int32_t and gets the "меньше допустимого" form. 2147483648 does not fit and, like "nan",
// "2,5", an empty value and words, gets the "не является целым числом" form with the allowed
// range.
INSTANTIATE_TEST_SUITE_P(
    Tables, ProjectCountLimitTest,
    ::testing::Values(CountLimitCase{"Spans", "[Геометрия]\r\nКоличество пролетов=101\r\n",
                                     "раздел [Геометрия], ключ \"Количество пролетов\": "
                                     "количество пролетов 101 больше допустимого (100)."},
                      CountLimitCase{"Loads", "[Нагрузки]\r\nКоличество нагрузок=1001\r\n",
                                     "раздел [Нагрузки], ключ \"Количество нагрузок\": "
                                     "количество нагрузок 1001 больше допустимого (1000)."},
                      CountLimitCase{"Holes", "[Отверстия]\r\nКоличество отверстий=5000\r\n",
                                     "раздел [Отверстия], ключ \"Количество отверстий\": "
                                     "количество отверстий 5000 больше допустимого (1000)."},
                      CountLimitCase{"NegativeSpans", "[Геометрия]\r\nКоличество пролетов=-1\r\n",
                                     "раздел [Геометрия], ключ \"Количество пролетов\": "
                                     "количество пролетов -1 меньше допустимого (0)."},
                      CountLimitCase{"MostNegativeLoads",
                                     "[Нагрузки]\r\nКоличество нагрузок=-2147483648\r\n",
                                     "раздел [Нагрузки], ключ \"Количество нагрузок\": "
                                     "количество нагрузок -2147483648 меньше допустимого (0)."},
                      CountLimitCase{"SpansBeyondInt32",
                                     "[Геометрия]\r\nКоличество пролетов=2147483648\r\n",
                                     "раздел [Геометрия], ключ \"Количество пролетов\": значение "
                                     "\"2147483648\" не является целым числом от 0 до 100."},
                      CountLimitCase{"SpansNotANumber", "[Геометрия]\r\nКоличество пролетов=nan\r\n",
                                     "раздел [Геометрия], ключ \"Количество пролетов\": значение "
                                     "\"nan\" не является целым числом от 0 до 100."},
                      CountLimitCase{"LoadsAFraction", "[Нагрузки]\r\nКоличество нагрузок=2,5\r\n",
                                     "раздел [Нагрузки], ключ \"Количество нагрузок\": значение "
                                     "\"2,5\" не является целым числом от 0 до 1000."},
                      CountLimitCase{"HolesEmpty", "[Отверстия]\r\nКоличество отверстий=\r\n",
                                     "раздел [Отверстия], ключ \"Количество отверстий\": значение "
                                     "\"\" не является целым числом от 0 до 1000."},
                      CountLimitCase{"SpansInWords",
                                     "[Геометрия]\r\nКоличество пролетов=два\r\n",
                                     "раздел [Геометрия], ключ \"Количество пролетов\": значение "
                                     "\"два\" не является целым числом от 0 до 100."}),
    [](const ::testing::TestParamInfo<CountLimitCase>& info) { return info.param.Name; });

TEST_F(ProjectFileTest, AnUnreadableFileIsReported) {
    // The path is never created, so the message is the plain "could not read" one rather than a
    // complaint about damage or a foreign file.
    const auto path = folder_.Path() / "нет.lvl";
    try {
        ReadProjectFile(path);
        FAIL() << "no error";
    } catch (const FileError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Не удалось прочитать файл \"" + path.string() + "\".");
    }
}

TEST_F(ProjectFileTest, CountsBeyondTheTablesAreRefusedBeforeWriting) {
    const auto path = folder_.Path() / "проект.lvl";
    ProjectData data = ExampleProject();
    // Three spans declared over two filled rows make the writer throw std::invalid_argument rather
    // than FileError; so does a negative hole count.
    data.SpanCount = 3;
    EXPECT_THROW(WriteProjectFile(path, data), std::invalid_argument);
    data = ExampleProject();
    data.HoleCount = -1;
    EXPECT_THROW(WriteProjectFile(path, data), std::invalid_argument);
    // Checked after both refusals: neither attempt leaves a file behind.
    EXPECT_FALSE(std::filesystem::exists(path));
}

// Runs in a forked child process: without root's rights (root writes anywhere) it saves into the
// locked folder and exits with 3 after printing the error's text.
[[noreturn]] void SaveAsAnotherUser(const std::filesystem::path& path, const ProjectData& data) {
    // When run as root, the child first switches to group and user 65534 so that the folder's
    // missing write permission applies to it. setgid comes first because after setuid a process
    // without root rights can no longer change its group. If either call fails, it exits with 1
    // and prints nothing, so the death test's message match fails.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
        std::_Exit(1);
    }
    try {
        WriteProjectFile(path, data);
    } catch (const FileError& error) {
        // The message goes to stderr, where EXPECT_DEATH_IF_SUPPORTED matches it. _Exit leaves
        // without running atexit handlers or static destructors in the child.
        std::fputs(error.what(), stderr);
        std::_Exit(3);
    }
    // Exit code 0 means the save went through; a death test counts that as not dying, so the test
    // fails.
    std::_Exit(0);
}

TEST_F(ProjectFileTest, AReadOnlyFolderKeepsTheOldFileAndReportsTheError) {
    const auto path = folder_.Path() / "проект.lvl";
    // The file is written while the folder is still writable; its bytes are kept to compare after
    // the failed save.
    WriteProjectFile(path, ExampleProject());
    const auto before = ReadWholeFile(path);
    // Only read and execute permission remain for the owner and for others, so files can be listed
    // and read, but none can be created, renamed or removed in the folder.
    std::filesystem::permissions(
        folder_.Path(),
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
            std::filesystem::perms::others_read | std::filesystem::perms::others_exec,
        std::filesystem::perm_options::replace);

    // A build without fork (WebAssembly, run by node) passes over the save.
    EXPECT_DEATH_IF_SUPPORTED(SaveAsAnotherUser(path, FullProject()),
                              "Не удалось записать файл \"" + path.string() +
                                  "\": нет прав на запись\\.");

    // The owner's rights are added back before the checks. The old file must be byte-for-byte
    // unchanged, and the folder must hold exactly one entry, so no other file was left by the
    // failed save.
    std::filesystem::permissions(folder_.Path(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add);
    EXPECT_EQ(ReadWholeFile(path), before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.Path()),
                            std::filesystem::directory_iterator()),
              1);
}

} // namespace
} // namespace balka

namespace balka {
namespace {

// Bearing lengths live per support node; the file numbers them over the supports that carry
// load, as the reactions window does, and writes only those given.
TEST_F(ProjectFileTest, BearingLengthsComeBackOnTheirSupports) {
    ProjectData data = ExampleProject();
    // Two spans give three nodes; a 0 means no length given. So only nodes 1 and 3 are written, as
    // the last two sections of the file.
    data.BearingLengths = {100, 0, 150};
    const auto path = folder_.Path() / "опоры.lvl";
    WriteProjectFile(path, data);
    const auto written = ReadWholeFile(path);
    ASSERT_TRUE(written.has_value());
    const std::string tail = EncodeWindows1251("[Опора 1]\r\nДлина опирания=100\r\n"
                                               "[Опора 3]\r\nДлина опирания=150\r\n");
    ASSERT_GE(written->size(), tail.size());
    EXPECT_EQ(written->substr(written->size() - tail.size()), tail);
    const ProjectFileContents contents = ReadProjectFile(path);
    EXPECT_TRUE(contents.Missing.empty());
    // Reading back gives one value per node, with 0 for the node that has no section, and the
    // whole project compares equal to the one written.
    EXPECT_EQ(contents.Data.BearingLengths, (std::vector<int32_t>{100, 0, 150}));
    EXPECT_TRUE(SameProject(contents.Data, data));

    // A free left end is no support: "Опора 1" is then the first inner node.
    data.LeftSupportIndex = 2;
    // With LeftSupportIndex 2 the left node carries no load. Nodes 2 and 3 become "Опора 1" and
    // "Опора 2", so the 90 on node 3 is written under [Опора 2].
    data.BearingLengths = {0, 80, 90};
    WriteProjectFile(path, data);
    const ProjectData read = ReadProjectFile(path).Data;
    EXPECT_EQ(read.BearingLengths, (std::vector<int32_t>{0, 80, 90}));
    const auto cantilever = ReadWholeFile(path);
    ASSERT_TRUE(cantilever.has_value());
    EXPECT_NE(cantilever->find(EncodeWindows1251("[Опора 2]\r\nДлина опирания=90\r\n")),
              std::string::npos);
}

TEST_F(ProjectFileTest, AFileWithoutBearingLengthsOpensWithNoneGiven) {
    // An older file without any [Опора] section reads as an empty BearingLengths, not as a list of
    // zeros.
    const auto path = Write("старый.lvl", "[Геометрия]\r\nКоличество пролетов=1\r\n"
                                          "Угол=0\r\nЛевая опора=1\r\nПравая опора=1\r\n"
                                          "[Пролет 1]\r\nДлина=6\r\n");
    EXPECT_TRUE(ReadProjectFile(path).Data.BearingLengths.empty());
}

TEST_F(ProjectFileTest, ABearingLengthOutOfRangeIsListedAndNotGiven) {
    // Two spans give three supports. "сто" is not a number and 0 is not an accepted given length,
    // so both are listed with their values and read as 0. The 120 of [Опора 3] is kept.
    const auto path = Write("опоры.lvl", "[Геометрия]\r\nКоличество пролетов=2\r\n"
                                         "Угол=0\r\nЛевая опора=1\r\nПравая опора=1\r\n"
                                         "[Опора 1]\r\nДлина опирания=сто\r\n"
                                         "[Опора 2]\r\nДлина опирания=0\r\n"
                                         "[Опора 3]\r\nДлина опирания=120\r\n"
                                         "[Опора 4]\r\nДлина опирания=99\r\n");
    const ProjectFileContents contents = ReadProjectFile(path);
    // Three supports: "Опора 4" names none and is not read.
    EXPECT_EQ(contents.Data.BearingLengths, (std::vector<int32_t>{0, 0, 120}));
    // Checks whether one exact "[section] key = value" text is among the missing.
    const auto listed = [&](const std::string& item) {
        return std::find(contents.Missing.begin(), contents.Missing.end(), item) !=
               contents.Missing.end();
    };
    EXPECT_TRUE(listed("[Опора 1] Длина опирания = сто"));
    EXPECT_TRUE(listed("[Опора 2] Длина опирания = 0"));
}

} // namespace
} // namespace balka

namespace balka {
namespace {

// Of the keys a row section lacks, those the row's calculation takes are named apart: the
// command line refuses them. Keys a kind does not use, and rows whose section is absent
// altogether (RowsAbsent), are not among them.
TEST_F(ProjectFileTest, MissingValuesAreTheKeysTheCalculationTakes) {
    // Span 2 has no length. Load 1 is type 1, which takes no span, start or length. Load 2 is type
    // 5 and lacks its start and its end value. Load 3 has no section, so RowsAbsent is set. Hole 1
    // lacks its diameter.
    const auto path = Write("пропуски.lvl", "[Геометрия]\r\nКоличество пролетов=2\r\n"
                                            "[Пролет 1]\r\nДлина=4\r\n[Пролет 2]\r\n"
                                            "[Нагрузки]\r\nКоличество нагрузок=3\r\n"
                                            "[Нагрузка 1]\r\nТип=1\r\nЗначение=100\r\n"
                                            "Коэффициент надежности=1\r\n"
                                            "Коэффициент длительности=1\r\n"
                                            "[Нагрузка 2]\r\nПролет=1\r\nТип=5\r\n"
                                            "Значение=100\r\nКоэффициент надежности=1\r\n"
                                            "Коэффициент длительности=1\r\nДлина=2\r\n"
                                            "[Отверстия]\r\nКоличество отверстий=1\r\n"
                                            "[Отверстие 1]\r\nПролет=1\r\nПривязка х=1\r\n"
                                            "Привязка у=0\r\n");
    const ProjectFileContents contents = ReadProjectFile(path);
    EXPECT_TRUE(contents.RowsAbsent);
    // MissingValues keeps file order and holds only the keys the calculation takes. Load 1's
    // absent keys and the whole absent [Нагрузка 3] are not among them.
    EXPECT_EQ(contents.MissingValues, (std::vector<SectionKey>{{"Пролет 2", "Длина"},
                                                               {"Нагрузка 2", "Привязка"},
                                                               {"Нагрузка 2", "Значение в конце"},
                                                               {"Отверстие 1", "Диаметр"}}));
    // Every one of them is also among the missing, as the window lists them.
    for (const SectionKey& key : contents.MissingValues) {
        // Built in the same "[section] key" form that Missing uses, so each calculation key can be
        // found there.
        const std::string item = "[" + key.Section + "] " + key.Key;
        EXPECT_NE(std::find(contents.Missing.begin(), contents.Missing.end(), item),
                  contents.Missing.end())
            << item;
    }
}

// A file written by the program lists nothing as unused, keeps no unused parts and lacks no
// calculation keys, here with bearing lengths written too.
TEST_F(ProjectFileTest, AFileTheProgramWroteHasNoUnusedParts) {
    const auto path = folder_.Path() / "проект.lvl";
    ProjectData data = FullProject();
    data.BearingLengths = {0, 120};
    WriteProjectFile(path, data);
    const ProjectFileContents contents = ReadProjectFile(path);
    EXPECT_TRUE(contents.Unused.empty());
    EXPECT_EQ(contents.Data.UnusedFileParts, ProfileParts{});
    EXPECT_TRUE(contents.MissingValues.empty());
}

// Supports are numbered over those that carry load: a beam of one span has "Опора 1" and
// "Опора 2" only, and the load's end value is read only for a trapezoid.
TEST_F(ProjectFileTest, KeysAndSectionsTheProjectDoesNotReadAreUnused) {
    // The file is built so that some of its keys and sections are never read. One span gives only
    // "Опора 1" and "Опора 2", so [Опора 0] and [Опора 3] name no support. A type 2 load does not
    // read "Значение в конце". The empty Привязка and Длина keys are present and so are not
    // unused.
    const auto path = Write("лишнее.lvl", "[Геометрия]\r\nКоличество пролетов=1\r\n"
                                          "Угол=0\r\nЛевая опора=1\r\nПравая опора=1\r\n"
                                          "[Пролет 1]\r\nДлина=4\r\n"
                                          "[Нагрузки]\r\nКоличество нагрузок=1\r\n"
                                          "[Нагрузка 1]\r\nПролет=1\r\nТип=2\r\n"
                                          "Значение=100\r\nКоэффициент надежности=1\r\n"
                                          "Коэффициент длительности=1\r\nПривязка=\r\n"
                                          "Длина=\r\nПостоянная=1\r\nЗначение в конце=5\r\n"
                                          "[Опора 0]\r\nДлина опирания=100\r\n"
                                          "[Опора 2]\r\nДлина опирания=120\r\n"
                                          "[Опора 3]\r\nДлина опирания=130\r\n");
    const ProjectFileContents contents = ReadProjectFile(path);
    // Unused is listed in file order: a key as "[section] key", a whole section as "раздел
    // [name]".
    EXPECT_EQ(contents.Unused, (std::vector<std::string>{"[Нагрузка 1] Значение в конце",
                                                         "раздел [Опора 0]", "раздел [Опора 3]"}));
    // [Опора 2] gives 120 to the second support; the first has no section and reads as 0.
    EXPECT_EQ(contents.Data.BearingLengths, (std::vector<int32_t>{0, 120}));
    // The first member of ProfileParts stays empty here. The second keeps each section that holds
    // unused parts, with only those keys and their values, in file order.
    const ProfileParts expected{{},
                                {ProfileSection{"Нагрузка 1", {{"Значение в конце", "5"}}},
                                 ProfileSection{"Опора 0", {{"Длина опирания", "100"}}},
                                 ProfileSection{"Опора 3", {{"Длина опирания", "130"}}}}};
    EXPECT_EQ(contents.Data.UnusedFileParts, expected);

    // Written back after the project's own parts; a project that differs only in them is
    // another project.
    const auto copy = folder_.Path() / "копия.lvl";
    // On writing, the unused parts go after the project's own parts, and reading the copy yields
    // the same parts again.
    WriteProjectFile(copy, contents.Data);
    const ProjectFileContents again = ReadProjectFile(copy);
    EXPECT_EQ(again.Data.UnusedFileParts, expected);
    EXPECT_TRUE(SameProject(again.Data, contents.Data));
    // SameProject takes the unused parts into account: dropping them gives a different project.
    ProjectData without = contents.Data;
    without.UnusedFileParts = {};
    EXPECT_FALSE(SameProject(without, contents.Data));
}

} // namespace
} // namespace balka
