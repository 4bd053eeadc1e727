/*
 * Puts a focusable widget over the escape graph's rectangle and gives it an accessibility tree for
 * screen readers. The widget paints nothing but a dashed frame while it has focus. To assistive
 * tools the graph is a list, and each interval the curve has reached is a read-only item named by
 * intervalWords. The widget's current index marks the selected item; arrow keys, Home and End move
 * it, and each move sends a focus event for the new item. The curve is recomputed from the
 * window's tally on every query, so the list grows as the pulse runs.
 */
#include "sims/diffusion/escape_graph_table.h"

#include "platform/accessible_item.h"
#include "sims/diffusion/diffusion_window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

namespace sims {

namespace {

// One interval of the graph, known by its number.
class IntervalAccessible : public platform::AccessibleItem {
public:
    IntervalAccessible(QAccessibleWidget* graph, const EscapeGraphTable* table, int interval)
        : AccessibleItem(graph, interval), table_(table)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        // Only the name is answered, and only while the widget still exists; an interval beyond
        // the curve's present length has no name.
        if (!owner() || t != QAccessible::Name) return {};
        const EscapeCurve curve = table_->curve();
        return index() < static_cast<int>(curve.counts.size()) ? intervalWords(curve, index()) : QString();
    }
    // Every item reports the whole graph's rectangle, since intervals have no separate area on
    // screen.
    QRect rect() const override { return owner() ? owner()->rect() : QRect(); }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        state.focusable = true;
        state.selectable = true;
        // Only the current item is selected, and it counts as focused only while the widget holds
        // keyboard focus.
        if (owner() && table_->current() == index()) {
            state.selected = true;
            state.focused = table_->hasFocus();
        }
        return state;
    }

private:
    const EscapeGraphTable* table_;
};

// The graph: a list of the intervals the curve has reached.
class GraphAccessible : public QAccessibleWidget {
public:
    explicit GraphAccessible(EscapeGraphTable* table) : QAccessibleWidget(table, QAccessible::List) {}

    EscapeGraphTable* table() const { return static_cast<EscapeGraphTable*>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return QCoreApplication::translate("EscapeGraph", "Escaping Photons, by interval of time");
        if (t == QAccessible::Description) return shapeWords(table()->curve());
        return QAccessibleWidget::text(t);
    }
    // The child count follows the curve's length at the moment of each query.
    int childCount() const override { return static_cast<int>(table()->curve().counts.size()); }
    QAccessibleInterface* child(int index) const override
    {
        // An index outside the curve gives no child; any other index comes from items_, which
        // builds items with the lambda below.
        return index >= 0 && index < childCount() ? items_.at(index) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override { return items_.indexOf(child); }
    QAccessibleInterface* focusChild() const override
    {
        return table()->hasFocus() ? child(table()->current()) : nullptr;
    }

private:
    platform::AccessibleItems items_{[this](int interval) {
        // child() is const but the item takes a non-const graph pointer, hence the const_cast.
        return new IntervalAccessible(const_cast<GraphAccessible*>(this), table(), interval);
    }};
};

QAccessibleInterface* factory(const QString& key, QObject* object)
{
    // The factory answers only for this widget's class key and returns null for every other
    // object.
    if (key != QLatin1String("sims::EscapeGraphTable")) return nullptr;
    return new GraphAccessible(static_cast<EscapeGraphTable*>(object));
}

} // namespace

// The graph's rectangle in the client area, as the panel draws it.
constexpr QRect graphArea(396, 230, 180, 120);

EscapeGraphTable::EscapeGraphTable(const DiffusionWindow& window) : QWidget(window.clientWidget()), window_(window)
{
    // The static initialiser installs the factory once, on the first table made, however many
    // tables follow.
    static const bool installed = (QAccessible::installFactory(factory), true);
    (void)installed;
    // This matches the panel's graph, 396 to 576 across and 230 to 350 down, so the focus frame
    // surrounds the drawn graph.
    setGeometry(graphArea);
    // StrongFocus lets both Tab and a click give the graph keyboard focus.
    setFocusPolicy(Qt::StrongFocus);
    show();
}

EscapeCurve EscapeGraphTable::curve() const { return escapeCurve(window_.tally()); }

int EscapeGraphTable::current() const
{
    // current_ may lie beyond a shorter curve, for example after a reset. The clamp maps it into 0
    // to size minus 1, or to 0 when the curve is empty.
    return std::clamp(current_, 0, std::max(0, static_cast<int>(curve().counts.size()) - 1));
}

void EscapeGraphTable::paintEvent(QPaintEvent*)
{
    // Only the focus frame is drawn here; the window paints the graph itself underneath.
    if (!hasFocus()) return;
    QPainter painter(this);
    painter.setPen(QPen(Qt::white, 1, Qt::DashLine));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void EscapeGraphTable::keyPressEvent(QKeyEvent* event)
{
    // last is -1 when the curve is empty, and the clamp below then gives 0.
    const int last = static_cast<int>(curve().counts.size()) - 1;
    switch (event->key()) {
    // Up and Down start from the clamped index, so a stale current_ cannot jump across intervals.
    case Qt::Key_Up: current_ = current() - 1; break;
    case Qt::Key_Down: current_ = current() + 1; break;
    case Qt::Key_Home: current_ = 0; break;
    case Qt::Key_End: current_ = last; break;
    // Other keys go to QWidget and report nothing, so Tab and similar keys keep their usual
    // effect.
    default: QWidget::keyPressEvent(event); return;
    }
    current_ = std::clamp(current_, 0, std::max(0, last));
    reportCurrent();
}

void EscapeGraphTable::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // The repaint makes the focus frame appear or disappear.
    update();
    reportCurrent();
}

void EscapeGraphTable::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void EscapeGraphTable::reportCurrent()
{
    // Nothing is sent while no assistive tool is active.
    if (!QAccessible::isActive()) return;
    QAccessibleInterface* graph = QAccessible::queryAccessibleInterface(this);
    // On an empty curve child(0) returns null, so no event is sent.
    if (QAccessibleInterface* interval = graph ? graph->child(current()) : nullptr) {
        QAccessibleEvent event(interval, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace sims
