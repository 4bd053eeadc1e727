#include "simframe/linked_list.h"
#include "simframe/window_slots.h"

#include <gtest/gtest.h>

using namespace support;

namespace {
struct Pos { int x, y; };
Pos at(const WindowSlot& s) { return {s.x, s.y}; }
bool operator==(Pos a, Pos b) { return a.x == b.x && a.y == b.y; }

// Items ordered by key; tag tells equal keys apart.
struct Keyed { int key; int tag; };
class KeyedList : public LinkedList<Keyed> {
    bool isGreater(const Keyed& a, const Keyed& b) const override { return a.key > b.key; }
};
} // namespace

TEST(WindowSlots, CascadeAndReuse)
{
    WindowSlotList slots(5, 45, 20, 20);
    EXPECT_EQ(slots.slotCount(), 1);
    const WindowSlot s0 = slots.acquireSlot();
    EXPECT_EQ(s0.number, 0);
    EXPECT_TRUE(at(s0) == (Pos{5, 45}));
    EXPECT_EQ(slots.slotCount(), 1);
    EXPECT_TRUE(at(slots.acquireSlot()) == (Pos{25, 65}));
    EXPECT_TRUE(at(slots.acquireSlot()) == (Pos{45, 85}));
    slots.releaseSlot(1);
    const WindowSlot again = slots.acquireSlot();
    EXPECT_EQ(again.number, 1);
    EXPECT_TRUE(at(again) == (Pos{25, 65}));
    EXPECT_EQ(slots.slotCount(), 3);
    slots.releaseSlot(0);
    slots.releaseSlot(1);
    EXPECT_EQ(slots.acquireSlot().number, 0);
}

TEST(WindowSlots, TheHighestSlotFreedIsHandedOutAgain)
{
    // The highest slot is the list's last item, with one slot and with three.
    for (const int taken : {1, 3}) {
        SCOPED_TRACE(testing::Message() << taken << " slots taken");
        WindowSlotList slots(5, 45, 20, 20);
        for (int i = 0; i < taken; ++i) slots.acquireSlot();
        slots.releaseSlot(static_cast<std::int16_t>(taken - 1));
        const WindowSlot again = slots.acquireSlot();
        EXPECT_EQ(again.number, taken - 1);
        EXPECT_TRUE(at(again) == (Pos{5 + 20 * (taken - 1), 45 + 20 * (taken - 1)}));
        EXPECT_EQ(slots.slotCount(), taken);
    }
}

TEST(WindowSlots, ReleasingUnknownSlotsChangesNothing)
{
    WindowSlotList slots(5, 45, 20, 20);
    slots.acquireSlot();
    slots.releaseSlot(-1);
    slots.releaseSlot(7);
    EXPECT_EQ(slots.acquireSlot().number, 1);
}

TEST(LinkedList, SortedInsertKeepsEqualItemsInArrivalOrder)
{
    KeyedList list;
    const Keyed items[] = {{5, 0}, {1, 1}, {9, 2}, {5, 3}, {1, 4}};
    for (const auto& item : items) list.insertSorted(&item);
    const int expectedTags[] = {1, 4, 0, 3, 2};
    list.reset();
    for (int tag : expectedTags) {
        const Keyed* k = list.next();
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(k->tag, tag);
    }
    EXPECT_EQ(list.next(), nullptr);
    EXPECT_EQ(list.currentIndex(), -1);
}

TEST(LinkedList, CursorMovesAndDeletes)
{
    KeyedList list;
    for (int i = 0; i < 3; ++i) {
        const Keyed k{i, i};
        list.insertSorted(&k);
    }
    // itemAt past the end gives none and leaves the cursor.
    ASSERT_NE(list.itemAt(1), nullptr);
    EXPECT_EQ(list.itemAt(3), nullptr);
    EXPECT_EQ(list.currentIndex(), 1);
    EXPECT_EQ(list.itemAt(0)->tag, 0);
    EXPECT_EQ(list.itemAt(2)->tag, 2);
    EXPECT_TRUE(list.atLast());
    // Deleting the head leaves no cursor and the old second item as head.
    list.itemAt(0);
    list.deleteCurrent();
    EXPECT_EQ(list.currentIndex(), -1);
    EXPECT_EQ(list.lastIndex(), 1);
    EXPECT_EQ(list.next()->tag, 1);
    list.insertSorted(nullptr);  // ignored
    EXPECT_EQ(list.lastIndex(), 1);
}
