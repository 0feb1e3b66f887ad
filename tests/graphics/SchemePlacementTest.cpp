// Load labels never leave the picture: a scheme whose stack of loads would reach above the top
// moves down with its diagrams, and a label at the right edge moves left. Checked on the screen
// picture and on the report picture (with its diagrams), every text's box against the picture.
#include "graphics/ReportPicture.h"
#include "graphics/SchemeDrawing.h"

#include "RecordingCanvas.h"
#include "model/Numbers.h"
#include "statics/Statics.h"
#include "statics/StaticsTestBeam.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace balka {
namespace {

using statics_test::AddBeamLoad;
using statics_test::AddCouple;
using statics_test::AddPartLoad;
using statics_test::AddPointLoad;
using statics_test::AddSpanLoad;
using statics_test::AddTrapezoidLoad;
using statics_test::MakeBeam;
using testing::RecordingCanvas;

// Every kind stacked: whole beam 132, whole span 240, part span 180, the trapezoid 60/300 and the
// point load 330, as the test project AllLoadKinds.lvl has them.
TBeam AllKinds() {
    TBeam beam = MakeBeam({4200, 3600}, SupportHinge, SupportHinge);
    AddBeamLoad(beam, {120, 1.1f});
    AddSpanLoad(beam, 0, {200, 1.2f});
    AddTrapezoidLoad(beam, 0, {50, 1.2f}, 250, 600, 3000);
    AddPartLoad(beam, 1, {150, 1.2f}, 500, 2000);
    AddPointLoad(beam, 1, {275, 1.2f}, 1800);
    return beam;
}

TBeam TrapezoidOverTwoBands() {
    TBeam beam = MakeBeam({6000}, SupportHinge, SupportHinge);
    AddBeamLoad(beam, {100});
    AddSpanLoad(beam, 0, {100});
    AddTrapezoidLoad(beam, 0, {60}, 300, 1000, 4000);
    return beam;
}

TBeam TrapezoidOverThreeBands() {
    TBeam beam = TrapezoidOverTwoBands();
    AddPartLoad(beam, 0, {100}, 1000, 2000);
    return beam;
}

// Two point loads, a couple, a short part load and a short trapezoid at the beam's right end.
TBeam LabelsAtTheRightEnd() {
    TBeam beam = MakeBeam({6000}, SupportHinge, SupportFixed);
    AddPointLoad(beam, 0, {1234.5f}, 5995);
    AddPointLoad(beam, 0, {100}, 5995);
    AddCouple(beam, 0, {-2500}, 5990);
    AddPartLoad(beam, 0, {12345}, 5950, 50);
    AddTrapezoidLoad(beam, 0, {1000}, 2000, 5980, 20);
    return beam;
}

struct PlacementCase {
    const char* name;
    std::function<TBeam()> make;
    int32_t beamRow; // the scheme's beam row on the picture
};

void PrintTo(const PlacementCase& c, std::ostream* out) {
    *out << c.name;
}

class SchemePlacementTest : public ::testing::TestWithParam<PlacementCase> {
  protected:
    void SetUp() override { SetDecimalSeparator(','); }

