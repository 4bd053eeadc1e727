#include "platform/file_save.h"

#include "platform/automation.h"
#include "platform/window.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QSaveFile>
#include <QStandardPaths>

#include <memory>
#include <stdexcept>

namespace platform {

std::optional<std::string> GetSaveFileName(const Window* owner, std::string_view caption,
                                           const std::string& proposedPath, std::string_view filter)
{
    Automation& a = automation();
    a.saveDialogs.push_back({owner, std::string(caption), proposedPath});
    if (a.scripted) {
        if (a.saveAnswers.empty())
            throw std::logic_error("no answer queued for save dialog \"" + std::string(caption) + "\"");
        const std::optional<std::string> answer = a.saveAnswers.front();
        a.saveAnswers.pop_front();
        return answer;
    }
    const QString chosen = QFileDialog::getSaveFileName(
        owner ? owner->widget() : nullptr, QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())),
        QString::fromStdString(proposedPath), QString::fromUtf8(filter.data(), static_cast<qsizetype>(filter.size())));
    if (chosen.isEmpty()) return std::nullopt;
    return chosen.toStdString();
}

std::string documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return (QDir(documents).exists() ? documents : QDir::homePath()).toStdString();
}

std::string writeFilesWhole(const std::vector<FileBytes>& files)
{
    const auto failure = [](const FileBytes& f, const QFileDevice& file) {
        return f.path + "\n" + file.errorString().toStdString();
    };
    std::vector<std::unique_ptr<QSaveFile>> written;
    for (const FileBytes& f : files) {
        auto file = std::make_unique<QSaveFile>(QString::fromStdString(f.path));
        if (!file->open(QIODevice::WriteOnly) || file->write(f.bytes) != f.bytes.size()) return failure(f, *file);
        written.push_back(std::move(file));
    }
    // Unrenamed temporaries go when their QSaveFile does.
    for (std::size_t i = 0; i < written.size(); ++i) {
        if (written[i]->commit()) continue;
        for (std::size_t j = 0; j < i; ++j) QFile::remove(QString::fromStdString(files[j].path));
        return failure(files[i], *written[i]);
    }
    return {};
}

} // namespace platform
