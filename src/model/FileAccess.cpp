// The replacing write in two steps. Preparing a file finds its target (through symbolic links),
// refuses a target that is no regular file and writes the new bytes, synced, into a sibling with
// the old file's mode and owner; only when every file of a call is prepared are the targets
// replaced, and their folders are synced so that the new names survive a power failure.
// A file with several hard links is rewritten in place instead, since a rename would part it
// from its other names; its old bytes wait in a sibling until the new ones are on the disk.
// Every step that fails keeps the system's error number, so the message says why.
#include "model/FileAccess.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace balka {

namespace {

namespace fs = std::filesystem;

// The system gives up on a chain of links after as many; a longer one is a loop.
constexpr int kMostLinks = 40;
// Siblings are named after the process and a number tried until one is free.
constexpr int kSiblingNames = 100;

[[noreturn]] void ThrowCannotWrite(const fs::path& shown, int error) {
    throw FileError(CannotWriteText(shown, SystemErrorReason(error)));
}

// The file a write replaces: a symbolic link is followed to the file it names, also when that
// file does not exist yet, so the link stays and its target gets the new bytes.
fs::path FollowLinks(const fs::path& path) {
    fs::path current = path;
    for (int i = 0; i < kMostLinks; ++i) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(current, error))) {
            return current;
        }
        const fs::path target = fs::read_symlink(current, error);
        if (error) {
            ThrowCannotWrite(path, error.value());
        }
        current = target.is_absolute() ? target : current.parent_path() / target;
    }
    ThrowCannotWrite(path, ELOOP);
}

// 0, or the error number of the write that failed.
int WriteAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        done += static_cast<size_t>(written);
    }
    return 0;
}

// A short name in the target's folder: "balka-<process>-<attempt><ending>". A name built on the
// target's would pass the system's limit of 255 bytes for a long target name.
fs::path SiblingName(const fs::path& target, int attempt, const char* ending) {
    return target.parent_path() /
           ("balka-" + std::to_string(::getpid()) + "-" + std::to_string(attempt) + ending);
}

// A new file beside `target` holding `bytes`, synced to the disk; it takes the mode and owner of
// `old`, the file it is to replace, or the process's default mode for a new file. When it cannot
// be written no file is left behind and FileError names `shown` and the reason.
fs::path WriteSibling(const fs::path& target, const fs::path& shown, const std::string& bytes,
                      const struct stat* old) {
    for (int attempt = 0; attempt < kSiblingNames; ++attempt) {
        const fs::path sibling = SiblingName(target, attempt, ".tmp");
        const int fd = ::open(sibling.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                              old != nullptr ? 0600 : 0666);
        if (fd < 0) {
            if (errno == EEXIST) {
                continue;
            }
            ThrowCannotWrite(shown, errno);
        }
        int error = 0;
        if (old != nullptr) {
            // The owner before the mode, since a change of owner clears the set-ID bits. Only
            // root may give a file away; anyone else's file stays theirs.
            if (old->st_uid != ::geteuid() || old->st_gid != ::getegid()) {
                [[maybe_unused]] const int given = ::fchown(fd, old->st_uid, old->st_gid);
            }
            if (::fchmod(fd, old->st_mode & 07777) != 0) {
                error = errno;
            }
        }
        if (error == 0) {
            error = WriteAll(fd, bytes);
        }
        if (error == 0 && ::fsync(fd) != 0) {
            error = errno;
        }
        if (::close(fd) != 0 && error == 0) {
            error = errno;
        }
        if (error != 0) {
            ::unlink(sibling.c_str());
            ThrowCannotWrite(shown, error);
        }
        return sibling;
    }
    ThrowCannotWrite(shown, EEXIST);
}

// A second name for the file at `target`, which keeps its old bytes once a rename replaces it.
std::optional<fs::path> LinkBackup(const fs::path& target) {
    for (int attempt = 0; attempt < kSiblingNames; ++attempt) {
        const fs::path backup = SiblingName(target, attempt, ".old");
        if (::link(target.c_str(), backup.c_str()) == 0) {
            return backup;
        }
        if (errno != EEXIST) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// Overwrites the file's bytes where they are, so every hard link sees the new ones. 0, or the
// error number of the step that failed.
int WriteInPlace(const fs::path& target, const std::string& bytes) {
    const int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        return errno;
    }
    int error = WriteAll(fd, bytes);
    if (error == 0 && ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) {
        error = errno;
    }
    if (error == 0 && ::fsync(fd) != 0) {
        error = errno;
    }
    if (::close(fd) != 0 && error == 0) {
        error = errno;
    }
    return error;
}

// 0, or the error number.
int SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return errno;
    }
    // Some file systems cannot sync a folder and say so with EINVAL; theirs is not to be had.
    const int error = ::fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
    ::close(fd);
    return error;
}

void Remove(const fs::path& path) {
    if (!path.empty()) {
        ::unlink(path.c_str());
    }
}

// One file of a write on its way: prepared, then put in place, or taken back.
struct Prepared {
    const FileToWrite* File = nullptr;
    fs::path Target;
    bool Existed = false;
    // Replaced by a rename: the new bytes beside the target, and the old file under a second
    // name while other files of the call may still fail.
    fs::path Sibling;
    fs::path Backup;
    // Rewritten in place: the old bytes, also kept on the disk in Backup until the end.
    bool InPlace = false;
    std::string OldBytes;
    bool Replaced = false;
};

