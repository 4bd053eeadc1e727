#pragma once
// Saving files the user names: the desktop's save dialog, and writes that
// leave either every file complete or none of them.
#include <QByteArray>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Window;

// The desktop's standard save dialog, opening on `proposedPath` (folder and
// name); the path chosen, or nothing when the user cancels.
std::optional<std::string> askSaveFileName(const Window* owner, std::string_view caption,
                                           const std::string& proposedPath, std::string_view filter);

// The user's documents folder, or the home folder when there is none.
std::string documentsFolder();

struct FileBytes {
    std::string path;
    QByteArray bytes;
};

struct FileFailure {
    std::string path;    // the file that could not be written
    std::string reason;  // as the system put it
};

// Writes each file under a temporary name beside it and renames them all
// only once every one is written; a file renamed before a later rename
// failed is removed again. Nothing on success, else what went wrong and where.
std::optional<FileFailure> writeFilesWhole(const std::vector<FileBytes>& files);

// `path` with `extension` (without its dot) added when its file name has none.
std::string withDefaultExtension(const std::string& path, const std::string& extension);

} // namespace platform
