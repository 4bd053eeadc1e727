/*
 * Offers one text, read as UTF-8, and one picture together on the clipboard.
 */
#include "platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace platform {

void setClipboard(const std::string& text, const QImage& picture)
{
    auto* data = new QMimeData;
    data->setText(QString::fromUtf8(text.c_str()));
    data->setImageData(picture);
    QGuiApplication::clipboard()->setMimeData(data);  // the clipboard owns it
}

} // namespace platform
