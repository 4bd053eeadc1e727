/*
 * Shows a warning box that names the action, the path and the numeric I/O result.
 */
#include "app/file_error.h"

#include "platform/message_box.h"
#include "support/formatting.h"

namespace app {

void reportFileError(const platform::Window* owner, const std::string& action, const std::string& path,
                     helioflux::IoResult result)
{
    // The "\r\n" puts the I/O result on a second line of the box.
    const std::string text = action + " " + path + "\r\nIOResult = " + helioflux::formatInteger(result);
    platform::MessageBox(owner, text, "File Error", platform::MB_OK | platform::MB_ICONEXCLAMATION);
}

} // namespace app
