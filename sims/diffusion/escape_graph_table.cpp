#include "sims/diffusion/escape_graph_table.h"

#include "sims/diffusion/diffusion_window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <map>

namespace sims {

namespace {

class GraphAccessible;

// One interval of the graph, known by its number.
class IntervalAccessible : public QAccessibleInterface {
public:
    IntervalAccessible(GraphAccessible* graph, int interval) : graph_(graph), interval_(interval) {}
    void detach() { graph_ = nullptr; }

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;

private:
    GraphAccessible* graph_;
    int interval_;
};

// The graph: a list of the intervals the curve has reached.
class GraphAccessible : public QAccessibleWidget {
public:
    explicit GraphAccessible(EscapeGraphTable* table) : QAccessibleWidget(table, QAccessible::List) {}
    ~GraphAccessible() override
    {
        for (const auto& [interval, id] : ids_) {
            static_cast<IntervalAccessible*>(QAccessible::accessibleInterface(id))->detach();
            QAccessible::deleteAccessibleInterface(id);
        }
    }

    EscapeGraphTable* table() const { return static_cast<EscapeGraphTable*>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return QCoreApplication::translate("EscapeGraph", "Escaping Photons, by interval of time");
        if (t == QAccessible::Description) return shapeWords(table()->curve());
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return static_cast<int>(table()->curve().counts.size()); }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount()) return nullptr;
        auto found = ids_.find(index);
        if (found == ids_.end())
            found = ids_.emplace(index, QAccessible::registerAccessibleInterface(new IntervalAccessible(
                                            const_cast<GraphAccessible*>(this), index)))
                        .first;
        return QAccessible::accessibleInterface(found->second);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (const auto& [interval, id] : ids_)
            if (QAccessible::accessibleInterface(id) == child) return interval;
        return -1;
    }
    QAccessibleInterface* focusChild() const override
    {
        return table()->hasFocus() ? child(table()->current()) : nullptr;
    }

private:
    mutable std::map<int, QAccessible::Id> ids_;
};

bool IntervalAccessible::isValid() const { return graph_ && graph_->isValid(); }
QWindow* IntervalAccessible::window() const { return graph_ ? graph_->window() : nullptr; }
QAccessibleInterface* IntervalAccessible::parent() const { return graph_; }

QString IntervalAccessible::text(QAccessible::Text t) const
{
    if (!graph_ || t != QAccessible::Name) return {};
    const EscapeCurve curve = graph_->table()->curve();
    return interval_ < static_cast<int>(curve.counts.size()) ? intervalWords(curve, interval_) : QString();
}

QRect IntervalAccessible::rect() const { return graph_ ? graph_->rect() : QRect(); }

QAccessible::State IntervalAccessible::state() const
{
    QAccessible::State state;
    state.readOnly = true;
    state.focusable = true;
    state.selectable = true;
    if (graph_ && graph_->table()->current() == interval_) {
        state.selected = true;
        state.focused = graph_->table()->hasFocus();
    }
    return state;
}

QAccessibleInterface* factory(const QString& key, QObject* object)
{
    if (key != QLatin1String("sims::EscapeGraphTable")) return nullptr;
    return new GraphAccessible(static_cast<EscapeGraphTable*>(object));
}

} // namespace

// The graph's rectangle in the client area, as the panel draws it.
constexpr QRect graphArea(396, 230, 180, 120);

EscapeGraphTable::EscapeGraphTable(const DiffusionWindow& window) : QWidget(window.clientWidget()), window_(window)
{
    static const bool installed = (QAccessible::installFactory(factory), true);
    (void)installed;
    setGeometry(graphArea);
    setFocusPolicy(Qt::StrongFocus);
    show();
}

EscapeCurve EscapeGraphTable::curve() const { return escapeCurve(window_.tally()); }

int EscapeGraphTable::current() const
{
    return std::clamp(current_, 0, std::max(0, static_cast<int>(curve().counts.size()) - 1));
}

void EscapeGraphTable::paintEvent(QPaintEvent*)
{
    if (!hasFocus()) return;
    QPainter painter(this);
    painter.setPen(QPen(Qt::white, 1, Qt::DashLine));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void EscapeGraphTable::keyPressEvent(QKeyEvent* event)
{
    const int last = static_cast<int>(curve().counts.size()) - 1;
    switch (event->key()) {
    case Qt::Key_Up: current_ = current() - 1; break;
    case Qt::Key_Down: current_ = current() + 1; break;
    case Qt::Key_Home: current_ = 0; break;
    case Qt::Key_End: current_ = last; break;
    default: QWidget::keyPressEvent(event); return;
    }
    current_ = std::clamp(current_, 0, std::max(0, last));
    reportCurrent();
}

void EscapeGraphTable::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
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
    if (!QAccessible::isActive()) return;
    QAccessibleInterface* graph = QAccessible::queryAccessibleInterface(this);
    if (QAccessibleInterface* interval = graph ? graph->child(current()) : nullptr) {
        QAccessibleEvent event(interval, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace sims
