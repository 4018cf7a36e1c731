/*
 * Clamps each ranged field of a program image to its largest value and clears mask bits that name
 * no channel of that mask's side. The range check runs the same clamping on a copy, so the limits
 * appear only once. Names, polarity, band-bypass words and the fields after byte 527 are never
 * touched.
 */
#include "device/ProgramRanges.h"

#include <algorithm>
#include <cstring>

namespace {

template <class T>
void Limit(T &value, T max)
{
    // T is unsigned, so 0 is already the floor. For example, a Gain of 300 becomes 240, and 200
    // stays 200.
    value = std::min(value, max);
}

void BringIntoRange(PeqBandRecord &band)
{
    Limit(band.Gain, MaxPeqGain);
    Limit(band.Freq, MaxFrequencyIndex);
    Limit(band.Q, MaxQIndex);
    Limit(band.Type, MaxPeqType);
}

void BringIntoRange(PassFilterRecord &filter)
{
    Limit(filter.Type, MaxSlope);
    Limit(filter.Freq, MaxFrequencyIndex);
}

template <class Record>
void BringChannelIntoRange(Record &r, std::uint16_t sideMask)
{
    for (PeqBandRecord &band : r.Peq)
        BringIntoRange(band);
    BringIntoRange(r.HighPass);
    BringIntoRange(r.LowPass);
    Limit(r.Gain, MaxGainCode);
    Limit(r.Delay, MaxDelay);
    // For example, an input's LinkMask of 0x7 becomes 0x3, because bit 2 names no input.
    r.LinkMask &= sideMask;
}

}  // namespace

void BringPresetFieldsIntoRange(ParameterImage &image)
{
    for (InputChannelRecord &r : image.Inputs)
        BringChannelIntoRange(r, InputChannelMask);
    for (OutputChannelRecord &r : image.Outputs) {
        BringChannelIntoRange(r, OutputChannelMask);
        // Source bits select inputs, so it takes the input mask, not the output one.
        r.Source &= InputChannelMask;
        Limit(r.Comp.Ratio, MaxCompRatio);
        Limit(r.Comp.Attack, MaxCompTime);
        Limit(r.Comp.Release, MaxCompTime);
        Limit(r.Comp.Threshold, MaxCompThreshold);
    }
    image.InputMuteMask &= InputChannelMask;
    image.OutputMuteMask &= OutputChannelMask;
}

bool PresetFieldsInRange(const ParameterImage &image)
{
    // In range is what bringing into range leaves as it is: the ranges are listed once, above.
    ParameterImage brought = image;
    BringPresetFieldsIntoRange(brought);
    // Fields the clamping skips are equal in the copy, so any clamped field makes the bytes
    // differ.
    return std::memcmp(&brought, &image, sizeof image) == 0;
}
