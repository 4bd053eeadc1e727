#include "platform/accessibility.h"

#include "platform/accessible_item.h"
#include "platform/accessible_names.h"
#include "platform/client_widget.h"
#include "platform/window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTimer>
#include <QWindow>

#include <vector>

namespace platform {

namespace {

// The properties that mark a window's frame, its status line and the
// notifications in it.
constexpr char frameProperty[] = "heliofluxFrame";
constexpr char statusProperty[] = "heliofluxStatus";
constexpr char noticeProperty[] = "heliofluxNotice";

// The bus takes places in the screen's pixels, where Qt (6.4) gives the
// program's: at a scale of 2 (QT_SCALE_FACTOR) every place and size doubles.
qreal screenScale(const QWindow* window) { return window ? window->devicePixelRatio() : qApp->devicePixelRatio(); }
QRect onScreen(const QRect& area, const QWindow* window)
{
    const qreal scale = screenScale(window);
    if (scale == 1.0) return area;
    return QRectF(QPointF(area.topLeft()) * scale, QSizeF(area.size()) * scale).toAlignedRect();
}

// Qt's own object for one of its widgets (a button, a field, a menu), with
// its place in the screen's pixels. Made only at a scale other than 1.
class ScaledAccessible : public QAccessibleInterface {
public:
    explicit ScaledAccessible(QAccessibleInterface* qt) : qt_(qt) {}
    ~ScaledAccessible() override { QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(qt_)); }

    bool isValid() const override { return qt_->isValid(); }
    QObject* object() const override { return qt_->object(); }
    QWindow* window() const override { return qt_->window(); }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        return qt_->relations(match);
    }
    QAccessibleInterface* focusChild() const override { return qt_->focusChild(); }
    // Qt finds the child by the children's places, which are in the screen's pixels too.
    QAccessibleInterface* childAt(int x, int y) const override { return qt_->childAt(x, y); }
    QAccessibleInterface* parent() const override { return qt_->parent(); }
    QAccessibleInterface* child(int index) const override { return qt_->child(index); }
    int childCount() const override { return qt_->childCount(); }
    int indexOfChild(const QAccessibleInterface* child) const override { return qt_->indexOfChild(child); }
    QString text(QAccessible::Text t) const override { return qt_->text(t); }
    void setText(QAccessible::Text t, const QString& text) override { qt_->setText(t, text); }
    QRect rect() const override { return onScreen(qt_->rect(), window()); }
    QAccessible::Role role() const override { return qt_->role(); }
    QAccessible::State state() const override { return qt_->state(); }
    void* interface_cast(QAccessible::InterfaceType type) override { return qt_->interface_cast(type); }

private:
    QAccessibleInterface* qt_;
};

class CanvasAccessible;

// One text of a client area, known by its place in the window's list.
class TextAccessible : public AccessibleItem {
public:
    TextAccessible(CanvasAccessible* canvas, int index);

    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override;

private:
    CanvasAccessible* canvas() const { return owner() ? canvas_ : nullptr; }
    CanvasAccessible* canvas_;
};

// A client area: its widgets (push buttons, panes), then its texts.
class CanvasAccessible : public QAccessibleWidget {
public:
    explicit CanvasAccessible(ClientWidget* widget) : QAccessibleWidget(widget, QAccessible::Pane)
    {
        throttle_.setSingleShot(true);
        QObject::connect(&throttle_, &QTimer::timeout, [this] { reportTexts(); });
    }

    Window* owner() const { return static_cast<ClientWidget*>(widget())->owner(); }
    QWidget* client() const { return widget(); }
    std::vector<AccessibleText> texts() const
    {
        const Window* window = owner();
        return window ? window->accessibleTexts() : std::vector<AccessibleText>();
    }
    AccessibleText textAt(int index) const
    {
        const std::vector<AccessibleText> all = texts();
        return index < static_cast<int>(all.size()) ? all[static_cast<std::size_t>(index)] : AccessibleText();
    }

