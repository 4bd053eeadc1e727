#include "platform/client_widget.h"

#include "platform/window.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimerEvent>

namespace platform {

ClientWidget::ClientWidget(Window* owner, QWidget* parent, QSize size, bool scrollBars)
    : QWidget(parent), owner_(owner), initialSize_(size)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(size);
    if (scrollBars) {
        horizontal_ = new QScrollBar(Qt::Horizontal, this);
        vertical_ = new QScrollBar(Qt::Vertical, this);
        for (QScrollBar* bar : {horizontal_, vertical_}) {
            bar->setTracking(false);  // a dragged box scrolls when it is released
            bar->hide();
            connect(bar, &QScrollBar::valueChanged, this, [this] { invalidate(); });
        }
    }
    fitSurface();
}

void ClientWidget::invalidate()
{
    paintDue_ = true;
    update();
}

void ClientWidget::paintIfDue()
{
    if (!paintDue_ || !owner_) return;
    paintDue_ = false;
    surface_.fill(toQColor(windowColour));
    Dc dc(&surface_, nullptr);
    if (vertical_ || horizontal_) dc.setOrigin(-owner_->scrollX(), -owner_->scrollY());
    owner_->paint(dc);
}

void ClientWidget::paintEvent(QPaintEvent* event)
{
    paintIfDue();
    QPainter painter(this);
    painter.drawImage(event->rect(), surface_, event->rect());  // only what changed
}

void ClientWidget::layoutScrollBars()
{
    if (!horizontal_) return;
    const int thickness = vertical_->sizeHint().width();
    const bool v = vertical_->maximum() > 0, h = horizontal_->maximum() > 0;
    vertical_->setVisible(v);
    horizontal_->setVisible(h);
    vertical_->setGeometry(width() - thickness, 0, thickness, height() - (h ? thickness : 0));
    horizontal_->setGeometry(0, height() - thickness, width() - (v ? thickness : 0), thickness);
    fitSurface();
}

void ClientWidget::fitSurface()
{
    int w = width(), h = height();
    if (vertical_ && vertical_->isVisibleTo(this)) w -= vertical_->width();
    if (horizontal_ && horizontal_->isVisibleTo(this)) h -= horizontal_->height();
    w = std::max(w, 1);
    h = std::max(h, 1);
    if (surface_.size() == QSize(w, h)) return;
    QImage grown(w, h, QImage::Format_RGB32);
    grown.fill(toQColor(windowColour));
    if (!surface_.isNull()) {
        QPainter p(&grown);
        p.drawImage(0, 0, surface_);
    }
    surface_ = grown;
    paintDue_ = true;
}

void ClientWidget::resizeEvent(QResizeEvent*)
{
    if (horizontal_) layoutScrollBars();
    fitSurface();
    if (owner_) owner_->onSize();
}

void ClientWidget::timerEvent(QTimerEvent* event)
{
    if (owner_) owner_->deliverTimer(event->timerId());
}

} // namespace platform
