#include "config/options_file.h"

#include "support/dos_path.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace config {

namespace {

std::string inDirectory(const std::string& directory, const std::string& name)
{
    if (directory.empty()) return name;
    return directory + "/" + name;
}

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string leafOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a path names once every symbolic link on its last component is
// followed (it need not exist). False with errno set on a loop or a read error.
bool followLinks(std::string& path)
{
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT;  // a dangling link names a file to make
        if (!S_ISLNK(st.st_mode)) return true;
        std::vector<char> target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
        const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        if (n < 0) return false;
        if (n == 0) {
            errno = ENOENT;
            return false;
        }
        if (static_cast<std::size_t>(n) >= target.size()) continue;  // it grew meanwhile: read it again
        const std::string link(target.data(), static_cast<std::size_t>(n));
        path = link.front() == '/' ? link : folderOf(path) + "/" + link;
    }
    errno = ELOOP;
    return false;
}

// Writes all of `size` bytes to `fd`; false with errno set on failure.
bool writeAll(int fd, const void* data, std::size_t size)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, bytes, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Temporary names: "<name>.<host>.<pid>-<six letters>.tmp" beside the file
// they stand in for. Host and process tell a leftover of ours from one that
// another save is still using.
std::string hostTag()
{
    char name[65] = {};
    if (::gethostname(name, sizeof name - 1) != 0 || name[0] == '\0') return "host";
    std::string tag = name;
    for (char& c : tag)
        if (c == '/' || c == '.' || static_cast<unsigned char>(c) < 0x20) c = '_';
    return tag;
}

std::string temporaryPrefix(const std::string& name) { return name + "." + hostTag() + "."; }

std::string randomLetters()
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, sizeof letters - 2);
    std::string text;
    for (int i = 0; i < 6; ++i) text.push_back(letters[pick(generator)]);
    return text;
}

// A temporary file of a name nobody has, created for writing in `folder`.
struct TemporaryFile {
    std::string path;
    int fd = -1;
};

bool createTemporary(const std::string& folder, const std::string& name, TemporaryFile& file)
{
    const std::string prefix = folder + "/" + temporaryPrefix(name) + std::to_string(::getpid()) + "-";
    for (int attempt = 0; attempt < 100; ++attempt) {
        file.path = prefix + randomLetters() + ".tmp";
        file.fd = ::open(file.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (file.fd >= 0) return true;
        if (errno != EEXIST) return false;
    }
    errno = EEXIST;
    return false;
}

// Whether `entry` of `folder` is a temporary file that one of our saves left
// behind when it was stopped: named as ours, owned by us, and made on this
// host by a process that is gone (or by this one, which keeps none between saves).
bool isOurLeftover(const std::string& folder, const std::string& entry, const std::string& name)
{
    struct stat st {};
    const std::string path = folder + "/" + entry;
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) return false;
    if (entry == name + ".new") return true;  // the fixed name earlier versions used
    const std::string prefix = temporaryPrefix(name);
    if (entry.compare(0, prefix.size(), prefix) != 0) return false;
    // The rest is "<pid>-<six letters>.tmp".
    const std::string rest = entry.substr(prefix.size());
    const std::size_t dash = rest.find('-');
    if (dash == std::string::npos || dash == 0 || dash > 10 || rest.size() != dash + 1 + 6 + 4 ||
        rest.compare(rest.size() - 4, 4, ".tmp") != 0)
        return false;
    long pid = 0;
    for (std::size_t i = 0; i < dash; ++i) {
        if (rest[i] < '0' || rest[i] > '9') return false;
        pid = pid * 10 + (rest[i] - '0');
    }
    if (pid <= 0 || pid > 0x3FFFFFFF) return false;
    if (pid == ::getpid()) return true;
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

void removeLeftovers(const std::string& folder, const std::vector<std::string>& names)
{
    DIR* entries = ::opendir(folder.c_str());
    if (!entries) return;
    std::vector<std::string> leftovers;
    while (const dirent* entry = ::readdir(entries)) {
        const std::string entryName = entry->d_name;
        for (const std::string& name : names)
            if (isOurLeftover(folder, entryName, name)) {
                leftovers.push_back(folder + "/" + entryName);
                break;
            }
    }
    ::closedir(entries);
    for (const std::string& path : leftovers) ::unlink(path.c_str());
}

void syncFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    (void)::fsync(fd);  // some file systems cannot flush a folder; the renames stand anyway
    ::close(fd);
}

// The new record, whole and flushed, in a temporary file beside `target`.
support::IoResult writeFreshFile(const OptionsRecord& record, const std::string& target, const struct stat* previous,
                        TemporaryFile& fresh)
{
    if (!createTemporary(folderOf(target), leafOf(target), fresh))
        return support::ioResultForOpenError(errno, fresh.path);
    support::IoResult result = support::ioresult::ok;
    if (previous) {
        // The replacement keeps the old file's permissions and, where we may, its group.
        (void)::fchown(fresh.fd, static_cast<uid_t>(-1), previous->st_gid);
        (void)::fchmod(fresh.fd, previous->st_mode & 0777);
    }
    if (!writeAll(fresh.fd, &record, sizeof record) || ::fsync(fresh.fd) != 0)
        result = support::ioResultFromErrno(errno);
    if (::close(fresh.fd) != 0 && result == support::ioresult::ok) result = support::ioResultFromErrno(errno);
    fresh.fd = -1;
    if (result != support::ioresult::ok) ::unlink(fresh.path.c_str());
    return result;
}

