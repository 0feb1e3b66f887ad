// The report's input tables for hinges, yielding supports and couples: the section after the
// loads with the EI the forces were found with, a couple in the loads table with its unit, and
// nothing of either for a beam that has none.
#include "report/ComposeReport.h"

#include "model/Numbers.h"
#include "report/ReportJointsSection.h"
#include "report/ReportRecords.h"

#include <gtest/gtest.h>

#include <string>

namespace balka {
namespace {

using test::RecordsOfSpans;
using test::ReportRecords;

class ReportJointsTest : public ::testing::Test {
  protected:
    void SetUp() override { SetDecimalSeparator(','); }
};

TEST_F(ReportJointsTest, ABeamWithoutThemHasNoSection) {
    const ReportRecords records = RecordsOfSpans({6000, 4500});
    EXPECT_EQ(JointsSection(records.Input()), "");
    EXPECT_EQ(ComposeReport(records.Input()).find("Шарнир"), std::string::npos);
}

TEST_F(ReportJointsTest, HingesAreListedWithTheirSpanAndPosition) {
    ReportRecords records = RecordsOfSpans({6000, 4500});
    records.Beam.Hinges = {THinge{0, 1500, 1500}, THinge{1, 0, 0}};

    const std::string html = JointsSection(records.Input());

    EXPECT_EQ(html.find("<b><u>Шарниры</u></b><br><br>"), 0u) << html;
    EXPECT_NE(html.find(R"(<tr align="center"><td>1</td><td>1</td><td>1,5</td></tr>)"
                        R"(<tr align="center"><td>2</td><td>2</td><td>0</td></tr>)"),
              std::string::npos)
        << html;
    EXPECT_EQ(html.find("EI"), std::string::npos);
}

// E = 11200 MPa and I = 22500 cm4 of the records: EI = 11200 * 22500 * 10^-3 = 252000 kg*m2.
TEST_F(ReportJointsTest, YieldingSupportsTellTheirValuesAndTheStiffnessUsed) {
    ReportRecords records = RecordsOfSpans({6000, 4500});
    records.Beam.LeftSupport = SupportHinge;
    records.Beam.RightSupport = SupportHinge;
    records.Beam.Yields.resize(3);
    records.Beam.Yields[1].Stiffness = 150;
    records.Beam.Yields[2].Settlement = 5;
    records.Beam.BendingStiffness = 252000;

    const std::string html = ComposeReport(records.Input());

    EXPECT_NE(html.find("<b><u>Податливые опоры</u></b><br><br>"), std::string::npos);
    EXPECT_NE(html.find(R"(<tr align="center"><td>2</td><td>6</td><td>150</td><td>0</td></tr>)"
                        R"(<tr align="center"><td>3</td><td>10,5</td><td>жесткая</td>)"
                        R"(<td>5</td></tr>)"),
              std::string::npos)
        << html;
    EXPECT_NE(html.find("EI = E &middot; I &middot; 10<sup>-3</sup> = 11200 &middot; 22500 "
                        "&middot; 10<sup>-3</sup> = 252000 кг&middot;м&sup2;"),
              std::string::npos);
    // After the loads, before the input data.
    EXPECT_LT(html.find("Нагрузки</u>"), html.find("Податливые опоры</u>"));
    EXPECT_LT(html.find("Податливые опоры</u>"), html.find("Исходные данные</u>"));
}

TEST_F(ReportJointsTest, ACoupleStandsInTheLoadsTableWithItsUnit) {
    ReportRecords records = RecordsOfSpans({6000});
    records.AddLoadRow({"1", "6", "-250", "1,2", "1", "2", " ", "пост.", " "});

    const std::string html = ComposeReport(records.Input());

    EXPECT_NE(html.find(R"(<tr align="center"><td>1</td><td>сосредоточенный момент</td>)"
                        R"(<td>-250 кг&middot;м</td><td>1,2</td><td>1</td><td>2</td>)"
                        R"(<td>-</td></tr>)"),
              std::string::npos)
        << html;
}

} // namespace
} // namespace balka
