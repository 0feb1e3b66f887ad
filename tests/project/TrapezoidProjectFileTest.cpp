// The trapezoidal load in the project file: "Тип=5" with its end value under "Значение в конце",
// written for such rows only, so that a project without trapezoids is written as before.
#include "project/ProjectFile.h"

#include "model/FileAccess.h"
#include "model/Numbers.h"
#include "model/TextEncoding.h"
#include "project/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace balka {
namespace {

// Each test sets the decimal separator to a comma, the form that the expected texts such as "1,2"
// and "250,5" use, and writes into its own temporary folder.
class TrapezoidProjectFileTest : public ::testing::Test {
  protected:
    void SetUp() override { SetDecimalSeparator(','); }

    // Writes the data to "проект.lvl" and decodes the bytes back into text; an unreadable file
    // gives empty text, so the checks on it fail instead of crashing. The first test reads this
    // same path again afterwards.
    std::string WrittenText(const ProjectData& data) {
        const auto path = folder_.Path() / "проект.lvl";
        WriteProjectFile(path, data);
        const auto bytes = ReadWholeFile(path);
        return bytes ? DecodeFileText(*bytes) : std::string();
    }

    TempFolder folder_;
};

// Grows the table when it has no such row yet, puts the row number in column 0 and the given cells
// from column 1 on; for example {"4"} on row 1 gives "1" in column 0 and "4" in column 1.
void SetRow(TextTable& table, int row, const std::vector<std::string>& cells) {
    if (table.RowCount() <= row) {
        table.SetDataRowCount(row);
    }
    table.SetCell(0, row, std::to_string(row));
    for (size_t k = 0; k < cells.size(); ++k) {
        table.SetCell(static_cast<int>(k) + 1, row, cells[k]);
    }
}

// Two spans of 4 and 6 m, with the load rows numbered from 1 and the load count equal to the
// number of rows given.
ProjectData WithLoads(const std::vector<std::vector<std::string>>& rows) {
    ProjectData data;
    SetRow(data.Spans, 1, {"4"});
    SetRow(data.Spans, 2, {"6"});
    data.SpanCount = 2;
    int row = 0;
    for (const auto& cells : rows) {
        SetRow(data.Loads, ++row, cells);
    }
    data.LoadCount = row;
    return data;
}

TEST_F(TrapezoidProjectFileTest, EndValueIsWrittenUnderItsOwnKeyAndComesBack) {
    // The cells are span, type, value, reliability, duration, offset, length, "врем." or "пост."
    // and the end value in column 9; rows 1 and 3 have type 5 and row 2 is type 3 with a blank end
    // value.
    const ProjectData written = WithLoads({{"2", "5", "100", "1,2", "0,8", "0,5", "4", "врем.", "300"},
                                           {"1", "3", "50", "1,1", "1", "1", "2", "пост.", " "},
                                           {"1", "5", "0", "1,3", "1", "0", "4", "врем.", "250,5"}});
    const std::string text = WrittenText(written);
    EXPECT_NE(text.find("[Нагрузка 1]\r\nПролет=2\r\nТип=5\r\nЗначение=100\r\n"
                        "Коэффициент надежности=1,2\r\nКоэффициент длительности=0,8\r\n"
                        "Привязка=0,5\r\nДлина=4\r\nПостоянная=0\r\nЗначение в конце=300\r\n"
                        "[Нагрузка 2]"),
              std::string::npos)
        << text;
    // Row 2 is no trapezoid, so its section passes straight from "Постоянная" to the next load.
    EXPECT_NE(text.find("Длина=2\r\nПостоянная=1\r\n[Нагрузка 3]"), std::string::npos) << text;

    const ProjectFileContents contents = ReadProjectFile(folder_.Path() / "проект.lvl");
    EXPECT_TRUE(contents.Missing.empty());
    const ProjectData& read = contents.Data;
    ASSERT_EQ(read.LoadCount, 3);
    EXPECT_EQ(read.Loads.Cell(9, 1), "300");
    // A trapezoid that starts from zero keeps its start value "0" next to its end value.
    EXPECT_EQ(read.Loads.Cell(3, 3), "0");
    EXPECT_EQ(read.Loads.Cell(9, 3), "250,5");
    // Row 2 had no end key written, so its end cell reads back empty.
    EXPECT_EQ(read.Loads.Cell(9, 2), "");
}

TEST_F(TrapezoidProjectFileTest, AProjectWithoutTrapezoidsHasNoEndValueKey) {
    const std::string text =
        WrittenText(WithLoads({{"1", "3", "50", "1,1", "1", "1", "2", "пост.", " "},
                               {"0", "1", "120", "1,1", "0,5", " ", " ", "врем.", " "}}));
    EXPECT_EQ(text.find("Значение в конце"), std::string::npos) << text;
}

// A trapezoid row without "Значение в конце" still reads, with the end value taken as "1" and the
// key listed as missing.
TEST_F(TrapezoidProjectFileTest, AMissingEndValueReadsAsOneAndIsListed) {
    const auto path = folder_.Path() / "без конца.lvl";
    WriteFileReplacing(path, EncodeWindows1251("[Геометрия]\r\nКоличество пролетов=1\r\n"
                                               "[Пролет 1]\r\nДлина=4\r\n"
                                               "[Нагрузки]\r\nКоличество нагрузок=1\r\n"
                                               "[Нагрузка 1]\r\nПролет=1\r\nТип=5\r\n"
                                               "Значение=100\r\nКоэффициент надежности=1\r\n"
                                               "Коэффициент длительности=1\r\nПривязка=0\r\n"
                                               "Длина=4\r\n"));
    const ProjectFileContents contents = ReadProjectFile(path);
    EXPECT_EQ(contents.Data.Loads.Cell(9, 1), "1");
    EXPECT_NE(std::find(contents.Missing.begin(), contents.Missing.end(),
                        "[Нагрузка 1] Значение в конце"),
              contents.Missing.end());
}

} // namespace
} // namespace balka
