#pragma once
#include "config/options_record.h"
#include "support/files/io_result.h"

#include <string>

namespace config {

inline constexpr const char* optionsFileName = "sunopts.ini";
inline constexpr const char* optionsBackupName = "sunopts.bak";

// Both files are found in any letter case, as every other name is (see
// findDirectoryEntry): where several variants exist, the exact name wins.

// The system error given for a file that is neither a regular file nor a
// folder (a FIFO, a device or a socket), which no errno names.
inline constexpr int notARegularFile = -1;

enum class OptionsReadStatus {
    Read,        // the record holds the file's first record
    Missing,     // there is no file (a dangling link names none): use the defaults and write them
    Obsolete,    // too short or of another version
    Unreadable,  // there is one, but it cannot be read (no permission, a folder, a FIFO or
                 // device, a read error): it is kept as it is, the defaults serve in memory
};

// Reads the first record of the options file in `directory` (empty: the current
// one). Only a regular file is read, and opening one never waits (a FIFO is
// refused at once). A symbolic link is followed only where it may be (see
// writeOptionsFile); one that may not is Unreadable (EACCES). For Unreadable,
// `reason` (if given) receives the I/O result and `systemError` the errno
// (EISDIR for a folder, notARegularFile for a FIFO, device or socket).
OptionsReadStatus readOptionsFile(OptionsRecord& record, std::string_view expectedVersion,
                                  const std::string& directory = {}, support::IoResult* reason = nullptr,
                                  int* systemError = nullptr);

// What a save did. Whenever it is not ok, sunopts.ini was not replaced.
struct OptionsWriteResult {
    support::IoResult ioResult = support::ioresult::ok;
    int systemError = 0;  // the errno of what failed (see readOptionsFile)
    // The previous file could not be kept as the backup: sunopts.ini was not replaced.
    bool backupFailed = false;
    // The name of that backup: sunopts.bak, or for a linked file its own (see below).
    std::string backupName = optionsBackupName;

    bool ok() const { return ioResult == support::ioresult::ok; }
};

// Replaces the options file by the record, keeping the previous file as the
// backup. Whatever fails and whenever the process dies, sunopts.ini is the whole
// old file or the whole new one, sunopts.bak the whole previous file or the whole
// one before it, and the previous settings are in one of the two:
// 1. The record is written to a temporary file of a unique name beside the
//    file it replaces, and flushed to the disk.
// 2. When there is a previous file, it is kept as the backup: hard-linked under
//    a temporary name that is then renamed over the old backup, or, where no
//    hard link can be made, copied (and flushed) the same way. If this fails,
//    nothing is replaced. Without a previous file an old backup stays as it is:
//    it may hold the last settings anybody saved.
// 3. The temporary file is renamed over the options file, and the folder is
//    flushed.
// Every file is created anew under a name nobody has (O_EXCL | O_NOFOLLOW),
// and only renames and hard links put it in place, so nothing is written
// through a name the save did not make. A symbolic link sunopts.ini is
// followed only where its folder is the account's own: in a folder that
// others may write (sticky, group- or world-writable) only a link of this
// account or of the folder's owner is, as the kernel's protected_symlinks
// rule says; another is refused (EACCES) and nothing is written.
// A symbolic link sunopts.ini is kept: its target is replaced, and the backup
// lies beside the target, named as it with the extension .bak (sunopts.bak
// beside a sunopts.ini). Leftover temporary files of our own from an
// interrupted save are removed (none of them ever holds the only copy of a
// record); those of other accounts are left alone and do not stand in the way.
// The new file has the previous one's permissions, or 0644 less the umask; or
// `permissions` where given (0 or more), whatever the umask.
OptionsWriteResult writeOptionsFile(const OptionsRecord& record, const std::string& directory = {},
                                    int permissions = -1);

// Puts the record in place as the options file only while there is none, for
// a first start: written whole and flushed under a name of its own, then
// hard-linked to sunopts.ini (or to the file a link of that name points to,
// followed as above), which fails rather than replace a file (on a file
// system without hard links, a rename that replaces nothing). A file that
// another start made meanwhile is kept, and the result is ok all the same;
// `made` (if given) tells whether this call made it. The backup is never
// touched.
OptionsWriteResult createOptionsFile(const OptionsRecord& record, const std::string& directory = {},
                                     bool* made = nullptr);

// Deletes the options file (after an obsolete one was declined), and only it:
// the backup stays. Returns the I/O result. A symbolic link is kept and its
// target deleted, so the next save makes it anew; a link that may not be
// followed (see writeOptionsFile) is refused.
support::IoResult deleteOptionsFile(const std::string& directory = {});

} // namespace config
