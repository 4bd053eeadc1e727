/*
 * Passes message boxes to the installed ModalUi with the owner's widget as parent, and turns the
 * text's line breaks into single LFs.
 */
#include "platform/message_box.h"

#include "platform/modal_ui.h"
#include "platform/window.h"

namespace platform {

QString plainLineBreaks(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool lineEnd = c == u'\r' || c == u'\n';
        // A CR LF or LF CR pair becomes one break, but two equal ends such as CR CR stay two:
        // "a\r\nb" gives "a\nb", "a\r\rb" gives "a\n\nb".
        if (lineEnd && i + 1 < text.size() && (text[i + 1] == u'\r' || text[i + 1] == u'\n') && text[i + 1] != c) {
            out += u'\n';
            ++i;
        } else {
            out += lineEnd ? QChar(u'\n') : c;
        }
    }
    return out;
}

Answer messageBox(const Window* owner, const QString& text, const QString& caption, QMessageBox::Icon icon,
                  Buttons buttons)
{
    // A null owner gives the box no parent widget.
    return modalUi().messageBox(owner ? owner->widget() : nullptr, owner, text, caption, icon, buttons);
}

Answer messageBox(QDialog& owner, const QString& text, const QString& caption, QMessageBox::Icon icon,
                  Buttons buttons)
{
    // The dialog is the parent widget, and no Window object goes with it.
    return modalUi().messageBox(&owner, nullptr, text, caption, icon, buttons);
}

} // namespace platform
