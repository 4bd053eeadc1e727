#include "config/options_file.h"

#include "config/options_file_calls.h"
#include "support/files/dos_path.h"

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

int systemOpen(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }

const OptionsFileCalls libraryCalls{systemOpen, ::read, ::write, ::fsync, ::close, ::rename, ::link, ::unlink};
const OptionsFileCalls* currentCalls = &libraryCalls;

const OptionsFileCalls& sys() { return *currentCalls; }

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

// Whether a process may follow the symbolic link `link` that lies in `folder`.
// The kernel's rule for protected links, applied to every folder that others
// than its owner may write (sticky, group- or world-writable): such a link is
// followed only when it belongs to this account or to the folder's owner. A
// link that another account planted there is never written through.
bool mayFollow(const struct stat& link, const struct stat& folder)
{
    const bool shared = (folder.st_mode & (S_ISVTX | S_IWGRP | S_IWOTH)) != 0;
    return !shared || link.st_uid == ::geteuid() || link.st_uid == folder.st_uid;
}

// The file a path names once every symbolic link on its last component is
// followed (it need not exist), each by the rule of mayFollow. False with
// errno set on a loop, a read error or a link that may not be followed
// (EACCES, as the kernel says for one).
bool followLinks(std::string& path)
{
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT;  // a dangling link names a file to make
        if (!S_ISLNK(st.st_mode)) return true;
        struct stat folder {};
        if (::stat(folderOf(path).c_str(), &folder) != 0) return false;
        if (!mayFollow(st, folder)) {
            errno = EACCES;
            return false;
        }
        std::vector<char> target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
        const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        if (n < 0) return false;
        if (n == 0) {
            errno = ENOENT;
            return false;
        }
        // The link read must be the one checked: another may have been put in its place meanwhile.
        struct stat again {};
        if (static_cast<std::size_t>(n) >= target.size() || ::lstat(path.c_str(), &again) != 0 ||
            again.st_ino != st.st_ino || again.st_dev != st.st_dev || again.st_uid != st.st_uid)
            continue;  // read it again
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
        const ssize_t n = sys().write(fd, bytes, size);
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
        file.fd = sys().open(file.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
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
    for (const std::string& path : leftovers) sys().unlink(path.c_str());
}

void syncFolder(const std::string& folder)
{
    const int fd = sys().open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0) return;
    (void)sys().fsync(fd);  // some file systems cannot flush a folder; the renames stand anyway
    (void)sys().close(fd);
}

// The new record, whole and flushed, in a temporary file beside `target`.
OptionsWriteResult writeFreshFile(const OptionsRecord& record, const std::string& target, const struct stat* previous,
                                  int permissions, TemporaryFile& fresh)
{
    if (!createTemporary(folderOf(target), leafOf(target), fresh))
        return {support::ioResultForOpenError(errno, fresh.path), errno};
    int error = 0;
    if (previous) {
        // The replacement keeps the old file's permissions and, where we may, its group;
        // where we may not, it keeps the account's own group.
        if (::fchown(fresh.fd, static_cast<uid_t>(-1), previous->st_gid) != 0) errno = 0;
        (void)::fchmod(fresh.fd, previous->st_mode & 0777);
    }
    if (permissions >= 0) (void)::fchmod(fresh.fd, static_cast<mode_t>(permissions));
    // Flushed before it may replace anything: a crash must not put an empty file in the old one's place.
    if (!writeAll(fresh.fd, &record, sizeof record) || sys().fsync(fresh.fd) != 0) error = errno;
    // A failed close may mean that written data were lost (NFS reports them so): the file is not used.
    if (sys().close(fresh.fd) != 0 && error == 0) error = errno;
    fresh.fd = -1;
    if (error != 0) sys().unlink(fresh.path.c_str());
    return {support::ioResultFromErrno(error), error};
}

