// What the recalculation reads of hinges, yielding supports and couples: millimetres horizontal
// and along the slope, the yields of the supports that carry load (a fixed end passed over),
// every value checked with the place it came from, and the section's EI asked for only when a
// support yields.
#include "statics/Recalculate.h"

#include "model/ConversionError.h"
#include "model/Numbers.h"
#include "support/RecordingView.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace balka {
namespace {

// Data cells start at column 1 and row 1. The "№" column and the header row are left to the table
// itself, so each row's strings fill columns 1, 2 and so on in order.
TextTable Table(std::vector<std::string> headers,
                const std::vector<std::vector<std::string>>& rows) {
    TextTable table(std::move(headers));
    table.SetDataRowCount(static_cast<int>(rows.size()));
    for (size_t r = 0; r < rows.size(); ++r) {
        for (size_t c = 0; c < rows[r].size(); ++c) {
            table.SetCell(static_cast<int>(c) + 1, static_cast<int>(r) + 1, rows[r][c]);
        }
    }
    return table;
}

// One row per length in metres. The default {"4", "3"} makes a beam of 7 m that the tests below
// rely on.
TextTable Spans(const std::vector<std::string>& lengths) {
    std::vector<std::vector<std::string>> rows;
    for (const std::string& length : lengths) {
        rows.push_back({length});
    }
    return Table({"№", "L, м"}, rows);
}

// Rows hold the span number (1-based) and the hinge's offset in metres from that span's start.
TextTable Hinges(const std::vector<std::vector<std::string>>& rows) {
    return Table({"№", "Пролет", "Привязка, м"}, rows);
}

// Ten columns. Load rows give nine cells because the first column is the row number.
const std::vector<std::string> kLoadHeaders = {"№",  "Пр.",  "Тип",  "F",   "Yf",
                                               "Kd", "x, м", "s, м", "Вид", "F2"};

// The three tables and the texts, as the workspace collects them.
struct Inputs {
    TextTable SpansTable = Spans({"4", "3"});
    TextTable LoadsTable = Table(kLoadHeaders, {});
    TextTable HolesTable = Table({"№", "Пр.", "d, мм", "х, м", "у, м"}, {});
    TextTable HingesTable = Hinges({});
    // The number of hinge rows to read; it must match the rows given to HingesTable.
    int32_t HingeCount = 0;
    std::string Slope = "0";
    // Support list indexes for each end: 0 hinge, 1 fixed, 2 free.
    int Left = 0;
    int Right = 0;
    // One entry per node, holding the stiffness text and the settlement text; an empty text means
    // that value is absent.
    std::vector<SupportYieldText> Yields;
    // The value the stiffness callback returns; 0 stands for no section.
    float Stiffness = 0;
    int StiffnessAsked = 0;

    // The callback captures this, so it reads Stiffness when it is called, not when Collect runs,
    // and counts each call in StiffnessAsked.
    RecalcInputs Collect() {
        return RecalcInputs{SpansTable,
                            LoadsTable,
                            HolesTable,
                            HingesTable,
                            HingeCount,
                            Slope,
                            Left,
                            Right,
                            SectionTexts{"1", "45", "200"},
                            false,
                            Yields,
                            [this](const TBeam&) {
                                ++StiffnessAsked;
                                return Stiffness;
                            }};
    }
};

class RecalculateJointsTest : public ::testing::Test {
  protected:
    void SetUp() override { SetDecimalSeparator(','); }

    RecalcOutcome Run() {
        // The span count is one less than RowCount(), the header row excluded; with the two
        // default spans it is 2.
        beam.SpanCount = inputs.SpansTable.RowCount() - 1;
        return Recalculate(beam, inputs.Collect(), view);
    }

    // The refusal's text, or empty when the recalculation went through.
    std::string Refusal() {
        // Only a ConversionError counts as a refusal; any other exception escapes and fails the
        // test.
        try {
            Run();
        } catch (const ConversionError& error) {
            return error.what();
        }
        return {};
    }

