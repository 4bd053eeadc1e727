/*
 * Checks how a results sheet of a title, a time stamp and named sections of rows turns into rows,
 * and then into tab- or comma-separated text. Each text is read back with the test support readers
 * and compared cell for cell. A fixed sheet pins the exact row layout and the start of both texts.
 * An awkward sheet holds commas, quotes, tabs and lone returns or feeds. The last test pins the
 * time stamp format and how the file names of the sheet and its picture are derived.
 */
#include "csv_reader.h"
#include "results/results_sheet.h"

#include <gtest/gtest.h>

using namespace results;
using testing_support::readCsv;
using testing_support::readTabs;

namespace {

// Builds a std::tm from calendar values: tm_year counts from 1900 and tm_mon from 0, so at(2026,
// 3, 7, ...) holds 126 and 2; the fields left unset stay zero.
std::tm at(int year, int month, int day, int hour, int minute, int second)
{
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    return t;
}

const ResultsSheet sheet{"Solar Energy Flow Simulation",
                         "2026-03-07 09:05:30",
                         {{"Parameters", {{"# of Layers", "20"}, {"Show Trails", "NO"}}},
                          {"Counts", {{"Interactions", "412"}, {"Percent Out", "100"}}}}};

} // namespace

TEST(ResultsSheet, RowsAreTitleAndTimeThenEachSectionAfterABlankRow)
{
    EXPECT_EQ(sheet.rows(), (std::vector<ResultRow>{{"Solar Energy Flow Simulation", "2026-03-07 09:05:30"},
                                                    {},
                                                    {"Parameters"},
                                                    {"# of Layers", "20"},
                                                    {"Show Trails", "NO"},
                                                    {},
                                                    {"Counts"},
                                                    {"Interactions", "412"},
                                                    {"Percent Out", "100"}}));
    // The tab text ends each row with a single line feed, so the empty row between the title and
    // Parameters shows as two feeds in a row.
    const std::string start = "Solar Energy Flow Simulation\t2026-03-07 09:05:30\n\nParameters\n# of Layers\t20\n";
    EXPECT_EQ(tabSeparatedText(sheet).substr(0, start.size()), start);
}

// Every cell comes back in its place, whatever characters it holds.
TEST(ResultsSheet, BothTextsReadBackCellForCell)
{
    const ResultsSheet awkward{"A, \"quoted\" title", " 2026 ",
                               {{"Odd cells", {{"comma,inside", "line\r\nbreak", "tab\there"}, {"", "x"},
                                               {"lone\rreturn", "\r", "lone\nfeed"}}}}};
    EXPECT_EQ(readCsv(commaSeparatedText(awkward)), awkward.rows());
    EXPECT_EQ(readCsv(commaSeparatedText(sheet)), sheet.rows());
    // The comma text ends its rows with a carriage return and line feed instead.
    const std::string start = "Solar Energy Flow Simulation,2026-03-07 09:05:30\r\n\r\nParameters\r\n";
    EXPECT_EQ(commaSeparatedText(sheet).substr(0, start.size()), start);

    // The tab form has no quoting: tabs and line breaks in a cell become blanks.
    const auto tabRows = readTabs(tabSeparatedText(awkward));
    ASSERT_EQ(tabRows.size(), awkward.rows().size());
    // Row 3 is the first row of the Odd cells section, after the title, blank and section name
    // rows; the return and the feed each become a blank, hence two spaces.
    EXPECT_EQ(tabRows[3], (ResultRow{"comma,inside", "line  break", "tab here"}));
    EXPECT_EQ(tabRows[5], (ResultRow{"lone return", " ", "lone feed"}));
    EXPECT_EQ(readTabs(tabSeparatedText(sheet)).size(), sheet.rows().size());
}

TEST(ResultsSheet, TimesAndFileNames)
{
    EXPECT_EQ(timeStampText(at(2026, 3, 7, 9, 5, 30)), "2026-03-07 09:05:30");
    EXPECT_EQ(proposedFileName("Diffusion", at(2026, 12, 31, 23, 59, 1)), "Diffusion 2026-12-31 23-59-01.csv");

    struct Case { const char* sheet; const char* picture; };
    // Only a final .csv extension, in any letter case, is swapped for .png; any other name, a bare
    // csv without a dot, or .csv in a folder name gets .png appended.
    for (const Case c : {Case{"/home/ada/Flow 1.csv", "/home/ada/Flow 1.png"}, Case{"lab.CSV", "lab.png"},
                         Case{"lab", "lab.png"}, Case{"lab.txt", "lab.txt.png"}, Case{"csv", "csv.png"},
                         Case{"/data.csv/x", "/data.csv/x.png"}}) {
        SCOPED_TRACE(c.sheet);
        EXPECT_EQ(pictureFileName(c.sheet), c.picture) << c.sheet;
    }
}
