// One command-line call inside the test's process: its exit status and what it wrote.
#pragma once

#include "project/CommandLine.h"

#include <sstream>
#include <string>
#include <vector>

namespace balka {

struct CalcRun {
    int Status = 0;
    std::string Out;
    std::string Err;
};

inline CalcRun RunCalc(const std::vector<std::string>& args, const CommandLineSetup& setup) {
    std::ostringstream out;
    std::ostringstream err;
    CalcRun run;
    run.Status = RunCommandLine(args, out, err, setup);
    run.Out = out.str();
    run.Err = err.str();
    return run;
}

} // namespace balka
