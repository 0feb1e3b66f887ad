/*
 * Holds two fixed sets of citations, one for Sp64 and one for every other norms value. The γn note
 * is added only under Sp64.
 */
#include "report/ReportWording.h"

#include "report/ReportText.h"

namespace balka {

const TReportWording& WordingOf(TDesignNorms norms) {
    // Both sets are function-local statics, built on the first call and kept until the program
    // ends, so the returned reference stays valid.
    static const TReportWording former{
        "формулу 17 [1]",  "формулу 18 [1]", "условия 22 [1]",
        "Условие 22 [1]",  "формуле 23 [1]", "формуле 24 [1]",
        "формулы 24 [1]",  "определяемый по таблице Г.2 [1]", "п.6.2 [1]"};
    static const TReportWording current{
        "формулу (23) [1]", "формулу (24) [1]", "условия (30) [1]",
        "Условие (30) [1]", "формуле (31) [1]", "формуле (32) [1]",
        "формулы (32) [1]", "определяемый по [1]", "п.6.2 СТО 36554501-002-2006"};
    return norms == TDesignNorms::Sp64 ? current : former;
}

std::string ImportanceNote(const TBeamCalc& calc, TForceGender gender) {
    if (calc.Norms != TDesignNorms::Sp64) {
        return "";
    }
    // The gender picks the participle ending that matches the force's noun.
    return std::string(gender == TForceGender::Masculine ? ", умноженный" : ", умноженная") +
           R"( на коэффициент надежности по ответственности &gamma;<font size="1"> n</font> = )" +
           report::F(calc.ImportanceFactor);
}

} // namespace balka
