/*
 * A doubly linked list with a cursor. Every insert copies the item into a new node and moves the
 * cursor onto it; next and previous step the cursor, and itemAt walks it to a position.
 * currentIndex_ is the cursor's position, -1 before the head, and lastIndex_ is the count minus
 * one, so both change with every link change.
 */
#pragma once
#include <cstdint>
#include <memory>

namespace support {

// A doubly linked list that keeps its own copy of every item and a cursor.
// The order of insertSorted comes from isGreater, which each concrete list supplies.
template <class Item>
class LinkedList {
public:
    LinkedList() = default;
    LinkedList(const LinkedList&) = delete;
    LinkedList& operator=(const LinkedList&) = delete;
    virtual ~LinkedList()
    {
        // Deletes from the tail back to the head.
        while (tail_) {
            Node* prev = tail_->prev;
            delete tail_;
            tail_ = prev;
        }
    }

    void insertFirst(const Item* item)
    {
        // A null item is ignored; the node holds its own copy, so the caller keeps *item.
        if (!item) return;
        Node* node = new Node{head_, nullptr, *item};
        if (head_) head_->prev = node;
        head_ = node;
        current_ = node;
        if (!tail_) tail_ = node;
        currentIndex_ = 0;
        ++lastIndex_;
    }

    void insertAfterCurrent(const Item* item)
    {
        if (!item) return;
        if (!current_) {
            insertFirst(item);
            return;
        }
        Node* node = new Node{current_->next, current_, *item};
        if (current_->next) current_->next->prev = node;
        else tail_ = node;
        current_->next = node;
        current_ = node;
        ++currentIndex_;
        ++lastIndex_;
    }

    void insertSorted(const Item* item)
    {
        if (!item) return;
        if (!isEmpty()) {
            reset();
            // Scans from the head for the first item greater than the new one, or up to the tail;
            // inserting 5 into 2, 4, 7 stops at 7 and steps back to 4, so 5 lands after 4.
            const Item* at = next();
            while (!isGreater(*at, *item) && !atLast()) at = next();
            // When the head itself is greater, previous leaves the cursor null and
            // insertAfterCurrent puts the item first.
            if (isGreater(*at, *item)) previous();
        }
        insertAfterCurrent(item);
    }

    void deleteCurrent()
    {
        if (!current_) return;
        Node* prev = current_->prev;
        Node* next = current_->next;
        if (prev) prev->next = next;
        else head_ = next;
        if (next) next->prev = prev;
        else tail_ = prev;
        delete current_;
        // The cursor falls back to the previous node, or to none with index -1 when the head was
        // deleted, so next then returns the new head.
        current_ = prev;
        --currentIndex_;
        --lastIndex_;
    }

    void reset()
    {
        current_ = nullptr;
        currentIndex_ = -1;
    }

    Item* next()
    {
        if (current_) {
            current_ = current_->next;
            ++currentIndex_;
        } else {
            current_ = head_;
            currentIndex_ = 0;
        }
        if (!current_) {
            currentIndex_ = -1;
            return nullptr;
        }
        return &current_->data;
    }

    Item* previous()
    {
        if (current_) {
            current_ = current_->prev;
            --currentIndex_;
        }
        return current_ ? &current_->data : nullptr;
    }

    Item* itemAt(std::uint16_t position)
    {
        // Positions past the last are refused; any other position walks the cursor from where it
        // stands, so later next calls continue from there.
        if (static_cast<std::int32_t>(position) > lastIndex_) return nullptr;
        if (static_cast<std::int32_t>(position) == currentIndex_) return current_ ? &current_->data : nullptr;
        if (static_cast<std::int32_t>(position) > currentIndex_) {
            while (currentIndex_ != position) next();
        } else {
            while (currentIndex_ != position) previous();
        }
        return &current_->data;
    }

    bool isEmpty() const { return head_ == nullptr; }
    bool atLast() const { return current_ == tail_; }
    std::int32_t currentIndex() const { return currentIndex_; }
    std::int32_t lastIndex() const { return lastIndex_; }

protected:
    virtual bool isGreater(const Item& a, const Item& b) const = 0;

private:
    struct Node {
        Node* next;
        Node* prev;
        Item data;
    };
    std::int32_t currentIndex_ = -1;
    std::int32_t lastIndex_ = -1;
    Node* head_ = nullptr;
    Node* tail_ = nullptr;
    Node* current_ = nullptr;
};

} // namespace support
