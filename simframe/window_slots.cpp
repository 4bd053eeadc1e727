/*
 * Hands out cascading window positions: acquireSlot reuses the lowest-numbered free slot or
 * appends one a step past the last, and releaseSlot frees a slot by its number.
 */
#include "simframe/window_slots.h"

namespace support {

WindowSlotList::WindowSlotList(std::int16_t firstX, std::int16_t firstY, std::int16_t stepX, std::int16_t stepY)
    : slots_{WindowSlot{0, firstX, firstY, false}}, stepX_(stepX), stepY_(stepY)
{
}

WindowSlot WindowSlotList::acquireSlot()
{
    for (WindowSlot& slot : slots_) {
        if (!slot.inUse) {
            slot.inUse = true;
            return slot;
        }
    }
    // Every slot is taken, so the new one lies one step beyond the last and takes the next number,
    // keeping each slot's number equal to its index.
    const WindowSlot& last = slots_.back();
    slots_.push_back(WindowSlot{static_cast<std::int16_t>(last.number + 1),
                                static_cast<std::int16_t>(last.x + stepX_),
                                static_cast<std::int16_t>(last.y + stepY_), true});
    return slots_.back();
}

void WindowSlotList::releaseSlot(std::int16_t number)
{
    if (number < 0 || number >= slotCount()) return;
    slots_[static_cast<std::size_t>(number)].inUse = false;
}

} // namespace support