Prepared Prepare(const FileToWrite& file, bool keepOld) {
    Prepared prepared;
    prepared.File = &file;
    prepared.Target = FollowLinks(file.Path);
    struct stat old {};
    prepared.Existed = ::stat(prepared.Target.c_str(), &old) == 0;
    if (prepared.Existed && !S_ISREG(old.st_mode)) {
        throw FileError(CannotWriteText(file.Path, "это не обычный файл"));
    }
    if (prepared.Existed && old.st_nlink > 1) {
        const std::optional<std::string> bytes = ReadWholeFile(prepared.Target);
        if (!bytes) {
            throw FileError(CannotWriteText(file.Path, "не удалось прочитать его прежнее содержимое"));
        }
        prepared.InPlace = true;
        prepared.OldBytes = *bytes;
        prepared.Backup = WriteSibling(prepared.Target, file.Path, *bytes, &old);
        return prepared;
    }
    prepared.Sibling =
        WriteSibling(prepared.Target, file.Path, file.Bytes, prepared.Existed ? &old : nullptr);
    // Without a second name (a file system without hard links) a later failure of the call
    // cannot bring this file's old bytes back.
    if (prepared.Existed && keepOld) {
        prepared.Backup = LinkBackup(prepared.Target).value_or(fs::path());
    }
    return prepared;
}

// 0, or the error number of the replacement that failed.
int Replace(Prepared& prepared) {
    if (prepared.InPlace) {
        prepared.Replaced = true; // a failed rewrite may have changed the bytes already
        return WriteInPlace(prepared.Target, prepared.File->Bytes);
    }
    if (::rename(prepared.Sibling.c_str(), prepared.Target.c_str()) != 0) {
        return errno;
    }
    prepared.Sibling.clear();
    prepared.Replaced = true;
    return 0;
}

// Puts the old file back; false when its old bytes are only in the backup now.
bool TakeBack(Prepared& prepared) {
    if (!prepared.Replaced) {
        return true;
    }
    if (prepared.InPlace) {
        return WriteInPlace(prepared.Target, prepared.OldBytes) == 0;
    }
    if (!prepared.Backup.empty()) {
        const bool back = ::rename(prepared.Backup.c_str(), prepared.Target.c_str()) == 0;
        if (back) {
            prepared.Backup.clear();
        }
        return back;
    }
    if (!prepared.Existed) {
        return ::unlink(prepared.Target.c_str()) == 0;
    }
    return false;
}

// After a failure: every file as it was, where that can be done, and no sibling left behind but
// a backup that still holds the only copy of a file's old bytes, which the returned text names.
std::string Abandon(std::vector<Prepared>& prepared) {
    std::string text;
    for (Prepared& file : prepared) {
        Remove(file.Sibling);
        if (TakeBack(file)) {
            Remove(file.Backup);
        } else if (!file.Backup.empty()) {
            text += " Прежнее содержимое файла \"" + file.File->Path.string() +
                    "\" сохранено в файле \"" + file.Backup.string() + "\".";
        }
    }
    return text;
}

} // namespace

std::string CannotWriteText(const std::filesystem::path& shown, const std::string& reason) {
    return "Не удалось записать файл \"" + shown.string() + "\": " + reason + ".";
}

std::string SystemErrorReason(int error) {
    switch (error) {
    case ENOENT:
        return "нет такой папки";
    case ENOTDIR:
        return "часть пути не является папкой";
    case EACCES:
    case EPERM:
        return "нет прав на запись";
    case EROFS:
        return "файловая система доступна только для чтения";
    case ENOSPC:
        return "на диске нет места";
    case EDQUOT:
        return "превышена дисковая квота";
    case ENAMETOOLONG:
        return "слишком длинное имя файла";
    case ELOOP:
        return "символические ссылки на пути образуют петлю";
    case EIO:
        return "ошибка ввода-вывода";
    case EFBIG:
        return "файл слишком велик";
    case EMFILE:
    case ENFILE:
        return "открыто слишком много файлов";
    case EBUSY:
    case ETXTBSY:
        return "файл занят";
    default:
        return std::strerror(error);
    }
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) {
        return std::nullopt;
    }
    return content.str();
}

void WriteFileReplacing(const std::filesystem::path& path, const std::string& bytes) {
    WriteFilesReplacing({FileToWrite{path, bytes}});
}

void WriteFilesReplacing(const std::vector<FileToWrite>& files) {
    std::vector<Prepared> prepared;
    prepared.reserve(files.size());
    try {
        for (const FileToWrite& file : files) {
            prepared.push_back(Prepare(file, files.size() > 1));
        }
    } catch (const FileError&) {
        Abandon(prepared); // nothing was replaced yet
        throw;
    }
    for (Prepared& file : prepared) {
        if (const int error = Replace(file); error != 0) {
            const std::string failed = CannotWriteText(file.File->Path, SystemErrorReason(error));
            throw FileError(failed + Abandon(prepared));
        }
    }
    for (Prepared& file : prepared) {
        Remove(file.Backup);
    }
    std::set<fs::path> synced;
    for (const Prepared& file : prepared) {
        const fs::path folder = file.Target.parent_path();
        if (!synced.insert(folder).second) {
            continue;
        }
        if (const int error = SyncFolder(folder); error != 0) {
            ThrowCannotWrite(file.File->Path, error);
        }
    }
}

bool IsSameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    struct stat first {};
    struct stat second {};
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

void RefuseProjectAsTarget(const std::filesystem::path& target,
                           const std::filesystem::path& project) {
    if (!project.empty() && IsSameFile(target, project)) {
        throw FileError(CannotWriteText(target, "это файл проекта \"" + project.string() +
                                                    "\", он был бы потерян"));
    }
}

} // namespace balka
