// Percent figures in 32-bit floats, rounded to whole percent only when written.
#include "design/Utilisation.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace balka {
namespace {

// The widest figure written out: a share beyond it only says how far the check fails, and a
// figure past the range of the whole numbers would not be one.
constexpr double kLargestFigure = 999999.0;

} // namespace

float UtilisationPercent(float actual, float limit) {
    if (std::isnan(actual) || std::isnan(limit)) {
        return std::numeric_limits<float>::quiet_NaN();
    }
    if (limit <= 0) {
        return actual > 0 ? std::numeric_limits<float>::infinity() : 0.0f;
    }
    return 100.0f * actual / limit;
}

std::string FormatUtilisation(float percent, bool failed) {
    if (std::isnan(percent)) {
        return "—";
    }
    if (std::isinf(percent)) {
        return percent > 0 ? "∞" : "-∞";
    }
    const double rounded = std::round(static_cast<double>(percent));
    // A share a hair above the limit rounds to 100; the verdict decides what it reads as.
    if (failed && rounded <= 100.0) {
        return "> 100";
    }
    if (rounded > kLargestFigure) {
        return "> 999999";
    }
    if (rounded < -kLargestFigure) {
        return "< -999999";
    }
    return std::to_string(static_cast<long long>(rounded));
}

float UtilisationBarShare(float percent) {
    if (std::isnan(percent)) {
        return 0.0f;
    }
    return std::isinf(percent) ? 1.0f : std::clamp(percent / 100.0f, 0.0f, 1.0f);
}

std::optional<TLargestUtilisation> LargestUtilisation(const std::vector<TResultLine>& lines) {
    std::optional<TLargestUtilisation> largest;
    for (const TResultLine& line : lines) {
        if (!line.Utilisation) {
            continue;
        }
        const float percent = *line.Utilisation;
        const bool failed = line.Style == TResultStyle::Failed;
        const bool larger = !largest || std::isnan(percent) ||
                            (!std::isnan(largest->Percent) &&
                             (percent > largest->Percent ||
                              (percent == largest->Percent && failed && !largest->Failed)));
        if (larger) {
            largest = TLargestUtilisation{percent, failed, line.Check};
        }
    }
    return largest;
}

std::string CalculatedStatusText(const std::vector<TResultLine>& lines) {
    std::string text = "Статус - готов отчет";
    if (const auto largest = LargestUtilisation(lines)) {
        text += ", наибольшее использование " +
                FormatUtilisation(largest->Percent, largest->Failed) + " % (" + largest->Check +
                ")";
    }
    return text;
}

} // namespace balka
