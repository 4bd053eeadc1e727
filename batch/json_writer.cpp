/*
 * Builds JSON text in one string. Every opener and value calls separate, which puts ", " before
 * the item only when needComma_ is set. Openers and key clear the flag, so the first item after
 * "{", "[" or ": " gets no comma. Closers and values set it, so the next sibling gets one.
 */
#include "batch/json_writer.h"

#include <cmath>
#include <cstdio>

namespace batch {

void JsonWriter::separate()
{
    if (needComma_) text_ += ", ";
    needComma_ = true;
}

JsonWriter& JsonWriter::beginObject()
{
    separate();
    text_ += '{';
    needComma_ = false;
    return *this;
}

JsonWriter& JsonWriter::endObject()
{
    text_ += '}';
    needComma_ = true;
    return *this;
}

JsonWriter& JsonWriter::beginArray()
{
    separate();
    text_ += '[';
    needComma_ = false;
    return *this;
}

JsonWriter& JsonWriter::endArray()
{
    text_ += ']';
    needComma_ = true;
    return *this;
}

JsonWriter& JsonWriter::key(std::string_view name)
{
    // A key is written as a string value, with escaping and comma. Then ": " is added and
    // needComma_ is cleared, so its value follows with no comma.
    value(name);
    text_ += ": ";
    needComma_ = false;
    return *this;
}

JsonWriter& JsonWriter::value(std::int64_t number)
{
    separate();
    text_ += std::to_string(number);
    return *this;
}

JsonWriter& JsonWriter::value(long double real)
{
    separate();
    if (!std::isfinite(real)) {
        text_ += "null";  // JSON has no infinities; the models never make them
        return *this;
    }
    char buffer[64];
    // 17 significant digits are enough to give a double back exactly. Example: 0.1 prints as
    // 0.10000000000000001, and 3 prints as "3", which then gets ".0".
    std::snprintf(buffer, sizeof buffer, "%.17Lg", real);
    std::string number = buffer;
    // Keep a real recognisable as one even when it is whole.
    if (number.find_first_of(".eE") == std::string::npos) number += ".0";
    text_ += number;
    return *this;
}

JsonWriter& JsonWriter::value(bool flag)
{
    separate();
    text_ += flag ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::value(std::string_view text)
{
    separate();
    text_ += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            text_ += '\\';
            text_ += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
            text_ += escape;
        } else {
            text_ += c;
        }
    }
    text_ += '"';
    return *this;
}

} // namespace batch
