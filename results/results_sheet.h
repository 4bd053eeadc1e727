#pragma once
// A simulation's results as a small sheet that pastes into a spreadsheet: a
// first row with the title and the time, then sections of rows, each row a
// list of cells. The same rows give the tab-separated text of the clipboard
// and the comma-separated file.
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

namespace results {

using ResultRow = std::vector<std::string>;

struct ResultsSection {
    std::string heading;
    std::vector<ResultRow> rows;

    bool operator==(const ResultsSection&) const = default;
};

struct ResultsSheet {
    std::string title;
    std::string takenAt;  // local date and time, "YYYY-MM-DD HH:MM:SS"
    std::vector<ResultsSection> sections;

    // Title and time; then, for each section, a blank row, its heading and its rows.
    std::vector<ResultRow> rows() const;
};

// One cell per tab stop, one row per line (LF); a tab or line break inside a
// cell becomes a blank, so that every cell stays in its place. A decimal
// number takes the language's decimal separator, so that a spreadsheet in
// that language reads it as a number.
std::string tabSeparatedText(const ResultsSheet& sheet, std::string_view decimalPoint = ".");

// Comma-separated files always use "." decimals, whatever the language.

// Comma-separated, CR LF after every row; a cell holding a comma, a quote, a
// line break or an outer blank is quoted, its quotes doubled.
std::string commaSeparatedText(const ResultsSheet& sheet);

// 2026-03-07 09:05:30
std::string timeStampText(const std::tm& time);

// The file name proposed for saving: the simulation's short name and the
// time, with no character that a desktop's file system refuses:
// "Diffusion 2026-03-07 09-05-30.csv".
std::string proposedFileName(std::string_view simName, const std::tm& time);

// The picture saved beside the sheet: a ".csv" ending (any case) replaced by
// ".png", otherwise ".png" added.
std::string pictureFileName(std::string_view sheetPath);

} // namespace results
