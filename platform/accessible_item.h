#pragma once
// Objects of the accessibility bus that are no widgets: the items of a
// widget's object (a text a window draws, an interval of a graph), each
// known by its place among them, and the list that makes them as they are
// asked for and takes them off the bus with their owner.
#include <QAccessible>

#include <functional>
#include <map>

namespace platform {

class AccessibleItem : public QAccessibleInterface {
public:
    AccessibleItem(QAccessibleInterface* owner, int index) : owner_(owner), index_(index) {}
    // The owner is gone: the item answers as an invalid one.
    void detach() { owner_ = nullptr; }

    bool isValid() const override { return owner_ && owner_->isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return owner_ ? owner_->window() : nullptr; }
    QAccessibleInterface* parent() const override { return owner_; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}

protected:
    QAccessibleInterface* owner() const { return owner_; }
    int index() const { return index_; }

private:
    QAccessibleInterface* owner_;
    int index_;
};

class AccessibleItems {
public:
    // `make` makes the item of an index, once.
    explicit AccessibleItems(std::function<AccessibleItem*(int index)> make) : make_(std::move(make)) {}
    ~AccessibleItems()
    {
        for (const auto& [index, id] : ids_) {
            static_cast<AccessibleItem*>(QAccessible::accessibleInterface(id))->detach();
            QAccessible::deleteAccessibleInterface(id);
        }
    }
    AccessibleItems(const AccessibleItems&) = delete;
    AccessibleItems& operator=(const AccessibleItems&) = delete;

    QAccessibleInterface* at(int index) const
    {
        auto found = ids_.find(index);
        if (found == ids_.end()) found = ids_.emplace(index, QAccessible::registerAccessibleInterface(make_(index))).first;
        return QAccessible::accessibleInterface(found->second);
    }
    // The item's index, or -1 when it is none of these.
    int indexOf(const QAccessibleInterface* item) const
    {
        for (const auto& [index, id] : ids_)
            if (QAccessible::accessibleInterface(id) == item) return index;
        return -1;
    }
    // The item of this index if it has been made.
    QAccessibleInterface* made(int index) const
    {
        const auto found = ids_.find(index);
        return found == ids_.end() ? nullptr : QAccessible::accessibleInterface(found->second);
    }

private:
    std::function<AccessibleItem*(int)> make_;
    mutable std::map<int, QAccessible::Id> ids_;
};

} // namespace platform
