#pragma once
#include "config/options_record.h"
#include "support/io_result.h"

#include <string>

namespace helioflux {

inline constexpr const char* optionsFileName = "sunopts.ini";
inline constexpr const char* optionsBackupName = "sunopts.bak";

enum class OptionsReadStatus {
    Read,      // the record holds the file's first record
    Missing,   // no file, or it cannot be opened: use the defaults
    Obsolete,  // too short, unreadable or of another version
};

// Reads the first record of the options file in `directory` (empty: the current one).
OptionsReadStatus readOptionsFile(OptionsRecord& record, std::string_view expectedVersion,
                                  const std::string& directory = {});

// Replaces the options file by the record. The previous file is first copied to
// sunopts.bak; the new one is written to a temporary file, flushed and renamed
// over the old, so a failure leaves the old file whole. Returns the I/O result.
IoResult writeOptionsFile(const OptionsRecord& record, const std::string& directory = {});

// Deletes the options file (after an obsolete one was declined); returns the I/O result.
IoResult deleteOptionsFile(const std::string& directory = {});

} // namespace helioflux
