/*
 * Builds the path of a help page under the installation's help folder and hands it to the caller's
 * opener. When the page's file is absent it falls back to the contents page. Each failure shows
 * one message on the sink: one message when the contents file is also absent, another when the
 * opener returns false.
 */
#include "project/HelpFile.h"

#include <system_error>

namespace balka {

std::filesystem::path HelpFilePath(const ProgramFolders& folders, std::string_view page) {
    return folders.Installation / "help" / (std::string(page) + ".html");
}

std::string HelpNotShownMessage(const std::filesystem::path& help) {
    return "Не удалось показать справку: не запускается ни одна программа для просмотра страниц "
           "HTML (браузер). Справка лежит в файле \"" +
           help.string() + "\", его можно открыть в любом браузере.";
}

void OpenHelp(const ProgramFolders& folders, std::string_view page, const DocumentOpener& open,
              MessageSink& messages) {
    std::error_code error;
    std::filesystem::path help = HelpFilePath(folders, page);
    // The error_code overload keeps is_regular_file from throwing, so a folder that cannot be
    // queried counts as no file.
    if (!std::filesystem::is_regular_file(help, error)) {
        help = HelpFilePath(folders);
    }
    if (!std::filesystem::is_regular_file(help, error)) {
        messages.ShowMessage("Файл справки \"" + help.string() + "\" не найден.");
        return;
    }
    if (!open(help)) {
        messages.ShowMessage(HelpNotShownMessage(help));
    }
}

} // namespace balka
