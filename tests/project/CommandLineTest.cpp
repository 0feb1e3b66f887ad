/*
 * Runs the command-line calculation inside the test's process and checks its exit status, what it
 * writes to stdout and what it writes to stderr. Each test writes a project as UTF-8 text, encoded
 * to Windows-1251, into its own temporary folder. It then calls RunCommandLine through the
 * fixture's Calc, which supplies the reference folders, a recording canvas, a fake PNG encoder
 * and, only when a test lends one, a PDF writer. The cases cover the text summary, JSON lines
 * compared with the beam a Workspace loads from the same file, usage errors and exit codes,
 * reports and PDFs, the selection grid, --at points, and ChooseProgramMode. SetUp fixes the
 * decimal separator before any file is written, because the project texts and the expected numbers
 * use the comma.
 */
#include "project/CommandLine.h"

#include "CommandLineRun.h"

#include "graphics/RecordingCanvas.h"
#include "model/FileAccess.h"
#include "model/Numbers.h"
#include "model/TextEncoding.h"
#include "project/CalculationJson.h"
#include "project/JsonWriter.h"
#include "project/ProgramVersion.h"
#include "project/ProjectCommands.h"
#include "project/TempFolder.h"
#include "support/RecordingMessageSink.h"
#include "support/RecordingView.h"
#include "workspace/Workspace.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <sstream>

namespace balka {
namespace {

// Two equal spans of 6 m under 100 kg/m with Yf 1,2 on the whole beam: q = 120 kg/m, the middle
// support moment -q*L^2/8 = -540 kg*m.
const std::string kTwoSpans = "[Геометрия]\r\n"
                              "Количество пролетов=2\r\n"
                              "Угол=0\r\nЛевая опора=1\r\nПравая опора=1\r\n"
                              "[Пролет 1]\r\nДлина=6\r\n"
                              "[Пролет 2]\r\nДлина=6\r\n"
                              "[Нагрузки]\r\nКоличество нагрузок=1\r\n"
                              "[Нагрузка 1]\r\nПролет=0\r\nТип=1\r\nЗначение=100\r\n"
                              "Коэффициент надежности=1,2\r\nКоэффициент длительности=1\r\n"
                              "Привязка= \r\nДлина= \r\n"
                              "[Отверстия]\r\nКоличество отверстий=1\r\n"
                              "[Отверстие 1]\r\nПролет=1\r\nДиаметр=40\r\n"
                              "Привязка х=1\r\nПривязка у=0\r\n";

// A complete design section with the file's defaults (responsibility class 1, L/120) and the
// given section.
std::string DesignSection(const std::string& width, const std::string& height,
                          const std::string& count = "1") {
    // Width, height and count are passed as text, so callers can write a zero ("0") or a count of
    // "0" and have the design refused. Every line ends in CRLF, like the project files. The
    // section never holds "Невыгодное загружение"; tests that want the arrangements append that
    // key after it.
    return "[Расчет]\r\nТип материала=0\r\nКоличество элементов=" + count +
           "\r\nШирина сечения=" + width + "\r\nВысота сечения=" + height +
           "\r\nКласс ответственности=0\r\nКласс эксплуатации=0\r\nПропитка антипиренами=0\r\n"
           "Температура до 35=1\r\nТемпература от 35 до 50=0\r\nТемпература от 50=0\r\n"
           "Температура=40\r\nДопустимый прогиб=0\r\nДлительные=0\r\nКратковременные=1\r\n"
           "Длина Lp=\r\nМомент на участке Lp=\r\nКоэффициент формы эпюры на участке Lp=\r\n"
           "Подкрепление растянутой зоны=0\r\n"
           "Количество точек подкрепления растянутой зоны на участке Lp=\r\n";
}

// One element of 75 x 300 mm carries that beam (M 540 < 2742,9 kg*m, every check passes);
// 45 x 200 mm loses its stability in both spans.
const std::string kPassingSection = DesignSection("75", "300");
// Both sections are initialised before the parameter tables further down, because within one file
// namespace-scope objects are initialised in the order they are defined. The tables read these
// strings during static initialisation. This failing section gives exit status 1 in
// StabilityFails, and its fifth design line reports the stability failure.
const std::string kFailingSection = DesignSection("45", "200");

// A complete project of one 4 m span on hinges (the angle, the end supports and the lengths as
// given) without loads or holes.
std::string OneSpan(const std::string& length = "4", const std::string& supports = "1",
                    const std::string& angle = "0") {
    // One string sets both end supports: "3" is the case that cannot carry a load. The length is
    // also text, so "4.5" can be tried against either decimal separator. With no loads the project
    // holds no decimal fraction at all, which lets the separator test change the separator freely.
    // It also means no report or PDF can be made from it.
    return "[Геометрия]\r\nКоличество пролетов=1\r\nУгол=" + angle + "\r\nЛевая опора=" + supports +
           "\r\nПравая опора=" + supports + "\r\n[Пролет 1]\r\nДлина=" + length +
           "\r\n[Нагрузки]\r\nКоличество нагрузок=0\r\n[Отверстия]\r\nКоличество отверстий=0\r\n" +
           kPassingSection;
}

// The picture files of the command line without a toolkit: each canvas remembers its size and
// the "PNG" is a signature followed by the picture's size.
struct PictureLog {
    // Holds one entry per MakeCanvas call, in call order, and it accumulates over every Calc in a
    // test. Tests that expect exactly one picture assert a size of 1.
    std::vector<std::pair<int32_t, int32_t>> Sizes;
};

// Putting the canvas size into the bytes lets a test compare the written file with, for example,
// "\x89PNG 500x544". That proves the canvas the command line drew on is the one it encoded.
std::string FakePng(const Canvas& picture) {
    return "\x89PNG " + std::to_string(picture.Width()) + "x" + std::to_string(picture.Height());
}

// Shared fixture: a temporary folder per test, helpers that write project files, and Calc, which
// builds a fresh CommandLineSetup for every call.
class CommandLineTest : public ::testing::Test {
  protected:
    // SetUp runs before each test, so a test that switches to '.' does not leave the next test
    // reading with '.'. With ',' the file's "1,2" and expected texts such as "2742,9" match.
    void SetUp() override { SetDecimalSeparator(','); }

    // Overwrites any file of that name and returns the path as a string, ready to pass as an
    // argument. Encoding to Windows-1251 makes each Russian letter one byte, as in the program's
    // own files.
    std::string WriteText(const std::string& name, const std::string& utf8Text) const {
        const std::string path = (folder_.Path() / name).string();
        WriteFileReplacing(path, EncodeWindows1251(utf8Text));
        return path;
    }

    // The kTwoSpans text has no [Расчет] section, so the section passed here must be a complete
    // one. Extra sections such as "[Опора 2]" can be appended to it.
    std::string TwoSpans(const std::string& name,
                         const std::string& section = kPassingSection) const {
        return WriteText(name, kTwoSpans + section);
    }

    // programFolder_ and writePdf_ are read when Calc runs, not when the fixture is built. A test
    // can therefore change either one before calling, as the reference-file test does.
    CalcRun Calc(const std::vector<std::string>& args) {
        CommandLineSetup setup;
        setup.Folders = BuildTreeFolders(programFolder_);
        // Captures the fixture so that each canvas the command line asks for leaves its size in
        // pictures_. The fixture outlives every Calc call of its test.
        setup.Pictures.MakeCanvas = [this](int32_t width, int32_t height) {
            pictures_.Sizes.emplace_back(width, height);
            return std::make_unique<testing::RecordingCanvas>(width, height);
        };
        // FakePng stands in for the toolkit's encoder, so a chart needs no toolkit.
        setup.Pictures.EncodePng = FakePng;
        // Copies the std::function as it is at this moment. Left empty, it makes the command line
        // refuse a PDF with "программа запущена без средств печати в PDF".
        setup.Pictures.WriteReportPdf = writePdf_;
        return RunCalc(args, setup);
    }

