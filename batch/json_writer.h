/*
 * JsonWriter gathers the text in text_, and text() hands it back. Each call returns the writer, so
 * calls chain, as in key("x").value(1). The int, unsigned, double and const char* overloads only
 * forward to the int64, long double and string_view ones.
 */
#pragma once
// A small writer of one JSON object: reals with 17 significant digits.
#include <cstdint>
#include <string>
#include <string_view>

namespace batch {

class JsonWriter {
public:
    JsonWriter& beginObject();
    JsonWriter& endObject();
    JsonWriter& beginArray();
    JsonWriter& endArray();
    JsonWriter& key(std::string_view name);
    JsonWriter& value(std::int64_t number);
    JsonWriter& value(int number) { return value(static_cast<std::int64_t>(number)); }
    JsonWriter& value(unsigned number) { return value(static_cast<std::int64_t>(number)); }
    JsonWriter& value(long double real);
    JsonWriter& value(double real) { return value(static_cast<long double>(real)); }
    JsonWriter& value(bool flag);
    JsonWriter& value(std::string_view text);
    JsonWriter& value(const char* text) { return value(std::string_view(text)); }

    const std::string& text() const { return text_; }

private:
    void separate();
    std::string text_;
    // Whether the next item needs ", " before it: false at the start and after any opener or key.
    bool needComma_ = false;
};

} // namespace batch
