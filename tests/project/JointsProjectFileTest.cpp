// Hinges, yielding supports and couples in the project file: "[Шарниры]" with "Количество" and
// "[Шарнир j]" written only for a beam with hinges, "Жесткость" and "Осадка" in the "[Опора i]"
// sections, a couple as "Тип=6". Each comes back as written; a fixed end's yield is listed as a
// gap and left out; a project with none of them has none of their keys.
#include "project/ProjectFile.h"

#include "model/FileAccess.h"
#include "model/Numbers.h"
#include "model/TextEncoding.h"
#include "project/TempFolder.h"
#include "workspace/ProjectData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace balka {
namespace {

// Grows the table only when row is not yet within RowCount(). Column 0 takes the row number and
// the cells fill from column 1, so SetRow(t, 2, {"3,5"}) puts "2" and "3,5" in row 2. Counts such
// as SpanCount are left for the caller to set.
void SetRow(TextTable& table, int row, const std::vector<std::string>& cells) {
    if (table.RowCount() <= row) {
        table.SetDataRowCount(row);
    }
    table.SetCell(0, row, std::to_string(row));
    for (size_t k = 0; k < cells.size(); ++k) {
        table.SetCell(static_cast<int>(k) + 1, row, cells[k]);
    }
}

class JointsProjectFileTest : public ::testing::Test {
  protected:
    // Values such as "3,5" and "150,5" are written and read with the comma.
    void SetUp() override { SetDecimalSeparator(','); }

    // Spans of 4 and 3,5 m on hinges, a couple of -250 kg*m at 1,5 m of span 2.
    static ProjectData ThreeSupports() {
        ProjectData data;
        SetRow(data.Spans, 1, {"4"});
        SetRow(data.Spans, 2, {"3,5"});
        data.SpanCount = 2;
        // The writer emits this row as Пролет=2, Тип=6, Значение=-250 in "[Нагрузка 1]".
        SetRow(data.Loads, 1, {"2", "6", "-250", "1,2", "1", "1,5", " ", "пост.", " "});
        data.LoadCount = 1;
        return data;
    }

    // An unreadable file yields an empty string, so the find checks that follow fail instead of
    // crashing.
    std::string Written(const ProjectData& data) {
        WriteProjectFile(Path(), data);
        const auto bytes = ReadWholeFile(Path());
        return bytes ? DecodeFileText(*bytes) : std::string();
    }

    std::filesystem::path Path() const { return folder_.Path() / "проект.lvl"; }

