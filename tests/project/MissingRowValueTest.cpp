// A row section that lacks a key its row needs reads as the default cell "1". The window opens
// such a file with its one warning, as it opens any partial file; a batch must not give a verdict
// on a value the file never held, so it names the section and the key and calculates nothing.
#include "project/CommandLine.h"

#include "CommandLineFixture.h"

#include "graphics/RecordingCanvas.h"
#include "model/FileAccess.h"
#include "model/Numbers.h"
#include "model/TextEncoding.h"
#include "project/ProjectCommands.h"
#include "project/ProjectFile.h"
#include "project/TempFolder.h"
#include "support/RecordingMessageSink.h"
#include "support/RecordingView.h"
#include "workspace/Workspace.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace balka {
namespace {

namespace fs = std::filesystem;

// Every key of the design section, one element of 75 x 600 mm.
const std::string kDesign =
    "[Расчет]\r\nТип материала=0\r\nКоличество элементов=1\r\nШирина сечения=75\r\n"
    "Высота сечения=600\r\nКласс ответственности=0\r\nКласс эксплуатации=0\r\n"
    "Пропитка антипиренами=0\r\nТемпература до 35=1\r\nТемпература от 35 до 50=0\r\n"
    "Температура от 50=0\r\nТемпература=40\r\nДопустимый прогиб=0\r\nДлительные=0\r\n"
    "Кратковременные=1\r\nДлина Lp=\r\nМомент на участке Lp=\r\n"
    "Коэффициент формы эпюры на участке Lp=\r\nПодкрепление растянутой зоны=0\r\n"
    "Количество точек подкрепления растянутой зоны на участке Lp=\r\n";

// One 4 m span on hinges (its section's lines as given) carrying one load (the lines of its
// section) and one hole (likewise).
std::string Project(const std::string& span, const std::string& load, const std::string& hole) {
    return "[Геометрия]\r\nКоличество пролетов=1\r\nУгол=0\r\nЛевая опора=1\r\nПравая опора=1\r\n"
           "[Пролет 1]\r\n" +
           span + "[Нагрузки]\r\nКоличество нагрузок=1\r\n[Нагрузка 1]\r\n" + load +
           "[Отверстия]\r\nКоличество отверстий=1\r\n[Отверстие 1]\r\n" + hole + kDesign;
}

const std::string kSpan = "Длина=4\r\n";
// Within the 1 m span that a span without its length reads as.
const std::string kHole = "Пролет=1\r\nДиаметр=20\r\nПривязка х=0,5\r\nПривязка у=0\r\n";

// A load section of the given kind with every key but `left` (none when empty).
std::string Load(const std::string& kind, const std::string& left = "") {
    const std::vector<std::pair<std::string, std::string>> keys = {
        {"Пролет", "1"},
        {"Тип", kind},
        {"Значение", "100"},
        {"Коэффициент надежности", "1,2"},
        {"Коэффициент длительности", "1"},
        {"Привязка", kind == "4" ? "2" : "1"},
        {"Длина", "2"},
        {"Значение в конце", "300"}};
    std::string text;
    for (const auto& [key, value] : keys) {
        if (key == "Значение в конце" && kind != "5") {
            continue;
        }
        if (key != left) {
            text += key + "=" + value + "\r\n";
        }
    }
    return text;
}

struct MissingValueCase {
    const char* Name;
    std::string Text;
    // How the refusal names the value: "[...] ...".
    const char* Named;
};

void PrintTo(const MissingValueCase& c, std::ostream* out) {
    *out << c.Name;
}

class MissingRowValueTest
    : public CommandLineFixture<::testing::TestWithParam<MissingValueCase>> {};

TEST_P(MissingRowValueTest, TheCommandLineNamesItAndGivesNoVerdict) {
    const std::string path = Write("Неполный.lvl", GetParam().Text);
    for (const bool json : {false, true}) {
        std::vector<std::string> args = {"--calc", path};
        if (json) {
            args.push_back("--json");
        }
        const CalcRun run = Calc(args);
        EXPECT_EQ(run.Status, kCommandLineFailed);
        EXPECT_EQ(run.Err.find("В файле Неполный.lvl отсутствует: " +
                               std::string(GetParam().Named) + ". Расчет не выполнен."),
                  0u)
            << run.Err;
        EXPECT_EQ(run.Out.find("проверка"), std::string::npos) << run.Out;
    }
}

// The window opens the file as before: the cell reads "1" and the one warning lists the key.
TEST_P(MissingRowValueTest, TheWindowOpensItWithItsWarning) {
    const std::string path = Write("Неполный.lvl", GetParam().Text);
    RecordingView view;
    RecordingMessageSink messages;
    Workspace space(view, messages, BuildTreeFolders(programFolder_));
    space.LoadReferenceData();
    try {
        EXPECT_EQ(OpenProject(space, path), OpenResult::Opened);
    } catch (const std::exception&) {
        // A "1" the recalculation refuses (a point load at the span's end) stops it there.
    }
    EXPECT_EQ(space.Beam.FilePath, path);
    ASSERT_FALSE(messages.Messages.empty());
    EXPECT_EQ(messages.Messages.front().find("В файле Неполный.lvl отсутствует: " +
                                             std::string(GetParam().Named)),
              0u);
    EXPECT_NE(messages.Messages.front().find("Вместо них использованы значения по умолчанию: "
                                             "проверьте их, прежде чем нажать «Расчет»."),
              std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, MissingRowValueTest,
    ::testing::Values(
        MissingValueCase{"SpanLength", Project("", Load("2"), kHole),
                         "[Пролет 1] Длина"},
        MissingValueCase{"LoadValue", Project(kSpan, Load("2", "Значение"), kHole),
                         "[Нагрузка 1] Значение"},
        MissingValueCase{"LoadKind", Project(kSpan, Load("2", "Тип"), kHole),
                         "[Нагрузка 1] Тип"},
        MissingValueCase{"SafetyFactor", Project(kSpan, Load("1", "Коэффициент надежности"), kHole),
                         "[Нагрузка 1] Коэффициент надежности"},
        MissingValueCase{"DurationFactor",
                         Project(kSpan, Load("2", "Коэффициент длительности"), kHole),
                         "[Нагрузка 1] Коэффициент длительности"},
        MissingValueCase{"SpanOfASpanLoad", Project(kSpan, Load("2", "Пролет"), kHole),
                         "[Нагрузка 1] Пролет"},
        MissingValueCase{"PartLoadStart", Project(kSpan, Load("3", "Привязка"), kHole),
                         "[Нагрузка 1] Привязка"},
        MissingValueCase{"PartLoadLength", Project(kSpan, Load("3", "Длина"), kHole),
                         "[Нагрузка 1] Длина"},
        MissingValueCase{"PointPosition", Project(kSpan, Load("4", "Привязка"), kHole),
                         "[Нагрузка 1] Привязка"},
        MissingValueCase{"TrapezoidEndValue", Project(kSpan, Load("5", "Значение в конце"), kHole),
                         "[Нагрузка 1] Значение в конце"},
        MissingValueCase{
            "HoleDiameter",
            Project(kSpan, Load("2"), "Пролет=1\r\nПривязка х=0,5\r\nПривязка у=0\r\n"),
            "[Отверстие 1] Диаметр"},
        MissingValueCase{"HoleHeight",
                         Project(kSpan, Load("2"), "Пролет=1\r\nДиаметр=20\r\nПривязка х=0,5\r\n"),
                         "[Отверстие 1] Привязка у"}),
    [](const ::testing::TestParamInfo<MissingValueCase>& info) { return info.param.Name; });

class UnneededKeyTest : public MissingRowValueTest {};

// Keys a row's kind does not use invent nothing: a whole-beam load without its span, start and
// length, a span load without start and length, a point load without its length.
TEST_F(UnneededKeyTest, AKeyTheKindDoesNotUseIsNoReasonToStop) {
    const std::string loads[] = {
        "Тип=1\r\nЗначение=100\r\nКоэффициент надежности=1,2\r\nКоэффициент длительности=1\r\n",
        "Пролет=1\r\nТип=2\r\nЗначение=100\r\nКоэффициент надежности=1,2\r\n"
        "Коэффициент длительности=1\r\n",
        "Пролет=1\r\nТип=4\r\nЗначение=100\r\nКоэффициент надежности=1,2\r\n"
        "Коэффициент длительности=1\r\nПривязка=2\r\n"};
    for (const std::string& load : loads) {
        const CalcRun run = Calc({"--calc", Write("Без лишнего.lvl", Project(kSpan, load, kHole))});
        EXPECT_NE(run.Status, kCommandLineFailed) << run.Err;
        EXPECT_NE(run.Out.find("проверка по моменту"), std::string::npos) << run.Out;
        // The keys are still listed as missing, as for the window, with what it means here.
        EXPECT_EQ(run.Err.find("В файле Без лишнего.lvl отсутствует: [Нагрузка 1] "), 0u)
            << run.Err;
        EXPECT_NE(run.Err.find(". Расчет этих значений не использует."), std::string::npos)
            << run.Err;
    }
}

} // namespace
} // namespace balka
