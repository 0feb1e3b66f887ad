// The one replacing write against the targets a user can give it: a symbolic link, a FIFO, a
// device, a socket, a folder, a private file, a file with a second hard link, and a group of
// files of which one cannot be written. No test writes near the system's own devices: a device
// is made in the test's folder, and the refusal comes before anything is written.
#include "model/FileAccess.h"

#include "project/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace balka {
namespace {

namespace fs = std::filesystem;

class FileAccessTest : public ::testing::Test {
  protected:
    fs::path Make(const std::string& name, const std::string& bytes) {
        const fs::path path = folder_.Path() / name;
        WriteFileReplacing(path, bytes);
        return path;
    }
    std::string Read(const fs::path& path) { return ReadWholeFile(path).value_or("<нет>"); }
    // Nothing but the named entries in the folder: no sibling or backup left behind.
    std::vector<std::string> Entries() {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_.Path())) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    std::string Refusal(const fs::path& path) {
        return "Не удалось записать файл \"" + path.string() + "\": это не обычный файл.";
    }
    void ExpectRefused(const fs::path& path) {
        try {
            WriteFileReplacing(path, "%PDF");
            ADD_FAILURE() << "written";
        } catch (const FileError& error) {
            EXPECT_EQ(std::string(error.what()), Refusal(path));
        }
    }

    TempFolder folder_;
};

TEST_F(FileAccessTest, ASymbolicLinkStaysAndItsTargetIsReplaced) {
    const fs::path target = Make("отчет.pdf", "старый");
    const fs::path link = folder_.Path() / "ссылка.pdf";
    fs::create_symlink("отчет.pdf", link);
    WriteFileReplacing(link, "новый");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Read(target), "новый");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"отчет.pdf", "ссылка.pdf"}));
}

TEST_F(FileAccessTest, ALinkToAFileNotYetThereMakesIt) {
    const fs::path link = folder_.Path() / "ссылка.pdf";
    fs::create_directory(folder_.Path() / "папка");
    fs::create_symlink(folder_.Path() / "папка" / "новый.pdf", link);
    WriteFileReplacing(link, "новый");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Read(folder_.Path() / "папка" / "новый.pdf"), "новый");
}

TEST_F(FileAccessTest, AFifoIsRefusedAndStaysAFifo) {
    const fs::path fifo = folder_.Path() / "канал";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    ExpectRefused(fifo);
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_EQ(Entries(), (std::vector<std::string>{"канал"}));
}

TEST_F(FileAccessTest, ALinkToAFifoIsRefused) {
    const fs::path fifo = folder_.Path() / "канал";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const fs::path link = folder_.Path() / "ссылка";
    fs::create_symlink(fifo, link);
    ExpectRefused(link);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_TRUE(fs::is_fifo(fifo));
}

TEST_F(FileAccessTest, AFolderAndASocketAreRefused) {
    const fs::path subfolder = folder_.Path() / "папка";
    fs::create_directory(subfolder);
    ExpectRefused(subfolder);
    EXPECT_TRUE(fs::is_directory(subfolder));

    const fs::path socketPath = folder_.Path() / "s";
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketName = socketPath.string();
    ASSERT_LT(socketName.size(), sizeof(address.sun_path));
    std::copy(socketName.begin(), socketName.end(), address.sun_path);
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    ExpectRefused(socketPath);
    EXPECT_TRUE(fs::is_socket(socketPath));
    ::close(fd);
}

// A character device like /dev/full (major 1, minor 7), made in the test's folder: only root
// may make one, so elsewhere the test has nothing to show.
TEST_F(FileAccessTest, ADeviceIsRefusedAndStaysADevice) {
    const fs::path device = folder_.Path() / "full";
    if (::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0) {
        GTEST_SKIP() << "no device can be made here";
    }
    ExpectRefused(device);
    EXPECT_TRUE(fs::is_character_file(device));
    EXPECT_EQ(Entries(), (std::vector<std::string>{"full"}));
}

