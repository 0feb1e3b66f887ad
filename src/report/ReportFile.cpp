// Writing report.html through the replacing write and the program's file code page.
#include "report/ReportFile.h"

#include "model/FileAccess.h"
#include "model/TextEncoding.h"

namespace balka {

std::string ReportFileBytes(const std::string& report) {
    return EncodeWindows1251(report + "\r\n", MissingCharacter::HtmlReference);
}

std::filesystem::path WriteReportFile(const std::filesystem::path& folder,
                                      const std::string& report) {
    const std::filesystem::path file = folder / ReportFileName;
    WriteFileReplacing(file, ReportFileBytes(report));
    return file;
}

} // namespace balka
