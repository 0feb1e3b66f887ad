// The drawings on a real raster: the scheme's pixels, the selection chart's cells, the report
// picture as a JPEG file and the named pictures at their sizes.
#include "graphics/DiagramDrawing.h"
#include "graphics/ReportPicture.h"
#include "graphics/ResourceBitmaps.h"
#include "graphics/SchemeDrawing.h"
#include "graphics/SelectionChart.h"
#include "model/Numbers.h"
#include "ui/QtCanvas.h"

#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

namespace balka {
namespace {

// Pre-fills a canvas so that pixels left undrawn can be told apart from drawn ones.
constexpr Rgb Sentinel{255, 0, 255};

// One span of 6000 with a point load of 1000 at 3000. Results are set by hand at samples 0, 3000
// and 6000, so the drawings use these values with no calculation run. QLeft and QRight differ at
// 3000 (500 and -500), which is the jump under the load.
TBeam SingleSpanWithPointLoad() {
    TBeam beam;
    beam.SpanCount = 1;
    beam.TotalLength = 6000;
    TSpan span;
    span.Length = 6000;
    TLoad load;
    load.Type = LoadPoint;
    load.DesignValue = 1000;
    load.Start = 3000;
    span.Loads.push_back(load);
    // Statics by hand: P L / 4 = 1500 kg*m under the load, P / 2 = 500 kg either side.
    span.SampleX = {0, 3000, 6000};
    span.M = {0, 1500, 0};
    span.QLeft = {500, 500, -500};
    span.QRight = {500, -500, -500};
    span.QSeries = {500, 500, -500};
    span.XMax = 3000;
    span.MMax = 1500;
    beam.Spans.push_back(span);
    // The beam's maxima are kept equal to the span's peaks.
    beam.MaxAbsM = 1500;
    beam.MaxAbsQ = 500;
    return beam;
}

} // namespace

class DrawingPicturesTest : public QObject {
    Q_OBJECT
  private slots:
    void init() { SetDecimalSeparator(','); }

    void DrawsTheBeamLineFromColumn21() {
        TBeam beam = SingleSpanWithPointLoad();
        DrawingStyle style;
        QtCanvas canvas(594, 449);
        // For this beam DrawScheme must return Continue.
        QVERIFY(DrawScheme(beam, style, canvas) == SchemeResult::Continue);
        // The beam line is three rows thick (80..82) and runs from x 21 to 575, with background at
        // 20 and 576.
        for (int32_t y = 80; y <= 82; ++y) {
            QVERIFY(canvas.Pixel({20, y}) == style.BackColor);
            QVERIFY(canvas.Pixel({21, y}) == style.SchemeColor);
            QVERIFY(canvas.Pixel({575, y}) == style.SchemeColor);
            QVERIFY(canvas.Pixel({576, y}) == style.BackColor);
        }
        QVERIFY(canvas.Pixel({21, 79}) == style.BackColor);
        QVERIFY(canvas.Pixel({21, 83}) == style.SchemeColor); // top of the hinge circle
        // The point load's bar: columns 297 to 299, 33 pixels up from 79.
        QVERIFY(canvas.Pixel({298, 46}) == style.PointLoadColor);
        // (298, 45) just above and (298, 79) just below must not carry the load colour. This pins
        // the bar to rows 46..78, 33 rows, centred at x 298, midway between 21 and 575.
        QVERIFY(canvas.Pixel({299, 78}) == style.PointLoadColor);
        QVERIFY(canvas.Pixel({298, 45}) != style.PointLoadColor);
        QVERIFY(canvas.Pixel({298, 79}) != style.PointLoadColor);
    }

