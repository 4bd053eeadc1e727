#pragma once
#include <QImage>
#include <QWidget>

class QScrollBar;

namespace platform {

class Window;

// The client area of a window: keeps the picture that the window draws into
// and shows it; forwards paint, size and timer events to the window object.
class ClientWidget : public QWidget {
public:
    ClientWidget(Window* owner, QWidget* parent, QSize size, bool scrollBars);

    void detach() { owner_ = nullptr; }
    QImage& surface() { return surface_; }
    void invalidate();
    void paintIfDue();
    QSize sizeHint() const override { return initialSize_; }

    QScrollBar* horizontal() const { return horizontal_; }
    QScrollBar* vertical() const { return vertical_; }
    void layoutScrollBars();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void fitSurface();
    Window* owner_;
    QSize initialSize_;
    QImage surface_;
    bool paintDue_ = true;
    QScrollBar* horizontal_ = nullptr;
    QScrollBar* vertical_ = nullptr;
};

} // namespace platform
