// The files the command line writes where the user names them: never the project it reads, under
// whatever name (the same path, "./", a symbolic link, a second hard link, the report folder that
// holds it), never a folder or file named like an option, and the longest name the system allows.
// And with --json, one line for every project named, the refused ones too.
#include "project/CommandLine.h"

#include "CommandLineRun.h"

#include "graphics/RecordingCanvas.h"
#include "model/FileAccess.h"
#include "model/Numbers.h"
#include "model/TextEncoding.h"
#include "project/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <sstream>

namespace balka {
namespace {

namespace fs = std::filesystem;

// One 6 m span on hinges under 100 kg/m (Yf 1,2) with one element of 75 x 300 mm.
const std::string kProject =
    "[Геометрия]\r\nКоличество пролетов=1\r\nУгол=0\r\nЛевая опора=1\r\nПравая опора=1\r\n"
    "[Пролет 1]\r\nДлина=6\r\n[Нагрузки]\r\nКоличество нагрузок=1\r\n[Нагрузка 1]\r\n"
    "Пролет=0\r\nТип=1\r\nЗначение=100\r\nКоэффициент надежности=1,2\r\n"
    "Коэффициент длительности=1\r\nПривязка= \r\nДлина= \r\n"
    "[Отверстия]\r\nКоличество отверстий=0\r\n"
    "[Расчет]\r\nТип материала=0\r\nКоличество элементов=1\r\nШирина сечения=75\r\n"
    "Высота сечения=300\r\nКласс ответственности=0\r\nКласс эксплуатации=0\r\n"
    "Пропитка антипиренами=0\r\nТемпература до 35=1\r\nТемпература от 35 до 50=0\r\n"
    "Температура от 50=0\r\nТемпература=40\r\nДопустимый прогиб=0\r\nДлительные=0\r\n"
    "Кратковременные=1\r\nДлина Lp=\r\nМомент на участке Lp=\r\n"
    "Коэффициент формы эпюры на участке Lp=\r\nПодкрепление растянутой зоны=0\r\n"
    "Количество точек подкрепления растянутой зоны на участке Lp=\r\n";

class CommandLineTargetTest : public ::testing::Test {
  protected:
    void SetUp() override { SetDecimalSeparator(','); }

    fs::path Write(const std::string& name, const std::string& utf8Text) const {
        const fs::path path = folder_.Path() / name;
        fs::create_directories(path.parent_path());
        WriteFileReplacing(path, EncodeWindows1251(utf8Text));
        return path;
    }

    // The test's folder in place of "{D}" in every argument.
    std::vector<std::string> InFolder(const std::vector<std::string>& args) const {
        std::vector<std::string> placed;
        for (std::string arg : args) {
            if (const size_t at = arg.find("{D}"); at != std::string::npos) {
                arg.replace(at, 3, folder_.Path().string());
            }
            placed.push_back(arg);
        }
        return placed;
    }

    CalcRun Calc(const std::vector<std::string>& args) const {
        CommandLineSetup setup;
        setup.Folders = BuildTreeFolders(programFolder_);
        setup.Pictures.MakeCanvas = [](int32_t width, int32_t height) {
            return std::make_unique<testing::RecordingCanvas>(width, height);
        };
        setup.Pictures.EncodePng = [](const Canvas&) { return std::string("\x89PNG"); };
        setup.Pictures.WriteReportPdf = [](const fs::path&, const fs::path& pdf) {
            WriteFileReplacing(pdf, "%PDF-1.4");
        };
        return RunCalc(InFolder(args), setup);
    }

    TempFolder folder_;
    fs::path programFolder_ = fs::path(BALKA_TEST_DATA).parent_path().parent_path();
};

struct ProjectTargetCase {
    std::string Name;
    // The project, under the test's folder; "ссылка.pdf" links to it, "жесткая.pdf" is its
    // second hard link.
    std::string Project;
    // The options after "--calc PROJECT", "{D}" standing for the test's folder.
    std::vector<std::string> Options;
    // The file the refusal names.
    std::string Refused;
};

void PrintTo(const ProjectTargetCase& c, std::ostream* os) {
    *os << c.Name;
}

class ProjectTargetTest : public CommandLineTargetTest,
                          public ::testing::WithParamInterface<ProjectTargetCase> {};

// Refused before anything is calculated or written, with exit status 2; the project keeps its
// bytes, and the JSON line carries the refusal.
TEST_P(ProjectTargetTest, TheProjectIsNeverReplaced) {
    const ProjectTargetCase& c = GetParam();
    const fs::path project = Write(c.Project, kProject);
    fs::create_symlink(project, folder_.Path() / "ссылка.pdf");
    fs::create_hard_link(project, folder_.Path() / "жесткая.pdf");
    const std::string before = ReadWholeFile(project).value_or("");
    const std::string refusal = "Не удалось записать файл \"" + InFolder({c.Refused})[0] +
                                "\": это файл проекта \"" + project.string() +
                                "\", он был бы потерян.";

    std::vector<std::string> args = {"--calc", project.string()};
    args.insert(args.end(), c.Options.begin(), c.Options.end());
    const CalcRun run = Calc(args);
    EXPECT_EQ(run.Status, kCommandLineFailed);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, refusal + "\n");
    EXPECT_EQ(ReadWholeFile(project), std::optional<std::string>(before));