    void DrawsTheDiagramsInTheirColours() {
        TBeam beam = SingleSpanWithPointLoad();
        DrawingStyle style;
        QtCanvas canvas(594, 449);
        // The scheme is drawn first and the diagrams onto the same canvas.
        DrawScheme(beam, style, canvas);
        DrawDiagrams(beam, style, canvas);
        // Zero lines 3 pixels thick on 233 and 380.
        for (int32_t y = 232; y <= 234; ++y) {
            // Row 235, just under the moment zero line, must be background. The shear zero line is
            // checked at row 379.
            QVERIFY(canvas.Pixel({100, y}) == style.MomentColor);
        }
        QVERIFY(canvas.Pixel({100, 235}) == style.BackColor);
        QVERIFY(canvas.Pixel({100, 379}) == style.ShearColor);
        // The moment ordinate under the load reaches 233 + 53; the shear on its left 380 - 52.
        QVERIFY(canvas.Pixel({298, 285}) == style.MomentColor);
        // At x 200, left of the load, the shear ordinate reaches row 380 - 52 = 328.
        QVERIFY(canvas.Pixel({200, 328}) == style.ShearColor);
    }

    void ColoursTheChartCellsByTheirCodes() {
        SelectionChartData chart;
        chart.Widths = {90, 120};
        chart.Heights = {200, 240, 300};
        // The codes include SelectionNotAvailable, whose cell is expected to stay white.
        chart.Codes = {
            {SelectionPasses, SelectionFailsStabilityOrDeflection, SelectionFailsStrength},
            {SelectionNotAvailable, SelectionPasses, SelectionFailsStrength}};
        QtCanvas canvas(400, 300);
        DrawSelectionChart(chart, canvas);

        const SelectionChartLayout layout = LayOutSelectionChart(chart, 400, 300);
        // The grid starts at x 38 = 8 + 30 and y 26, the origin the corner checks below use. Two
        // rows of 82.5 make the grid 165 tall, so it ends at 191.
        QCOMPARE(layout.CellWidth, 352.0f / 3); // (400 - 8 - 10 - 30) / 3
        QCOMPARE(layout.CellHeight, 82.5f);     // (300 - 26 - 20 - 16 - 73) / 2
        const Rgb expected[2][3] = {{ChartGreen, ChartYellow, ChartRed},
                                    {WhiteColor, ChartGreen, ChartRed}};
        // Each cell's centre and the pixel one step in from its top-left corner must carry the
        // code's colour. For row 1, column 2 the corner is x = int(38 + 2 × 117.33) + 1 = 273 and
        // y = int(26 + 82.5) + 1 = 109.
        for (int32_t row = 0; row < 2; ++row) {
            for (int32_t column = 0; column < 3; ++column) {
                const PixelPoint centre = SelectionCellCentre(layout, row, column);
                QVERIFY(canvas.Pixel(centre) == expected[row][column]);
                // The colour reaches the cell's corner inside the grid lines.
                const PixelPoint corner{
                    static_cast<int32_t>(38 + static_cast<float>(column) * layout.CellWidth) + 1,
                    static_cast<int32_t>(26 + static_cast<float>(row) * layout.CellHeight) + 1};
                QVERIFY(canvas.Pixel(corner) == expected[row][column]);
            }
        }
        QVERIFY(canvas.Pixel({38, 100}) == BlackColor); // first vertical line
        QVERIFY(canvas.Pixel({100, 26}) == BlackColor); // top line, under the rows' title
        QVERIFY(canvas.Pixel({20, 30}) == WhiteColor);  // label column, above its text
        // The titles of the rows (above the label column) and of the columns (under their labels)
        // are written.
        const auto written = [&canvas](int32_t top, int32_t bottom) {
            for (int32_t y = top; y < bottom; ++y) {
                for (int32_t x = 8; x < 300; ++x) {
                    if (canvas.Pixel({x, y}) == BlackColor) {
                        return true;
                    }
                }
            }
            return false;
        };
        QVERIFY(written(8, 24));
        // The columns' title is looked for 21 to 35 rows below the grid's bottom at 191.
        QVERIFY(written(26 + 165 + 21, 26 + 165 + 36));
        // The legend boxes sit 17 rows apart at x 48 (rows 238, 255, 272, 289), in the order
        // white, green, yellow, red. Their left border runs at x 38, with horizontal lines at 233
        // and 250.
        QVERIFY(canvas.Pixel({48, 238}) == WhiteColor); // legend boxes: white explained first
        QVERIFY(canvas.Pixel({38, 233}) == BlackColor);
        QVERIFY(canvas.Pixel({48, 255}) == ChartGreen);
        QVERIFY(canvas.Pixel({48, 272}) == ChartYellow);
        QVERIFY(canvas.Pixel({48, 289}) == ChartRed);
        QVERIFY(canvas.Pixel({38, 250}) == BlackColor); // their border
    }

