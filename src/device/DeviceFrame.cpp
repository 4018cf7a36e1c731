/*
 * Builds and parses device frames. BuildDeviceFrame writes the envelope, LEN, command and payload,
 * then the XOR checksum. ParseDeviceFrame checks the envelope and the size against LEN, then fills
 * a DeviceFrame whose payload views the input bytes.
 */
#include "device/DeviceFrame.h"

#include <algorithm>

std::uint8_t FrameChecksum(std::span<const std::uint8_t> bytes)
{
    std::uint8_t x = 0;
    for (std::uint8_t b : bytes)
        x ^= b;
    return x;
}

BSTM BuildDeviceFrame(std::uint8_t source, std::uint8_t destination, std::uint8_t command,
                      std::span<const std::uint8_t> payload)
{
    BSTM frame(payload.size() + FrameOverhead);
    frame[0] = FrameDle;
    frame[1] = FrameStx;
    frame[FrameSourceOffset] = source;
    frame[FrameAddressOffset] = destination;
    // LEN counts the command byte: a 3-byte payload gives 4, in a 12-byte frame.
    frame[4] = static_cast<std::uint8_t>(payload.size() + 1);
    frame[FrameCommandOffset] = command;
    std::copy(payload.begin(), payload.end(), frame.begin() + FramePayloadOffset);
    const std::size_t n = frame.size();
    frame[n - 3] = FrameDle;
    frame[n - 2] = FrameEtx;
    // The checksum covers every earlier byte, the trailing 10 03 included.
    frame[n - 1] = FrameChecksum(std::span(frame).first(n - 1));
    return frame;
}

std::optional<DeviceFrame> ParseDeviceFrame(std::span<const std::uint8_t> bytes)
{
    const std::size_t n = bytes.size();
    // The smallest frame (no payload) is 9 bytes; checking that first keeps byte 4 in range.
    if (n < DeviceFrameSize(1) || bytes[0] != FrameDle || bytes[1] != FrameStx)
        return std::nullopt;
    const std::uint8_t len = bytes[4];
    // A zero LEN is refused, since the payload size len - 1 would wrap. LEN 4 must match a 12-byte
    // input.
    if (len == 0 || n != DeviceFrameSize(len) || bytes[n - 3] != FrameDle || bytes[n - 2] != FrameEtx)
        return std::nullopt;
    DeviceFrame frame;
    frame.Source = bytes[FrameSourceOffset];
    frame.Destination = bytes[FrameAddressOffset];
    frame.Command = bytes[FrameCommandOffset];
    frame.Payload = bytes.subspan(FramePayloadOffset, len - 1u);
    // A checksum mismatch still yields a frame; only this flag records it.
    frame.ChecksumOk = FrameChecksum(bytes.first(n - 1)) == bytes[n - 1];
    return frame;
}