    args.push_back("--json");
    const CalcRun json = Calc(args);
    EXPECT_EQ(json.Status, kCommandLineFailed);
    ASSERT_FALSE(json.Out.empty());
    EXPECT_EQ(nlohmann::json::parse(json.Out).at("message"), refusal);
    EXPECT_EQ(ReadWholeFile(project), std::optional<std::string>(before));
}

INSTANTIATE_TEST_SUITE_P(
    Targets, ProjectTargetTest,
    ::testing::Values(
        ProjectTargetCase{"PdfOfTheSameName", "Балка.lvl", {"--pdf", "{D}/Балка.lvl"},
                          "{D}/Балка.lvl"},
        ProjectTargetCase{"PdfThroughDotSlash", "Балка.lvl", {"--pdf", "{D}/./Балка.lvl"},
                          "{D}/./Балка.lvl"},
        ProjectTargetCase{"PdfThroughALink", "Балка.lvl", {"--pdf", "{D}/ссылка.pdf"},
                          "{D}/ссылка.pdf"},
        ProjectTargetCase{"PdfAsASecondHardLink", "Балка.lvl", {"--pdf", "{D}/жесткая.pdf"},
                          "{D}/жесткая.pdf"},
        ProjectTargetCase{"ChartOfTheSameName",
                          "Балка.lvl",
                          {"--select", "--chart", "{D}/Балка.lvl"},
                          "{D}/Балка.lvl"},
        ProjectTargetCase{"ReportFolderHoldingTheProjectAsItsReport",
                          "отчет/report.html",
                          {"--report", "{D}/отчет"},
                          "{D}/отчет/report.html"},
        ProjectTargetCase{"ReportFolderHoldingTheProjectAsItsPicture",
                          "отчет/picture.jpg",
                          {"--report", "{D}/отчет"},
                          "{D}/отчет/picture.jpg"},
        ProjectTargetCase{"ReportFolderThatIsTheProject",
                          "Балка.lvl",
                          {"--report", "{D}/Балка.lvl"},
                          "{D}/Балка.lvl"},
        ProjectTargetCase{"PdfBesideAReportFolder",
                          "Балка.lvl",
                          {"--report", "{D}/отчет", "--pdf", "{D}/ссылка.pdf"},
                          "{D}/ссылка.pdf"}),
    [](const auto& info) { return info.param.Name; });

// With the PDF refused, the report asked for beside it is not written either.
TEST_F(CommandLineTargetTest, NothingIsWrittenWhenOneTargetIsTheProject) {
    const fs::path project = Write("Балка.lvl", kProject);
    const CalcRun run =
        Calc({"--calc", project.string(), "--report", "{D}/отчет", "--pdf", project.string()});
    EXPECT_EQ(run.Status, kCommandLineFailed);
    EXPECT_FALSE(fs::exists(folder_.Path() / "отчет"));
}

struct OptionAsNameCase {
    std::string Name;
    std::vector<std::string> Options;
    std::string Refusal;
};

void PrintTo(const OptionAsNameCase& c, std::ostream* os) {
    *os << c.Name;
}

class OptionAsNameTest : public CommandLineTargetTest,
                         public ::testing::WithParamInterface<OptionAsNameCase> {};

// A word starting with "-" after --report, --pdf or --chart is an option left without its value:
// the call is wrong, nothing is made under that name, and the reason comes before the usage.
TEST_P(OptionAsNameTest, IsRefusedAndNothingIsMade) {
    const fs::path project = Write("Балка.lvl", kProject);
    std::vector<std::string> args = {"--calc", project.string()};
    args.insert(args.end(), GetParam().Options.begin(), GetParam().Options.end());
    const CalcRun run = Calc(args);
    const fs::path made = fs::current_path() / args.back();
    const bool wasMade = fs::exists(made);
    if (wasMade) {
        fs::remove_all(made);
    }
    EXPECT_FALSE(wasMade);
    EXPECT_EQ(run.Status, kCommandLineFailed);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err.rfind(GetParam().Refusal + "\nИспользование: dravolit-balka", 0), 0u)
        << run.Err;
}

