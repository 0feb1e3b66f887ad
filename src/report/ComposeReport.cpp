// The report's frame and the order of its sections.
#include "report/ComposeReport.h"

#include "report/ReportArrangements.h"
#include "report/ReportBearingSection.h"
#include "report/ReportCheckSections.h"
#include "report/ReportCurrentRules.h"
#include "report/ReportExactDeflection.h"
#include "report/ReportFireSection.h"
#include "report/ReportHolesSection.h"
#include "report/ReportInputSections.h"
#include "report/ReportJointsSection.h"
#include "report/ReportReactionsSection.h"

namespace balka {

std::string ComposeReport(const TReportInput& input) {
    // The same sections in the same order for both rules; those that cite the rules' own
    // values and clauses have one text for each.
    const bool current = input.Calc.Norms == TDesignNorms::Sp64;
    std::string html = "<html><body>";
    html +=
        R"(<div align="center"><font face="TimesNewRoman"><h2>Расчет балки Dravolit</h2></font></div><br>)";
    html += NormsLine(input);
    html += SchemeSection();
    html += LoadsSection(input);
    html += ArrangementsParagraph(input);
    html += JointsSection(input);
    html += InputDataSection(input);
    html += GeometrySection(input);
    html += current ? CurrentStrengthSection(input) : StrengthSection(input);
    html += current ? CurrentCoefficientsSection(input) : CoefficientsSection(input);
    html += current ? CurrentDesignStrengthsSection(input) : DesignStrengthsSection(input);
    html += MomentCheckSection(input);
    html += ShearCheckSection(input);
    html += StabilitySection(input);
    html += current ? ExactDeflectionSection(input) : DeflectionSection(input);
    html += BearingSection(input);
    html += SummaryTableSection(input);
    html += ReactionsSection(input);
    html += WeakenedSectionsSection(input);
    html += FireSection(input);
    html += ConclusionSection(input);
    html += current ? CurrentLiteratureSection() : LiteratureSection();
    html += "</body></html>";
    return html;
}

} // namespace balka