    // A separate folder for each test, so tests do not see each other's files.
    TempFolder folder_;
    // Filled by the MakeCanvas lambda in Calc.
    PictureLog pictures_;
    // The toolkit's PDF writer; none unless a test lends one.
    std::function<void(const std::filesystem::path&, const std::filesystem::path&)> writePdf_;
    // The repository, whose "resource" holds the reference files.
    std::filesystem::path programFolder_ =
        std::filesystem::path(BALKA_TEST_DATA).parent_path().parent_path();
};

// Two 6 m spans under 120 kg/m: the counts line reads 2 spans, 1 load, 1 hole. The total is 6 + 6
// = 12 m, and at angle 0 the slope length is the same. The inner support moment is -120 * 6^2 / 8
// = -540 kg*m. The first four lines are compared exactly; the rest is searched for.
TEST_F(CommandLineTest, SummaryOfATwoSpanBeam) {
    const CalcRun run = Calc({"--calc", TwoSpans("Две.lvl")});
    EXPECT_EQ(run.Status, kCommandLineSucceeded);
    EXPECT_EQ(run.Err, "");
    const std::string expectedStart = "Пролетов: 2, нагрузок: 1, отверстий: 1\n"
                                      "Угол наклона: 0°, длина: 12 м, по скату: 12 м\n"
                                      "Опоры: слева шарнир, справа шарнир\n"
                                      "Пролет 1: L = 6 м, MA = 0 кг*м, MB = -540 кг*м";
    // The comparison uses substr, so any text after these lines can change without breaking this
    // check. It must still begin exactly like this.
    EXPECT_EQ(run.Out.substr(0, expectedStart.size()), expectedStart) << run.Out;
    EXPECT_NE(run.Out.find("Наибольший момент: 540 кг*м"), std::string::npos) << run.Out;
    // One line per support: 3qL/8, 10qL/8, 3qL/8 of 120, 100 and (Kd 1) 100 kg/m.
    EXPECT_NE(run.Out.find("Опора 1, x = 0 мм: расчетная реакция 270 кг, нормативная 225 кг, "
                           "длительная 225 кг\n"
                           "Опора 2, x = 6000 мм: расчетная реакция 900 кг, нормативная 750 кг, "
                           "длительная 750 кг\n"
                           "Опора 3, x = 12000 мм: расчетная реакция 270 кг, нормативная 225 кг, "
                           "длительная 225 кг\n"),
              std::string::npos)
        << run.Out;
    // After a blank line, the verdict lines as the design dialog shows them.
    EXPECT_NE(
        run.Out.find("кг\n\nM < Mпред, 540 < 2742,9 [кг*м], проверка по моменту выполняется.\n"
                     "Q < Qпред, 450 < 3428,6 [кг], проверка по поперечной силе "
                     "выполняется.\n\nПролет 1\n"),
        std::string::npos)
        << run.Out;
}

// The same two spans with the load temporary and the arrangements on: every span carries its
// envelope on its samples, every reaction its largest and smallest value (3wL/8 and 10wL/8
// with both spans loaded; 7wL/16 and -wL/16 at the ends with one), and the summary says so.
TEST_F(CommandLineTest, ArrangementsGiveEnvelopesAndReactionExtremes) {
    std::string text = kTwoSpans + kPassingSection + "Невыгодное загружение=1\r\n";
    const std::string key = "Длина= \r\n[Отверстия]";
    text.replace(text.find(key), key.size(), "Длина= \r\nПостоянная=0\r\n[Отверстия]");
    const std::string path = WriteText("Временная.lvl", text);

    const CalcRun run = Calc({"--calc", path, "--json"});
    // Compared with 2, the refusal status in the exit table, rather than with success. The test
    // accepts either outcome of the checks and needs only the calculation to have run.
    ASSERT_NE(run.Status, 2) << run.Err;
    const nlohmann::json json = nlohmann::json::parse(run.Out);
    EXPECT_EQ(json.at("beam").at("Patterning"), true);
    // Each span's four envelope series have one value per sample of that span, so they line up
    // index by index with SampleX.
    for (const nlohmann::json& span : json.at("spans")) {
        const nlohmann::json& envelope = span.at("Envelope");
        const size_t samples = span.at("SampleX").size();
        for (const char* series : {"MMax", "MMin", "QMax", "QMin"}) {
            EXPECT_EQ(envelope.at(series).size(), samples) << series;
        }
    }
    const nlohmann::json& reactions = json.at("beam").at("Reactions");
    ASSERT_EQ(reactions.size(), 3u);
    // w = 120 kg/m design over 6 m.
    EXPECT_NEAR(reactions[0].at("Design").get<float>(), 270.0f, 0.05f);
    // 7 * 120 * 6 / 16 = 315 kg with only span 1 loaded, and -120 * 6 / 16 = -45 kg with only span
    // 2 loaded. The inner support's smallest reaction is 0 because the only load is temporary, so
    // an arrangement that loads no span leaves it unloaded.
    EXPECT_NEAR(reactions[0].at("DesignMax").get<float>(), 315.0f, 0.05f);
    EXPECT_NEAR(reactions[0].at("DesignMin").get<float>(), -45.0f, 0.05f);
    EXPECT_NEAR(reactions[1].at("DesignMax").get<float>(), 900.0f, 0.05f);
    EXPECT_NEAR(reactions[1].at("DesignMin").get<float>(), 0.0f, 0.05f);

    // The summary prints the all-loaded reaction with its extremes in brackets. When the smallest
    // value is negative, it warns of uplift and names the span whose load causes it.
    const CalcRun summary = Calc({"--calc", path});
    EXPECT_NE(summary.Out.find("расчетная реакция 270 кг (наибольшая 315 кг, наименьшая -45 кг)"),
              std::string::npos)
        << summary.Out;
    EXPECT_NE(summary.Out.find("Опора 1: отрыв балки от опоры: опора должна воспринимать "
                               "отрицательную реакцию 45 кг (временная нагрузка на пролете 2)"),
              std::string::npos)
        << summary.Out;
}

TEST_F(CommandLineTest, JsonHoldsTheBeamAsRecalculated) {
    const std::string path = TwoSpans("Две.lvl");
    const CalcRun run = Calc({"--calc", path, "--json"});
    ASSERT_EQ(run.Status, kCommandLineSucceeded) << run.Err;

    RecordingView view;
    RecordingMessageSink messages;
    Workspace space(view, messages);
    space.Beam.FilePath = path;
    LoadProject(space);
    const TBeam& beam = space.Beam;

    const nlohmann::json json = nlohmann::json::parse(run.Out);
    EXPECT_TRUE(json.at("design").is_object());
    EXPECT_TRUE(json.at("message").is_null());
    const nlohmann::json& b = json.at("beam");
    // With "Hinges" and "BendingStiffness", empty and 0 for this beam.
    EXPECT_EQ(b.size(), 16u);
    EXPECT_TRUE(b.at("Hinges").empty());
    EXPECT_EQ(b.at("BendingStiffness"), 0);
    EXPECT_EQ(b.at("SpanCount"), 2);
    EXPECT_EQ(b.at("LoadCount"), 1);
    EXPECT_EQ(b.at("HoleCount"), 1);
    // "Левая опора=1" in the file reads back as SupportHinge.
    EXPECT_EQ(b.at("LeftSupport"), SupportHinge);
    // JSON lengths are whole millimetres while the file gives metres: 6 + 6 m is 12000.
    EXPECT_EQ(b.at("TotalLength"), 12000);
    EXPECT_EQ(b.at("TotalSlopeLength"), 12000);
    EXPECT_EQ(b.at("SlopeAngle").get<float>(), 0.0f);
    EXPECT_EQ(b.at("MaxAbsM").get<float>(), beam.MaxAbsM);
    EXPECT_EQ(b.at("MaxAbsQ").get<float>(), beam.MaxAbsQ);
    EXPECT_EQ(b.at("SchemeReady"), true);
    EXPECT_EQ(b.at("Stopped"), false);
    EXPECT_EQ(b.at("Patterning"), false);

    const nlohmann::json& spans = json.at("spans");
    ASSERT_EQ(spans.size(), 2u);
    for (size_t i = 0; i < spans.size(); ++i) {
        const nlohmann::json& s = spans[i];
        const TSpan& span = beam.Spans[i];
        // With "CoupleSides", empty on a beam without couples.
        EXPECT_EQ(s.size(), 17u);
        EXPECT_TRUE(s.at("CoupleSides").empty());
        EXPECT_EQ(s.at("Type"), span.Type);
        EXPECT_EQ(s.at("Length"), 6000);
        EXPECT_EQ(s.at("SlopeLength"), 6000);
        EXPECT_EQ(s.at("RA0").get<float>(), span.RA0);
        EXPECT_EQ(s.at("RB0").get<float>(), span.RB0);
        EXPECT_EQ(s.at("MA").get<float>(), span.MA);
        EXPECT_EQ(s.at("MB").get<float>(), span.MB);
        EXPECT_EQ(s.at("XMax"), span.XMax);
        EXPECT_EQ(s.at("MMax").get<float>(), span.MMax);
        // Sample positions are millimetre integers. The float series are compared with EXPECT_EQ
        // rather than a tolerance, because the writer's shortest round-trip form must give back
        // the same float.
        EXPECT_EQ(s.at("SampleX").get<std::vector<int32_t>>(), span.SampleX);
        // Every float reads back to the very float the statics computed.
        EXPECT_EQ(s.at("QLeft").get<std::vector<float>>(), span.QLeft);
        EXPECT_EQ(s.at("QRight").get<std::vector<float>>(), span.QRight);
        EXPECT_EQ(s.at("QSeries").get<std::vector<float>>(), span.QSeries);
        EXPECT_EQ(s.at("M").get<std::vector<float>>(), span.M);
        EXPECT_EQ(s.at("Weaks").size(), span.Weaks.size());
    }
    // -120 * 6^2 / 8 = -540 kg*m.
    EXPECT_NEAR(spans[0].at("MB").get<float>(), -540.0f, 0.01f);

    // The hole is given as "Пролет=1" in the file and appears under spans[0], so the beam JSON
    // indexes spans from 0.
    const nlohmann::json& weak = spans[0].at("Weaks").at(0);
    EXPECT_EQ(weak.size(), 7u);
    EXPECT_EQ(weak.at("Diameter"), 40);
    // "Привязка х=1" is 1 m from the span start, written as 1000 mm.
    EXPECT_EQ(weak.at("OffsetX"), 1000);
    EXPECT_EQ(weak.at("OffsetY"), 0);
    // h = 20: from 1000 - 20 - 200 to 1000 + 20 + 200.
    EXPECT_EQ(weak.at("ZoneStart"), 780);
    EXPECT_EQ(weak.at("ZoneEnd"), 1220);
    // Only the zone extremes are compared with the loaded beam, since they depend on the statics.
    EXPECT_EQ(weak.at("ZoneMaxM").get<float>(), beam.Spans[0].Weaks[0].ZoneMaxM);
    EXPECT_EQ(weak.at("ZoneMaxQ").get<float>(), beam.Spans[0].Weaks[0].ZoneMaxQ);
}

// A rafter fixed at its foot: 5qL/8 and 3qL/8 of the horizontal 6 m as vertical forces, the
// fixing moment -qL^2/8 of the design load, no moment at the hinge.
TEST_F(CommandLineTest, ReactionsOfASlopedBeamFixedAtItsFoot) {
    // "Угол=30" slopes the beam, and "Левая опора=2" is the support the test treats as the fixed
    // foot. "Коэффициент длительности=0,5" halves the long-term part.
    const std::string path =
        WriteText("Стропило.lvl", "[Геометрия]\r\nКоличество пролетов=1\r\n"
                                  "Угол=30\r\nЛевая опора=2\r\nПравая опора=1\r\n"
                                  "[Пролет 1]\r\nДлина=6\r\n"
                                  "[Нагрузки]\r\nКоличество нагрузок=1\r\n"
                                  "[Нагрузка 1]\r\nПролет=0\r\nТип=1\r\nЗначение=100\r\n"
                                  "Коэффициент надежности=1,2\r\n"
                                  "Коэффициент длительности=0,5\r\n"
                                  "Привязка= \r\nДлина= \r\n"
                                  "[Отверстия]\r\nКоличество отверстий=0\r\n" +
                                      kPassingSection);

    const CalcRun json = Calc({"--calc", path, "--json"});
    const nlohmann::json reactions = nlohmann::json::parse(json.Out).at("beam").at("Reactions");
    ASSERT_EQ(reactions.size(), 2u);
    const nlohmann::json& foot = reactions[0];
    // With "Stiffness" (null: rigid) and "Settlement" (0).
    EXPECT_EQ(foot.size(), 9u);
    EXPECT_TRUE(foot.at("Stiffness").is_null());
    EXPECT_EQ(foot.at("Settlement"), 0);
    EXPECT_EQ(foot.at("X"), 0);
    // 5 * 120 * 6 / 8 = 450 kg design. The normative value is 5 * 100 * 6 / 8 = 375 kg, and the
    // long-term value is 375 * 0,5 = 187,5 kg.
    EXPECT_NEAR(foot.at("Design").get<float>(), 450.0f, 0.05f);
    // A file without the key "Невыгодное загружение": every load on every span.
    EXPECT_EQ(foot.at("DesignMax"), foot.at("Design"));
    EXPECT_EQ(foot.at("DesignMin"), foot.at("Design"));
    EXPECT_NEAR(foot.at("Normative").get<float>(), 375.0f, 0.05f);
    EXPECT_NEAR(foot.at("LongTerm").get<float>(), 187.5f, 0.05f);
    // -120 * 6^2 / 8 = -540 kg*m, which is the fixing moment.
    EXPECT_NEAR(foot.at("Moment").get<float>(), -540.0f, 0.05f);
    const nlohmann::json& top = reactions[1];
    EXPECT_EQ(top.at("X"), 6000);
    EXPECT_NEAR(top.at("Design").get<float>(), 270.0f, 0.05f);
    // A hinge carries no moment, so the field is null rather than 0.
    EXPECT_TRUE(top.at("Moment").is_null());

    // The sloped case adds a heading line saying the reactions are vertical forces. The moment
    // joins the foot's line only.
    const CalcRun summary = Calc({"--calc", path});
    EXPECT_NE(summary.Out.find("Балка наклонная: реакции опор - вертикальные силы\n"
                               "Опора 1, x = 0 мм: расчетная реакция 450 кг, нормативная 375 кг, "
                               "длительная 187,5 кг, момент в заделке -540 кг*м\n"
                               "Опора 2, x = 6000 мм: расчетная реакция 270 кг"),
              std::string::npos)
        << summary.Out;
}

// The shortest form keeps ".0" on whole values, as in "-540.0". The third check shows the text
// parses back to the same float.
TEST_F(CommandLineTest, FloatsAreWrittenByTheirShortestForm) {
    EXPECT_EQ(JsonFloatText(0.1f), "0.1");
    EXPECT_EQ(JsonFloatText(-540.0f), "-540.0");
    EXPECT_EQ(nlohmann::json::parse(JsonFloatText(1.0f / 3.0f)).get<float>(), 1.0f / 3.0f);
}

// With zero spans the run still succeeds and writes nothing to stderr. The beam's spans and
// reactions come out as empty arrays.
TEST_F(CommandLineTest, ProjectWithoutSpansSucceeds) {
    const std::string empty = "[Геометрия]\r\nКоличество пролетов=0\r\nУгол=0\r\nЛевая опора=1\r\n"
                              "Правая опора=1\r\n[Нагрузки]\r\nКоличество нагрузок=0\r\n"
                              "[Отверстия]\r\nКоличество отверстий=0\r\n" +
                              kPassingSection;
    const CalcRun run = Calc({"--calc", WriteText("Пустой.lvl", empty), "--json"});
    EXPECT_EQ(run.Status, kCommandLineSucceeded);
    EXPECT_EQ(run.Err, "");
    const nlohmann::json json = nlohmann::json::parse(run.Out);
    EXPECT_EQ(json.at("beam").at("SpanCount"), 0);
    EXPECT_TRUE(json.at("spans").empty());
    EXPECT_TRUE(json.at("beam").at("Reactions").empty());
}

// An empty file has none of the four sections, so status 2 follows. The same reason text goes to
// stderr and into the JSON "message".
TEST_F(CommandLineTest, AnEmptyFileIsNoProject) {
    const std::string path = WriteText("Пустой.lvl", "");
    const CalcRun run = Calc({"--calc", path, "--json"});
    EXPECT_EQ(run.Status, kCommandLineFailed);
    const std::string reason = "Файл \"" + path +
                               "\" не является файлом проекта балки: в нем нет ни одного из "
                               "разделов [Геометрия], [Нагрузки], [Отверстия], [Расчет].";
    EXPECT_EQ(run.Err, reason + "\n");
    // The JSON line still comes, with the reason.
    const nlohmann::json json = nlohmann::json::parse(run.Out);
    EXPECT_TRUE(json.at("beam").is_null());
    EXPECT_EQ(json.at("message"), reason);
}

// A batch calculates nothing from the defaults the window would put in place of what the file
// lacks: it names them all and stops.
TEST_F(CommandLineTest, APartialFileIsRefusedNamingWhatItLacks) {
    // The listing gives the missing keys of [Геометрия] in file order, then the missing sections.
    // The file is named by its file name only, not its full path, and stdout stays empty because
    // nothing was calculated.
    const std::string path = WriteText("Часть.lvl", "[Геометрия]\r\nКоличество пролетов=1\r\n"
                                                    "[Пролет 1]\r\nДлина=4\r\n");
    const CalcRun run = Calc({"--calc", path});
    EXPECT_EQ(run.Status, kCommandLineFailed);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, "В файле Часть.lvl отсутствует: [Геометрия] Угол; [Геометрия] Левая опора; "
                       "[Геометрия] Правая опора; раздел [Нагрузки]; раздел [Отверстия]; раздел "
                       "[Расчет]. Расчет не выполнен.\n");
}

TEST_F(CommandLineTest, SupportsThatCannotCarryLoadFailWithTheReason) {
    // OneSpan("4", "3") puts support type 3 at both ends.
    const std::string path = WriteText("Консоли.lvl", OneSpan("4", "3"));
    const std::string reason =
        "Расчет невозможен: при таких крайних опорах балка не может нести нагрузку.";

    const CalcRun summary = Calc({"--calc", path});
    EXPECT_EQ(summary.Status, kCommandLineFailed);
    EXPECT_EQ(summary.Out, "");
    EXPECT_EQ(summary.Err, reason + "\n");

    // With --json the line is still written. It shows Stopped true and SchemeReady false, no
    // reactions, and a span whose length is known but whose moment series is empty.
    const CalcRun json = Calc({"--calc", path, "--json"});
    EXPECT_EQ(json.Status, kCommandLineFailed);
    EXPECT_EQ(json.Err, reason + "\n");
    const nlohmann::json parsed = nlohmann::json::parse(json.Out);
    EXPECT_EQ(parsed.at("beam").at("Stopped"), true);
    EXPECT_EQ(parsed.at("beam").at("SchemeReady"), false);
    EXPECT_TRUE(parsed.at("beam").at("Reactions").empty());
    EXPECT_EQ(parsed.at("spans").at(0).at("Length"), 4000);
    EXPECT_TRUE(parsed.at("spans").at(0).at("M").empty());
    EXPECT_EQ(parsed.at("message"), reason);
}

// Without --at the line has no "At" key, unlike the batch test in the target tests that passes
// --at. The quotes inside the message are escaped as \" in the JSON.
TEST_F(CommandLineTest, MissingFileFails) {
    const std::string path = (folder_.Path() / "Нет.lvl").string();
    const CalcRun run = Calc({"--calc", path, "--json"});
    EXPECT_EQ(run.Status, kCommandLineFailed);
    EXPECT_EQ(run.Err, "Не удалось прочитать файл \"" + path + "\".\n");
    EXPECT_EQ(run.Out, "{\"file\":\"" + path +
                           "\",\"beam\":null,\"spans\":[],\"design\":null,\"message\":"
                           "\"Не удалось прочитать файл \\\"" +
                           path + "\\\".\"}\n");
}

// "4.5" is not a number while the separator is ','. The reason names the table, the row and the
// column heading, and nothing reaches stdout.
TEST_F(CommandLineTest, CellThatDoesNotConvertFails) {
    const std::string path = WriteText("Испорчен.lvl", OneSpan("4.5"));
    const CalcRun run = Calc({"--calc", path});
    EXPECT_EQ(run.Status, kCommandLineFailed);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err,
              "Геометрия, строка 1, столбец \"L, м\": значение \"4.5\" не является числом.\n");
}