// Copies the regular file `from` (whose status is `previous`) into a temporary
// file in `folder`, flushes it and renames it to `to`; 0 or the errno. The
// copy keeps the file's permissions, so a private record stays private.
int copyToBackup(const std::string& from, const struct stat& previous, const std::string& folder,
                 const std::string& to)
{
    const int in = sys().open(from.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0);
    if (in < 0) return errno;
    struct stat st {};
    if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
        (void)sys().close(in);
        return EACCES;
    }
    TemporaryFile copy;
    if (!createTemporary(folder, leafOf(to), copy)) {
        const int error = errno;
        (void)sys().close(in);
        return error;
    }
    (void)::fchmod(copy.fd, previous.st_mode & 0777);
    int error = 0;
    char buffer[4096];
    for (;;) {
        const ssize_t n = sys().read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) { error = errno; break; }
        if (n == 0) break;
        if (!writeAll(copy.fd, buffer, static_cast<std::size_t>(n))) { error = errno; break; }
    }
    (void)sys().close(in);
    if (error == 0 && sys().fsync(copy.fd) != 0) error = errno;
    if (sys().close(copy.fd) != 0 && error == 0) error = errno;
    if (error == 0 && sys().rename(copy.path.c_str(), to.c_str()) != 0) error = errno;
    if (error != 0) sys().unlink(copy.path.c_str());
    return error;
}

// Makes a hard link to `target` under a temporary name in `folder`; 0 or the errno.
int linkUnderTemporaryName(const std::string& target, const std::string& folder, const std::string& name,
                           std::string& linkName)
{
    const std::string prefix = folder + "/" + temporaryPrefix(name) + std::to_string(::getpid()) + "-";
    for (int attempt = 0; attempt < 100; ++attempt) {
        linkName = prefix + randomLetters() + ".tmp";
        if (sys().link(target.c_str(), linkName.c_str()) == 0) return 0;
        if (errno != EEXIST) return errno;
    }
    return EEXIST;
}

// Puts the previous file `target` in place as `backup` (in `folder`), whole,
// in one rename; 0 or the errno. The previous file itself stays as it is.
int keepAsBackup(const std::string& target, const struct stat& previous, const std::string& folder,
                 const std::string& backup)
{
    std::string linkName;
    if (linkUnderTemporaryName(target, folder, leafOf(backup), linkName) == 0) {
        const int error = sys().rename(linkName.c_str(), backup.c_str()) == 0 ? 0 : errno;
        // Renaming onto another name of the same file does nothing: the temporary name goes either way.
        struct stat left {};
        if (error != 0 || ::lstat(linkName.c_str(), &left) == 0) sys().unlink(linkName.c_str());
        return error;
    }
    // No hard link here (a file of another account, a file system without them): a copy.
    return copyToBackup(target, previous, folder, backup);
}

bool sameIgnoringCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (fold(a[i]) != fold(b[i])) return false;
    }
    return true;
}

// The name of the backup of `leaf` in `folder`: sunopts.bak for sunopts.ini,
// else the name with the extension .bak; in any letter case, as it exists.
std::string backupNameFor(const std::string& folder, const std::string& leaf)
{
    if (sameIgnoringCase(leaf, optionsFileName)) return support::findDirectoryEntry(folder, optionsBackupName);
    const std::size_t dot = leaf.rfind('.');
    std::string name = (dot == std::string::npos || dot == 0 ? leaf : leaf.substr(0, dot)) + ".bak";
    if (sameIgnoringCase(name, leaf)) name = leaf + ".bak";
    return support::findDirectoryEntry(folder, name);
}

} // namespace

