// Number and title fragments of the report and the escaping of foreign text.
#include "report/ReportText.h"

#include "model/Numbers.h"

namespace balka::report {

std::string F(float value) {
    return FormatCompact(value);
}

// Plain std::to_string, with no separator or padding.
std::string I(int32_t value) {
    return std::to_string(value);
}

std::string Title(std::string_view title) {
    return "<b><u>" + std::string(title) + "</u></b><br><br>";
}

std::string EscapeHtml(std::string_view text) {
    std::string escaped;
    // Escaping only ever lengthens the text, so the input size is a lower bound for the reserve.
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        case '\'':
            escaped += "&#39;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

// No escaping is done, so the argument must already be HTML that is safe to insert.
std::string Cell(const std::string& html) {
    return "<td>" + html + "</td>";
}

std::string HtmlShare(const std::string& figure) {
    const std::string html = EscapeHtml(figure);
    // The figure is escaped first, then compared whole. Only a figure that is exactly "∞" or "—"
    // is replaced, and one that contains either sign among other text passes through unchanged.
    if (html == "∞") {
        return "&infin;";
    }
    if (html == "—") {
        return "&mdash;";
    }
    return html;
}

} // namespace balka::report
