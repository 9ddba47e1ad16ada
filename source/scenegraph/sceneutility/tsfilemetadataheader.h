#pragma once

#include "scenegraph/sceneutility/tsfilethumbnails.h"

#include <QMap>
#include <QString>

#include <cstdint>

namespace Tessaro {

// The metadata map and the positions of the later header versions: the
// topstitch, spare and custom fabric pictures, the header flag and the two
// text blocks.
class TsFileMetaDataHeader : public TsFileThumbnails
{
protected:
    // Ordered by key (UTF-16 code units), as the file stores it.
    QMap<QString, QString> m_metaData;
    std::uint32_t m_topstitchFrontOffset = 0;
    std::uint32_t m_topstitchFrontSize = 0;
    std::uint32_t m_topstitchBackOffset = 0;
    std::uint32_t m_topstitchBackSize = 0;
    std::uint32_t m_spareImageOffset = 0;
    std::uint32_t m_spareImageSize = 0;
    std::uint32_t m_customFabricThumbnailOffset = 0;
    std::uint32_t m_customFabricThumbnailSize = 0;
    // Set when a garment's content carries template-skinsuit positions.
    bool m_bHeaderFlag = false;
    std::uint32_t m_block1Offset = 0;
    std::uint32_t m_block1Size = 0;
    std::uint32_t m_block2Offset = 0;
    std::uint32_t m_block2Size = 0;
};

} // namespace Tessaro
