#pragma once
// The administrator's preset: a system-wide sunopts.ini that every lab folder
// without one of its own starts from, and the options a start works with.
#include "config/options_record.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace app {

// The folders of an XDG_CONFIG_DIRS value, most important first: /etc/xdg when
// it is empty; relative entries are ignored, as the XDG rules say.
std::vector<std::string> configFolders(const std::string& xdgConfigDirs);

// A preset file that cannot be used, and why.
struct PresetProblem {
    std::string file;
    int systemError = 0;  // the errno (or config::notARegularFile); 0: not an options file of this version
};

// The preset a start finds: `helioflux/sunopts.ini` (in any letter case) in the
// first of the config folders that holds a usable one.
struct Preset {
    std::string file;                            // the preset used; empty: none
    std::optional<config::OptionsRecord> record;  // its record
    // Presets that exist but cannot be used (unreadable, a folder, a FIFO or a
    // device, another version), in the order of the folders: those before the
    // one used, or all of them when none can be used.
    std::vector<PresetProblem> problems;

    // A preset exists but none can be used: a lab folder without sunopts.ini
    // then runs on the defaults and writes nothing, so that the next start
    // after the administrator mends the preset takes it.
    bool unusable() const { return !record && !problems.empty(); }
};

Preset findPreset(const std::vector<std::string>& configFolders);

// What is wrong with a preset, in one sentence that names the file.
QString presetProblemText(const PresetProblem& problem);

// The preset's record, or the defaults where there is no usable preset.
config::OptionsRecord presetOrDefaults(const Preset& preset);

// The options a lab folder without sunopts.ini (`labFolder`, empty: the
// current folder) starts from: the preset's record or else the defaults, put
// in place as its sunopts.ini only while there is none, so that two starts at
// once keep the first one's and sunopts.bak is never touched. What cannot be
// done is told in a box and on standard error, and the start runs on those
// settings all the same: an unusable preset (nothing is written then), or a
// lab folder where sunopts.ini cannot be made (the box names the folder and
// the reason).
config::OptionsRecord firstLabOptions(const std::string& labFolder, const Preset& preset);

} // namespace app
