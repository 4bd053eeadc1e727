/*
 * Exercises TextFile, which opens a path and then yields one line per nextLine call, and
 * reminderText, which returns a file's whole text or no value when it can't be read. Each helper
 * call writes bytes to a fresh temporary file, reads them back and removes the file. The cases
 * cover the accepted line ends, the cut of long lines and long texts, NUL bytes, the result codes
 * for missing paths and for anything but a regular file, and a Latin-1 name that is stored on disk
 * as UTF-8.
 */
#include "support/files/reminder_text.h"
#include "support/files/text_file.h"
#include "child_process.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <optional>
#include <unistd.h>
#include <vector>

using namespace support;

namespace {

// mkstemp reserves a unique name by creating the file; the descriptor is closed and the file
// rewritten in binary mode so that CR, LF, Ctrl-Z and NUL bytes reach the disk unchanged.
std::string writeTemp(const std::string& bytes)
{
    char pattern[] = "/tmp/helioflux-text-XXXXXX";
    const int fd = mkstemp(pattern);
    close(fd);
    std::ofstream(pattern, std::ios::binary) << bytes;
    return pattern;
}

// A failed open is only a non-fatal expectation, so the loop then sees no lines and returns an
// empty list.
std::vector<std::string> linesOf(const std::string& bytes)
{
    const std::string path = writeTemp(bytes);
    TextFile file;
    EXPECT_EQ(file.open(path), ioresult::ok);
    std::vector<std::string> lines;
    while (auto line = file.nextLine()) lines.push_back(*line);
    std::remove(path.c_str());
    return lines;
}

} // namespace

TEST(TextFile, LineEndings)
{
    using Lines = std::vector<std::string>;
    struct Case { const char* name; std::string bytes; Lines lines; };
    // CR, CR LF and a lone LF each end a line, a final line without an ending is still returned,
    // and a closing line end adds no empty line; Ctrl-Z stops reading mid-line, so "half" is kept
    // and "after" is lost.
    const Case cases[] = {
        {"CR", "one\rtwo\r", Lines{"one", "two"}},
        {"CR LF", "one\r\ntwo\r\n", Lines{"one", "two"}},
        {"LF alone", "one\ntwo\nthree", Lines{"one", "two", "three"}},
        {"empty lines", "\r\n\r\nx", Lines{"", "", "x"}},
        {"Ctrl-Z ends the text", std::string("before\r\nhalf\x1A" "after\r\n"), Lines{"before", "half"}},
        {"empty file", "", Lines{}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(linesOf(c.bytes), c.lines) << c.name;
    }
}

TEST(TextFile, LongLinesKeepTheirFirst255Characters)
{
    // 300 characters: the first 255 form the line, the 45 'b's are dropped up to the line end, and
    // the next line is read intact.
    const std::string longLine = std::string(255, 'a') + std::string(45, 'b');
    const auto lines = linesOf(longLine + "\r\nnext\r\n");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], std::string(255, 'a'));
    EXPECT_EQ(lines[1], "next");
}

TEST(TextFile, MissingFileReportsNotFound)
{
    TextFile file;
    // A missing file in an existing folder and a missing folder report different codes.
    EXPECT_EQ(file.open("/tmp/helioflux-no-such-file.hlp"), ioresult::fileNotFound);
    EXPECT_EQ(file.open("/tmp/helioflux-no-such-dir/none.hlp"), ioresult::pathNotFound);
    EXPECT_FALSE(file.nextLine().has_value());
}

