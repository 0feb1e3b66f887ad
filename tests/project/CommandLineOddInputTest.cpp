// The command line against inputs a batch must not take for granted: a beam of 70 spans, counts
// that are no count, counts that declare rows the file lacks, report targets that are no files,
// and reference files that are damaged or empty. Each either calculates real numbers or stops
// with one reason and exit status 2.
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
#include <sstream>
#include <sys/stat.h>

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

// `spans` spans of `length` metres on hinges, `declared` of them in the count, under 100 kg/m
// (Yf 1,2) over the whole beam.
std::string Beam(int spans, const std::string& length = "6", int declared = -1) {
    std::string text =
        "[Геометрия]\r\nКоличество пролетов=" + std::to_string(declared < 0 ? spans : declared) +
        "\r\nУгол=0\r\nЛевая опора=1\r\nПравая опора=1\r\n";
    for (int i = 1; i <= spans; ++i) {
        text += "[Пролет " + std::to_string(i) + "]\r\nДлина=" + length + "\r\n";
    }
    return text +
           "[Нагрузки]\r\nКоличество нагрузок=1\r\n[Нагрузка 1]\r\nПролет=1\r\nТип=1\r\n"
           "Значение=100\r\nКоэффициент надежности=1,2\r\nКоэффициент длительности=1\r\n"
           "Привязка= \r\nДлина= \r\n[Отверстия]\r\nКоличество отверстий=0\r\n" +
           kDesign;
}

class CommandLineOddInputTest : public CommandLineFixture<> {
  protected:
    // Pictures and the PDF stand-ins, so that a report call writes its files.
    CalcRun Calc(const std::vector<std::string>& args) const {
        CommandLineSetup setup = DrawingSetup();
        setup.Pictures.EncodePng = [](const Canvas&) { return std::string("\x89PNG"); };
        setup.Pictures.WriteReportPdf = [](const fs::path&, const fs::path& pdf) {
            WriteFileReplacing(pdf, "%PDF-1.4");
        };
        return RunCalc(args, setup);
    }

    // A program folder of the test's own with the repository's reference files, one of which
    // the test may then change.
    fs::path OwnResources() {
        const fs::path resource = folder_.Path() / "resource";
        fs::create_directories(resource);
        for (const char* name : {"material.txt", "sortament.txt"}) {
            fs::copy_file(programFolder_ / "resource" / name, resource / name);
        }
        programFolder_ = folder_.Path();
        return resource;
    }
};

// The support moments of 70 spans used to overflow: "MA = NAN" at every support and a verdict
// on "NAN > 1728". Now the moments are numbers, the largest the textbook's w L^2 / 10 or so near
// a hinged end, and the design decides on them.
TEST_F(CommandLineOddInputTest, SeventySpansCalculateRealNumbers) {
    const CalcRun run = Calc({"--calc", Write("70.lvl", Beam(70)), "--json"});
    EXPECT_NE(run.Status, kCommandLineFailed) << run.Err;
    EXPECT_EQ(run.Err, "");
    const nlohmann::json json = nlohmann::json::parse(run.Out);
    const float maxM = json["beam"]["MaxAbsM"].get<float>();
    EXPECT_GT(maxM, 400.0f);
    EXPECT_LT(maxM, 500.0f);
    for (const auto& span : json["spans"]) {
        ASSERT_TRUE(span["MA"].is_number());
        ASSERT_TRUE(span["MB"].is_number());
    }
    const CalcRun text = Calc({"--calc", Write("70.lvl", Beam(70))});
    EXPECT_EQ(text.Out.find("NAN"), std::string::npos);
}

struct CountCase {
    const char* Name;
    const char* Line;
    const char* Reason;
};

void PrintTo(const CountCase& c, std::ostream* out) {
    *out << c.Name;
}

class CommandLineCountTest : public CommandLineOddInputTest,
                             public ::testing::WithParamInterface<CountCase> {};

