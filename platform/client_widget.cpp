#include "platform/client_widget.h"

#include "platform/window.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimerEvent>
#include <QWheelEvent>

namespace platform {

ClientWidget::ClientWidget(Window* owner, QWidget* parent, QSize size, bool scrollBars, bool border)
    : QWidget(parent), owner_(owner), initialSize_(size), border_(border ? 1 : 0)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(size);
    if (scrollBars) {
        setFocusPolicy(Qt::StrongFocus);  // the keys scroll the view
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

void ClientWidget::surfaceChanged(const QRect& area) { update(area.translated(border_, border_)); }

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
    drawFramed(painter, event->rect());  // only what changed
}

void ClientWidget::drawFramed(QPainter& painter, const QRect& changed) const
{
    if (border_) {
        painter.setPen(Qt::black);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    const QRect area = changed & QRect(QPoint(border_, border_), surface_.size());
    painter.drawImage(area, surface_, area.translated(-border_, -border_));
}

QImage ClientWidget::rendered()
{
    paintIfDue();
    QImage image(size(), QImage::Format_RGB32);
    image.fill(toQColor(windowColour));
    QPainter painter(&image);
    drawFramed(painter, rect());
    // By dynamic_cast: without a meta-object of its own, findChildren would take any widget for one.
    for (QObject* object : children())
        if (auto* child = dynamic_cast<ClientWidget*>(object); child && !child->isHidden())
            painter.drawImage(child->pos(), child->rendered());
    return image;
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
    int w = width() - 2 * border_, h = height() - 2 * border_;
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

namespace platform {

void ClientWidget::keyPressEvent(QKeyEvent* event)
{
    using Action = QAbstractSlider::SliderAction;
    QScrollBar* bar = vertical_;
    Action action;
    switch (event->key()) {
    case Qt::Key_Up: action = Action::SliderSingleStepSub; break;
    case Qt::Key_Down: action = Action::SliderSingleStepAdd; break;
    case Qt::Key_PageUp: action = Action::SliderPageStepSub; break;
    case Qt::Key_PageDown: action = Action::SliderPageStepAdd; break;
    case Qt::Key_Home: action = Action::SliderToMinimum; break;
    case Qt::Key_End: action = Action::SliderToMaximum; break;
    case Qt::Key_Left: bar = horizontal_; action = Action::SliderSingleStepSub; break;
    case Qt::Key_Right: bar = horizontal_; action = Action::SliderSingleStepAdd; break;
    default: bar = nullptr; action = Action::SliderNoAction; break;
    }
    if (!bar) {
        QWidget::keyPressEvent(event);
        return;
    }
    bar->triggerAction(action);
}

void ClientWidget::wheelEvent(QWheelEvent* event)
{
    if (!vertical_) {
        QWidget::wheelEvent(event);
        return;
    }
    // Three steps of a bar for each notch (120 units) of the wheel, as desktops scroll three lines.
    constexpr int unitsPerStep = 40;
    const QPoint turn = wheelRest_ + event->angleDelta();
    const QPoint steps(turn.x() / unitsPerStep, turn.y() / unitsPerStep);
    wheelRest_ = turn - steps * unitsPerStep;
    for (int i = 0; i < std::abs(steps.y()); ++i)
        vertical_->triggerAction(steps.y() > 0 ? QAbstractSlider::SliderSingleStepSub : QAbstractSlider::SliderSingleStepAdd);
    for (int i = 0; i < std::abs(steps.x()); ++i)
        horizontal_->triggerAction(steps.x() > 0 ? QAbstractSlider::SliderSingleStepSub : QAbstractSlider::SliderSingleStepAdd);
    event->accept();
}

} // namespace platform
