// The picture of the calculation report: the scheme and the diagrams drawn with the report
// colours (white background, black drawing) and saved as a JPEG file. It is taller than the
// classic 600 x 550 by the deflection diagram under the moment and shear diagrams, whose bands
// keep the size they had on the classic picture. The caller's drawing
// style comes back unchanged, so the screen drawing goes on with its own colours and scale.
#pragma once

#include "graphics/Canvas.h"
#include "graphics/DrawingStyle.h"
#include "model/Beam.h"
#include "model/BeamCalc.h"

#include <cstdint>
#include <filesystem>

namespace balka {

inline constexpr int32_t ReportPictureWidth = 600;
inline constexpr int32_t ReportPictureHeight = 750;
inline constexpr const char* ReportPictureFileName = "picture.jpg";

// Draws into `picture` (made ReportPictureWidth x ReportPictureHeight by the caller) with the
// report colours, with the deflected shape of `calc` when it holds one for this beam; the style
// is restored, also when drawing throws.
void DrawReportPicture(TBeam& beam, const TBeamCalc& calc, DrawingStyle& style, Canvas& picture);

// Draws as DrawReportPicture and writes it to `file`, replacing an earlier one. The beam's
// ToDraw marks are reset, as by any scheme drawing. Throws FileError when the file cannot be written; the style is restored
// either way.
// The holes are drawn to the scale of the section of `calc`.
void WriteReportPicture(TBeam& beam, const TBeamCalc& calc, DrawingStyle& style, Canvas& picture,
                        const std::filesystem::path& file);

// The same drawing without the file, on a canvas of the picture's size (at print resolution, for
// paper).
void DrawReportPicture(TBeam& beam, const TBeamCalc& calc, DrawingStyle& style, Canvas& picture);

} // namespace balka
