// The pictograms of the scheme: support symbols, dimension lines and load labels. Every call
// draws at the pixel position it is given, in the colours of the drawing style; positions are
// pixels of the target picture.
#pragma once

#include "graphics/Canvas.h"
#include "graphics/DrawingStyle.h"

#include <cstdint>
#include <optional>
#include <string>

namespace balka {

enum class SupportSide { Left, Right };

// Hinge on a triangle over ground; (x, y) is the top of the hinge circle.
void DrawPinnedSupport(Canvas& target, const DrawingStyle& style, int32_t x, int32_t y);
// Two hinges on a vertical link over ground; (x, y) is the top of the upper circle.
void DrawRollerSupport(Canvas& target, const DrawingStyle& style, int32_t x, int32_t y);
// A hinge on a zigzag spring over ground, in place of the pinned or roller symbol; (x, y) is the
// top of the hinge circle.
void DrawSpringSupport(Canvas& target, const DrawingStyle& style, int32_t x, int32_t y);
// A solid block 9 pixels wide and 24 high centred on y, on the given side of x.
void DrawFixedSupport(Canvas& target, const DrawingStyle& style, int32_t x, int32_t y,
                      SupportSide side);

// A dimension between the columns X1 and X2: extension lines from Y1 and Y2 down to a little
// below the dimension line at Yd, oblique ticks, and the text centred above the line.
struct Dimension {
    int32_t X1 = 0;
    int32_t Y1 = 0;
    std::string Text;
    int32_t Yd = 0;
    int32_t Y2 = 0;
    int32_t X2 = 0;
};
void DrawDimension(Canvas& target, const DrawingStyle& style, const Dimension& dimension);

// Every load label lies inside the picture's columns: one that would end beyond its right edge
// moves left (a bar's or a moment's label to the other side of it).
// A band 20 pixels high standing on the base line y from column x1 to x2, with its label.
void DrawDistributedLoad(Canvas& target, const DrawingStyle& style, int32_t x1, int32_t x2,
                         const std::string& text, int32_t y);
// A trapezoidal load between x1 and x2: its outline rises from the base line y to heights in
// proportion to its two values (the larger 19 pixels), filled with LoadFillColor; the two texts
// stand in the 20 pixels above, the first at x1, the second ending at x2.
struct TrapezoidBand {
    int32_t X1 = 0;
    int32_t X2 = 0;
    float Start = 0;
    float End = 0;
    std::string StartText;
    std::string EndText;
    int32_t Y = 0;
    // The end text of the trapezoid drawn before it when that one ends where this one starts:
    // an equal start text is not written twice, another one keeps a gap from it.
    std::optional<std::string> JoinedText;
};
void DrawTrapezoidLoad(Canvas& target, const DrawingStyle& style, const TrapezoidBand& band);

// A bar 3 pixels wide and `length` high standing on the base line y at column x, with its label.
void DrawPointLoad(Canvas& target, const DrawingStyle& style, int32_t x, int32_t y,
                   const std::string& text, int32_t length);
// A concentrated moment at column x on the beam whose axis is the row y: a curved arrow of
// radius CoupleRadius round it, turning clockwise or not, with its label above its right end.
inline constexpr int32_t CoupleRadius = 9;
void DrawCouple(Canvas& target, const DrawingStyle& style, int32_t x, int32_t y, bool clockwise,
                const std::string& text);
// A joint of the beam: a small open circle on the axis row y at column x.
void DrawBeamHinge(Canvas& target, const DrawingStyle& style, int32_t x, int32_t y);
// A support's settlement: a short arrow at column x from y down 13 pixels, its head at the
// bottom for a settlement down (positive), at the top for a lift.
void DrawSettlementArrow(Canvas& target, const DrawingStyle& style, int32_t x, int32_t y,
                         bool down);

} // namespace balka