// Set after SetUp, so this test alone reads with '.'. OneSpan contains no other fractional value
// that ',' would have to read. The summary prints with the same separator.
TEST_F(CommandLineTest, TheFileIsReadWithTheProgramsSeparator) {
    SetDecimalSeparator('.');
    const std::string path = WriteText("Точка.lvl", OneSpan("4.5"));
    const CalcRun run = Calc({"--calc", path});
    EXPECT_EQ(run.Status, kCommandLineSucceeded) << run.Err;
    EXPECT_NE(run.Out.find("L = 4.5 м"), std::string::npos) << run.Out;
}

// One wrong call: a test name and its arguments.
struct UsageCase {
    std::string Name;
    std::vector<std::string> Args;
};

// gtest prints a case through PrintTo; printing just the name keeps failure messages readable.
void PrintTo(const UsageCase& c, std::ostream* os) {
    *os << c.Name;
}

// Reuses CommandLineTest's Calc for each parameter.
class CommandLineUsageTest : public CommandLineTest,
                             public ::testing::WithParamInterface<UsageCase> {};

// Each of these calls gets status 2, an empty stdout and exactly the usage text, with no reason
// line before it. Calls that are wrong because an option lacks its value are checked in the target
// tests, where the reason comes first.
TEST_P(CommandLineUsageTest, WrongCallShowsTheUsage) {
    const CalcRun run = Calc(GetParam().Args);
    EXPECT_EQ(run.Status, kCommandLineFailed);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, "Использование: dravolit-balka [ФАЙЛ.lvl]\n"
                       "               dravolit-balka --calc ФАЙЛ.lvl... [--json] [--report "
                       "ПАПКА] [--pdf ОТЧЕТ.pdf]\n"
                       "                              [--at X]...\n"
                       "               dravolit-balka --calc ФАЙЛ.lvl... --select [--json] "
                       "[--chart РИСУНОК.png]\n"
                       "               dravolit-balka --help | --version\n");
}

