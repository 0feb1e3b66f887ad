// The report picture: one drawing with the report colours between saving and restoring the
// screen style.
#include "graphics/ReportPicture.h"

#include "graphics/DiagramDrawing.h"
#include "graphics/HoleMarks.h"
#include "graphics/JpegWriter.h"
#include "graphics/SchemeDrawing.h"

namespace balka {
namespace {

// Puts the whole style back when the drawing ends, by return or by exception.
class StyleRestorer {
  public:
    explicit StyleRestorer(DrawingStyle& style) : style_(style), saved_(style) {}
    ~StyleRestorer() { style_ = saved_; }
    StyleRestorer(const StyleRestorer&) = delete;
    StyleRestorer& operator=(const StyleRestorer&) = delete;

  private:
    DrawingStyle& style_;
    DrawingStyle saved_;
};

} // namespace

void DrawReportPicture(TBeam& beam, const TBeamCalc& calc, DrawingStyle& style, Canvas& picture) {
    const StyleRestorer restorer(style);
    SetReportColors(style);
    const SchemeResult scheme = DrawScheme(beam, style, picture);
    if (beam.SpanCount > 0 && !beam.Spans.empty()) {
        DrawHoles(beam, style, calc.HeightMm, picture);
    }
    if (scheme == SchemeResult::Continue) {
        DrawDiagrams(beam, calc, style, picture);
    }
}

void WriteReportPicture(TBeam& beam, const TBeamCalc& calc, DrawingStyle& style, Canvas& picture,
                        const std::filesystem::path& file) {
    DrawReportPicture(beam, calc, style, picture);
    WriteJpeg(picture, file);
}

} // namespace balka
