// A couple and holes on the command line, against numbers a reader can check by hand. A simple
// span of 6 m, 39 x 200, a couple of 500 kg*m at its middle under the current rules: the shear
// is constant, -C / L, so the exact deflection is the bending one, C L^2 / (72 sqrt 3 E I)
// (5,136 mm with this section's E), the line has no step at the couple and stands at 0 there;
// "Mmax" is no side of the couple's jump, "CoupleSides" lists both, and --at reads
// "M = -250 / 250". On the example with holes the shear capacity at each hole, Rs b (h - d) / 1,5
// for holes at mid-height, is below the uncut section's and lower at the larger hole, under both
// design bases.
#include "project/CommandLine.h"

#include "CommandLineRun.h"

#include "model/FileAccess.h"
#include "model/Numbers.h"
#include "model/TextEncoding.h"
#include "project/TempFolder.h"
#include "workspace/ProgramFolders.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace balka {
namespace {

std::filesystem::path RepositoryRoot() {
    return std::filesystem::path(BALKA_TEST_DATA).parent_path().parent_path();
}

std::string CoupleProject() {
    return "[Геометрия]\r\nКоличество пролетов=1\r\nУгол=0\r\nЛевая опора=1\r\nПравая опора=1\r\n"
           "[Пролет 1]\r\nДлина=6\r\n"
           "[Нагрузки]\r\nКоличество нагрузок=1\r\n[Нагрузка 1]\r\nПролет=1\r\nТип=6\r\n"
           "Значение=500\r\nКоэффициент надежности=1\r\nКоэффициент длительности=1\r\n"
           "Привязка=3\r\nДлина= \r\nПостоянная=1\r\n"
           "[Отверстия]\r\nКоличество отверстий=0\r\n"
           "[Расчет]\r\nТип материала=0\r\nКоличество элементов=1\r\nШирина сечения=39\r\n"
           "Высота сечения=200\r\nКласс ответственности=1\r\nКласс эксплуатации=0\r\n"
           "Пропитка антипиренами=0\r\nТемпература до 35=1\r\nТемпература от 35 до 50=0\r\n"
           "Температура от 50=0\r\nТемпература=20\r\nДопустимый прогиб=3\r\nДлительные=0\r\n"
           "Кратковременные=1\r\nДлина Lp=\r\nМомент на участке Lp=\r\n"
           "Коэффициент формы эпюры на участке Lp=\r\nПодкрепление растянутой зоны=0\r\n"
           "Количество точек подкрепления растянутой зоны на участке Lp=\r\nНормы=1\r\n"
           "Класс LVL=0\r\nРежим нагружения=0\r\nКласс условий эксплуатации=1\r\n"
           "Срок службы, лет=50\r\nВысота помещения более 6 м=0\r\n";
}

class CommandLineCouplesTest : public ::testing::Test {
  protected:
    void SetUp() override { SetDecimalSeparator(','); }

    std::string Write(const std::string& name, const std::string& bytes) const {
        const std::string path = (folder_.Path() / name).string();
        WriteFileReplacing(path, bytes);
        return path;
    }

    static CalcRun Calc(const std::vector<std::string>& args) {
        CommandLineSetup setup;
        setup.Folders = BuildTreeFolders(RepositoryRoot());
        return RunCalc(args, setup);
    }

