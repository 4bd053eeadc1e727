/*
 * Keeps the shared content folder and the content language in function-local statics that the
 * setters overwrite. locateContent uses both to turn a configured DOS-style name into a list of
 * candidate places, and returns the first one that is an existing regular file.
 */
#include "support/files/shared_content.h"

#include "support/files/dos_path.h"

#include <filesystem>
#include <system_error>
#include <vector>

namespace support {

namespace {

namespace fs = std::filesystem;

std::string& folder()
{
    static std::string shared;
    return shared;
}

std::string& language()
{
    static std::string chosen;
    return chosen;
}

bool isFile(const std::string& hostPath)
{
    std::error_code error;
    return fs::is_regular_file(hostPath, error);
}

} // namespace

void setSharedContentFolder(std::string shared) { folder() = std::move(shared); }

void setContentLanguage(std::string chosen) { language() = std::move(chosen); }

const std::string& sharedContentFolder() { return folder(); }

std::string locateContent(const std::string& path)
{
    if (path.empty()) return path;
    const fs::path configured(resolveDosPath(path));
    const std::string name = configured.filename().string();
    std::vector<std::string> places;
    // Language candidates need both a language and a file name. Without a shared folder, only the
    // language folder beside the configured file is tried.
    if (!language().empty() && !name.empty()) {
        places.push_back(resolveDosPath((configured.parent_path() / language() / name).string()));
        if (!folder().empty()) places.push_back(resolveDosPath((fs::path(folder()) / language() / name).string()));
    }
    places.push_back(configured.string());
    if (!folder().empty() && !name.empty()) places.push_back(resolveDosPath((fs::path(folder()) / name).string()));
    // When the hit is the configured place itself, the caller's original DOS-style text is
    // returned instead of its resolved host form.
    for (const std::string& place : places)
        if (isFile(place)) return place == configured.string() ? path : place;
    return path;
}

} // namespace support
