// The command line's text summary: lengths and positions to the millimetre, and with the
// arrangements of temporary loads the envelope's moments and shears, the ones the checks use.
#include "project/CommandLine.h"

#include "CommandLineFixture.h"

#include "model/FileAccess.h"
#include "model/Numbers.h"
#include "model/TextEncoding.h"
#include "project/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace balka {
namespace {

namespace fs = std::filesystem;

const std::string kDesign =
    "[Расчет]\r\nТип материала=0\r\nКоличество элементов=1\r\nШирина сечения=75\r\n"
    "Высота сечения=600\r\nКласс ответственности=0\r\nКласс эксплуатации=0\r\n"
    "Пропитка антипиренами=0\r\nТемпература до 35=1\r\nТемпература от 35 до 50=0\r\n"
    "Температура от 50=0\r\nТемпература=40\r\nДопустимый прогиб=0\r\nДлительные=0\r\n"
    "Кратковременные=1\r\nДлина Lp=\r\nМомент на участке Lp=\r\n"
    "Коэффициент формы эпюры на участке Lp=\r\nПодкрепление растянутой зоны=0\r\n"
    "Количество точек подкрепления растянутой зоны на участке Lp=\r\n";

class CommandLineSummaryTest : public CommandLineFixture<> {
  protected:
    // No pictures: the summary draws none.
    CalcRun Calc(const std::vector<std::string>& args) const {
        CommandLineSetup setup;
        setup.Folders = BuildTreeFolders(programFolder_);
        return RunCalc(args, setup);
    }
};

// One span of 12,345 m on hinges with 1000 kg at 10,001 m: with four significant digits these
// were "12,35 м" and "10 м".
TEST_F(CommandLineSummaryTest, LengthsAndPositionsAreWrittenToTheMillimetre) {
    const std::string path = Write(
        "Точно.lvl",
        "[Геометрия]\r\nКоличество пролетов=1\r\nУгол=0\r\nЛевая опора=1\r\nПравая опора=1\r\n"
        "[Пролет 1]\r\nДлина=12,345\r\n[Нагрузки]\r\nКоличество нагрузок=1\r\n[Нагрузка 1]\r\n"
        "Пролет=1\r\nТип=4\r\nЗначение=1000\r\nКоэффициент надежности=1\r\n"
        "Коэффициент длительности=1\r\nПривязка=10,001\r\nДлина= \r\n"
        "[Отверстия]\r\nКоличество отверстий=0\r\n" +
            kDesign);
    const CalcRun run = Calc({"--calc", path, "--at", "10.001", "--at", "12.345"});
    ASSERT_NE(run.Status, kCommandLineFailed) << run.Err;
    for (const char* text :
         {"Угол наклона: 0°, длина: 12,345 м, по скату: 12,345 м\n",
          "Пролет 1: L = 12,345 м, ", "кг*м при x = 10,001 м\n",
          "  нагрузка сосредоточенная: 1000 кг, x = 10,001 м\n", "В точке x = 10,001 м: ",
          "В точке x = 12,345 м: "}) {
        EXPECT_NE(run.Out.find(text), std::string::npos) << text << "\n" << run.Out;
    }

    const CalcRun off = Calc({"--calc", path, "--at", "12.346"});
    EXPECT_EQ(off.Status, kCommandLineFailed);
    EXPECT_EQ(off.Err, "Точка x = 12.346 м лежит вне балки: ее длина 12,345 м.\n");
}

// A 6 m span on hinges with a 2 m overhang on the right, both under a temporary 100 kg/m
// (Yf 1,2: 120 kg/m). All loaded, the overhang's -q 2^2 / 2 = -240 kg*m lifts the span: its
// largest moment is 320^2 / (2 q) = 426,7 kg*m. With the overhang unloaded the span is a
// simple beam: q 6^2 / 8 = 540 kg*m at 3 m, the moment the check compares. The support moment
// ranges from -240 (overhang loaded) to 0 (unloaded); the largest shear, 400 kg left of the
// support, is the all-loaded one.
TEST_F(CommandLineSummaryTest, ArrangementsGiveTheEnvelopesMoments) {
    const std::string path = Write(
        "Консоль.lvl",
        "[Геометрия]\r\nКоличество пролетов=2\r\nУгол=0\r\nЛевая опора=1\r\nПравая опора=3\r\n"
        "[Пролет 1]\r\nДлина=6\r\n[Пролет 2]\r\nДлина=2\r\n"
        "[Нагрузки]\r\nКоличество нагрузок=1\r\n[Нагрузка 1]\r\nПролет=0\r\nТип=1\r\n"
        "Значение=100\r\nКоэффициент надежности=1,2\r\nКоэффициент длительности=1\r\n"
        "Привязка= \r\nДлина= \r\nПостоянная=0\r\n"
        "[Отверстия]\r\nКоличество отверстий=0\r\n" +
            kDesign + "Невыгодное загружение=1\r\n");
    const CalcRun run = Calc({"--calc", path});
    ASSERT_NE(run.Status, kCommandLineFailed) << run.Err;
    for (const char* text :
         {"Пролет 1: L = 6 м, MA = 0 кг*м, MB = -240 ... 0 кг*м, Mmax = 540 кг*м при x = 3 м\n",
          "Наибольший момент: 540 кг*м, наибольшая поперечная сила: 400 кг\n",
          "M < Mпред, 540 < "}) {
        EXPECT_NE(run.Out.find(text), std::string::npos) << text << "\n" << run.Out;
    }

    // Off, the all-loaded values as before.
    std::string allLoaded = ReadWholeFile(path).value_or("");
    allLoaded.replace(allLoaded.find(EncodeWindows1251("Невыгодное загружение=1")),
                      EncodeWindows1251("Невыгодное загружение=1").size(),
                      EncodeWindows1251("Невыгодное загружение=0"));
    WriteFileReplacing(path, allLoaded);
    const CalcRun off = Calc({"--calc", path});
    EXPECT_NE(off.Out.find("Пролет 1: L = 6 м, MA = 0 кг*м, MB = -240 кг*м, Mmax = 426,7 кг*м"),
              std::string::npos)
        << off.Out;
    EXPECT_NE(off.Out.find("Наибольший момент: 426,7 кг*м"), std::string::npos) << off.Out;
}

} // namespace
} // namespace balka