TEST_F(FileAccessTest, APrivateFileStaysPrivate) {
    const fs::path file = Make("проект.lvl", "старый");
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    WriteFileReplacing(file, "новый");
    EXPECT_EQ(Read(file), "новый");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(FileAccessTest, ANewFileTakesTheDefaultMode) {
    const mode_t mask = ::umask(022);
    const fs::path file = Make("новый.lvl", "новый");
    ::umask(mask);
    EXPECT_EQ(fs::status(file).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                  fs::perms::others_read);
}

TEST_F(FileAccessTest, AHardLinkedFileKeepsItsLinks) {
    const fs::path file = Make("проект.lvl", "старый текст, длиннее нового");
    const fs::path second = folder_.Path() / "копия.lvl";
    fs::create_hard_link(file, second);
    WriteFileReplacing(file, "новый");
    EXPECT_EQ(Read(file), "новый");
    EXPECT_EQ(Read(second), "новый");
    EXPECT_EQ(fs::hard_link_count(file), 2u);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"копия.lvl", "проект.lvl"}));
}

TEST_F(FileAccessTest, AFileIsReplacedWholeAndNothingIsLeftBeside) {
    const fs::path file = Make("проект.lvl", "старый текст");
    WriteFileReplacing(file, "новый");
    EXPECT_EQ(Read(file), "новый");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"проект.lvl"}));
}

// The second file's target is a folder: the first, already written beside its target, is not
// put in place, and an old first file keeps its bytes.
TEST_F(FileAccessTest, AGroupThatFailsLeavesNoFileNew) {
    const fs::path picture = Make("picture.jpg", "старый рисунок");
    const fs::path report = folder_.Path() / "report.html";
    fs::create_directory(report);
    EXPECT_THROW(WriteFilesReplacing({{picture, "новый рисунок"}, {report, "отчет"}}), FileError);
    EXPECT_EQ(Read(picture), "старый рисунок");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"picture.jpg", "report.html"}));

    fs::remove(picture);
    EXPECT_THROW(WriteFilesReplacing({{picture, "новый рисунок"}, {report, "отчет"}}), FileError);
    EXPECT_FALSE(fs::exists(picture));
    EXPECT_EQ(Entries(), (std::vector<std::string>{"report.html"}));
}

TEST_F(FileAccessTest, AGroupIsWrittenWhole) {
    const fs::path picture = Make("picture.jpg", "старый рисунок");
    const fs::path report = folder_.Path() / "report.html";
    WriteFilesReplacing({{picture, "новый рисунок"}, {report, "отчет"}});
    EXPECT_EQ(Read(picture), "новый рисунок");
    EXPECT_EQ(Read(report), "отчет");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"picture.jpg", "report.html"}));
}

// The longest name Linux allows: 125 Cyrillic letters of two bytes each and "1.lvl", 255 bytes.
// Its new bytes wait beside it under a short name, so it is written, replaced and, with a second
// hard link, rewritten in place like any other.
TEST_F(FileAccessTest, TheLongestNameIsWrittenAndReplaced) {
    std::string name;
    for (int i = 0; i < 125; ++i) {
        name += "б";
    }
    name += "1.lvl";
    ASSERT_EQ(name.size(), 255u);
    const fs::path file = Make(name, "первый");
    EXPECT_EQ(Read(file), "первый");
    WriteFileReplacing(file, "второй");
    EXPECT_EQ(Read(file), "второй");
    EXPECT_EQ(Entries(), (std::vector<std::string>{name}));

    const fs::path second = folder_.Path() / "копия.lvl";
    fs::create_hard_link(file, second);
    WriteFileReplacing(file, "третий");
    EXPECT_EQ(Read(second), "третий");
    EXPECT_EQ(Entries(), (std::vector<std::string>{name, "копия.lvl"}));

    const fs::path report = folder_.Path() / "report.html";
    WriteFilesReplacing({{file, "четвертый"}, {report, "отчет"}});
    EXPECT_EQ(Read(file), "четвертый");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"report.html", name, "копия.lvl"}));
}

struct FailedWriteCase {
    std::string Name;
    // The target, under the test's folder; the folder "файл" there is a plain file.
    std::string Target;
    std::string Reason;
};

void PrintTo(const FailedWriteCase& c, std::ostream* os) {
    *os << c.Name;
}

class FailedWriteTest : public ::testing::TestWithParam<FailedWriteCase> {};

