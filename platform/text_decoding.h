#pragma once
// Bytes from files and the options record as text.
#include <QString>

#include <string_view>

namespace platform {

// Text read from a file: UTF-8 when the bytes are valid UTF-8, else Latin-1.
QString fileText(std::string_view bytes);
// A Latin-1 text held by the program (file names, the options record).
inline QString latin1(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace platform
