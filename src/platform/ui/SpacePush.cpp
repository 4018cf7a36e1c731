/*
 * Tracks an armed space-key press: space without Alt arms it once, and releasing space or pressing
 * Escape disarms it, reporting whether it had been armed.
 */
#include "platform/ui/SpacePush.h"

#include <utility>

SpacePush::Change SpacePush::KeyDown(WORD key, TShiftState shift)
{
    if (key == VK_SPACE && !shift.Contains(ssAlt) && !armed_) {
        armed_ = true;
        return Change::Armed;
    }
    if (key == VK_ESCAPE && Cancel())
        return Change::Cancelled;
    return Change::None;
}

bool SpacePush::KeyUp(WORD key)
{
    return key == VK_SPACE && Cancel();
}

bool SpacePush::Cancel()
{
    return std::exchange(armed_, false);
}
