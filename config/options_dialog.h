#pragma once
// The supervisor's options: edits the live options record and can save it.
#include "config/options_record.h"
#include "platform/dialog.h"

#include <string>

namespace config {

class OptionsDialog : public platform::Dialog {
public:
    // `directory` holds sunopts.ini (empty: the current one).
    OptionsDialog(const platform::Window* parent, config::OptionsRecord& options, std::string directory);

    // The supervisor is done: the dialog is not shown again.
    bool accepted() const { return accepted_; }

protected:
    void setupWindow() override;
    void onCommand(int id) override;

private:
    void onOk();
    // The typed directory path with its closing separator; false when there is no room for one.
    bool readDirectoryPath(std::string& path) const;
    // Asks for the new password again; false when the supervisor goes back to the options.
    bool confirmNewPassword(const std::string& password);
    void offerToSave();

    const platform::Window* parent_;
    config::OptionsRecord& options_;
    std::string directory_;
    bool accepted_ = false;
};

} // namespace config
