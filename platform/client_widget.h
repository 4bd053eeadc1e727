#pragma once
#include <QImage>
#include <QWidget>

class QPainter;

namespace platform {

class Window;

// The client area of a window: keeps the picture that the window draws into
// and shows it; forwards paint and size events to the window object.
class ClientWidget : public QWidget {
public:
    // A bordered client sits inside a one-pixel black line drawn round the window.
    ClientWidget(Window* owner, QWidget* parent, QSize size, bool border);

    void detach() { owner_ = nullptr; }
    Window* owner() const { return owner_; }
    // Whether the bus's focus is to go to the client area's first text
    // rather than to the client area itself; it goes there every other time
    // from the moment the client area takes the focus.
    bool takeBusFocus() { return busFocusOnText_ = !busFocusOnText_; }
    QImage& surface() { return surface_; }
    // Drawing changed `area` of the picture: show it at the next paint.
    void surfaceChanged(const QRect& area);
    void invalidate();
    void paintIfDue();
    // The widget as it paints itself, border included, with the client
    // widgets of child windows drawn in at their places.
    QImage rendered();
    QSize sizeHint() const override { return initialSize_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // With the focus, a dashed line inside the border shows it.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void fitSurface();
    // The border and, within `changed`, the picture inside it.
    void drawFramed(QPainter& painter, const QRect& changed) const;
    Window* owner_;
    QSize initialSize_;
    QImage surface_;
    bool paintDue_ = true;
    int border_ = 0;
    bool busFocusOnText_ = false;
};

} // namespace platform
