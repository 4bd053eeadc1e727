/*
 * Maps a DOS-style name to a host path: Latin-1 bytes become UTF-8 and backslashes become slashes.
 * A path that does not exist as written is rebuilt component by component, with each missing
 * component replaced by a case-insensitive match in the directory built so far. findDirectoryEntry
 * applies the same lookup to a single name.
 */
#include "support/files/dos_path.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace support {
namespace {

namespace fs = std::filesystem;

bool equalIgnoringCase(const std::string& a, const std::string& b)
{
    // Only ASCII a-z are folded; other bytes, including UTF-8 pairs, must match exactly.
    auto fold = [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return fold(x) == fold(y); });
}

// The entry of `directory` spelled like `name` but for letter case, or `name`
// itself when there is none (or the directory cannot be listed).
std::string matchInDirectory(const std::string& directory, const std::string& name)
{
    std::error_code error;
    fs::directory_iterator entries(directory.empty() ? fs::path(".") : fs::path(directory), error);
    std::string best;
    for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
        const std::string candidate = entries->path().filename().string();
        // Keeping the smallest candidate makes the pick independent of listing order; README and
        // readme both match Readme, and README wins because uppercase sorts first.
        if (equalIgnoringCase(candidate, name) && (best.empty() || candidate < best))
            best = candidate;
    }
    return best.empty() ? name : best;
}

bool exists(const std::string& path)
{
    std::error_code error;
    // symlink_status counts a dangling symbolic link as existing; any error, such as missing
    // permission, counts as absent.
    return fs::exists(fs::symlink_status(path, error)) && !error;
}

} // namespace

std::string latin1ToUtf8(const std::string& latin1)
{
    std::string utf8;
    utf8.reserve(latin1.size());
    for (const char c : latin1) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            utf8.push_back(c);
        } else {
            // A Latin-1 code point equals its byte, so two bytes suffice: 0xE9 gives 0xC3 0xA9.
            utf8.push_back(static_cast<char>(0xC0 | (byte >> 6)));
            utf8.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
        }
    }
    return utf8;
}

std::string findDirectoryEntry(const std::string& directory, const std::string& name)
{
    const std::string exact = directory.empty() ? name : directory + "/" + name;
    if (exists(exact)) return name;
    return matchInDirectory(directory, name);
}

std::string resolveDosPath(const std::string& dosName)
{
    std::string path = latin1ToUtf8(dosName);
    std::replace(path.begin(), path.end(), '\\', '/');
    if (path.empty() || exists(path))
        return path;

    // Rebuild the name component by component, repairing letter case where needed.
    std::string resolved;
    std::size_t start = 0;
    // The <= lets a leading or trailing slash yield an empty component, so /data/pic keeps its
    // leading slash.
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string component = path.substr(start, end - start);
        if (!component.empty() && component != "." && component != "..") {
            const std::string candidate = resolved + component;
            // The lookup lists the prefix already rebuilt, so each repaired component feeds the
            // next; an empty prefix means the current directory.
            resolved += exists(candidate) ? component : matchInDirectory(resolved, component);
        } else {
            resolved += component;
        }
        if (end < path.size())
            resolved += '/';
        start = end + 1;
    }
    return resolved;
}

} // namespace support
