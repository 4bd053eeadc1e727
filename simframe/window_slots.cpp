#include "simframe/window_slots.h"

namespace support {

WindowSlotList::WindowSlotList(std::int16_t firstX, std::int16_t firstY, std::int16_t stepX, std::int16_t stepY)
    : stepX_(stepX), stepY_(stepY)
{
    const WindowSlot first{0, firstX, firstY, false};
    insertSorted(&first);
}

WindowSlot WindowSlotList::acquireSlot()
{
    reset();
    WindowSlot* slot = next();
    while (slot->inUse && !atLast()) slot = next();
    if (!slot->inUse) {
        slot->inUse = true;
        return *slot;
    }
    const WindowSlot added{static_cast<std::int16_t>(slot->number + 1),
                           static_cast<std::int16_t>(slot->x + stepX_),
                           static_cast<std::int16_t>(slot->y + stepY_), true};
    insertSorted(&added);
    return added;
}

void WindowSlotList::releaseSlot(std::int16_t number)
{
    if (number < 0 || number > lastIndex()) return;
    if (WindowSlot* slot = itemAt(static_cast<std::uint16_t>(number))) slot->inUse = false;
}

} // namespace support
