// Layout of the selection chart in pixels: margins left 8, right 10; a title band 18 high at the
// top naming the rows ("ширина b, мм"); a label column 30 wide left of the grid, a label row 20
// high below it with the columns' title ("высота h, мм") 16 high under it, and a legend band 73
// high at the bottom.
// Cell sizes are real numbers; every coordinate is truncated to a whole pixel.
#include "graphics/SelectionChart.h"

#include "graphics/DrawingStyle.h"
#include "graphics/SelectionChartCell.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>

namespace balka {
namespace {

constexpr int32_t LeftMargin = 8;
constexpr int32_t RightMargin = 10;
constexpr int32_t TopMargin = 8;
constexpr int32_t TitleBand = 18;
constexpr int32_t LabelColumn = 30;
constexpr int32_t LabelRow = 20;
constexpr int32_t AxisTitleRow = 16;
constexpr int32_t LegendBand = 73;
// The height of one line of the legend, which a fire check adds below the others.
constexpr int32_t LegendLineHeight = 17;

int32_t LegendBandOf(const SelectionChartData& chart) {
    return LegendBand + (chart.FireChecked ? LegendLineHeight : 0);
}

int32_t CodeAt(const SelectionChartData& chart, size_t row, size_t column) {
    if (row >= chart.Codes.size() || column >= chart.Codes[row].size()) {
        return SelectionNotAvailable;
    }
    return chart.Codes[row][column];
}

// The colour a cell is poured with; nothing for a size that was not evaluated.
std::optional<Rgb> CodeColor(int32_t code) {
    switch (code) {
    case SelectionFailsStrength:
        return ChartRed;
    case SelectionFailsStabilityOrDeflection:
        return ChartYellow;
    case SelectionPasses:
        return ChartGreen;
    case SelectionFailsFireOnly:
        return ChartOrange;
    default:
        return std::nullopt;
    }
}

void WriteCentred(Canvas& target, const std::string& text, PixelRect cell) {
    const TextExtent extent = target.MeasureText(text);
    const PixelPoint at{cell.Left + (cell.Right - cell.Left) / 2 - extent.Width / 2,
                        cell.Top + (cell.Bottom - cell.Top) / 2 - extent.Height / 2};
    target.Text(at, text, BlackColor, WhiteColor);
}

struct LegendLine {
    Rgb Color;
    int32_t Code;
};

} // namespace

const char* SelectionVerdictText(int32_t code) {
    switch (code) {
    case SelectionFailsStrength:
        return "сечение не проходит по прочности";
    case SelectionFailsStabilityOrDeflection:
        return "сечение не проходит либо по устойчивости либо по прогибам";
    case SelectionPasses:
        return "сечение проходит по всем проверкам";
    case SelectionFailsFireOnly:
        return "сечение проходит по всем проверкам, кроме огнестойкости";
    default:
        return "размер отсутствует в сортаменте";
    }
}

SelectionChartLayout LayOutSelectionChart(const SelectionChartData& chart, int32_t width,
                                          int32_t height) {
    SelectionChartLayout layout;
    layout.GridLeft = LeftMargin + LabelColumn;
    layout.GridTop = TopMargin + TitleBand;
    // An empty list has no cells; a zero size keeps every coordinate finite.
    if (!chart.Heights.empty()) {
        layout.CellWidth = static_cast<float>(width - LeftMargin - RightMargin - LabelColumn) /
                           static_cast<float>(chart.Heights.size());
    }
    if (!chart.Widths.empty()) {
        layout.CellHeight = static_cast<float>(height - layout.GridTop - LabelRow - AxisTitleRow -
                                               LegendBandOf(chart)) /
                            static_cast<float>(chart.Widths.size());
    }
    return layout;
}

std::optional<SelectionChartCell> SelectionCellAt(const SelectionChartData& chart,
                                                 const SelectionChartLayout& layout,
                                                 PixelPoint at) {
    if (layout.CellWidth <= 0 || layout.CellHeight <= 0) {
        return std::nullopt;
    }
    const float column = static_cast<float>(at.X - layout.GridLeft) / layout.CellWidth;
    const float row = static_cast<float>(at.Y - layout.GridTop) / layout.CellHeight;
    if (column < 0 || row < 0 || column >= static_cast<float>(chart.Heights.size()) ||
        row >= static_cast<float>(chart.Widths.size())) {
        return std::nullopt;
    }
    return SelectionChartCell{static_cast<int32_t>(row), static_cast<int32_t>(column)};
}

std::string SelectionCellText(const SelectionChartData& chart, SelectionChartCell cell) {
    const auto row = static_cast<size_t>(cell.Row);
    const auto column = static_cast<size_t>(cell.Column);
    if (row >= chart.Widths.size() || column >= chart.Heights.size()) {
        return "";
    }
    const int32_t code = CodeAt(chart, row, column);
    std::string text = "Сечение " + std::to_string(chart.Widths[row]) + "×" +
                       std::to_string(chart.Heights[column]) + " мм: " +
                       SelectionVerdictText(code);
    // Bearing at the supports counts among the strength checks, and a deeper section does not
    // help it.
    if (code == SelectionFailsStrength) {
        text += " (по моменту, поперечной силе, ослабленным сечениям или смятию на опорах; "
                "смятие зависит от ширины сечения, а не от высоты)";
    }
    return text + ". Щелчок: рассчитать это сечение.";
}

PixelPoint SelectionCellCentre(const SelectionChartLayout& layout, int32_t row, int32_t column) {
    const float cw = layout.CellWidth;
    const float ch = layout.CellHeight;
    return {
        PixelFloor(static_cast<float>(layout.GridLeft) + static_cast<float>(column) * cw + cw / 2),
        PixelFloor(static_cast<float>(layout.GridTop) + static_cast<float>(row) * ch + ch / 2)};
}

void DrawSelectionChart(const SelectionChartData& chart, Canvas& target) {
    const int32_t wp = target.Width();
    const int32_t hp = target.Height();
    target.FillRect({0, 0, wp, hp}, WhiteColor);
    const SelectionChartLayout layout = LayOutSelectionChart(chart, wp, hp);
    const float cw = layout.CellWidth;
    const float ch = layout.CellHeight;
    const auto nrows = static_cast<int32_t>(chart.Widths.size());
    const auto ncols = static_cast<int32_t>(chart.Heights.size());
    const auto columnX = [&](int32_t m) {
        return PixelFloor(static_cast<float>(layout.GridLeft) + static_cast<float>(m) * cw);
    };
    const auto rowY = [&](int32_t k) {
        return PixelFloor(static_cast<float>(layout.GridTop) + static_cast<float>(k) * ch);
    };
    const int32_t gridBottom = rowY(nrows);
    const int32_t gridRight = columnX(ncols);

    // Labels first: a label wider than its cell must not break the grid lines that close the
    // cells for the fill.
    for (int32_t m = 1; m <= ncols; ++m) {
        WriteCentred(target, std::to_string(chart.Heights[static_cast<size_t>(m - 1)]),
                     {columnX(m - 1), gridBottom, columnX(m), gridBottom + LabelRow});
    }
    for (int32_t k = 1; k <= nrows; ++k) {
        WriteCentred(target, std::to_string(chart.Widths[static_cast<size_t>(k - 1)]),
                     {LeftMargin, rowY(k - 1), layout.GridLeft, rowY(k)});
    }
    for (int32_t m = 0; m <= ncols; ++m) {
        target.Line({columnX(m), layout.GridTop}, {columnX(m), gridBottom + LabelRow}, BlackColor,
                    1);
    }
    // What the rows and the columns are: the widths down the left, the heights along the foot.
    target.Text({LeftMargin, TopMargin}, "ширина b, мм", BlackColor, WhiteColor);
    WriteCentred(target, "высота h, мм",
                 {layout.GridLeft, gridBottom + LabelRow, std::max(gridRight, layout.GridLeft),
                  gridBottom + LabelRow + AxisTitleRow});
    for (int32_t k = 0; k <= nrows; ++k) {
        target.Line({LeftMargin, rowY(k)}, {gridRight, rowY(k)}, BlackColor, 1);
    }

    for (int32_t row = 0; row < nrows; ++row) {
        for (int32_t column = 0; column < ncols; ++column) {
            const std::optional<Rgb> fill =
                CodeColor(CodeAt(chart, static_cast<size_t>(row), static_cast<size_t>(column)));
            if (fill) {
                target.FloodFill(SelectionCellCentre(layout, row, column), BlackColor, *fill);
            }
        }
    }

    // White is first, above the three verdicts whose places the legend has always had.
    const std::array<LegendLine, 5> legend = {{
        {WhiteColor, SelectionNotAvailable},
        {ChartGreen, SelectionPasses},
        {ChartYellow, SelectionFailsStabilityOrDeflection},
        {ChartRed, SelectionFailsStrength},
        {ChartOrange, SelectionFailsFireOnly},
    }};
    const size_t lines = chart.FireChecked ? legend.size() : legend.size() - 1;
    const int32_t first = chart.FireChecked ? 2 : 1;
    for (size_t i = 0; i < lines; ++i) {
        const int32_t shift = LegendLineHeight * (static_cast<int32_t>(i) - first);
        target.Rectangle({38, hp - 50 + shift, 58, hp - 40 + shift}, BlackColor, legend[i].Color);
        target.Text({65, hp - 53 + shift}, SelectionVerdictText(legend[i].Code), BlackColor,
                    WhiteColor);
    }
}

} // namespace balka
