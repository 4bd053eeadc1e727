/*
 * Lets the user choose a save path and writes batches of files in two passes: each is first
 * written to a QSaveFile temporary, then all are committed in order.
 */
#include "platform/file_save.h"

#include "platform/modal_ui.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <memory>

namespace platform {

std::optional<std::string> askSaveFileName(const Window* owner, std::string_view caption,
                                           const std::string& proposedPath, std::string_view filter)
{
    return modalUi().saveFileName(owner, caption, proposedPath, filter);
}

std::string documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return (QDir(documents).exists() ? documents : QDir::homePath()).toStdString();
}

std::optional<FileFailure> writeFilesWhole(const std::vector<FileBytes>& files)
{
    const auto failure = [](const FileBytes& f, const QFileDevice& file) {
        return FileFailure{f.path, file.errorString().toStdString()};
    };
    std::vector<std::unique_ptr<QSaveFile>> written;
    for (const FileBytes& f : files) {
        auto file = std::make_unique<QSaveFile>(QString::fromStdString(f.path));
        // A failed open or short write returns before any commit; the QSaveFiles already in
        // `written` are destroyed on return, dropping their temporaries.
        if (!file->open(QIODevice::WriteOnly) || file->write(f.bytes) != f.bytes.size()) return failure(f, *file);
        written.push_back(std::move(file));
    }
    // Unrenamed temporaries go when their QSaveFile does.
    for (std::size_t i = 0; i < written.size(); ++i) {
        if (written[i]->commit()) continue;
        // Earlier commits have already replaced their targets; those files are deleted, not
        // restored.
        for (std::size_t j = 0; j < i; ++j) QFile::remove(QString::fromStdString(files[j].path));
        return failure(files[i], *written[i]);
    }
    return std::nullopt;
}

std::string withDefaultExtension(const std::string& path, const std::string& extension)
{
    const QFileInfo info(QString::fromStdString(path));
    // With "txt": "notes" gives "notes.txt", "notes.md" is kept, and a path ending in a separator
    // (empty file name) is returned unchanged.
    if (!info.suffix().isEmpty() || info.fileName().isEmpty()) return path;
    return path + "." + extension;
}

} // namespace platform
