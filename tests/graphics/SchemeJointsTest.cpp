// Hinges, springs, settlements and couples on the scheme, through the recording canvas. Two spans
// of 2770 mm on a picture 594 pixels wide: Scale = 5540 / 554 = 10 mm per pixel exactly, so the
// supports stand at x = 21, 298 and 575, and a position h mm at 21 + h / 10. The beam's axis is
// the row BeamY + 1 = 81, the supports' symbols start at BeamY + 3 = 83.
#include "graphics/SchemeDrawing.h"

#include "RecordingCanvas.h"
#include "graphics/SchemeJoints.h"
#include "model/Numbers.h"
#include "statics/StaticsTestBeam.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace balka {
namespace {

using statics_test::MakeBeam;
using testing::BoxKind;
using testing::RecordedBox;
using testing::RecordingCanvas;

class SchemeJointsTest : public ::testing::Test {
  protected:
    void SetUp() override { SetDecimalSeparator(','); }

    void Draw() {
        canvas.Clear();
        ASSERT_EQ(DrawScheme(beam, style, canvas), SchemeResult::Continue);
        ASSERT_FLOAT_EQ(style.Scale, 10.0f);
    }

    bool HasEllipse(PixelRect box) const {
        return std::any_of(canvas.Boxes.begin(), canvas.Boxes.end(), [&](const RecordedBox& b) {
            return b.Kind == BoxKind::Ellipse && b.Box == box && b.Border == style.SchemeColor &&
                   b.Fill == style.BackColor;
        });
    }

    bool HasLine(PixelPoint from, PixelPoint to) const {
        return std::any_of(
            canvas.Lines.begin(), canvas.Lines.end(),
            [&](const testing::RecordedLine& line) { return line.From == from && line.To == to; });
    }

    bool HasPolygon(const std::vector<PixelPoint>& corners) const {
        return std::find(canvas.Polygons.begin(), canvas.Polygons.end(), corners) !=
               canvas.Polygons.end();
    }

    // Where the text stands, or (-1, -1) when it is not drawn.
    PixelPoint TextAt(const std::string& text) const {
        for (const testing::RecordedText& drawn : canvas.Texts) {
            if (drawn.Text == text) {
                return drawn.At;
            }
        }
        return {-1, -1};
    }

    void AddCouple(int span, float value, int32_t at) {
        TLoad couple;
        couple.Type = LoadCouple;
        couple.F = value;
        couple.Yf = 1;
        couple.DesignValue = value;
        couple.NormalValue = value;
        couple.Start = at;
        couple.SlopeStart = at;
        beam.Spans.at(static_cast<size_t>(span)).Loads.push_back(couple);
        ++beam.LoadCount;
    }

