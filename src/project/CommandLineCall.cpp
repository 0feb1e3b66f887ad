/*
 * Turns the program's arguments into a CommandLineCall and supplies the usage, help and version
 * texts. ParseCommandLine decides the kind of call in a fixed order: first --help or --version
 * anywhere, then --calc as the first word, then the desktop. Anything else is a wrong call. For
 * --calc, ParseCalculation reads the remaining words one by one, fills the call, and then refuses
 * combinations the calculation cannot serve. Every refusal returns a default CommandLineCall,
 * whose Kind is Wrong.
 */
#include "project/CommandLineCall.h"

#include "project/ProgramVersion.h"

#include <algorithm>
#include <iterator>

namespace balka {
namespace {

constexpr const char* kCalcOption = "--calc";
constexpr const char* kJsonOption = "--json";
constexpr const char* kSelectOption = "--select";
constexpr const char* kReportOption = "--report";
constexpr const char* kChartOption = "--chart";
constexpr const char* kPdfOption = "--pdf";
constexpr const char* kAtOption = "--at";
constexpr const char* kHelpOption = "--help";
constexpr const char* kVersionOption = "--version";

CommandLineCall OfKind(CallKind kind) {
    CommandLineCall call;
    call.Kind = kind;
    return call;
}

// A prefix test: rfind from position 0 matches only at the start. A word with a single "-" is
// therefore not an option; it passes as a path here and as a toolkit option for the desktop.
bool IsOption(const std::string& arg) {
    return arg.rfind("--", 0) == 0;
}

// The folder or file an option writes to; a word starting with "-" is refused, so that
// "--report --json" does not make a folder "--json".
struct TargetOption {
    const char* Name;
    const char* What; // "папки" or "файла", after "имя"
    // A member pointer, so that one branch of ParseCalculation can set whichever of the three
    // paths the option names.
    std::optional<std::filesystem::path> CommandLineCall::*Target;
};

const TargetOption kTargetOptions[] = {
    {kReportOption, "папки", &CommandLineCall::ReportFolder},
    {kChartOption, "файла", &CommandLineCall::ChartFile},
    {kPdfOption, "файла", &CommandLineCall::PdfFile},
};

// Kind stays Wrong; RunCommandLine prints Refusal and then the usage.
CommandLineCall RefusedTarget(const TargetOption& option, const std::string& given) {
    CommandLineCall call;
    call.Refusal = std::string("После ") + option.Name + " ожидается имя " + option.What +
                   ", а не \"" + given + "\". Имя, которое начинается с \"-\", запишите как \"./" +
                   given + "\".\n";
    return call;
}

// --calc, then the files and the options in any order.
CommandLineCall ParseCalculation(const std::vector<std::string>& args) {
    CommandLineCall call;
    bool haveJson = false;
    bool haveSelect = false;
    // Index 0 is --calc itself.
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A value exists only if a next word is there and is not empty. "--report" as the last
        // word, or followed by "", falls through to the final branch and makes a wrong call.
        const bool valueFollows = i + 1 < args.size() && !args[i + 1].empty();
        const auto target =
            std::find_if(std::begin(kTargetOptions), std::end(kTargetOptions),
                         [&arg](const TargetOption& option) { return arg == option.Name; });
        // A repeated --json or --select fails this test and every later branch (it starts with
        // "--"), so a repeat is a wrong call.
        if (arg == kJsonOption && !haveJson) {
            haveJson = true;
            call.Form = OutputForm::Json;
        } else if (arg == kSelectOption && !haveSelect) {
            haveSelect = true;
            call.Mode = DesignMode::Selection;
        } else if (target != std::end(kTargetOptions) && !(call.*(target->Target)) &&
                   valueFollows) {
            // front() is reached only when valueFollows has ruled out an empty word.
            if (args[i + 1].front() == '-') {
                return RefusedTarget(*target, args[i + 1]);
            }
            // The pre-increment consumes the value, so the loop does not read it again as a path.
            call.*(target->Target) = args[++i];
        } else if (arg == kAtOption && valueFollows) {
            // --at may repeat and takes its value as given, even one starting with "-"; the value
            // is checked later against the beam.
            call.Points.push_back(args[++i]);
        } else if (!arg.empty() && !IsOption(arg)) {
            call.Paths.push_back(arg);
        } else {
            // An empty word, an unknown "--" word, or an option left without its value: only the
            // usage is printed, since Refusal stays empty.
            return {};
        }
    }
    // A picture or PDF takes exactly one project; "--calc a.lvl b.lvl --pdf r.pdf" is refused.
    const bool onePicture = !call.Draws() || call.Paths.size() == 1;
    // Refuses no project at all, --at with --select, a report with --select, and --chart without
    // --select.
    if (call.Paths.empty() || !onePicture || (!call.Points.empty() && call.Mode == DesignMode::Selection) ||
        (call.WantsReport() && call.Mode == DesignMode::Selection) ||
        (call.ChartFile && call.Mode == DesignMode::Calculation)) {
        return {};
    }
    call.Kind = CallKind::Calculation;
    return call;
}

} // namespace

