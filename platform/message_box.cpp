#include "platform/message_box.h"

#include "platform/dialog.h"
#include "platform/modal_ui.h"
#include "platform/window.h"

namespace platform {

namespace {

QWidget* ownerWidget(const Window* owner) { return owner ? owner->widget() : nullptr; }

} // namespace

std::string plainLineBreaks(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if ((c == '\r' || c == '\n') && i + 1 < text.size() && (text[i + 1] == '\r' || text[i + 1] == '\n')
            && text[i + 1] != c) {
            out.push_back('\n');
            ++i;
        } else if (c == '\r' || c == '\n') {
            out.push_back('\n');
        } else {
            out.push_back(c);
        }
    }
    return out;
}

int MessageBox(const Window* owner, std::string_view text, std::string_view caption, UINT style)
{
    return modalUi().messageBox(ownerWidget(owner), owner, text, caption, style);
}

int MessageBox(const Dialog& owner, std::string_view text, std::string_view caption, UINT style)
{
    return modalUi().messageBox(owner.widget(), nullptr, text, caption, style);
}

void MessageBeep(UINT) { modalUi().beep(); }

bool InputDialog(const Window* owner, std::string_view caption, std::string_view prompt, std::string& text,
                 int maxChars)
{
    return modalUi().inputDialog(owner, caption, prompt, text, maxChars);
}

void SetWaitCursor() { modalUi().waitCursor(); }

} // namespace platform
