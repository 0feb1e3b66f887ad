// Whole-file reading and the one replacing write through which the program writes every file:
// the new bytes go into a sibling in the target's folder, which is then renamed over the target,
// so a failed write leaves the old file whole. A symbolic link is followed and its target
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

// Throws FileError with a Russian text naming the file when it cannot be written:
// "Не удалось записать файл "...".", or for a target that is no regular file
// "Не удалось записать файл "...": это не обычный файл.".
void WriteFileReplacing(const std::filesystem::path& path, const std::string& bytes);

struct FileToWrite {
    std::filesystem::path Path;
    std::string Bytes;
};

// Files that belong together (a report and its picture): every one is written beside its target
// before any target is replaced, and a replacement that fails puts the ones before it back, so
// a failure leaves none of them new. Throws FileError naming the file that failed.
void WriteFilesReplacing(const std::vector<FileToWrite>& files);

} // namespace balka