    TempFolder folder_;
};

TEST_F(CommandLineCouplesTest, CoupleAloneDeflectsBySpanBendingAndTheLineDoesNotStep) {
    const std::string path = Write("Момент.lvl", EncodeWindows1251(CoupleProject()));
    const CalcRun run = Calc({"--calc", path, "--json", "--at", "2.999", "--at", "3", "--at",
                              "3.001", "--at", "3.05"});
    ASSERT_NE(run.Status, kCommandLineFailed) << run.Err;
    const nlohmann::json json = nlohmann::json::parse(run.Out);
    const nlohmann::json& design = json.at("design");
    ASSERT_EQ(design.at("Norms"), "СП 64.13330.2017");
    const double EI = design.at("Modulus").get<double>() * design.at("Inertia").get<double>();
    const double bending = 1e6 * 500 * 36 / (72 * std::sqrt(3.0)) / EI;
    const nlohmann::json& spanCalc = design.at("SpanCalcs")[0];
    EXPECT_NEAR(spanCalc.at("Deflection").get<double>(), bending, 1e-3 * bending);
    EXPECT_NEAR(spanCalc.at("ShearDeflection").get<double>(), 0, 1e-3);

    const nlohmann::json& span = json.at("spans")[0];
    EXPECT_EQ(span.at("MMax"), 0);
    ASSERT_EQ(span.at("CoupleSides").size(), 1u);
    EXPECT_EQ(span.at("CoupleSides")[0].at("X"), 3000);
    EXPECT_FLOAT_EQ(span.at("CoupleSides")[0].at("MLeft").get<float>(), -250);
    EXPECT_FLOAT_EQ(span.at("CoupleSides")[0].at("MRight").get<float>(), 250);

    const nlohmann::json& points = json.at("At");
    ASSERT_EQ(points.size(), 4u);
    std::vector<double> u;
    for (const nlohmann::json& point : points) {
        u.push_back(point.at("Deflection").get<double>());
    }
    // 1 mm on either side of the couple the line has moved by the slope times 1 mm at most, in
    // opposite senses: the line is antisymmetric about the couple and does not step.
    EXPECT_NEAR(u[0], -u[2], 1e-3);
    EXPECT_NEAR(u[0], 0, 0.01);
    EXPECT_NEAR(u[1], 0, 0.01);
    // 50 mm on: the slope at the couple, C L / (12 E I), times 50 mm, and no step.
    EXPECT_LT(std::fabs(u[3]), 1.1 * 1e3 * 500 * 6.0 / 12 / EI * 0.05 * 1000);
    EXPECT_FLOAT_EQ(points[1].at("M").get<float>(), -250);
    EXPECT_FLOAT_EQ(points[1].at("MRight").get<float>(), 250);

    const CalcRun text = Calc({"--calc", path, "--at", "3"});
    EXPECT_NE(text.Out.find("В точке x = 3 м: M = -250 / 250 кг*м"), std::string::npos)
        << text.Out;
    EXPECT_NE(text.Out.find("Mmax = 0 кг*м при x = 0 м, у момента при x = 3 м: M = -250 / 250 "
                            "кг*м"),
              std::string::npos)
        << text.Out;
}

struct BasisCase {
    const char* name;
    const char* norms; // appended to [Расчет], empty for the file as it is
};

class HoleCapacityExampleTest : public CommandLineCouplesTest,
                                public ::testing::WithParamInterface<BasisCase> {};

TEST_P(HoleCapacityExampleTest, EveryHoleBelowTheUncutSectionAndTheLargerLower) {
    const std::optional<std::string> bytes =
        ReadWholeFile(RepositoryRoot() / "examples" / "Балка-с-отверстиями.lvl");
    ASSERT_TRUE(bytes.has_value());
    const std::string path =
        Write("Отверстия.lvl", *bytes + EncodeWindows1251(GetParam().norms));
    const CalcRun run = Calc({"--calc", path, "--json"});
    ASSERT_NE(run.Status, kCommandLineFailed) << run.Err;
    const nlohmann::json design = nlohmann::json::parse(run.Out).at("design");
    const double uncut = design.at("ShearCapacity").get<double>();
    const nlohmann::json& holes = design.at("Weaks");
    ASSERT_EQ(holes.size(), 2u);
    ASSERT_EQ(holes[0].at("Diameter"), 50);
    ASSERT_EQ(holes[1].at("Diameter"), 80);
    const double at50 = holes[0].at("ShearCapacity").get<double>();
    const double at80 = holes[1].at("ShearCapacity").get<double>();
    EXPECT_LT(at50, uncut);
    EXPECT_LT(at80, at50);
    // Holes at mid-height of h = 40 cm: Rs b (h - d) / 1,5 against Rs b h / 1,5.
    EXPECT_NEAR(at50 / uncut, 35.0 / 40, 1e-6);
    EXPECT_NEAR(at80 / uncut, 32.0 / 40, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    Bases, HoleCapacityExampleTest,
    ::testing::Values(BasisCase{"FormerRules", ""},
                      BasisCase{"CurrentRules", "Нормы=1\r\nКласс LVL=0\r\nРежим нагружения=0\r\n"
                                                "Класс условий эксплуатации=1\r\n"
                                                "Срок службы, лет=50\r\n"
                                                "Высота помещения более 6 м=0\r\n"}),
    [](const ::testing::TestParamInfo<BasisCase>& info) { return info.param.name; });

} // namespace
} // namespace balka
