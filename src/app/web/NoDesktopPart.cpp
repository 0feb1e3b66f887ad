// The WebAssembly command line: node runs the program's script, which is the program, and there
// is no desktop part, so calls for windows or pictures are refused with the reason.
#include "app/DesktopPart.h"
#include "app/ProgramParts.h"
#include "project/CommandLine.h"

#include <cstring>
#include <iostream>
#include <system_error>

namespace balka {

std::filesystem::path RunningProgramFolder(const char* programName) {
    std::error_code ignored;
    return std::filesystem::absolute(programName, ignored).parent_path();
}

int RunDesktopPart(const ProgramFolders&, const char* entryName, int, char*[]) {
    if (std::strcmp(entryName, DesktopEntryName) == 0) {
        std::cerr << "В этой сборке программы нет окон: она выполняет только расчеты командной "
                     "строки (--calc, --help).\n";
    } else {
        std::cerr << "В этой сборке программы нет средств рисования: рисунок отчета (--report), "
                     "отчет в PDF (--pdf) и таблица подбора (--chart) в ней не создаются.\n";
    }
    return kCommandLineFailed;
}

} // namespace balka
