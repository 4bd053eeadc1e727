#include "app/lab_preset.h"

#include "config/options_file.h"
#include "support/files/dos_path.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace app {

namespace {

std::string inFolder(const std::string& folder, const std::string& name)
{
    return folder.empty() ? name : folder + "/" + name;
}

// Whether `folder` has an entry named sunopts.ini in any letter case; a
// dangling link counts, since a save writes through it.
bool hasOptionsFile(const std::string& folder)
{
    const std::string path = inFolder(folder, support::findDirectoryEntry(folder, config::optionsFileName));
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

bool writeAll(int fd, const void* data, std::size_t size)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, bytes, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

std::vector<std::string> configFolders(const std::string& xdgConfigDirs)
{
    std::vector<std::string> folders;
    std::size_t start = 0;
    while (start <= xdgConfigDirs.size()) {
        std::size_t end = xdgConfigDirs.find(':', start);
        if (end == std::string::npos) end = xdgConfigDirs.size();
        const std::string entry = xdgConfigDirs.substr(start, end - start);
        if (!entry.empty() && entry.front() == '/') folders.push_back(entry);
        start = end + 1;
    }
    if (folders.empty()) folders.push_back("/etc/xdg");
    return folders;
}

std::string findPresetFolder(const std::vector<std::string>& configFolders)
{
    for (const std::string& folder : configFolders) {
        const std::string presetFolder = folder + "/helioflux";
        const std::string path = presetFolder + "/" + support::findDirectoryEntry(presetFolder, config::optionsFileName);
        struct stat st {};
        if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return presetFolder;
    }
    return {};
}

PresetCopy copyPreset(const std::string& presetFolder, const std::string& labFolder)
{
    PresetCopy copy;
    if (presetFolder.empty()) return copy;
    if (hasOptionsFile(labFolder)) {
        copy.result = PresetCopy::Result::Kept;
        return copy;
    }
    const std::string presetFile = presetFolder + "/" + config::optionsFileName;
    config::OptionsRecord record{};
    if (config::readOptionsFile(record, config::optionsVersion, presetFolder) != config::OptionsReadStatus::Read) {
        copy.result = PresetCopy::Result::Unusable;
        copy.message = "the preset " + presetFile + " is not an options file of version " +
                       std::string(config::optionsVersion) + "; the lab folder starts from the defaults";
        return copy;
    }
    // Made under a name of this process, then linked to sunopts.ini, which
    // fails rather than replace a file another start made meanwhile.
    const std::string target = inFolder(labFolder, config::optionsFileName);
    const std::string staged = target + ".preset." + std::to_string(::getpid());
    const int fd = ::open(staged.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    bool written = fd >= 0 && writeAll(fd, &record, sizeof record) && ::fsync(fd) == 0;
    int error = errno;
    if (fd >= 0 && ::close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    bool raced = false;
    if (written && ::link(staged.c_str(), target.c_str()) != 0) {
        raced = errno == EEXIST;
        written = raced;
        error = errno;
    }
    if (fd >= 0) ::unlink(staged.c_str());
    if (!written) {
        copy.result = PresetCopy::Result::Failed;
        copy.message = "cannot copy the preset " + presetFile + " to " + target + ": " + std::strerror(error);
        return copy;
    }
    copy.result = raced ? PresetCopy::Result::Kept : PresetCopy::Result::Copied;
    return copy;
}

} // namespace app