// Report, chart and PDF take only one project. A chart needs --select, while report and PDF refuse
// it, and none of the three may repeat. "NotCalc" fails here even though ChooseProgramMode sends
// the same arguments to the desktop, because RunCommandLine handles only --calc, --help and
// --version.
INSTANTIATE_TEST_SUITE_P(
    Calls, CommandLineUsageTest,
    ::testing::Values(
        UsageCase{"NoFile", {"--calc"}}, UsageCase{"OnlyJson", {"--calc", "--json"}},
        UsageCase{"ReportOfTwoFiles", {"--calc", "a.lvl", "b.lvl", "--report", "d"}},
        UsageCase{"ChartOfTwoFiles", {"--calc", "a.lvl", "b.lvl", "--select", "--chart", "c.png"}},
        UsageCase{"PdfOfTwoFiles", {"--calc", "a.lvl", "b.lvl", "--pdf", "o.pdf"}},
        UsageCase{"JsonTwice", {"--calc", "a.lvl", "--json", "--json"}},
        UsageCase{"NotCalc", {"a.lvl"}},
        UsageCase{"ReportWithoutFolder", {"--calc", "a.lvl", "--report"}},
        UsageCase{"ReportOfASelection", {"--calc", "a.lvl", "--select", "--report", "d"}},
        UsageCase{"ChartWithoutSelection", {"--calc", "a.lvl", "--chart", "c.png"}},
        UsageCase{"PdfWithoutFile", {"--calc", "a.lvl", "--pdf"}},
        UsageCase{"PdfOfASelection", {"--calc", "a.lvl", "--select", "--pdf", "o.pdf"}},
        UsageCase{"PdfTwice", {"--calc", "a.lvl", "--pdf", "o.pdf", "--pdf", "p.pdf"}},
        UsageCase{"UnknownOption", {"--calc", "a.lvl", "--docx"}},
        UsageCase{"UnknownOptionOfTheDesktop", {"a.lvl", "--bogus"}},
        UsageCase{"UnknownFirstOption", {"--bogus"}},
        UsageCase{"SelectWithoutCalc", {"--select", "a.lvl"}}),
    [](const auto& info) { return info.param.Name; });

// One exit-status case: the whole project text, extra options, and the status and stderr text
// expected.
struct ExitCase {
    std::string Name;
    std::string Project; // the project file's text after the two spans
    std::vector<std::string> Options;
    int Status = 0;
    std::string Err;
};

void PrintTo(const ExitCase& c, std::ostream* os) {
    *os << c.Name;
}

class CommandLineExitTest : public CommandLineTest,
                            public ::testing::WithParamInterface<ExitCase> {};

// Each case writes "Балка.lvl" in its own fixture's folder, so the cases never share a file.
TEST_P(CommandLineExitTest, StatusSaysHowTheDesignWent) {
    const ExitCase& c = GetParam();
    std::vector<std::string> args{"--calc", WriteText("Балка.lvl", c.Project)};
    args.insert(args.end(), c.Options.begin(), c.Options.end());
    const CalcRun run = Calc(args);
    EXPECT_EQ(run.Status, c.Status);
    EXPECT_EQ(run.Err, c.Err);
}

// 0 when every check passes or there are only statics, 1 when a check or the whole selection
// fails, and 2 when a setting is refused or a report or PDF is asked for without loads. The stderr
// text is compared exactly, empty included.
INSTANTIATE_TEST_SUITE_P(
    Designs, CommandLineExitTest,
    ::testing::Values(ExitCase{"EveryCheckPasses", kTwoSpans + kPassingSection, {}, 0, ""},
                      ExitCase{"StabilityFails", kTwoSpans + kFailingSection, {}, 1, ""},
                      ExitCase{"SettingRefusedAsByTheDialog",
                               kTwoSpans + DesignSection("75", "300", "0"),
                               {},
                               2,
                               "Значение количества досок в сечении должно быть больше нуля.\n"},
                      ExitCase{"NoLoadsIsOnlyStatics", OneSpan(), {}, 0, ""},
                      ExitCase{"NoLoadsHasNoReport",
                               OneSpan(),
                               {"--report", "отчет"},
                               2,
                               "Сформируйте расчетную схему с нагрузками.\n"},
                      ExitCase{"NoLoadsHasNoPdf",
                               OneSpan(),
                               {"--pdf", "отчет.pdf"},
                               2,
                               "Сформируйте расчетную схему с нагрузками.\n"},
                      ExitCase{"SomeSizePasses", kTwoSpans + kPassingSection, {"--select"}, 0, ""},
                      ExitCase{"NoSizeCarriesTenTimesTheLoad",
                               [] {
                                   // Built once during static initialisation. "Значение=100"
                                   // occurs once in kTwoSpans + kPassingSection, so the single
                                   // load becomes 100000.
                                   std::string text = kTwoSpans + kPassingSection;
                                   const std::string load = "Значение=100";
                                   text.replace(text.find(load), load.size(), "Значение=100000");
                                   return text;
                               }(),
                               {"--select"},
                               1,
                               ""}),
    [](const auto& info) { return info.param.Name; });

// The inner support of the two spans carries 10/8 * 120 * 6 = 900 kg; on a 20 mm seat of the
// 75 mm section sigma = 0.1 * 900 / (7,5 * 2) = 6 MPa against Rсм = 4,9 * 0,8 / 1,05 = 3,733,
// Nпред = 10 * 7,5 * 2 * 3,733 = 560 kg: the bearing fails, and so does the exit status.
TEST_F(CommandLineTest, AFailingBearingFailsTheCalculation) {
    // The "[Опора 2]" section comes after the design section and sets a 20 mm seat for support 2,
    // the inner one at 6000 mm. Supports are numbered from 1, and supports 1 and 3 keep no seat
    // length.
    const std::string path =
        TwoSpans("Опора.lvl", kPassingSection + "[Опора 2]\r\nДлина опирания=20\r\n");
    const CalcRun text = Calc({"--calc", path});
    // One failing bearing check makes the whole run status 1, the same as any other failed check.
    EXPECT_EQ(text.Status, kCommandLineChecksFailed) << text.Err;
    // 560 kg on 20 mm is 28 kg per mm: 900 / 28 = 32,1 mm, at least 33.
    EXPECT_NE(text.Out.find("Опора 2: N > Nпред, 900 > 560 [кг], проверка на смятие не "
                            "выполняется, требуется не менее 33 мм.\n"),
              std::string::npos)
        << text.Out;
    // With no seat given, only the required length is printed: 270 kg at 28 kg per mm is 9,6 mm,
    // at least 10.
    EXPECT_NE(text.Out.find("Опора 1: длина опирания не задана, требуется не менее 10 мм.\n"),
              std::string::npos);

    const CalcRun run = Calc({"--calc", path, "--json"});
    EXPECT_EQ(run.Status, kCommandLineChecksFailed);
    const nlohmann::json design = nlohmann::json::parse(run.Out).at("design");
    EXPECT_EQ(design.at("AllChecksPassed"), false);
    EXPECT_FLOAT_EQ(design.at("BearingStrengthNorm").get<float>(), 4.9f);
    // One entry per support, 3 here. For a support without a seat, Length, Stress and Passed are
    // null and only Required is a number.
    const nlohmann::json& bearing = design.at("Bearing");
    ASSERT_EQ(bearing.size(), 3u);
    EXPECT_EQ(bearing[0].at("X"), 0);
    EXPECT_TRUE(bearing[0].at("Length").is_null());
    EXPECT_TRUE(bearing[0].at("Stress").is_null());
    EXPECT_TRUE(bearing[0].at("Passed").is_null());
    EXPECT_NEAR(bearing[0].at("Required").get<float>(), 270 / (7.5 * 4.9 * 0.8 / 1.05), 1e-3);
    EXPECT_EQ(bearing[1].at("X"), 6000);
    EXPECT_EQ(bearing[1].at("Length"), 20);
    EXPECT_NEAR(bearing[1].at("R").get<float>(), 900, 0.01);
    EXPECT_NEAR(bearing[1].at("Stress").get<float>(), 6, 1e-4);
    EXPECT_NEAR(bearing[1].at("Strength").get<float>(), 4.9 * 0.8 / 1.05, 1e-5);
    // Utilisation is a percentage: 100 * 6 / 3,733 gives about 160,7.
    EXPECT_NEAR(bearing[1].at("Utilisation").get<float>(), 600 / (4.9 * 0.8 / 1.05), 1e-3);
    EXPECT_EQ(bearing[1].at("Passed"), false);
}

