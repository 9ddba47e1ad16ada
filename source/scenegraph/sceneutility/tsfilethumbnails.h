#pragma once

#include "scenegraph/sceneutility/tsfileheader.h"

#include <cstdint>

namespace Tessaro {

// Preview and fabric thumbnail positions and the version numbers of the
// program that saved the file.
class TsFileThumbnails : public TsFileHeader
{
protected:
    std::uint32_t m_previewFrontOffset = 0;
    std::uint32_t m_previewFrontSize = 0;
    std::uint32_t m_previewLeftOffset = 0;
    std::uint32_t m_previewLeftSize = 0;
    std::uint32_t m_previewBackOffset = 0;
    std::uint32_t m_previewBackSize = 0;
    std::uint32_t m_fabricThumbnailOffset = 0;
    std::uint32_t m_fabricThumbnailSize = 0;
    // Major, minor, patch, revision.
    std::uint32_t m_programVersion[4] = {0, 0, 0, 0};
};

} // namespace Tessaro
