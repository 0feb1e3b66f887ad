// The deflection diagram under the force diagrams: the bands it shares the picture with, its
// caption, the curve, the span's largest value written as the check found it, and the limit as
// a dashed line; no third band without a deflected shape of these spans.
#include "graphics/DeflectionDiagram.h"

#include "design/DeflectionCheck.h"
#include "design/DesignChecks.h"
#include "graphics/SchemeDrawing.h"
#include "model/Numbers.h"
#include "statics/Statics.h"

#include "../statics/StaticsTestBeam.h"
#include "RecordingCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace balka {
namespace {

using testing::RecordingCanvas;

class DeflectionDiagramTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SetDecimalSeparator(',');
        beam = statics_test::MakeBeam({6000}, SupportHinge, SupportHinge);
        statics_test::AddSpanLoad(beam, 0, {100});
        RunStatics(beam);
        calc.Modulus = 14000;
        calc.Inertia = 20000;
        calc.HeightCm = 40;
        ResetSpanResults(calc, beam);
        RunDeflectionCheck(calc, beam, TDesignInput{});
        DrawScheme(beam, style, picture);
    }

    bool Wrote(const std::string& text) const {
        return std::any_of(picture.Texts.begin(), picture.Texts.end(),
                           [&](const testing::RecordedText& t) { return t.Text == text; });
    }

    TBeam beam;
    TBeamCalc calc;
    DrawingStyle style;
    RecordingCanvas picture{600, 750};
};

TEST_F(DeflectionDiagramTest, TheForceBandsKeepTheirClassicSize) {
    // On the 750 pixel report picture the moment and shear bands lie as on the classic 550.
    EXPECT_EQ(ForceBandsHeight(style, 750), 550);
    const DiagramBand band = DeflectionBand(style, 750);
    EXPECT_EQ(band.CaptionY, 551);
    EXPECT_EQ(band.Height, 185);
    EXPECT_EQ(band.ZeroY, 550 + 15 + 92);
}

TEST_F(DeflectionDiagramTest, DrawsTheShapeItsLargestValueAndTheLimit) {
    ASSERT_TRUE(HasDeflectionLine(beam, calc));
    DrawDiagrams(beam, calc, style, picture);
    const DiagramBand band = DeflectionBand(style, 750);
    EXPECT_EQ(picture.TextsAtRow(band.CaptionY), (std::vector<std::string>{"Прогибы, мм"}));
    EXPECT_TRUE(Wrote(FormatCompact(calc.SpanCalcs[0].Deflection)));
    int curve = 0;
    int dashes = 0;
    // The limit of 30 mm is the largest value: it reaches the band's full reach below the line.
    const int32_t limitY = band.ZeroY + band.Reach;
    for (const testing::RecordedLine& line : picture.Lines) {
        if (line.Color == style.DeflectionColor && line.PenWidth == 2) {
            ++curve;
            EXPECT_GE(line.From.Y, band.ZeroY - 1);
            EXPECT_LE(line.From.Y, limitY);
        }
        if (line.Color == style.DeflectionColor && line.PenWidth == 1 && line.From.Y == limitY) {
            ++dashes;
        }
    }
    EXPECT_GE(curve, static_cast<int>(beam.Spans[0].SampleX.size()) - 1);
    EXPECT_GT(dashes, 10);
}

// Two spans under a temporary load with the arrangements on: the lower edge sags in both spans,
// the upper one rises, and both are drawn.
TEST_F(DeflectionDiagramTest, WithTheArrangementsBothEdgesOfTheEnvelopeAreDrawn) {
    beam = statics_test::MakeBeam({6000, 6000}, SupportHinge, SupportHinge);
    statics_test::AddBeamLoad(beam, {100});
    for (TSpan& span : beam.Spans) {
        span.Loads.back().Permanent = false;
    }
    beam.Patterning = true;
    RunStatics(beam);
    ResetSpanResults(calc, beam);
    RunDeflectionCheck(calc, beam, TDesignInput{});
    ASSERT_EQ(calc.SpanCalcs[0].DeflectionLineMin.size(), calc.SpanCalcs[0].DeflectionLine.size());
    const float up = *std::min_element(calc.SpanCalcs[0].DeflectionLineMin.begin(),
                                       calc.SpanCalcs[0].DeflectionLineMin.end());
    ASSERT_LT(up, 0);

    RecordingCanvas drawn{600, 750};
    DrawScheme(beam, style, drawn);
    DrawDiagrams(beam, calc, style, drawn);
    const DiagramBand band = DeflectionBand(style, 750);
    int below = 0;
    int above = 0;
    for (const testing::RecordedLine& line : drawn.Lines) {
        if (line.Color == style.DeflectionColor && line.PenWidth == 2) {
            below += line.From.Y > band.ZeroY + 1 ? 1 : 0;
            above += line.From.Y < band.ZeroY - 1 ? 1 : 0;
        }
    }
    EXPECT_GT(below, 20);
    EXPECT_GT(above, 20);
    // The written value of each span is its check's, on the side it sags.
    EXPECT_TRUE(std::any_of(drawn.Texts.begin(), drawn.Texts.end(), [&](const auto& t) {
        return t.Text == FormatCompact(calc.SpanCalcs[0].Deflection);
    }));
}

TEST_F(DeflectionDiagramTest, NoThirdBandWithoutAShapeOfTheseSpans) {
    calc.SpanCalcs[0].DeflectionLine.pop_back();
    EXPECT_FALSE(HasDeflectionLine(beam, calc));
    DrawDiagrams(beam, calc, style, picture);
    EXPECT_FALSE(Wrote("Прогибы, мм"));
}

} // namespace
} // namespace balka