// Without --select there is no "selection" key. Without --report the design carries no "Report"
// key.
TEST_F(CommandLineTest, JsonHoldsTheDesign) {
    const CalcRun run = Calc({"--calc", TwoSpans("Две.lvl"), "--json"});
    ASSERT_EQ(run.Status, kCommandLineSucceeded) << run.Err;
    const nlohmann::json json = nlohmann::json::parse(run.Out);
    EXPECT_FALSE(json.contains("selection"));
    const nlohmann::json& design = json.at("design");
    // 45 fields of the beam's design numbers (8 of them name the rules and their factors), then
    // the spans, the bearing, the holes and the lines.
    EXPECT_EQ(design.size(), 49u);
    EXPECT_EQ(design.at("Norms"), "прежние");
    EXPECT_TRUE(design.at("LoadMode").is_null());
    EXPECT_EQ(design.at("ImportanceFactor"), 1.0);
    // Utilisation is 100 * MaxMoment / MomentCapacity, that is 100 * 540 / 2742,9, about 19,7 %.
    EXPECT_FLOAT_EQ(design.at("MomentUtilisation").get<float>(),
                    100 * design.at("MaxMoment").get<float>() /
                        design.at("MomentCapacity").get<float>());
    EXPECT_FALSE(design.contains("Report"));
    // b*h^2/6 and b*h^3/12 of 7,5 x 30 cm; the support moment q*L^2/8 and the shear 5*q*L/8.
    EXPECT_FLOAT_EQ(design.at("SectionModulus").get<float>(), 1125.0f);
    EXPECT_FLOAT_EQ(design.at("Inertia").get<float>(), 16875.0f);
    EXPECT_NEAR(design.at("MaxMoment").get<float>(), 540.0f, 0.01f);
    EXPECT_NEAR(design.at("MaxShear").get<float>(), 450.0f, 0.01f);
    EXPECT_EQ(design.at("WidthMm"), 75);
    EXPECT_EQ(design.at("HeightMm"), 300);
    EXPECT_EQ(design.at("ElementCount"), 1);
    EXPECT_EQ(design.at("AllChecksPassed"), true);

    const nlohmann::json& spans = design.at("SpanCalcs");
    ASSERT_EQ(spans.size(), 2u);
    // Key count of one span's design entry.
    EXPECT_EQ(spans[0].size(), 21u);
    // No free end: no shear deflection of its own.
    EXPECT_EQ(spans[0].at("ShearDeflection").get<float>(), 0.0f);
    EXPECT_EQ(spans[0].at("BendsUpward"), false);
    // One value of the deflected shape per sample of the span's statics; no upper edge without
    // the arrangements.
    EXPECT_EQ(spans[0].at("DeflectionLine").size(), json.at("spans")[0].at("SampleX").size());
    EXPECT_TRUE(spans[0].at("DeflectionLineMin").empty());
    // The file names no deflection limit, so it reads as the file's default L/120: 50 mm of 6 m.
    EXPECT_EQ(spans[0].at("DeflectionDivisor").get<float>(), 120.0f);
    EXPECT_FLOAT_EQ(spans[0].at("DeflectionLimit").get<float>(), 50.0f);

    const nlohmann::json& weaks = design.at("Weaks");
    ASSERT_EQ(weaks.size(), 1u);
    // The weak section's "Span" is 1, as in the file's "Пролет=1", whereas the beam JSON put the
    // same hole under spans[0].
    EXPECT_EQ(weaks[0].size(), 18u);
    EXPECT_EQ(weaks[0].at("Span"), 1);
    EXPECT_EQ(weaks[0].at("Diameter"), 40);
    EXPECT_EQ(weaks[0].at("TooWeak"), false);

    // The line order is fixed: the moment check comes first, the heading "Пролет 1" is fourth, and
    // a hole line is third from the end. Headings carry no Utilisation.
    const nlohmann::json& lines = design.at("Lines");
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0].at("Text"),
              "M < Mпред, 540 < 2742,9 [кг*м], проверка по моменту выполняется.");
    EXPECT_EQ(lines[0].at("Style"), "normal");
    EXPECT_EQ(lines[0].at("Check"), "момент");
    EXPECT_FLOAT_EQ(lines[0].at("Utilisation").get<float>(),
                    design.at("MomentUtilisation").get<float>());
    EXPECT_EQ(lines[3].at("Text"), "Пролет 1");
    EXPECT_EQ(lines[3].at("Style"), "span");
    EXPECT_FALSE(lines[3].contains("Utilisation"));
    EXPECT_EQ(lines.back().at("Style"), "normal");
    EXPECT_EQ(lines[lines.size() - 3].at("Style"), "hole");
}

// With the 45 x 200 section, the fifth line, index 4, is the stability check that fails, in the
// "failed" style.
TEST_F(CommandLineTest, JsonHoldsTheFailedLinesAndTheRefusal) {
    const CalcRun failed = Calc({"--calc", TwoSpans("Слабая.lvl", kFailingSection), "--json"});
    EXPECT_EQ(failed.Status, kCommandLineChecksFailed);
    const nlohmann::json failedJson = nlohmann::json::parse(failed.Out);
    const nlohmann::json& lines = failedJson.at("design").at("Lines");
    EXPECT_EQ(lines[4].at("Style"), "failed");
    EXPECT_EQ(lines[4].at("Text"),
              "G > Gпред, 67,43 > 24,38 [МПа], проверка по устойчивости не выполняется.");

    // A height of 0 is refused before any design: status 2, "design" null, and the dialog's reason
    // in "message".
    const CalcRun refused =
        Calc({"--calc", TwoSpans("Ноль.lvl", DesignSection("75", "0")), "--json"});
    EXPECT_EQ(refused.Status, kCommandLineFailed);
    const nlohmann::json json = nlohmann::json::parse(refused.Out);
    EXPECT_TRUE(json.at("design").is_null());
    EXPECT_EQ(json.at("message"), "Значение высоты должно быть больше нуля.");
}

// Runs the same selection as text and as JSON, then rebuilds the text grid from the JSON to show
// the two agree.
TEST_F(CommandLineTest, SelectionIsAGridOfCodes) {
    const std::string path = TwoSpans("Подбор.lvl");
    const CalcRun text = Calc({"--calc", path, "--select"});
    ASSERT_EQ(text.Status, kCommandLineSucceeded) << text.Err;
    const CalcRun json = Calc({"--calc", path, "--select", "--json"});
    ASSERT_EQ(json.Status, kCommandLineSucceeded) << json.Err;

    const nlohmann::json parsed = nlohmann::json::parse(json.Out);
    EXPECT_TRUE(parsed.at("design").is_null());
    const nlohmann::json& selection = parsed.at("selection");
    // The selection object holds just three keys: Widths, Heights and Codes. Codes has one row per
    // width and one column per height.
    EXPECT_EQ(selection.size(), 3u);
    const auto widths = selection.at("Widths").get<std::vector<int32_t>>();
    const auto heights = selection.at("Heights").get<std::vector<int32_t>>();
    const auto codes = selection.at("Codes").get<std::vector<std::vector<int32_t>>>();
    ASSERT_FALSE(widths.empty());
    ASSERT_FALSE(heights.empty());
    ASSERT_EQ(codes.size(), widths.size());

    // The text shows the same grid: a heading, the heights, then each width with its codes.
    std::string grid = "Подбор сечения: ширина b (строки) и высота h (столбцы), мм\n";
    // Every height and code cell is padded to the digit count of the last height, and each width
    // to 3 characters. This follows the text layout the command line prints.
    const size_t column = std::to_string(heights.back()).size();
    const auto cell = [](const std::string& value, size_t width) {
        return std::string(width - value.size(), ' ') + value;
    };
    // The literal corner label is b\h, the backslash escaped in C++.
    grid += "b\\h";
    for (const int32_t height : heights) {
        grid += " " + cell(std::to_string(height), column);
    }
    grid += "\n";
    for (size_t row = 0; row < widths.size(); ++row) {
        ASSERT_EQ(codes[row].size(), heights.size());
        grid += cell(std::to_string(widths[row]), 3);
        for (const int32_t code : codes[row]) {
            // Every code lies between SelectionNotAvailable and SelectionPasses.
            EXPECT_GE(code, SelectionNotAvailable);
            EXPECT_LE(code, SelectionPasses);
            grid += " " + cell(std::to_string(code), column);
        }
        grid += "\n";
    }
    // The grid follows the blank line after the last "кг" line of the summary, and a legend line
    // comes after it.
    EXPECT_NE(text.Out.find("кг\n\n" + grid + "3 - сечение проходит по всем проверкам\n"),
              std::string::npos)
        << text.Out;
    // 75 x 300 passes every check in the calculation, so it does in the selection.
    const auto at = [&](int32_t width, int32_t height) {
        // If 75 or 300 is missing, find returns end and the index equals the size. codes.at then
        // throws std::out_of_range and the test fails instead of reading past the grid.
        const auto row = std::find(widths.begin(), widths.end(), width) - widths.begin();
        const auto col = std::find(heights.begin(), heights.end(), height) - heights.begin();
        return codes.at(static_cast<size_t>(row)).at(static_cast<size_t>(col));
    };
    EXPECT_EQ(at(75, 300), SelectionPasses);
}

