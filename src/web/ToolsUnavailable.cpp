// WebAssembly has no processes: no helper program can be started there, so each is skipped as
// one that is not installed, which changes nothing for the user.
#include "project/ToolRunner.h"

namespace balka {

void SpawnedToolRunner::Run(const std::vector<std::string>&) {}

} // namespace balka
