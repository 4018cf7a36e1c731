// A file opened as a preset file and as a unit file, as the File menu reads them: a preset file of
// 544 bytes with the tag goes into the model, its values brought into their ranges, and all of it
// is sent; any bytes are offered to the unit-file reader of a download.

#include "device/CountingHost.h"
#include "device/LUnitControl.h"
#include "device/ProgramRanges.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::span<const std::uint8_t> bytes(data, size);
    if (size == PresetFileSize && std::memcmp(data, FileMagic.data(), FileMagic.size()) == 0) {
        fuzz::CountingHost host;
        LUnitControl model(host);
        ParameterImage asFile = model.GetImage();
        std::memcpy(reinterpret_cast<std::uint8_t *>(&asFile) + PresetBodyOffset, data + FileMagic.size(),
                    PresetBodySize);
        if (!model.ApplyPreset(bytes.subspan(FileMagic.size())) || host.sent != 109 ||
            !PresetFieldsInRange(model.GetImage()))
            std::abort();
        if (PresetFieldsInRange(asFile) &&
            model.ToPresetString() != std::string(reinterpret_cast<const char *>(data), PresetStringSize))
            std::abort();  // a file in range saves again unchanged
    }
    if (const std::optional<UnitFileContents> unit = ReadUnitFileBytes(bytes))
        for (int k = 0; k < PresetCount; ++k) {
            const PresetRecord &record = unit->Records[static_cast<std::size_t>(k)];
            if (record.ImageBytes[0] == 0xFF && record.Number != k + 1)
                std::abort();  // a stored record goes to its own slot only
        }
    return 0;
}
