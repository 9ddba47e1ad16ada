// Packed garment files: gzip and zip detection and unpacking.
#include "fuzzsupport.h"

#include "utility/packedfile.h"

#include <QStringList>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Tessaro;
    const QString path = Fuzz::WriteInput(data, size, QStringLiteral("garment.zpac"));
    const QString gunzipped = Fuzz::WorkFolder() + QStringLiteral("garment.gunzipped");
    int kind = 0;
    QStringList files;
    QString folder;
    DetectPackedFileKind(path, gunzipped, kind, files, folder, true);
    bool gzipped = false;
    if (std::FILE* file = OpenPossiblyGzippedFile(path, Fuzz::WorkFolder() + QStringLiteral("second.tmp"), gzipped)) {
        std::fclose(file);
    }
    Fuzz::ClearWorkFolder();
    return 0;
}
