/*
 * Writes the report file only once the current scheme has been calculated, and otherwise tells the
 * user why nothing was written. It also places the report view as a column of fixed width, centred
 * in the client area and set below the toolbar.
 */
#include "report/ReportDisplay.h"

#include "report/ReportFile.h"

#include <algorithm>

namespace balka {

std::optional<std::filesystem::path> WriteCurrentReport(const TBeam& beam,
                                                        const std::string& report,
                                                        const std::filesystem::path& folder,
                                                        MessageSink& messages) {
    // Returning before WriteReportFile means no file is written, so an existing report.html is
    // left untouched.
    if (!beam.Calculated) {
        messages.ShowMessage(
            "Отчет не может быть сформирован, пока не произведен расчет текущей расчетной схемы.");
        return std::nullopt;
    }
    return WriteReportFile(folder, report);
}

ReportViewPlace LayoutReportView(int clientWidth, int outerHeight) {
    constexpr int kReportWidth = 800;
    constexpr int kToolbarHeight = 29;
    ReportViewPlace place;
    place.Top = kToolbarHeight;
    place.Height = outerHeight - 102;
    place.Width = std::min(clientWidth, kReportWidth);
    // Example: with clientWidth 1000 the view is 800 wide at Left 100. With clientWidth 600 it is
    // 600 wide, and Left is 0 because the negative centring offset is clamped.
    place.Left = std::max((clientWidth - kReportWidth) / 2, 0);
    return place;
}

} // namespace balka
