/*
 * Tests WindowSlotList, which hands out numbered cascade positions from the constructor's origin
 * and step. With (5, 45) and 20 each way, slot n sits at (5+20n, 45+20n). Acquiring reuses the
 * lowest free number before growing the list. Releasing an unknown or already free number has no
 * effect.
 */
#include "simframe/window_slots.h"

#include <gtest/gtest.h>

using namespace support;

namespace {
struct Pos { int x, y; };
Pos at(const WindowSlot& s) { return {s.x, s.y}; }
bool operator==(Pos a, Pos b) { return a.x == b.x && a.y == b.y; }
} // namespace

TEST(WindowSlots, CascadeAndReuse)
{
    // slotCount is already 1 before any slot is taken, and it stays 1 after the first acquire.
    WindowSlotList slots(5, 45, 20, 20);
    EXPECT_EQ(slots.slotCount(), 1);
    const WindowSlot s0 = slots.acquireSlot();
    EXPECT_EQ(s0.number, 0);
    EXPECT_TRUE(at(s0) == (Pos{5, 45}));
    EXPECT_EQ(slots.slotCount(), 1);
    // Slot 1 is (5+20, 45+20) = (25, 65) and slot 2 is (45, 85).
    EXPECT_TRUE(at(slots.acquireSlot()) == (Pos{25, 65}));
    EXPECT_TRUE(at(slots.acquireSlot()) == (Pos{45, 85}));
    slots.releaseSlot(1);
    const WindowSlot again = slots.acquireSlot();
    EXPECT_EQ(again.number, 1);
    EXPECT_TRUE(at(again) == (Pos{25, 65}));
    // Reusing slot 1 did not grow the list, so three slots exist.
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
        // Frees the last slot, number taken-1, e.g. 2 when three were taken; it must come back at
        // (45, 85) with the count unchanged.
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
    // Slot 0 is still held, so getting 1 shows that neither -1 nor 7 freed or added anything.
    EXPECT_EQ(slots.acquireSlot().number, 1);
}

TEST(WindowSlots, ASlotInUseIsNeverHandedOutTwice)
{
    WindowSlotList slots(5, 45, 20, 20);
    for (int i = 0; i < 3; ++i) slots.acquireSlot();
    slots.releaseSlot(0);
    slots.releaseSlot(0);  // freeing a free slot changes nothing
    EXPECT_EQ(slots.acquireSlot().number, 0);
    const WindowSlot added = slots.acquireSlot();
    EXPECT_EQ(added.number, 3);
    // Slots 0 to 2 are all in use, so the new slot is number 3 at (5+60, 45+60).
    EXPECT_TRUE(at(added) == (Pos{65, 105}));
    EXPECT_EQ(slots.slotCount(), 4);
}
