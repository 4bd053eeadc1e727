#include "config/file_error.h"

#include "config/options_file.h"
#include "platform/message_box.h"
#include "support/formatting.h"

namespace config {

namespace {
void showFileError(const platform::Window* owner, const std::string& text, helioflux::IoResult result)
{
    platform::MessageBox(owner, text + "\r\nIOResult = " + helioflux::formatInteger(result), "File Error",
                         platform::MB_OK | platform::MB_ICONEXCLAMATION);
}
} // namespace

void reportFileError(const platform::Window* owner, const std::string& action, const std::string& path,
                     helioflux::IoResult result)
{
    showFileError(owner, action + " " + path, result);
}

void reportOptionsSaveError(const platform::Window* owner, const helioflux::OptionsWriteResult& result)
{
    if (result.ok()) return;
    if (result.backupFailed)
        showFileError(owner,
                      std::string("Cannot Keep the Previous File as ") + helioflux::optionsBackupName + "\r\n" +
                          helioflux::optionsFileName + " Was Not Replaced",
                      result.ioResult);
    else
        reportFileError(owner, "Cannot Save File", helioflux::optionsFileName, result.ioResult);
}

} // namespace config