CommandLineCall ParseCommandLine(const std::vector<std::string>& args) {
    // This search comes before the --calc check, so "--calc a.lvl --help" prints the help. The
    // first of the two found wins: "--version --help" prints the version.
    const auto asked = std::find_if(args.begin(), args.end(), [](const std::string& arg) {
        return arg == kHelpOption || arg == kVersionOption;
    });
    if (asked != args.end()) {
        return OfKind(*asked == kHelpOption ? CallKind::Help : CallKind::Version);
    }
    // --calc counts only as the first word; elsewhere it is just an unknown "--" word.
    if (!args.empty() && args.front() == kCalcOption) {
        return ParseCalculation(args);
    }
    // The desktop takes a project file and leaves the rest to the toolkit (its options start
    // with a single "-").
    if (std::none_of(args.begin(), args.end(), IsOption)) {
        return OfKind(CallKind::Desktop);
    }
    return {};
}

std::string UsageText() {
    return "Использование: dravolit-balka [ФАЙЛ.lvl]\n"
           "               dravolit-balka --calc ФАЙЛ.lvl... [--json] [--report ПАПКА] "
           "[--pdf ОТЧЕТ.pdf]\n"
           "                              [--at X]...\n"
           "               dravolit-balka --calc ФАЙЛ.lvl... --select [--json] "
           "[--chart РИСУНОК.png]\n"
           "               dravolit-balka --help | --version\n";
}

std::string HelpText() {
    return UsageText() +
           "\n"
           "Без параметров открывает окно программы, с именем файла - окно с этим проектом.\n"
           "\n"
           "Параметры:\n"
           "  --calc ФАЙЛ.lvl...    рассчитать проекты без окон: для каждого вывести сводку\n"
           "                        статического расчета и проверки сечения из настроек\n"
           "                        расчета, записанных в файле; сводка нескольких проектов\n"
           "                        выводится под строкой \"==> ФАЙЛ <==\"\n"
           "  --json                вместо сводки вывести по каждому проекту один документ\n"
           "                        JSON в одной строке; имя файла - в поле \"file\"\n"
           "  --select              вместо проверки сечения подобрать сечения по сортаменту\n"
           "  --report ПАПКА        записать отчет report.html и его рисунок picture.jpg в\n"
           "                        папку (только для расчета одного проекта)\n"
           "  --pdf ОТЧЕТ.pdf       записать отчет в файл PDF на листах A4, как его печатает\n"
           "                        программа (только для расчета одного проекта)\n"
           "  --at X                вывести момент, поперечную силу и прогиб в точке X (м от\n"
           "                        левого конца балки); можно повторять\n"
           "  --chart РИСУНОК.png   нарисовать диаграмму подбора в файл PNG (только для\n"
           "                        подбора по одному проекту)\n"
           "  --help                показать эту справку и выйти\n"
           "  --version             показать название и версию программы и выйти\n"
           "\n"
           "Код завершения (для нескольких проектов - худший из них):\n"
           "  0  все проверки выполнены (при подборе: есть сечение, проходящее все проверки)\n"
           "  1  какая-то проверка не выполнена (при подборе: ни одно сечение не подходит)\n"
           "  2  расчет невозможен (файл не прочитан, нужное для расчета значение в файле\n"
           "     отсутствует или неверно, значение не является числом, опоры не могут нести\n"
           "     нагрузку, настройка расчета отклонена, файл не записан; причина выводится в\n"
           "     поток ошибок) или программа вызвана неверно\n";
}

std::string VersionText() {
    return std::string("Драволит-Балка ") + ProgramVersion + "\n";
}

} // namespace balka
