#pragma once
// Frames between the editor (source 0) and a processor whose ID is 7, as the transport tests
// exchange them.

#include "device/DeviceFrame.h"

#include <cstdint>

inline BSTM Request(std::uint8_t command, std::uint8_t address = 7, BSTM payload = {})
{
    return BuildDeviceFrame(0, address, command, payload);
}

inline BSTM Reply(std::uint8_t command, BSTM payload = {})
{
    return BuildDeviceFrame(7, 0, command, payload);
}
