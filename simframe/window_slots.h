#pragma once
#include "simframe/linked_list.h"

#include <cstdint>

namespace support {

// A screen position handed to one simulation window at a time.
struct WindowSlot {
    std::int16_t number = 0;
    std::int16_t x = 0;
    std::int16_t y = 0;
    bool inUse = false;
};

// Cascading window positions: slot n lies at first + n * step; a freed slot is
// handed out again before a new one is made.
class WindowSlotList : private LinkedList<WindowSlot> {
public:
    WindowSlotList(std::int16_t firstX, std::int16_t firstY, std::int16_t stepX, std::int16_t stepY);

    // The lowest-numbered free slot, now in use; a new one after the last when all are taken.
    WindowSlot acquireSlot();
    void releaseSlot(std::int16_t number);

    std::int32_t slotCount() const { return lastIndex() + 1; }

private:
    bool isGreater(const WindowSlot& a, const WindowSlot& b) const override { return a.number > b.number; }
    std::int16_t stepX_;
    std::int16_t stepY_;
};

} // namespace support
