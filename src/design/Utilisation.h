// How much of each limit a check uses: actual / limit in percent, written beside the result
// lines, in the report's summary table, in the JSON and, for the largest one, in the status bar.
// The checks store their own shares (DesignChecks, DeflectionCheck, HoleChecks); this file only
// computes the quotient and writes it. Figures are whole percent; a failing check never shows a
// figure that reads as passing.
#pragma once

#include "design/DesignRecords.h"

#include <optional>
#include <string>
#include <vector>

namespace balka {

// 100 * actual / limit; infinite for a positive actual against a limit of 0 or less, 0 when
// nothing acts, NaN when either value is NaN.
float UtilisationPercent(float actual, float limit);

// "87", "> 100" for a failing check whose figure would round to 100 or less, "> 999999" for a
// share whose whole percent has more than six digits ("< -999999" below zero), "∞" for an
// infinite share, "—" for a NaN.
std::string FormatUtilisation(float percent, bool failed);

// The part of a bar that shows the share: percent / 100 within 0 and 1 (a bar stops full at
// the limit), 1 for an infinite share and 0 for a NaN, which has no figure to show.
float UtilisationBarShare(float percent);

// The largest share among the result lines, with the name of its check; none when no line
// carries a share. A NaN share counts as the largest, as no verdict can pass on it.
struct TLargestUtilisation {
    float Percent = 0;
    bool Failed = false;
    std::string Check;
};
std::optional<TLargestUtilisation> LargestUtilisation(const std::vector<TResultLine>& lines);

// "Статус - готов отчет, наибольшее использование 87 % (прогиб, пролет 1)", or the plain
// "Статус - готов отчет" when no line carries a share.
std::string CalculatedStatusText(const std::vector<TResultLine>& lines);

} // namespace balka
