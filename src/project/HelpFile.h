// The "Справка" command: the help written from the manual at build time, a page per task, among
// the installation's own files (resource/help/ beside the program in its build tree,
// share/dravolit-balka/help installed), handed to the desktop's browser at the page of the window
// in front. A missing file, or a desktop that cannot show it, is told in a Russian message naming
// the file, instead of nothing happening.
#pragma once

#include "model/MessageSink.h"
#include "workspace/ProgramFolders.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace balka {

// The help's contents page.
inline constexpr std::string_view HelpContentsPage = "index";

// Installation/help/<page>.html; `page` is a manual file's name without ".md" ("06-design").
std::filesystem::path HelpFilePath(const ProgramFolders& folders,
                                   std::string_view page = HelpContentsPage);

// What the desktop says when no browser took the file.
std::string HelpNotShownMessage(const std::filesystem::path& help);

// Hands the file to the desktop's browser; false when none could be started.
using DocumentOpener = std::function<bool(const std::filesystem::path&)>;

// Opens the page, or the contents when the page is missing.
void OpenHelp(const ProgramFolders& folders, std::string_view page, const DocumentOpener& open,
              MessageSink& messages);

} // namespace balka
