// Presets and records: the legacy binary records, their key/value forms and
// the preset files. The first byte picks the reader, the second the file
// version; the rest is the record.
#include "fuzzsupport.h"

#include "scenegraph/cloth/stitch/stitchproperty.h"
#include "scenegraph/material/material.h"
#include "scenegraph/property/multistitchproperty.h"
#include "scenegraph/property/puckeringproperty.h"
#include "scenegraph/property/seamallowanceproperty.h"
#include "scenegraph/property/seamlinenormalmapproperty.h"
#include "scenegraph/property/seamlinepairproperty.h"
#include "scenegraph/property/stitchnormalmapproperty.h"
#include "scenegraph/property/topstitchstyleproperty.h"
#include "scenegraph/sceneobject/tsshared.h"
#include "scenegraph/value/tsmap.h"

namespace {

constexpr std::uint32_t kPresetFuzzVersions[] = {49, 74, 100, 203, 217, 220, 227, 250, 300, 1000};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Tessaro;
    if (size < 2) {
        return 0;
    }
    const int reader = data[0] % 16;
    const std::uint32_t version = kPresetFuzzVersions[data[1] % std::size(kPresetFuzzVersions)];
    data += 2;
    size -= 2;
    const QString folder = Fuzz::WorkFolder();

    if (reader < 7) {
        std::FILE* file = Fuzz::InputStream(data, size);
        if (!file) {
            return 0;
        }
        switch (reader) {
        case 0:
            MakeSharedObject<MultiStitchProperty>()->LoadBinary(file, folder, version);
            break;
        case 1:
            MakeSharedObject<PuckeringProperty>()->LoadBinary(file, folder, version);
            break;
        case 2:
            MakeSharedObject<TopStitchStyleProperty>()->LoadBinary(file, folder, version);
            break;
        case 3:
            MakeSharedObject<SeamAllowanceProperty>()->LoadBinary(file, folder, version);
            break;
        case 4:
            MakeSharedObject<StitchNormalMapProperty>()->LoadBinary(file, folder, version);
            break;
        case 5: {
            SeamLinePairProperty pair;
            pair.LoadBinary(file);
            break;
        }
        default:
            Material::CreateShared()->ReadLegacyRecord(file, folder, version, (version & 1) == 0);
            break;
        }
        std::fclose(file);
    } else if (reader < 12) {
        TsMap map;
        if (!map.FromBytes(data, size)) {
            return 0;
        }
        switch (reader) {
        case 7:
            MakeSharedObject<MultiStitchProperty>()->Load(map, folder, static_cast<int>(version));
            break;
        case 8:
            MakeSharedObject<PuckeringProperty>()->Load(map, folder, version);
            break;
        case 9:
            MakeSharedObject<TopStitchStyleProperty>()->Load(map, folder, version);
            break;
        case 10: {
            SeamLinePairProperty pair;
            pair.Load(map);
            MakeSharedObject<SeamlineNormalMapProperty>()->Load(map, folder);
            break;
        }
        default: {
            auto material = Material::CreateShared();
            material->Load(map, folder);
            break;
        }
        }
    } else {
        static const char* const kExtensions[] = {"mstp", "pkp", "sst", "sew"};
        const QString path = Fuzz::WriteInput(
            data, size, QStringLiteral("preset.") + QLatin1String(kExtensions[reader - 12]));
        switch (reader) {
        case 12:
            MakeSharedObject<MultiStitchProperty>()->LoadPreset(path);
            break;
        case 13:
            MakeSharedObject<PuckeringProperty>()->LoadPreset(path);
            break;
        default:
            MakeSharedObject<TopStitchStyleProperty>()->LoadPreset(path);
            break;
        }
        Fuzz::ClearWorkFolder();
    }
    return 0;
}
