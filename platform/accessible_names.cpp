#include "platform/accessible_names.h"

#include <QAbstractScrollArea>
#include <QAccessibleWidget>
#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>

#include <algorithm>

namespace platform {

namespace {

QString accessibilityText(const char* source) { return QCoreApplication::translate("Accessibility", source); }

// A message box's icon, named by what it means.
class BoxIconAccessible : public QAccessibleWidget {
public:
    explicit BoxIconAccessible(QWidget* icon) : QAccessibleWidget(icon, QAccessible::Graphic) {}
    QString text(QAccessible::Text t) const override
    {
        const auto* box = qobject_cast<const QMessageBox*>(widget()->window());
        if (t != QAccessible::Name || !box) return QAccessibleWidget::text(t);
        switch (box->icon()) {
        case QMessageBox::Information: return accessibilityText(QT_TRANSLATE_NOOP("Accessibility", "Information"));
        case QMessageBox::Warning: return accessibilityText(QT_TRANSLATE_NOOP("Accessibility", "Warning"));
        case QMessageBox::Critical: return accessibilityText(QT_TRANSLATE_NOOP("Accessibility", "Error"));
        case QMessageBox::Question: return accessibilityText(QT_TRANSLATE_NOOP("Accessibility", "Question"));
        case QMessageBox::NoIcon: break;
        }
        return {};
    }
};

// Qt leaves a scroll area's viewport, its scroll bars and the fillers that
// hold them without a name; they are named as their objects are made (the
// viewport as its area, the others by their direction), and Qt's own
// objects serve them.
void nameScrollParts(QWidget& widget)
{
    // A name given tells the bus, which asks for the widget's object again.
    static bool naming = false;
    if (naming || !widget.accessibleName().isEmpty()) return;
    const QString objectName = widget.objectName();
    const auto* bar = qobject_cast<const QScrollBar*>(&widget);
    QString name;
    if (bar && qobject_cast<const QAbstractScrollArea*>(widget.parentWidget() ? widget.parentWidget()->parentWidget()
                                                                              : nullptr))
        name = bar->orientation() == Qt::Vertical
                   ? accessibilityText(QT_TRANSLATE_NOOP("Accessibility", "Vertical scroll bar"))
                   : accessibilityText(QT_TRANSLATE_NOOP("Accessibility", "Horizontal scroll bar"));
    else if (objectName == QLatin1String("qt_scrollarea_viewport"))  // the area that shows the scrolled content
        name = widget.parentWidget() && !widget.parentWidget()->accessibleName().isEmpty()
                   ? widget.parentWidget()->accessibleName()
                   : widget.window()->windowTitle();
    else if (objectName == QLatin1String("qt_scrollarea_vcontainer"))
        name = accessibilityText(QT_TRANSLATE_NOOP("Accessibility", "Vertical scrolling"));
    else if (objectName == QLatin1String("qt_scrollarea_hcontainer"))
        name = accessibilityText(QT_TRANSLATE_NOOP("Accessibility", "Horizontal scrolling"));
    // A window still without a title (a dialog while Qt builds it) leaves its viewport unnamed for now.
    if (name.isEmpty()) return;
    naming = true;
    widget.setAccessibleName(name);
    naming = false;
}

// An item of a menu that opens another menu ("Flow" in "Simulation"). Qt
// makes it a plain item, and no role of Qt 6.4 reaches the bus as a menu,
// so it says so in its description, which Orca speaks after the item:
// "Flow menu item, submenu".
class SubmenuAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    SubmenuAccessible(QMenu* menu, QAction* item) : menu_(menu), item_(item) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    bool isValid() const override { return menu_ && item_ && item_->menu(); }
    QObject* object() const override { return item_; }
    QWindow* window() const override { return menu_ ? menu_->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(menu_); }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 && isValid() ? QAccessible::queryAccessibleInterface(item_->menu()) : nullptr;
    }
    int childCount() const override { return isValid() ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && isValid() && child->object() == item_->menu() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        if (!item_) return {};
        if (t == QAccessible::Description) return accessibilityText(QT_TRANSLATE_NOOP("Accessibility", "submenu"));
        if (t != QAccessible::Name) return {};
        QString name = item_->text();
        return name.remove(QRegularExpression(QStringLiteral("&(?!&)"))).replace(QStringLiteral("&&"), QStringLiteral("&"));
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!isValid()) return {};
        const QRect area = menu_->actionGeometry(item_);
        return QRect(menu_->mapToGlobal(area.topLeft()), area.size());
    }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) return state;
        state.focusable = true;
        state.hasPopup = true;
        state.disabled = !item_->isEnabled();
        state.invisible = !item_->isVisible() || !menu_->isVisible();
        state.focused = menu_->activeAction() == item_;
        state.selected = state.focused;
        return state;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& name) override
    {
        if (isValid() && item_->isEnabled() && (name == showMenuAction() || name == pressAction()))
            menu_->setActiveAction(item_);
    }
    QStringList keyBindingsForAction(const QString& name) const override
    {
        const QKeySequence mnemonic = item_ ? QKeySequence::mnemonic(item_->text()) : QKeySequence();
        return name == pressAction() && !mnemonic.isEmpty() ? QStringList{mnemonic.toString(QKeySequence::NativeText)}
                                                            : QStringList{};
    }

private:
    QPointer<QMenu> menu_;
    QPointer<QAction> item_;
};

} // namespace

QAccessibleInterface* namedPartAccessible(const QString& key, QObject* object)
{
    if (key == QLatin1String("QAction")) {
        auto* item = static_cast<QAction*>(object);
        // A menu of the menu bar is no submenu.
        const QList<QObject*> shownIn = item->associatedObjects();
        if (!item->menu() || std::any_of(shownIn.begin(), shownIn.end(),
                                         [](QObject* shown) { return qobject_cast<QMenuBar*>(shown); }))
            return nullptr;
        for (QObject* shown : shownIn)
            if (auto* menu = qobject_cast<QMenu*>(shown); menu && menu != item->menu() && menu->actions().contains(item))
                return new SubmenuAccessible(menu, item);
        return nullptr;
    }
    if (key == QLatin1String("QLabel") && object->objectName() == QLatin1String("qt_msgboxex_icon_label"))
        return new BoxIconAccessible(static_cast<QWidget*>(object));
    if (key == QLatin1String("QScrollBar") || key == QLatin1String("QWidget"))
        nameScrollParts(*static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace platform
