// The text reader: any file as a help text and as the reminder. Lines keep to
// 255 characters and hold no line ends, NUL or byte 26; a rewind gives the same
// lines; the reminder keeps to 1023 characters and is made of those lines.
#include "scratch.h"
#include "support/files/io_result.h"
#include "support/files/reminder_text.h"
#include "support/files/text_file.h"

#include <string>
#include <vector>

using namespace support;

namespace {

std::vector<std::string> readLines(TextFile& file, std::size_t size)
{
    std::vector<std::string> lines;
    while (auto line = file.nextLine()) {
        FUZZ_REQUIRE(line->size() <= TextFile::maxLineLength);
        FUZZ_REQUIRE(line->find_first_of(std::string("\r\n\x1a\0", 4)) == std::string::npos);
        lines.push_back(std::move(*line));
        FUZZ_REQUIRE(lines.size() <= size);  // every line took at least one byte
    }
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = fuzzing::writeInput("help.hlp", data, size);
    TextFile file;
    FUZZ_REQUIRE(file.open(path) == ioresult::ok);
    const std::vector<std::string> lines = readLines(file, size);
    FUZZ_REQUIRE(!file.nextLine().has_value());  // the end stays the end
    file.rewind();
    FUZZ_REQUIRE(readLines(file, size) == lines);
    file.close();

    const auto reminder = reminderText(path);
    FUZZ_REQUIRE(reminder.has_value());
    FUZZ_REQUIRE(reminder->size() <= 1023);
    FUZZ_REQUIRE(reminder->find('\0') == std::string::npos);
    // Its lines each with CR LF, then an empty line; the closing question is the window's.
    std::string expected;
    for (const std::string& line : lines) expected += line + "\r\n";
    expected += "\r\n";
    if (expected.size() > 1023) expected.resize(1023);
    FUZZ_REQUIRE(*reminder == expected);
    return 0;
}
