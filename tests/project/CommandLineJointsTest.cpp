// Hinges, yielding supports and couples on the command line: the JSON's "Hinges", each
// reaction's "Stiffness" and "Settlement", a couple's "Moment" and the EI used; the summary's
// lines for them; and a yielding beam without a valid section refused with exit status 2.
#include "project/CommandLine.h"

#include "CommandLineRun.h"

#include "model/FileAccess.h"
#include "model/Numbers.h"
#include "model/TextEncoding.h"
#include "project/TempFolder.h"
#include "workspace/ProgramFolders.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace balka {
namespace {

// Two spans of 4 and 3 m on hinges under a couple of 200 kg*m (γf 1,2) at 1,5 m of span 1, a
// hinge at 1 m of span 2, the middle support on a spring of 150 kg/mm, the right end settling
// 5 mm; the section 75 x 300 of grade A.
std::string Project(const std::string& width) {
    return "[Геометрия]\r\nКоличество пролетов=2\r\nУгол=0\r\nЛевая опора=1\r\nПравая опора=1\r\n"
           "[Пролет 1]\r\nДлина=4\r\n[Пролет 2]\r\nДлина=3\r\n"
           "[Нагрузки]\r\nКоличество нагрузок=1\r\n[Нагрузка 1]\r\nПролет=1\r\nТип=6\r\n"
           "Значение=200\r\nКоэффициент надежности=1,2\r\nКоэффициент длительности=1\r\n"
           "Привязка=1,5\r\nДлина= \r\nПостоянная=1\r\n"
           "[Отверстия]\r\nКоличество отверстий=0\r\n"
           "[Расчет]\r\nТип материала=0\r\nКоличество элементов=1\r\nШирина сечения=" +
           width +
           "\r\nВысота сечения=300\r\nКласс ответственности=1\r\nКласс эксплуатации=0\r\n"
           "Пропитка антипиренами=0\r\nТемпература до 35=1\r\nТемпература от 35 до 50=0\r\n"
           "Температура от 50=0\r\nТемпература=20\r\nДопустимый прогиб=2\r\nДлительные=0\r\n"
           "Кратковременные=1\r\nДлина Lp=\r\nМомент на участке Lp=\r\n"
           "Коэффициент формы эпюры на участке Lp=\r\nПодкрепление растянутой зоны=0\r\n"
           "Количество точек подкрепления растянутой зоны на участке Lp=\r\n"
           "[Опора 2]\r\nЖесткость=150\r\n[Опора 3]\r\nОсадка=5\r\n"
           "[Шарниры]\r\nКоличество=1\r\n[Шарнир 1]\r\nПролет=2\r\nПривязка=1\r\n";
}

class CommandLineJointsTest : public ::testing::Test {
  protected:
    void SetUp() override { SetDecimalSeparator(','); }

    std::string Write(const std::string& text) const {
        const std::string path = (folder_.Path() / "Шарниры.lvl").string();
        WriteFileReplacing(path, EncodeWindows1251(text));
        return path;
    }

    CalcRun Calc(const std::vector<std::string>& args) const {
        CommandLineSetup setup;
        setup.Folders =
            BuildTreeFolders(std::filesystem::path(BALKA_TEST_DATA).parent_path().parent_path());
        return RunCalc(args, setup);
    }