// Every failed write says why, in Russian, after the file's name.
TEST_P(FailedWriteTest, NamesItsReason) {
    TempFolder folder;
    WriteFileReplacing(folder.Path() / "файл", "x");
    const fs::path target = folder.Path() / GetParam().Target;
    try {
        WriteFileReplacing(target, "x");
        ADD_FAILURE() << "written";
    } catch (const FileError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Не удалось записать файл \"" + target.string() + "\": " + GetParam().Reason +
                      ".");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Targets, FailedWriteTest,
    ::testing::Values(
        FailedWriteCase{"PathThroughAFile", "файл/отчет.pdf", "часть пути не является папкой"},
        FailedWriteCase{"NameOf256Bytes", std::string(252, 'a') + ".pdf",
                        "слишком длинное имя файла"}),
    [](const auto& info) { return info.param.Name; });

TEST_F(FileAccessTest, AMissingFolderIsReportedInRussian) {
    const fs::path file = folder_.Path() / "нет" / "отчет.pdf";
    try {
        WriteFileReplacing(file, "x");
        ADD_FAILURE() << "written";
    } catch (const FileError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Не удалось записать файл \"" + file.string() + "\": нет такой папки.");
    }
}

// Runs in a forked child without root's rights (root writes anywhere): prints the error's text
// and exits with 3 when the write fails, as it must.
[[noreturn]] void WriteAsAnotherUser(const fs::path& file) {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
        std::_Exit(1);
    }
    try {
        WriteFileReplacing(file, "новый");
    } catch (const FileError& error) {
        std::fputs(error.what(), stderr);
        std::_Exit(3);
    }
    std::_Exit(0);
}

TEST_F(FileAccessTest, ALockedFolderSaysThereIsNoRightToWrite) {
    const fs::path file = Make("проект.lvl", "старый");
    fs::permissions(folder_.Path(),
                    fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                        fs::perms::others_exec,
                    fs::perm_options::replace);
    EXPECT_EXIT(WriteAsAnotherUser(file), ::testing::ExitedWithCode(3),
                "\": нет прав на запись\\.$");
    fs::permissions(folder_.Path(), fs::perms::owner_all, fs::perm_options::add);
    EXPECT_EQ(Read(file), "старый");
}

// One file however it is named: the same name, "./" and ".." in the way, a symbolic link, a
// second hard link. A copy with the same bytes, or a file not there, is another.
TEST_F(FileAccessTest, TheSameFileIsKnownWhateverItsName) {
    const fs::path file = Make("проект.lvl", "проект");
    const fs::path copy = Make("копия.lvl", "проект");
    const fs::path link = folder_.Path() / "ссылка.lvl";
    fs::create_symlink("проект.lvl", link);
    const fs::path hard = folder_.Path() / "жесткая.lvl";
    fs::create_hard_link(file, hard);
    fs::create_directory(folder_.Path() / "папка");

    EXPECT_TRUE(IsSameFile(file, file));
    EXPECT_TRUE(IsSameFile(file, folder_.Path() / "." / "папка" / ".." / "проект.lvl"));
    EXPECT_TRUE(IsSameFile(link, file));
    EXPECT_TRUE(IsSameFile(file, hard));
    EXPECT_FALSE(IsSameFile(file, copy));
    EXPECT_FALSE(IsSameFile(file, folder_.Path() / "нет.lvl"));
    EXPECT_FALSE(IsSameFile(folder_.Path() / "нет.lvl", folder_.Path() / "нет.lvl"));
}

TEST_F(FileAccessTest, TheProjectIsNoTargetForAnotherFile) {
    const fs::path file = Make("проект.lvl", "проект");
    const fs::path link = folder_.Path() / "отчет.pdf";
    fs::create_symlink(file, link);
    try {
        RefuseProjectAsTarget(link, file);
        ADD_FAILURE() << "not refused";
    } catch (const FileError& error) {
        EXPECT_EQ(std::string(error.what()), "Не удалось записать файл \"" + link.string() +
                                                 "\": это файл проекта \"" + file.string() +
                                                 "\", он был бы потерян.");
    }
    EXPECT_NO_THROW(RefuseProjectAsTarget(folder_.Path() / "другой.pdf", file));
    EXPECT_NO_THROW(RefuseProjectAsTarget(link, ""));
    EXPECT_EQ(Read(file), "проект");
}

} // namespace
} // namespace balka
