#pragma once
#include "config/options_record.h"
#include "support/io_result.h"

#include <string>

namespace config {

inline constexpr const char* optionsFileName = "sunopts.ini";
inline constexpr const char* optionsBackupName = "sunopts.bak";

// Both files are found in any letter case, as every other name is (see
// findDirectoryEntry): where several variants exist, the exact name wins.

enum class OptionsReadStatus {
    Read,      // the record holds the file's first record
    Missing,   // no file, or it cannot be opened (a folder cannot): use the defaults
    Obsolete,  // too short, unreadable or of another version
};

// Reads the first record of the options file in `directory` (empty: the current one).
OptionsReadStatus readOptionsFile(OptionsRecord& record, std::string_view expectedVersion,
                                  const std::string& directory = {});

// What a save did.
struct OptionsWriteResult {
    support::IoResult ioResult = support::ioresult::ok;
    // The previous file could not be kept as the backup (or a backup older than
    // every sunopts.ini could not be removed): sunopts.ini was not replaced.
    bool backupFailed = false;

    bool ok() const { return ioResult == support::ioresult::ok; }
};

// Replaces the options file by the record, keeping the previous file as the
// backup. Whatever fails and whenever the process dies, sunopts.ini is the whole
// old file or the whole new one, and sunopts.bak the whole previous file or the
// whole one before it:
// 1. The record is written to a temporary file of a unique name beside the
//    file it replaces, and flushed to the disk.
// 2. The previous file is kept by hard-linking it as the backup (through a
//    temporary name renamed over the old backup); where no hard link can be
//    made, by exchanging it with the new file and renaming it to the backup;
//    where that is not supported either, by copying it. When there is no
//    previous file, an old backup is deleted. If this step fails, nothing is
//    replaced.
// 3. The temporary file is renamed over the options file, and the folder is
//    flushed.
// A symbolic link sunopts.ini is kept: its target is replaced. Leftover
// temporary files of our own from an interrupted save are removed; those of
// other accounts are left alone and do not stand in the way.
OptionsWriteResult writeOptionsFile(const OptionsRecord& record, const std::string& directory = {});

// Deletes the options file (after an obsolete one was declined); returns the I/O
// result. A symbolic link is kept and its target deleted, so the next save makes it anew.
support::IoResult deleteOptionsFile(const std::string& directory = {});

} // namespace config
