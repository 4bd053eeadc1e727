#include "config/file_error.h"

#include "config/options_file.h"
#include "platform/message_box.h"
#include "platform/text_decoding.h"
#include "support/formatting.h"

#include <QCoreApplication>
#include <QFile>

namespace config {

using platform::latin1;

void reportFileError(const platform::Window* owner, const QString& text, support::IoResult result)
{
    //: %1 says what failed and names the file; %2 is the number of the I/O error (IOResult).
    platform::messageBox(owner,
                         QCoreApplication::translate("FileError", "%1\nIOResult = %2")
                             .arg(text, latin1(support::formatInteger(result))),
                         QCoreApplication::translate("FileError", "File Error"), QMessageBox::Warning);
}

void reportOptionsSaveError(const platform::Window* owner, const config::OptionsWriteResult& result)
{
    if (result.ok()) return;
    if (result.backupFailed)
        // The backup is named as the file system spells it, not as the record's Latin-1 names.
        //: %1 is the backup's file name (sunopts.bak), %2 the options file's (sunopts.ini).
        reportFileError(owner,
                        QCoreApplication::translate("FileError",
                                                    "Cannot Keep the Previous File as %1\n%2 Was Not Replaced")
                            .arg(QFile::decodeName(result.backupName.c_str()), latin1(config::optionsFileName)),
                        result.ioResult);
    else
        //: %1 is the options file's name, sunopts.ini.
        reportFileError(owner,
                        QCoreApplication::translate("FileError", "Cannot Save File %1").arg(latin1(config::optionsFileName)),
                        result.ioResult);
}

} // namespace config
