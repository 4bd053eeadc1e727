// Keeping a simulation's results: Copy puts them on the clipboard as text and
// picture, Save writes them as a comma-separated file with the picture beside it.
#include "simframe/sim_window.h"

#include "platform/clipboard.h"
#include "platform/file_save.h"
#include "platform/message_box.h"
#include "simframe/photon_animation.h"

#include <QBuffer>
#include <QFileInfo>
#include <QLocale>

#include <ctime>

namespace simframe {

using namespace platform;

namespace {

std::tm localNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

QByteArray pngBytes(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

} // namespace

std::vector<results::ResultsSection> SimWindow::resultSections() const
{
    results::ResultsSection parameters{tr("Parameters").toStdString(), {}};
    results::ResultsSection counts{tr("Counts").toStdString(), {}};
    for (const PanelRow& row : panelRows())
        (row.section == RowSection::Parameters ? parameters : counts).rows.push_back({row.name.toStdString(), row.plain});
    return {parameters, counts};
}

results::ResultsSheet SimWindow::results() const { return resultsAt(localNow()); }

results::ResultsSheet SimWindow::resultsAt(const std::tm& time) const
{
    return {title().toStdString(), results::timeStampText(time), resultSections()};
}

QImage SimWindow::resultsPicture() const { return shownPane().screenImage(); }

void SimWindow::copyResults()
{
    setClipboard(results::tabSeparatedText(results(), QLocale().decimalPoint().toStdString()), resultsPicture());
}

void SimWindow::saveResults()
{
    const std::tm now = localNow();
    const std::string sheet = results::commaSeparatedText(resultsAt(now));
    const QByteArray picture = pngBytes(resultsPicture());
    // The dialog opens in the folder of the last save, at first in the documents folder.
    std::string& folder = host_.resultsFolder();
    const std::string proposed = (folder.empty() ? documentsFolder() : folder) + "/" + results::proposedFileName(simName().toStdString(), now);
    const std::optional<std::string> chosen =
        askSaveFileName(this, tr("Save Results").toStdString(), proposed,
                        tr("Comma-separated values (*.csv)").toStdString());
    if (!chosen) return;
    const std::string path = withDefaultExtension(*chosen, "csv");
    folder = QFileInfo(QString::fromStdString(path)).absolutePath().toStdString();
    // The picture first: should the sheet then fail, the picture is taken back.
    const std::optional<FileFailure> failure = writeFilesWhole(
        {{results::pictureFileName(path), picture}, {path, QByteArray::fromStdString(sheet)}});
    if (!failure) return;
    // Named by the file the student chose, whichever of the two failed.
    messageBox(this,
               tr("The results could not be saved to %1:\r\n%2")
                   .arg(QString::fromStdString(path), QString::fromStdString(failure->reason)),
               tr("Results Not Saved"), QMessageBox::Warning);
}

} // namespace simframe