    void KeepsTheColourInsideItsCellBesideAWideLabel() {
        SelectionChartData chart;
        chart.Widths = {123456}; // wider than the 30-pixel label column
        chart.Heights = {200};
        chart.Codes = {{SelectionPasses}};
        QtCanvas canvas(300, 200);
        DrawSelectionChart(chart, canvas);

        // With a single cell, the green must fill the grid while the line at x 38 stays black. The
        // long width label must not push green into columns 0..37, checked on rows 10 and 60.
        QVERIFY(canvas.Pixel({60, 60}) == ChartGreen);
        QVERIFY(canvas.Pixel({38, 60}) == BlackColor);
        for (int32_t x = 0; x < 38; ++x) {
            QVERIFY(canvas.Pixel({x, 10}) != ChartGreen);
            QVERIFY(canvas.Pixel({x, 60}) != ChartGreen);
        }
    }

    void WritesTheReportPictureAsA600By750Jpeg() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const std::filesystem::path file =
            std::filesystem::path(folder.path().toStdString()) / ReportPictureFileName;
        TBeam beam = SingleSpanWithPointLoad();
        DrawingStyle style;
        QtCanvas picture(ReportPictureWidth, ReportPictureHeight);

        // The report picture is 560 pixels wide across the beam's 6000, so the bar lands at 21 +
        // 3000 / (6000 / 560) = 21 + 280 = 301, not at 298 as on the screen canvas.
        WriteReportPicture(beam, TBeamCalc{}, style, picture, file);

        QImageReader reader(QString::fromStdString(file.string()));
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        const QImage image = reader.read();
        // The written file is read back from disk, so this checks the JPEG itself, not the canvas.
        QCOMPARE(image.size(), QSize(600, 750));
        QCOMPARE(QColor(image.pixel(5, 5)), QColor(Qt::white));
        // The bar at 21 + 3000 / (6000 / 560), in the report colour.
        QVERIFY(picture.Pixel({301, 46}) == BlackColor);
        // WriteReportPicture draws in report colours but must leave the style's PointLoadColor
        // back at BlueColor.
        QVERIFY(style.PointLoadColor == BlueColor); // the screen colours are back
    }

