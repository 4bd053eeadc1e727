#pragma once
#include "platform/win_types.h"

#include <string>
#include <string_view>

namespace platform {

class Dialog;
class Window;

// A modal message box; a CR LF or LF CR pair in the text is one line break.
int MessageBox(const Window* owner, std::string_view text, std::string_view caption, UINT style);
// The same, owned by a dialog that is showing (recorded with no owner window).
int MessageBox(const Dialog& owner, std::string_view text, std::string_view caption, UINT style);
void MessageBeep(UINT type);

// Runs `input` as the standard input dialog: caption, prompt, one edit field of at
// most maxChars characters, OK and Cancel. True on OK, with `text` holding the entry.
bool InputDialog(const Window* owner, std::string_view caption, std::string_view prompt, std::string& text,
                 int maxChars);

// The hourglass until the next moment of mouse movement.
void SetWaitCursor();

// Text with its line breaks as the toolkit wants them.
std::string plainLineBreaks(std::string_view text);

} // namespace platform
