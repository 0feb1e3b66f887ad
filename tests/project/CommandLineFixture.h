// A test of the command line on project files it writes itself: the decimal comma, a folder of
// its own for the files, and calls with the source tree's reference files whose pictures are
// drawn onto recording canvases.
#pragma once

#include "CommandLineRun.h"

#include "graphics/RecordingCanvas.h"
#include "model/FileAccess.h"
#include "model/Numbers.h"
#include "model/TextEncoding.h"
#include "project/CommandLine.h"
#include "project/TempFolder.h"
#include "workspace/ProgramFolders.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace balka {

// The source tree, whose resource folder holds the catalogue and the rules.
inline std::filesystem::path SourceTreeFolder() {
    return std::filesystem::path(BALKA_TEST_DATA).parent_path().parent_path();
}

// `Base` is ::testing::Test or a ::testing::TestWithParam.
template <typename Base = ::testing::Test> class CommandLineFixture : public Base {
  protected:
    void SetUp() override { SetDecimalSeparator(','); }

    // The project `utf8Text` saved as the program saves one (Windows-1251) under `name`.
    std::string Write(const std::string& name, const std::string& utf8Text) const {
        const std::filesystem::path path = folder_.Path() / name;
        WriteFileReplacing(path, EncodeWindows1251(utf8Text));
        return path.string();
    }

    CommandLineSetup DrawingSetup() const {
        CommandLineSetup setup;
        setup.Folders = BuildTreeFolders(programFolder_);
        setup.Pictures.MakeCanvas = [](int32_t width, int32_t height) {
            return std::make_unique<testing::RecordingCanvas>(width, height);
        };
        return setup;
    }

    CalcRun Calc(const std::vector<std::string>& args) const {
        return RunCalc(args, DrawingSetup());
    }

    TempFolder folder_;
    std::filesystem::path programFolder_ = SourceTreeFolder();
};

} // namespace balka
