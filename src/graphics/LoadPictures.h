// The pictures of the loads, holes and hinges editors: a single span on two hinged supports with
// a uniform load ("GLL"), a load on part of the span with its position x and length s ("PLL"), a
// point load at x ("DL"), a load varying from F at x to F2 at x + s ("TLL"), a moment F turning
// clockwise at x ("CL"), a joint at x from the span's left support ("HINGES"), each 193 x 65;
// and the hole explanation ("HOLES", 193 x 100): a hole of diameter d at х from the support and у
// above the bottom face.
#pragma once

#include "graphics/Canvas.h"

namespace balka {

void DrawUniformLoadPicture(Canvas& target);
void DrawPartLoadPicture(Canvas& target);
void DrawPointLoadPicture(Canvas& target);
void DrawTrapezoidLoadPicture(Canvas& target);
void DrawCoupleLoadPicture(Canvas& target);
void DrawHingePicture(Canvas& target);
void DrawHolePicture(Canvas& target);

} // namespace balka
