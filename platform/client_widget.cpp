/*
 * Holds an off-screen picture that the owning window paints into, and copies it onto the widget
 * inside an optional one-pixel border. invalidate marks the whole picture due; the next paint
 * event or rendered() clears it to the window colour and has the owner repaint it. surfaceChanged
 * only schedules the changed area. A resize refits the picture and keeps what it held.
 */
#include "platform/client_widget.h"

#include "platform/window.h"

#include <QPaintEvent>
#include <QPainter>

namespace platform {

ClientWidget::ClientWidget(Window* owner, QWidget* parent, QSize size, bool border)
    : QWidget(parent), owner_(owner), initialSize_(size), border_(border ? 1 : 0)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(size);
    fitSurface();
}

// Picture coordinates shift by the border to become widget coordinates: with a border, picture
// point (0,0) is widget point (1,1).
void ClientWidget::surfaceChanged(const QRect& area) { update(area.translated(border_, border_)); }

void ClientWidget::invalidate()
{
    paintDue_ = true;
    update();
}

void ClientWidget::paintIfDue()
{
    // A detached widget keeps showing its last picture.
    if (!paintDue_ || !owner_) return;
    paintDue_ = false;
    surface_.fill(QColor(windowColour));
    Dc dc(&surface_, nullptr);
    owner_->paint(dc);
}

void ClientWidget::paintEvent(QPaintEvent* event)
{
    paintIfDue();
    QPainter painter(this);
    drawFramed(painter, event->rect());  // only what changed
    if (hasFocus()) {
        // White under black dashes: seen on any picture.
        const QRect inside = rect().adjusted(border_ + 1, border_ + 1, -border_ - 1, -border_ - 1);
        painter.setPen(QPen(Qt::white, 2));
        painter.drawRect(inside);
        painter.setPen(QPen(Qt::black, 2, Qt::DashLine));
        painter.drawRect(inside);
    }
}

void ClientWidget::drawFramed(QPainter& painter, const QRect& changed) const
{
    if (border_) {
        painter.setPen(Qt::black);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    // Clips the changed area to where the picture sits inside the border, then reads that area
    // from the picture one border width up and left.
    const QRect area = changed & QRect(QPoint(border_, border_), surface_.size());
    painter.drawImage(area, surface_, area.translated(-border_, -border_));
}

QImage ClientWidget::rendered()
{
    paintIfDue();
    QImage image(size(), QImage::Format_RGB32);
    image.fill(QColor(windowColour));
    QPainter painter(&image);
    drawFramed(painter, rect());
    // By dynamic_cast: without a meta-object of its own, findChildren would take any widget for one.
    for (QObject* object : children())
        if (auto* child = dynamic_cast<ClientWidget*>(object); child && !child->isHidden())
            painter.drawImage(child->pos(), child->rendered());
    return image;
}

void ClientWidget::fitSurface()
{
    const int w = std::max(width() - 2 * border_, 1), h = std::max(height() - 2 * border_, 1);
    if (surface_.size() == QSize(w, h)) return;
    QImage grown(w, h, QImage::Format_RGB32);
    grown.fill(QColor(windowColour));
    if (!surface_.isNull()) {
        QPainter p(&grown);
        p.drawImage(0, 0, surface_);
    }
    surface_ = grown;
    paintDue_ = true;
}

void ClientWidget::focusInEvent(QFocusEvent*)
{
    // Reset so the first takeBusFocus after taking the focus answers true.
    busFocusOnText_ = false;
    update();
}
void ClientWidget::focusOutEvent(QFocusEvent*) { update(); }

void ClientWidget::resizeEvent(QResizeEvent*) { fitSurface(); }

} // namespace platform
