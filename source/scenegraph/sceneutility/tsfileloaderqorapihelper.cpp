#include "scenegraph/sceneutility/tsfileloaderqorapihelper.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include <cstdlib>
#include <cstring>

namespace Tessaro {

namespace {

// The PNG encoding of the image in a std::malloc buffer.
bool ImageToPngBuffer(const QImage& image, unsigned char*& data, std::size_t& size)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG") || bytes.isEmpty()) {
        return false;
    }
    auto* block = static_cast<unsigned char*>(std::malloc(static_cast<std::size_t>(bytes.size())));
    if (!block) {
        return false;
    }
    std::memcpy(block, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    data = block;
    size = static_cast<std::size_t>(bytes.size());
    return true;
}

template <typename Getter>
bool HandOut(TsFileLoaderQorApiHelper& loader, Getter getter, unsigned char*& data, std::size_t& size)
{
    size = 0;
    QImage image;
    return (loader.*getter)(image) && ImageToPngBuffer(image, data, size);
}

} // namespace

bool TsFileLoaderQorApiHelper::GetThumbnailPng(unsigned char*& data, std::size_t& size)
{
    return HandOut(*this, &TsFileProvider::GetThumbnail, data, size);
}

bool TsFileLoaderQorApiHelper::GetPreviewPng(unsigned char*& data, std::size_t& size, int index)
{
    size = 0;
    switch (index) {
    case 0:
        return HandOut(*this, &TsFileProvider::GetPreviewFrontImage, data, size);
    case 1:
        return HandOut(*this, &TsFileProvider::GetPreviewLeftImage, data, size);
    case 2:
        return HandOut(*this, &TsFileProvider::GetPreviewBackImage, data, size);
    default:
        return false;
    }
}

bool TsFileLoaderQorApiHelper::GetFabricThumbnailPng(unsigned char*& data, std::size_t& size)
{
    return HandOut(*this, &TsFileProvider::GetFabricThumbnail, data, size);
}

bool TsFileLoaderQorApiHelper::GetCustomFabricThumbnailPng(unsigned char*& data, std::size_t& size)
{
    return HandOut(*this, &TsFileProvider::GetCustomFabricThumbnail, data, size);
}

bool TsFileLoaderQorApiHelper::GetTopstitchFrontPng(unsigned char*& data, std::size_t& size)
{
    return HandOut(*this, &TsFileProvider::GetTopstitchFrontThumbnail, data, size);
}

bool TsFileLoaderQorApiHelper::GetTopstitchBackPng(unsigned char*& data, std::size_t& size)
{
    return HandOut(*this, &TsFileProvider::GetTopstitchBackThumbnail, data, size);
}

} // namespace Tessaro