    // The texts whose box leaves the picture, with where they stand.
    static std::vector<std::string> Outside(const RecordingCanvas& canvas) {
        std::vector<std::string> outside;
        for (const testing::RecordedText& text : canvas.Texts) {
            const TextExtent extent = canvas.MeasureText(text.Text);
            if (text.At.X < 0 || text.At.Y < 0 || text.At.X + extent.Width > canvas.Width() ||
                text.At.Y + extent.Height > canvas.Height()) {
                outside.push_back("\"" + text.Text + "\" at " + std::to_string(text.At.X) + ", " +
                                  std::to_string(text.At.Y));
            }
        }
        return outside;
    }
};

TEST_P(SchemePlacementTest, EveryTextOfTheSchemeLiesInsideThePicture) {
    TBeam beam = GetParam().make();
    DrawingStyle style;
    RecordingCanvas canvas(594, 449);

    DrawScheme(beam, style, canvas);

    EXPECT_EQ(Outside(canvas), std::vector<std::string>{});
    EXPECT_EQ(style.BeamY, GetParam().beamRow);
    EXPECT_EQ(style.LoadBaseY, GetParam().beamRow - 1);
    EXPECT_EQ(style.DiagramTop, GetParam().beamRow + 71);
}

TEST_P(SchemePlacementTest, EveryTextOfTheReportPictureLiesInsideIt) {
    TBeam beam = GetParam().make();
    RunStatics(beam);
    DrawingStyle style;
    RecordingCanvas picture(ReportPictureWidth, ReportPictureHeight);

    DrawReportPicture(beam, TBeamCalc{}, style, picture);

    EXPECT_EQ(Outside(picture), std::vector<std::string>{});
    // The moment diagram's caption stands under the scheme, wherever the scheme is.
    const auto caption = std::find_if(
        picture.Texts.begin(), picture.Texts.end(),
        [](const testing::RecordedText& text) { return text.Text == "Эпюра М, кг*м."; });
    ASSERT_NE(caption, picture.Texts.end());
    EXPECT_EQ(caption->At.Y, GetParam().beamRow + 71 + 1);
}

// Bars of 33 + 20 + 20 + 40 pixels on row 79 put the point load's label at 79 - 113 - 2 = -36:
// the scheme moves down by 38 so that the label starts on row 2. A trapezoid over two bands has
// its texts at 39 - 20 - 9 - 6 - 1 = 3, inside already; over three at 19 - 36 = -17. The bars
// over a part load and a trapezoid have their label at 79 - (33 + 20 + 40) - 2 = -16.
INSTANTIATE_TEST_SUITE_P(
    Loads, SchemePlacementTest,
    ::testing::Values(PlacementCase{"AllKindsMoveDown", AllKinds, 80 + 38},
                      PlacementCase{"TrapezoidOverTwoBandsStays", TrapezoidOverTwoBands, 80},
                      PlacementCase{"TrapezoidOverThreeBandsMovesDown", TrapezoidOverThreeBands,
                                    80 + 19},
                      PlacementCase{"LabelsAtTheRightEndMoveLeft", LabelsAtTheRightEnd, 80 + 18}),
    [](const ::testing::TestParamInfo<PlacementCase>& info) { return info.param.name; });

TEST(SchemePlacement, ABeamWithRoomIsDrawnOnTheClassicRowsAgain) {
    SetDecimalSeparator(',');
    DrawingStyle style;
    RecordingCanvas canvas(594, 449);
    TBeam crowded = AllKinds();
    DrawScheme(crowded, style, canvas);
    ASSERT_EQ(style.BeamY, 118);

    TBeam plain = MakeBeam({6000}, SupportHinge, SupportHinge);
    AddPointLoad(plain, 0, {100}, 3000);
    canvas.Clear();
    DrawScheme(plain, style, canvas);

    EXPECT_EQ(style.BeamY, 80);
    EXPECT_EQ(style.LoadBaseY, 79);
    EXPECT_EQ(style.DiagramTop, 151);
    // The bar's label at 79 - 33 - 2, right of the bar.
    EXPECT_EQ(canvas.TextsAtRow(44), std::vector<std::string>{"100"});
}

TEST(SchemePlacement, APointLoadsLabelAtTheRightEdgeStandsLeftOfItsBar) {
    SetDecimalSeparator(',');
    DrawingStyle style;
    RecordingCanvas canvas(594, 449);
    TBeam beam = MakeBeam({6000}, SupportHinge, SupportHinge);
    AddPointLoad(beam, 0, {1234.5f}, 6000);

    DrawScheme(beam, style, canvas);

    // The bar at column 575; "1234,5" is 42 pixels wide: 575 + 4 + 42 > 594, so it ends 3
    // pixels left of the bar's axis, at 575 - 3 - 42.
    const auto label =
        std::find_if(canvas.Texts.begin(), canvas.Texts.end(),
                     [](const testing::RecordedText& t) { return t.Text == "1234,5"; });
    ASSERT_NE(label, canvas.Texts.end());
    EXPECT_EQ(label->At, (PixelPoint{575 - 3 - 42, 44}));
}

} // namespace
} // namespace balka
