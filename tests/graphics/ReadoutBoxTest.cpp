// Where the read-out's box of values stands beside its line: right of the line at the top of an
// empty picture, left of it where the right side has no room, lower down where a label is in
// the way, and over the fewest drawn pixels when every place covers some.
#include "graphics/Readout.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace balka {
namespace {

constexpr Rgb Back{240, 240, 240};
constexpr Rgb Ink{0, 0, 0};

// A raster that keeps only filled rectangles, enough to stand for labels.
class RasterCanvas : public Canvas {
  public:
    RasterCanvas(int32_t width, int32_t height)
        : width_(width), height_(height),
          pixels_(static_cast<size_t>(width) * static_cast<size_t>(height), Back) {}

    int32_t Width() const override { return width_; }
    int32_t Height() const override { return height_; }
    void Line(PixelPoint, PixelPoint, Rgb, int32_t) override {}
    void FillRect(PixelRect box, Rgb fill) override {
        for (int32_t y = box.Top; y < box.Bottom; ++y) {
            for (int32_t x = box.Left; x < box.Right; ++x) {
                pixels_[Index(x, y)] = fill;
            }
        }
    }
    void Rectangle(PixelRect, Rgb, Rgb) override {}
    void Ellipse(PixelRect, Rgb, Rgb) override {}
    void Polygon(const std::vector<PixelPoint>&, Rgb, Rgb) override {}
    TextExtent MeasureText(const std::string&) const override { return {}; }
    void Text(PixelPoint, const std::string&, Rgb, Rgb) override {}
    void FloodFill(PixelPoint, Rgb, Rgb) override {}
    Rgb Pixel(PixelPoint at) const override { return pixels_[Index(at.X, at.Y)]; }

  private:
    size_t Index(int32_t x, int32_t y) const {
        return static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
    }

    int32_t width_;
    int32_t height_;
    std::vector<Rgb> pixels_;
};

struct BoxCase {
    const char* Name;
    int32_t LineX;
    std::vector<PixelRect> Labels;
    PixelRect Expected;
};

void PrintTo(const BoxCase& c, std::ostream* os) {
    *os << c.Name;
}

class ReadoutBox : public ::testing::TestWithParam<BoxCase> {};

// A picture of 300 x 200 pixels and a box of 100 x 40; the box keeps 6 pixels from its line
// and 4 from the picture's top.
TEST_P(ReadoutBox, StandsWhereItHidesNothing) {
    const BoxCase& c = GetParam();
    RasterCanvas picture(300, 200);
    for (const PixelRect& label : c.Labels) {
        picture.FillRect(label, Ink);
    }
    EXPECT_EQ(PlaceReadoutBox(picture, Back, c.LineX, TextExtent{100, 40}), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadoutBox,
    ::testing::Values(
        BoxCase{"EmptyPictureRightOfTheLineAtTheTop", 50, {}, {56, 4, 156, 44}},
        // 250 + 6 + 100 runs past 300: the box goes left, 250 - 6 - 100.
        BoxCase{"NoRoomOnTheRightGoesLeft", 250, {}, {144, 4, 244, 44}},
        // A label right of the line at the top; the left side has no room (50 - 106 < 0): the
        // box goes down to the first height clear of the label, rows 4 + 4k from 30 on.
        BoxCase{"LabelAtTheTopMovesTheBoxDown", 50, {{60, 0, 120, 30}}, {56, 32, 156, 72}},
        // The right side is taken from top to bottom: the box goes left of the line.
        BoxCase{"RightSideTakenGoesLeft", 150, {{160, 0, 300, 200}}, {44, 4, 144, 44}},
        // Every place covers something: a band over rows 0..19 and lines across the picture
        // at rows 50, 90, 130 and 170, so each height from 20 on covers one line (100 pixels)
        // and those above it more of the band: the first height that covers least wins.
        BoxCase{"EverywhereCoveredTakesTheLeast",
                50,
                {{0, 0, 300, 20},
                 {0, 50, 300, 51},
                 {0, 90, 300, 91},
                 {0, 130, 300, 131},
                 {0, 170, 300, 171}},
                {56, 20, 156, 60}}),
    [](const ::testing::TestParamInfo<BoxCase>& info) { return info.param.Name; });

} // namespace
} // namespace balka