INSTANTIATE_TEST_SUITE_P(
    Calls, OptionAsNameTest,
    ::testing::Values(
        OptionAsNameCase{"JsonAfterReport",
                         {"--report", "--json"},
                         "После --report ожидается имя папки, а не \"--json\". Имя, которое "
                         "начинается с \"-\", запишите как \"./--json\"."},
        OptionAsNameCase{"DashNameAfterPdf",
                         {"--pdf", "-отчет.pdf"},
                         "После --pdf ожидается имя файла, а не \"-отчет.pdf\". Имя, которое "
                         "начинается с \"-\", запишите как \"./-отчет.pdf\"."},
        OptionAsNameCase{"JsonAfterChart",
                         {"--select", "--chart", "--json"},
                         "После --chart ожидается имя файла, а не \"--json\". Имя, которое "
                         "начинается с \"-\", запишите как \"./--json\"."}),
    [](const auto& info) { return info.param.Name; });

// "./-отчет.pdf" is the way to such a name, as the refusal says.
TEST_F(CommandLineTargetTest, ADashNameIsWrittenThroughDotSlash) {
    const fs::path project = Write("Балка.lvl", kProject);
    const CalcRun run = Calc({"--calc", project.string(), "--pdf", "{D}/./-отчет.pdf"});
    EXPECT_EQ(run.Status, kCommandLineSucceeded) << run.Err;
    EXPECT_TRUE(fs::exists(folder_.Path() / "-отчет.pdf"));
}

// A batch reading JSON Lines counts one line per project named: a missing file, a file that is
// no project and a cell that does not convert each have theirs, with "beam" null and the reason
// in "message", in the order given.
TEST_F(CommandLineTargetTest, JsonHasALineForEveryProjectTheRefusedToo) {
    const std::string missing = (folder_.Path() / "Нет.lvl").string();
    const std::string empty = Write("Пустой.lvl", "").string();
    std::string broken = kProject;
    broken.replace(broken.find("Длина=6"), std::string("Длина=6").size(), "Длина=6.5");
    const std::string notConverting = Write("Испорчен.lvl", broken).string();
    const std::string good = Write("Балка.lvl", kProject).string();

    const CalcRun run =
        Calc({"--calc", missing, empty, notConverting, good, "--json", "--at", "3"});
    EXPECT_EQ(run.Status, kCommandLineFailed);
    std::vector<nlohmann::ordered_json> lines;
    std::istringstream out(run.Out);
    for (std::string line; std::getline(out, line);) {
        lines.push_back(nlohmann::ordered_json::parse(line));
    }
    ASSERT_EQ(lines.size(), 4u) << run.Out;
    const std::vector<std::string> reasons = {
        "Не удалось прочитать файл \"" + missing + "\".",
        "Файл \"" + empty +
            "\" не является файлом проекта балки: в нем нет ни одного из разделов [Геометрия], "
            "[Нагрузки], [Отверстия], [Расчет].",
        "Геометрия, строка 1, столбец \"L, м\": значение \"6.5\" не является числом."};
    const std::vector<std::string> files = {missing, empty, notConverting};
    for (size_t i = 0; i < reasons.size(); ++i) {
        const nlohmann::ordered_json expected = {{"file", files[i]},
                                                 {"beam", nullptr},
                                                 {"spans", nlohmann::ordered_json::array()},
                                                 {"design", nullptr},
                                                 {"At", nlohmann::ordered_json::array()},
                                                 {"message", reasons[i]}};
        EXPECT_EQ(lines[i], expected);
    }
    EXPECT_EQ(lines[3].at("file"), good);
    EXPECT_TRUE(lines[3].at("message").is_null());
    EXPECT_EQ(lines[3].at("At").size(), 1u);
    // The reasons on stderr as before, each after its file's name.
    EXPECT_EQ(run.Err, missing + ": " + reasons[0] + "\n" + empty + ": " + reasons[1] + "\n" +
                           notConverting + ": " + reasons[2] + "\n");
}

// The longest name the system allows, 255 bytes: 125 Cyrillic letters and "1.pdf".
TEST_F(CommandLineTargetTest, APdfOfTheLongestNameIsWritten) {
    std::string name;
    for (int i = 0; i < 125; ++i) {
        name += "ж";
    }
    name += "1.pdf";
    ASSERT_EQ(name.size(), 255u);
    const fs::path project = Write("Балка.lvl", kProject);
    const fs::path pdf = folder_.Path() / name;
    const CalcRun run = Calc({"--calc", project.string(), "--pdf", pdf.string()});
    EXPECT_EQ(run.Status, kCommandLineSucceeded) << run.Err;
    EXPECT_EQ(ReadWholeFile(pdf), std::optional<std::string>("%PDF-1.4"));
}

} // namespace
} // namespace balka