    QRect rect() const override { return onScreen(QAccessibleWidget::rect(), window()); }
    QAccessible::Role role() const override
    {
        // A client area that describes itself is a picture.
        const Window* window = owner();
        return window && !window->accessibleDescription().isEmpty() ? QAccessible::Graphic : QAccessible::Pane;
    }
    QString text(QAccessible::Text t) const override
    {
        if (const Window* window = owner()) {
            if (t == QAccessible::Name && !window->accessibleName().isEmpty()) return window->accessibleName();
            if (t == QAccessible::Description && !window->accessibleDescription().isEmpty())
                return window->accessibleDescription();
        }
        return QAccessibleWidget::text(t);
    }
    int childCount() const override
    {
        return QAccessibleWidget::childCount() + static_cast<int>(texts().size());
    }
    QAccessibleInterface* child(int index) const override
    {
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets) return QAccessibleWidget::child(index);
        const int text = index - widgets;
        return text < static_cast<int>(texts().size()) ? items_.at(text) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const int text = items_.indexOf(child);
        return text >= 0 ? QAccessibleWidget::childCount() + text : QAccessibleWidget::indexOfChild(child);
    }

    // Reports the texts: every one at once when `now`, else those that changed,
    // once the interval since the last report has passed.
    void textsChanged(bool now)
    {
        if (!now && lastReport_.isValid() && lastReport_.elapsed() < accessibleTextsInterval) {
            if (!throttle_.isActive())
                throttle_.start(static_cast<int>(accessibleTextsInterval - lastReport_.elapsed()));
            return;
        }
        reportTexts(now);
    }

private:
    // Every text when `all`, else those that changed since the last report.
    void reportTexts(bool all = false)
    {
        throttle_.stop();
        lastReport_.start();
        const std::vector<AccessibleText> now = texts();
        for (std::size_t i = 0; i < now.size(); ++i) {
            QAccessibleInterface* text = items_.made(static_cast<int>(i));
            if (!text || (!all && i < reported_.size() && reported_[i] == now[i].name)) continue;
            QAccessibleEvent event(text, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&event);
        }
        reported_.clear();
        for (const AccessibleText& text : now) reported_.push_back(text.name);
    }

    AccessibleItems items_{
        [this](int index) { return new TextAccessible(const_cast<CanvasAccessible*>(this), index); }};
    std::vector<QString> reported_;
    QElapsedTimer lastReport_;
    QTimer throttle_;
};

TextAccessible::TextAccessible(CanvasAccessible* canvas, int index) : AccessibleItem(canvas, index), canvas_(canvas) {}

QString TextAccessible::text(QAccessible::Text t) const
{
    return canvas() && t == QAccessible::Name ? canvas()->textAt(index()).name : QString();
}

QRect TextAccessible::rect() const
{
    if (!canvas() || !canvas()->client()) return QRect();
    const QRect area = canvas()->textAt(index()).area;
    return onScreen(QRect(canvas()->client()->mapToGlobal(area.topLeft()), area.size()), window());
}

QAccessible::State TextAccessible::state() const
{
    QAccessible::State state;
    state.readOnly = true;
    if (!canvas() || !canvas()->client() || !canvas()->client()->isVisible()) state.invisible = true;
    return state;
}

// A dialog that says whether it is modal, as Qt's own does not.
class DialogAccessible : public QAccessibleWidget {
public:
    explicit DialogAccessible(QWidget* dialog) : QAccessibleWidget(dialog, QAccessible::Dialog) {}
    QRect rect() const override { return onScreen(QAccessibleWidget::rect(), window()); }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.modal = widget()->isModal();
        return state;
    }
};

// A frame: a window with its title.
class FrameAccessible : public QAccessibleWidget {
public:
    explicit FrameAccessible(QWidget* frame) : QAccessibleWidget(frame, QAccessible::Window) {}
    QRect rect() const override { return onScreen(QAccessibleWidget::rect(), window()); }
};

