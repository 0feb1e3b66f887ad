/*
 * Checks that WriteReportPicture draws a one-span beam with a mid-span point load in report
 * colours on a 600 by 750 recording canvas, writes the picture file, and hands the caller's
 * DrawingStyle back with its colours and scale unchanged. The style must also come back unchanged
 * when the write throws FileError. Each test works in a fresh temporary folder that SetUp makes
 * and TearDown removes.
 */
#include "graphics/ReportPicture.h"

#include "RecordingCanvas.h"
#include "model/FileAccess.h"
#include "model/Numbers.h"
#include "statics/StaticsTestBeam.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace balka {
namespace {

namespace fs = std::filesystem;
using statics_test::AddPointLoad;
using statics_test::MakeBeam;
using testing::RecordingCanvas;

class ReportPictureTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SetDecimalSeparator(',');
        // The process id keeps parallel test processes out of each other's folder, and remove_all
        // clears anything left by an earlier run with the same id.
        folder = fs::temp_directory_path() / ("balka-report-picture-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        // A scale other than the default, so that a report scale left in the style after the call
        // would be seen.
        style.Scale = 12.5f; // as the last screen drawing left it
        beam = MakeBeam({6000}, SupportHinge, SupportHinge);
        AddPointLoad(beam, 0, {100}, 3000);
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path folder;
    DrawingStyle style;
    TBeam beam;
    RecordingCanvas picture{ReportPictureWidth, ReportPictureHeight};
};

TEST_F(ReportPictureTest, DrawsInReportColoursAndKeepsTheScreenStyle) {
    const DrawingStyle screen = style;

    WriteReportPicture(beam, TBeamCalc{}, style, picture, folder / ReportPictureFileName);

    ASSERT_FALSE(picture.Boxes.empty());
    EXPECT_EQ(picture.Boxes[0].Box, (PixelRect{0, 0, 600, 750}));
    EXPECT_EQ(picture.Boxes[0].Fill, WhiteColor);
    bool blackBar = false;
    for (const testing::RecordedBox& box : picture.Boxes) {
        // The style is read after the call, so LoadBaseY here is the restored screen value; the
        // bar sits on it and is black.
        blackBar = blackBar || (box.Box.Bottom == style.LoadBaseY && box.Fill == BlackColor);
    }
    EXPECT_TRUE(blackBar) << "the point load is drawn black";
    EXPECT_EQ(style.BackColor, screen.BackColor);
    EXPECT_EQ(style.PointLoadColor, screen.PointLoadColor);
    EXPECT_EQ(style.LoadFillColor, screen.LoadFillColor);
    EXPECT_EQ(style.MomentColor, screen.MomentColor);
    EXPECT_EQ(style.ShearColor, screen.ShearColor);
    EXPECT_EQ(style.Scale, 12.5f);
    const std::optional<std::string> file = ReadWholeFile(folder / ReportPictureFileName);
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(file->substr(0, 2), "\xFF\xD8");
}

TEST_F(ReportPictureTest, RestoresTheStyleWhenTheFileCannotBeWritten) {
    const DrawingStyle screen = style;

    // The "missing" folder is never created, so the write throws; the style is checked after the
    // throw.
    EXPECT_THROW(WriteReportPicture(beam, TBeamCalc{}, style, picture, folder / "missing" / "picture.jpg"),
                 FileError);

    EXPECT_EQ(style.BackColor, screen.BackColor);
    EXPECT_EQ(style.MomentColor, screen.MomentColor);
    EXPECT_EQ(style.Scale, 12.5f);
}

} // namespace
} // namespace balka
