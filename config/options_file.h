#pragma once
#include "config/options_record.h"
#include "support/files/io_result.h"

#include <string>

namespace config {

inline constexpr const char* optionsFileName = "sunopts.ini";
inline constexpr const char* optionsBackupName = "sunopts.bak";

// Both files are found in any letter case, as every other name is (see
// findDirectoryEntry): where several variants exist, the exact name wins.

enum class OptionsReadStatus {
    Read,        // the record holds the file's first record
    Missing,     // there is no file (a dangling link names none): use the defaults and write them
    Obsolete,    // too short or of another version
    Unreadable,  // there is one, but it cannot be read (no permission, a folder, a FIFO or
                 // device, a read error): it is kept as it is, the defaults serve in memory
};

// Reads the first record of the options file in `directory` (empty: the current
// one). Only a regular file is read, and opening one never waits (a FIFO is
// refused at once). For Unreadable, `reason` (if given) receives the I/O result.
OptionsReadStatus readOptionsFile(OptionsRecord& record, std::string_view expectedVersion,
                                  const std::string& directory = {}, support::IoResult* reason = nullptr);

// What a save did. Whenever it is not ok, sunopts.ini was not replaced.
struct OptionsWriteResult {
    support::IoResult ioResult = support::ioresult::ok;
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
// A symbolic link sunopts.ini is kept: its target is replaced, and the backup
// lies beside the target, named as it with the extension .bak (sunopts.bak
// beside a sunopts.ini). Leftover temporary files of our own from an
// interrupted save are removed (none of them ever holds the only copy of a
// record); those of other accounts are left alone and do not stand in the way.
OptionsWriteResult writeOptionsFile(const OptionsRecord& record, const std::string& directory = {});

// Deletes the options file (after an obsolete one was declined), and only it:
// the backup stays. Returns the I/O result. A symbolic link is kept and its
// target deleted, so the next save makes it anew.
support::IoResult deleteOptionsFile(const std::string& directory = {});

} // namespace config
