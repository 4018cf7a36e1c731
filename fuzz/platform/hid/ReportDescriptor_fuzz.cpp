// A device's report descriptor parsed as the HID layer does when a device arrives, then reports
// read and written through every report-parsing call over it. The first byte tells how many of
// the following bytes are the descriptor; the rest fill the reports.

#include "platform/hid/ReportParsing.h"

#include <algorithm>
#include <memory>
#include <span>
#include <vector>

// In the HID layer's namespace, whose calls the helpers make by their short names.
namespace hid {
namespace {

// A report of `type` as long as the descriptor says, its bytes from `fill` repeated.
std::vector<std::uint8_t> Report(const Caps &caps, ReportType type, std::span<const std::uint8_t> fill)
{
    std::vector<std::uint8_t> report(caps.ReportByteLength(type));
    // The empty check keeps the modulo from dividing by zero. With 3 fill bytes, an 8-byte report
    // reads 0,1,2,0,1,2,0,1. A report length of 0 skips the loop.
    for (std::size_t i = 0; i < report.size() && !fill.empty(); ++i)
        report[i] = fill[i % fill.size()];
    return report;
}

void Exercise(const PreparsedData &data, ReportType type, std::span<const std::uint8_t> fill)
{
    Caps caps;
    GetCaps(&data, &caps);
    std::vector<std::uint8_t> report = Report(caps, type, fill);
    const auto length = static_cast<std::uint32_t>(report.size());

    // The count is passed in as the buffer's capacity and comes back as the number of items
    // written. The extra slot gives one more than the reported maximum.
    std::vector<Data> items(MaxDataListLength(type, &data) + 1);
    std::uint32_t count = static_cast<std::uint32_t>(items.size());
    GetData(type, items.data(), &count, &data, report.data(), length);
    // The count is clamped to the buffer before SetData takes it as input, so SetData never reads
    // past items even if GetData reported more.
    count = std::min<std::uint32_t>(count, static_cast<std::uint32_t>(items.size()));
    SetData(type, items.data(), &count, &data, report.data(), length);

    std::vector<UsageCode> usages(MaxUsageListLength(type, 0, &data) + 1);
    count = static_cast<std::uint32_t>(usages.size());
    GetUsages(type, 0, 0, usages.data(), &count, &data, report.data(), length);
    std::vector<UsageAndPage> pairs(usages.size());
    count = static_cast<std::uint32_t>(pairs.size());
    GetUsagesEx(type, 0, pairs.data(), &count, &data, report.data(), length);

    // This is a fixed capacity of 64. The call may report a larger count, so the loop below is
    // clamped to 64.
    std::uint16_t valueCount = 64;
    std::vector<ValueCaps> values(valueCount);
    GetSpecificValueCaps(type, 0, 0, 0, values.data(), &valueCount, &data);
    for (std::uint16_t i = 0; i < std::min<std::uint16_t>(valueCount, 64); ++i) {
        const ValueCaps &v = values[i];
        std::uint32_t raw = 0;
        std::int32_t scaled = 0;
        GetUsageValue(type, v.UsagePage, 0, v.Range.UsageMin, &raw, &data, report.data(), length);
        GetScaledUsageValue(type, v.UsagePage, 0, v.Range.UsageMin, &scaled, &data, report.data(), length);
        std::uint8_t array[64] = {};
        GetUsageValueArray(type, v.UsagePage, 0, v.Range.UsageMin, array, sizeof array, &data, report.data(), length);
        // raw + 1 is unsigned, so at the largest value it wraps to 0.
        SetUsageValue(type, v.UsagePage, 0, v.Range.UsageMin, raw + 1, &data, report.data(), length);
        SetScaledUsageValue(type, v.UsagePage, 0, v.Range.UsageMin, scaled, &data, report.data(), length);
        SetUsageValueArray(type, v.UsagePage, 0, v.Range.UsageMin, array, sizeof array, &data, report.data(), length);
    }
    std::uint16_t buttonCount = 64;
    std::vector<ButtonCaps> buttons(buttonCount);
    GetSpecificButtonCaps(type, 0, 0, 0, buttons.data(), &buttonCount, &data);
    for (std::uint16_t i = 0; i < std::min<std::uint16_t>(buttonCount, 64); ++i) {
        const UsageCode usage = buttons[i].Range.UsageMin;
        std::uint32_t one = 1;
        SetUsages(type, buttons[i].UsagePage, 0, &usage, &one, &data, report.data(), length);
        // The count is in/out, so it is set back to one item before the second call.
        one = 1;
        UnsetUsages(type, buttons[i].UsagePage, 0, &usage, &one, &data, report.data(), length);
    }
    // The report ID is taken from the report's first byte, or 0 when the report is empty.
    InitializeReportForID(type, report.empty() ? 0 : report[0], &data, report.data(), length);
}

}  // namespace
}  // namespace hid

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
    // An empty input returns before bytes[0] is read.
    if (size == 0)
        return 0;
    // The descriptor length is clamped to the bytes that follow. With size 10 and a first byte of
    // 200, the descriptor takes 9 bytes and the fill is empty.
    const std::size_t descriptorSize = std::min<std::size_t>(bytes[0], size - 1);
    const std::unique_ptr<hid::PreparsedData> data = hid::PreparsedData::Parse(bytes + 1, descriptorSize);
    if (!data)
        return 0;
    // The extra slot again gives one more than the count the caps report.
    std::vector<hid::LinkCollectionNode> nodes(data->caps().NumberLinkCollectionNodes + 1);
    std::uint32_t count = static_cast<std::uint32_t>(nodes.size());
    hid::GetLinkCollectionNodes(nodes.data(), &count, data.get());
    const std::span<const std::uint8_t> fill(bytes + 1 + descriptorSize, size - 1 - descriptorSize);
    // Every report-parsing call runs over each of the three report types with the same fill.
    for (hid::ReportType type : {hid::ReportType::Input, hid::ReportType::Output, hid::ReportType::Feature})
        hid::Exercise(*data, type, fill);
    return 0;
}
