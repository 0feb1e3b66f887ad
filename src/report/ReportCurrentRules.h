// The sections of the report that follow the current rules (СП 64.13330.2017 with amendments
// 1-4, СП 20.13330.2016, ГОСТ 27751-2014, the literature entries [1], [2] and [3]) where the
// former rules have their own: the basis line under the title, the material's normative values,
// the factors each with its clause and value, the design values with the formulas they come
// from, and the literature list. Every other section is the same for both rules.
#pragma once

#include "report/ReportInput.h"

#include <string>

namespace balka {

// "Расчет выполнен по ..." under the title; empty under the former rules.
std::string NormsLine(const TReportInput& input);
std::string CurrentStrengthSection(const TReportInput& input);
std::string CurrentCoefficientsSection(const TReportInput& input);
std::string CurrentDesignStrengthsSection(const TReportInput& input);
std::string CurrentLiteratureSection();

} // namespace balka
