#pragma once

#include "scenegraph/sceneutility/tsfileloader.h"

#include <cstddef>

namespace Tessaro {

// Hands the pictures of an asset file to the plug-in API as PNG buffers.
// Each operation sets size to 0 first; on success data holds a buffer from
// std::malloc that the caller releases with std::free.
class TsFileLoaderQorApiHelper : public TsFileLoader
{
public:
    using TsFileLoader::TsFileLoader;

    bool GetThumbnailPng(unsigned char*& data, std::size_t& size);
    // index 0 front, 1 left, 2 back; any other index fails.
    bool GetPreviewPng(unsigned char*& data, std::size_t& size, int index);
    bool GetFabricThumbnailPng(unsigned char*& data, std::size_t& size);
    bool GetCustomFabricThumbnailPng(unsigned char*& data, std::size_t& size);
    bool GetTopstitchFrontPng(unsigned char*& data, std::size_t& size);
    bool GetTopstitchBackPng(unsigned char*& data, std::size_t& size);
};

} // namespace Tessaro
