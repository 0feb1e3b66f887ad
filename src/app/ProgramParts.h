// What main needs that each build of the program provides its own way: the folder the program
// runs from, the user's decimal separator, and the desktop part. The desktop build finds its
// executable and loads the part beside it (DesktopPartLoader.cpp); the WebAssembly command line,
// run by node, has no windows and draws nothing, so it refuses such calls (web/NoDesktopPart.cpp).
#pragma once

#include "workspace/ProgramFolders.h"

#include <filesystem>

namespace balka {

// `programName` is the program's argv[0].
std::filesystem::path RunningProgramFolder(const char* programName);

// The decimal separator of the user's locale. The desktop build reads the C library's locale;
// emscripten's C library has no locale data, so the WebAssembly build asks node's own.
char SystemDecimalSeparator();

// Runs the desktop part's entry `entryName` with the program's arguments; returns the exit
// status, or the command line's failure after a Russian reason on stderr.
int RunDesktopPart(const ProgramFolders& folders, const char* entryName, int argc, char* argv[]);

} // namespace balka
