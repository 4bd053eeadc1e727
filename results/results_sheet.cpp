/*
 * Turns a ResultsSheet into rows: a title row, then for each section an empty row, its heading and
 * its rows. It writes these rows as tab-separated text, with the decimal point localised, or as
 * CSV text with quoting and CRLF line ends. It also makes time stamps and file names.
 */
#include "results/results_sheet.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace results {

std::vector<ResultRow> ResultsSheet::rows() const
{
    std::vector<ResultRow> all{{title, takenAt}};
    for (const ResultsSection& section : sections) {
        // An empty row separates sections.
        all.push_back({});
        all.push_back({section.heading});
        all.insert(all.end(), section.rows.begin(), section.rows.end());
    }
    return all;
}

namespace {

template <class CellText>
std::string joined(const ResultRow& row, char separator, CellText cellText)
{
    std::string line;
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (i > 0) line += separator;
        line += cellText(row[i]);
    }
    return line;
}

// A cell that is a decimal number as the models write it: digits, a point, digits.
bool isDecimalNumber(const std::string& cell)
{
    // An optional minus sign, then digits on both sides of the first point. "-3.25" passes; "12",
    // "-.5" and "1e5" do not.
    const std::size_t start = !cell.empty() && cell.front() == '-' ? 1 : 0;
    const std::size_t point = cell.find('.');
    const auto digits = [&](std::size_t from, std::size_t to) {
        return to > from && std::all_of(cell.begin() + static_cast<std::ptrdiff_t>(from),
                                        cell.begin() + static_cast<std::ptrdiff_t>(to),
                                        [](unsigned char c) { return std::isdigit(c) != 0; });
    };
    return point != std::string::npos && digits(start, point) && digits(point + 1, cell.size());
}

std::string tabCell(const std::string& cell)
{
    std::string text = cell;
    // Tabs and line breaks would split cells or rows, so they become spaces.
    std::replace_if(text.begin(), text.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
    return text;
}

std::string csvCell(const std::string& cell)
{
    // Cells containing commas, quotes or line breaks, or starting or ending with a space, are
    // quoted and their quotes doubled: a"b becomes "a""b".
    const bool quoted = cell.find_first_of(",\"\r\n") != std::string::npos
                        || (!cell.empty() && (cell.front() == ' ' || cell.back() == ' '));
    if (!quoted) return cell;
    std::string text = "\"";
    for (const char c : cell) {
        if (c == '"') text += '"';
        text += c;
    }
    return text + '"';
}

std::string stamp(const std::tm& time, const char* format)
{
    char text[32];
    // tm_year counts from 1900 and tm_mon from 0.
    std::snprintf(text, sizeof text, format, time.tm_year + 1900, time.tm_mon + 1, time.tm_mday, time.tm_hour,
                  time.tm_min, time.tm_sec);
    return text;
}

} // namespace

std::string tabSeparatedText(const ResultsSheet& sheet, std::string_view decimalPoint)
{
    const auto cellText = [decimalPoint](const std::string& cell) {
        if (!isDecimalNumber(cell)) return tabCell(cell);
        std::string text = cell;
        // isDecimalNumber allows exactly one point, so only that point is swapped: "3.5" with ","
        // gives "3,5".
        text.replace(text.find('.'), 1, decimalPoint);
        return text;
    };
    std::string text;
    for (const ResultRow& row : sheet.rows()) text += joined(row, '\t', cellText) + '\n';
    return text;
}

std::string commaSeparatedText(const ResultsSheet& sheet)
{
    std::string text;
    for (const ResultRow& row : sheet.rows()) text += joined(row, ',', csvCell) + "\r\n";
    return text;
}

std::string timeStampText(const std::tm& time) { return stamp(time, "%04d-%02d-%02d %02d:%02d:%02d"); }

std::string proposedFileName(std::string_view simName, const std::tm& time)
{
    // It uses the time stamp's layout but with dashes in place of colons in the time.
    return std::string(simName) + stamp(time, " %04d-%02d-%02d %02d-%02d-%02d") + ".csv";
}

std::string pictureFileName(std::string_view sheetPath)
{
    std::string path(sheetPath);
    const auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    // ".csv" is stripped in any case, so "run.CSV" gives "run.png", while "run.txt" gives
    // "run.txt.png".
    if (path.size() >= 4) {
        std::string ending = path.substr(path.size() - 4);
        std::transform(ending.begin(), ending.end(), ending.begin(), lower);
        if (ending == ".csv") path.erase(path.size() - 4);
    }
    return path + ".png";
}

} // namespace results
