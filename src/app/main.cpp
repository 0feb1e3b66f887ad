// Program start. The command line's calculations, the usage and the version run here without any
// graphics; the windows, and the calculations that draw pictures, run in the desktop part, which
// is loaded only for them (a check of a thousand projects pays no toolkit start).
#include "app/DesktopPart.h"
#include "app/ProgramParts.h"
#include "model/Numbers.h"
#include "project/CommandLine.h"
#include "workspace/ProgramFolders.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char* argv[]) {
    using namespace balka;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    CommandLineSetup setup;
    setup.Folders = ChooseProgramFolders(RunningProgramFolder(argv[0]), ProcessUserEnvironment());
    switch (ChooseProgramMode(arguments)) {
    case ProgramMode::Desktop:
        return RunDesktopPart(setup.Folders, DesktopEntryName, argc, argv);
    case ProgramMode::DrawingCommandLine:
        return RunDesktopPart(setup.Folders, DrawingCommandLineEntryName, argc, argv);
    case ProgramMode::CommandLine:
        break;
    }
    SetDecimalSeparator(SystemDecimalSeparator());
    return RunCommandLine(arguments, std::cout, std::cerr, setup);
}