    TBeam beam;
    Inputs inputs;
    RecordingView view;
};

// Both ends fixed: the three hinges leave the beam able to carry load.
TEST_F(RecalculateJointsTest, HingesAreReadInTableOrderHorizontallyAndAlongTheSlope) {
    // With a 30° slope each horizontal offset is divided by cos 30° to get the offset along the
    // beam.
    inputs.Slope = "30";
    inputs.Left = 1;
    inputs.Right = 1;
    // Two hinges on span 1 and one a millimetre into span 2.
    inputs.HingesTable = Hinges({{"1", "1,5"}, {"1", "4"}, {"2", "0,001"}});
    inputs.HingeCount = 3;

    Run();

    ASSERT_EQ(beam.Hinges.size(), 3u);
    // 1,5 m / cos 30° = 1,732 m along the slope.
    EXPECT_EQ(beam.Hinges[0].Span, 0);
    EXPECT_EQ(beam.Hinges[0].X, 1500);
    // 1500 / 0.866 = 1732.05, rounded to 1732.
    EXPECT_EQ(beam.Hinges[0].SlopeX, 1732);
    // Over the support: exactly the span's end, also along the slope.
    EXPECT_EQ(beam.Hinges[1].X, 4000);
    // A hinge at the span's end takes the span's own slope length, not a recomputed rounding.
    EXPECT_EQ(beam.Hinges[1].SlopeX, beam.Spans[0].SlopeLength);
    EXPECT_EQ(beam.Hinges[2].Span, 1);
    // 0,001 m is 1 mm.
    EXPECT_EQ(beam.Hinges[2].X, 1);
    EXPECT_EQ(beam.BendingStiffness, 0.0f);
    // No support yields, so the section's stiffness is never requested and stays 0.
    EXPECT_EQ(inputs.StiffnessAsked, 0);
}

// One bad hinge table, and the exact refusal it must produce.
struct RefusalCase {
    const char* name;
    std::vector<std::vector<std::string>> hinges;
    const char* message;
};

// Lets gtest print a case by its name.
std::ostream& operator<<(std::ostream& out, const RefusalCase& c) {
    return out << c.name;
}

class HingeRowRefusalTest : public RecalculateJointsTest,
                            public ::testing::WithParamInterface<RefusalCase> {};

// After a refusal the beam keeps no spans or hinges, and the status panel reports bad input.
TEST_P(HingeRowRefusalTest, NamesTheRowAndTheColumn) {
    inputs.HingesTable = Hinges(GetParam().hinges);
    inputs.HingeCount = static_cast<int32_t>(GetParam().hinges.size());
    EXPECT_EQ(Refusal(), GetParam().message);
    EXPECT_TRUE(beam.Spans.empty());
    EXPECT_TRUE(beam.Hinges.empty());
    EXPECT_EQ(view.Status[PanelStatus], "Статус - ошибка в исходных данных");
}

// Each case's name becomes its test's suffix.
INSTANTIATE_TEST_SUITE_P(
    Cells, HingeRowRefusalTest,
    ::testing::Values(
        RefusalCase{"NoSuchSpan",
                    {{"3", "1"}},
                    "Шарниры, строка 1, столбец \"Пролет\": значение \"3\" недопустимо: у балки "
                    "нет пролета с таким номером (пролетов 2)."},
        RefusalCase{"Negative",
                    {{"1", "-1"}},
                    "Шарниры, строка 1, столбец \"Привязка, м\": значение \"-1\" недопустимо: "
                    "привязка шарнира должна быть от 0 до 50 м."},
        RefusalCase{"BeyondTheSpan",
                    {{"2", "3,5"}},
                    "Шарниры, строка 1, столбец \"Привязка, м\": значение \"3,5\" недопустимо: "
                    "шарнир должен стоять в пределах пролета 2 длиной 3 м."},
        RefusalCase{"TwoAtTheSupport",
                    {{"1", "4"}, {"2", "0"}},
                    "Шарниры, строка 2, столбец \"Привязка, м\": значение \"0\" недопустимо: в "
                    "этой точке балки уже стоит шарнир 1."}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

TEST_F(RecalculateJointsTest, YieldsOfTheSupportsThatCarryLoadTakeTheSectionsStiffness) {
    // A fixed left end: its node's texts are passed over.
    inputs.Left = 1;
    // Node 1's empty settlement reads as 0, and node 2's empty stiffness as no stiffness.
    inputs.Yields = {{"50", "9"}, {"150,5", ""}, {"", "-2"}};
    inputs.Stiffness = 42000;

    // The fixed end's texts "50" and "9" are skipped, so node 0 gets neither a stiffness nor a
    // settlement.
    EXPECT_EQ(Run(), RecalcOutcome::Finished);

    ASSERT_EQ(beam.Yields.size(), 3u);
    EXPECT_FALSE(beam.Yields[0].Stiffness.has_value());
    EXPECT_EQ(beam.Yields[0].Settlement, 0.0f);
    EXPECT_EQ(beam.Yields[1].Stiffness, 150.5f);
    EXPECT_EQ(beam.Yields[1].Settlement, 0.0f);
    EXPECT_FALSE(beam.Yields[2].Stiffness.has_value());
    EXPECT_EQ(beam.Yields[2].Settlement, -2.0f);
    EXPECT_TRUE(NeedsBendingStiffness(beam));
    EXPECT_EQ(beam.BendingStiffness, 42000.0f);
    // The callback is asked once, because node 1's stiffness makes the statics depend on EI.
    EXPECT_EQ(inputs.StiffnessAsked, 1);
}

TEST_F(RecalculateJointsTest, AZeroSettlementAloneNeedsNoStiffness) {
    // A settlement of 0 on the only yield leaves the beam rigid, so no EI is requested.
    inputs.Yields = {{"", "0"}};
    EXPECT_EQ(Run(), RecalcOutcome::Finished);
    EXPECT_FALSE(NeedsBendingStiffness(beam));
    EXPECT_EQ(inputs.StiffnessAsked, 0);
}

TEST_F(RecalculateJointsTest, YieldValuesAreCheckedNamingTheSupport) {
    // Supports are numbered from 1 in the message, so index 1 is "опора 2".
    inputs.Yields = {{}, {"0", ""}};
    EXPECT_EQ(Refusal(), "Реакции опор, опора 2, столбец \"Жесткость, кг/мм\": значение \"0\" "
                         "недопустимо: жесткость опоры должна быть больше 0 и не больше 1000000 "
                         "кг/мм.");
    inputs.Yields = {{}, {}, {"", "пять"}};
    // A settlement that is not a number is refused on node 3's settlement column.
    EXPECT_NE(Refusal().find("Реакции опор, опора 3, столбец \"Осадка, мм\": "), std::string::npos);
}

TEST_F(RecalculateJointsTest, AYieldingBeamWithoutASectionKeepsItsSchemeAndStops) {
    // A 5 mm settlement needs EI, but the callback returns 0.
    inputs.Yields = {{}, {"", "5"}};
    inputs.Stiffness = 0;

    EXPECT_EQ(Refusal(), "Расчет невозможен: у балки есть упругие опоры или осадки опор, и усилия "
                         "в ней зависят от жесткости сечения. Задайте сечение балки (материал, "
                         "ширину, высоту и количество досок) в окне \"Расчет\".");
    EXPECT_EQ(view.Status[PanelStatus], "Статус - не задано сечение");
    EXPECT_EQ(view.Status[PanelLength], "Длина - 7 м");
    // The scheme is still drawn, so the 7 m length is shown, but the diagrams are not.
    EXPECT_EQ(view.Calls, (std::vector<std::string>{"scheme view", "draw scheme"}));
    EXPECT_FALSE(beam.SchemeReady);
    EXPECT_EQ(beam.BendingStiffness, 0.0f);
}

TEST_F(RecalculateJointsTest, ACoupleKeepsItsSignAndTurnsAlikeAtAnySlope) {
    inputs.Slope = "60";
    // Type 6 is a couple of -250 with Yf 1,2 at 2 m on span 1; "пост." marks it permanent.
    inputs.LoadsTable =
        Table(kLoadHeaders, {{"1", "6", "-250", "1,2", "1", "2", " ", "пост.", " "}});
    // Set by hand so that the one load row is read.
    beam.LoadCount = 1;

    Run();

    const TLoad& couple = beam.Spans[0].Loads.at(0);
    EXPECT_EQ(couple.Type, LoadCouple);
    // -250 × 1,2 = -300, and the sign is kept.
    EXPECT_FLOAT_EQ(couple.DesignValue, -300.0f);
    // With Kd 1, the normal value of the couple stays -300 at 60°, unlike distributed or point
    // loads whose values are scaled by the slope.
    EXPECT_FLOAT_EQ(couple.NormalValue, -300.0f);
    EXPECT_EQ(couple.Start, 2000);
    // The position still goes along the slope: 2000 / cos 60° = 4000.
    EXPECT_EQ(couple.SlopeStart, 4000);
    EXPECT_EQ(couple.Length, 0);
    EXPECT_TRUE(couple.Permanent);
}

TEST_F(RecalculateJointsTest, ACoupleOfNothingOrBeyondItsSpanIsRefused) {
    beam.LoadCount = 1;
    inputs.LoadsTable = Table(kLoadHeaders, {{"1", "6", "0", "1", "1", "2", " ", "", " "}});
    EXPECT_EQ(Refusal(), "Нагрузки, строка 1, столбец \"F\": значение \"0\" недопустимо: момент "
                         "не может быть равен нулю.");
    inputs.LoadsTable = Table(kLoadHeaders, {{"2", "6", "10", "1", "1", "3,5", " ", "", " "}});
    // Span 2 is 3 m long, so 3,5 m lies beyond it.
    EXPECT_EQ(Refusal(), "Нагрузки, строка 1, столбец \"x, м\": значение \"3,5\" недопустимо: "
                         "момент должен быть приложен в пределах пролета 2 длиной 3 м.");
    // Types run from 1 to 6, so 7 is refused in the type column.
    inputs.LoadsTable = Table(kLoadHeaders, {{"1", "7", "10", "1", "1", "1", " ", "", " "}});
    EXPECT_EQ(Refusal(), "Нагрузки, строка 1, столбец \"Тип\": значение \"7\" недопустимо: тип "
                         "нагрузки должен быть 1, 2, 3, 4, 5 или 6.");
}

} // namespace
} // namespace balka
