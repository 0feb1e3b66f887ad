/*
 * Works out where the program reads and writes its files, and on an installed program's first use
 * puts the default reference files in the user's folder. ProcessUserEnvironment reads the
 * variables, UserDataHome and UserCacheHome turn them into XDG folders through XdgFolder, and
 * ChooseProgramFolders picks the build-tree layout or the installed one without touching the disk.
 * ProvideReferenceFiles then copies each missing file with CopyDefault and falls back to the
 * installation's folder when a copy fails. Filesystem errors go into error codes, and success is
 * judged by whether the file exists afterwards.
 */
#include "workspace/ProgramFolders.h"

#include "model/FileAccess.h"

#include <cstdlib>
#include <system_error>
#include <unistd.h>

namespace balka {
namespace {

// An unset variable gives an empty string, so each TUserEnvironment field is empty rather than
// null.
std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

// A relative value of a variable is invalid and is ignored, as the desktop does.
std::optional<std::filesystem::path> XdgFolder(const std::string& variable, const std::string& home,
                                               const std::filesystem::path& belowHome) {
    // An empty value is not absolute, so an unset variable falls through to HOME. For example,
    // XDG_DATA_HOME "rel" with HOME "/home/u" gives "/home/u/.local/share", and a HOME that is
    // also not absolute gives nothing.
    const std::filesystem::path value = variable;
    if (value.is_absolute()) {
        return value;
    }
    const std::filesystem::path homeFolder = home;
    if (homeFolder.is_absolute()) {
        return homeFolder / belowHome;
    }
    return std::nullopt;
}

// An error while checking counts as "does not exist".
bool Exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

// The default is written beside the file under a name of this process and then linked into
// place, which fails rather than replace a file another start copied or the user saved
// meanwhile. Returns false when the file is still missing.
bool CopyDefault(const std::filesystem::path& from, const std::filesystem::path& to) {
    const std::optional<std::string> bytes = ReadWholeFile(from);
    if (!bytes) {
        return false;
    }
    // For a target "material.txt" in process 4242 the sibling is "material.txt.default4242", so
    // two starts at once never write the same temporary file.
    std::filesystem::path sibling = to;
    sibling += ".default" + std::to_string(::getpid());
    std::error_code error;
    try {
        WriteFileReplacing(sibling, *bytes);
    } catch (const FileError&) {
        // When the write fails, the copy still counts as done if another start created the file
        // meanwhile.
        return Exists(to);
    }
    // The link fails when the target already exists, and that error is ignored. The sibling is
    // removed either way, and the existence check decides the result.
    std::filesystem::create_hard_link(sibling, to, error);
    std::filesystem::remove(sibling, error);
    return Exists(to);
}

} // namespace

TUserEnvironment ProcessUserEnvironment() {
    // An unset or empty TMPDIR becomes "/tmp".
    const std::string temp = Variable("TMPDIR");
    return {Variable("XDG_DATA_HOME"), Variable("HOME"), Variable("XDG_CACHE_HOME"),
            temp.empty() ? "/tmp" : temp, static_cast<unsigned>(::getuid())};
}

std::optional<std::filesystem::path> UserDataHome(const TUserEnvironment& environment) {
    return XdgFolder(environment.XdgDataHome, environment.Home,
                     std::filesystem::path(".local") / "share");
}

std::optional<std::filesystem::path> UserCacheHome(const TUserEnvironment& environment) {
    return XdgFolder(environment.XdgCacheHome, environment.Home, ".cache");
}

ProgramFolders BuildTreeFolders(const std::filesystem::path& executableFolder) {
    const std::filesystem::path resource = executableFolder / "resource";
    return {resource, resource, executableFolder / "temp", executableFolder};
}

ProgramFolders ChooseProgramFolders(const std::filesystem::path& executableFolder,
                                    const TUserEnvironment& environment) {
    std::error_code error;
    // A "resource" folder beside the executable marks the build tree. An error reading it counts
    // as no folder.
    if (std::filesystem::is_directory(executableFolder / "resource", error)) {
        return BuildTreeFolders(executableFolder);
    }
    // For an executable in "/usr/bin" the prefix is "/usr", so Installation becomes
    // "/usr/share/dravolit-balka".
    const std::filesystem::path prefix = executableFolder.parent_path();
    ProgramFolders folders;
    folders.Installation = prefix / "share" / ProgramDirectoryName;
    folders.Libraries = prefix / "lib" / ProgramDirectoryName;
    const std::optional<std::filesystem::path> dataHome = UserDataHome(environment);
    folders.ReferenceFiles = dataHome ? *dataHome / ProgramDirectoryName : folders.Installation;
    const std::optional<std::filesystem::path> cacheHome = UserCacheHome(environment);
    // Without a cache home, for user 1000 with TempFolder "/tmp", this gives
    // "/tmp/dravolit-balka-1000".
    folders.Reports =
        cacheHome
            ? *cacheHome / ProgramDirectoryName
            : std::filesystem::path(environment.TempFolder) /
                  (std::string(ProgramDirectoryName) + "-" + std::to_string(environment.UserId));
    return folders;
}

std::filesystem::path ExamplesFolder(const ProgramFolders& folders) {
    return folders.Installation / "examples";
}

void ProvideReferenceFiles(ProgramFolders& folders) {
    // Without a user data folder the files are already read from the installation, so nothing is
    // copied.
    if (folders.ReferenceFiles == folders.Installation) {
        return;
    }
    bool provided = true;
    for (const char* name : {MaterialFileName, CatalogueFileName}) {
        const std::filesystem::path file = folders.ReferenceFiles / name;
        if (Exists(file)) {
            continue;
        }
        std::error_code error;
        std::filesystem::create_directories(folders.ReferenceFiles, error);
        // Without its default there is nothing better to read than the user's folder.
        const std::filesystem::path installed = folders.Installation / name;
        // A file counts as provided when the copy worked or the installation has no default to
        // copy. CopyDefault is called before "&& provided", so every missing file is still tried
        // after an earlier one failed.
        provided = (CopyDefault(installed, file) || !Exists(installed)) && provided;
    }
    if (!provided) {
        folders.ReferenceFiles = folders.Installation;
    }
}

std::filesystem::path RunningExecutable() {
    std::error_code error;
    // On error the path is empty.
    return std::filesystem::read_symlink("/proc/self/exe", error);
}

} // namespace balka
