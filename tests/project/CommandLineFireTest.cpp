// The fire check on the command line: a project that asks for R60 gets its lines and the JSON
// object "Fire"; one without the keys calculates as before; one that asks for a fire check and
// lacks a fire value, or holds one out of range, is refused with the file, section, key and the
// value found, and nothing is calculated from a default.
#include "project/CommandLine.h"

#include "CommandLineFixture.h"

#include "graphics/RecordingCanvas.h"
#include "model/FileAccess.h"
#include "model/Numbers.h"
#include "model/TextEncoding.h"
#include "project/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <ostream>
#include <string>

namespace balka {
namespace {

namespace fs = std::filesystem;

// A 6 m span on hinges under 100 kg/m permanent (Yf 1,2), 150 x 450 mm of LVL 1/К45 under СП 64.
const std::string kProject =
    "[Геометрия]\r\nКоличество пролетов=1\r\nУгол=0\r\nЛевая опора=1\r\nПравая опора=1\r\n"
    "[Пролет 1]\r\nДлина=6\r\n"
    "[Нагрузки]\r\nКоличество нагрузок=1\r\n[Нагрузка 1]\r\nПролет=1\r\nТип=1\r\n"
    "Значение=100\r\nКоэффициент надежности=1,2\r\nКоэффициент длительности=1\r\n"
    "Привязка= \r\nДлина= \r\n[Отверстия]\r\nКоличество отверстий=0\r\n"
    "[Расчет]\r\nТип материала=0\r\nКоличество элементов=1\r\nШирина сечения=150\r\n"
    "Высота сечения=450\r\nКласс ответственности=1\r\nКласс эксплуатации=0\r\n"
    "Пропитка антипиренами=0\r\nТемпература до 35=1\r\nТемпература от 35 до 50=0\r\n"
    "Температура от 50=0\r\nТемпература=40\r\nДопустимый прогиб=9\r\nДлительные=0\r\n"
    "Кратковременные=1\r\nДлина Lp=\r\nМомент на участке Lp=\r\n"
    "Коэффициент формы эпюры на участке Lp=\r\nПодкрепление растянутой зоны=0\r\n"
    "Количество точек подкрепления растянутой зоны на участке Lp=\r\n"
    "Невыгодное загружение=0\r\nНормы=1\r\nКласс LVL=0\r\nРежим нагружения=0\r\n"
    "Класс условий эксплуатации=2\r\nСрок службы, лет=50\r\nВысота помещения более 6 м=0\r\n";

const std::string kFireKeys =
    "Предел огнестойкости=60\r\nОбогрев сечения=0\r\nОгнезащита=0\r\nТип LVL=0\r\n"
    "Переход к обеспеченности 0,8=0\r\nПожар: коэффициент сочетаний=0,8\r\n"
    "Пожар: коэффициент надежности=0,5\r\n";

class CommandLineFireTest : public CommandLineFixture<> {};

TEST_F(CommandLineFireTest, AProjectAskingForR60GetsItsLinesAndTheFireObject) {
    const CalcRun run = Calc({"--calc", "--json", Write("огонь.lvl", kProject + kFireKeys)});
    ASSERT_EQ(run.Status, 0) << run.Err;
    const nlohmann::json json = nlohmann::json::parse(run.Out);
    const nlohmann::json& fire = json["design"]["Fire"];
    EXPECT_EQ(fire["Required"], 60);
    EXPECT_EQ(fire["Faces"], 3);
    EXPECT_EQ(fire["LvlType"], "I");
    EXPECT_NEAR(fire["EffectiveWidth"].get<double>(), 42.4, 1e-3);
    EXPECT_NEAR(fire["EffectiveHeight"].get<double>(), 396.2, 1e-3);
    EXPECT_NEAR(fire["FireStrength"].get<double>(), 36.0, 1e-4);
    EXPECT_NEAR(fire["MaterialFactor"].get<double>(), 1.0, 0);
    // 100 kg/m permanent, normative in fire: 100 x 36 / 8.
    EXPECT_NEAR(fire["FireMoment"].get<double>(), 450, 1e-3);
    EXPECT_EQ(fire["Passed"], true);
    // Stability on lp = 6 m governs: at 60 min φм = 140 x 4,24^2 x 1,13 / (600 x 39,62) = 0,120
    // and σ = 4500 / (0,120 x 1109,3) = 33,8 < 36 MPa; at 61 min b_ef = 40,8 mm gives 39,4 > 36.
    EXPECT_EQ(fire["ResistanceMinutes"].get<int>(), 60);
    bool line = false;
    for (const auto& entry : json["design"]["Lines"]) {
        line = line || entry["Text"] == "Огнестойкость R60: M < Mпред, 450 < 3993,4 [кг*м], "
                                         "обеспечена.";
    }
    EXPECT_TRUE(line) << run.Out;
}

TEST_F(CommandLineFireTest, AProjectWithoutTheKeysHasNoFireCheck) {
    const CalcRun run = Calc({"--calc", "--json", Write("без.lvl", kProject)});
    ASSERT_EQ(run.Status, 0) << run.Err;
    const nlohmann::json json = nlohmann::json::parse(run.Out);
    EXPECT_FALSE(json["design"].contains("Fire"));
}

TEST_F(CommandLineFireTest, ARatingOfNoneNeedsNoOtherKey) {
    const CalcRun run =
        Calc({"--calc", "--json", Write("нет.lvl", kProject + "Предел огнестойкости=0\r\n")});
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_FALSE(nlohmann::json::parse(run.Out)["design"].contains("Fire"));
}

TEST_F(CommandLineFireTest, TheSelectionMarksSizesThatFailOnlyInFire) {
    const CalcRun run = Calc({"--calc", "--select", "--json", Write("подбор.lvl",
                                                                     kProject + kFireKeys)});
    ASSERT_NE(run.Status, 2) << run.Err;
    const nlohmann::json json = nlohmann::json::parse(run.Out);
    EXPECT_EQ(json["selection"]["FireChecked"], true) << run.Out;
    bool fireOnly = false;
    for (const auto& row : json["selection"]["Codes"]) {
        for (const auto& code : row) {
            fireOnly = fireOnly || code == 4;
        }
    }
    // 100 kg/m on 6 m: the narrow sizes of the catalogue carry it cold and burn through at R60.
    EXPECT_TRUE(fireOnly) << run.Out;
}

struct RefusedCase {
    const char* Name;
    const char* Line;    // replaces the key's line of kFireKeys
    const char* Key;
    const char* Reason; // "отсутствует" or "неверное значение"
    const char* Value;  // " = 2" as the message shows a wrong value, empty for a missing key
};

std::ostream& operator<<(std::ostream& out, const RefusedCase& c) {
    return out << c.Name;
}

class CommandLineFireRefusalTest : public CommandLineFireTest,
                                   public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(CommandLineFireRefusalTest, IsRefusedNamingTheKey) {
    const RefusedCase& c = GetParam();
    std::string keys = kFireKeys;
    const std::string start = std::string(c.Key) + "=";
    const size_t at = keys.find(start);
    ASSERT_NE(at, std::string::npos);
    const size_t end = keys.find("\r\n", at) + 2;
    keys.replace(at, end - at, c.Line);
    const std::string path = Write("неполный.lvl", kProject + keys);
    const CalcRun run = Calc({"--calc", path});
    EXPECT_EQ(run.Status, kCommandLineFailed);
    EXPECT_EQ(run.Out, "");
    EXPECT_NE(run.Err.find(std::string("В файле неполный.lvl ") + c.Reason + ": [Расчет] " + c.Key +
                           c.Value + "."),
              std::string::npos)
        << run.Err;
    EXPECT_NE(run.Err.find("Расчет не выполнен"), std::string::npos) << run.Err;

    const CalcRun json = Calc({"--calc", "--json", path});
    EXPECT_EQ(json.Status, kCommandLineFailed);
    EXPECT_NE(json.Out.find("\"message\""), std::string::npos) << json.Out;
}

INSTANTIATE_TEST_SUITE_P(
    Fire, CommandLineFireRefusalTest,
    ::testing::Values(
        RefusedCase{"ProtectionMissing", "", "Огнезащита", "отсутствует", ""},
        RefusedCase{"FacesMissing", "", "Обогрев сечения", "отсутствует", ""},
        RefusedCase{"LvlTypeOutOfList", "Тип LVL=2\r\n", "Тип LVL", "неверное значение", " = 2"},
        RefusedCase{"ProtectionOutOfList", "Огнезащита=4\r\n", "Огнезащита",
                    "неверное значение", " = 4"},
        RefusedCase{"PsiNotANumber", "Пожар: коэффициент сочетаний=много\r\n",
                    "Пожар: коэффициент сочетаний", "неверное значение", " = много"},
        RefusedCase{"GammaFAboveOne", "Пожар: коэффициент надежности=1,5\r\n",
                    "Пожар: коэффициент надежности", "неверное значение", " = 1,5"},
        RefusedCase{"GammaFMissing", "", "Пожар: коэффициент надежности", "отсутствует", ""},
        RefusedCase{"RatingNoRating", "Предел огнестойкости=50\r\n", "Предел огнестойкости",
                    "неверное значение", " = 50"}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace balka
