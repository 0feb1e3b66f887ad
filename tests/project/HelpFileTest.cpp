/*
 * Tests for finding and opening the help pages and for the shipped manual's wording. The fixture
 * builds a program folder tree inside a temporary folder, PutHelpFile writes placeholder pages
 * into it, and Opener stands in for the document viewer by recording each path it is handed and
 * answering with a chosen success. Each OpenHelp case then checks what reached the viewer and what
 * the message sink heard: a present page, a missing page that falls back to the contents, a
 * missing contents file, and a viewer that fails.
 */
#include "project/HelpFile.h"

#include "model/FileAccess.h"
#include "project/TempFolder.h"
#include "support/RecordingMessageSink.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace balka {
namespace {

namespace fs = std::filesystem;

class HelpFileTest : public ::testing::Test {
  protected:
    // Every path is recorded in opened_, even when the opener answers false. The lambda captures
    // this, so it must not outlive the fixture.
    DocumentOpener Opener(bool succeeds) {
        return [this, succeeds](const fs::path& path) {
            opened_.push_back(path);
            return succeeds;
        };
    }
    // The help folder is created first so the write has a folder to land in. With no argument it
    // writes the contents page, which the other tests reach through the one-argument HelpFilePath.
    void PutHelpFile(std::string_view page = HelpContentsPage) {
        fs::create_directories(folders_.Installation / "help");
        WriteFileReplacing(HelpFilePath(folders_, page), "<html></html>");
    }

    TempFolder folder_;
    // Declared after folder_ on purpose: members initialise in declaration order, so the temporary
    // folder exists before its path is used here.
    ProgramFolders folders_ = BuildTreeFolders(folder_.Path());
    RecordingMessageSink sink_;
    std::vector<fs::path> opened_;
};

// A build tree keeps help under resource/help with the contents as index.html. A tree chosen from
// a bin folder puts it under the share folder beside bin.
TEST_F(HelpFileTest, HelpLiesAmongTheInstallationsFiles) {
    EXPECT_EQ(HelpFilePath(BuildTreeFolders("/home/u/balka/build")),
              fs::path("/home/u/balka/build/resource/help/index.html"));
    EXPECT_EQ(HelpFilePath(ChooseProgramFolders("/opt/balka/bin", {"", "/home/u", "", "/tmp", 0}),
                           "06-design"),
              fs::path("/opt/balka/share/dravolit-balka/help/06-design.html"));
}

TEST_F(HelpFileTest, PresentFileGoesToTheViewerSilently) {
    PutHelpFile();
    PutHelpFile("06-design");
    // Both the contents and the asked-for page exist, yet only the page is handed on.
    OpenHelp(folders_, "06-design", Opener(true), sink_);
    EXPECT_EQ(opened_, std::vector<fs::path>{HelpFilePath(folders_, "06-design")});
    EXPECT_TRUE(sink_.Messages.empty());
}

TEST_F(HelpFileTest, MissingPageOpensTheContents) {
    PutHelpFile();
    // The page is absent but the contents exist, so the contents go to the viewer without any
    // message.
    OpenHelp(folders_, "99-none", Opener(true), sink_);
    EXPECT_EQ(opened_, std::vector<fs::path>{HelpFilePath(folders_)});
    EXPECT_TRUE(sink_.Messages.empty());
}

TEST_F(HelpFileTest, MissingFileIsToldAndNotHandedOn) {
    // With no help at all, the single message names the contents file, not the page that was asked
    // for.
    OpenHelp(folders_, "02-beam", Opener(true), sink_);
    EXPECT_TRUE(opened_.empty());
    ASSERT_EQ(sink_.Messages.size(), 1u);
    EXPECT_EQ(sink_.Messages[0],
              "Файл справки \"" + HelpFilePath(folders_).string() + "\" не найден.");
}

TEST_F(HelpFileTest, ViewerThatCannotOpenItIsTold) {
    PutHelpFile();
    // A viewer that answers false gives exactly one message, built by HelpNotShownMessage and
    // holding both its fixed phrase and the file's path.
    OpenHelp(folders_, HelpContentsPage, Opener(false), sink_);
    ASSERT_EQ(sink_.Messages.size(), 1u);
    EXPECT_EQ(sink_.Messages[0], HelpNotShownMessage(HelpFilePath(folders_)));
    EXPECT_NE(sink_.Messages[0].find("Не удалось показать справку"), std::string::npos);
    EXPECT_NE(sink_.Messages[0].find(HelpFilePath(folders_).string()), std::string::npos);
}

// The manual, which the help of both views is written from, tells of every feature a user meets
// in the windows, and no longer says what the program stopped doing.
TEST(ShippedHelpTest, TellsOfEveryFeature) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(fs::path(BALKA_TEST_DATA) / ".." / ".." /
                                                    "docs" / "manual")) {
        files.push_back(entry.path());
    }
    // directory_iterator has no fixed order; sorting keeps the joined text the same from run to
    // run.
    std::sort(files.begin(), files.end());
    std::string help;
    for (const fs::path& path : files) {
        const std::optional<std::string> file = ReadWholeFile(path);
        ASSERT_TRUE(file.has_value()) << path;
        help += *file;
    }
    for (const char* feature :
         {"трапециевидная", "«Вид»", "невыгодное загружение", "Длина опирания", "Прогибы, мм",
          "Значения под указателем", "Щелчок по клетке", "Реакции опор", "γf", "F2"}) {
        EXPECT_NE(help.find(feature), std::string::npos) << feature;
    }
    // The Latin spelling "Yf" must be gone while "γf" must be present.
    for (const char* stale : {"Подбор не меняет размеры", "Yf"}) {
        EXPECT_EQ(help.find(stale), std::string::npos) << stale;
    }
}

} // namespace
} // namespace balka
