// Zip archives: extraction (names, sizes, the manifest) and the collection
// of garment entries.
#include "fuzzsupport.h"

#include "utility/zipunpacking.h"

#include <QDir>
#include <QStringList>

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Tessaro;
    // Extraction into the archive's own folder, so that an escape would show
    // beside it.
    const QString inner = Fuzz::WorkFolder() + QStringLiteral("a/b/");
    QDir().mkpath(inner);
    const QString path = Fuzz::WriteInput(data, size, QStringLiteral("a/b/input.zip"));
    QStringList files;
    QString folder;
    QString log;
    UnzipFiles(path, files, folder, log, false);
    std::vector<unsigned char> bytes;
    ReadPacEntriesFromZip(path, bytes);
    // Nothing may land outside the archive's folder.
    const QStringList above = QDir(Fuzz::WorkFolder() + QStringLiteral("a")).entryList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    if (above != QStringList {QStringLiteral("b")}) {
        std::fprintf(stderr, "zip extraction wrote outside its folder\n");
        std::abort();
    }
    Fuzz::ClearWorkFolder();
    return 0;
}