    TempFolder folder_;
};

TEST_F(CommandLineJointsTest, TheJsonCarriesHingesYieldsAndTheMoment) {
    const CalcRun run = Calc({"--calc", Write(Project("75")), "--json"});
    ASSERT_NE(run.Status, kCommandLineFailed) << run.Err;
    const nlohmann::json json = nlohmann::json::parse(run.Out);
    const nlohmann::json& beam = json.at("beam");

    ASSERT_EQ(beam.at("Hinges").size(), 1u);
    EXPECT_EQ(beam.at("Hinges")[0].at("Span"), 1);
    EXPECT_EQ(beam.at("Hinges")[0].at("X"), 1000);
    // EI = 14000 MPa * 7,5 * 30^3 / 12 cm4 * 10^-3: a moment is no weight, so the loads have no
    // long-term share and mд,2 = 1.
    EXPECT_FLOAT_EQ(beam.at("BendingStiffness").get<float>(), 14000.0f * 16875.0f * 0.001f);

    const nlohmann::json& reactions = beam.at("Reactions");
    ASSERT_EQ(reactions.size(), 3u);
    EXPECT_TRUE(reactions[0].at("Stiffness").is_null());
    EXPECT_EQ(reactions[0].at("Settlement"), 0);
    EXPECT_EQ(reactions[1].at("Stiffness"), 150);
    EXPECT_EQ(reactions[1].at("Settlement"), 0);
    EXPECT_TRUE(reactions[2].at("Stiffness").is_null());
    EXPECT_EQ(reactions[2].at("Settlement"), 5);

    const nlohmann::json& load = json.at("spans")[0].at("Loads")[0];
    EXPECT_EQ(load.at("Type"), 6);
    EXPECT_EQ(load.at("Kind"), "сосредоточенный момент");
    EXPECT_EQ(load.at("Start"), 1500);
    EXPECT_FLOAT_EQ(load.at("Moment").get<float>(), 200.0f * 1.2f);
}

TEST_F(CommandLineJointsTest, TheSummaryListsThem) {
    const CalcRun run = Calc({"--calc", Write(Project("75"))});
    ASSERT_NE(run.Status, kCommandLineFailed) << run.Err;
    for (const char* line :
         {"  нагрузка сосредоточенный момент: 240 кг*м, x = 1,5 м\n",
          "Шарниры: 1 - пролет 2, x = 1 м\n",
          "Опоры податливы: усилия найдены при жесткости сечения EI = 236250 кг*м²\n",
          ", жесткость 150 кг/мм\n", ", осадка 5 мм\n"}) {
        EXPECT_NE(run.Out.find(line), std::string::npos) << line << "\n" << run.Out;
    }
}

TEST_F(CommandLineJointsTest, AYieldingBeamWithoutASectionIsRefused) {
    const CalcRun run = Calc({"--calc", Write(Project("ширина")), "--json"});
    EXPECT_EQ(run.Status, kCommandLineFailed);
    EXPECT_NE(run.Err.find("Расчет невозможен: у балки есть упругие опоры или осадки опор"),
              std::string::npos)
        << run.Err;
}

// A second hinge in the end span leaves its middle piece on two hinges: the beam can move.
TEST_F(CommandLineJointsTest, AHingeThatMakesAMechanismIsRefusedByName) {
    std::string text = Project("75");
    const std::string one = "[Шарниры]\r\nКоличество=1\r\n";
    text.replace(text.find(one), one.size(), "[Шарниры]\r\nКоличество=2\r\n");
    text += "[Шарнир 2]\r\nПролет=2\r\nПривязка=2\r\n";
    const CalcRun run = Calc({"--calc", Write(text), "--json"});
    EXPECT_EQ(run.Status, kCommandLineFailed);
    EXPECT_NE(run.Err.find("Шарниры 1 и 2 вместе делают пролет 2 изменяемым"), std::string::npos)
        << run.Err;
    EXPECT_NE(run.Out.find("\"beam\":null"), std::string::npos) << run.Out;
}

// Spans of 4 and 5 m on hinges with a hinge at 3 m of span 1, under the current rules (exact
// deflection) and the arrangements of temporary loads: 200 kg/m over the beam and 500 kg at 2,5 m
// of span 2, both temporary, and a permanent trapezoid of 100 ... 300 kg/m over 0,5 ... 3,5 m of
// span 1; the section 75 x 400.
std::string HingedCurrentRulesProject() {
    return "[Геометрия]\r\nКоличество пролетов=2\r\nУгол=0\r\nЛевая опора=1\r\nПравая опора=1\r\n"
           "[Пролет 1]\r\nДлина=4\r\n[Пролет 2]\r\nДлина=5\r\n"
           "[Нагрузки]\r\nКоличество нагрузок=3\r\n"
           "[Нагрузка 1]\r\nПролет=0\r\nТип=1\r\nЗначение=200\r\nКоэффициент надежности=1,2\r\n"
           "Коэффициент длительности=0,5\r\nПривязка= \r\nДлина= \r\nПостоянная=0\r\n"
           "[Нагрузка 2]\r\nПролет=2\r\nТип=4\r\nЗначение=500\r\nКоэффициент надежности=1,2\r\n"
           "Коэффициент длительности=0,5\r\nПривязка=2,5\r\nДлина= \r\nПостоянная=0\r\n"
           "[Нагрузка 3]\r\nПролет=1\r\nТип=5\r\nЗначение=100\r\nКоэффициент надежности=1,1\r\n"
           "Коэффициент длительности=1\r\nПривязка=0,5\r\nДлина=3\r\nПостоянная=1\r\n"
           "Значение в конце=300\r\n"
           "[Отверстия]\r\nКоличество отверстий=0\r\n"
           "[Расчет]\r\nТип материала=0\r\nКоличество элементов=1\r\nШирина сечения=75\r\n"
           "Высота сечения=400\r\nКласс ответственности=1\r\nКласс эксплуатации=0\r\n"
           "Пропитка антипиренами=0\r\nТемпература до 35=1\r\nТемпература от 35 до 50=0\r\n"
           "Температура от 50=0\r\nТемпература=40\r\nДопустимый прогиб=9\r\nДлительные=0\r\n"
           "Кратковременные=1\r\nДлина Lp=\r\nМомент на участке Lp=\r\n"
           "Коэффициент формы эпюры на участке Lp=\r\nПодкрепление растянутой зоны=0\r\n"
           "Количество точек подкрепления растянутой зоны на участке Lp=\r\n"
           "Невыгодное загружение=1\r\nНормы=1\r\nКласс LVL=0\r\nРежим нагружения=0\r\n"
           "Класс условий эксплуатации=2\r\nСрок службы, лет=50\r\n"
           "Высота помещения более 6 м=0\r\n"
           "[Шарниры]\r\nКоличество=1\r\n[Шарнир 1]\r\nПролет=1\r\nПривязка=3\r\n";
}

// Every span of the hinged beam keeps the shear part of its exact deflection, whichever
// arrangement of the temporary loads is its worst.
TEST_F(CommandLineJointsTest, HingedBeamKeepsTheShearPartOfItsExactDeflection) {
    const CalcRun run = Calc({"--calc", Write(HingedCurrentRulesProject()), "--json"});
    ASSERT_NE(run.Status, kCommandLineFailed) << run.Err;
    const nlohmann::json json = nlohmann::json::parse(run.Out);
    const nlohmann::json& spans = json.at("design").at("SpanCalcs");
    ASSERT_EQ(spans.size(), 2u);
    for (const nlohmann::json& span : spans) {
        const double total = span.at("Deflection").get<double>();
        const double shear = span.at("ShearDeflection").get<double>();
        EXPECT_GT(shear, 0.05 * total) << span.dump();
        EXPECT_NEAR(span.at("BendingDeflection").get<double>() + shear, total, 1e-4 * total);
    }
}

} // namespace
} // namespace balka
