// Map JSON and the variant JSON reader and writer.
#include "fuzzsupport.h"

#include "scenegraph/value/tsmap.h"
#include "scenegraph/value/tsvariant.h"
#include "utility/tsmapjson.h"
#include "utility/variantjson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Tessaro;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<int>(size));
    bool ok = true;
    const QVariant value = ParseJson(text, ok);
    bool written = true;
    const QString back = SerializeJsonToString(value, written);
    if (ok && written) {
        bool again = true;
        ParseJson(back, again);
    }

    TsMap map;
    QString error;
    if (ParseJsonToTsMap(map, text, error)) {
        const QByteArray json = SerializeTsMapJson(map);
        QByteArray bytes;
        map.ToByteArray(bytes);
        bool valueOk = true;
        SerializeTsVariantJsonValue(TsVariant(map), valueOk);
        (void)json;
    }
    return 0;
}
