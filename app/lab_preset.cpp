/*
 * Finds the administrator's preset and gives a lab folder without sunopts.ini its first options.
 * configFolders turns XDG_CONFIG_DIRS into an ordered folder list, and findPreset takes the first
 * readable preset from it while it collects the ones it cannot use. presetProblemText turns those
 * problems into sentences. firstLabOptions, called when a lab folder has no usable sunopts.ini,
 * writes the preset or the defaults there unless the preset is unusable, and reports what fails.
 */
#include "app/lab_preset.h"

#include "app/command_line_text.h"
#include "app/unattended_ui.h"
#include "config/options_file.h"
#include "platform/message_box.h"
#include "support/files/dos_path.h"

#include <QCoreApplication>

#include <filesystem>

namespace app {

namespace {

QString shownFile(const std::string& path) { return shownValue(decodeFileName(path)); }

// Tells what the start cannot do, in a box and on standard error (a run that
// nobody watches writes its boxes there already).
void tell(const QString& text)
{
    if (!runsUnattended()) tellOnStandardError(text);
    //: The caption of the boxes about the lab folder's first options.
    platform::messageBox(nullptr, text, QCoreApplication::translate("LabOptions", "Lab Folder"), QMessageBox::Warning);
}

// The folder a lab folder name stands for, absolute, as a message names it.
QString shownFolder(const std::string& labFolder)
{
    namespace fs = std::filesystem;
    std::error_code error;
    // An empty lab folder means the current folder; if resolving fails, the name is shown as it
    // was given.
    const fs::path absolute = labFolder.empty() ? fs::current_path(error) : fs::absolute(labFolder, error);
    if (error) return shownFile(labFolder);
    std::string name = absolute.lexically_normal().string();
    // This drops a trailing slash left by normalising, but keeps the root "/"; "lab/./x/" under
    // /home/u becomes "/home/u/lab/x".
    if (name.size() > 1 && name.back() == '/') name.pop_back();
    return shownFile(name);
}

} // namespace

std::vector<std::string> configFolders(const std::string& xdgConfigDirs)
{
    std::vector<std::string> folders;
    std::size_t start = 0;
    // The "<=" makes an empty value, or a trailing colon, give one last empty entry, which is
    // skipped; "/a::rel:/b" yields "/a" and "/b".
    while (start <= xdgConfigDirs.size()) {
        std::size_t end = xdgConfigDirs.find(':', start);
        if (end == std::string::npos) end = xdgConfigDirs.size();
        const std::string entry = xdgConfigDirs.substr(start, end - start);
        if (!entry.empty() && entry.front() == '/') folders.push_back(entry);
        start = end + 1;
    }
    // The fallback also applies when every entry was relative.
    if (folders.empty()) folders.push_back("/etc/xdg");
    return folders;
}

Preset findPreset(const std::vector<std::string>& configFolders)
{
    Preset preset;
    for (const std::string& folder : configFolders) {
        const std::string presetFolder = folder + "/helioflux";
        // `file` is only used for reporting and for preset.file; the read itself is given
        // presetFolder.
        const std::string file = presetFolder + "/" + support::findDirectoryEntry(presetFolder, config::optionsFileName);
        config::OptionsRecord record{};
        int error = 0;
        const config::OptionsReadStatus status =
            config::readOptionsFile(record, config::optionsVersion, presetFolder, nullptr, &error);
        if (status == config::OptionsReadStatus::Read) {
            preset.file = file;
            preset.record = record;
            // The first readable preset wins, and the problems of earlier folders stay in the list
            // for main to report.
            return preset;
        }
        // None here (Missing) is no problem: the next folder is tried.
        if (status == config::OptionsReadStatus::Obsolete) preset.problems.push_back({file, 0});
        if (status == config::OptionsReadStatus::Unreadable) preset.problems.push_back({file, error});
    }
    // With no readable preset, record stays empty; problems is empty too when no folder had a
    // preset, so unusable() is false.
    return preset;
}

QString presetProblemText(const PresetProblem& problem)
{
    // A systemError of 0 marks a version mismatch, not a system failure.
    if (problem.systemError == 0)
        //: %1 is the preset's file, %2 the only version this program reads, e.g. 0.50.
        return QCoreApplication::translate("LabOptions", "The preset %1 is not an options file of version %2.")
            .arg(shownFile(problem.file), QLatin1String(config::optionsVersion));
    //: %1 is the preset's file, %2 the system's reason.
    return QCoreApplication::translate("LabOptions", "The preset %1 cannot be read: %2.")
        .arg(shownFile(problem.file), systemErrorText(problem.systemError));
}

config::OptionsRecord presetOrDefaults(const Preset& preset)
{
    if (preset.record) return *preset.record;
    config::OptionsRecord defaults{};
    config::fillDefaultOptions(defaults);
    return defaults;
}

config::OptionsRecord firstLabOptions(const std::string& labFolder, const Preset& preset)
{
    const config::OptionsRecord first = presetOrDefaults(preset);
    // Returning here, before createOptionsFile, leaves the lab folder without sunopts.ini.
    if (preset.unusable()) {
        tell(presetProblemText(preset.problems.front()) + "\n" +
             QCoreApplication::translate("LabOptions",
                                         "The exercise runs on the built-in settings and writes no sunopts.ini, so "
                                         "that the next start takes the preset once the lab administrator has "
                                         "mended it."));
        return first;
    }
    const config::OptionsWriteResult made = config::createOptionsFile(first, labFolder);
    if (!made.ok()) {
        //: %1 is the lab folder, %2 the system's reason.
        const QString cannot = QCoreApplication::translate("LabOptions", "Cannot save sunopts.ini in the lab folder %1: %2.")
                                   .arg(shownFolder(labFolder), systemErrorText(made.systemError));
        // The wording depends on whether a preset record was found; either way the start goes on
        // with `first`.
        tell(cannot + "\n" +
             (preset.record ? QCoreApplication::translate("LabOptions", "The exercise runs on the preset's settings; "
                                                                        "the options dialog cannot save them here.")
                            : QCoreApplication::translate("LabOptions", "The exercise runs on the built-in settings; "
                                                                        "the options dialog cannot save them here.")));
    }
    return first;
}

} // namespace app
