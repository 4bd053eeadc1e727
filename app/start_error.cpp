/*
 * Reports a start that cannot go on: always on standard error, and also in a box when someone
 * watches.
 */
#include "app/start_error.h"

#include "app/unattended_ui.h"
#include "app/command_line_text.h"

#include <QApplication>
#include <QMessageBox>

namespace app {

void showStartError(const QString& text)
{
    tellOnStandardError(text);
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) && !runsUnattended())
        QMessageBox::critical(nullptr, "Helioflux", text);
}

} // namespace app
