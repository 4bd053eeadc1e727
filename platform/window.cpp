#include "platform/window.h"

#include "platform/client_widget.h"

#include <QApplication>
#include <QMenuBar>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

namespace platform {

namespace {
// Passes a frame's close request to its window object, which decides; and
// puts the frame, once the window manager has drawn it round the window, at
// the window's place, so that its title bar stays on the screen.
class FrameFilter : public QObject {
public:
    FrameFilter(QWidget* frame, Window* owner, QPoint place) : QObject(frame), owner_(owner), place_(place)
    {
        // The window manager says how wide its frame is only after the window
        // is shown, and tells the program of it by no event of its own.
        placing_.setInterval(20);
        QObject::connect(&placing_, &QTimer::timeout, this, [this, frame] { placeFrame(frame); });
    }
    void detach() { owner_ = nullptr; }
protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show && !placed_) {
            waited_ = 0;
            placing_.start();
        }
        if (event->type() != QEvent::Close) return false;
        event->ignore();
        if (owner_) owner_->onClose();
        return true;
    }
private:
    // The frame is known once it differs from the window itself; a window
    // still without one after five seconds has none, and is where it should be.
    // A move made while the window manager is still placing a new window can
    // be lost (several windows opened quickly, at scale 2, or a busy machine):
    // one that has not landed is made again every 200 ms, until it lands or
    // the five seconds are over.
    void placeFrame(QWidget* frame)
    {
        const QRect outer = frame->frameGeometry();
        const bool framed = outer != frame->geometry();
        ++waited_;
        if ((framed && outer.topLeft() == place_) || waited_ >= 250) {
            placing_.stop();
            placed_ = true;
            return;
        }
        if (!framed || waited_ < nextMove_) return;
        nextMove_ = waited_ + 10;
        frame->move(place_);
    }
    Window* owner_;
    QPoint place_;
    QTimer placing_;
    int waited_ = 0;    // ticks of 20 ms since the window showed
    int nextMove_ = 0;  // the tick from which a move may be made again
    bool placed_ = false;
};
} // namespace

Window::Window(Window* parent, QString title) : parent_(parent), title_(std::move(title)) {}

Window::~Window() { destroyNative(); }

void Window::setPlacement(int x, int y, int clientWidth, int clientHeight)
{
    x_ = x;
    y_ = y;
    width_ = clientWidth;
    height_ = clientHeight;
    outer_ = false;
}

void Window::setOuterPlacement(int x, int y, int width, int height)
{
    setPlacement(x, y, width, height);
    outer_ = true;
}

QMenuBar* Window::menuBar() const
{
    if (!widget_ || !style_.popup) return nullptr;
    return qobject_cast<QMenuBar*>(widget_->layout()->menuBar());
}

