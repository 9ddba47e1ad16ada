// String readers of the legacy streams.
#include "fuzzsupport.h"

#include "utility/stringfileio.h"

#include <QString>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Tessaro;
    for (int reader = 0; reader < 4; ++reader) {
        std::FILE* file = Fuzz::InputStream(data, size);
        if (!file) {
            return 0;
        }
        QString text;
        for (int i = 0; i < 4; ++i) {
            switch (reader) {
            case 0:
                ReadQStringFromFile(file, text);
                break;
            case 1:
                ReadUtf8StringFromFile(file, text);
                break;
            case 2:
                ReadFilePathFromFile(file, text);
                break;
            default:
                ReadQuotedStringFromFile(file, text);
                break;
            }
        }
        std::fclose(file);
    }
    return 0;
}
