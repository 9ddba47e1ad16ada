// The image loaders: pictures from bytes and the previews of the asset
// container (their own decoding path).
#include "fuzzsupport.h"

#include "utility/imageutility.h"

#include <QByteArray>
#include <QImage>
#include <QPixmap>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Tessaro;
    const QByteArray bytes = Fuzz::Bytes(data, size);
    QPixmap pixmap;
    LoadPixmapFromBytes(pixmap, &bytes);
    return 0;
}
