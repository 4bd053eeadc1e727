#pragma once
// Window objects bound to Qt widgets. A window's client area is a picture of
// its own: paint and every drawing through getDC go into it, and the widget
// shows it. A top-level window has a menu bar that the window fills with its
// own actions; keys call what they were made with.
#include "platform/accessibility.h"
#include "platform/gdi.h"

#include <QKeySequence>
#include <QPointer>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <vector>
#include <string>

class QMenuBar;
class QWidget;

namespace platform {

class ClientWidget;

struct WindowStyle {
    bool popup = true;        // a top-level window (else a child of its parent's client area)
    bool minimizeBox = false;
    bool maximizeBox = false;
    bool sysMenu = false;     // the frame's system menu and close button
    bool closeBox = false;    // the close button (and Alt+F4) alone, which asks the window as sysMenu's does
    bool border = false;      // a child framed by a one-pixel line, its client area inside it
};

class Window {
public:
    Window(Window* parent, QString title);
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Before create: the style, the outer top-left corner (client position for
    // a child) and the client size.
    void setStyle(const WindowStyle& style) { style_ = style; }
    void setPlacement(int x, int y, int clientWidth, int clientHeight);
    // An outer size instead of a client size.
    void setOuterPlacement(int x, int y, int width, int height);

    // The menu bar of a top-level window, once the native window exists.
    QMenuBar* menuBar() const;

    void create();
    bool created() const { return !widget_.isNull(); }
    void show();
    void bringToTop();
    // Destroys the native window (the object lives on); its children's go with it.
    void destroyNative();

    Window* parent() const { return parent_; }
    const QString& title() const { return title_; }
    int x() const { return x_; }
    int y() const { return y_; }
    int clientWidth() const;
    int clientHeight() const;
    bool visible() const;

    Dc getDC();
    // Repaint the whole client area (with erasing) at the next paint.
    void invalidate();
    // Runs any paint that is due now, as a paint message would.
    void updateWindow();
    // What the client area shows now.
    QImage snapshot() const;
    // What the client area shows now with the child windows in it, each with
    // its border; push buttons left out.
    QImage screenImage() const;

    // A key of the desktop (Copy, Save) that runs `pressed` while the window
    // is active; no menu item shows it.
    void addAccelerator(QKeySequence::StandardKey key, std::function<void()> pressed);
    // As the user would press it: false when the window has no such key.
    bool pressAccelerator(QKeySequence::StandardKey key);
    // Any other key (F2) that runs `pressed` while the window is active.
    void addKey(const QKeySequence& key, std::function<void()> pressed);

    QWidget* widget() const;      // the top-level (or child) widget
    QWidget* clientWidget() const;  // the picture it draws into; none for a window with content of its own

    // Handlers.
    // The window's menus and their actions, made in its menu bar as the native window is made.
    virtual void createMenus(QMenuBar& bar) { (void)bar; }
    // A top-level window's content in place of the picture it draws into;
    // none by default. Made with the native window, owned by `frame`.
    virtual QWidget* createContent(QWidget& frame) { (void)frame; return nullptr; }
    virtual void prepareCreate() {}        // the last step before the native window is made: its size
    // The child controls of the client area (push buttons), made with the native window.
    virtual void createControls(QWidget& client) { (void)client; }
    virtual void setupWindow() {}          // the creation step, once the native window exists
    virtual void paint(Dc& dc) { (void)dc; }
    // The user asked the frame to close (system menu, close button); nothing happens unless a window acts.
    virtual void onClose() {}

    // For the accessibility bus: the client area's name and description, and
    // the texts it shows as pixels, each an object of its own.
    virtual QString accessibleName() const { return {}; }
    virtual QString accessibleDescription() const { return {}; }
    virtual std::vector<AccessibleText> accessibleTexts() const { return {}; }
    // The texts changed: the bus hears of every one at once when `now`, else
    // of those that changed at most once an interval (accessibleTextsInterval),
    // the last change always.
    void accessibleTextsChanged(bool now) const;
    void accessibleDescriptionChanged() const;
    // The client area takes the keyboard focus by Tab and click, and shows it.
    void makeClientFocusable();
    // Has a screen reader speak the client area's description: gives it the
    // focus, and when it has it already, moves the bus's focus between it
    // and its first text (which should hold the description) and back, since
    // a screen reader speaks a focus change only.
    void speakDescription();

private:
    friend class ClientWidget;

    Window* parent_;
    QString title_;
    WindowStyle style_;
    int x_ = 0, y_ = 0, width_ = 100, height_ = 100;
    bool outer_ = false;
    QPointer<QWidget> widget_;
    QPointer<ClientWidget> client_;
    QPointer<QObject> closeFilter_;
    void makeAccelerator(QKeySequence::StandardKey key);
    std::map<QKeySequence::StandardKey, std::function<void()>> accelerators_;
    std::vector<std::pair<QKeySequence, std::function<void()>>> keys_;
    bool clientFocusable_ = false;
};

// Lets pending deferred deletions of widgets run (tests without an event loop).
void flushDeferredDeletes();

} // namespace platform
