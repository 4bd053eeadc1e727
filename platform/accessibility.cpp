#include "platform/accessibility.h"

#include "platform/accessible_item.h"
#include "platform/accessible_names.h"
#include "platform/client_widget.h"
#include "platform/window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTimer>

#include <vector>

namespace platform {

namespace {

// The properties that mark a window's frame, its status line and the
// notifications in it.
constexpr char frameProperty[] = "heliofluxFrame";
constexpr char statusProperty[] = "heliofluxStatus";
constexpr char noticeProperty[] = "heliofluxNotice";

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
    return QRect(canvas()->client()->mapToGlobal(area.topLeft()), area.size());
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
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.modal = widget()->isModal();
        return state;
    }
};

QAccessibleInterface* factory(const QString& key, QObject* object)
{
    if (QAccessibleInterface* named = namedPartAccessible(key, object)) return named;
    if (key == QLatin1String("QDialog")) return new DialogAccessible(static_cast<QWidget*>(object));
    if (key != QLatin1String("QWidget") || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (auto* client = dynamic_cast<ClientWidget*>(widget)) return new CanvasAccessible(client);
    if (widget->property(frameProperty).toBool()) return new QAccessibleWidget(widget, QAccessible::Window);
    if (widget->property(statusProperty).toBool()) return new QAccessibleWidget(widget, QAccessible::StatusBar);
    if (widget->property(noticeProperty).toBool()) return new QAccessibleWidget(widget, QAccessible::Notification);
    return nullptr;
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
