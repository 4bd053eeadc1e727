#include "support/files/shared_content.h"

#include "support/files/dos_path.h"

#include <filesystem>
#include <system_error>

namespace support {

namespace {

namespace fs = std::filesystem;

std::string& folder()
{
    static std::string shared;
    return shared;
}

bool isFile(const std::string& hostPath)
{
    std::error_code error;
    return fs::is_regular_file(hostPath, error);
}

} // namespace

void setSharedContentFolder(std::string shared) { folder() = std::move(shared); }

const std::string& sharedContentFolder() { return folder(); }

std::string locateContent(const std::string& path)
{
    if (path.empty() || folder().empty() || isFile(resolveDosPath(path))) return path;
    const std::string name = fs::path(resolveDosPath(path)).filename().string();
    if (name.empty()) return path;
    const std::string installed = resolveDosPath((fs::path(folder()) / name).string());
    return isFile(installed) ? installed : path;
}

} // namespace support
