#pragma once
// The supervisor's options: edits the live options record and can save it.
#include "config/options_record.h"
#include "config/options_record_fields.h"
#include "platform/modal_dialog.h"

#include <optional>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;

namespace config {

class OptionsDialog : public platform::ModalDialog {
    Q_OBJECT
public:
    // `directory` holds sunopts.ini (empty: the current one).
    OptionsDialog(const platform::Window* parent, config::OptionsRecord& options, std::string directory);

    // The supervisor is done: the dialog is not shown again.
    bool accepted() const { return accepted_; }

    // Cancel or Escape: nothing is read, and the supervisor is done.
    void reject() override;

protected:
    void loadFields() override;

private slots:
    void takeEntries();

private:
    // A file-name field and the record field it edits.
    struct FileField {
        QLineEdit* edit;
        char (OptionsRecord::*field)[13];
    };
    // What the box says of the first field holding a value the record cannot store; nothing when all can be.
    std::optional<QString> refusal() const;
    // The typed directory path with its closing separator; false when there is no room for one.
    bool readDirectoryPath(std::string& path) const;
    // Asks for the new password again; false when the supervisor goes back to the options.
    bool confirmNewPassword(const std::string& password);
    void offerToSave();

    const platform::Window* parent_;
    config::OptionsRecord& options_;
    std::string directory_;
    bool accepted_ = false;

    QLineEdit* directoryPath_ = nullptr;
    std::vector<FileField> fileFields_;
    QLineEdit* labTable_ = nullptr;
    QLineEdit* newPassword_ = nullptr;
    // The label of every field, in the tab order (each the buddy of its field), and what the field holds.
    struct CheckedField {
        QLabel* label;
        ValueKind kind;
    };
    std::vector<CheckedField> checkedFields_;
};

} // namespace config
