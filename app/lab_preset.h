#pragma once
// The administrator's preset: a system-wide sunopts.ini that every lab folder
// without one of its own starts from, and the command that writes it.
#include <istream>
#include <string>
#include <vector>

namespace app {

// The folders of an XDG_CONFIG_DIRS value, most important first: /etc/xdg when
// it is empty; relative entries are ignored, as the XDG rules say.
std::vector<std::string> configFolders(const std::string& xdgConfigDirs);

// The folder holding the preset, `helioflux/sunopts.ini` (in any letter case),
// in the first of `configFolders` that has one; empty when none does.
std::string findPresetFolder(const std::vector<std::string>& configFolders);

struct PresetCopy {
    enum class Result {
        NoPreset,   // no preset folder given
        Kept,       // the lab folder has its own sunopts.ini (or a link of that name): left alone
        Copied,     // the lab folder's first sunopts.ini is the preset's record
        Unusable,   // the preset is not an options file of this version: nothing copied
        Failed,     // the copy could not be written: nothing copied
    };
    Result result = Result::NoPreset;
    std::string message;  // for Unusable and Failed: what went wrong, naming the file
};

// Gives `labFolder` (empty: the current folder) the preset's record as its
// sunopts.ini when it has none in any letter case. An existing file is never
// replaced, not even by a start that runs at the same moment: the copy is
// made under a name of its own and then linked into place only where the
// name is still free.
PresetCopy copyPreset(const std::string& presetFolder, const std::string& labFolder = {});

} // namespace app
