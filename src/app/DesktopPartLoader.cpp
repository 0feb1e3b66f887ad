// The desktop build: the program is the executable the system runs, and its desktop part is a
// library beside it, loaded only when a call needs windows or pictures.
#include "app/DesktopPart.h"
#include "app/ProgramParts.h"
#include "project/CommandLine.h"

#include <dlfcn.h>
#include <iostream>
#include <string>

namespace balka {

std::filesystem::path RunningProgramFolder(const char*) {
    return RunningExecutable().parent_path();
}

int RunDesktopPart(const ProgramFolders& folders, const char* entryName, int argc, char* argv[]) {
    const std::string library = (folders.Libraries / DesktopPartFileName).string();
    void* part = ::dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    void* entry = part == nullptr ? nullptr : ::dlsym(part, entryName);
    if (entry == nullptr) {
        const char* reason = ::dlerror();
        std::cerr << "Не удалось загрузить графическую часть программы \"" << library
                  << "\": " << (reason == nullptr ? "" : reason) << '\n';
        return kCommandLineFailed;
    }
    // The part stays loaded until the process ends: its objects outlive this call.
    return reinterpret_cast<DesktopPartEntry>(entry)(argc, argv);
}

} // namespace balka