void Window::create()
{
    if (widget_) return;
    installAccessibility();
    prepareCreate();
    QWidget* parentWidget = parent_ ? parent_->widget() : nullptr;
    if (style_.popup) {
        // A window owned by another is a dialog-type window for the window
        // manager, which keeps it above its owner.
        const Qt::WindowType type = parentWidget ? Qt::Dialog : Qt::Window;
        auto* frame = new QWidget(parentWidget, type);
        markAsFrame(*frame);
        Qt::WindowFlags flags = type | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (style_.minimizeBox) flags |= Qt::WindowMinimizeButtonHint;
        if (style_.maximizeBox) flags |= Qt::WindowMaximizeButtonHint;
        if (style_.sysMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        // The window menu stays beside the close button, as on any desktop window.
        if (style_.closeBox) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        frame->setWindowFlags(flags);
        if (!style_.sysMenu) {
            // Qt adds a system menu to any window with a frame button; ask the
            // window manager for exactly the frame chosen, on the native window.
            frame->winId();
            frame->windowHandle()->setFlags(flags);
        }
        frame->setWindowTitle(title_);
        auto* layout = new QVBoxLayout(frame);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        QWidget* content = createContent(*frame);
        if (!content) content = client_ = new ClientWidget(this, frame, QSize(width_, height_), false);
        if (clientFocusable_ && client_) client_->setFocusPolicy(Qt::StrongFocus);
        layout->addWidget(content);
        widget_ = frame;
        closeFilter_ = new FrameFilter(frame, this, QPoint(x_, y_));
        frame->installEventFilter(closeFilter_);
        auto* bar = new QMenuBar(frame);
        layout->setMenuBar(bar);
        createMenus(*bar);
        // A window without menus shows no empty bar.
        bar->setVisible(!bar->actions().isEmpty());
        if (client_) createControls(*client_);
        for (const auto& [key, pressed] : accelerators_) makeAccelerator(key);
        for (const auto& [key, pressed] : keys_) new QShortcut(key, frame, pressed, Qt::WindowShortcut);
        if (outer_) frame->resize(width_, height_);
        else frame->resize(frame->sizeHint());  // the full client size, however small the screen
        frame->move(x_, y_);
    } else {
        QWidget* host = parent_ ? parent_->clientWidget() : nullptr;
        client_ = new ClientWidget(this, host, QSize(width_, height_), style_.border);
        client_->move(x_, y_);
        if (clientFocusable_) client_->setFocusPolicy(Qt::StrongFocus);
        client_->show();
        createControls(*client_);
        widget_ = client_.data();
    }
    setupWindow();
}

void Window::show()
{
    if (!widget_) return;
    if (widget_->isMinimized()) widget_->showNormal();
    else widget_->show();
    widget_->raise();
}

void Window::bringToTop()
{
    if (!widget_) return;
    widget_->raise();
    widget_->activateWindow();
}

void Window::destroyNative()
{
    if (client_) client_->detach();
    if (closeFilter_) static_cast<FrameFilter*>(closeFilter_.data())->detach();
    if (widget_) {
        // Deferred: the request may come from inside one of the widget's own handlers.
        widget_->hide();
        widget_->deleteLater();
    }
    widget_.clear();
    client_.clear();
}

int Window::clientWidth() const { return client_ ? client_->surface().width() : width_; }
int Window::clientHeight() const { return client_ ? client_->surface().height() : height_; }
bool Window::visible() const { return widget_ && widget_->isVisible(); }
QWidget* Window::widget() const { return widget_.data(); }
QWidget* Window::clientWidget() const { return client_.data(); }

Dc Window::getDC()
{
    if (!client_) return Dc();
    QPointer<ClientWidget> client = client_;
    return Dc(&client_->surface(), [client](const QRect& area) {
        if (client) client->surfaceChanged(area);
    });
}

void Window::invalidate()
{
    if (client_) client_->invalidate();
}

void Window::updateWindow()
{
    if (client_) client_->paintIfDue();
}

QImage Window::snapshot() const
{
    if (!client_) return QImage();
    client_->paintIfDue();
    return client_->surface();
}

QImage Window::screenImage() const { return client_ ? client_->rendered() : QImage(); }

void Window::addAccelerator(QKeySequence::StandardKey key, std::function<void()> pressed)
{
    accelerators_[key] = std::move(pressed);
    if (widget_ && style_.popup) makeAccelerator(key);
}

void Window::makeAccelerator(QKeySequence::StandardKey key)
{
    new QShortcut(key, widget_, [this, key] { pressAccelerator(key); }, Qt::WindowShortcut);
}

bool Window::pressAccelerator(QKeySequence::StandardKey key)
{
    const auto it = accelerators_.find(key);
    if (it == accelerators_.end()) return false;
    const std::function<void()> pressed = it->second;
    pressed();
    return true;
}

void Window::addKey(const QKeySequence& key, std::function<void()> pressed)
{
    keys_.emplace_back(key, std::move(pressed));
    if (widget_ && style_.popup) new QShortcut(key, widget_, keys_.back().second, Qt::WindowShortcut);
}

void flushDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

} // namespace platform
