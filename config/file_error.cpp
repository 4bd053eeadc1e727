#include "config/file_error.h"

#include "config/options_file.h"
#include "platform/message_box.h"
#include "support/formatting.h"

namespace config {

namespace {
void showFileError(const platform::Window* owner, const std::string& text, support::IoResult result)
{
    platform::messageBox(owner, platform::latin1(text + "\r\nIOResult = " + support::formatInteger(result)),
                         "File Error", QMessageBox::Warning);
}
} // namespace

void reportFileError(const platform::Window* owner, const std::string& action, const std::string& path,
                     support::IoResult result)
{
    showFileError(owner, action + " " + path, result);
}

void reportOptionsSaveError(const platform::Window* owner, const config::OptionsWriteResult& result)
{
    if (result.ok()) return;
    if (result.backupFailed)
        showFileError(owner,
                      "Cannot Keep the Previous File as " + result.backupName + "\r\n" +
                          config::optionsFileName + " Was Not Replaced",
                      result.ioResult);
    else
        reportFileError(owner, "Cannot Save File", config::optionsFileName, result.ioResult);
}

} // namespace config
