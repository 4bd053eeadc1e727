#pragma once
// Modal dialogs built from a description of their resource: caption, and
// controls with ids, texts, positions and sizes in dialog units.
#include "platform/win_types.h"

#include <QDialog>
#include <QPointer>

#include <map>
#include <string>
#include <vector>


namespace platform {

class Window;

enum class ControlKind { Static, Edit, Button, DefaultButton, ScrollBar, Icon };
enum class Align { Left, Centre, Right };

struct ControlDesc {
    ControlKind kind;
    int id;  // -1 for controls without one
    std::string text;
    int x, y, width, height;
    Align align = Align::Left;
    bool password = false;
    bool border = false;  // a static control framed by a line
};

struct DialogDesc {
    std::string name;  // resource name, as stored
    std::string caption;
    int x, y, width, height;
    std::vector<ControlDesc> controls;
};

// The commands of a dialog's OK (Enter) and Cancel (Escape).
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;

// Dialog units to pixels (the system font's cells are 8 by 16 pixels).
inline int dialogUnitsX(int units) { return units * 2; }
inline int dialogUnitsY(int units) { return units * 2; }

// Scroll-bar notifications, as the interface numbers them.
enum ScrollCode { SB_LINEUP = 0, SB_LINEDOWN = 1, SB_PAGEUP = 2, SB_PAGEDOWN = 3, SB_THUMBPOSITION = 4,
                  SB_THUMBTRACK = 5, SB_TOP = 6, SB_BOTTOM = 7, SB_ENDSCROLL = 8 };

class Dialog {
public:
    Dialog(const Window* parent, const DialogDesc& desc);
    // A dialog owned by another dialog that is showing; placed from that dialog's corner.
    Dialog(const Dialog& parent, const DialogDesc& desc);
    virtual ~Dialog();
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    // Shows the dialog modally until a handler ends it; the result given to endDialog.
    int execute();
    void endDialog(int result);
    // Whether a handler has ended the dialog since it was shown.
    bool ended() const { return ended_; }

    // Control access (WM_SETTEXT, EM_LIMITTEXT, WM_GETTEXT).
    void setText(int id, const std::string& text);
    std::string text(int id) const;
    // Whether every character of the control's text has a Latin-1 byte, as the
    // program's texts hold them; text() gives '?' for any other.
    bool textIsLatin1(int id) const;
    void limitText(int id, int limit);
    int textLimit(int id) const;
    bool isPassword(int id) const;
    void setScrollRange(int id, int min, int max);
    void setScrollPos(int id, int pos);
    int scrollPos(int id) const;

    // As the user would: typing (cut at the control's limit), a button press, a scroll-bar action.
    void type(int id, const std::string& text);
    // Typing any characters, given as UTF-8 (the keyboard is not bound to Latin-1).
    void typeUtf8(int id, const std::string& utf8);
    void press(int id) { onCommand(id); }
    void scroll(int id, ScrollCode code, int thumb = 0) { onScroll(id, code, thumb); }

    const DialogDesc& desc() const { return desc_; }
    QDialog* widget() const { return dialog_.data(); }

protected:
    virtual void setupWindow() {}
    // Command 1 (OK, Enter) and 2 (Cancel, Escape) end the dialog by default.
    virtual void onCommand(int id);
    virtual void onScroll(int id, ScrollCode code, int thumb) { (void)id, (void)code, (void)thumb; }

private:
    QWidget* control(int id) const;
    void build();
    QWidget* parentWidget() const;
    QWidget* originWidget() const;  // whose corner the dialog's position counts from
    const Window* parent_ = nullptr;
    const Dialog* parentDialog_ = nullptr;
    DialogDesc desc_;
    QPointer<QDialog> dialog_;
    std::map<int, QPointer<QWidget>> controls_;
    bool ended_ = false;
    int result_ = IDCANCEL;
};

// Transfer of texts to and from edit controls: the text, then a length limit
// (0: unlimited); reading keeps at most size - 1 characters.
void setEditField(Dialog& dialog, int id, const std::string& text, int limit);
std::string readEditField(const Dialog& dialog, int id, std::size_t size);

} // namespace platform
