// Whole-file reading and the one replacing write through which the program writes every file:
// the new bytes go into a sibling in the target's folder, which is then renamed over the target,
// so a failed write leaves the old file whole. The sibling's name is short and does not grow with
// the target's, so a target of the longest name the system allows can be written too. A symbolic link is followed and its target
// replaced; a target that exists and is not a regular file (a device, a FIFO, a socket, a
// folder) is refused before anything is written; the replaced file keeps its mode and owner;
// a file with several hard links is rewritten in place, so every name keeps seeing it.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace balka {

class FileError : public std::runtime_error {
  public:
    explicit FileError(const std::string& text) : std::runtime_error(text) {}
};

// The file's bytes, or nothing when it cannot be opened or read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// "Не удалось записать файл "<shown>": <reason>.", the one text of every failed write.
std::string CannotWriteText(const std::filesystem::path& shown, const std::string& reason);

// The reason for the system's error number `error`: Russian words for the errors a user meets
// (no such folder, no right to write, a full disk, ...), the system's own text for the others.
std::string SystemErrorReason(int error);

// Throws FileError with CannotWriteText naming the file and why it cannot be written; for a
// target that is no regular file the reason is "это не обычный файл".
void WriteFileReplacing(const std::filesystem::path& path, const std::string& bytes);

// True when both names lead to one existing file (the same device and inode), whatever the
// names say: a symbolic link, "./" or "..", a second hard link.
bool IsSameFile(const std::filesystem::path& a, const std::filesystem::path& b);

// Throws FileError when writing `target` would replace the project file `project` (empty for a
// project without a file): "Не удалось записать файл "...": это файл проекта "...", он был бы
// потерян.". Asked before a report, a picture or an export is written where the user chose.
void RefuseProjectAsTarget(const std::filesystem::path& target,
                           const std::filesystem::path& project);

struct FileToWrite {
    std::filesystem::path Path;
    std::string Bytes;
};

// Files that belong together (a report and its picture): every one is written beside its target
// before any target is replaced, and a replacement that fails puts the ones before it back, so
// a failure leaves none of them new. Throws FileError naming the file that failed.
void WriteFilesReplacing(const std::vector<FileToWrite>& files);

} // namespace balka