QAccessibleInterface* factory(const QString& key, QObject* object)
{
    static bool askingQt = false;
    if (askingQt) return nullptr;
    if (QAccessibleInterface* named = namedPartAccessible(key, object)) return named;
    if (!object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    // At a scale every widget's object is made here, at the first class name asked.
    const bool scaled = qApp->devicePixelRatio() != 1.0;
    if (key == QLatin1String("QDialog") || (scaled && qobject_cast<QDialog*>(widget))) return new DialogAccessible(widget);
    if (key == QLatin1String("QWidget") || scaled) {
        if (auto* client = dynamic_cast<ClientWidget*>(widget)) return new CanvasAccessible(client);
        if (widget->property(frameProperty).toBool()) return new FrameAccessible(widget);
        if (widget->property(statusProperty).toBool()) return new QAccessibleWidget(widget, QAccessible::StatusBar);
        if (widget->property(noticeProperty).toBool()) return new QAccessibleWidget(widget, QAccessible::Notification);
    }
    if (!scaled) return nullptr;
    askingQt = true;
    QAccessibleInterface* qt = QAccessible::queryAccessibleInterface(object);
    askingQt = false;
    return qt ? new ScaledAccessible(qt) : nullptr;
}

// Qt tells the bus what is typed into a password field, character by
// character, as into any other field; the events leave with stars instead.
QAccessible::UpdateHandler qtHandler = nullptr;
void updateWithoutSecrets(QAccessibleEvent* event);

void forward(QAccessibleEvent* event)
{
    if (qtHandler) {
        qtHandler(event);
        return;
    }
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(updateWithoutSecrets);
}

void updateWithoutSecrets(QAccessibleEvent* event)
{
    const auto* field = qobject_cast<const QLineEdit*>(event->object());
    if (!field || field->echoMode() == QLineEdit::Normal) {
        forward(event);
        return;
    }
    const auto stars = [](const QString& text) { return QString(text.size(), QLatin1Char('*')); };
    QObject* object = event->object();
    switch (event->type()) {
    case QAccessible::TextInserted: {
        const auto* inserted = static_cast<QAccessibleTextInsertEvent*>(event);
        QAccessibleTextInsertEvent masked(object, inserted->changePosition(), stars(inserted->textInserted()));
        forward(&masked);
        return;
    }
    case QAccessible::TextRemoved: {
        const auto* removed = static_cast<QAccessibleTextRemoveEvent*>(event);
        QAccessibleTextRemoveEvent masked(object, removed->changePosition(), stars(removed->textRemoved()));
        forward(&masked);
        return;
    }
    case QAccessible::TextUpdated: {
        const auto* updated = static_cast<QAccessibleTextUpdateEvent*>(event);
        QAccessibleTextUpdateEvent masked(object, updated->changePosition(), stars(updated->textRemoved()),
                                          stars(updated->textInserted()));
        forward(&masked);
        return;
    }
    default:
        forward(event);
    }
}

CanvasAccessible* canvasOf(QWidget* client)
{
    if (!client || !QAccessible::isActive()) return nullptr;
    return dynamic_cast<CanvasAccessible*>(QAccessible::queryAccessibleInterface(client));
}

} // namespace

void installAccessibility()
{
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(factory);
    qtHandler = QAccessible::installUpdateHandler(updateWithoutSecrets);
}

void markAsFrame(QWidget& frame) { frame.setProperty(frameProperty, true); }

// Qt 6.4 has no announcement for the bus, and Orca speaks no change of a
// text away from the focus; but it speaks a notification as it is shown, and
// one in a status bar without the word "notification". Each text is a new
// notification, since a screen reader may keep the name of one it has read.
void announce(QWidget& window, const QString& text)
{
    // Orca says a dialog's name before anything said in it: a dialog's texts
    // go to the window it belongs to.
    QWidget* top = window.window();
    while (qobject_cast<QDialog*>(top) && top->parentWidget()) top = top->parentWidget()->window();
    auto* status = top->findChild<QWidget*>(QLatin1String(statusProperty), Qt::FindDirectChildrenOnly);
    if (!status) {
        status = new QWidget(top);
        status->setObjectName(QLatin1String(statusProperty));
        status->setProperty(statusProperty, true);
        status->setGeometry(0, 0, 0, 0);
        status->show();
    }
    for (QWidget* old : status->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) old->deleteLater();
    auto* notice = new QWidget(status);
    notice->setProperty(noticeProperty, true);
    notice->setAccessibleName(text);
    notice->setGeometry(0, 0, 0, 0);
    notice->show();
}

void Window::accessibleTextsChanged(bool now) const
{
    if (CanvasAccessible* canvas = canvasOf(client_)) canvas->textsChanged(now);
}

void Window::accessibleDescriptionChanged() const
{
    if (CanvasAccessible* canvas = canvasOf(client_)) {
        QAccessibleEvent event(canvas, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void Window::makeClientFocusable()
{
    clientFocusable_ = true;
    if (client_) client_->setFocusPolicy(Qt::StrongFocus);
}

void Window::speakDescription()
{
    if (!client_) return;
    if (!client_->hasFocus()) {
        client_->setFocus(Qt::OtherFocusReason);
        return;
    }
    CanvasAccessible* canvas = canvasOf(client_);
    if (!canvas) return;
    QAccessibleInterface* text = canvas->child(canvas->childCount() - static_cast<int>(accessibleTexts().size()));
    QAccessibleInterface* next = client_->takeBusFocus() && text ? text : canvas;
    QAccessibleEvent event(next, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

} // namespace platform