// Copies `from` into a temporary file in `folder` and renames it to `to`.
int copyToBackup(const std::string& from, const std::string& folder, const std::string& to)
{
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return errno;
    TemporaryFile copy;
    if (!createTemporary(folder, leafOf(to), copy)) {
        const int error = errno;
        ::close(in);
        return error;
    }
    int error = 0;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) { error = errno; break; }
        if (n == 0) break;
        if (!writeAll(copy.fd, buffer, static_cast<std::size_t>(n))) { error = errno; break; }
    }
    ::close(in);
    if (error == 0 && ::fsync(copy.fd) != 0) error = errno;
    if (::close(copy.fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(copy.path.c_str(), to.c_str()) != 0) error = errno;
    if (error != 0) ::unlink(copy.path.c_str());
    return error;
}

// Makes a hard link to `target` under a temporary name in `folder`; 0 or the errno.
int linkUnderTemporaryName(const std::string& target, const std::string& folder, const std::string& name,
                           std::string& linkName)
{
    const std::string prefix = folder + "/" + temporaryPrefix(name) + std::to_string(::getpid()) + "-";
    for (int attempt = 0; attempt < 100; ++attempt) {
        linkName = prefix + randomLetters() + ".tmp";
        if (::link(target.c_str(), linkName.c_str()) == 0) return 0;
        if (errno != EEXIST) return errno;
    }
    return EEXIST;
}

bool unsupported(int error) { return error == EINVAL || error == ENOSYS || error == ENOTSUP || error == EOPNOTSUPP; }

} // namespace

OptionsReadStatus readOptionsFile(OptionsRecord& record, std::string_view expectedVersion,
                                  const std::string& directory)
{
    const std::string path = inDirectory(directory, support::findDirectoryEntry(directory, optionsFileName));
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return OptionsReadStatus::Missing;
    struct stat st {};
    if (::fstat(::fileno(file), &st) == 0 && S_ISDIR(st.st_mode)) {
        std::fclose(file);
        return OptionsReadStatus::Missing;
    }
    OptionsRecord read{};
    const bool whole = std::fread(&read, sizeof read, 1, file) == 1;
    std::fclose(file);
    if (!whole || fieldText(read.version) != expectedVersion) return OptionsReadStatus::Obsolete;
    record = read;
    return OptionsReadStatus::Read;
}

OptionsWriteResult writeOptionsFile(const OptionsRecord& record, const std::string& directory)
{
    const std::string folder = directory.empty() ? "." : directory;
    const std::string iniName = support::findDirectoryEntry(directory, optionsFileName);
    const std::string bakName = support::findDirectoryEntry(directory, optionsBackupName);
    const std::string iniPath = folder + "/" + iniName;
    const std::string backup = folder + "/" + bakName;

    // The file the record replaces: sunopts.ini itself, or the target of a link.
    std::string target = iniPath;
    struct stat previous {};
    bool hasPrevious = false;
    if (!followLinks(target)) return {support::ioResultForOpenError(errno, iniPath)};
    if (::stat(target.c_str(), &previous) == 0) {
        if (!S_ISREG(previous.st_mode)) return {support::ioresult::accessDenied};
        hasPrevious = true;
    } else if (errno != ENOENT) {
        return {support::ioResultForOpenError(errno, target)};
    }
    const std::string targetFolder = folderOf(target);

    removeLeftovers(folder, {iniName, bakName});
    if (targetFolder != folder) removeLeftovers(targetFolder, {leafOf(target)});

    TemporaryFile fresh;
    if (const support::IoResult written = writeFreshFile(record, target, hasPrevious ? &previous : nullptr, fresh);
        written != support::ioresult::ok)
        return {written};
    auto fail = [&](int error, bool backupFailed) {
        ::unlink(fresh.path.c_str());
        return OptionsWriteResult{support::ioResultFromErrno(error), backupFailed};
    };

    if (!hasPrevious) {
        // A backup older than every sunopts.ini goes.
        if (::unlink(backup.c_str()) != 0 && errno != ENOENT) return fail(errno, true);
    } else {
        // Keep the previous file as the backup, by a hard link under a temporary
        // name that is then renamed over the old backup.
        std::string linkName;
        int error = linkUnderTemporaryName(target, folder, bakName, linkName);
        if (error == 0) {
            const bool renamed = ::rename(linkName.c_str(), backup.c_str()) == 0;
            error = errno;
            // Renaming onto another name of the same file does nothing: the temporary name goes either way.
            ::unlink(linkName.c_str());
            if (!renamed) return fail(error, true);
        } else {
            if (error != EXDEV) {
                // No hard link here (a file of another account, a file system without
                // them): swap the new file in, then move the previous one to the backup.
                if (::renameat2(AT_FDCWD, fresh.path.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0) {
                    if (::rename(fresh.path.c_str(), backup.c_str()) == 0) {
                        syncFolder(folder);
                        if (targetFolder != folder) syncFolder(targetFolder);
                        return {};
                    }
                    error = errno;
                    // Put the previous file back; the new one then goes.
                    if (::renameat2(AT_FDCWD, fresh.path.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) != 0)
                        return {support::ioResultFromErrno(error), true};
                    return fail(error, true);
                }
                error = errno;
                if (!unsupported(error)) return fail(error, true);
            }
            // Another file system, or no exchange: keep a copy.
            error = copyToBackup(target, folder, backup);
            if (error != 0) return fail(error, true);
        }
    }

    if (::rename(fresh.path.c_str(), target.c_str()) != 0) return fail(errno, false);
    syncFolder(folder);
    if (targetFolder != folder) syncFolder(targetFolder);
    return {};
}

support::IoResult deleteOptionsFile(const std::string& directory)
{
    std::string path = inDirectory(directory, support::findDirectoryEntry(directory, optionsFileName));
    if (!followLinks(path)) return support::ioResultFromErrno(errno);
    if (::unlink(path.c_str()) != 0) return support::ioResultFromErrno(errno);
    return support::ioresult::ok;
}

} // namespace config
