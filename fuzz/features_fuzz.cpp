// Feature files of both kinds.
#include "fuzzsupport.h"

#include "utility/opensift/imgfeatures.h"

#include <QFile>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Tessaro;
    const QString path = Fuzz::WriteInput(data, size, QStringLiteral("features.txt"));
    const QByteArray name = QFile::encodeName(path);
    const QByteArray written = QFile::encodeName(Fuzz::WorkFolder() + QStringLiteral("features-out.txt"));
    for (int kind : {kFeatureKindLowe, kFeatureKindOxford}) {
        image_feature* features = nullptr;
        const int count = import_features(name.constData(), kind, &features);
        if (count > 0) {
            export_features(written.constData(), features, count);
        }
        std::free(features);
    }
    return 0;
}
