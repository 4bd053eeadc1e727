#pragma once
// Reads comma-separated text as a spreadsheet does: quoted cells may hold
// commas, line breaks and doubled quotes; rows end in CR LF or LF, and an
// empty line is a row without cells.
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

inline std::vector<std::vector<std::string>> readCsv(std::string_view text)
{
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string cell;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c != '"') cell += c;
            else if (i + 1 < text.size() && text[i + 1] == '"') cell += text[++i];
            else quoted = false;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            row.push_back(std::move(cell));
            cell.clear();
        } else if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            row.push_back(std::move(cell));
            cell.clear();
            if (row.size() == 1 && row[0].empty()) row.clear();  // an empty line: a row without cells
            rows.push_back(std::move(row));
            row.clear();
        } else {
            cell += c;
        }
    }
    return rows;
}

// Tab-separated text, one row per line.
inline std::vector<std::vector<std::string>> readTabs(std::string_view text)
{
    std::vector<std::vector<std::string>> rows;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::vector<std::string> row;
        std::size_t cellStart = start;
        while (end > start) {
            const std::size_t tab = text.find('\t', cellStart);
            if (tab == std::string_view::npos || tab > end) {
                row.emplace_back(text.substr(cellStart, end - cellStart));
                break;
            }
            row.emplace_back(text.substr(cellStart, tab - cellStart));
            cellStart = tab + 1;
        }
        rows.push_back(std::move(row));
        start = end + 1;
    }
    return rows;
}

} // namespace testing_support