TEST_P(CommandLineCountTest, IsRefusedNamingSectionAndKey) {
    std::string text = Beam(2);
    const std::string declared = "Количество пролетов=2";
    text.replace(text.find(declared), declared.size(), GetParam().Line);
    const std::string path = Write("счет.lvl", text);
    const CalcRun run = Calc({"--calc", path});
    EXPECT_EQ(run.Status, kCommandLineFailed);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, "Файл \"" + path +
                           "\" поврежден: раздел [Геометрия], ключ \"Количество "
                           "пролетов\": " +
                           GetParam().Reason + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Counts, CommandLineCountTest,
    ::testing::Values(CountCase{"MinusOne", "Количество пролетов=-1",
                                "количество пролетов -1 меньше допустимого (0)."},
                      CountCase{"BeyondInt32", "Количество пролетов=2147483648",
                                "значение \"2147483648\" не является целым числом от 0 до 100."},
                      CountCase{"NotANumber", "Количество пролетов=nan",
                                "значение \"nan\" не является целым числом от 0 до 100."},
                      CountCase{"Billion", "Количество пролетов=1000000000",
                                "количество пролетов 1000000000 больше допустимого (100)."}),
    [](const auto& info) { return std::string(info.param.Name); });

// The window opens such a file with one warning; a batch says the same and calculates nothing.
TEST_F(CommandLineOddInputTest, ACountBeyondTheSectionsStopsTheBatch) {
    const CalcRun run = Calc({"--calc", Write("три.lvl", Beam(2, "6", 3))});
    EXPECT_EQ(run.Status, kCommandLineFailed);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(
        run.Err.rfind("В файле три.lvl отсутствует: раздел [Пролет 3]", 0),
        0u)
        << run.Err;
    EXPECT_NE(run.Err.find("Расчет не выполнен"), std::string::npos) << run.Err;
}

TEST_F(CommandLineOddInputTest, AReportThatCannotBeWrittenLeavesNoPictureEither) {
    const fs::path folder = folder_.Path() / "отчет";
    fs::create_directories(folder / "report.html");
    const CalcRun run = Calc({"--calc", Write("две.lvl", Beam(2)), "--report", folder.string()});
    EXPECT_EQ(run.Status, kCommandLineFailed);
    EXPECT_EQ(run.Err, "Не удалось записать файл \"" + (folder / "report.html").string() +
                           "\": это не обычный файл.\n");
    EXPECT_FALSE(fs::exists(folder / "picture.jpg"));
}

TEST_F(CommandLineOddInputTest, APdfIntoAFifoIsRefusedAndTheFifoStays) {
    const fs::path fifo = folder_.Path() / "канал.pdf";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const CalcRun run = Calc({"--calc", Write("две.lvl", Beam(2)), "--pdf", fifo.string()});
    EXPECT_EQ(run.Status, kCommandLineFailed);
    EXPECT_EQ(run.Err,
              "Не удалось записать файл \"" + fifo.string() + "\": это не обычный файл.\n");
    EXPECT_TRUE(fs::is_fifo(fifo));
}

TEST_F(CommandLineOddInputTest, APdfThroughALinkReplacesItsTargetWithTheModeKept) {
    const fs::path target = folder_.Path() / "отчет.pdf";
    WriteFileReplacing(target, "старый");
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
    const fs::path link = folder_.Path() / "ссылка.pdf";
    fs::create_symlink(target, link);
    const CalcRun run = Calc({"--calc", Write("две.lvl", Beam(2)), "--pdf", link.string()});
    EXPECT_NE(run.Status, kCommandLineFailed) << run.Err;
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadWholeFile(target), std::optional<std::string>("%PDF-1.4"));
    EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(CommandLineOddInputTest, ADamagedMaterialFileIsReportedOnce) {
    const fs::path resource = OwnResources();
    WriteFileReplacing(resource / "material.txt", "A\r\n");
    const CalcRun run = Calc({"--calc", Write("две.lvl", Beam(2))});
    EXPECT_EQ(run.Status, kCommandLineFailed);
    EXPECT_EQ(run.Err, "Возникли ошибки при загрузке данных из файла \"material.txt\". Файл \"" +
                           (resource / "material.txt").string() +
                           "\", строка 2: строки нет (нужно 8 строк).\n");
}

TEST_F(CommandLineOddInputTest, AnEmptyCatalogueGivesNoSelection) {
    const fs::path resource = OwnResources();
    WriteFileReplacing(resource / "sortament.txt", "");
    const CalcRun run = Calc({"--calc", Write("две.lvl", Beam(2)), "--select"});
    EXPECT_EQ(run.Status, kCommandLineFailed);
    EXPECT_NE(run.Err.find("Подбор невозможен: в сортаменте нет ни одного доступного сечения"),
              std::string::npos)
        << run.Err;
}

} // namespace
} // namespace balka