OptionsReadStatus readOptionsFile(OptionsRecord& record, std::string_view expectedVersion,
                                  const std::string& directory, support::IoResult* reason, int* systemError)
{
    if (reason) *reason = support::ioresult::ok;
    if (systemError) *systemError = 0;
    const auto unreadable = [reason, systemError](support::IoResult result, int error) {
        if (reason) *reason = result;
        if (systemError) *systemError = error;
        return OptionsReadStatus::Unreadable;
    };
    std::string path = inDirectory(directory, support::findDirectoryEntry(directory, optionsFileName));
    if (!followLinks(path)) {
        // ENOTDIR: a folder on the way is a file, so there is no options file either.
        if (errno == ENOENT || errno == ENOTDIR) return OptionsReadStatus::Missing;
        return unreadable(support::ioResultForOpenError(errno, path), errno);
    }
    // Without waiting: a FIFO would otherwise hold the start-up until somebody writes to it. The
    // links were followed above, by their rule: a link put in the file's place meanwhile is not.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return OptionsReadStatus::Missing;
        return unreadable(support::ioResultForOpenError(errno, path), errno);
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return unreadable(support::ioresult::accessDenied, S_ISDIR(st.st_mode) ? EISDIR : notARegularFile);
    }
    OptionsRecord read{};
    auto* bytes = reinterpret_cast<unsigned char*>(&read);
    std::size_t got = 0;
    while (got < sizeof read) {
        const ssize_t n = ::read(fd, bytes + got, sizeof read - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            return unreadable(support::ioResultFromErrno(error), error);
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (got < sizeof read || fieldText(read.version) != expectedVersion) return OptionsReadStatus::Obsolete;
    record = read;
    return OptionsReadStatus::Read;
}

OptionsWriteResult writeOptionsFile(const OptionsRecord& record, const std::string& directory, int permissions)
{
    const auto failed = [](support::IoResult result, int error) { return OptionsWriteResult{result, error}; };
    const std::string folder = directory.empty() ? "." : directory;
    const std::string iniName = support::findDirectoryEntry(directory, optionsFileName);
    const std::string iniPath = folder + "/" + iniName;

    // The file the record replaces: sunopts.ini itself, or the target of a link.
    std::string target = iniPath;
    struct stat previous {};
    bool hasPrevious = false;
    if (!followLinks(target)) return failed(support::ioResultForOpenError(errno, iniPath), errno);
    if (::lstat(target.c_str(), &previous) == 0) {
        if (!S_ISREG(previous.st_mode))
            return failed(support::ioresult::accessDenied, S_ISDIR(previous.st_mode) ? EISDIR : notARegularFile);
        hasPrevious = true;
    } else if (errno != ENOENT) {
        return failed(support::ioResultForOpenError(errno, target), errno);
    }
    const std::string targetFolder = folderOf(target);
    const std::string backupName = backupNameFor(targetFolder, leafOf(target));
    const std::string backup = targetFolder + "/" + backupName;

    removeLeftovers(folder, {iniName, support::findDirectoryEntry(directory, optionsBackupName)});
    if (targetFolder != folder) removeLeftovers(targetFolder, {leafOf(target), backupName});

    TemporaryFile fresh;
    if (OptionsWriteResult written = writeFreshFile(record, target, hasPrevious ? &previous : nullptr, permissions, fresh);
        !written.ok())
        return written;
    const auto abandon = [&](int error, bool backupFailed) {
        sys().unlink(fresh.path.c_str());
        return OptionsWriteResult{support::ioResultFromErrno(error), error, backupFailed, backupName};
    };

    if (hasPrevious)
        if (const int error = keepAsBackup(target, previous, targetFolder, backup); error != 0)
            return abandon(error, true);
    if (sys().rename(fresh.path.c_str(), target.c_str()) != 0) return abandon(errno, false);
    syncFolder(targetFolder);
    return {};
}

OptionsWriteResult createOptionsFile(const OptionsRecord& record, const std::string& directory, bool* made)
{
    if (made) *made = false;
    std::string target = inDirectory(directory, support::findDirectoryEntry(directory, optionsFileName));
    if (!followLinks(target)) return {support::ioResultForOpenError(errno, target), errno};
    TemporaryFile fresh;
    if (OptionsWriteResult written = writeFreshFile(record, target, nullptr, -1, fresh); !written.ok()) return written;
    // A hard link takes the name only while it is free, and the file under it is whole;
    // a file another start made meanwhile stays.
    int error = sys().link(fresh.path.c_str(), target.c_str()) == 0 ? 0 : errno;
    if (error == EPERM || error == EOPNOTSUPP || error == EMLINK) {
        // No hard links on this file system: a rename that replaces nothing, where it has one.
        error = ::renameat2(AT_FDCWD, fresh.path.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0 ? 0 : errno;
    }
    sys().unlink(fresh.path.c_str());
    if (error == EEXIST) return {};
    if (error != 0) return {support::ioResultFromErrno(error), error};
    syncFolder(folderOf(target));
    if (made) *made = true;
    return {};
}

support::IoResult deleteOptionsFile(const std::string& directory)
{
    std::string path = inDirectory(directory, support::findDirectoryEntry(directory, optionsFileName));
    if (!followLinks(path)) return support::ioResultFromErrno(errno);
    if (::unlink(path.c_str()) != 0) return support::ioResultFromErrno(errno);
    return support::ioresult::ok;
}

const OptionsFileCalls& systemOptionsFileCalls() { return libraryCalls; }

void setOptionsFileCalls(const OptionsFileCalls* calls) { currentCalls = calls ? calls : &libraryCalls; }

} // namespace config
