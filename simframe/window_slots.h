#pragma once
#include <cstdint>
#include <vector>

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
class WindowSlotList {
public:
    WindowSlotList(std::int16_t firstX, std::int16_t firstY, std::int16_t stepX, std::int16_t stepY);

    // The lowest-numbered free slot, now in use; a new one after the last when all are taken.
    WindowSlot acquireSlot();
    // Frees the slot of that number; a number never handed out is ignored.
    void releaseSlot(std::int16_t number);

    std::int32_t slotCount() const { return static_cast<std::int32_t>(slots_.size()); }

private:
    // Slot n at index n: slots are only ever added after the last.
    std::vector<WindowSlot> slots_;
    std::int16_t stepX_;
    std::int16_t stepY_;
};

} // namespace support
