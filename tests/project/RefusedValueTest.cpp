// A value of the statics or of the design that the file lacks or holds wrong. A batch (--calc,
// with or without --json, --at, --select) calculates nothing from a value the file does not hold:
// exit 2, the file, the section, the key and the value found, "отсутствует" or "неверное
// значение". The window opens the same file with the defaults in the fields, names each value
// in its one warning and gives no verdict until the user presses "Расчет".
#include "project/CommandLine.h"

#include "CommandLineFixture.h"

#include "graphics/RecordingCanvas.h"
#include "model/FileAccess.h"
#include "model/Numbers.h"
#include "model/TextEncoding.h"
#include "project/ProjectCommands.h"
#include "project/TempFolder.h"
#include "support/RecordingMessageSink.h"
#include "support/RecordingView.h"
#include "workspace/Workspace.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>

namespace balka {
namespace {

namespace fs = std::filesystem;

// Two hinged spans of 4 m under 100 kg/m (Yf 1,2) on the whole beam, one element of 75 x 300 mm
// under СП 64 with every key of the current rules: every check passes.
const std::string kComplete =
    "[Геометрия]\r\nКоличество пролетов=2\r\nУгол=0\r\nЛевая опора=1\r\nПравая опора=1\r\n"
    "[Пролет 1]\r\nДлина=4\r\n[Пролет 2]\r\nДлина=4\r\n"
    "[Нагрузки]\r\nКоличество нагрузок=1\r\n"
    "[Нагрузка 1]\r\nПролет=0\r\nТип=1\r\nЗначение=100\r\nКоэффициент надежности=1,2\r\n"
    "Коэффициент длительности=1\r\nПривязка= \r\nДлина= \r\n"
    "[Отверстия]\r\nКоличество отверстий=0\r\n"
    "[Расчет]\r\nТип материала=0\r\nКоличество элементов=1\r\nШирина сечения=75\r\n"
    "Высота сечения=300\r\nКласс ответственности=1\r\nКласс эксплуатации=0\r\n"
    "Пропитка антипиренами=0\r\nТемпература до 35=1\r\nТемпература от 35 до 50=0\r\n"
    "Температура от 50=0\r\nТемпература=40\r\nДопустимый прогиб=9\r\nДлительные=0\r\n"
    "Кратковременные=1\r\nДлина Lp=\r\nМомент на участке Lp=\r\n"
    "Коэффициент формы эпюры на участке Lp=\r\nПодкрепление растянутой зоны=0\r\n"
    "Количество точек подкрепления растянутой зоны на участке Lp=\r\n"
    "Невыгодное загружение=1\r\nНормы=1\r\nКласс LVL=2\r\nРежим нагружения=0\r\n"
    "Класс условий эксплуатации=2\r\nСрок службы, лет=50\r\nВысота помещения более 6 м=0\r\n";

// The complete project with one line taken out (`from` and nothing in `to`) or replaced.
std::string Changed(const std::string& from, const std::string& to = "") {
    std::string text = kComplete;
    const size_t at = text.find(from);
    if (at == std::string::npos) {
        ADD_FAILURE() << "no line " << from;
        return text;
    }
    return text.replace(at, from.size(), to);
}

// The complete project with `extra` after it.
std::string Added(const std::string& extra) {
    return kComplete + extra;
}

struct OddFile {
    const char* Name;
    std::string Text;
    // The refusal's words for the value, as the window's warning says them as well.
    const char* Named;
};

void PrintTo(const OddFile& c, std::ostream* out) {
    *out << c.Name;
}

class RefusedValueTest : public CommandLineFixture<::testing::TestWithParam<OddFile>> {
  protected:
    std::string Write(const std::string& utf8Text) const {
        return CommandLineFixture::Write("Проект.lvl", utf8Text);
    }
};

TEST_F(RefusedValueTest, TheCompleteProjectPasses) {
    const CalcRun run = Calc({"--calc", Write(kComplete)});
    EXPECT_EQ(run.Status, kCommandLineSucceeded) << run.Err;
    EXPECT_EQ(run.Err, "");
    EXPECT_NE(run.Out.find("проверка по моменту выполняется"), std::string::npos) << run.Out;
}

TEST_P(RefusedValueTest, EveryBatchCallRefusesItNamingTheValue) {
    const std::string path = Write(GetParam().Text);
    const std::string named = GetParam().Named;
    const std::vector<std::vector<std::string>> calls = {{"--calc", path},
                                                         {"--calc", path, "--json"},
                                                         {"--calc", path, "--at", "1"},
                                                         {"--calc", path, "--select"},
                                                         {"--calc", path, "--select", "--json"}};
    for (const std::vector<std::string>& call : calls) {
        const CalcRun run = Calc(call);
        const std::string shown = call.back();
        EXPECT_EQ(run.Status, kCommandLineFailed) << shown << "\n" << run.Err;
        EXPECT_EQ(run.Err.find("В файле Проект.lvl "), 0u) << shown << "\n" << run.Err;
        EXPECT_NE(run.Err.find(named), std::string::npos) << shown << "\n" << run.Err;
        EXPECT_NE(run.Err.find("Расчет не выполнен"), std::string::npos) << run.Err;
        EXPECT_EQ(run.Out.find("проверк"), std::string::npos) << shown << "\n" << run.Out;
        if (call.back() == "--json") {
            const nlohmann::json line = nlohmann::json::parse(run.Out);
            EXPECT_NE(line.at("message").get<std::string>().find(named), std::string::npos)
                << run.Out;
        }
    }
}

// The window opens it as before, the defaults in the fields, with the one warning that names
// the value; nothing is designed until the user asks.
TEST_P(RefusedValueTest, TheWindowOpensItNamingTheValueAndWaitsForCalculate) {
    const std::string path = Write(GetParam().Text);
    RecordingView view;
    RecordingMessageSink messages;
    Workspace space(view, messages, BuildTreeFolders(programFolder_));
    space.LoadReferenceData();
    try {
        OpenProject(space, path);
    } catch (const std::exception&) {
        // A beam the defaults leave without a scheme stops its recalculation; the file is open.
    }
    EXPECT_EQ(space.Beam.FilePath, path);
    ASSERT_FALSE(messages.Messages.empty());
    const std::string& warning = messages.Messages.front();
    EXPECT_EQ(warning.find("В файле Проект.lvl "), 0u) << warning;
    EXPECT_NE(warning.find(GetParam().Named), std::string::npos) << warning;
    EXPECT_EQ(warning.find("не хватает"), std::string::npos) << warning;
    EXPECT_NE(warning.find("Вместо них использованы значения по умолчанию: проверьте их, прежде "
                           "чем нажать «Расчет»."),
              std::string::npos)
        << warning;
    EXPECT_FALSE(space.Beam.Calculated);
    EXPECT_EQ(space.Design.ShownPanel, DesignDialog::ResultPanel::None);
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedValueTest,
    ::testing::Values(
        // A count the file lacks while its rows are there.
        OddFile{"LoadCountWithRows", Changed("Количество нагрузок=1\r\n"),
                "отсутствует: [Нагрузки] Количество нагрузок (а разделы [Нагрузка 1] есть)"},
        OddFile{"SpanCountWithRows", Changed("Количество пролетов=2\r\n"),
                "отсутствует: [Геометрия] Количество пролетов (а разделы [Пролет 1], [Пролет 2] "
                "есть)"},
        OddFile{"HingeCountWithRows",
                Added("[Шарниры]\r\n[Шарнир 1]\r\nПролет=1\r\nПривязка=3\r\n"),
                "отсутствует: [Шарниры] Количество (а разделы [Шарнир 1] есть)"},
        OddFile{"HingesSectionWithRows", Added("[Шарнир 1]\r\nПролет=1\r\nПривязка=3\r\n"),
                "отсутствует: раздел [Шарниры] (а разделы [Шарнир 1] есть)"},
        OddFile{"LoadsSectionMissing", Changed("[Нагрузки]\r\nКоличество нагрузок=1\r\n"),
                "отсутствует: раздел [Нагрузки] (а разделы [Нагрузка 1] есть)"},
        // A value of the statics.
        OddFile{"AngleMissing", Changed("Угол=0\r\n"), "отсутствует: [Геометрия] Угол"},
        OddFile{"SupportMissing", Changed("Левая опора=1\r\n"),
                "отсутствует: [Геометрия] Левая опора"},
        OddFile{"SupportWrong", Changed("Левая опора=1", "Левая опора=7"),
                "неверное значение: [Геометрия] Левая опора = 7"},
        OddFile{"HolesSectionMissing", Changed("[Отверстия]\r\nКоличество отверстий=0\r\n"),
                "отсутствует: раздел [Отверстия]"},
        OddFile{"StiffnessOfAFixedEnd",
                Changed("Левая опора=1", "Левая опора=2") + "[Опора 1]\r\nЖесткость=100\r\n",
                "неверное значение: [Опора 1] Жесткость = 100 (заделка не может быть упругой "
                "опорой и не может иметь осадку)"},
        OddFile{"SettlementOfAFixedEnd",
                Changed("Правая опора=1", "Правая опора=2") + "[Опора 3]\r\nОсадка=5\r\n",
                "неверное значение: [Опора 3] Осадка = 5 (заделка"},
        OddFile{"BearingLengthWrong", Added("[Опора 1]\r\nДлина опирания=много\r\n"),
                "неверное значение: [Опора 1] Длина опирания = много"},
        // A value of the design.
        OddFile{"DesignSectionMissing", kComplete.substr(0, kComplete.find("[Расчет]")),
                "отсутствует: раздел [Расчет]"},
        OddFile{"StrengthClassAboveTheList", Changed("Класс LVL=2", "Класс LVL=3"),
                "неверное значение: [Расчет] Класс LVL = 3"},
        OddFile{"StrengthClassNegative", Changed("Класс LVL=2", "Класс LVL=-1"),
                "неверное значение: [Расчет] Класс LVL = -1"},
        OddFile{"StrengthClassMissing", Changed("Класс LVL=2\r\n"),
                "отсутствует: [Расчет] Класс LVL"},
        OddFile{"DeflectionLimitMissing", Changed("Допустимый прогиб=9\r\n"),
                "отсутствует: [Расчет] Допустимый прогиб"},
        OddFile{"DeflectionLimitWrong", Changed("Допустимый прогиб=9", "Допустимый прогиб=10"),
                "неверное значение: [Расчет] Допустимый прогиб = 10"},
        OddFile{"WidthMissing", Changed("Ширина сечения=75\r\n"),
                "отсутствует: [Расчет] Ширина сечения"},
        OddFile{"HeightMissing", Changed("Высота сечения=300\r\n"),
                "отсутствует: [Расчет] Высота сечения"},
        OddFile{"NormsWrong", Changed("Нормы=1", "Нормы=2"),
                "неверное значение: [Расчет] Нормы = 2"},
        OddFile{"LoadModeWrong", Changed("Режим нагружения=0", "Режим нагружения=Г"),
                "неверное значение: [Расчет] Режим нагружения = Г"},
        OddFile{"UseClassWrong",
                Changed("Класс условий эксплуатации=2", "Класс условий эксплуатации=6"),
                "неверное значение: [Расчет] Класс условий эксплуатации = 6"},
        OddFile{"MaterialTypeWrong", Changed("Тип материала=0", "Тип материала=4"),
                "неверное значение: [Расчет] Тип материала = 4"},
        OddFile{"ResponsibilityWrong",
                Changed("Класс ответственности=1", "Класс ответственности=3"),
                "неверное значение: [Расчет] Класс ответственности = 3"},
        OddFile{"IndexOfTheSmallestInteger",
                Changed("Класс эксплуатации=0", "Класс эксплуатации=-2147483648"),
                "неверное значение: [Расчет] Класс эксплуатации = -2147483648"},
        OddFile{"IndexBeyondTheLargestInteger",
                Changed("Допустимый прогиб=9", "Допустимый прогиб=2147483648"),
                "неверное значение: [Расчет] Допустимый прогиб = 2147483648"}),
    [](const ::testing::TestParamInfo<OddFile>& info) { return info.param.Name; });

} // namespace
} // namespace balka
