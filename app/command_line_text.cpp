/*
 * Converts file names between the system's bytes and text, and formats messages for standard
 * error. decodeFileName turns each byte that does not start a valid UTF-8 sequence into one
 * escaped character, and encodeFileName turns those characters back into the same bytes.
 * shownValue makes control characters and escaped bytes visible before they are printed.
 * standardErrorLine and tellOnStandardError prefix a message with the program name and put it on
 * one line.
 */
#include "app/command_line_text.h"

#include "config/options_file.h"
#include "support/utf8.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>

namespace app {

namespace {

// A byte b that decodeFileName escapes becomes the character 0xDC00 + b, so byte 0xFF becomes
// U+DCFF.
constexpr char16_t escapedByteBase = 0xDC00;

// Only 0xDC80..0xDCFF counts as escaped, which is the range that bytes 0x80..0xFF map to.
bool isEscapedByte(QChar c) { return c.unicode() >= escapedByteBase + 0x80 && c.unicode() <= escapedByteBase + 0xFF; }

} // namespace

QString decodeFileName(const std::string& bytes)
{
    QString name;
    for (std::size_t i = 0; i < bytes.size();) {
        unsigned codePoint = 0;
        const std::size_t length = support::utf8Sequence(bytes, i, codePoint);
        // A length of 0 means no valid sequence starts at i, so that single byte is escaped; for
        // example, "a\xFFb" decodes to 'a', U+DCFF, 'b'.
        if (length == 0) {
            name += QChar(static_cast<char16_t>(escapedByteBase + static_cast<unsigned char>(bytes[i])));
            ++i;
        } else {
            name += QString::fromUtf8(bytes.data() + i, static_cast<qsizetype>(length));
            i += length;
        }
    }
    return name;
}

std::string encodeFileName(const QString& name)
{
    std::string bytes;
    qsizetype start = 0;
    // The loop runs one step past the end so that the last run of plain text is flushed; for
    // example, "ab", U+DCFF, "c" gives "ab" as UTF-8, byte 0xFF at i=2, then "c" at i=4.
    for (qsizetype i = 0; i <= name.size(); ++i) {
        if (i < name.size() && !isEscapedByte(name[i])) continue;
        bytes += name.mid(start, i - start).toStdString();
        if (i < name.size()) bytes.push_back(static_cast<char>(name[i].unicode() - escapedByteBase));
        start = i + 1;
    }
    return bytes;
}

QString shownValue(const QString& value)
{
    QString shown;
    for (const QChar c : value) {
        const char16_t u = c.unicode();
        if (u == '\n') shown += QLatin1String("\\n");
        else if (u == '\t') shown += QLatin1String("\\t");
        else if (u == '\r') shown += QLatin1String("\\r");
        else if (u == 0x1B) shown += QLatin1String("\\e");
        else if (u < 0x20 || u == 0x7F) shown += QString::asprintf("\\x%02X", unsigned(u));
        else if (isEscapedByte(c)) shown += QString::asprintf("\\x%02X", unsigned(u - escapedByteBase));
        else if ((u >= 0x80 && u < 0xA0) || u == 0x2028 || u == 0x2029) shown += QString::asprintf("\\u%04X", unsigned(u));
        else shown += c;
    }
    return shown;
}

QString systemErrorText(int systemError)
{
    // notARegularFile gets its own sentence, because it is not an errno that strerror can
    // describe.
    if (systemError == config::notARegularFile)
        return QCoreApplication::translate("SystemError", "it is not a regular file but a FIFO, a device or a socket");
    return QString::fromLocal8Bit(std::strerror(systemError));
}

std::string standardErrorLine(const QString& text)
{
    QString line = text;
    // The two-character pairs are replaced first so that each line break becomes one blank, not
    // two; "a\r\nb\n" gives "helioflux: a b\n".
    line.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(QLatin1String("\n\r"), QLatin1String(" "));
    line.replace('\n', ' ').replace('\r', ' ');
    return "helioflux: " + line.trimmed().toStdString() + "\n";
}

void tellOnStandardError(const QString& text) { std::fputs(standardErrorLine(text).c_str(), stderr); }

} // namespace app