// The folder's name holds characters Windows-1251 lacks; the report names its picture relative
// to itself, so it shows from there.
TEST_F(CommandLineTest, ReportAndPictureAreWrittenIntoTheFolder) {
    // The folder does not exist beforehand; the report run creates it, along with report.html and
    // picture.jpg.
    const std::filesystem::path folder = folder_.Path() / "Отчёт 日本";
    const CalcRun run = Calc({"--calc", TwoSpans("Две.lvl"), "--report", folder.string()});
    ASSERT_EQ(run.Status, kCommandLineSucceeded) << run.Err;
    EXPECT_NE(run.Out.find("Отчет: " + (folder / "report.html").string() + "\n"),
              std::string::npos);

    // The report draws one picture on a 600 x 750 canvas.
    ASSERT_EQ(pictures_.Sizes.size(), 1u);
    EXPECT_EQ(pictures_.Sizes[0], std::make_pair(600, 750));
    const auto jpeg = ReadWholeFile(folder / "picture.jpg");
    ASSERT_TRUE(jpeg.has_value());
    ASSERT_GE(jpeg->size(), 2u);
    EXPECT_EQ(static_cast<unsigned char>((*jpeg)[0]), 0xFF);
    EXPECT_EQ(static_cast<unsigned char>((*jpeg)[1]), 0xD8);

    const auto report = ReadWholeFile(folder / "report.html");
    ASSERT_TRUE(report.has_value());
    // DecodeFileText turns the Windows-1251 bytes back into UTF-8 before the search.
    const std::string html = DecodeFileText(*report);
    EXPECT_NE(html.find("<img src=\"picture.jpg\">"), std::string::npos);
    // Windows-1251: the report's Russian letters are one byte each.
    EXPECT_NE(report->find(EncodeWindows1251("Расчетная схема")), std::string::npos);
}

// What the PDF writer found when it was called: the report and its picture side by side.
struct PdfCall {
    std::filesystem::path Report;
    std::filesystem::path Pdf;
    bool PictureBeside = false;
    std::string Html;
};

// Lends the PDF writer that CommandLineTest leaves empty, and records each call in calls_.
class CommandLinePdfTest : public CommandLineTest {
  protected:
    void SetUp() override {
        // The base SetUp runs first so the separator is set. writePdf_ is assigned before any
        // Calc, which copies it into the setup.
        CommandLineTest::SetUp();
        // Reads the report and checks for picture.jpg beside it at call time, then writes
        // placeholder PDF bytes so the tests can read the file back.
        writePdf_ = [this](const std::filesystem::path& report, const std::filesystem::path& pdf) {
            calls_.push_back({report, pdf,
                              std::filesystem::exists(report.parent_path() / "picture.jpg"),
                              DecodeFileText(ReadWholeFile(report).value_or(""))});
            WriteFileReplacing(pdf, "%PDF-1.4 fake");
        };
    }

    std::vector<PdfCall> calls_;
};

