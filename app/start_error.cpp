#include "app/start_error.h"

#include "app/unattended_ui.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>

namespace app {

void showStartError(const QString& text)
{
    std::fprintf(stderr, "helioflux: %s\n", text.toLocal8Bit().constData());
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) && !runsUnattended())
        QMessageBox::critical(nullptr, "Helioflux", text);
}

} // namespace app
