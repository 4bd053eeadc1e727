#pragma once
// File names as the system has them (bytes, not always UTF-8) and the lines
// the program writes on standard error.
#include <QString>

#include <string>

namespace app {

// A file name's bytes as text: UTF-8, each byte that is not part of valid
// UTF-8 kept as the lone surrogate U+DC80..U+DCFF (as Python's
// "surrogateescape" keeps it), so that encodeFileName gives the same bytes back.
QString decodeFileName(const std::string& bytes);
std::string encodeFileName(const QString& name);

// A value as a message shows it: control characters escaped (\n, \t, \r, \e,
// \xHH, \uHHHH) and a byte kept by decodeFileName as \xHH, so that nothing
// read reaches the terminal or a box as a control.
QString shownValue(const QString& value);

// The system's reason for an errno, as a message gives it (strerror), or for
// config::notARegularFile what the file is.
QString systemErrorText(int systemError);

// "helioflux: TEXT" and a line feed, TEXT made one line: the line breaks of
// the program's own text become blanks.
std::string standardErrorLine(const QString& text);

// Writes standardErrorLine(text) on standard error.
void tellOnStandardError(const QString& text);

} // namespace app