    void DrawsEveryNamedPictureAtItsOwnSize() {
        // Only these names have fixed sizes. Every other name just needs some size.
        const std::map<std::string, QSize> sizes = {
            {"GLL", {193, 65}},    {"PLL", {193, 65}},    {"DL", {193, 65}},
            {"TLL", {193, 65}},    {"CL", {193, 65}},     {"HINGES", {193, 65}},
            {"L1", {411, 75}},     {"KL3", {411, 75}},    {"L5K", {411, 75}},
            {"KL5K", {411, 75}},   {"HOLES", {193, 100}}, {"LOGO", {225, 77}},
            {"LVL", {48, 48}},     {"CMD_HINGES", {20, 20}}};
        // There must be exactly 48 names, and each must report a size and draw.
        QCOMPARE(ResourceBitmapNames().size(), size_t{48});
        for (const std::string& name : ResourceBitmapNames()) {
            const std::optional<TextExtent> size = ResourceBitmapSize(name);
            QVERIFY2(size.has_value(), name.c_str());
            if (sizes.contains(name)) {
                QCOMPARE(QSize(size->Width, size->Height), sizes.at(name));
            }
            // The canvas is 10 pixels larger each way. A picture drawn from the origin must cover
            // (0, 0) and (w - 1, h - 1) and leave (w, h - 1) and (w - 1, h) untouched. For LOGO at
            // 225 by 77, (224, 76) is drawn and (225, 76) and (224, 77) keep the sentinel.
            QtCanvas canvas(size->Width + 10, size->Height + 10);
            canvas.FillRect({0, 0, canvas.Width(), canvas.Height()}, Sentinel);
            QVERIFY(DrawResourceBitmap(name, canvas));
            // The picture covers its own area and nothing beyond it.
            QVERIFY2(canvas.Pixel({0, 0}) != Sentinel, name.c_str());
            QVERIFY2(canvas.Pixel({size->Width - 1, size->Height - 1}) != Sentinel, name.c_str());
            QVERIFY2(canvas.Pixel({size->Width, size->Height - 1}) == Sentinel, name.c_str());
            QVERIFY2(canvas.Pixel({size->Width - 1, size->Height}) == Sentinel, name.c_str());
        }
    }

    // Every command of the main window has its own pictogram: 20 x 20, something drawn on the
    // background, and no two alike.
    void DrawsADistinctPictogramForEveryCommand() {
        // Nineteen command pictograms, each expected to be 20 by 20.
        const std::vector<std::string> names = {
            "CMD_NEW",       "CMD_OPEN",      "CMD_SAVE",     "CMD_SAVEAS", "CMD_DIAGRAMS",
            "CMD_REPORT",    "CMD_PREVIEW",   "CMD_PRINT",    "CMD_PDF",    "CMD_WORD",
            "CMD_GEOMETRY",  "CMD_LOADS",     "CMD_TEMPLATE", "CMD_HOLES",  "CMD_HINGES",
            "CMD_DESIGN",    "CMD_REACTIONS", "CMD_CATALOGUE", "CMD_MATERIAL"};
        std::vector<QImage> drawn;
        for (const std::string& name : names) {
            const std::optional<TextExtent> size = ResourceBitmapSize(name);
            QVERIFY2(size.has_value(), name.c_str());
            QCOMPARE(QSize(size->Width, size->Height), QSize(20, 20));
            QtCanvas canvas(20, 20);
            QVERIFY(DrawResourceBitmap(name, canvas));
            // The background is the top-left pixel. At least 40 of the 400 pixels, a tenth, must
            // differ from it.
            const Rgb background = canvas.Pixel({0, 0});
            int inked = 0;
            for (int32_t y = 0; y < 20; ++y) {
                for (int32_t x = 0; x < 20; ++x) {
                    inked += canvas.Pixel({x, y}) != background ? 1 : 0;
                }
            }
            QVERIFY2(inked >= 40, name.c_str());
            // QImage comparison checks pixel contents, so each pictogram must differ from every
            // one drawn before it.
            for (const QImage& other : drawn) {
                QVERIFY2(other != canvas.Image(), name.c_str());
            }
            drawn.push_back(canvas.Image());
        }
    }

    void RefusesAnUnknownPictureName() {
        QtCanvas canvas(50, 50);
        canvas.FillRect({0, 0, 50, 50}, Sentinel);
        // Unknown names must return false. "gll" shows the lookup is case-sensitive, since "GLL"
        // has a size. The sentinel at (10, 10) shows a refused name draws nothing.
        QVERIFY(!DrawResourceBitmap("L6", canvas));
        QVERIFY(!DrawResourceBitmap("KK", canvas));
        QVERIFY(!ResourceBitmapSize("gll").has_value());
        QVERIFY(canvas.Pixel({10, 10}) == Sentinel);
    }
};

} // namespace balka

QTEST_MAIN(balka::DrawingPicturesTest)
#include "DrawingPicturesTest.moc"
