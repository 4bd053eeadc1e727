#include "platform/message_box.h"

#include "platform/modal_ui.h"
#include "platform/window.h"

#include <QStringDecoder>

namespace platform {

QString plainLineBreaks(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool lineEnd = c == u'\r' || c == u'\n';
        if (lineEnd && i + 1 < text.size() && (text[i + 1] == u'\r' || text[i + 1] == u'\n') && text[i + 1] != c) {
            out += u'\n';
            ++i;
        } else {
            out += lineEnd ? QChar(u'\n') : c;
        }
    }
    return out;
}

QString fileText(std::string_view bytes)
{
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    return utf8.hasError() ? latin1(bytes) : text;
}

Answer messageBox(const Window* owner, const QString& text, const QString& caption, QMessageBox::Icon icon,
                  Buttons buttons)
{
    return modalUi().messageBox(owner ? owner->widget() : nullptr, owner, text, caption, icon, buttons);
}

Answer messageBox(QDialog& owner, const QString& text, const QString& caption, QMessageBox::Icon icon,
                  Buttons buttons)
{
    return modalUi().messageBox(&owner, nullptr, text, caption, icon, buttons);
}

void beep() { modalUi().beep(); }

std::optional<QString> inputDialog(const Window* owner, const QString& caption, const QString& prompt,
                                   const QString& text, int maxChars)
{
    return modalUi().inputDialog(owner, caption, prompt, text, maxChars);
}

void setWaitCursor() { modalUi().waitCursor(); }

} // namespace platform