// With only --pdf, a report.html and its picture are made in a folder of their own and handed to
// the writer. That folder is removed afterwards, and stdout names only the PDF.
TEST_F(CommandLinePdfTest, PdfAloneIsMadeFromAReportThatIsThenRemoved) {
    const std::filesystem::path pdf = folder_.Path() / "Две балки.pdf";
    const CalcRun run = Calc({"--calc", TwoSpans("Две.lvl"), "--pdf", pdf.string()});
    ASSERT_EQ(run.Status, kCommandLineSucceeded) << run.Err;
    ASSERT_EQ(calls_.size(), 1u);
    EXPECT_EQ(calls_[0].Pdf, pdf);
    EXPECT_EQ(calls_[0].Report.filename(), "report.html");
    EXPECT_TRUE(calls_[0].PictureBeside);
    EXPECT_NE(calls_[0].Html.find("Итоговая сводная таблица"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(calls_[0].Report.parent_path()));
    EXPECT_EQ(ReadWholeFile(pdf), std::optional<std::string>("%PDF-1.4 fake"));
    EXPECT_NE(run.Out.find("Отчет в PDF: " + pdf.string() + "\n"), std::string::npos);
    EXPECT_EQ(run.Out.find("Отчет: "), std::string::npos);
}

// With --report as well, the writer gets that folder's report.html, which stays in place. Failing
// checks, status 1, do not stop either file from being written.
TEST_F(CommandLinePdfTest, PdfBesideAReportFolderIsMadeFromThatReport) {
    const std::filesystem::path folder = folder_.Path() / "отчет";
    const std::filesystem::path pdf = folder_.Path() / "отчет.pdf";
    const CalcRun run = Calc({"--calc", TwoSpans("Две.lvl", kFailingSection), "--pdf", pdf.string(),
                              "--report", folder.string()});
    EXPECT_EQ(run.Status, kCommandLineChecksFailed) << run.Err;
    ASSERT_EQ(calls_.size(), 1u);
    EXPECT_EQ(calls_[0].Report, folder / "report.html");
    EXPECT_TRUE(std::filesystem::exists(folder / "report.html"));
    EXPECT_TRUE(std::filesystem::exists(pdf));
}

// The PDF's parent folder does not exist, so the run fails with status 2 and says so.
TEST_F(CommandLinePdfTest, PdfThatCannotBeWrittenFailsWithTheReason) {
    const std::filesystem::path pdf = folder_.Path() / "нет" / "отчет.pdf";
    const CalcRun run = Calc({"--calc", TwoSpans("Две.lvl"), "--pdf", pdf.string()});
    EXPECT_EQ(run.Status, kCommandLineFailed);
    EXPECT_EQ(run.Err, "Не удалось записать файл \"" + pdf.string() + "\": нет такой папки.\n");
}

// Uses the plain fixture, so writePdf_ is empty and no PDF file appears.
TEST_F(CommandLineTest, PdfWithoutTheToolkitFailsWithTheReason) {
    const std::filesystem::path pdf = folder_.Path() / "отчет.pdf";
    const CalcRun run = Calc({"--calc", TwoSpans("Две.lvl"), "--pdf", pdf.string()});
    EXPECT_EQ(run.Status, kCommandLineFailed);
    EXPECT_EQ(run.Err, "Не удалось записать файл \"" + pdf.string() +
                           "\": программа запущена без средств печати в PDF.\n");
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

// A chart draws one canvas, and its PNG bytes carry that canvas's size.
TEST_F(CommandLineTest, ChartIsWrittenAsPng) {
    const std::filesystem::path chart = folder_.Path() / "подбор.png";
    const CalcRun run =
        Calc({"--calc", TwoSpans("Две.lvl"), "--select", "--chart", chart.string()});
    ASSERT_EQ(run.Status, kCommandLineSucceeded) << run.Err;
    // As wide as the dialog's selection panel (at least 500), as tall as it (544).
    ASSERT_EQ(pictures_.Sizes.size(), 1u);
    EXPECT_EQ(pictures_.Sizes[0], std::make_pair(500, 544));
    EXPECT_EQ(ReadWholeFile(chart), std::optional<std::string>("\x89PNG 500x544"));
}

TEST_F(CommandLineTest, WithoutTheReferenceFilesTheDesignCannotRun) {
    programFolder_ = folder_.Path();
    const CalcRun run = Calc({"--calc", TwoSpans("Две.lvl")});
    EXPECT_EQ(run.Status, kCommandLineFailed);
    // The statics is still printed; the material table holds no values to design with.
    EXPECT_NE(run.Out.find("Наибольший момент: 540 кг*м"), std::string::npos) << run.Out;
    // One line per support: 3qL/8, 10qL/8, 3qL/8 of 120, 100 and (Kd 1) 100 kg/m.
    EXPECT_NE(run.Out.find("Опора 1, x = 0 мм: расчетная реакция 270 кг, нормативная 225 кг, "
                           "длительная 225 кг\n"
                           "Опора 2, x = 6000 мм: расчетная реакция 900 кг, нормативная 750 кг, "
                           "длительная 750 кг\n"
                           "Опора 3, x = 12000 мм: расчетная реакция 270 кг, нормативная 225 кг, "
                           "длительная 225 кг\n"),
              std::string::npos)
        << run.Out;
    const std::filesystem::path resource = folder_.Path() / "resource";
    // Both load errors are printed, the material one first, each naming the full path it tried.
    // The status is 2.
    EXPECT_EQ(run.Err, "Возникли ошибки при загрузке данных из файла \"material.txt\". Файл \"" +
                           (resource / "material.txt").string() +
                           "\", файл не удалось прочитать.\n"
                           "Произошли ошибки при загрузке сортамента. Проверьте наличие в одной "
                           "директории с программой файла \"sortament.txt\". Файл \"" +
                           (resource / "sortament.txt").string() +
                           "\", файл не удалось прочитать.\n");
}

TEST_F(CommandLineTest, ChartThatCannotBeWrittenFails) {
    const std::filesystem::path chart = folder_.Path() / "нет" / "подбор.png";
    const CalcRun run =
        Calc({"--calc", TwoSpans("Две.lvl"), "--select", "--chart", chart.string()});
    EXPECT_EQ(run.Status, kCommandLineFailed);
    EXPECT_EQ(run.Err, "Не удалось записать файл \"" + chart.string() + "\": нет такой папки.\n");
}

// The one newline is the last character, so the document sits on one line. ordered_json keeps the
// written key order, so begin() is the first key, "file".
TEST_F(CommandLineTest, JsonIsOneDocumentOnOneLineWithTheFileName) {
    const std::string path = TwoSpans("Две.lvl");
    const CalcRun run = Calc({"--calc", path, "--json"});
    ASSERT_EQ(run.Status, kCommandLineSucceeded) << run.Err;
    ASSERT_FALSE(run.Out.empty());
    EXPECT_EQ(run.Out.find('\n'), run.Out.size() - 1);
    const nlohmann::ordered_json json = nlohmann::ordered_json::parse(run.Out);
    EXPECT_EQ(json.begin().key(), "file");
    EXPECT_EQ(json.at("file"), path);
}

// Several projects print in the order given, each after a "==> path <==" line, with a blank line
// before every heading but the first. Each output equals that project's single run. The status is
// the worst of them: 1 outranks 0.
TEST_F(CommandLineTest, SeveralProjectsEachUnderItsName) {
    const std::string passing = TwoSpans("Проходит.lvl");
    const std::string failing = TwoSpans("Не проходит.lvl", kFailingSection);
    const CalcRun first = Calc({"--calc", passing});
    const CalcRun second = Calc({"--calc", failing});

    const CalcRun both = Calc({"--calc", passing, failing});
    // The worst of the two: a check failed.
    EXPECT_EQ(both.Status, kCommandLineChecksFailed);
    EXPECT_EQ(both.Out,
              "==> " + passing + " <==\n" + first.Out + "\n==> " + failing + " <==\n" + second.Out);
    EXPECT_EQ(both.Err, "");
}

// An unreadable project still gets its heading with an empty body, and the next one is calculated
// as usual. Its reason goes to stderr prefixed with the path, and status 2 outranks the other
// project's 0.
TEST_F(CommandLineTest, AProjectThatCannotBeCalculatedDoesNotStopTheOthers) {
    const std::string missing = (folder_.Path() / "Нет.lvl").string();
    const std::string passing = TwoSpans("Проходит.lvl");
    const CalcRun run = Calc({"--calc", missing, passing});
    EXPECT_EQ(run.Status, kCommandLineFailed);
    EXPECT_EQ(run.Out, "==> " + missing + " <==\n\n==> " + passing + " <==\n" +
                           Calc({"--calc", passing}).Out);
    // Each reason after its file's name.
    EXPECT_EQ(run.Err, missing + ": Не удалось прочитать файл \"" + missing + "\".\n");
}

// --json may come between the file names and still applies to all of them. The second project's
// failed checks make the status 1.
TEST_F(CommandLineTest, SeveralProjectsAsJsonLines) {
    const std::vector<std::string> paths = {TwoSpans("1.lvl"), TwoSpans("2.lvl", kFailingSection),
                                            TwoSpans("3.lvl")};
    const CalcRun run = Calc({"--calc", paths[0], "--json", paths[1], paths[2]});
    EXPECT_EQ(run.Status, kCommandLineChecksFailed);
    std::istringstream lines(run.Out);
    std::string line;
    size_t count = 0;
    while (std::getline(lines, line)) {
        ASSERT_LT(count, paths.size());
        const nlohmann::json json = nlohmann::json::parse(line);
        EXPECT_EQ(json.at("file"), paths[count]);
        EXPECT_EQ(json.at("design").at("AllChecksPassed"), count != 1);
        // The same document as the project's own call.
        EXPECT_EQ(line + "\n", Calc({"--calc", paths[count], "--json"}).Out);
        ++count;
    }
    EXPECT_EQ(count, paths.size());
}

TEST_F(CommandLineTest, SeveralSelections) {
    const std::string a = TwoSpans("a.lvl");
    const std::string b = TwoSpans("b.lvl");
    const CalcRun json = Calc({"--calc", a, b, "--select", "--json"});
    ASSERT_EQ(json.Status, kCommandLineSucceeded) << json.Err;
    const size_t firstEnd = json.Out.find('\n');
    ASSERT_NE(firstEnd, std::string::npos);
    EXPECT_EQ(nlohmann::json::parse(json.Out.substr(0, firstEnd)).at("file"), a);
    const nlohmann::json second = nlohmann::json::parse(json.Out.substr(firstEnd + 1));
    EXPECT_EQ(second.at("file"), b);
    EXPECT_TRUE(second.at("selection").is_object());

    const CalcRun text = Calc({"--calc", "--select", a, b});
    EXPECT_EQ(text.Status, kCommandLineSucceeded);
    EXPECT_EQ(text.Out.find("==> " + a + " <==\n"), 0u);
    EXPECT_NE(text.Out.find("\n==> " + b + " <==\n"), std::string::npos);
}

// --help wins over everything else on the line, even an unknown option. It prints to stdout with
// status 0 and lists every option, each indented two spaces, along with the three exit codes.
TEST_F(CommandLineTest, HelpShowsEveryOptionAndTheExitStatuses) {
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--help"},
                                                 {"--calc", "a.lvl", "--help"},
                                                 {"--bogus", "--help"}}) {
        const CalcRun run = Calc(args);
        EXPECT_EQ(run.Status, kCommandLineSucceeded);
        EXPECT_EQ(run.Err, "");
        EXPECT_EQ(run.Out.rfind("Использование: dravolit-balka [ФАЙЛ.lvl]\n", 0), 0u) << run.Out;
        for (const char* option : {"--calc", "--json", "--select", "--report", "--pdf", "--chart",
                                   "--help", "--version"}) {
            EXPECT_NE(run.Out.find(std::string("\n  ") + option + " "), std::string::npos)
                << option;
        }
        EXPECT_NE(run.Out.find("Код завершения"), std::string::npos);
        for (const char* status : {"\n  0  ", "\n  1  ", "\n  2  "}) {
            EXPECT_NE(run.Out.find(status), std::string::npos) << status;
        }
    }
}

// The version line is the program's name followed by ProgramVersion.
TEST_F(CommandLineTest, VersionNamesTheProgram) {
    const CalcRun run = Calc({"--version"});
    EXPECT_EQ(run.Status, kCommandLineSucceeded);
    EXPECT_EQ(run.Out, std::string("Драволит-Балка ") + ProgramVersion + "\n");
    EXPECT_EQ(run.Err, "");
}

// One argument list and the mode ChooseProgramMode should pick for it.
struct ModeCase {
    std::string Name;
    std::vector<std::string> Args;
    ProgramMode Mode;
};

void PrintTo(const ModeCase& c, std::ostream* os) {
    *os << c.Name;
}

class ProgramModeTest : public ::testing::TestWithParam<ModeCase> {};

// ChooseProgramMode looks only at the arguments.
TEST_P(ProgramModeTest, OnlyWindowsAndPicturesNeedTheToolkit) {
    EXPECT_EQ(ChooseProgramMode(GetParam().Args), GetParam().Mode);
}

// Without --calc, --help, --version or an unknown option, the desktop is chosen, toolkit options
// such as "-style" included. Report, chart and PDF need the drawing mode. A wrong call such as
// "--calc --json" stays on the plain command line, so its usage text needs no toolkit.
INSTANTIATE_TEST_SUITE_P(
    Calls, ProgramModeTest,
    ::testing::Values(
        ModeCase{"NoArguments", {}, ProgramMode::Desktop},
        ModeCase{"AProjectToOpen", {"a.lvl"}, ProgramMode::Desktop},
        ModeCase{"ToolkitOptions", {"-style", "fusion", "a.lvl"}, ProgramMode::Desktop},
        ModeCase{"Calculation", {"--calc", "a.lvl", "b.lvl"}, ProgramMode::CommandLine},
        ModeCase{
            "JsonSelection", {"--calc", "a.lvl", "--select", "--json"}, ProgramMode::CommandLine},
        ModeCase{"Report", {"--calc", "a.lvl", "--report", "d"}, ProgramMode::DrawingCommandLine},
        ModeCase{"Chart",
                 {"--calc", "a.lvl", "--select", "--chart", "c.png"},
                 ProgramMode::DrawingCommandLine},
        ModeCase{"Pdf", {"--calc", "a.lvl", "--pdf", "o.pdf"}, ProgramMode::DrawingCommandLine},
        ModeCase{"Help", {"--help"}, ProgramMode::CommandLine},
        ModeCase{"Version", {"a.lvl", "--version"}, ProgramMode::CommandLine},
        ModeCase{"UnknownOption", {"--bogus"}, ProgramMode::CommandLine},
        ModeCase{"CalcWithoutAFile", {"--calc", "--json"}, ProgramMode::CommandLine}),
    [](const auto& info) { return info.param.Name; });

