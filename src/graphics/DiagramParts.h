// What the diagram drawings share: a pen that draws on from where it stands, the axis that puts
// a value on its band, the rule for which values are written, and the caption with its thick
// zero line.
#pragma once

#include "graphics/Canvas.h"
#include "graphics/DrawingStyle.h"
#include "model/Beam.h"

#include <cstdint>
#include <string>

namespace balka {

struct DiagramBand;

// A pen that draws from where it stands, so a traced path needs no repeated end points.
class Pen {
  public:
    Pen(Canvas& target, Rgb color) : target_(target), color_(color) {}
    void MoveTo(PixelPoint to) { at_ = to; }
    void LineTo(PixelPoint to) {
        target_.Line(at_, to, color_, 1);
        at_ = to;
    }

  private:
    Canvas& target_;
    Rgb color_;
    PixelPoint at_;
};

// Where values land on one diagram: y = y0 + direction * v / s.
struct ValueAxis {
    int32_t ZeroY = 0;
    float PerPixel = 1;  // kg*m or kg per pixel
    float Direction = 1; // +1: positive values below the zero line; -1: above it
    int32_t At(float value) const {
        return PixelFloor(static_cast<float>(ZeroY) + Direction * value / PerPixel);
    }
};

// A value is written only where it differs from zero by the comparison tolerance.
bool Shown(float value);

// The value's text at `at`, moved left where it would leave the picture.
void WriteValue(Canvas& target, const DrawingStyle& style, PixelPoint at, float value);

// The two sides of a couple's jump, "-250 / 250", at the ordinate of the larger one (moved left
// where it would leave the picture).
void WriteCoupleSides(Canvas& target, const DrawingStyle& style, const ValueAxis& axis,
                      int32_t x, const TCoupleSide& side);

// The moment written at the beam's right end, right-aligned 4 pixels before it, below the
// ordinate of a sagging value and above a hogging one.
void WriteRightEndMoment(Canvas& target, const DrawingStyle& style, const ValueAxis& axis,
                         float totalLength, float value);

// Caption and thick zero line; true when the diagram has values worth drawing beyond them.
bool DrawFrame(const DrawingStyle& style, Canvas& target, const DiagramBand& band,
               const std::string& caption, Rgb color, float maxAbs, float totalLength);

} // namespace balka