    TempFolder folder_;
};

TEST_F(JointsProjectFileTest, HingesYieldsAndACoupleComeBackAsWritten) {
    ProjectData written = ThreeSupports();
    SetRow(written.Hinges, 1, {"1", "1,2"});
    SetRow(written.Hinges, 2, {"2", "0"});
    written.HingeCount = 2;
    // Support 1 has a bearing length of 0 and gets no "Длина опирания" line; support 2 gets 120.
    written.BearingLengths = {0, 120};
    // Each pair is stiffness, then settlement. An empty half writes no key, so support 1 gets only
    // Осадка, support 2 only Жесткость, and support 3 both.
    written.SupportYields = {{"", "5"}, {"150,5", ""}, {"80", "-2"}};

    const std::string text = Written(written);

    EXPECT_NE(text.find("[Нагрузка 1]\r\nПролет=2\r\nТип=6\r\nЗначение=-250\r\n"),
              std::string::npos)
        << text;
    // This fixes the order of keys within a support section, the hinge sections after the
    // supports, and CRLF line ends.
    EXPECT_NE(text.find("[Опора 1]\r\nОсадка=5\r\n[Опора 2]\r\nДлина опирания=120\r\n"
                        "Жесткость=150,5\r\n[Опора 3]\r\nЖесткость=80\r\nОсадка=-2\r\n"
                        "[Шарниры]\r\nКоличество=2\r\n[Шарнир 1]\r\nПролет=1\r\nПривязка=1,2\r\n"
                        "[Шарнир 2]\r\nПролет=2\r\nПривязка=0\r\n"),
              std::string::npos)
        << text;

    const ProjectFileContents read = ReadProjectFile(Path());
    EXPECT_TRUE(read.Missing.empty());
    EXPECT_FALSE(read.RowsAbsent);
    EXPECT_EQ(read.Data.HingeCount, 2);
    EXPECT_TRUE(SameRows(read.Data.Hinges, written.Hinges, 2));
    // Column 0 of hinge row 2 reads back as its row number.
    EXPECT_EQ(read.Data.Hinges.Cell(0, 2), "2");
    EXPECT_EQ(read.Data.BearingLengths, written.BearingLengths);
    EXPECT_EQ(read.Data.SupportYields, written.SupportYields);
    EXPECT_EQ(read.Data.Loads.Cell(2, 1), "6");
    EXPECT_EQ(read.Data.Loads.Cell(3, 1), "-250");
}

TEST_F(JointsProjectFileTest, AProjectWithoutThemHasNoneOfTheirKeys) {
    const std::string text = Written(ThreeSupports());
    // With nothing to write, no "[Опора" section appears at all, even for bearing lengths.
    for (const char* absent : {"Шарнир", "Жесткость", "Осадка", "[Опора"}) {
        EXPECT_EQ(text.find(absent), std::string::npos) << absent;
    }
    const ProjectFileContents read = ReadProjectFile(Path());
    EXPECT_TRUE(read.Missing.empty());
    EXPECT_EQ(read.Data.HingeCount, 0);
    // Reading gives an empty list, not a pair of empty texts per support.
    EXPECT_TRUE(read.Data.SupportYields.empty());
}

// A fixed end yields nothing: what a file gives it is listed and left out.
TEST_F(JointsProjectFileTest, AFixedEndsYieldIsListedAndLeftOut) {
    // The error text listed below names support 1 as the fixed end, with a stiffness, while
    // support 2 has a settlement.
    std::ofstream(Path(), std::ios::binary)
        << "[Геометрия]\r\nКоличество пролетов=1\r\nУгол=0\r\nЛевая опора=2\r\nПравая опора=1\r\n"
           "[Пролет 1]\r\nДлина=4\r\n[Нагрузки]\r\nКоличество нагрузок=0\r\n[Отверстия]\r\n"
           "Количество отверстий=0\r\n[Опора 1]\r\nЖесткость=100\r\n[Опора 2]\r\nОсадка=3\r\n";

    const ProjectFileContents read = ReadProjectFile(Path());

    const std::string listed = "[Опора 1] Жесткость = 100 (заделка не может быть упругой опорой "
                               "и не может иметь осадку)";
    EXPECT_NE(std::find(read.Missing.begin(), read.Missing.end(), listed), read.Missing.end());
    EXPECT_NE(std::find(read.Refused.begin(), read.Refused.end(), listed), read.Refused.end());
    // The refused entry appears in both Missing and Refused. Support 1's yield is emptied while
    // support 2 keeps its settlement of 3.
    EXPECT_EQ(read.Data.SupportYields, (std::vector<SupportYieldText>{{}, {"", "3"}}));
    // Written again, the fixed end has no stiffness.
    ProjectData data = read.Data;
    // The stiffness is put back by hand to show that the writer drops it as well.
    data.SupportYields = {{"100", ""}, {"", "3"}};
    const std::string text = Written(data);
    EXPECT_EQ(text.find("Жесткость"), std::string::npos) << text;
}

TEST_F(JointsProjectFileTest, HingesSectionIsCheckedLikeTheOtherTables) {
    // The count is 2 but only "[Шарнир 1]" is given, so RowsAbsent is set while HingeCount stays
    // 2.
    std::ofstream(Path(), std::ios::binary)
        << "[Геометрия]\r\nКоличество пролетов=1\r\n[Пролет 1]\r\nДлина=4\r\n[Шарниры]\r\n"
           "Количество=2\r\n[Шарнир 1]\r\nПролет=1\r\nПривязка=2\r\n";
    const ProjectFileContents read = ReadProjectFile(Path());
    EXPECT_TRUE(read.RowsAbsent);
    EXPECT_EQ(read.Data.HingeCount, 2);
    EXPECT_EQ(read.Data.Hinges.Cell(2, 2), "1");

    // A count of 201 is above the limit of 200, so it is thrown as a FileError naming the section,
    // key, count and limit, rather than listed. Any other exception type would fail the test as an
    // error.
    std::ofstream(Path(), std::ios::binary)
        << "[Геометрия]\r\nКоличество пролетов=1\r\n[Шарниры]\r\nКоличество=201\r\n";
    try {
        ReadProjectFile(Path());
        ADD_FAILURE() << "a count above the limit was read";
    } catch (const FileError& error) {
        EXPECT_NE(std::string(error.what())
                      .find("раздел [Шарниры], ключ \"Количество\": "
                            "количество шарниров 201 больше допустимого "
                            "(200)"),
                  std::string::npos)
            << error.what();
    }
}

} // namespace
} // namespace balka