    TBeam beam = MakeBeam({2770, 2770}, SupportHinge, SupportHinge);
    DrawingStyle style;
    RecordingCanvas canvas{594, 449};
};

TEST_F(SchemeJointsTest, AHingeIsASmallOpenCircleOnTheAxisAndIsDimensioned) {
    beam.Hinges = {THinge{0, 1000, 1000}, THinge{1, 0, 0}};
    Draw();

    EXPECT_TRUE(HasEllipse({118, 78, 125, 85}));
    // The one over the middle support stands on the axis above the support's own hinge.
    EXPECT_TRUE(HasEllipse({295, 78, 302, 85}));
    // Span 1 gets segment dimensions at the hinge: 1 m and 1,77 m, on the row BeamY + 43.
    EXPECT_EQ(canvas.TextsAtRow(80 + 43 - 14), (std::vector<std::string>{"1", "1,77"}));
}

TEST_F(SchemeJointsTest, ASpringIsAZigzagUnderItsHingeWithTheStiffnessWritten) {
    beam.Yields.resize(2);
    beam.Yields[1].Stiffness = 150;
    Draw();

    // No roller at the middle support: one hinge circle, then the zigzag down to the ground.
    EXPECT_TRUE(HasEllipse({294, 83, 303, 92}));
    EXPECT_FALSE(HasEllipse({294, 95, 303, 104}));
    EXPECT_TRUE(HasLine({298, 92}, {302, 94}));
    EXPECT_TRUE(HasLine({302, 102}, {298, 104}));
    EXPECT_TRUE(HasLine({286, 104}, {310, 104}));
    EXPECT_EQ(TextAt("150 кг/мм"), (PixelPoint{298 + 14, 84}));
}

TEST_F(SchemeJointsTest, ASpringAtTheLeftEndReplacesItsPinnedSymbol) {
    beam.Yields.resize(1);
    beam.Yields[0].Stiffness = 2.5f;
    Draw();

    EXPECT_FALSE(HasLine({21 - 7, 83 + 21}, {21, 83 + 2}));
    EXPECT_TRUE(HasLine({21, 92}, {25, 94}));
    EXPECT_EQ(TextAt("2,5 кг/мм"), (PixelPoint{35, 84}));
}

// At the right end the texts go left of the support, the arrow beside them; a settlement points
// down, a lift up.
TEST_F(SchemeJointsTest, ASettlementIsAShortArrowWithItsMillimetres) {
    beam.Yields.resize(3);
    beam.Yields[1].Stiffness = 80;
    beam.Yields[1].Settlement = -3;
    beam.Yields[2].Settlement = 5;
    Draw();

    // The right end keeps its roller; "5 мм" is 4 characters of 7 pixels.
    EXPECT_TRUE(HasEllipse({571, 95, 580, 104}));
    EXPECT_EQ(TextAt("5 мм"), (PixelPoint{575 - 19 - 28, 84}));
    EXPECT_TRUE(HasLine({560, 84}, {560, 97}));
    EXPECT_TRUE(HasPolygon({{558, 93}, {562, 93}, {560, 97}}));
    // The middle support: the stiffness, then under it the lift (its head at the top).
    EXPECT_EQ(TextAt("80 кг/мм"), (PixelPoint{312, 84}));
    EXPECT_EQ(TextAt("3 мм"), (PixelPoint{317, 97}));
    EXPECT_TRUE(HasLine({313, 97}, {313, 110}));
    EXPECT_TRUE(HasPolygon({{311, 101}, {315, 101}, {313, 97}}));
}

TEST_F(SchemeJointsTest, ACoupleIsACurvedArrowTurningItsWay) {
    AddCouple(1, 500, 1000);
    AddCouple(0, -40, 2000);
    Draw();

    // Clockwise at x = 21 + 377 = 398: the arc from the left over the top, its head on the right
    // pointing down; the label above its right end.
    EXPECT_TRUE(HasLine({389, 81}, {389, 79}));
    EXPECT_TRUE(HasLine({398, 72}, {400, 72}));
    EXPECT_TRUE(HasPolygon({{404, 80}, {410, 80}, {407, 85}}));
    EXPECT_EQ(TextAt("500"), (PixelPoint{409, 61}));
    // Anticlockwise at x = 221: the head on the left; the label shows the size.
    EXPECT_TRUE(HasPolygon({{209, 80}, {215, 80}, {212, 85}}));
    EXPECT_EQ(TextAt("40"), (PixelPoint{232, 61}));
    // A couple is dimensioned like a point load.
    EXPECT_EQ(canvas.TextsAtRow(80 + 43 - 14),
              (std::vector<std::string>{"2", "0,77", "1", "1,77"}));
}

TEST_F(SchemeJointsTest, CouplesAtOnePointShowTheirSumAndItsSense) {
    AddCouple(0, 100, 1500);
    AddCouple(0, -300, 1500);
    Draw();

    EXPECT_EQ(TextAt("200 (2)").Y, 61);
    EXPECT_TRUE(HasPolygon({{159, 80}, {165, 80}, {162, 85}}));
}

TEST_F(SchemeJointsTest, NodesWithoutAYieldDrawAsBefore) {
    Draw();
    const RecordingCanvas before = canvas;
    beam.Yields.resize(3);
    beam.Yields[1].Settlement = 0;
    Draw();
    EXPECT_EQ(canvas.Boxes.size(), before.Boxes.size());
    EXPECT_EQ(canvas.Lines.size(), before.Lines.size());
    EXPECT_EQ(canvas.Texts.size(), before.Texts.size());
    EXPECT_FALSE(IsSpringSupport(beam, 1));
}

} // namespace
} // namespace balka
