// Typed values and maps: the map byte form, every value's conversions and
// the walkers over nested values.
#include "fuzzsupport.h"

#include "scenegraph/value/tsmap.h"
#include "scenegraph/value/tsvariant.h"
#include "scenegraph/value/tsvariantarray.h"
#include "scenegraph/value/tsvariantlist.h"

#include <QByteArray>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace Tessaro;

std::FILE* NullStream()
{
    static std::FILE* stream = std::fopen("/dev/null", "w");
    return stream;
}

void Exercise(const TsVariant& value, int depth)
{
    if (depth > 8) {
        return;
    }
    switch (value.Type()) {
    case TsVariant::TypeList: {
        TsVariantList list;
        if (value.toList(list)) {
            for (const TsVariant& element : list) {
                Exercise(element, depth + 1);
            }
            const TsVariant again(list);
            (void)again;
        }
        break;
    }
    case TsVariant::TypeArray: {
        TsVariantArray array;
        if (value.toArray(array)) {
            const TsVariant again(array);
            (void)again;
        }
        break;
    }
    case TsVariant::TypeMap: {
        TsMap map;
        if (value.toMap(map)) {
            for (const auto& [key, entry] : map) {
                Exercise(entry, depth + 1);
            }
        }
        break;
    }
    default: {
        std::string text;
        std::u16string wide;
        std::vector<char> bytes;
        value.toString(text);
        value.toWString(wide);
        value.toByteArray(bytes);
        QString qtext;
        value.ToQStringUtf8(qtext);
        value.ToQStringLocal8Bit(qtext);
        break;
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TsMap map;
    if (!map.FromBytes(data, size)) {
        return 0;
    }
    const TsVariant whole(map);
    Exercise(whole, 0);
    whole.Dump(NullStream(), 0);
    std::uint64_t counts[7] = {};
    whole.AccumulateSizes(counts[0], counts[1], counts[2], counts[3], counts[4], counts[5], counts[6]);
    QByteArray again;
    map.ToByteArray(again);
    return 0;
}
