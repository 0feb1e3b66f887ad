// Arrangement texts of the report. Load rows are named by their numbers in the loads table, as
// its first column shows them; the permanence comes from the row's "Вид" mark.
#include "report/ReportArrangements.h"

#include "model/LoadPermanence.h"
#include "report/ReportText.h"
#include "statics/LoadArrangements.h"

#include <algorithm>
#include <optional>

namespace balka {

namespace {

// Chooses the singular for a single row, e.g. "строка 3" but "строки 1, 2".
std::string RowList(const std::string& numbers, int count) {
    return (count == 1 ? "строка " : "строки ") + numbers;
}

} // namespace

std::string ArrangementsParagraph(const TReportInput& input) {
    if (!UsesArrangements(input.Beam)) {
        return "";
    }
    std::string permanent;
    std::string temporary;
    int permanentCount = 0;
    int temporaryCount = 0;
    // Row 0 of the loads table holds the headers, so the data rows are 1 through rows. This never
    // goes past the beam's LoadCount or past the table's last row.
    const int rows = std::min(input.Beam.LoadCount, input.Loads.RowCount() - 1);
    const int markColumn = 8;
    for (int row = 1; row <= rows; ++row) {
        const std::string mark =
            input.Loads.ColumnCount() > markColumn ? input.Loads.Cell(markColumn, row) : "";
        const std::optional<bool> isPermanent = ReadPermanence(mark, input.Loads.Cell(5, row));
        // A row whose permanence cannot be read (nullopt) is listed as temporary.
        std::string& list = isPermanent.value_or(false) ? permanent : temporary;
        int& count = isPermanent.value_or(false) ? permanentCount : temporaryCount;
        list += (count > 0 ? ", " : "") + std::to_string(row);
        ++count;
    }
    std::string html = "<b>Загружение пролетов.</b> ";
    if (permanentCount > 0) {
        html += "Постоянные нагрузки (" + RowList(permanent, permanentCount) +
                " таблицы) действуют на всех пролетах. ";
    }
    // Unlike the permanent sentence, this sentence is written whatever temporaryCount is.
    html += "Временные нагрузки (" + RowList(temporary, temporaryCount) +
            " таблицы) учитываются в самом невыгодном загружении пролетов: на каждом пролете "
            "(консоль - также пролет) они приложены все или отсутствуют, нагрузка на всю "
            "балку - своей частью на каждом пролете. В каждом сечении для момента и "
            "поперечной силы, для опорных моментов и реакций, а также для прогиба каждого "
            "пролета принято наихудшее из всех загружений; эпюры показаны огибающими. При "
            "каждой проверке указано загружение, которое ее определяет.<br><br>";
    return html;
}

std::string ArrangementNote(const TBeam& beam, const TArrangement& arrangement) {
    // The note is empty when the arrangements are off or no span is loaded in the given
    // arrangement.
    if (!UsesArrangements(beam) || arrangement.Loaded.empty()) {
        return "";
    }
    return " (" + ArrangementText(arrangement) + ")";
}

std::string HoleArrangementLines(const TBeam& beam) {
    if (!UsesArrangements(beam)) {
        return "";
    }
    std::string html;
    int32_t number = 0;
    for (const TSpan& span : beam.Spans) {
        for (const TWeak& hole : span.Weaks) {
            // The count includes the holes that are skipped below, so each hole keeps the number
            // of its position along the beam.
            ++number;
            if (hole.Outside || hole.TooWeak || hole.ZoneMArrangement.Loaded.empty()) {
                continue;
            }
            html += "Ослабление " + report::I(number) + ": момент - " +
                    ArrangementText(hole.ZoneMArrangement) + "; поперечная сила - " +
                    ArrangementText(hole.ZoneQArrangement) + ".<br>";
        }
    }
    // The closing break is added only when at least one hole line was written.
    return html.empty() ? html : html + "<br>";
}

} // namespace balka