TEST(ReminderText, LinesThenAnEmptyLineForTheClosingQuestion)
{
    struct Case { const char* name; std::string bytes; std::string text; };
    // Lines are joined with CR LF and one more CR LF follows, so an empty file gives only "\r\n".
    const Case cases[] = {
        {"three lines", "a\r\nb\r\nc\r\n", "a\r\nb\r\nc\r\n\r\n"},
        {"empty", "", "\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = writeTemp(c.bytes);
        EXPECT_EQ(reminderText(path), c.text) << c.name;
        std::remove(path.c_str());
    }
}

TEST(ReminderText, LongFilesAreCutAt1023)
{
    std::string bytes;
    // 20 lines of 62 bytes make 1240 bytes, beyond the cut, so exactly 1023 remain.
    for (int i = 0; i < 20; ++i) bytes += std::string(60, 'x') + "\r\n";
    const std::string path = writeTemp(bytes);
    const auto text = reminderText(path);
    std::remove(path.c_str());
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(text->size(), 1023u);
    EXPECT_FALSE(reminderText("/tmp/helioflux-no-such-dir/r.sun").has_value());
}

TEST(TextFile, AFolderCannotBeOpenedAsAText)
{
    char pattern[] = "/tmp/helioflux-folder-XXXXXX";
    const std::string folder = mkdtemp(pattern);
    TextFile file;
    // A folder is refused outright and leaves the file closed, so nextLine then gives nothing.
    EXPECT_EQ(file.open(folder), ioresult::accessDenied);
    EXPECT_FALSE(file.isOpen());
    EXPECT_FALSE(file.nextLine().has_value());
    EXPECT_FALSE(reminderText(folder).has_value());
    rmdir(folder.c_str());
}

TEST(TextFile, OnlyARegularFileIsReadAndNothingWaits)
{
    char pattern[] = "/tmp/helioflux-odd-XXXXXX";
    const std::string folder = mkdtemp(pattern);
    ASSERT_EQ(::mkfifo((folder + "/DFSim.hlp").c_str(), 0644), 0);
    // A FIFO with no writer would block a plain open, and /dev/zero never ends; the folder is the
    // third kind of path that is not a regular file.
    const std::string paths[] = {folder + "/DFSim.hlp", "/dev/zero", folder};
    // In a child that an alarm ends, so that a reader that waits fails the test instead of holding it.
    const auto child = testing_support::runInChild([&] {
        ::alarm(10);
        std::string results;
        for (const std::string& path : paths) {
            TextFile file;
            results += std::to_string(file.open(path)) + (file.isOpen() ? " open" : "") +
                       (reminderText(path) ? " reminder; " : "; ");
        }
        return results;
    }, false);
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(child.exited) << "a reader waited";
    // All three paths give the same code, stay closed and produce no reminder text.
    EXPECT_EQ(child.output, "5; 5; 5; ");
}

TEST(TextFile, ATextEndsAtItsFirstMiB)
{
    const std::size_t limit = TextFile::maxTextSize;
    using Lines = std::vector<std::string>;
    const std::string first(TextFile::maxLineLength, 'a');
    // The last line ends just inside the limit, or begins just beyond it.
    EXPECT_EQ(linesOf(std::string(limit - 8, 'a') + "\r\nAFTER\r\n"), (Lines{first, "AFTER"}));
    // Here the second line starts exactly at byte limit, beyond the text, so only the first line
    // remains.
    EXPECT_EQ(linesOf(std::string(limit - 2, 'a') + "\r\nAFTER\r\n"), (Lines{first}));
    // Only the 'A' lies inside the limit, so the cut leaves a one-letter last line.
    EXPECT_EQ(linesOf(std::string(limit - 3, 'a') + "\r\nAFTER\r\n"), (Lines{first, "A"}));
}

TEST(TextFile, ANulByteShowsAsABlank)
{
    using Lines = std::vector<std::string>;
    // Each NUL becomes a space, both inside a line and when it is the whole line.
    EXPECT_EQ(linesOf(std::string("a\0b\r\n\0\r\n", 7)), (Lines{"a b", " "}));
    const std::string path = writeTemp(std::string("Write\0it down\r\n", 15));
    const auto text = reminderText(path);
    std::remove(path.c_str());
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(text->find('\0'), std::string::npos);
    EXPECT_EQ(*text, "Write it down\r\n\r\n");
}

TEST(TextFile, ANameOutsideAsciiIsOpenedByItsFileSystemName)
{
    char pattern[] = "/tmp/helioflux-names-XXXXXX";
    const std::string folder = mkdtemp(pattern);
    // The name on disk holds ë as the two UTF-8 bytes, while the contents hold the single Latin-1
    // byte.
    std::ofstream(folder + "/zo\xC3\xAB.hlp", std::ios::binary) << "Zo\xEB's notes\r\n";  // UTF-8 on disk
    TextFile file;
    // The record holds the name in Latin-1: 0xEB is the ë.
    EXPECT_EQ(file.open(folder + "/zo\xEB.hlp"), ioresult::ok);
    // The contents come back as the bytes on disk; only the name is converted.
    EXPECT_EQ(file.nextLine(), std::optional<std::string>("Zo\xEB's notes"));
    // The ASCII letters differ in case from the name on disk, and the file is still found.
    EXPECT_EQ(file.open(folder + "/ZO\xEB.HLP"), ioresult::ok);  // in any letter case
    EXPECT_TRUE(reminderText(folder + "/zo\xEB.hlp").has_value());
    std::remove((folder + "/zo\xC3\xAB.hlp").c_str());
    rmdir(folder.c_str());
}
