/*
 * Joins the reminder file's lines, each ended by CR LF, plus one closing CR LF, never letting the
 * text pass reminderLimit.
 */
#include "support/files/reminder_text.h"

#include "support/files/text_file.h"

namespace support {

namespace {

void append(std::string& text, const std::string& more)
{
    if (text.size() >= reminderLimit) return;
    // Takes only the room left: at 1020 characters of text, three more fit and the rest of `more`
    // is dropped.
    text.append(more, 0, reminderLimit - text.size());
}
} // namespace

std::optional<std::string> reminderText(const std::string& path)
{
    TextFile file;
    if (file.open(path) != ioresult::ok) return std::nullopt;
    std::string text;
    while (auto line = file.nextLine()) {
        append(text, *line);
        append(text, "\r\n");
    }
    append(text, "\r\n");
    return text;
}

} // namespace support