// A trapezoid of 100 to 300 kg/m (Yf 1,2) from 0,5 m over 2 m of a 6 m span beside a point
// load: the summary and the JSON name each load's kind, the trapezoid with both its values.
TEST_F(CommandLineTest, SummaryAndJsonNameTheKindOfEveryLoad) {
    // "Тип=5" is the trapezoid: 100 at the start and "Значение в конце=300" at the end, from 0,5 m
    // over 2 m, with Yf 1,2. "Тип=4" is a 50 kg point load at 4 m with Yf 1.
    const std::string project =
        "[Геометрия]\r\nКоличество пролетов=1\r\nУгол=0\r\nЛевая опора=1\r\nПравая опора=1\r\n"
        "[Пролет 1]\r\nДлина=6\r\n[Нагрузки]\r\nКоличество нагрузок=2\r\n"
        "[Нагрузка 1]\r\nПролет=1\r\nТип=5\r\nЗначение=100\r\nКоэффициент надежности=1,2\r\n"
        "Коэффициент длительности=1\r\nПривязка=0,5\r\nДлина=2\r\nЗначение в конце=300\r\n"
        "[Нагрузка 2]\r\nПролет=1\r\nТип=4\r\nЗначение=50\r\nКоэффициент надежности=1\r\n"
        "Коэффициент длительности=1\r\nПривязка=4\r\nДлина= \r\n"
        "[Отверстия]\r\nКоличество отверстий=0\r\n" +
        kPassingSection;
    const std::string path = WriteText("Трапеция.lvl", project);

    const CalcRun text = Calc({"--calc", path});
    EXPECT_EQ(text.Err, "");
    // Both ends are multiplied by Yf: 100 * 1,2 = 120 and 300 * 1,2 = 360 kg/m.
    EXPECT_NE(text.Out.find("  нагрузка трапециевидная: 120 ... 360 кг/м, x = 0,5 м, s = 2 м\n"
                            "  нагрузка сосредоточенная: 50 кг, x = 4 м\n"),
              std::string::npos)
        << text.Out;

    const CalcRun json = Calc({"--calc", path, "--json"});
    ASSERT_EQ(json.Err, "");
    // The loads sit under their span in the beam JSON, in file order.
    const nlohmann::json loads = nlohmann::json::parse(json.Out).at("spans").at(0).at("Loads");
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_EQ(loads[0].at("Type"), 5);
    EXPECT_EQ(loads[0].at("Kind"), "трапециевидная");
    // 0,5 m and 2 m become 500 and 2000 mm. A point load has no "DesignEndValue" key at all.
    EXPECT_EQ(loads[0].at("Start"), 500);
    EXPECT_EQ(loads[0].at("Length"), 2000);
    EXPECT_FLOAT_EQ(loads[0].at("DesignValue").get<float>(), 120.0f);
    EXPECT_FLOAT_EQ(loads[0].at("DesignEndValue").get<float>(), 360.0f);
    EXPECT_EQ(loads[1].at("Kind"), "сосредоточенная");
    EXPECT_FALSE(loads[1].contains("DesignEndValue"));
}

// One 4 m span on hinges with 1000 kg at 2 m (design value as entered, Yf = 1).
std::string PointLoadSpan() {
    // The load's "Пролет=1" places it on the one span, and "Привязка=2" puts it at mid-span of the
    // 4 m.
    return "[Геометрия]\r\nКоличество пролетов=1\r\nУгол=0\r\nЛевая опора=1\r\n"
           "Правая опора=1\r\n[Пролет 1]\r\nДлина=4\r\n"
           "[Нагрузки]\r\nКоличество нагрузок=1\r\n"
           "[Нагрузка 1]\r\nПролет=1\r\nТип=4\r\nЗначение=1000\r\n"
           "Коэффициент надежности=1\r\nКоэффициент длительности=1\r\n"
           "Привязка=2\r\nДлина= \r\n"
           "[Отверстия]\r\nКоличество отверстий=0\r\n" +
           kPassingSection;
}

// At the load the moment is P L / 4 and the shear steps from P / 2 to -P / 2; the deflection
// there is the check's, the span's largest. Between samples the moment follows its line.
TEST_F(CommandLineTest, AtPrintsTheValuesAtALoad) {
    const std::string path = WriteText("Сила.lvl", PointLoadSpan());
    // The "At" entries follow the order of the --at options. "1.025" is read with '.' even though
    // the separator is ','.
    const CalcRun json = Calc({"--calc", path, "--json", "--at", "2", "--at", "1.025"});
    ASSERT_EQ(json.Status, kCommandLineSucceeded) << json.Err;
    const nlohmann::json parsed = nlohmann::json::parse(json.Out);
    const nlohmann::json& at = parsed.at("At");
    ASSERT_EQ(at.size(), 2u);
    // X is given back in metres (2.0), unlike the millimetre lengths elsewhere in the JSON.
    EXPECT_EQ(at[0].at("X").get<double>(), 2.0);
    // 1000 * 4 / 4 = 1000 kg*m, and the shear steps from 500 on the left (Q) to -500 on the right
    // (QRight).
    EXPECT_NEAR(at[0].at("M").get<double>(), 1000, 1e-3);
    EXPECT_NEAR(at[0].at("Q").get<double>(), 500, 1e-3);
    EXPECT_NEAR(at[0].at("QRight").get<double>(), -500, 1e-3);
    const double deflection = parsed.at("design").at("SpanCalcs")[0].at("Deflection");
    // The relative tolerance is 1e-4 of the span's check deflection.
    EXPECT_NEAR(at[0].at("Deflection").get<double>(), deflection, 1e-4 * deflection);
    // 1.025 m lies between the samples at 1000 and 1050 mm: M = 500 x 1.025.
    EXPECT_NEAR(at[1].at("M").get<double>(), 512.5, 1e-3);
    EXPECT_NEAR(at[1].at("Q").get<double>(), 500, 1e-3);

    // "2,0" written with the comma is accepted too, and the text prints it as "2". Where the shear
    // steps, both sides are shown as "500 / -500".
    const CalcRun text = Calc({"--calc", path, "--at", "2,0"});
    ASSERT_EQ(text.Status, kCommandLineSucceeded) << text.Err;
    EXPECT_NE(text.Out.find("В точке x = 2 м: M = 1000 кг*м, Q = 500 / -500 кг, U = "),
              std::string::npos)
        << text.Out;
}

// With the arrangements on, a point gives the envelopes there as well: the statics' own at a
// sample, and the deflected shape's two edges after the design calculation.
TEST_F(CommandLineTest, AtGivesTheEnvelopesWithTheArrangements) {
    // The same temporary-load project as the arrangements test above.
    std::string text = kTwoSpans + kPassingSection + "Невыгодное загружение=1\r\n";
    const std::string key = "Длина= \r\n[Отверстия]";
    text.replace(text.find(key), key.size(), "Длина= \r\nПостоянная=0\r\n[Отверстия]");
    const std::string path = WriteText("Временная.lvl", text);

    // 2,5 m is one of the span's samples, so the point's envelope values must equal the statics'
    // own values at that index k.
    const CalcRun json = Calc({"--calc", path, "--json", "--at", "2.5"});
    ASSERT_NE(json.Status, 2) << json.Err;
    const nlohmann::json parsed = nlohmann::json::parse(json.Out);
    const nlohmann::json& span = parsed.at("spans").at(0);
    const nlohmann::json& samples = span.at("SampleX");
    const auto k =
        static_cast<size_t>(std::find(samples.begin(), samples.end(), 2500) - samples.begin());
    ASSERT_LT(k, samples.size());
    const nlohmann::json& at = parsed.at("At").at(0);
    EXPECT_EQ(at.at("MMax"), span.at("Envelope").at("MMax").at(k));
    EXPECT_EQ(at.at("MMin"), span.at("Envelope").at("MMin").at(k));
    EXPECT_EQ(at.at("QMax"), span.at("Envelope").at("QMax").at(k));
    EXPECT_EQ(at.at("QMin"), span.at("Envelope").at("QMin").at(k));
    // With span 1 alone loaded, the left reaction is 315 kg, so M = 315 * 2,5 - 120 * 2,5^2 / 2 =
    // 412,5 kg*m. With both spans loaded it is 270 * 2,5 - 375 = 300.
    EXPECT_GT(at.at("MMax").get<double>(), at.at("M").get<double>());
    const nlohmann::json& spanCalc = parsed.at("design").at("SpanCalcs").at(0);
    // The two deflection edges come from the design calculation's DeflectionLine and
    // DeflectionLineMin at the same k.
    EXPECT_EQ(at.at("DeflectionMax"), spanCalc.at("DeflectionLine").at(k));
    EXPECT_EQ(at.at("DeflectionMin"), spanCalc.at("DeflectionLineMin").at(k));
    EXPECT_LT(at.at("DeflectionMin").get<double>(), 0);

    // The text names the envelope values as Mmax and Umin; "2,5" is read with the comma.
    const CalcRun lines = Calc({"--calc", path, "--at", "2,5"});
    EXPECT_NE(lines.Out.find("В точке x = 2,5 м: Mmax = "), std::string::npos) << lines.Out;
    EXPECT_NE(lines.Out.find(", Umin = -"), std::string::npos) << lines.Out;
}

// Every --at value is examined: one off the beam, one not a number, one valid. Both refusals reach
// stderr and the run ends with status 2, yet the valid point is still printed: 500 * 1 = 500 kg*m.
TEST_F(CommandLineTest, AtRefusesAPointOffTheBeamOrNotANumber) {
    const std::string path = WriteText("Сила.lvl", PointLoadSpan());
    const CalcRun run = Calc({"--calc", path, "--at", "5", "--at", "два", "--at", "1"});
    EXPECT_EQ(run.Status, kCommandLineFailed);
    EXPECT_NE(run.Err.find("Точка x = 5 м лежит вне балки: ее длина 4 м."), std::string::npos)
        << run.Err;
    EXPECT_NE(run.Err.find("Значение \"два\" после --at не является числом."), std::string::npos)
        << run.Err;
    EXPECT_NE(run.Out.find("В точке x = 1 м: M = 500 кг*м, Q = 500 кг"), std::string::npos)
        << run.Out;
}

} // namespace
} // namespace balka
